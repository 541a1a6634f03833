// ISBN: ISBN-13 and ISBN-10 texts, hyphenated or not, as the EAN-13 symbol the reference
// program draws and ZXing reads; the ISBN line printed above the bars in the groups typed;
// wrong check characters and prefixes refused at their position.
#include "barcode/upcean/pISBN.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"
#include "tests/upcean/UPCTestSupport.h"

using namespace stavora;
using namespace stavora::test;

namespace {

// The symbology number passed with every case to ExpectSameMatrix for the reference program.
constexpr int ZintISBN = 69;
// A property setting that turns off the computed check digit, so the typed text must already end
// in it.
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

// Worked by the ISBN-10 rule for 030640615: the digits weighted 10 down to 2 sum to 130, which is
// 9 modulo 11, and 11 − 9 gives 2. A result of 10 is written X, as for 080442957, and 11 wraps to
// 0, as for nine zeros.
TEST(ISBN, ISBN10CheckCharacter) {
    const std::pair<const char*, char16_t> cases[] = {
        {"030640615", u'2'}, {"080442957", u'X'}, {"999999999", u'9'}, {"000000000", u'0'}};
    for (const auto& [Digits, Check] : cases)
        EXPECT_EQ(TBarcode1D_ISBN::ISBN10Check(Str(Digits)), Check) << Digits;
}

TEST(ISBN, MatrixMatchesTheReference) {
    // The reference program takes digits only, and nine digits as the older SBN with its
    // check digit; here nine digits are an ISBN-10 whose check character is to be added.
    const PeerCase cases[] = {
        {"978-0-306-40615-7", "9780306406157"},
        {"9780306406157"},
        {"9780306406157", "", {}, {NoCheck}},
        {"978 0 306 40615", "9780306406157"},
        {"0-306-40615-2", "0306406152"},
        {"0306406152", "", {}, {NoCheck}},
        {"0-8044-2957-X", "080442957X"},
        {"080442957", "080442957X"},
        {"999999999", "9999999999"},
        {"000000000", "0000000000"},
        {"979-10-90636-07-1", "9791090636071"},
        {"979-8-6020-4515-4", "9798602045154"},
        {"978-0-306-40615-7+51299", "9780306406157+51299"},
        {"0-306-40615-2+12", "0306406152+12"},
        {"978-0-306-40615-7", "9780306406157+90000", {}, {{"AddOn", "90000"}}},
    };
    // The second field is the text the reference program receives. An ISBN-10 goes to it whole,
    // and a nine-digit text goes to it with its X or digit already added.
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("ISBN", ZintISBN, testCase);
}

// An ISBN-10 is drawn as the 978 EAN-13 with a new EAN check digit. 0-8044-2957-X loses its X and
// gains 3, because 978080442957 weighted 1, 3, 1, … sums to 117. With the add-on flag set, the
// reader returns the add-on after a space.
TEST(ISBN, ZXingReadsTheEAN) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"978-0-306-40615-7", false, "9780306406157"},
        {"0-306-40615-2", false, "9780306406157"},
        {"0-8044-2957-X", false, "9780804429573"},
        {"978-0-306-40615-7+51299", true, "9780306406157 51299"},
    };
    for (const auto& [Data, AddOn, Text] : cases) {
        const DecodedSymbol decoded = ReadSymbol("ISBN", Data, {}, AddOn);
        ASSERT_TRUE(decoded.Valid) << Data;
        EXPECT_EQ(decoded.Format, "EAN-13");
        EXPECT_EQ(decoded.Text, Text);
    }
}

