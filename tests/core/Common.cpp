// Conversions, padding, units, the rotated frame and the check-character routines.
#include "barcode/core/pCheck.h"
#include "barcode/core/pCommon1D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace stavora;

namespace {
// Converts degrees to radians, because the frame routines take their angles in radians.
const double Deg = std::numbers::pi / 180;
}

// The target length is 5, so three '0' are prepended. A shorter target keeps the leftmost
// characters, so 3 gives "123", and 0 gives the empty string.
TEST(Strings, PadLeftFillsOrCuts) {
    EXPECT_EQ(PadLeft(5, u"12", u'0'), u"00012");
    EXPECT_EQ(PadLeft(3, u"12345", u'0'), u"123");
    EXPECT_EQ(PadLeft(0, u"12", u'0'), u"");
}

// Widths alternate bar, space, starting with a bar. Bar widths 2, 1, 1 become 6, 5, 5, which is
// the width plus 4. Space widths 1, 2, 4 become 0, 1, 3, which is the width minus 1.
TEST(Strings, WidthsToPatternAlternatesBarsAndSpaces) {
    EXPECT_EQ(WidthsToPattern(u"211214"), u"605153");
}

TEST(Strings, BytesAndTextConvertOneToOne) {
    // The explicit length 4 keeps the embedded zero byte that a literal alone would end at.
    const AnsiString bytes("\xC8\x41\x00\xFF", 4);
    const String text = BytesToString(bytes);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0], 200);
    EXPECT_EQ(text[3], 255);
    EXPECT_EQ(StringToBytes(text), bytes);
    // A character above 255 keeps only its low eight bits: 0x0141 gives 0x41.
    EXPECT_EQ(StringToBytes(u"\u0141"), AnsiString("\x41")); // low eight bits
}

TEST(Strings, AnsiCodePageIsWindows1252) {
    // The literal is split after \xC8, because a hex escape would otherwise also take the
    // following A. Byte 0x80 maps to the euro sign in Windows-1252.
    EXPECT_EQ(AnsiToString("\x80\xC8"
                           "A"),
              u"\u20AC\u00C8A");
    // A character with no Windows-1252 byte, here U+4E00, becomes '?'.
    EXPECT_EQ(StringToAnsi(u"\u20AC\u00C8A\u4E00"), AnsiString("\x80\xC8"
                                                               "A?"));
}

// Exact halves round to the even neighbour, including negative ones. Infinity saturates to
// INT32_MAX and NaN gives 0.
TEST(Rounding, TiesGoToEven) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(INFINITY), INT32_MAX); // never undefined
    EXPECT_EQ(Round(NAN), 0);
}

TEST(Units, MillimetresAndPixels) {
    // 25.4 mm is one inch, so 300 dpi gives 300 pixels. 0.0254 mm is 0.3 pixel and rounds to 0.
    EXPECT_EQ(MillimetersToPixelsX(25.4, 300), 300);
    EXPECT_EQ(MillimetersToPixelsX(0.0254, 300), 0);
    // 0.3048 mm at 300 dpi is 3.6 pixels and rounds to 4. Likewise 0.5 mm at 600 dpi is about 11.8
    // and gives 12.
    EXPECT_EQ(MillimetersToPixelsX(0.3048, 300), 4);
    EXPECT_EQ(MillimetersToPixelsY(0.5, 600), 12);
    EXPECT_DOUBLE_EQ(PixelsToMillimetersX(300, 300), 25.4);
    EXPECT_DOUBLE_EQ(PixelsToMillimetersY(600, 1200), 12.7);
}

// With y pointing down, 90 degrees takes (10, 0) to (0, -10). The last argument divides the
// resulting y: at 270 degrees, (0, 10) becomes (0, 5), and (3, 8) at 0 degrees becomes (3, 4).
TEST(Frame, RotatePointTurnsCounterClockwiseAndScalesVertically) {
    EXPECT_EQ(RotatePoint({10, 0}, 90 * Deg, 1), (TPoint{0, -10}));
    EXPECT_EQ(RotatePoint({10, 0}, 270 * Deg, 2), (TPoint{0, 5}));
    EXPECT_EQ(RotatePoint({3, 8}, 0, 2), (TPoint{3, 4}));
}

