#include "barcode/linear/pCode25Industrial.h"

namespace stavora {

TBarcode1D_Code25Industrial::TBarcode1D_Code25Industrial(TComponent* AOwner) : TBarcode1D_Code25(AOwner) {}

const TPropertyTable& TBarcode1D_Code25Industrial::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code25::ClassProperties(), {
                                                                                 PublishAutoCheckDigit(),
                                                                                 PublishTextHSpacing(),
                                                                             });
    return Table;
}

String TBarcode1D_Code25Industrial::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = WithCheckDigit(Barcode, AutoCheckDigit);
    String pattern = u"606050";
    for (char16_t c : FullEncoded) {
        for (char flag : Flags(c)) {
            pattern += flag == '1' ? u'6' : u'5';
            pattern += u'0';
        }
    }
    pattern += u"60506";
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25Industrial);

} // namespace stavora
