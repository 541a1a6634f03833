// EAN-13, EAN-8, UPC-A and UPC-E with an EAN-2 or EAN-5 add-on as one symbol: typed after '+'
// or set as AddOn, the matrix the reference program draws, ZXing reading both parts, the
// add-on digits above the add-on bars, and bad add-ons refused at their position.
#include "barcode/upcean/common/pAddOnSymbol.h"
#include "barcode/upcean/pEAN13.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"
#include "tests/upcean/UPCTestSupport.h"

using namespace stavora;
using namespace stavora::test;

namespace {

// Symbology ids handed to ExpectSameMatrix below; EAN-13 and EAN-8 both use ZintEAN, so three ids
// cover all four main symbols.
constexpr int ZintEAN = 13;
constexpr int ZintUPCA = 34;
constexpr int ZintUPCE = 37;

// Returns the first recorded ccTextOut call whose whole text, as UTF-8, equals Text, or nullptr
// when none does. Because the match is exact, looking up "2" finds only a call that draws "2"
// alone, not one whose text merely contains it.
const TCanvasCall* TextOutOf(const TRecordingCanvas& Canvas, const char* Text) {
    for (const TCanvasCall* call : Canvas.CallsOf(ccTextOut))
        if (Utf8(call->Text) == Text) return call;
    return nullptr;
}

} // namespace

// An add-on pattern is only made for 2 or 5 digits: "123" yields an empty String, while "12" and
// "51299" yield exactly AddOnPatternLength(2) and AddOnPatternLength(5) characters.
TEST(AddOnSymbol, GapsAndAddOnPatterns) {
    EXPECT_EQ(Utf8(AddOnGapPattern(7)), "32");
    EXPECT_EQ(Utf8(AddOnGapPattern(9)), "330");
    EXPECT_EQ(Utf8(AddOnGapPattern(12)), "333");
    EXPECT_EQ(AddOnSymbolPattern(u"12").size(), AddOnPatternLength(2));
    EXPECT_EQ(AddOnSymbolPattern(u"51299").size(), AddOnPatternLength(5));
    EXPECT_EQ(AddOnSymbolPattern(u"123"), String());
}

// In each case the second field, when not empty, is the text given to the reference program
// instead of the first, the third holds extra reference arguments and the fourth the property
// settings on this side; "1+12" is compared with "0000000000017+12", so a short main part is
// padded and given its check digit.
TEST(AddOnSymbol, MatrixMatchesTheReference) {
    const std::pair<std::string, std::string> noCheck = {"AutoCheckDigit", "False"};
    const std::vector<std::pair<std::string, std::vector<PeerCase>>> cases = {
        {"EAN-13",
         {{"9781234567897+12"},
          {"9781234567897+51299"},
          {"978123456789+00"},
          {"9781234567897+99999", "", {}, {noCheck}},
          {"1+12", "0000000000017+12"},
          {"9781234567897", "9781234567897+12", {}, {{"AddOn", "12"}}},
          {"5901234123457", "5901234123457+90000", {}, {{"AddOn", "90000"}}},
          // The text's own add-on wins over the property's.
          {"5901234123457+24", "5901234123457+24", {}, {{"AddOn", "90000"}}},
          {"9781234567897+51299", "", {"--addongap=12"}, {{"AddOnGap", "12"}}}}},
        {"EAN-8",
         {{"1234567+12"},
          {"12345670+12345", "1234567+12345"},
          {"9638507+99", "", {"--addongap=10"}, {{"AddOnGap", "10"}}}}},
        {"UPC-A",
         {{"12345678901+12"},
          {"123456789012+54321", "12345678901+54321"},
          {"03600029145+05", "", {"--addongap=12"}, {{"AddOnGap", "12"}}}}},
        // The reference program puts a UPC-E add-on 7 modules away unless told, a UPC-A one 9;
        // here both UPC symbols take 9 unless AddOnGap says otherwise.
        {"UPC-E",
         {{"1234567+12345", "", {"--addongap=9"}},
          {"1234567+12345", "", {}, {{"AddOnGap", "7"}}},
          {"01234565+12", "0123456+12", {"--addongap=9"}},
          {"0123456+99", "", {"--addongap=12"}, {{"AddOnGap", "12"}}}}},
    };
    // rfind(prefix, 0) == 0 is a starts-with test: "UPC-E" picks ZintUPCE, while "EAN-8" matches
    // neither prefix and falls through to ZintEAN.
    for (const auto& [Symbology, Inputs] : cases)
        for (const PeerCase& testCase : Inputs)
            ExpectSameMatrix(Symbology,
                             Symbology.rfind("UPC-A", 0) == 0   ? ZintUPCA
                             : Symbology.rfind("UPC-E", 0) == 0 ? ZintUPCE
                                                                : ZintEAN,
                             testCase);
}

