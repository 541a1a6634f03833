// USPS 4-state customer barcode: the published sample symbols bar by bar, the position
// and length rules, the Tracking/Routing views of the text, the split human-readable text,
// and the four bar heights on the real canvas.

#include "barcode/postal/pOneCode.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "platform/Published.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <sstream>
#include <vector>

namespace stavora {
using namespace test;
namespace {

// The standard writes bars as A(scender), D(escender), F(ull) and T(racker).
String FromStandardLetters(std::string_view Letters) {
    // Builds the internal bar string one letter at a time, so the result has exactly as many bars
    // as the input has letters.
    String codes;
    for (char c : Letters)
        codes += c == 'A' ? u'T' : c == 'D' ? u'L' : c == 'F' ? u'I' : u'H';
    return codes;
}

TEST(OneCode, EncodesPublishedSamplesBarByBar) {
    struct Case {
        String Barcode;
        String Bars;
        String FullEncoded;
    };
    // The four published samples share this 20-digit tracking code and differ only in the appended
    // routing code of 0, 5, 9 or 11 digits.
    const String sample = u"01234567094987654321";
    const Case cases[] = {
        {u"20704987654321654321123456789",
         u"TLLTHTHTIHHTIHITITTHIIHLLTHILHTILILLTIHTITTLLHIHLLHLLHLHTLTITIHII",
         u"20704987654321654321123456789"},
        {sample, FromStandardLetters("ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"),
         sample},
        {sample + u"01234",
         FromStandardLetters("DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"),
         sample + u"01234"},
        {sample + u"012345678",
         FromStandardLetters("ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"),
         sample + u"012345678"},
        {sample + u"01234567891",
         FromStandardLetters("AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"),
         sample + u"01234567891"},
    };
    TBarcode1D_OneCode b;
    for (const Case& c : cases) {
        String full;
        const String pattern = b.Encode(c.Barcode, true, full);
        // 130 characters are 65 bar codes, each followed by its gap character, including a gap
        // after the last bar.
        ASSERT_EQ(pattern.size(), 130u) << Utf8(c.Barcode);
        EXPECT_EQ(BarsOf(pattern), c.Bars) << Utf8(c.Barcode);
        EXPECT_EQ(full, c.FullEncoded) << Utf8(c.Barcode);
        // Odd indices hold the gaps; every one must be '0', a one-module space, so i / 2 + 1 names
        // the 1-based bar it follows.
        for (size_t i = 1; i < pattern.size(); i += 2)
            ASSERT_EQ(pattern[i], u'0') << "gap after bar " << i / 2 + 1;
        // AutoCheckDigit makes no difference: the frame check sequence is always there.
        String fullWithout;
        // The same pattern comes back with AutoCheckDigit off, so the flag cannot alter the
        // symbol.
        EXPECT_EQ(b.Encode(c.Barcode, false, fullWithout), pattern);
    }
    // All bars and gaps are one module, whatever the ratio.
    String full;
    const String pattern = b.Encode(cases[0].Barcode, true, full);
    // Width is 130 modules whatever the ratio; at module 3 that gives 3 * 130 = 390, so the ratio
    // never widens any element.
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 130);
    EXPECT_EQ(PatternWidth(pattern, 3, 3.5), 390);
}

// A reader's side of the symbol, by the standard's published arithmetic: bars to the ten
// characters, characters to codewords through the 5-of-13 and 2-of-13 tables, codewords to
// the binary data, and the data to the tracking code and the routing code with its offset
// removed. Empty when the bars do not read (a character outside the tables, a wrong frame
// check sequence).
__extension__ typedef unsigned __int128 TWide;

// Orders every 13-bit value with BitsSet bits set: each value is placed beside its bit reversal
// from the front, and values equal to their own reversal are filled from the back. Length must
// equal the count of such values, 1287 for five bits and 78 for two, or the indices collide.
std::vector<uint32_t> ReaderTable(int BitsSet, size_t Length) {
    std::vector<uint32_t> table(Length);
    size_t lower = 0, upper = Length - 1;
    for (uint32_t c = 0; c < 8192; ++c) {
        // Values 0 to 8191 cover all 13-bit words; those with another bit count are not in this
        // table.
        if (std::popcount(c) != BitsSet) continue;
        uint32_t r = 0;
        // Mirrors the word: bit 0 goes to bit 12, bit 1 to bit 11, and so on. For two bits, c = 3
        // gives r = 0x1800, so table[0] = 3 and table[1] = 0x1800.
        for (int bit = 0; bit < 13; ++bit)
            if (c & (1u << bit)) r |= 1u << (12 - bit);
        // This pair was already stored when the loop reached the smaller value r.
        if (r < c) continue;
        if (r == c) {
            table[upper--] = c;
        } else {
            table[lower++] = c;
            table[lower++] = r;
        }
    }
    return table;
}

// Bar k: descender (character, bit) and ascender (character, bit), as the standard lists them.
constexpr const char* ReaderBarTable =
    "H2E3 B10A0 J12C8 F5G11 I9D1 A1F12 C5B8 E4J11 G3I10 D9H6 F11B4 I5C12 J10A2 H1G7 D6E9 A3I6 G4C7 "
    "B1J9 H10F2 E0D8 G2A4 I11B0 J8D12 C6H7 F1E10 B12G9 H3I0 F8J7 E6C10 D4A5 I4F7 H11B9 G0J6 A6E8 "
    "C1D2 F9I12 E11G1 J5H4 D3B2 A7C0 B3E1 G10D5 I7J4 C11F6 A8H12 E2I1 F10D0 J3A9 G5C4 H8B7 F0E5 "
    "C3A10 G12J2 D11B6 I8H9 F4A11 B5C2 J1E12 I3G6 H0D7 E7H5 A12B11 C9J0 G8F3 D10I2";

// An 11-bit check over the low 102 bits of Value, taken as 13 bytes from bit 96 downwards, with
// the register starting at all ones.
uint32_t ReaderFcs(TWide Value) {
    uint32_t fcs = 0x7FF;
    for (int byteIndex = 0; byteIndex < 13; ++byteIndex) {
        uint32_t data = uint32_t(Value >> (96 - 8 * byteIndex)) & 0xFF;
        // The first byte contributes only its low six bits: shifting by 5 puts its bit 5 at the
        // register's top bit 0x400, and six steps follow. Later bytes shift by 3 so bit 7 lands
        // there, and all eight bits are used.
        data = byteIndex == 0 ? data << 5 : data << 3;
        for (int step = 0; step < (byteIndex == 0 ? 6 : 8); ++step) {
            // When the top bits of register and data differ, the register shifts and is xored with
            // 0x0F35; otherwise it only shifts. The mask keeps it at 11 bits.
            fcs = ((fcs ^ data) & 0x400) ? ((fcs << 1) ^ 0x0F35) & 0x7FF : (fcs << 1) & 0x7FF;
            data <<= 1;
        }
    }
    return fcs;
}

String ReadOneCode(const String& Bars) {
    // A symbol has exactly 65 bars; anything else reads as empty.
    if (Bars.size() != 65) return {};
    uint32_t characters[10] = {};
    // Entries are read in bar order, one per bar. An entry such as C10B4 gives descender character
    // 2, bit 10 and ascender character 1, bit 4.
    std::istringstream table(ReaderBarTable);
    for (size_t k = 0; k < 65; ++k) {
        std::string entry;
        table >> entry;
        // The search starts at position 1 so it skips the descender's letter and finds the
        // ascender's letter after the bit number.
        const size_t second = entry.find_first_of("ABCDEFGHIJ", 1);
        const int dChar = entry[0] - 'A', dBit = std::stoi(entry.substr(1, second - 1));
        const int aChar = entry[second] - 'A', aBit = std::stoi(entry.substr(second + 1));
        const bool descender = Bars[k] == u'L' || Bars[k] == u'I';
        const bool ascender = Bars[k] == u'T' || Bars[k] == u'I';
        characters[dChar] |= uint32_t(descender) << dBit;
        characters[aChar] |= uint32_t(ascender) << aBit;
    }
    // Static, so both tables are built on the first read and reused afterwards.
    static const std::vector<uint32_t> Five = ReaderTable(5, 1287), Two = ReaderTable(2, 78);
    uint32_t codewords[10] = {}, fcs = 0;
    for (int i = 0; i < 10; ++i) {
        uint32_t c = characters[i];
        // A word with 8 or 11 bits set becomes one with 5 or 2 once complemented within 13 bits;
        // such a complement sets frame check bit i.
        if (std::popcount(c) != 5 && std::popcount(c) != 2) {
            c = ~c & 0x1FFF;
            fcs |= 1u << i;
        }
        const auto& t = std::popcount(c) == 5 ? Five : Two;
        const auto at = std::find(t.begin(), t.end(), c);
        // A word found in neither table makes the whole read fail.
        if (at == t.end()) return {};
        // Codewords 0 to 1286 come from the five-bit table and 1287 to 1364 from the two-bit
        // table, by position.
        codewords[i] = uint32_t(at - t.begin()) + (&t == &Two ? 1287 : 0);
    }
    // A first codeword of 659 or more carries the eleventh frame check bit, 0x400, and is reduced
    // below 659.
    if (codewords[0] >= 659) {
        codewords[0] -= 659;
        fcs |= 0x400;
    }
    // Rebuilds the binary data: the first codeword, then eight more in base 1365, then the last in
    // base 636 at half its value.
    TWide value = codewords[0];
    for (int i = 1; i <= 8; ++i)
        value = value * 1365 + codewords[i];
    value = value * 636 + codewords[9] / 2;
    // A frame check mismatch is treated the same as an unreadable character.
    if (ReaderFcs(value) != fcs) return {};

    // Digits 20 down to 3 are plain decimal, the second digit is base 5 and so lies in 0 to 4, and
    // the first digit is decimal again.
    String tracking(20, u'0');
    for (int i = 19; i >= 2; --i, value /= 10)
        tracking[size_t(i)] = char16_t(u'0' + uint32_t(value % 10));
    tracking[1] = char16_t(u'0' + uint32_t(value % 5));
    value /= 5;
    tracking[0] = char16_t(u'0' + uint32_t(value % 10));
    value /= 10;
    // What remains is the routing value. Zero means no routing code; otherwise the offset of its
    // length is removed. For example 1235 lies within 1 to 100000, so it becomes digits(1234, 5) =
    // 01234.
    const uint64_t r = uint64_t(value);
    // Writes v as exactly Width decimal digits with leading zeros.
    auto digits = [](uint64_t v, size_t Width) {
        String text(Width, u'0');
        for (size_t i = Width; i-- > 0; v /= 10)
            text[i] = char16_t(u'0' + v % 10);
        return text;
    };
    if (r == 0) return tracking;
    if (r <= 100000) return tracking + digits(r - 1, 5);
    if (r <= 1000100000) return tracking + digits(r - 100001, 9);
    return tracking + digits(r - 1000100001, 11);
}

// Checks the reader against the four published samples, so that later tests can trust what it
// returns.
TEST(OneCode, TheReaderArithmeticReadsThePublishedSamples) {
    // The standard's own sample symbols, one per routing length: the reader above is right.
    const String sample = u"01234567094987654321";
    const std::pair<String, const char*> cases[] = {
        {sample, "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
        {sample + u"01234", "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"},
        {sample + u"012345678", "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"},
        {sample + u"01234567891", "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
    };
    for (const auto& [text, letters] : cases)
        EXPECT_EQ(ReadOneCode(FromStandardLetters(letters)), text) << Utf8(text);
}

// A routing code of 1 to 4 digits is shown as 5, one of 6 to 8 digits as 9, and one of 10 digits
// as 11, with leading zeros.
TEST(OneCode, ShortRoutingCodesCarryTheZeroPaddedValueTheTextShows) {
    TBarcode1D_OneCode b;
    const String tracking = u"00040123456200800001";
    struct Case {
        String Routing;
        String Shown; // FullEncoded's routing part, and what a reader gets from the bars
    };
    const Case cases[] = {
        {u"", u""},
        {u"7", u"00007"},
        {u"123", u"00123"},
        {u"1234", u"01234"},
        {u"01234", u"01234"},
        {u"12345", u"12345"},
        {u"123456", u"000123456"},
        {u"1234567", u"001234567"},
        {u"12345678", u"012345678"},
        {u"123456789", u"123456789"},
        {u"1234567890", u"01234567890"},
        {u"12345678901", u"12345678901"},
    };
    for (const Case& c : cases) {
        String full, paddedFull;
        const String pattern = b.Encode(tracking + c.Routing, true, full);
        EXPECT_EQ(full, tracking + c.Shown) << Utf8(c.Routing);
        EXPECT_EQ(ReadOneCode(BarsOf(pattern)), tracking + c.Shown) << Utf8(c.Routing);
        // The short code and its zero-padded form are one symbol.
        EXPECT_EQ(b.Encode(tracking + c.Shown, true, paddedFull), pattern) << Utf8(c.Routing);
    }
}

TEST(OneCode, ValidatesLengthAndPositions) {
    struct Case {
        String Text;
        int32_t Result;
    };
    // The accepted lengths here are 20, 25, 29 and 31 characters; 19 and 32 fail with
    // rcInvalidLength.
    const String ok = u"00040123456200800001";
    // Other results are the 1-based position of the first refused character, e.g. 20 for the x and
    // 24 for the hyphen.
    const Case cases[] = {
        {ok, 0},
        {ok + u"12345678901", 0},
        {ok.substr(0, 19), rcInvalidLength},
        {ok + u"123456789012", rcInvalidLength},
        {u"5" + ok.substr(1), 0},
        {u"6" + ok.substr(1), 1},
        {u"A" + ok.substr(1), 1},
        {u"01" + ok.substr(2), 2},
        {u"007" + ok.substr(3), 0},
        {u"005" + ok.substr(3), 3},
        {u"006" + ok.substr(3), 3},
        {u"008" + ok.substr(3), 3},
        {u"009" + ok.substr(3), 3},
        {ok.substr(0, 19) + u"x", 20},
        {ok + u"123-5", 24},
    };
    TBarcode1D_OneCode b;
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.Text), c.Result) << Utf8(c.Text);
}

TEST(OneCode, InvalidTextReachesTheEvents) {
    TBarcode1D_OneCode b;
    int32_t index = 0;
    char16_t badChar = 0;
    String badLength;
    // The character event receives the refused position and character; the length event receives
    // the whole text.
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) { index = i, badChar = c; };
    b.OnInvalidLength = [&](TComponent*, const String& Text) { badLength = Text; };

