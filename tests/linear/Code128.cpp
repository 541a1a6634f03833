// Code 128: the data encoder (escapes, FNC4 runs, code-set choice, failures and their
// positions), the check character and its text, the events and error mapping of the component,
// the composite host operations, and symbols rendered on the Qt canvas read back by ZXing.
#include "barcode/linear/pCode128.h"
#include "platform/Bitmap.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using namespace stavora;

namespace {

using test::PatternValues;
using test::Utf8;
using test::Values;

AnsiString Bytes(std::initializer_list<int> List) {
    AnsiString s;
    for (int b : List)
        s += char(b);
    return s;
}

Values ToValues(const String& Text) {
    return Values(Text.begin(), Text.end());
}

std::string Printable(const AnsiString& Data) {
    std::string s;
    for (unsigned char c : Data)
        s += c >= 32 && c < 127 ? std::string(1, char(c)) : "<" + std::to_string(c) + ">";
    return s;
}

std::string Printable(const String& Text) {
    std::string s;
    for (char16_t c : Text)
        s += c >= 32 && c < 127 ? std::string(1, char(c)) : "<" + std::to_string(c) + ">";
    return s;
}

// The position OnInvalidChar reports while FullEncoded is read (0 when accepted).
int32_t ReportedPosition(TBarcode1D_Code128& Symbol, char16_t* Char = nullptr) {
    int32_t position = 0;
    Symbol.OnInvalidChar = [&](TComponent*, int32_t Index, char16_t C) {
        position = Index;
        if (Char) *Char = C;
    };
    Symbol.FullEncoded();
    Symbol.OnInvalidChar = nullptr;
    return position;
}

} // namespace

// ---- The data encoder ----

TEST(Code128Encoder, ChoosesCodeSetsForTheShortestSymbol) {
    struct Case {
        AnsiString Data;
        TCode128SubSet Initial;
        TCode128SubSet Start;
        Values Expected;
        TCode128SubSet End;
    };
    const Case cases[] = {
        {"", cssSubAuto, cssSubSetB, {}, cssSubSetB},
        {"ABC", cssSubAuto, cssSubSetB, {33, 34, 35}, cssSubSetB},
        {"123456", cssSubAuto, cssSubSetC, {12, 34, 56}, cssSubSetC},
        {"12", cssSubAuto, cssSubSetC, {12}, cssSubSetC}, // two digits are enough at the start
        {"1", cssSubAuto, cssSubSetB, {17}, cssSubSetB},
        // An odd digit run: its first digit in B, then Code C.
        {"12345", cssSubAuto, cssSubSetB, {17, 99, 23, 45}, cssSubSetC},
        {"AB1234CD", cssSubAuto, cssSubSetB, {33, 34, 99, 12, 34, 100, 35, 36}, cssSubSetB},
        {"AB123CD", cssSubAuto, cssSubSetB, {33, 34, 17, 18, 19, 35, 36}, cssSubSetB},
        // An odd digit count before an FNC1 inside the run.
        {"A1\\12345", cssSubAuto, cssSubSetB, {33, 17, 99, 102, 23, 45}, cssSubSetC},
        {"\\10112345678901231", cssSubAuto, cssSubSetC, {102, 1, 12, 34, 56, 78, 90, 12, 31}, cssSubSetC},
        // Lower case in code set A: one before a control character is shifted, two change to B.
        {"a\x01", cssSubSetA, cssSubSetA, {98, 65, 65}, cssSubSetA},
        {"ab", cssSubSetA, cssSubSetA, {100, 65, 66}, cssSubSetB},
        // A control character in code set B likewise.
        {"a\x01"
         "b",
         cssSubAuto,
         cssSubSetB,
         {65, 98, 65, 66},
         cssSubSetB},
        {"A\x01\x02", cssSubSetB, cssSubSetB, {33, 101, 65, 66}, cssSubSetA},
        {"\x01\x02", cssSubAuto, cssSubSetA, {65, 66}, cssSubSetA},
        // Code set C cannot take the character: the choice at that position decides.
        {"1234a", cssSubAuto, cssSubSetC, {12, 34, 100, 65}, cssSubSetB},
        {"1234\x01", cssSubAuto, cssSubSetC, {12, 34, 101, 65}, cssSubSetA},
        {"AB", cssSubSetC, cssSubSetC, {100, 33, 34}, cssSubSetB},
    };
    for (const Case& c : cases) {
        const TCode128Encoding e = EncodeCode128(c.Data, cemAuto, c.Initial);
        EXPECT_EQ(e.ErrorPosition, 0) << Printable(c.Data);
        EXPECT_EQ(e.StartSet, c.Start) << Printable(c.Data);
        EXPECT_EQ(ToValues(e.Values), c.Expected) << Printable(c.Data);
        EXPECT_EQ(e.EndSet, c.End) << Printable(c.Data);
    }
}

