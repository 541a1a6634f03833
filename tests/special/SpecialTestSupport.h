#pragma once
// Helpers shared by the tests of the special symbologies.

#include "barcode/component/pBarcode1D.h"
#include "tests/support/Utf8.h"
#include "tests/support/Validate.h"

#include <string>

namespace stavora::test {

// The position OnInvalidChar reports for Text (0 when the text is accepted).
inline int32_t ReportedPosition(TBarcode1D& Symbol, const String& Text) {
    int32_t position = 0;
    Symbol.OnInvalidChar = [&position](TComponent*, int32_t Index, char16_t) { position = Index; };
    Symbol.SetBarcode(Text);
    Symbol.FullEncoded();
    Symbol.OnInvalidChar = nullptr; // the handler refers to this frame
    return position;
}

} // namespace stavora::test
