#include "catalogue/pMessages.h"

#include "barcode/component/pBarcode1D.h"
#include "catalogue/pPropertyTexts.h"
#include "platform/Published.h"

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

String InvalidCharExplanation(TComponent* Sender, int32_t Index, char16_t BarcodeChar) {
    String Explained;
    if (GetPropertyText(Sender, "GS1Message", Explained) && !Explained.empty()) return Explained;
    if (const auto* Barcode = dynamic_cast<const TBarcode1D*>(Sender);
        Index < 0 && Barcode && !Barcode->SizeRefusal().empty())
        return Utf8ToString(Barcode->SizeRefusal());
    if (auto* Barcode = dynamic_cast<TBarcode1D*>(Sender); Barcode && Index > 0) {
        const String Reason = Barcode->InvalidCharReason(Index);
        if (!Reason.empty()) return InvalidCharText(Index, BarcodeChar) + u" (" + Reason + u")";
    }
    return InvalidCharText(Index, BarcodeChar);
}

String InvalidLengthText(const String& Barcode) {
    return u"Invalid barcode length: " + Decimal(int64_t(Barcode.size()));
}

String InvalidLengthText(TComponent* Sender, const String& Barcode) {
    String Rule;
    if (auto* Symbology = dynamic_cast<TBarcode1D*>(Sender)) Rule = Symbology->LengthRule();
    if (Rule.empty()) return InvalidLengthText(Barcode);
    return InvalidLengthText(Barcode) + u" (" + Rule + u")";
}

} // namespace stavora