TEST(Code128Encoder, EveryEscapeSequence) {
    struct Case {
        AnsiString Data;
        TCode128SubSet Start;
        Values Expected;
    };
    const Case cases[] = {
        {"\\1A", cssSubSetB, {102, 33}},
        {"A\\2", cssSubSetB, {33, 97}},
        {"A\\3", cssSubSetB, {33, 96}},
        {"\\4" + Bytes({200}), cssSubSetB, {100, 40}},  // user FNC4 before the byte that needs it
        {"\\aA", cssSubSetA, {33}},                     // a leading change picks the start set
        {"\\bA", cssSubSetB, {33}},                     //
        {"\\c12", cssSubSetC, {12}},                    //
        {"\\cAB", cssSubSetC, {100, 33, 34}},           // 'A' is no digit pair: Code B
        {"A\\s\x01", cssSubSetB, {33, 98, 65}},         // Shift to A for one character
        {"A\\\\B", cssSubSetB, {33, 60, 34}},           // a data backslash
        {"A\\b1234", cssSubSetB, {33, 17, 18, 19, 20}}, // an explicit B blocks Code C
        {"12\\2", cssSubSetC, {12, 100, 97}},           // FNC2 is not in code set C: leave it
        {"12\\s\x01"
         "A",
         cssSubSetC,
         {12, 100, 98, 65, 33}},
        {"\\c\\c12", cssSubSetC, {12}}, // a change to the set in force is ignored
    };
    for (const Case& c : cases) {
        const TCode128Encoding e = EncodeCode128(c.Data, cemAuto, cssSubAuto);
        EXPECT_EQ(e.ErrorPosition, 0) << Printable(c.Data);
        EXPECT_EQ(e.StartSet, c.Start) << Printable(c.Data);
        EXPECT_EQ(ToValues(e.Values), c.Expected) << Printable(c.Data);
    }
}

