/*
 * Encodes the five-digit add-on as a symbol of its own. The text goes through PadDigits with a
 * count of 5 into FullEncoded, and EAN5Pattern turns that into bars.
 */
#include "barcode/upcean/pEAN5.h"

#include "barcode/upcean/common/pAddOnSymbol.h"

namespace stavora {

const TPropertyTable& TBarcode1D_EAN5::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishShowQuietZoneMark(), PublishRightQuietZoneSpacing()});
    return Table;
}

String TBarcode1D_EAN5::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    // When PadDigits refuses the text, an empty pattern is returned and no bars are drawn.
    if (!PadDigits(Barcode, 5, FullEncoded)) return String();
    return EAN5Pattern(FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN5);

} // namespace stavora