TEST(AddOnSymbol, FullEncodedTextEndsInTheAddOn) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"EAN-13", "978123456789+51299", "9781234567897+51299"},
        {"EAN-8", "1234567+12", "12345670+12"},
        {"UPC-A", "12345678901+12", "123456789012+12"},
        {"UPC-E", "1234567+12345", "12345670+12345"},
        {"EAN-13", "9781234567897", "9781234567897"},
    };
    // The encoded text carries the completed check digit before the add-on ("978123456789+51299"
    // gives "9781234567897+51299"), and a text without '+' comes back without an add-on.
    for (const auto& [Symbology, Data, Full] : cases) {
        TSymbol symbol(Symbology);
        EXPECT_EQ(symbol.SetBarcode(Data).Encoded().Text, Full) << Symbology;
    }
}

TEST(AddOnSymbol, ZXingReadsBothParts) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"EAN-13", "9781234567897+51299", "EAN-13", "9781234567897 51299"},
        {"EAN-13", "5901234123457+12", "EAN-13", "5901234123457 12"},
        {"EAN-8", "9638507+12345", "EAN-8", "96385074 12345"},
        {"UPC-A", "03600029145+12", "UPC-A", "036000291452 12"},
        {"UPC-E", "0123456+54321", "UPC-E", "01234565 54321"},
    };
    // The decoded text separates main digits and add-on with a space, and the main part reads back
    // with its check digit: UPC-E "0123456" reads as "01234565".
    for (const auto& [Symbology, Data, Format, Text] : cases) {
        const DecodedSymbol decoded = ReadSymbol(Symbology, Data, {}, true);
        ASSERT_TRUE(decoded.Valid) << Symbology << " " << Data;
        EXPECT_EQ(decoded.Format, Format);
        EXPECT_EQ(decoded.Text, Text);
    }
    // The grid's AddOn row makes the same symbol.
    const DecodedSymbol fromRow = ReadSymbol("EAN-13", "9781234567897", {{"AddOn", "51299"}}, true);
    ASSERT_TRUE(fromRow.Valid);
    EXPECT_EQ(fromRow.Text, "9781234567897 51299");
}

// The 2 passed to DrawRecorded is the factor in the x checks, so positions are module counts times
// 2: the add-on text may start no earlier than barsLeft + (95 + 7) * 2 = barsLeft + 204.
TEST(AddOnSymbol, AddOnDigitsStandAboveTheirBars) {
    TBarcode1D_EAN13 barcode;
    barcode.SetBarcode(u"9781234567897+51299");
    barcode.SetDisplayText(dtFullEncoded);
    barcode.SetTextAlignment(taCustom);
    TRecordingCanvas canvas;
    const TBarcodeCustomParameters layout = DrawRecorded(barcode, canvas, 2);
    // x of the first bar: the symbol's horizontal offset plus the left quiet zone.
    const int32_t barsLeft = layout.Symbol_H_Offset + layout.LeftQuietZone_Width;
    const TCanvasCall* addOn = TextOutOf(canvas, "51299");
    const TCanvasCall* left = TextOutOf(canvas, "781234");
    ASSERT_NE(addOn, nullptr);
    ASSERT_NE(left, nullptr);
    // After the 95 modules of the symbol and the 7 of the gap, above the digits under the bars.
    EXPECT_GE(addOn->Points[0].x, barsLeft + (95 + 7) * 2);
    EXPECT_LT(addOn->Points[0].y, left->Points[0].y);
    // The add-on digits sit at the very top of the symbol area rather than below the bars.
    EXPECT_EQ(addOn->Points[0].y, layout.Symbol_V_Offset + layout.Total_Top);
}