TEST(Code128Encoder, WritesUpperHalfBytesWithFnc4) {
    struct Case {
        AnsiString Data;
        AnsiString Preprocessed;
        Values Expected;
    };
    const Case cases[] = {
        {Bytes({233}), "\\Fi", {100, 73}},
        // Four in a row latch; the ASCII byte after them gets one FNC4.
        {Bytes({0xE1, 0xE2, 0xE3, 0xE4, 'A'}), "\\F\\Fabcd\\FA", {100, 100, 65, 66, 67, 68, 100, 33}},
        // Two, then ASCII that goes on: single FNC4s.
        {Bytes({0xE1, 0xE2, 'A', 'B', 'C'}), "\\Fa\\FbABC", {100, 65, 100, 66, 33, 34, 35}},
        // Two, then alternating kinds up to the end: latch.
        {Bytes({0xE1, 0xE2, 'A', 0xE3, 'B', 0xE4}),
         "\\F\\Fab\\FAc\\FBd",
         {100, 100, 65, 66, 100, 33, 67, 100, 34, 68}},
        // Two, then the alternation ends on a byte that needs FNC4 again: latch.
        {Bytes({0xE1, 0xE2, 'A', 0xE3, 0xE4}), "\\F\\Fab\\FAcd", {100, 100, 65, 66, 100, 33, 67, 68}},
        // An upper-half backslash, and a Shift the inserted FNC4 goes in front of.
        {Bytes({0xDC}), "\\F\\\\", {100, 60}},
        {"A\\s" + Bytes({0x81}), "A\\F\\s\x01", {33, 100, 98, 65}},
        {Bytes({0xE1, 0xE2}), "\\Fa\\Fb", {100, 65, 100, 66}},
        // Latched, digits stand for upper-half bytes: no pairs in code set C.
        {Bytes({0xB0, 0xB1, 0xB2, 0xB3, 0xB4}), "\\F\\F01234", {100, 100, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        AnsiString p;
        EXPECT_EQ(PreprocessCode128(c.Data, cemAuto, p), 0) << Printable(c.Data);
        EXPECT_EQ(p, c.Preprocessed) << Printable(c.Data);
        EXPECT_EQ(ToValues(EncodeCode128(c.Data, cemAuto, cssSubAuto).Values), c.Expected)
            << Printable(c.Data);
    }
    // Starting in code set A, the FNC4 before a lower-case run becomes Code B, FNC4 of set B.
    EXPECT_EQ(ToValues(EncodeCode128(Bytes({0xE1, 0xE2}), cemAuto, cssSubSetA).Values),
              (Values{100, 100, 65, 100, 66}));
}

TEST(Code128Encoder, ManualModeTakesTheEscapesAsWritten) {
    struct Case {
        AnsiString Data;
        TCode128SubSet Initial;
        Values Expected;
    };
    const Case cases[] = {
        {"\\babc", cssSubSetA, {100, 65, 66, 67}},
        {"\\babc", cssSubAuto, {65, 66, 67}},
        {"12\\b34", cssSubSetC, {12, 100, 19, 20}},
        {"A\\s\x01", cssSubSetB, {33, 98, 65}},
        {"\\4" + Bytes({200}), cssSubSetB, {100, 40}},
        {"\\s ", cssSubSetA, {98, 0}}, // a shifted space: both sets hold it
    };
    for (const Case& c : cases) {
        const TCode128Encoding e = EncodeCode128(c.Data, cemManual, c.Initial);
        EXPECT_EQ(e.ErrorPosition, 0) << Printable(c.Data);
        EXPECT_EQ(ToValues(e.Values), c.Expected) << Printable(c.Data);
    }
}

TEST(Code128Encoder, FailuresReportTheirPosition) {
    struct Case {
        AnsiString Data;
        TCode128EncodeMode Mode;
        TCode128SubSet Initial;
        int32_t Position;
    };
    const Case cases[] = {
        {"\\x", cemAuto, cssSubAuto, 2},    // unlisted letter: at the letter
        {"AB\\", cemAuto, cssSubAuto, 3},   // trailing backslash: at itself
        {"\\F", cemAuto, cssSubAuto, 2},    // the internal marker is not for users
        {"\\s\\s", cemAuto, cssSubAuto, 4}, //
        {"A\\s\\4" + Bytes({200}), cemAuto, cssSubAuto, 5},
        {"A\\s\\a", cemAuto, cssSubAuto, 5}, // a change right after Shift
        {"A\\4\\1", cemAuto, cssSubAuto, 5}, // FNC1 right after FNC4
        {"A\\4\\3", cemAuto, cssSubAuto, 5}, //
        {"\\4A", cemAuto, cssSubAuto, 3},    // a user FNC4 that 'A' does not need
        {Bytes({0xE1, '\\', 'q', 0xE2, 0xE3, 0xE4}), cemAuto, cssSubAuto, 3}, // inside a run
        {"\\\\\\x", cemAuto, cssSubAuto, 4}, // escapes count as their two characters
        {"abc", cemManual, cssSubSetA, 1},
        {"A\x01", cemManual, cssSubSetB, 2},
        {"A", cemManual, cssSubSetC, 1},
        {"1A", cemManual, cssSubSetC, 2},
        {"123", cemManual, cssSubSetC, 3},             // a digit without its pair
        {"12\\2", cemManual, cssSubSetC, 4},           // not in code set C
        {"\\c\\c", cemManual, cssSubAuto, 4},          // a change to the set in force
        {"\\a\\a", cemManual, cssSubAuto, 4},          //
        {Bytes({'A', 200}), cemManual, cssSubAuto, 2}, // upper half without "\4"
        {"\\s\x01", cemManual, cssSubSetA, 3},         // Shift to B, which has no control characters
        {"\\sa", cemManual, cssSubSetB, 3},            // Shift to A, which has no lower case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeCode128(c.Data, c.Mode, c.Initial).ErrorPosition, c.Position) << Printable(c.Data);
    }
}

// ---- The component ----

TEST(Code128, FullEncodedShowsTheCheckCharacterInTheFinalCodeSet) {
    struct Case {
        const char16_t* Text;
        TCode128SubSet Initial;
        bool AutoCheckDigit;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {u"ABC", cssSubAuto, true, u"ABC!"}, // (104 + 33 + 68 + 105) mod 103 = 1
        {u"", cssSubAuto, true, u""},        // an invalid length: no symbol holds no data
        {u"ABC", cssSubAuto, false, u"ABC"},
        {u"123456", cssSubAuto, true, u"12345644"}, // code set C: two digits
        {u"99", cssSubAuto, true, u"99\\a"},        // 204 mod 103 = 101, Code A in set C
        {u"[", cssSubAuto, true, u"[\\\\"},         // 163 mod 103 = 60, a backslash
        {u"!R", cssSubAuto, true, u"!R\\1"},        // 205 mod 103 = 102, FNC1
        {u"\t", cssSubSetA, true, u"\t\t"},         // 176 mod 103 = 73, a control character in A
    };
    for (const Case& c : cases) {
        TBarcode1D_Code128 symbol;
        symbol.SetInitialSubSet(c.Initial);
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetBarcode(c.Text);
        EXPECT_EQ(symbol.FullEncoded(), String(c.FullEncoded)) << Printable(String(c.Text));
    }
}

TEST(Code128, PatternIsStartDataCheckStopAndTerminationBar) {
    TBarcode1D_Code128 symbol;
    const auto encode = [&](const String& Text, bool AutoCheckDigit) {
        String fullEncoded;
        int32_t error = 0;
        const String values = symbol.ParseBarcode({beUnicode, Text}, fullEncoded, error);
        EXPECT_EQ(error, 0);
        return symbol.Encode(values, AutoCheckDigit, fullEncoded);
    };
    // Start B 211214, check 1 = 222122, stop 233111 and the termination bar.
    EXPECT_EQ(encode(u"", true), String(u"605153") + u"616061" + u"6270506");
    EXPECT_EQ(PatternValues(encode(u"ABC", true)), (Values{104, 33, 34, 35, 1, 106}));
    EXPECT_EQ(PatternValues(encode(u"ABC", false)), (Values{104, 33, 34, 35, 106}));
    EXPECT_EQ(PatternValues(encode(u"12345", true)), (Values{104, 17, 99, 23, 45, 53, 106}));
    EXPECT_EQ(symbol.LastCheckSum(), 104 + 17 + 2 * 99 + 3 * 23 + 4 * 45);
    EXPECT_EQ(symbol.LastIndex(), 5);
    EXPECT_EQ(symbol.CurrentSubSet(), cssSubSetB);
    EXPECT_EQ(symbol.LastSubSet(), cssSubSetC);
}

TEST(Code128, SymbolCharactersAreElevenModulesWithEvenBars) {
    for (int v = 0; v < kCode128Stop; ++v) {
        const String w = Code128ValueWidths(v);
        ASSERT_EQ(w.size(), 6u) << v;
        int modules = 0, bars = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            modules += w[i] - u'0';
            if (i % 2 == 0) bars += w[i] - u'0';
        }
        EXPECT_EQ(modules, 11) << v;
        EXPECT_EQ(bars % 2, 0) << v;
    }
    EXPECT_EQ(Code128ValueWidths(kCode128Stop), u"233111");
}

TEST(Code128, InvalidTextFiresOnInvalidCharAtTheCharacter) {
    struct Case {
        const char16_t* Text;
        int32_t Index;
        char16_t Char;
    };
    const Case cases[] = {
        {u"\\x", 2, u'x'},
        {u"AB\\", 3, u'\\'},
        {u"\u00E9\\q", 3, u'q'}, // an upper-half character is one byte, its FNC4 not counted
    };
    for (const Case& c : cases) {
        TBarcode1D_Code128 symbol;
        symbol.SetBarcode(c.Text);
        char16_t ch = 0;
        EXPECT_EQ(ReportedPosition(symbol, &ch), c.Index) << Printable(String(c.Text));
        EXPECT_EQ(ch, c.Char);
        EXPECT_EQ(symbol.FindInvalidChar(symbol.BarcodeText(), true), c.Index);
    }
}

TEST(Code128, ByteDataShowsItsAnsiTextAndReportsBytePositions) {
    TBarcode1D_Code128 symbol;
    symbol.SetData(Bytes({200, 65}));
    // FNC4 'H', 'A' in code set B: (104 + 100 + 2 * 40 + 3 * 33) mod 103 = 74, shown as 'j'.
    EXPECT_EQ(symbol.FullEncoded(), u"\u00C8Aj");
    EXPECT_EQ(symbol.DataToText(symbol.Data()), u"\u00C8A");

    int32_t index = 0;
    char byte = 0;
    symbol.OnInvalidDataChar = [&](TComponent*, int32_t Index, char DataChar) {
        index = Index;
        byte = DataChar;
    };
    symbol.SetData(Bytes({200, '\\', 'x'}));
    symbol.FullEncoded();
    EXPECT_EQ(index, 3);
    EXPECT_EQ(byte, 'x');
}

TEST(Code128, OnDecodeTextReplacesTheShownText) {
    TBarcode1D_Code128 symbol;
    symbol.OnDecodeText = [](TComponent*, String& Text, const AnsiString& Data) {
        Text = u"[" + Text + u"]" + String(1, char16_t(u'0' + Data.size()));
    };
    EXPECT_EQ(symbol.DataToText("AB"), u"[AB]2");
}

TEST(Code128, OnEncodeFailuresMapBackToTheText) {
    // The handler puts two bytes of its own in front; in manual mode a byte of 200 fails.
    const auto prefixed = [](AnsiString Prefix) {
        return [Prefix](TComponent*, AnsiString& Data, const String&) { Data = Prefix + Data; };
    };
    {
        TBarcode1D_Code128 symbol;
        symbol.SetEncodeMode(cemManual);
        symbol.OnEncode = prefixed(Bytes({200, 'A'}));
        symbol.SetBarcode(u"B");
        EXPECT_EQ(ReportedPosition(symbol), -2); // the handler's own first byte fails
        symbol.OnEncode = prefixed(Bytes({'A', 200}));
        symbol.SetBarcode(u"C");
        EXPECT_EQ(ReportedPosition(symbol), 1); // the empty text gives two bytes: search
    }
    {
        // Every character becomes 'Z' and itself; the escape "\x" turns into "\Z", failing at
        // the 'Z' that belongs to the tenth character.
        TBarcode1D_Code128 symbol;
        symbol.OnEncode = [](TComponent*, AnsiString& Data, const String&) {
            AnsiString out;
            for (char c : Data)
                out += AnsiString("Z") + c;
            Data = out;
        };
        symbol.SetBarcode(u"ABCDEFGH\\x");
        EXPECT_EQ(ReportedPosition(symbol), 10);
        int32_t asked = 0;
        symbol.ParseBarcodeIndex = [&](TComponent*, const String&, const AnsiString& Data, int32_t Index) {
            asked = Index;
            EXPECT_EQ(Data.size(), 20u);
            return 7;
        };
        symbol.SetBarcode(u"ABCDEFGH\\y");
        EXPECT_EQ(ReportedPosition(symbol), 7);
        EXPECT_EQ(asked, 19);
    }
    {
        // Without OnEncode the handler is not asked.
        TBarcode1D_Code128 symbol;
        bool asked = false;
        symbol.ParseBarcodeIndex = [&](TComponent*, const String&, const AnsiString&, int32_t) {
            asked = true;
            return 1;
        };
        symbol.SetBarcode(u"AB\\x");
        EXPECT_EQ(ReportedPosition(symbol), 4);
        EXPECT_FALSE(asked);
    }
}

TEST(Code128, SettingsThatChangeEncodingRevalidateAndTellTheComposite) {
    TBarcode1D_Code128 symbol;
    std::vector<std::string> calls;
    symbol.SetOnChangeForComposite([&](TComponent*) { calls.push_back("clear"); },
                                   [&](TComponent*) { calls.push_back("change"); });
    symbol.OnChange = [&](TComponent*) { calls.push_back("onchange"); };
    symbol.SetBarcode(u"abc");
    EXPECT_EQ(symbol.FullEncoded(), u"abcz"); // 502 mod 103 = 90
    calls.clear();

    symbol.SetEncodeMode(cemManual);
    symbol.SetInitialSubSet(cssSubSetA);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "change", "clear", "change"}));
    EXPECT_FALSE(symbol.Verified());
    EXPECT_EQ(ReportedPosition(symbol), 1); // lower case in A, manual
    calls.clear();
    symbol.SetInitialSubSet(cssSubSetA); // equal: nothing
    EXPECT_TRUE(calls.empty());

    SetPropertyText(&symbol, "InitialSubSet", u"cssSubSetB");
    SetPropertyText(&symbol, "EncodeMode", u"cemAuto");
    EXPECT_EQ(symbol.InitialSubSet(), cssSubSetB);
    EXPECT_EQ(symbol.EncodeMode(), cemAuto);
    EXPECT_THROW(symbol.SetInitialSubSet(TCode128SubSet(7)), EBarcode1DError);

    // While loading the composite is not told.
    calls.clear();
    symbol.BeginLoading();
    symbol.SetBarcode(u"xyz");
    EXPECT_TRUE(calls.empty());
}

