// EAN-128 (GS1-128): the leading FNC1, the GS1 check digit over its range, the linkage
// character and separator row of a composite's linear component, failures and their positions,
// the property protocol, and symbols rendered on the Qt canvas read back by ZXing; texts of
// application identifiers in brackets, read back as GS1 element strings, and their faults.
#include "barcode/core/pCheck.h"
#include "barcode/linear/pEAN128.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gtest/gtest.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>

#include <map>
#include <string>
#include <vector>

using namespace stavora;

namespace {

using test::PatternValues;
using test::Values;

// True when every element is drawn with the separator row (capped spaces, notched bars).
bool AllComposite(const String& Pattern) {
    for (char16_t c : Pattern)
        if (!((c >= u'a' && c <= u'd') || (c >= u'f' && c <= u'i'))) return false;
    return !Pattern.empty();
}

// Runs the pipeline the engine runs and returns the element pattern.
String EncodeOwnBarcode(TBarcode1D_EAN128& Symbol) {
    String fullEncoded;
    int32_t error = 0;
    const String values = Symbol.ParseBarcode(Symbol.BarcodeText(), fullEncoded, error);
    EXPECT_EQ(error, 0);
    return Symbol.Encode(values, Symbol.AutoCheckDigit(), fullEncoded);
}

struct TInvalid {
    int32_t Index = 0;
    char16_t Char = 0;
    int32_t Calls = 0;
};

TInvalid Reported(TBarcode1D_EAN128& Symbol) {
    TInvalid r;
    Symbol.OnInvalidChar = [&r](TComponent*, int32_t Index, char16_t C) {
        r.Index = Index;
        r.Char = C;
        ++r.Calls;
    };
    Symbol.FullEncoded();
    Symbol.OnInvalidChar = nullptr;
    return r;
}

// What a GS1-aware scanner reports: the symbology identifier ("]C1" for GS1-128), whether
// the content is GS1 element strings, and the data with GS (29) as the separator.
struct TGS1Read {
    bool Valid = false;
    bool GS1 = false;
    std::string SymbologyIdentifier;
    std::string Text;
};

TGS1Read ReadGS1(const TBitmap& Bitmap) {
    TGS1Read read;
    const QImage gray = QImageView(Bitmap).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    read.Valid = result.isValid();
    read.GS1 = result.contentType() == ZXing::ContentType::GS1;
    read.SymbologyIdentifier = result.symbologyIdentifier();
    read.Text = result.text();
    return read;
}

} // namespace

TEST(EAN128, LeadingFnc1AndTheGS1CheckDigit) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        int32_t CheckStart;
        int32_t CheckLength;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {u"0112345678901231", false, 1, 0, u"0112345678901231"},
        {u"011234567890123", true, 3, 13, u"0112345678901231"}, // the GTIN's own digit
        // The whole text by default, escapes included: 3*'3' + '1' + 3*44 ('\') + '2' + 3*'1'.
        {u"12\\13", true, 1, 0, u"12\\133"},
        {u"0112", true, 10, 0, u"01120"}, // an empty range gives 0
        {u"0112", true, 3, 10, u"01123"}, // cut at the end of the text: "12"
    };
    for (const Case& c : cases) {
        TBarcode1D_EAN128 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetCheckStart(c.CheckStart);
        symbol.SetCheckLength(c.CheckLength);
        symbol.SetBarcode(c.Text);
        // FullEncoded shows the GS1 digit, never the Code 128 check character.
        EXPECT_EQ(symbol.FullEncoded(), String(c.FullEncoded)) << test::Utf8(c.Text);
    }

    TBarcode1D_EAN128 symbol;
    symbol.SetAutoCheckDigit(false);
    symbol.SetBarcode(u"0112345678901231");
    // Start C, FNC1, eight pairs, check (2134 mod 103 = 74), stop.
    EXPECT_EQ(PatternValues(EncodeOwnBarcode(symbol)),
              (Values{105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 74, 106}));
    EXPECT_EQ(symbol.CurrentSubSet(), cssSubSetC);

    // The Code 128 check character stays on even without the GS1 digit.
    symbol.SetBarcode(u"10ABC");
    EXPECT_EQ(PatternValues(EncodeOwnBarcode(symbol)),
              (Values{105, 102, 10, 100, 33, 34, 35, 1039 % 103, 106}));
}

