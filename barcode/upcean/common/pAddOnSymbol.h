#pragma once
// The patterns of the EAN-2 and EAN-5 add-on symbols, drawn on their own or after an EAN/UPC
// symbol, and the gap between such a symbol and its add-on.

#include "barcode/upcean/pUPC.h"

namespace stavora {

// Start guard and the digits parted by separators, each from set A or B as the same position
// of Parities ('A'/'B') says.
String AddOnDigitsPattern(const String& Digits, std::string_view Parities);
// Two digits: the parities carry their value modulo 4.
String EAN2Pattern(const String& Digits);
// Five digits: the parities carry a checksum of weights 3 and 9.
String EAN5Pattern(const String& Digits);
// The add-on of 2 or 5 digits; "" for any other count.
String AddOnSymbolPattern(const String& Digits);
// Elements of an add-on of Count digits.
size_t AddOnPatternLength(size_t Count);
// A space of Modules modules (at the family's ratio of 2) as space elements of at most four.
String AddOnGapPattern(int32_t Modules);

} // namespace stavora
