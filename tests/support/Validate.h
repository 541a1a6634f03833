#pragma once
// The result code of validating a text as the component's pipeline does: length first,
// then characters. Lets symbology tests check positions without drawing.

#include "barcode/component/pBarcode1D.h"

namespace stavora::test {

inline int32_t Validate(TBarcode1D& Barcode, const String& Text, bool AutoCheckDigit = true) {
    if (!Barcode.CheckLength(Text, AutoCheckDigit)) return rcInvalidLength;
    return Barcode.FindInvalidChar(TBarcodeText{beUnicode, Text}, AutoCheckDigit);
}

} // namespace stavora::test