TEST(EAN128, LinkageCharacterAndSeparatorRow) {
    struct Case {
        const char16_t* Text;
        TLink2D Link;
        Values Expected;
    };
    // "0112345678901231" ends in code set C: sum 2134 over ten characters; "10ABC" ends in B:
    // sum 1039 over seven.
    const Case cases[] = {
        {u"0112345678901231",
         ldCCA,
         {105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 101, (2134 + 101 * 10) % 103, 106}},
        {u"0112345678901231",
         ldCCB,
         {105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 101, (2134 + 101 * 10) % 103, 106}},
        {u"0112345678901231",
         ldCCC,
         {105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 100, (2134 + 100 * 10) % 103, 106}},
        {u"10ABC", ldCCA, {105, 102, 10, 100, 33, 34, 35, 99, (1039 + 99 * 7) % 103, 106}},
        {u"10ABC", ldCCC, {105, 102, 10, 100, 33, 34, 35, 101, (1039 + 101 * 7) % 103, 106}},
    };
    for (const Case& c : cases) {
        TBarcode1D_EAN128 symbol;
        symbol.SetAutoCheckDigit(false);
        symbol.SetBarcode(c.Text);
        symbol.SetLink2D(c.Link);
        const String pattern = EncodeOwnBarcode(symbol);
        EXPECT_EQ(PatternValues(pattern), c.Expected) << test::Utf8(c.Text) << " " << int(c.Link);
        EXPECT_TRUE(AllComposite(pattern));
        EXPECT_EQ(symbol.LastCheckSum(), c.Expected[c.Expected.size() - 2]);
    }
    // Back to no link: the plain symbol again.
    TBarcode1D_EAN128 symbol;
    symbol.SetAutoCheckDigit(false);
    symbol.SetBarcode(u"10ABC");
    symbol.SetLink2D(ldCCA);
    EncodeOwnBarcode(symbol);
    symbol.SetLink2D(ldNone);
    const String pattern = EncodeOwnBarcode(symbol);
    EXPECT_EQ(PatternValues(pattern), (Values{105, 102, 10, 100, 33, 34, 35, 1039 % 103, 106}));
    EXPECT_EQ(pattern.find_first_of(u"abcdfghi"), String::npos);
}

TEST(EAN128, FailuresPointIntoTheText) {
    {
        TBarcode1D_EAN128 symbol;
        symbol.SetBarcode(u"AB\\x"); // the leading FNC1 does not count
        const TInvalid r = Reported(symbol);
        EXPECT_EQ(r.Index, 4);
        EXPECT_EQ(r.Char, u'x');
    }
    {
        // The appended digit 7 turns the trailing backslash into "\7": reported at the end.
        TBarcode1D_EAN128 symbol;
        symbol.SetBarcode(u"1\\");
        EXPECT_EQ(symbol.FindInvalidChar(symbol.BarcodeText(), true), 2);
        const TInvalid r = Reported(symbol);
        EXPECT_EQ(r.Index, 2);
        EXPECT_EQ(r.Char, u'\\');
        symbol.SetData("1\\");
        EXPECT_EQ(symbol.FindInvalidChar(symbol.BarcodeText(), true), 2);
    }
    {
        // Manual code set C cannot take the lone digit "0" appended to an empty text. There is
        // no character to point at (-2), yet it must not read as success; the component
        // refuses the empty text before that, as an invalid length.
        TBarcode1D_EAN128 symbol;
        symbol.SetEncodeMode(cemManual);
        symbol.SetInitialSubSet(cssSubSetC);
        for (bool bytes : {false, true}) {
            if (bytes)
                symbol.SetData("");
            else
                symbol.SetBarcode(u"");
            EXPECT_EQ(symbol.FindInvalidChar(symbol.BarcodeText(), true), -2);
            int32_t index = 0, lengthErrors = 0;
            symbol.OnInvalidChar = [&](TComponent*, int32_t Index, char16_t) { index = Index; };
            symbol.OnInvalidDataChar = [&](TComponent*, int32_t Index, char) { index = Index; };
            symbol.OnInvalidLength = [&](TComponent*, const String&) { ++lengthErrors; };
            symbol.OnInvalidDataLength = [&](TComponent*, const AnsiString&) { ++lengthErrors; };
            EXPECT_EQ(symbol.FullEncoded(), u"");
            EXPECT_EQ(index, 0);
            EXPECT_EQ(lengthErrors, 1);
            TBitmap bitmap;
            bitmap.SetSize(200, 100);
            EXPECT_EQ(symbol.DrawTo(&bitmap.Canvas(), 0, 0), -1);
            EXPECT_FALSE(symbol.Verified());
            symbol.OnInvalidChar = nullptr;
            symbol.OnInvalidDataChar = nullptr;
            symbol.OnInvalidLength = nullptr;
            symbol.OnInvalidDataLength = nullptr;
        }
    }
}