TEST(Code128, AssignCopiesEncodingSettingsAndDropsAStaleVerdict) {
    TBarcode1D_Code128 source;
    source.SetBarcode(u"abc");
    source.SetEncodeMode(cemManual);
    source.SetInitialSubSet(cssSubSetA);
    source.OnDecodeText = [](TComponent*, String& Text, const AnsiString&) { Text = u"decoded"; };

    TBarcode1D_Code128 dest;
    dest.SetBarcode(u"abc");
    dest.FullEncoded();
    ASSERT_TRUE(dest.Verified());
    dest.Assign(&source);
    EXPECT_EQ(dest.EncodeMode(), cemManual);
    EXPECT_EQ(dest.InitialSubSet(), cssSubSetA);
    EXPECT_EQ(dest.DataToText("x"), u"decoded");
    // Same text, but it no longer encodes under the copied settings.
    EXPECT_FALSE(dest.Verified());
    EXPECT_EQ(ReportedPosition(dest), 1);

    TBarcode1D plain;
    EXPECT_THROW(dest.Assign(&plain), EBarcode1DError);
    EXPECT_THROW(dest.Assign(nullptr), EBarcode1DError);
}

TEST(Code128, IsRegisteredByClassName) {
    const auto symbol = CreateBarcode("TBarcode1D_Code128");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->ClassName(), "TBarcode1D_Code128");
}

