#pragma once
// Helpers shared by the tests of the linear symbologies.

#include "barcode/component/pBarcode1D.h"
#include "barcode/linear/pCode128.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"
#include "tests/support/Validate.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace stavora::test {

// The text the symbol prints, as the print step hands it over.
inline String ShownText(TBarcode1D& b) {
    String shown = u"<none>";
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        if (Step == dtsPrint) shown = p.Text;
    };
    TBitmap bitmap;
    EXPECT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
    b.OnDrawText = nullptr;
    return shown;
}

// Text as the prepare step of drawing leaves it, under Display, with FullEncoded handed over.
inline String PreparedText(TBarcode1D& b, TDisplayText Display, const String& Text,
                           const String& FullEncoded) {
    TBarcodeSettings settings;
    settings.DisplayText = Display;
    TBarcodeParameters parameters;
    parameters.Text = Text;
    parameters.FullEncoded = FullEncoded;
    bool proceed = true;
    TPoint lt, rb;
    int32_t* dx = nullptr;
    b.DoDrawText(nullptr, dtsPrepare, settings, parameters, proceed, lt, rb, dx);
    return parameters.Text;
}

// The same under the component's own DisplayText.
inline String PreparedText(TBarcode1D& b, const String& Text) {
    return PreparedText(b, b.DisplayText(), Text, String());
}

using Values = std::vector<int>;

// Reads a Code 128 element pattern back into symbol values: start, data, check, stop (-1 for
// a group of six elements that is no symbol character). Composite forms read as the plain ones.
inline Values PatternValues(const String& Pattern) {
    std::map<String, int> byWidths;
    for (int v = 0; v <= kCode128Stop; ++v)
        byWidths[Code128ValueWidths(v)] = v;
    String widths;
    for (char16_t c : Pattern) {
        if (c >= u'0' && c <= u'3')
            widths += char16_t(c + 1);
        else if (c >= u'5' && c <= u'8')
            widths += char16_t(c - 4);
        else if (c >= u'a' && c <= u'd')
            widths += char16_t(c - u'a' + u'1');
        else if (c >= u'f' && c <= u'i')
            widths += char16_t(c - u'f' + u'1');
        else
            widths += u'?';
    }
    Values values;
    if (widths.size() % 6 != 1 || widths.back() != u'2') return {-2};
    for (size_t i = 0; i + 1 < widths.size(); i += 6) {
        const auto it = byWidths.find(widths.substr(i, 6));
        values.push_back(it == byWidths.end() ? -1 : it->second);
    }
    return values;
}

} // namespace stavora::test