    // SetTracking pads the text to 20 characters with trailing zeros before it is checked.
    b.SetTracking(u"123"); // padded to 12300000000000000000
    EXPECT_EQ(b.Barcode(), u"12300000000000000000");
    // A refused text leaves FullEncoded empty.
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(badChar, u'2');

    // 20 + 12 = 32 characters exceeds every accepted length, so this time the length event fires.
    b.SetRouting(u"123456789012");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(badLength, u"12300000000000000000123456789012");
}

TEST(OneCode, TrackingAndRoutingAreViewsOfTheBarcode) {
    TBarcode1D_OneCode b;
    EXPECT_EQ(b.Tracking(), u"");
    EXPECT_EQ(b.Routing(), u"");

    // Routing on a short text pads the tracking part first.
    b.SetBarcode(u"0004");
    b.SetRouting(u"12345");
    EXPECT_EQ(b.Barcode(), u"0004000000000000000012345");
    EXPECT_EQ(b.Tracking(), u"00040000000000000000");
    EXPECT_EQ(b.Routing(), u"12345");

    // A longer tracking code is cut to 20 characters; the routing code stays.
    b.SetTracking(u"0123456789012345678999");
    EXPECT_EQ(b.Barcode(), u"0123456789012345678912345");

    b.SetRouting(u"");
    EXPECT_EQ(b.Barcode(), u"01234567890123456789");
    EXPECT_EQ(b.Routing(), u"");

    // A 20-digit barcode encodes with an empty routing code.
    b.SetTracking(u"00040123456200800001");
    EXPECT_EQ(b.FullEncoded(), u"00040123456200800001");

    // Equal values change nothing, so nothing is announced.
    int changes = 0;
    // The handler is attached only now, so earlier setter calls do not count.
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetTracking(u"00040123456200800001");
    b.SetRouting(u"");
    EXPECT_EQ(changes, 0);
    b.SetRouting(u"987654321");
    EXPECT_EQ(changes, 1);
}