// ---- Composite host operations ----

namespace {

// Stands in for a composite symbol: measures the linear component, sizes a page for it and
// draws it there, redoing the size whenever the component says it changed.
struct TCompositeHost {
    TBarcode1D_Code128& Linear;
    TBitmap Page;
    int32_t Module = 1;
    int32_t Angle = 0;
    int32_t BarHeight = 30;
    int32_t Width = 0, LeftOffset = 0, RightOffset = 0, NewHeight = 0;
    int32_t Changes = 0;
    static constexpr int32_t kMargin = 10;

    explicit TCompositeHost(TBarcode1D_Code128& Symbol) : Linear(Symbol) {
        Linear.SetOnChangeForComposite([](TComponent*) {}, [this](TComponent*) { ++Changes; });
    }

    int32_t Measure() {
        Page.SetSize(1, 1);
        return Linear.GetSymbolSize(&Page.Canvas(), Module, Angle, BarHeight, 0, 0, Width, LeftOffset,
                                    RightOffset, NewHeight);
    }

    int32_t Draw() {
        const int32_t along = Width * Module + 2 * kMargin;
        const int32_t across = NewHeight + 2 * kMargin;
        if (Angle == 90)
            Page.SetSize(across, along);
        else
            Page.SetSize(along, across);
        return Linear.DrawToComposite(&Page.Canvas(), Module, kMargin, kMargin, Angle, clBlack, clWhite,
                                      nullptr, false, BarHeight);
    }