TEST(EAN128, CheckRangeSettersRejectBadValuesAndTellTheComposite) {
    TBarcode1D_EAN128 symbol;
    EXPECT_EQ(symbol.CheckStart(), 1);
    EXPECT_EQ(symbol.CheckLength(), 0);
    std::vector<std::string> calls;
    symbol.SetOnChangeForComposite([&](TComponent*) { calls.push_back("clear"); },
                                   [&](TComponent*) { calls.push_back("change"); });
    symbol.OnChange = [&](TComponent*) { calls.push_back("onchange"); };
    // The GS1 digit after a trailing backslash makes an escape: "\3" (FNC3) is one, "\6" is not.
    symbol.SetBarcode(u"12\\");
    EXPECT_EQ(symbol.FullEncoded(), u"12\\3");
    ASSERT_TRUE(symbol.Verified());
    calls.clear();

    symbol.SetCheckStart(2); // over "2\\": 6
    EXPECT_FALSE(symbol.Verified());
    EXPECT_EQ(Reported(symbol).Index, 3);
    symbol.SetCheckLength(1); // over "2": 4, a user FNC4 at the end
    EXPECT_EQ(calls,
              (std::vector<std::string>{"clear", "change", "onchange", "clear", "change", "onchange"}));
    EXPECT_EQ(symbol.FullEncoded(), u"12\\4");
    EXPECT_TRUE(symbol.Verified());

    calls.clear();
    symbol.SetCheckStart(2); // equal: nothing
    symbol.SetLink2D(ldCCB); // no size change for the composite, but announced
    EXPECT_EQ(calls, (std::vector<std::string>{"onchange"}));

    try {
        symbol.SetCheckStart(0);
        FAIL() << "CheckStart 0 accepted";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Invalid property value");
    }
    EXPECT_THROW(symbol.SetCheckLength(-1), EBarcode1DError);
    EXPECT_THROW(symbol.SetLink2D(TLink2D(9)), EBarcode1DError);
    EXPECT_EQ(symbol.CheckStart(), 2);
    EXPECT_EQ(symbol.CheckLength(), 1);
    EXPECT_EQ(symbol.Link2D(), ldCCB);

    SetPropertyText(&symbol, "Link2D", u"ldCCC");
    SetPropertyText(&symbol, "CheckStart", u"5");
    EXPECT_EQ(symbol.Link2D(), ldCCC);
    EXPECT_EQ(symbol.CheckStart(), 5);
}

