// UPC-E, UPC-E0 and UPC-E1: zero suppression, the check digit of the expanded form, the
// parities that carry number system and check digit, validation, layout and a scanner.

#include "UPCTestSupport.h"

#include "barcode/upcean/common/pUPCEFamily.h"
#include "barcode/upcean/pUPCE.h"
#include "barcode/upcean/pUPCE0.h"
#include "barcode/upcean/pUPCE1.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"

#include <memory>
#include <set>

namespace stavora {
namespace {

using test::Utf8;

TEST(UPCE, ExpansionRestoresTheSuppressedZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"0123450", "01200000345"}, {"0123451", "01210000345"}, {"0123452", "01220000345"},
        {"0123453", "01230000045"}, {"0123454", "01234000005"}, {"0123455", "01234500005"},
        {"1123459", "11234500009"}, {"0425261", "04210000526"}, {"0000000", "00000000000"},
    };
    for (const auto& [Short, Expanded] : cases)
        EXPECT_EQ(Utf8(ExpandUPCE(Str(Short))), Expanded) << Short;
}

TEST(UPCE, FullEncodedTextCarriesTheCheckDigitOfTheExpandedForm) {
    const test::FullEncodedCase cases[] = {
        {"TBarcode1D_UPCE", "0425261", true, "04252614"},
        {"TBarcode1D_UPCE", "1234567", true, "12345670"},
        {"TBarcode1D_UPCE", "123456", true, "01234565"},
        {"TBarcode1D_UPCE", "212345", true, "02123455"},
        {"TBarcode1D_UPCE0", "123456", true, "01234565"},
        {"TBarcode1D_UPCE1", "123456", true, "11234562"},
        // Typed in full, with the check digit computed or not, the last digit is the check digit.
        {"TBarcode1D_UPCE", "01234565", false, "01234565"},
        {"TBarcode1D_UPCE", "04252614", true, "04252614"},
        {"TBarcode1D_UPCE0", "1234565", false, "01234565"},
        {"TBarcode1D_UPCE0", "1234565", true, "01234565"},
        {"TBarcode1D_UPCE1", "1234562", false, "11234562"},
    };
    for (const test::FullEncodedCase& C : cases)
        test::ExpectFullEncoded(C);
}

TEST(UPCE, InvalidTextsAreReportedWithTheirPosition) {
    const test::InvalidTextCase cases[] = {
        // Only number systems 0 and 1 exist, and only a full-length text has one.
        {"TBarcode1D_UPCE", "2123456", true, 1, u'2'},
        {"TBarcode1D_UPCE", "21234565", false, 1, u'2'},
        {"TBarcode1D_UPCE", "2123456", false, -1, 0},
        {"TBarcode1D_UPCE", "123456789", true, -1, 0},
        {"TBarcode1D_UPCE", "012345678", false, -1, 0},
        {"TBarcode1D_UPCE", "01234x", true, 6, u'x'},
        {"TBarcode1D_UPCE0", "12345678", true, -1, 0},
        {"TBarcode1D_UPCE0", "12345678", false, -1, 0},
        // The check digit of the expanded number is verified wherever it is typed.
        {"TBarcode1D_UPCE", "01234569", false, 8, u'9'},
        {"TBarcode1D_UPCE", "12345678", true, 8, u'8'},
        {"TBarcode1D_UPCE0", "1234567", true, 7, u'7'},
        {"TBarcode1D_UPCE1", "1234560", false, 7, u'0'},
        {"TBarcode1D_UPCE0", "923456", true, 0, 0},
        {"TBarcode1D_UPCE1", "12.456", true, 3, u'.'},
        // An empty text is not zero-filled into a number.
        {"TBarcode1D_UPCE", "", true, -1, 0},
        {"TBarcode1D_UPCE0", "", true, -1, 0},
    };
    for (const test::InvalidTextCase& C : cases)
        test::ExpectValidation(C);
}