    bool Dark(int32_t X, int32_t Y) const { return Page.Pixel(X, Y) == clBlack; }
};

} // namespace

TEST(Code128Composite, MeasuresInModulesWhateverTheRatioAndAngle) {
    TBarcode1D_Code128 symbol;
    symbol.SetBarcode(u"ABC");
    symbol.SetRatio(3.0); // the composite always draws at 2.0
    TCompositeHost host(symbol);
    for (int32_t angle : {0, 90}) {
        host.Angle = angle;
        host.Module = 2;
        ASSERT_EQ(host.Measure(), 0) << angle;
        EXPECT_EQ(host.Width, 11 * 5 + 13) << angle; // start, three characters, check, stop
        EXPECT_EQ(host.LeftOffset, 0);
        EXPECT_EQ(host.RightOffset, 0);
        EXPECT_EQ(host.NewHeight, 30);
        EXPECT_TRUE(symbol.Verified());
    }
    // A module below one has no width in modules.
    host.Module = 0;
    EXPECT_EQ(host.Measure(), -2);
    EXPECT_EQ(host.Width, 0);

    symbol.SetBarcode(u"\\x");
    host.Module = 1;
    EXPECT_EQ(host.Measure(), 2);
    EXPECT_FALSE(symbol.Verified());
}

