#pragma once
// The texts an invalid barcode is reported with: the window's status bar and stavora-cli
// say the same words.

#include "platform/Types.h"

namespace stavora {

class TComponent;

// "Invalid character(3): A": the 1-based position and the character, escaped.
String InvalidCharText(int32_t Index, char16_t BarcodeChar);
// What an invalid-character event from Sender means: the symbology's own explanation where
// it has one (EAN-128's GS1 message), the size refusal of a symbol too large (a failure with
// no position), otherwise InvalidCharText with the symbology's reason where it gives one
// ("Invalid character(13): 7 (check digit 5 expected)").
String InvalidCharExplanation(TComponent* Sender, int32_t Index, char16_t BarcodeChar);
// "Invalid barcode length: 14": the length of the barcode text.
String InvalidLengthText(const String& Barcode);
// The same with the lengths Sender's symbology takes when it names them:
// "Invalid barcode length: 14 (12 or 13 digits)".
String InvalidLengthText(TComponent* Sender, const String& Barcode);

} // namespace stavora
