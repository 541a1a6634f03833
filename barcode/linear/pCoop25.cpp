/*
 * COOP 2 of 5 for digits only. The optional check digit is CheckDigitGS1 over the text with a '0'
 * added. Encode writes a fixed start, then each digit's five-element pattern followed by a '0'
 * separator, then a fixed stop.
 */
#include "barcode/linear/pCoop25.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Bar, space, bar, space, bar for the digits '0'..'9'.
constexpr std::array<std::u16string_view, 10> kCoopPatterns = {
    u"61505", u"50516", u"50606", u"50615", u"51506", u"51515", u"51605", u"60506", u"60515", u"60605",
};

} // namespace

TBarcode1D_Coop25::TBarcode1D_Coop25(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Coop25::ClassProperties() {
    // Chained to the TBarcode1D table, publishing the inherited barcode, ratio, check digit and
    // text spacing properties.
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(), {
                                                                          PublishBarcode(),
                                                                          PublishRatio(),
                                                                          PublishAutoCheckDigit(),
                                                                          PublishTextCSpacing(),
                                                                          PublishTextHSpacing(),
                                                                      });
    return Table;
}

bool TBarcode1D_Coop25::IsValidChar(const String& Barcode, int32_t Index, bool) {
    // Only digits are accepted; the AutoCheckDigit flag does not change this.
    return IsDigitAt(Barcode, Index);
}

// The GS1 digit of the text followed by a '0': the rightmost real digit weighs 1.
String TBarcode1D_Coop25::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitGS1(Barcode + u'0');
}

String TBarcode1D_Coop25::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // The check digit is part of FullEncoded, so it is encoded like any other digit.
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    String pattern = u"6060";
    for (char16_t c : FullEncoded) {
        if (c < u'0' || c > u'9') continue; // validated before; never reached
        pattern += kCoopPatterns[c - u'0'];
        // The separator follows every digit, including the last one before the stop.
        pattern += u'0';
    }
    // For n digits the result is 4 + 6n + 3 codes long.
    pattern += u"516";
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Coop25);

} // namespace stavora
