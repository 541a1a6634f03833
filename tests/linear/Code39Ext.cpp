// Full-ASCII Code 39: the character mapping, the check character over the mapped text,
// validation of codes 128 and up, and decoding by a real reader.

#include "barcode/linear/pCode39Ext.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

namespace stavora {
namespace {

using test::Utf8;

// Undoes the two-character full-ASCII sequences by the standard's arithmetic, independently
// of the encoder's table.
std::string ExpandFullAscii(const std::string& Raw) {
    std::string out;
    for (size_t i = 0; i < Raw.size(); ++i) {
        const char c = Raw[i];
        if ((c != '$' && c != '%' && c != '/' && c != '+') || i + 1 == Raw.size()) {
            out += c;
            continue;
        }
        const char n = Raw[++i];
        if (c == '$') out += char(n - 'A' + 1);
        if (c == '+') out += char(n - 'A' + 'a');
        if (c == '/') out += n == 'Z' ? ':' : char(n - 'A' + '!');
        if (c == '%') {
            if (n <= 'E')
                out += char(n - 'A' + 27);
            else if (n <= 'J')
                out += char(n - 'F' + ';');
            else if (n <= 'O')
                out += char(n - 'K' + '[');
            else if (n <= 'T')
                out += char(n - 'P' + '{');
            else
                out += n == 'U' ? '\0' : n == 'V' ? '@' : '`';
        }
    }
    return out;
}

TEST(Code39Ext, MappingCoversEveryAsciiCodeAndTheChosenAlternatives) {
    for (char16_t code = 0; code < 128; ++code) {
        const String mapped = TBarcode1D_Code39Ext::MapFullAscii(String(1, code));
        ASSERT_TRUE(mapped.size() == 1 || mapped.size() == 2) << int(code);
        for (char16_t m : mapped)
            EXPECT_GE(TBarcode1D_Code39::CharValue(m), 0) << int(code);
        EXPECT_EQ(ExpandFullAscii(Utf8(mapped)), std::string(1, char(code))) << int(code);
    }
    struct Case {
        char16_t Code;
        String Mapped;
    };
    const Case chosen[] = {{0, u"%U"},    {u'@', u"%V"}, {u'`', u"%W"}, {127, u"%T"},
                           {u'/', u"/O"}, {u':', u"/Z"}, {u'a', u"+A"}, {u'-', u"-"}};
    for (const Case& c : chosen)
        EXPECT_EQ(TBarcode1D_Code39Ext::MapFullAscii(String(1, c.Code)), c.Mapped);
}

TEST(Code39Ext, CheckCharacterIsComputedOverTheMappedText) {
    struct Case {
        String Text;
        bool AutoCheck;
        String Full;
        String Mapped; // what the bars carry
    };
    const Case cases[] = {
        {u"a", true, u"a8", u"+A8"}, // 41 + 10 = 51, 51 mod 43 = 8
        {u"a", false, u"a", u"+A"},
        {u"", true, u"0", u"0"},
        {u"Ab", true, u"AbJ", u"A+BJ"}, // 10 + 41 + 11 = 62, 62 mod 43 = 19
    };
    TBarcode1D_Code39Ext ext;
    TBarcode1D_Code39 plain;
    for (const Case& c : cases) {
        String full, mappedFull;
        const String pattern = ext.Encode(c.Text, c.AutoCheck, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        EXPECT_EQ(pattern, plain.Encode(c.Mapped, false, mappedFull)) << Utf8(c.Text);
    }
}

TEST(Code39Ext, CodesFrom128AreInvalidAtTheirPosition) {
    struct Case {
        String Text;
        int32_t Index;
    };
    const Case cases[] = {
        {u"abc\u0080", 4}, {u"\u00E9t\u00E9", 1}, {String(1, u'\0') + u"*%\u007F", 0}, {u"", 0}};
    for (const Case& c : cases) {
        TBarcode1D_Code39Ext b;
        ASSERT_TRUE(b.CheckLength(c.Text, true));
        EXPECT_EQ(b.FindInvalidChar(TBarcodeText{beUnicode, c.Text}, true), c.Index);
    }
    TBarcode1D_Code39Ext b;
    int32_t index = 0;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t) { index = i; };
    b.SetBarcode(u"abc\u0080");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 4);
}

TEST(Code39Ext, IsRegisteredByClassName) {
    auto b = CreateBarcode("TBarcode1D_Code39Ext");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), "TBarcode1D_Code39Ext");
}

// A default reader does not expand full-ASCII sequences: it reports the Code 39 characters
// the bars carry (and the check character as data); expanding them gives the content back.
TEST(Code39Ext, RenderedSymbolsDecode) {
    struct Case {
        String Text;
        bool AutoCheck;
    };
    const Case cases[] = {
        {u"Stavora 1.0, a@b {x}", false},
        {u"Tab\there; 100% (ok)", false},
        {u"lower-case", true},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code39Ext b;
        b.SetBarcode(c.Text);
        b.SetAutoCheckDigit(c.AutoCheck);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << Utf8(c.Text);
        EXPECT_EQ(read.Format, "Code39");

        String full;
        b.Encode(c.Text, c.AutoCheck, full);
        String mapped = TBarcode1D_Code39Ext::MapFullAscii(c.Text);
        if (c.AutoCheck) mapped += full.back();
        EXPECT_EQ(read.Text, Utf8(mapped));
        EXPECT_EQ(ExpandFullAscii(read.Text), Utf8(full));
    }
}

} // namespace
} // namespace stavora
