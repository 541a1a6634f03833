// Code 39: character patterns, the modulo-43 check character, validation positions,
// inter-character gap, guards in the text, properties, and decoding by a real reader.

#include "barcode/linear/pCodabar.h"
#include "barcode/linear/pCode39.h"
#include "barcode/linear/pCode39Ext.h"
#include "barcode/linear/pUPU.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

#include <set>

namespace stavora {
namespace {

using test::Validate;

const String Star = u"515060605";
const String Zero = u"505160605";
// Every data character in value order.
const String AllCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

using test::Utf8;

TEST(Code39, EveryCharacterIsNineElementsThreeWideAndDistinct) {
    TBarcode1D_Code39 b;
    std::set<String> seen;
    for (char16_t ch : AllCharacters + u"*") {
        // The character's own pattern, cut out between the start pattern and the gap before stop.
        String full;
        const String pattern = b.Encode(String(1, ch), false, full);
        ASSERT_EQ(pattern.size(), 9u + 1 + 9 + 1 + 9) << char(ch);
        const String own = pattern.substr(10, 9);
        int wide = 0;
        for (size_t i = 0; i < own.size(); ++i) {
            const bool bar = i % 2 == 0;
            EXPECT_TRUE(bar ? (own[i] == u'5' || own[i] == u'6') : (own[i] == u'0' || own[i] == u'1'))
                << char(ch);
            wide += own[i] == u'6' || own[i] == u'1';
        }
        EXPECT_EQ(wide, 3) << char(ch);
        EXPECT_TRUE(seen.insert(own).second) << "duplicate pattern for " << char(ch);
    }
}

TEST(Code39, PatternIsStartGapCharactersEachWithGapThenStop) {
    TBarcode1D_Code39 b;
    String full;
    EXPECT_EQ(b.Encode(u"", false, full), Star + u"0" + Star);
    EXPECT_EQ(full, u"");
    EXPECT_EQ(b.Encode(u"0", false, full), Star + u"0" + Zero + u"0" + Star);
    EXPECT_EQ(full, u"0");
    // The empty text with its check character "0".
    EXPECT_EQ(b.Encode(u"", true, full), Star + u"0" + Zero + u"0" + Star);
    EXPECT_EQ(full, u"0");
}

TEST(Code39, Modulo43CheckCharacter) {
    struct Case {
        String Text, Full;
    };
    const Case cases[] = {
        {u"", u"0"},
        {u"CODE39", u"CODE39W"},   // 12+24+13+14+3+9 = 75, 75 mod 43 = 32
        {u"ZZ", u"ZZR"},           // 70 mod 43 = 27
        {u"%", u"%%"},             // the largest value stays itself
        {u"-. $/+%", u"-. $/+%F"}, // 273 mod 43 = 15
    };
    TBarcode1D_Code39 b;
    for (const Case& c : cases) {
        String full;
        const String withCheck = b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        String plain;
        EXPECT_EQ(withCheck, b.Encode(c.Full, false, plain)) << "check character encoded like data";
        EXPECT_EQ(plain, c.Full);
    }
}

TEST(Code39, InvalidCharactersReportTheirPosition) {
    struct Case {
        String Text;
        int32_t Index;
    };
    const Case cases[] = {
        {u"", 0},     {u"CODE 39", 0}, {u"code39", 1},    {u"AB*C", 3},
        {u"*AB*", 1}, {u"AB_", 3},     {u"12\u00C43", 3}, {AllCharacters, 0},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code39 b;
        EXPECT_EQ(Validate(b, c.Text), c.Index) << Utf8(c.Text);
        EXPECT_EQ(Validate(b, c.Text, false), c.Index) << Utf8(c.Text);
    }
}

TEST(Code39, InvalidCharacterEventCarriesIndexAndCharacter) {
    TBarcode1D_Code39 b;
    int32_t index = 0;
    char16_t ch = 0;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        index = i;
        ch = c;
    };
    b.SetBarcode(u"AB*C");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(ch, u'*');
}

TEST(Code39, InterGapWidensEveryGapButNoneAfterStop) {
    TBarcode1D_Code39 b;
    String full;
    const String narrow = b.Encode(u"AB", false, full);
    b.SetInterGap(true);
    const String wide = b.Encode(u"AB", false, full);

    String expected = narrow;
    for (size_t pos : {9u, 19u, 29u})
        expected[pos] = u'2';
    EXPECT_EQ(wide, expected);
    EXPECT_EQ(wide.substr(wide.size() - 9), Star);

    // Three gaps of W2 instead of W0: 4 pixels each at ratio 3 and module 1.
    EXPECT_EQ(PatternWidth(wide, 1, 3.0) - PatternWidth(narrow, 1, 3.0), 3 * (4 - 1));
    EXPECT_EQ(PatternWidth(wide, 1, 2.0) - PatternWidth(narrow, 1, 2.0), 3 * (3 - 1));
}

TEST(Code39, ShowGuardsFramesThePreparedTextOnly) {
    TBarcode1D_Code39 b;
    String seen;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) { seen = p.Text; };
    auto prepare = [&](TDrawTextStep Step) {
        TBarcodeSettings settings;
        settings.DisplayText = dtFullEncoded;
        TBarcodeParameters parameters;
        parameters.Text = u"CODE39W";
        bool proceed = true;
        TPoint lt, rb;
        int32_t* dx = nullptr;
        b.DoDrawText(nullptr, Step, settings, parameters, proceed, lt, rb, dx);
        return parameters.Text;
    };
    EXPECT_EQ(prepare(dtsPrepare), u"CODE39W");
    b.SetShowGuards(true);
    EXPECT_EQ(prepare(dtsPrepare), u"*CODE39W*");
    EXPECT_EQ(seen, u"*CODE39W*") << "the handler sees the guarded text";
    EXPECT_EQ(prepare(dtsPrint), u"CODE39W");
}

