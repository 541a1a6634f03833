#include "catalogue/pMessages.h"

#include "barcode/component/pBarcode1D.h"
#include "catalogue/pPropertyTexts.h"
#include "platform/Published.h"

#include <string>

namespace stavora {

namespace {

String Decimal(int64_t Number) {
    const std::string digits = std::to_string(Number);
    return String(digits.begin(), digits.end());
}

} // namespace

String InvalidCharText(int32_t Index, char16_t BarcodeChar) {
    return u"Invalid character(" + Decimal(Index) + u"): " + EscapeText(String(1, BarcodeChar));
}

String InvalidCharExplanation(TComponent* Sender, int32_t Index, char16_t BarcodeChar) {
    String explained;
    if (GetPropertyText(Sender, "GS1Message", explained) && !explained.empty()) return explained;
    if (const auto* barcode = dynamic_cast<const TBarcode1D*>(Sender);
        Index < 0 && barcode && !barcode->SizeRefusal().empty())
        return Utf8ToString(barcode->SizeRefusal());
    if (auto* barcode = dynamic_cast<TBarcode1D*>(Sender); barcode && Index > 0) {
        const String reason = barcode->InvalidCharReason(Index);
        if (!reason.empty()) return InvalidCharText(Index, BarcodeChar) + u" (" + reason + u")";
    }
    return InvalidCharText(Index, BarcodeChar);
}

String InvalidLengthText(const String& Barcode) {
    return u"Invalid barcode length: " + Decimal(int64_t(Barcode.size()));
}

String InvalidLengthText(TComponent* Sender, const String& Barcode) {
    String rule;
    if (auto* symbology = dynamic_cast<TBarcode1D*>(Sender)) rule = symbology->LengthRule();
    if (rule.empty()) return InvalidLengthText(Barcode);
    return InvalidLengthText(Barcode) + u" (" + rule + u")";
}

} // namespace stavora
