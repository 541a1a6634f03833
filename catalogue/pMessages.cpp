#include "catalogue/pMessages.h"

#include "catalogue/pPropertyTexts.h"

#include <string>

namespace stavora {

namespace {

String Decimal(int64_t Number) {
    const std::string Digits = std::to_string(Number);
    return String(Digits.begin(), Digits.end());
}

} // namespace

String InvalidCharText(int32_t Index, char16_t BarcodeChar) {
    return u"Invalid character(" + Decimal(Index) + u"): " + EscapeText(String(1, BarcodeChar));
}

String InvalidLengthText(const String& Barcode) {
    return u"Invalid barcode length: " + Decimal(int64_t(Barcode.size()));
}

} // namespace stavora