TEST(EAN128, AssignCopiesTheRangeAndLinkAroundTheCompositeHooks) {
    TBarcode1D_EAN128 source;
    source.SetBarcode(u"12\\");
    source.SetCheckStart(2);
    source.SetCheckLength(2);
    source.SetLink2D(ldCCA);

    // Same text, accepted under the whole-text range (digit 3), not under the source's (6).
    TBarcode1D_EAN128 dest;
    dest.SetBarcode(u"12\\");
    dest.FullEncoded();
    ASSERT_TRUE(dest.Verified());
    std::vector<std::string> calls;
    dest.SetOnChangeForComposite([&](TComponent*) { calls.push_back("clear"); },
                                 [&](TComponent*) { calls.push_back("change"); });
    dest.Assign(&source);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "clear");
    EXPECT_EQ(calls.back(), "change");
    EXPECT_EQ(dest.CheckStart(), 2);
    EXPECT_EQ(dest.CheckLength(), 2);
    EXPECT_EQ(dest.Link2D(), ldCCA);
    EXPECT_FALSE(dest.Verified());
    EXPECT_EQ(Reported(dest).Index, 3);

    TBarcode1D_Code128 code128;
    EXPECT_THROW(dest.Assign(&code128), EBarcode1DError);
    // The other way round a Code 128 takes what it knows.
    code128.Assign(&dest);
    EXPECT_EQ(code128.Barcode(), u"12\\");
}

TEST(EAN128, IsRegisteredByClassName) {
    const auto symbol = CreateBarcode("TBarcode1D_EAN128");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->ClassName(), "TBarcode1D_EAN128");
    for (const char* name : {"CheckStart", "CheckLength", "Link2D", "InitialSubSet", "EncodeMode", "Barcode"})
        EXPECT_NE(symbol->PublishedProperties().Find(name), nullptr) << name;
}

TEST(EAN128, CompositeComponentDrawsItsSeparatorRow) {
    TBarcode1D_EAN128 symbol;
    symbol.SetAutoCheckDigit(false);
    symbol.SetBarcode(u"0112345678901231");
    symbol.SetLink2D(ldCCA);
    constexpr int32_t M = 10, Height = 20;
    TBitmap page;
    page.SetSize(1, 1);
    int32_t width = 0, left = 0, right = 0, newHeight = 0;
    ASSERT_EQ(symbol.GetSymbolSize(&page.Canvas(), 1, 0, Height, 0, 0, width, left, right, newHeight), 0);
    EXPECT_EQ(width, 12 * 11 + 13); // start, FNC1, eight pairs, linkage, check; stop
    EXPECT_EQ(newHeight, Height);

    // Start C is 2-1-1-2-3-2 modules: bars at 0-1, 3, 6-8. The top row shows the inverse.
    const std::vector<bool> start = {true, true, false, true, false, false, true, true, true, false, false};
    for (int32_t angle : {0, 90}) {
        if (angle == 0)
            page.SetSize(width + 2 * M, Height + 2 * M);
        else
            page.SetSize(Height + 2 * M, width + 2 * M);
        ASSERT_EQ(
            symbol.DrawToComposite(&page.Canvas(), 1, M, M, angle, clBlack, clWhite, nullptr, false, Height),
            0);
        for (int32_t x = 0; x < 11; ++x) {
            // Along the bars x, across them y (0 = the separator row).
            const auto dark = [&](int32_t y) {
                return angle == 0 ? page.Pixel(M + x, M + y) == clBlack
                                  : page.Pixel(M + y, M + width - 1 - x) == clBlack;
            };
            EXPECT_EQ(dark(0), !start[x]) << angle << " " << x;
            EXPECT_EQ(dark(1), start[x]) << angle << " " << x;
            EXPECT_EQ(dark(Height - 1), start[x]) << angle << " " << x;
        }
    }
}

TEST(EAN128, RenderedSymbolsReadBackAsGS1) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        TLink2D Link;
        std::string Expected; // as ZXing reports it: no leading FNC1, a later one as GS
    };
    const Case cases[] = {
        {u"0112345678901231", false, ldNone, "0112345678901231"},
        {u"011234567890123", true, ldNone, "0112345678901231"},
        {u"0112345678901231"
         u"10ABC123\\1"
         u"21XYZ",
         false, ldNone,
         "011234567890123110ABC123\x1D"
         "21XYZ"},
        {u"00123456789012345675", false, ldNone, "00123456789012345675"},
        {u"10abc\\1"
         u"3103000189",
         false, ldNone,
         "10abc\x1D"
         "3103000189"},
    };
    for (const Case& c : cases) {
        TBarcode1D_EAN128 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetCheckStart(3);
        symbol.SetCheckLength(13);
        symbol.SetLink2D(c.Link);
        symbol.SetBarcode(c.Text);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 2), 0) << c.Expected;
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << c.Expected;
        EXPECT_EQ(read.Format, "Code128");
        EXPECT_EQ(read.Text, c.Expected);
    }
}