TEST(OneCode, SplitsTheShownText) {
    struct Case {
        TOneCodeSplitTextMode Mode;
        String Text;
        String Shown;
    };
    // MID6SN9 groups the tracking code as 2, 3, 6 and 9 digits and MID9SN6 as 2, 3, 9 and 6. Both
    // add a separating space even when the routing code is empty.
    const Case cases[] = {
        {stmNone, u"20704987654321654321123456789", u"20704987654321654321123456789"},
        {stmMID6SN9, u"20704987654321654321123456789", u"20 704 987654 321654321 123456789"},
        {stmMID9SN6, u"20704987654321654321123456789", u"20 704 987654321 654321 123456789"},
        {stmMID6SN9, u"00040123456200800001", u"00 040 123456 200800001 "},
        {stmMID9SN6, u"00040123456200800001", u"00 040 123456200 800001 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBarcode1D_OneCode::SplitDisplayText(c.Text, c.Mode), c.Shown) << Utf8(c.Text);
}

TEST(OneCode, SplitAppliesToWhicheverTextIsShown) {
    TBarcode1D_OneCode b;
    b.SetTracking(u"00040123456200800001");
    b.SetRouting(u"1234");
    b.SetSplitText(stmMID6SN9);
    String prepared, printed;
    // The prepare step and the printing step are recorded separately, so the test can compare
    // them.
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) { (Step == dtsPrepare ? prepared : printed) = p.Text; };
    TBitmap bitmap;
    b.SetDisplayText(dtBarcode);
    ASSERT_EQ(test::RenderSymbol(b, bitmap), 0);
    EXPECT_EQ(prepared, u"00 040 123456 200800001 1234");
    EXPECT_EQ(printed, prepared);

    b.SetDisplayText(dtFullEncoded);
    ASSERT_EQ(test::RenderSymbol(b, bitmap), 0);
    // With FullEncoded shown, the split sees the routing code zero-padded to 01234.
    EXPECT_EQ(prepared, u"00 040 123456 200800001 01234");
}

TEST(OneCode, SplitTextRedrawsOnlyWhenTextIsShown) {
    TImage image;
    image.SetBounds(400, 300);
    TBarcode1D_OneCode b;
    b.SetTracking(u"00040123456200800001");
    b.SetImage(&image);
    int draws = 0;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };

    // While no text is displayed, changing SplitText stores the value but causes no redraw.
    ASSERT_EQ(b.DisplayText(), dtNone);
    b.SetSplitText(stmMID9SN6);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(b.SplitText(), stmMID9SN6);

    b.SetDisplayText(dtBarcode);
    draws = 0;
    b.SetSplitText(stmMID6SN9);
    EXPECT_EQ(draws, 1);
    b.SetSplitText(stmMID6SN9);
    EXPECT_EQ(draws, 1) << "an equal value does nothing";
}