// The UPC-A check digit "2" of 036000291452 must start between barsLeft + 190 and barsLeft + 208,
// that is after the 95 modules of the symbol and inside the 9-module gap before the add-on.
TEST(AddOnSymbol, UPCCheckDigitStandsInTheGap) {
    auto barcode = MakeUPC("TBarcode1D_UPCA");
    barcode->SetBarcode(u"03600029145+12");
    barcode->SetDisplayText(dtFullEncoded);
    barcode->SetTextAlignment(taCustom);
    TRecordingCanvas canvas;
    const TBarcodeCustomParameters layout = DrawRecorded(*barcode, canvas, 2);
    const int32_t barsLeft = layout.Symbol_H_Offset + layout.LeftQuietZone_Width;
    const TCanvasCall* check = TextOutOf(canvas, "2");
    ASSERT_NE(check, nullptr);
    EXPECT_GE(check->Points[0].x, barsLeft + 95 * 2);
    EXPECT_LT(check->Points[0].x, barsLeft + (95 + 9) * 2);
    // Nothing is kept free after the add-on for it.
    EXPECT_EQ(layout.RightQuietZone_Width, 0);
}

// Positions count characters from 1 and -1 marks a length error: in "9781234567897+123" the '+' is
// character 14 and the refused "3" is character 17. A four-digit add-on is refused at its third
// digit too, and a lone '+' or one digit is refused at the '+'.
TEST(AddOnSymbol, BadAddOnsAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::string, int32_t, std::string> cases[] = {
        {"EAN-13", "9781234567897+123", 17, "Invalid character(17): 3 (an add-on has 2 or 5 digits)"},
        {"EAN-13", "9781234567897+1234", 17, "Invalid character(17): 3 (an add-on has 2 or 5 digits)"},
        {"EAN-13", "9781234567897+123456", 20, "Invalid character(20): 6 (an add-on has 2 or 5 digits)"},
        {"EAN-13", "9781234567897+1", 14, "Invalid character(14): + (an add-on has 2 or 5 digits)"},
        {"EAN-13", "9781234567897+", 14, "Invalid character(14): + (an add-on has 2 or 5 digits)"},
        {"EAN-13", "9781234567897+1A", 16, "Invalid character(16): A"},
        {"EAN-13", "9781234567897+12+34", 17, "Invalid character(17): +"},
        {"EAN-13", "9781234567898+12", 13, "Invalid character(13): 8 (check digit 7 expected)"},
        {"EAN-8", "12345671+12", 8, "Invalid character(8): 1 (check digit 0 expected)"},
        {"UPC-A", "12345678901+123", 15, "Invalid character(15): 3 (an add-on has 2 or 5 digits)"},
        {"UPC-E", "2234567+12", 1, "Invalid character(1): 2"},
        {"EAN-13", "97812345678971+12", -1, "Invalid barcode length: 17 (12 or 13 digits)"},
    };
    for (const auto& [Symbology, Data, Position, Message] : cases) {
        // Only a text that is refused yields a value; each refusal must report both the position
        // and the exact message.
        const auto error = RefusalOf(Symbology, Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
    // The row takes an add-on of two or five digits only.
    for (const std::string bad : {"123", "1", "1A", "123456"}) {
        TSymbol symbol("EAN-13");
        symbol.Set("AddOn", bad);
        try {
            symbol.Check();
            ADD_FAILURE() << bad << " taken";
        } catch (const ESymbolError& e) {
            EXPECT_EQ(e.Kind(), sekProperty);
            EXPECT_EQ(std::string(e.what()), "Invalid property: AddOn: " + bad + " (Invalid property value)");
        }
    }
    TSymbol symbol("EAN-13");
    // An empty AddOn is not refused: Check returns a false value instead of throwing.
    EXPECT_FALSE(symbol.Set("AddOn", "").Check());
}

TEST(AddOnSymbol, AddOnsBelongToTheFourMainSymbols) {
    // The add-on symbols themselves and the fixed-system UPC-E keep refusing a '+'.
    for (const std::string symbology : {"EAN-5", "UPC-E0"}) {
        // Only that some refusal happens is checked here, not its position or message.
        const auto error = RefusalOf(symbology, "123+12");
        ASSERT_TRUE(error) << symbology;
    }
    // A twelve-digit EAN-13 main part without its check digit still takes an add-on, so RefusalOf
    // yields nothing.
    EXPECT_FALSE(RefusalOf("EAN-13", "590123412345+12"));
}