// The origin is the device point where the frame's (0, 0) lands. At 90 degrees it is the
// bottom-left: 20 + 100 - 1 = 119. With divisor 2 the width counts half: 20 + 50 - 1 = 69.
TEST(Frame, CalcOriginAnchorsEachAngleClass) {
    const TPoint leftTop{10, 20};
    const TPoint size{100, 50};
    EXPECT_EQ(CalcOrigin(0, leftTop, size, 1), (TPoint{10, 20}));
    EXPECT_EQ(CalcOrigin(90 * Deg, leftTop, size, 1), (TPoint{10, 20 + 100 - 1}));
    EXPECT_EQ(CalcOrigin(180 * Deg, leftTop, size, 1), (TPoint{10 + 99, 20 + 49}));
    EXPECT_EQ(CalcOrigin(270 * Deg, leftTop, size, 1), (TPoint{10 + 49, 20}));
    EXPECT_EQ(CalcOrigin(90 * Deg, leftTop, size, 2), (TPoint{10, 20 + 50 - 1}));
    // Negative angles fall in no correction class.
    EXPECT_EQ(CalcOrigin(-90 * Deg, leftTop, size, 1), (TPoint{10 + 50, 20}));
}

// For each right angle, every frame corner, rotated and shifted by its origin, must land inside
// the rotated box that starts at (0, 0).
TEST(Frame, RotatedBoxCoversEveryFramePixel) {
    // Every corner pixel of the frame box must map into the device box that starts at the origin.
    for (int angle : {0, 90, 180, 270}) {
        const TPoint size{100, 50};
        const TPoint origin = CalcOrigin(angle * Deg, {0, 0}, size, 1);
        int32_t w = size.x, h = size.y;
        RotatedSize(w, h, angle * Deg, 1);
        for (TPoint corner : {TPoint{0, 0}, TPoint{99, 0}, TPoint{0, 49}, TPoint{99, 49}}) {
            const TPoint d = AddPoints(RotatePoint(corner, angle * Deg, 1), origin);
            EXPECT_GE(d.x, 0) << angle;
            EXPECT_GE(d.y, 0) << angle;
            // After 90 or 270 degrees the box is 50 wide and 100 tall.
            EXPECT_LT(d.x, angle % 180 ? 50 : 100) << angle;
            EXPECT_LT(d.y, angle % 180 ? 100 : 50) << angle;
        }
    }
}

TEST(Frame, RotatedSize) {
    int32_t w = 100, h = 50;
    // At 0 degrees the divisor only halves the height: 50 becomes 25.
    RotatedSize(w, h, 0, 2);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 25);
    w = 100, h = 50;
    // At 90 degrees the sides swap and each grows by one: 100 x 50 gives 51 x 101.
    RotatedSize(w, h, 90 * Deg, 1);
    EXPECT_EQ(w, 51);
    EXPECT_EQ(h, 101);
}

TEST(CheckDigits, ModuloTenFamilies) {
    // From the right the weights are 3, 1, 3: 3*3 + 2*1 + 1*3 = 14, so the check is 10 - 4 = 6.
    EXPECT_EQ(CheckDigitGS1(u"123"), u'6');
    EXPECT_EQ(CheckDigitGS1(u"400638133393"), u'1'); // a published EAN-13
    // CheckDigitMod10 returns a string, while the other two return a single character.
    EXPECT_EQ(CheckDigitMod10(u"12345"), u"5");
    EXPECT_EQ(CheckDigit49(u"1234"), u'0');
    EXPECT_EQ(CheckDigit49(u"1"), u'6');
}

TEST(CheckDigits, WeightedCAndKCharacters) {
    // Each character's value is its position in this alphabet string.
    const String code93 = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcd";
    // The standard's worked example: "TEST93" carries C = "+" and K = "6".
    EXPECT_EQ(CheckCharsCK(u"TEST93", code93, 20, 15, 47, false), u"+6");
    // With the last argument true only C is returned, without K.
    EXPECT_EQ(CheckCharsCK(u"TEST93", code93, 20, 15, 47, true), u"+");
    const String code11 = u"0123456789-";
    // "123-45": C = (5*1 + 4*2 + 10*3 + 3*4 + 2*5 + 1*6) mod 11 = 71 mod 11 = 5.
    EXPECT_EQ(CheckCharsCK(u"123-45", code11, 10, 9, 11, true), u"5");
}