// Tracking, Routing, SplitText and TextCSpacing are published by name; Barcode, AutoCheckDigit,
// Ratio and TextHSpacing are hidden.
TEST(OneCode, PublishesTrackingRoutingAndSplitTextByName) {
    std::unique_ptr<TBarcode1D> b = CreateBarcode("TBarcode1D_OneCode");
    ASSERT_TRUE(b);
    SetPropertyText(b.get(), "Tracking", u"20704987654321654321");
    SetPropertyText(b.get(), "Routing", u"123456789");
    SetPropertyText(b.get(), "SplitText", u"stmMID9SN6");
    SetPropertyText(b.get(), "TextCSpacing", u"3");
    EXPECT_EQ(b->Barcode(), u"20704987654321654321123456789");
    EXPECT_EQ(b->TextCSpacing(), 3);
    String text;
    ASSERT_TRUE(GetPropertyText(b.get(), "SplitText", text));
    EXPECT_EQ(text, u"stmMID9SN6");
    ASSERT_TRUE(GetPropertyText(b.get(), "Routing", text));
    EXPECT_EQ(text, u"123456789");
    for (const char* hidden : {"Barcode", "AutoCheckDigit", "Ratio", "TextHSpacing"})
        EXPECT_FALSE(GetPropertyText(b.get(), hidden, text)) << hidden;
    EXPECT_TRUE(b->IsHeightModulated());
}

