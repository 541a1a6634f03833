/*
 * Narrows POSTNET to CEP length; the bars and the check digit come from TBarcode1D_PostNet.
 */
#include "barcode/postal/pCEPNet.h"

namespace stavora {

namespace {
constexpr size_t kDigits = 8;
}

TBarcode1D_CEPNet::TBarcode1D_CEPNet(TComponent* AOwner) : TBarcode1D_PostNet(AOwner) {}

const TPropertyTable& TBarcode1D_CEPNet::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_CEPNet::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    // With AutoCheckDigit the check digit is added, so eight digits are typed; without it, the
    // check digit is typed as a ninth.
    return Barcode.size() == (AutoCheckDigit ? kDigits : kDigits + 1);
}

String TBarcode1D_CEPNet::LengthRule() {
    return FAutoCheckDigit ? u"8 digits" : u"9 digits";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_CEPNet);

} // namespace stavora