TEST(EAN128, BracketedLabelContentsReadBackAsGS1ElementStrings) {
    struct Case {
        const char16_t* Text;
        std::string Expected; // as the scanner transmits it: GS (29) where FNC1 separates
    };
    const Case cases[] = {
        // GTIN, expiry date, batch last.
        {u"(01)09501101530003(17)140704(10)AB-123", "010950110153000317140704"
                                                    "10AB-123"},
        // SSCC alone.
        {u"(00)095011010000000001", "00095011010000000001"},
        // Net weight with three decimals, best before a whole month, batch.
        {u"(01)09501101530003(3103)001250(15)250100(10)L1", "01095011015300033103001250"
                                                            "15250100"
                                                            "10L1"},
        // A batch in the middle needs the separator; the serial at the end does not.
        {u"(01)09501101530003(10)ABC(21)XYZ", "0109501101530003"
                                              "10ABC\x1D"
                                              "21XYZ"},
        // Contents and their count in the middle, then an order number with lower case letters.
        {u"(00)095011010000000001(02)09501101530003(37)12(400)P/b", "00095011010000000001"
                                                                    "0209501101530003"
                                                                    "3712\x1D"
                                                                    "400P/b"},
        // Square brackets; a price with decimals is variable, so GS follows it.
        {u"[01]09501101530003[30]5[3922]1234[10]X", "0109501101530003"
                                                    "305\x1D"
                                                    "39221234\x1D"
                                                    "10X"},
        // A location number and its extension.
        {u"(414)9501101530003(254)A1", "4149501101530003"
                                       "254A1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::Utf8(c.Text));
        TBarcode1D_EAN128 symbol;
        symbol.SetBarcode(c.Text);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 2), 0);
        const TGS1Read read = ReadGS1(bitmap);
        ASSERT_TRUE(read.Valid);
        EXPECT_TRUE(read.GS1);
        EXPECT_EQ(read.SymbologyIdentifier, "]C1");
        EXPECT_EQ(read.Text, c.Expected);
    }
}

TEST(EAN128, BracketedTextCarriesNoBracketsAndNoExtraDigit) {
    TBarcode1D_EAN128 symbol;
    // The check-digit range applies to raw texts only.
    symbol.SetCheckStart(3);
    symbol.SetCheckLength(5);
    symbol.SetBarcode(u"[01]09501101530003[10]AB");
    EXPECT_EQ(symbol.FullEncoded(), u"(01)09501101530003(10)AB"); // as GS1 prints it
    EXPECT_EQ(symbol.GS1Message(), u"");
    // Start C, FNC1, 01 09 50 11 01 53 00 03 10, Code B, 'A' 'B', check, stop.
    const Values body = {105, 102, 1, 9, 50, 11, 1, 53, 0, 3, 10, 100, 33, 34};
    int64_t sum = body[0];
    for (size_t i = 1; i < body.size(); ++i)
        sum += int64_t(i) * body[i];
    Values expected = body;
    expected.push_back(int(sum % 103));
    expected.push_back(106);
    EXPECT_EQ(PatternValues(EncodeOwnBarcode(symbol)), expected);
    EXPECT_EQ(test::ShownText(symbol), u"<none>"); // nothing shown by default
    for (TDisplayText shown : {dtBarcode, dtFullEncoded}) {
        symbol.SetDisplayText(shown);
        EXPECT_EQ(test::ShownText(symbol), u"(01)09501101530003(10)AB") << int(shown);
    }

    // Raw, the same text is Code 128 data as before: brackets encoded, a digit appended.
    symbol.SetDataSyntax(dsRaw);
    symbol.SetCheckStart(1);
    symbol.SetCheckLength(0);
    symbol.SetBarcode(u"(10)AB");
    EXPECT_EQ(symbol.FullEncoded(), String(u"(10)AB") + CheckDigitGS1(u"(10)AB"));
    EXPECT_EQ(symbol.GS1Message(), u"");
}