TEST(Code128Composite, DrawsAtModuleOneAtZeroAndNinetyDegrees) {
    TBarcode1D_Code128 symbol;
    symbol.SetBarcode(u"ABC");
    symbol.SetRatio(3.0);
    TCompositeHost host(symbol);
    const int32_t m = TCompositeHost::kMargin;
    // Start B is 2-1-1-2-1-4 modules: bars at 0-1, 3, 6.
    const std::vector<bool> start = {true, true, false, true, false, false, true, false, false, false, false};

    ASSERT_EQ(host.Measure(), 0);
    ASSERT_EQ(host.Draw(), 0);
    for (int32_t x = 0; x < 11; ++x) {
        EXPECT_EQ(host.Dark(m + x, m), start[x]) << x;
        EXPECT_EQ(host.Dark(m + x, m + 29), start[x]) << x;
    }
    EXPECT_FALSE(host.Dark(m, m + 30)); // bars are exactly BarHeight high
    // The last element is the two-module termination bar.
    EXPECT_TRUE(host.Dark(m + 67, m + 15));
    EXPECT_TRUE(host.Dark(m + 66, m + 15));
    EXPECT_FALSE(host.Dark(m + 68, m + 15));

    // At 90 degrees the symbol turns counter-clockwise: it starts at the bottom.
    host.Angle = 90;
    ASSERT_EQ(host.Measure(), 0);
    ASSERT_EQ(host.Draw(), 0);
    const int32_t bottom = m + 68 - 1;
    for (int32_t x = 0; x < 11; ++x) {
        EXPECT_EQ(host.Dark(m, bottom - x), start[x]) << x;
        EXPECT_EQ(host.Dark(m + 29, bottom - x), start[x]) << x;
    }
    EXPECT_FALSE(host.Dark(m + 30, bottom));
}