TEST(OneCode, AssignCarriesSplitTextAndRefusesOtherClasses) {
    TBarcode1D_OneCode source, dest;
    source.SetTracking(u"00040123456200800001");
    source.SetSplitText(stmMID6SN9);
    dest.Assign(&source);
    EXPECT_EQ(dest.SplitText(), stmMID6SN9);
    EXPECT_EQ(dest.Barcode(), source.Barcode());

    TBarcode1D plain;
    // Assigning from a plain TBarcode1D throws instead of copying.
    EXPECT_THROW(dest.Assign(&plain), EBarcode1DError);
}

TEST(OneCode, DrawsFourBarHeights) {
    TBarcode1D_OneCode b;
    b.SetTracking(u"20704987654321654321");
    b.SetRouting(u"123456789");
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    // 130 modules of 2 pixels each, with no extra space inside the quiet zones.
    ASSERT_EQ(bitmap.Width() - 2 * q, 130 * module);
    const int32_t h = bitmap.Height() - 2 * q;
    ASSERT_GE(h, 30);

    // Read every bar back from its rows: the upper, middle and lower third.
    const int32_t upper = q + h / 6, middle = q + h / 2, lower = q + h - 1 - h / 6;
    String read;
    for (int32_t bar = 0; bar < 65; ++bar) {
        // Each bar and its gap take two modules, so the bars sit 4 pixels apart.
        const int32_t x = q + bar * 2 * module;
        for (int32_t dx = 0; dx < module; ++dx) {
            // Every bar kind covers the middle row, and the gap after it never does.
            ASSERT_EQ(bitmap.Pixel(x + dx, middle), clBlack) << "bar " << bar + 1;
            ASSERT_EQ(bitmap.Pixel(x + module + dx, middle), clWhite) << "gap after bar " << bar + 1;
        }
        const bool up = bitmap.Pixel(x, upper) == clBlack, down = bitmap.Pixel(x, lower) == clBlack;
        read += up ? (down ? u'I' : u'T') : (down ? u'L' : u'H');
    }
    EXPECT_EQ(read, u"TLLTHTHTIHHTIHITITTHIIHLLTHILHTILILLTIHTITTLLHIHLLHLLHLHTLTITIHII");

    // Exact edges: bar 1 ascender, bar 2 descender, bar 5 tracker, bar 9 full.
    struct Edge {
        int32_t Bar, FirstRow, LastRow;
    };
    // With h = 60, the ascender spans rows 0 to 39, the descender 20 to 59, the tracker 20 to 39,
    // and the full bar 0 to 59.
    const Edge edges[] = {
        {1, 0, 2 * h / 3 - 1},
        {2, h / 3, h - 1},
        {5, h / 3, h / 3 + h / 3 - 1},
        {9, 0, h - 1},
    };
    for (const Edge& e : edges) {
        const int32_t x = q + (e.Bar - 1) * 2 * module;
        EXPECT_EQ(bitmap.Pixel(x, q + e.FirstRow), clBlack) << "bar " << e.Bar;
        EXPECT_EQ(bitmap.Pixel(x, q + e.LastRow), clBlack) << "bar " << e.Bar;
        // The row just outside a bar is checked only when that row lies inside the symbol.
        if (e.FirstRow > 0) {
            EXPECT_EQ(bitmap.Pixel(x, q + e.FirstRow - 1), clWhite) << "bar " << e.Bar;
        }
        if (e.LastRow < h - 1) {
            EXPECT_EQ(bitmap.Pixel(x, q + e.LastRow + 1), clWhite) << "bar " << e.Bar;
        }
    }
}

} // namespace
} // namespace stavora