TEST(EAN128, BadBracketedTextsFireTheEventsWithTheirPosition) {
    struct Case {
        const char16_t* Text;
        int32_t Index;
        char16_t Char;
        const char16_t* Message;
    };
    const Case cases[] = {
        {u"(01)09501101530004", 18, u'4', u"AI (01) at character 18: check digit '3' expected, not '4'"},
        {u"(01)09501101530003(17)141304", 25, u'1',
         u"AI (17) at character 25: month 01 to 12 expected, not 13"},
        {u"(99)", 4, u')', u"AI (99) at character 4: data expected after the identifier"},
        {u"[01]09501101530003(10)A", 19, u'(', u"AI (01) at character 19: a digit expected, not '('"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::Utf8(c.Text));
        TBarcode1D_EAN128 symbol;
        symbol.SetBarcode(c.Text);
        const TInvalid r = Reported(symbol);
        EXPECT_EQ(r.Calls, 1);
        EXPECT_EQ(r.Index, c.Index);
        EXPECT_EQ(r.Char, c.Char);
        EXPECT_EQ(test::Utf8(symbol.GS1Message()), test::Utf8(c.Message));
        String message;
        ASSERT_TRUE(GetPropertyText(&symbol, "GS1Message", message));
        EXPECT_EQ(message, c.Message);
        TBitmap bitmap;
        EXPECT_EQ(test::RenderSymbol(symbol, bitmap, 2), c.Index);
    }

    // A failure of Code 128 itself inside bracketed data points at the character as typed.
    TBarcode1D_EAN128 manual;
    manual.SetEncodeMode(cemManual);
    manual.SetInitialSubSet(cssSubSetC);
    manual.SetBarcode(u"(01)09501101530003(10)AB");
    const TInvalid r = Reported(manual);
    EXPECT_EQ(r.Index, 23);
    EXPECT_EQ(r.Char, u'A');
    EXPECT_EQ(manual.GS1Message(), u"");
}

TEST(EAN128, DataSyntaxChoosesHowTheTextIsRead) {
    TBarcode1D_EAN128 symbol;
    EXPECT_EQ(symbol.DataSyntax(), dsAuto);
    std::vector<std::string> calls;
    symbol.SetOnChangeForComposite([&](TComponent*) { calls.push_back("clear"); },
                                   [&](TComponent*) { calls.push_back("change"); });
    symbol.OnChange = [&](TComponent*) { calls.push_back("onchange"); };
    symbol.SetBarcode(u"0109501101530003");
    symbol.SetAutoCheckDigit(false);
    EXPECT_EQ(symbol.FullEncoded(), u"0109501101530003");
    ASSERT_TRUE(symbol.Verified());
    calls.clear();

    // Bracketed only: a raw text is refused at its first character.
    SetPropertyText(&symbol, "DataSyntax", u"dsBracketed");
    EXPECT_EQ(symbol.DataSyntax(), dsBracketed);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "change", "onchange"}));
    EXPECT_FALSE(symbol.Verified());
    const TInvalid r = Reported(symbol);
    EXPECT_EQ(r.Index, 1);
    EXPECT_EQ(symbol.GS1Message(),
              u"Character 1: an application identifier in brackets expected, such as (01)");

    calls.clear();
    symbol.SetDataSyntax(dsBracketed); // equal: nothing
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(symbol.SetDataSyntax(TGS1DataSyntax(3)), EBarcode1DError);
    EXPECT_EQ(symbol.DataSyntax(), dsBracketed);

    // Assign carries it over, and the destination judges its text anew.
    TBarcode1D_EAN128 dest;
    dest.SetBarcode(u"0109501101530003");
    dest.SetAutoCheckDigit(false);
    dest.FullEncoded();
    ASSERT_TRUE(dest.Verified());
    dest.Assign(&symbol);
    EXPECT_EQ(dest.DataSyntax(), dsBracketed);
    EXPECT_FALSE(dest.Verified());

    // The message is read-only by name: writing it changes nothing.
    SetPropertyText(&symbol, "GS1Message", u"x");
    EXPECT_NE(symbol.GS1Message(), u"x");
}