namespace {
// Evaluates the codeword (check symbols low, data above) at a^k.
uint8_t EvaluateAt(const std::vector<uint16_t>& Check, const String& Data, int32_t Power,
                   const TGaloisField64& f) {
    // The check symbols come first, so they are the lowest-degree coefficients.
    std::vector<uint8_t> coefficients(Check.begin(), Check.end());
    for (char16_t c : Data)
        coefficients.push_back(uint8_t(c));
    // Power[k] is the field element a^k.
    const uint8_t x = f.Power[Power];
    uint8_t value = 0;
    // Horner's rule, running from the highest-degree coefficient down.
    for (auto it = coefficients.rbegin(); it != coefficients.rend(); ++it)
        value = f.Mult[value][x] ^ *it;
    return value;
}
} // namespace

// InitGaloisField64(4, f) records 4 prepared roots. a^5 = 32. a^6 is 64 reduced by 67, giving 3.
// a^0 = 1, and the roots are a^1 to a^4.
TEST(ReedSolomon, FieldTablesFollowThePrimitivePolynomial) {
    TGaloisField64 f;
    InitGaloisField64(4, f);
    EXPECT_EQ(f.Prepared, 4);
    EXPECT_EQ(f.Power[5], 32);
    EXPECT_EQ(f.Power[6], 3); // 64 xor 67
    EXPECT_EQ(f.Power[63 % 63], 1);
    EXPECT_EQ(f.Mult[0][17], 0);
    EXPECT_EQ(f.Mult[1][17], 17);
    EXPECT_EQ(f.Mult[2][32], 3);
    EXPECT_EQ(f.Roots, (std::vector<uint8_t>{2, 4, 8, 16}));
}

TEST(ReedSolomon, CodewordsVanishAtTheGeneratorRoots) {
    TGaloisField64 f;
    // Every data value must lie in 0 to 63 to be a GF(64) symbol.
    const String data = {1, 2, 3, 4, 5, 63, 0, 17, 42};
    std::vector<uint16_t> check;
    ASSERT_TRUE(ReedSolomon64(check, data, 4, f));
    ASSERT_EQ(check.size(), 4u);
    // A valid codeword is zero at each generator root a^1 to a^k.
    for (int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(EvaluateAt(check, data, k, f), 0) << k;

    // Tables prepared for fewer roots are rebuilt for more.
    ASSERT_TRUE(ReedSolomon64(check, data, 10, f));
    EXPECT_EQ(f.Prepared, 10);
    for (int32_t k = 1; k <= 10; ++k)
        EXPECT_EQ(EvaluateAt(check, data, k, f), 0) << k;
}

TEST(ReedSolomon, EmptyDataGivesZeroChecks) {
    std::vector<uint16_t> check;
    // Without a field argument the routine works on its own tables. All-zero data then gives
    // all-zero check symbols.
    ASSERT_TRUE(ReedSolomon64(check, u"", 4));
    EXPECT_EQ(check, (std::vector<uint16_t>{0, 0, 0, 0}));
}

TEST(ReedSolomon, RequestsBeyondTheWorkingStorageFailCleanly) {
    // It starts non-empty to show that every failed call leaves the result empty.
    std::vector<uint16_t> check{9};
    EXPECT_FALSE(ReedSolomon64(check, u"", 12));           // more than 11 check symbols
    EXPECT_FALSE(ReedSolomon64(check, String(30, 1), 10)); // more than 38 symbols in all
    EXPECT_FALSE(ReedSolomon64(check, String(1, 64), 4));  // not a GF(64) symbol
    EXPECT_TRUE(check.empty());
    // 27 data symbols plus 11 check symbols make 38, the largest total accepted.
    EXPECT_TRUE(ReedSolomon64(check, String(27, 1), 11)); // exactly at the limit
}
