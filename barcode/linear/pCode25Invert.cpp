#include "barcode/linear/pCode25Invert.h"

namespace stavora {

TBarcode1D_Code25Invert::TBarcode1D_Code25Invert(TComponent* AOwner) : TBarcode1D_Code25Industrial(AOwner) {}

String TBarcode1D_Code25Invert::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    String pattern = TBarcode1D_Code25Industrial::Encode(Barcode, AutoCheckDigit, FullEncoded);
    for (char16_t& e : pattern) {
        switch (e) {
        case u'5':
            e = u'0';
            break;
        case u'0':
            e = u'5';
            break;
        case u'6':
            e = u'1';
            break;
        case u'1':
            e = u'6';
            break;
        default:
            break;
        }
    }
    return u'5' + pattern + u'5';
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25Invert);

} // namespace stavora