TEST(Code128Composite, HostHearsOfEverySizeChange) {
    TBarcode1D_Code128 symbol;
    TCompositeHost host(symbol);
    symbol.SetBarcode(u"A");
    symbol.SetAutoCheckDigit(false);
    symbol.SetEncodeMode(cemManual);
    symbol.SetInitialSubSet(cssSubSetB);
    symbol.SetHeight(50);
    EXPECT_EQ(host.Changes, 5);
    symbol.SetBarColor(clRed); // colour does not resize
    EXPECT_EQ(host.Changes, 5);
}

// ---- Read back by a scanner ----

TEST(Code128, RenderedSymbolsReadBack) {
    struct Case {
        String Text;
        TCode128SubSet Initial;
        std::string Expected; // UTF-8, bytes of the upper half as Latin-1 characters
        TCode128SubSet Start;
    };
    const Case cases[] = {
        {u"Stavora 128, bars & spaces!", cssSubAuto, "Stavora 128, bars & spaces!", cssSubSetB},
        {u"CONTROL\tTAB\r\n", cssSubAuto, "CONTROL\tTAB\r\n", cssSubSetA},
        {u"ABC\x01\x02\x03xyz", cssSubSetA, "ABC\x01\x02\x03xyz", cssSubSetA},
        {u"12345678901234567890", cssSubAuto, "12345678901234567890", cssSubSetC},
        {u"AB1234CD5678ef", cssSubAuto, "AB1234CD5678ef", cssSubSetB},
        {u"back\\\\slash", cssSubAuto, "back\\slash", cssSubSetB},
        {u"Gr\u00FC\u00DFe", cssSubAuto, Utf8(u"Gr\u00FC\u00DFe"), cssSubSetB},
        // Four upper-half bytes whose low bits are digits, latched. (Without the other Latin-1
        // letters ZXing takes the bytes B0..B5 for Shift_JIS katakana.)
        {u"Gr\u00F6\u00DFe \u00B0\u00B1\u00B2\u00B3 1234 \u00B5m", cssSubAuto,
         Utf8(u"Gr\u00F6\u00DFe \u00B0\u00B1\u00B2\u00B3 1234 \u00B5m"), cssSubSetB},
        {u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FCok", cssSubAuto,
         Utf8(u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FCok"), cssSubSetB},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code128 symbol;
        symbol.SetInitialSubSet(c.Initial);
        symbol.SetBarcode(c.Text);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 2), 0) << c.Expected;
        EXPECT_EQ(symbol.CurrentSubSet(), c.Start) << c.Expected;
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << c.Expected;
        EXPECT_EQ(read.Format, "Code128");
        EXPECT_EQ(read.Text, c.Expected);
    }
    // Byte data: every byte value from 1 to 255 once, the backslash escaped.
    TBarcode1D_Code128 symbol;
    AnsiString data;
    String expected;
    for (int b = 1; b <= 0xFF; ++b) {
        data += b == '\\' ? AnsiString("\\\\") : AnsiString(1, char(b));
        expected += char16_t(b);
    }
    symbol.SetData(data);
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 2), 0);
    const test::DecodedSymbol read = test::ReadBarcode(bitmap);
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.Text, Utf8(expected));
}