// The headline keeps the hyphen groups as typed and turns spaces into hyphens. An ISBN-10 gets the
// 978 prefix and the EAN check digit in place of its own. A text typed without separators stays
// ungrouped, and an add-on never appears in the headline.
TEST(ISBN, TheLineAboveTheBarsKeepsTheTypedGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"978-0-306-40615-7", "ISBN 978-0-306-40615-7"},
        {"0-306-40615-2", "ISBN 978-0-306-40615-7"},
        {"0 306 40615", "ISBN 978-0-306-40615-7"},
        {"0-8044-2957-X", "ISBN 978-0-8044-2957-3"},
        {"9780306406157", "ISBN 9780306406157"},
        {"0306406152+12", "ISBN 9780306406157"},
        {"979-10-90636-07-1+51299", "ISBN 979-10-90636-07-1"},
    };
    for (const auto& [Typed, Line] : cases) {
        TBarcode1D_ISBN barcode;
        barcode.SetBarcode(Str(Typed));
        barcode.SetDisplayText(dtFullEncoded);
        barcode.SetTextAlignment(taCustom);
        TRecordingCanvas canvas;
        const TBarcodeCustomParameters layout = DrawRecorded(barcode, canvas, 2);
        const TCanvasCall* drawn = nullptr;
        for (const TCanvasCall* call : canvas.CallsOf(ccTextOut))
            if (Utf8(call->Text).rfind("ISBN", 0) == 0) drawn = call;
        ASSERT_NE(drawn, nullptr) << Typed;
        EXPECT_EQ(Utf8(drawn->Text), Line);
        // At the top of the symbol, over its bars.
        EXPECT_EQ(drawn->Points[0].y, layout.Total_Top + layout.Symbol_V_Offset);
    }
}

TEST(ISBN, ALineWiderThanTheBarsIsPressedOverThem) {
    TBarcode1D_ISBN barcode;
    barcode.SetBarcode(u"978-0-306-40615-7");
    barcode.SetDisplayText(dtFullEncoded);
    barcode.SetTextAlignment(taCustom);
    TRecordingCanvas canvas; // every character 6 units wide: 22 of them exceed 95 modules
    const TBarcodeCustomParameters layout = DrawRecorded(barcode, canvas, 1);
    const int32_t barsLeft = layout.Total_Left + layout.Symbol_H_Offset + layout.LeftQuietZone_Width;
    const TCanvasCall* drawn = nullptr;
    for (const TCanvasCall* call : canvas.CallsOf(ccTextOut))
        if (Utf8(call->Text) == "ISBN 978-0-306-40615-7") drawn = call;
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Dx.size(), drawn->Text.size());
    // The right edge is the start, plus the advances of every character but the last, plus the
    // last character's own width.
    int32_t right = drawn->Points[0].x + canvas.CharWidth;
    for (size_t i = 0; i + 1 < drawn->Dx.size(); ++i)
        right += drawn->Dx[i];
    EXPECT_GE(drawn->Points[0].x, barsLeft);
    // Squeezed advances keep the whole line between the left edge of the bars and one pixel past
    // their 95 modules at module 1.
    EXPECT_LE(right, barsLeft + 95 + 1);
}

// Positions are 1-based in the typed text, hyphens counted, and point at the first character that
// settles the fault, such as the 6 of 968. A length failure reports typed characters, so
// 0-306-4061 counts 10 though it holds 8 digits. A wrong add-on is refused at its last digit.
TEST(ISBN, BadNumbersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        cases[] = {
            {"0-306-40615-3", {}, 13, "Invalid character(13): 3 (ISBN check character 2 expected)"},
            {"0-8044-2957-9", {}, 13, "Invalid character(13): 9 (ISBN check character X expected)"},
            {"978-0-306-40615-8", {}, 17, "Invalid character(17): 8 (check digit 7 expected)"},
            {"977-0-306-40615-7", {}, 3, "Invalid character(3): 7 (an ISBN begins with 978 or 979)"},
            {"968-0-306-40615-7", {}, 2, "Invalid character(2): 6 (an ISBN begins with 978 or 979)"},
            {"979-0-2600-0043-8", {}, 5, "Invalid character(5): 0 (979-0 begins an ISMN, not an ISBN)"},
            {"0-306-4X615-2", {}, 8, "Invalid character(8): X"},
            {"0-306-40615/2", {}, 12, "Invalid character(12): /"},
            {"0-306-4061", {}, -1, "Invalid barcode length: 10 (9, 10, 12 or 13 digits)"},
            {"030640615", {NoCheck}, -1, "Invalid barcode length: 9 (10 or 13 digits)"},
            {"978-0-306-40615-7+123", {}, 21, "Invalid character(21): 3 (an add-on has 2 or 5 digits)"},
        };
    for (const auto& [Data, Sets, Position, Message] : cases) {
        const auto error = RefusalOf("ISBN", Data, Sets);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