TEST(Code39, DrawnTextCarriesTheGuards) {
    TBarcode1D_Code39 b;
    b.SetBarcode(u"CODE39");
    b.SetDisplayText(dtFullEncoded);
    b.SetShowGuards(true);
    String printed;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        if (Step == dtsPrint) printed = p.Text;
    };
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
    EXPECT_EQ(printed, u"*CODE39W*");
}

TEST(Code39, GuardAndGapSettersRedrawWithoutAnnouncingOrUnverifying) {
    TImage image;
    image.SetBounds(600, 200);
    TBarcode1D_Code39 b;
    int changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetBarcode(u"CODE39");
    b.SetImage(&image);
    changes = 0;
    const int32_t before = b.LockedRect().Width();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(b.Verified());

    b.SetInterGap(true);
    EXPECT_EQ(b.LockedRect().Width() - before, 8 * (3 - 1)) << "redrawn with the wider gaps";
    b.SetShowGuards(true);
    b.SetInterGap(true);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(b.Verified());
}

TEST(Code39, AssignCopiesTheFamilyFieldsAndRejectsOtherSymbologies) {
    TBarcode1D_Code39 source;
    source.SetBarcode(u"ABC");
    source.SetShowGuards(true);
    source.SetInterGap(true);

    TBarcode1D_Code39Ext ext;
    ext.Assign(&source);
    EXPECT_TRUE(ext.ShowGuards());
    EXPECT_TRUE(ext.InterGap());
    EXPECT_EQ(ext.Barcode(), u"ABC");

    TBarcode1D_UPU upu;
    upu.SetSplitText(true);
    TBarcode1D_Code39 fromUpu;
    fromUpu.Assign(&upu); // any family member is accepted
    EXPECT_FALSE(fromUpu.InterGap());

    TBarcode1D_Codabar codabar;
    try {
        source.Assign(&codabar);
        FAIL() << "no exception";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D_Codabar to a TBarcode1D_Code39");
    }
    EXPECT_EQ(source.Barcode(), u"ABC");
    EXPECT_THROW(upu.Assign(&source), EBarcode1DError) << "UPU takes only UPU";
}

TEST(Code39, PropertiesByNameAndRegistration) {
    TBarcode1D_Code39 b;
    SetPropertyText(&b, "InterGap", u"True");
    SetPropertyText(&b, "ShowGuards", u"True");
    EXPECT_TRUE(b.InterGap());
    EXPECT_TRUE(b.ShowGuards());
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "ShowGuards", text));
    EXPECT_EQ(text, u"True");

    auto created = CreateBarcode("TBarcode1D_Code39");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_Code39");
}

// A default reader neither checks nor strips the modulo-43 character: it reports it as data.
TEST(Code39, RenderedSymbolsDecode) {
    struct Case {
        String Text;
        bool AutoCheck;
        bool InterGap;
        double Ratio;
        int32_t Module;
        std::string Decoded;
    };
    const Case cases[] = {
        {u"CODE39", true, false, 2.0, 2, "CODE39W"},
        {AllCharacters, false, false, 3.0, 2, Utf8(AllCharacters)},
        {u"STAVORA-2024", true, true, 2.5, 3, "STAVORA-2024V"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code39 b;
        b.SetBarcode(c.Text);
        b.SetAutoCheckDigit(c.AutoCheck);
        b.SetInterGap(c.InterGap);
        b.SetRatio(c.Ratio);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, c.Module), 0);
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << Utf8(c.Text);
        EXPECT_EQ(read.Format, "Code39");
        EXPECT_EQ(read.Text, c.Decoded);
    }
}

} // namespace
} // namespace stavora
