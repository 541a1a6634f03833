#pragma once
// General-purpose compaction of GS1 element strings into bits, as GS1 DataBar Expanded
// (ISO/IEC 24724) and the two-dimensional part of a GS1 composite symbol (ISO/IEC 24723)
// share it: numeric, alphanumeric and ISO 646 modes with their latches, FNC1 between element
// strings whose length is not predefined, and the padding after the data.

#include "barcode/gs1/pGS1ElementString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stavora {

// Stands for FNC1 (the separator) in the data given to the compaction.
constexpr char16_t GS1CompactionFNC1 = u'\x1d';

enum TGS1CompactionMode : uint8_t { gcmNumeric, gcmAlphanumeric, gcmIso };

// The bits still free in the symbol once it holds Length bits: decides whether a last lone
// digit takes four bits (room for four to six) or seven (paired with FNC1).
using TGS1BitRoom = std::function<size_t(size_t Length)>;

// Appends the Count low bits of Value, first the highest.
void AppendGS1Bits(std::string& Bits, uint32_t Value, int32_t Count);

// The element strings from From on as one text, FNC1 after each whose length is not
// predefined but the last.
String GS1CompactionData(const std::vector<TGS1Element>& Elements, size_t From = 0);

// Appends Data in general-purpose compaction, starting in Start mode (numeric unless the
// bits before say otherwise); returns the mode in force at the end.
TGS1CompactionMode AppendGS1GeneralPurpose(std::string& Bits, const String& Data, const TGS1BitRoom& Room,
                                           TGS1CompactionMode Start = gcmNumeric);

// Pads Bits to Length: a latch to alphanumeric when the data ended in numeric mode, then the
// ISO 646 latch over and over.
void PadGS1Bits(std::string& Bits, TGS1CompactionMode Mode, size_t Length);

// Whether Character can be carried at all (the ISO 646 subset GS1 data use).
bool IsGS1CompactionCharacter(char16_t Character);

} // namespace stavora
