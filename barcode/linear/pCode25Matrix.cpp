#include "barcode/linear/pCode25Matrix.h"

namespace stavora {

TBarcode1D_Code25Matrix::TBarcode1D_Code25Matrix(TComponent* AOwner) : TBarcode1D_Code25(AOwner) {}

const TPropertyTable& TBarcode1D_Code25Matrix::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code25::ClassProperties(), {
                                                                                 PublishAutoCheckDigit(),
                                                                                 PublishTextHSpacing(),
                                                                             });
    return Table;
}

String TBarcode1D_Code25Matrix::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = WithCheckDigit(Barcode, AutoCheckDigit);
    // Start and stop open with a bar one and a half times as wide as a wide one.
    String pattern = u"705050";
    for (char16_t c : FullEncoded) {
        const std::string_view flags = Flags(c);
        for (size_t k = 0; k < 5; ++k) {
            const bool wide = flags[k] == '1';
            const bool bar = k % 2 == 0;
            pattern += bar ? (wide ? u'6' : u'5') : (wide ? u'1' : u'0');
        }
        pattern += u'0';
    }
    pattern += u"70505";
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25Matrix);

} // namespace stavora