TEST(UPCE, ParitiesCarryNumberSystemAndCheckDigit) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        const char* Parities; // A odd, B even
    };
    const Case cases[] = {
        {"TBarcode1D_UPCE", "1234567", "AAABBB"}, // check digit 0, number system 1: complemented
        {"TBarcode1D_UPCE0", "123456", "BAABBA"}, // check digit 5
        {"TBarcode1D_UPCE", "0123456", "BAABBA"}, // the same symbol
        {"TBarcode1D_UPCE1", "123456", "AABBAB"}, // check digit 2, complemented
        {"TBarcode1D_UPCE", "0425261", "BABBAA"}, // check digit 4
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
        auto barcode = test::MakeUPC(C.ClassName);
        String fullEncoded;
        const String pattern = barcode->Encode(Str(C.Barcode), true, fullEncoded);
        EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 51);
        EXPECT_EQ(pattern.substr(0, 3), u"505");
        EXPECT_EQ(pattern.substr(pattern.size() - 6), u"050505");
        EXPECT_EQ(test::Parities(pattern, 3, 6, 4), C.Parities);
    }
}

// The six data digits between the guards, number system and check digit small in the
// quiet zones. Module 2, glyphs 6 x 10: quiet zones of 6 + 1 + 2, text rows 170..179.
TEST(UPCE, RetailLayoutHasOneDigitArea) {
    TRecordingCanvas canvas;
    TBarcode1D_UPCE0 upc;
    upc.SetBarcode(u"123456");
    upc.SetDisplayText(dtFullEncoded);
    upc.SetTextAlignment(taCustom);
    const TBarcodeCustomParameters layout = test::DrawRecorded(upc, canvas, 2);
    EXPECT_EQ(layout.Symbol_Width, 9 + 102 + 9);
    std::vector<std::string> texts;
    std::vector<TPoint> positions;
    for (const TCanvasCall* call : canvas.CallsOf(ccTextOut)) {
        texts.push_back(Utf8(call->Text));
        positions.push_back(call->Points[0]);
    }
    EXPECT_EQ(texts, std::vector<std::string>({"0", "123456", "5"}));
    EXPECT_EQ(positions, std::vector<TPoint>({Point(0, 170), Point(17, 170), Point(9 + 102 + 2, 170)}));
    // The area after the 3-module guard is 43 modules; the end guard reaches into the text.
    EXPECT_TRUE(test::PaintedRect(canvas, 16, 170, 99, 179));
    EXPECT_TRUE(test::PaintedRect(canvas, 0, 175, 119, 179));
}

TEST(UPCE, ScannerReadsEveryParityPattern) {
    // Varying one data digit runs the check digit through all ten values.
    for (const char* className : {"TBarcode1D_UPCE0", "TBarcode1D_UPCE1"}) {
        std::set<char> checkDigits;
        for (char digit = '0'; digit <= '9'; ++digit) {
            const std::string text = std::string("1234") + digit + "9";
            SCOPED_TRACE(std::string(className) + " " + text);
            auto barcode = test::MakeUPC(className);
            barcode->SetBarcode(Str(text.c_str()));
            barcode->SetDisplayText(dtFullEncoded);
            barcode->SetTextAlignment(taCustom);
            barcode->SetHeight(40);
            TBitmap bitmap;
            ASSERT_EQ(test::RenderSymbol(*barcode, bitmap, 2), 0);
            const std::string fullEncoded = Utf8(barcode->FullEncoded());
            checkDigits.insert(fullEncoded.back());
            const test::DecodedSymbol read = test::ReadBarcode(bitmap);
            EXPECT_EQ(read.Format, "UPC-E");
            EXPECT_EQ(read.Text, fullEncoded);
        }
        EXPECT_EQ(checkDigits.size(), 10u);
    }
}

TEST(UPCE, ScannerReadsTheNumberSystemFromTheText) {
    for (const char* text : {"0425261", "1234567", "123456", "0000000"}) {
        SCOPED_TRACE(text);
        TBarcode1D_UPCE upc;
        upc.SetBarcode(Str(text));
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(upc, bitmap, 3), 0);
        EXPECT_EQ(test::ReadBarcode(bitmap).Text, Utf8(upc.FullEncoded()));
    }
}

} // namespace
} // namespace stavora
