// EAN-13, EAN-8 and UPC-A: check digits, zero-filling, validation, the left-half parities
// and the retail layout description, and the symbols read back by a scanner.

#include "UPCTestSupport.h"

#include "barcode/upcean/pEAN13.h"
#include "barcode/upcean/pEAN8.h"
#include "barcode/upcean/pUPCA.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"

#include <memory>

namespace stavora {
namespace {

using test::Ascii;

// Creates the symbology from its registered class name and returns it as the UPC family type. The
// case tables can then name each symbology as a string and still call family members such as
// SetShowQuietZoneMark and GetCustomAlignment.
std::unique_ptr<TBarcode1D_UPC> Make(const char* ClassName) {
    std::unique_ptr<TBarcode1D> Barcode = CreateBarcode(ClassName);
    return std::unique_ptr<TBarcode1D_UPC>(dynamic_cast<TBarcode1D_UPC*>(Barcode.release()));
}

// With the check digit on, the text is zero-filled on the left to one short of full length and the
// computed digit is appended. UPC-A 1234 becomes 00000001234: its odd positions sum to 6, times 3
// is 18, and the even ones add 4 for 22, so the check digit is 8. With it off, the text is only
// zero-filled to full length, so 123 gives 00000123.
TEST(FullSizeSymbols, FullEncodedTextIsZeroFilledWithTheCheckDigit) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        bool AutoCheckDigit;
        const char* FullEncoded;
    };
    const Case Cases[] = {
        {"TBarcode1D_UPCA", "12345678901", true, "123456789012"},
        {"TBarcode1D_EAN13", "123456789012", true, "1234567890128"},
        {"TBarcode1D_EAN8", "1234567", true, "12345670"},
        {"TBarcode1D_UPCA", "1234", true, "000000012348"},
        {"TBarcode1D_UPCA", "", true, "000000000000"},
        {"TBarcode1D_EAN13", "400638133393", true, "4006381333931"},
        // Typed in full, the last digit is the check digit, right or wrong.
        {"TBarcode1D_EAN13", "4006381333932", false, "4006381333932"},
        {"TBarcode1D_EAN8", "123", false, "00000123"},
        {"TBarcode1D_UPCA", "", false, "000000000000"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
        auto Barcode = Make(C.ClassName);
        Barcode->SetBarcode(Str(C.Barcode));
        Barcode->SetAutoCheckDigit(C.AutoCheckDigit);
        EXPECT_EQ(Ascii(Barcode->FullEncoded()), C.FullEncoded);
        EXPECT_EQ(test::Measure(*Barcode), 0);
    }
}

// Measure returns -1 when the digit count does not suit the symbology and check-digit setting, or
// else the 1-based position of the first bad character, so 123 5 fails at 4 on the space. Thirteen
// EAN-13 digits are too many when the check digit is computed, and fourteen when it is typed.
TEST(FullSizeSymbols, InvalidTextsAreReportedWithTheirPosition) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        bool AutoCheckDigit;
        int32_t Result;
        char16_t Char;
    };
    const Case Cases[] = {
        {"TBarcode1D_EAN13", "1234567890128", true, -1, 0},
        {"TBarcode1D_EAN13", "12345678901285", false, -1, 0},
        {"TBarcode1D_UPCA", "123456789012", true, -1, 0},
        {"TBarcode1D_EAN8", "12345678", true, -1, 0},
        {"TBarcode1D_EAN13", "A23", true, 1, u'A'},
        {"TBarcode1D_EAN13", "12345678901x", true, 12, u'x'},
        {"TBarcode1D_UPCA", "123 5", true, 4, u' '},
        {"TBarcode1D_EAN8", "1234567-", false, 8, u'-'},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
        auto Barcode = Make(C.ClassName);
        Barcode->SetAutoCheckDigit(C.AutoCheckDigit);
        Barcode->SetBarcode(Str(C.Barcode));
        test::ValidationEvents Events(*Barcode);
        EXPECT_EQ(test::Measure(*Barcode), C.Result);
        EXPECT_EQ(Events.InvalidLength, C.Result == -1);
        // A length failure raises no character event, so CharIndex stays 0 rather than taking the
        // -1 result.
        EXPECT_EQ(Events.CharIndex, C.Result > 0 ? C.Result : 0);
        EXPECT_EQ(Events.Char, C.Char);
    }
}

// Twelve drawn digits give 3 + 6 × 7 + 5 + 6 × 7 + 3 = 95 modules, and EAN-8 gives 3 + 4 × 7 + 5 +
// 4 × 7 + 3 = 67. The first EAN-13 digit has no bars of its own and shows only in the left-half
// parities.
TEST(FullSizeSymbols, PatternsHaveTheStandardStructure) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        int32_t Modules;
        size_t LeftDigits;
        const char* LeftParities;
    };
    const Case Cases[] = {
        {"TBarcode1D_UPCA", "12345678901", 95, 6, "AAAAAA"},
        {"TBarcode1D_EAN13", "590123412345", 95, 6, "ABBAAB"}, // parities of first digit 5
        {"TBarcode1D_EAN13", "712345678901", 95, 6, "ABABAB"}, // and of 7
        {"TBarcode1D_EAN8", "9638507", 67, 4, "AAAA"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.ClassName);
        auto Barcode = Make(C.ClassName);
        String FullEncoded;
        const String Pattern = Barcode->Encode(Str(C.Barcode), true, FullEncoded);
        EXPECT_EQ(PatternWidth(Pattern, 1, 2.0), C.Modules);
        EXPECT_EQ(Pattern.substr(0, 3), u"505");
        // Parities reads LeftDigits groups of four elements after the three elements of the start
        // guard. The centre guard's five elements then start at 3 + 4 × 6 = 27 for the six-digit
        // halves, or 3 + 4 × 4 = 19 for EAN-8.
        EXPECT_EQ(test::Parities(Pattern, 3, C.LeftDigits, 4), C.LeftParities);
        EXPECT_EQ(Pattern.substr(3 + 4 * C.LeftDigits, 5), u"05050");
        EXPECT_EQ(Pattern.substr(Pattern.size() - 3), u"505");
    }
}

// A leading 0 selects the all-A parities, so the bars equal the UPC-A of the other eleven digits;
// only the full text keeps the extra 0.
TEST(FullSizeSymbols, AnEan13WithFirstDigitZeroIsAUpcA) {
    TBarcode1D_EAN13 Ean;
    TBarcode1D_UPCA Upc;
    String EanText, UpcText;
    EXPECT_EQ(Ean.Encode(u"003600029145", true, EanText), Upc.Encode(u"03600029145", true, UpcText));
    EXPECT_EQ(EanText, u"0" + UpcText);
}

TEST(FullSizeSymbols, TypedCheckDigitIsDrawnUnverified) {
    TBarcode1D_UPCA Upc;
    String FullEncoded;
    // With the check digit off, the twelfth digit is drawn as typed. The first test computes 2 for
    // 12345678901, so the 1 drawn here shows that no check is made.
    const String Pattern = Upc.Encode(u"123456789011", false, FullEncoded);
    EXPECT_EQ(FullEncoded, u"123456789011");
    // The last digit, a 1 in set C, just before the end guard.
    EXPECT_EQ(Pattern.substr(Pattern.size() - 7), u"6160505");
}

// The five areas share the 95 or 67 modules. The centre area is only 3 wide, so each half takes
// one module of the 5-module centre guard: 6 × 7 + 1 = 43 for EAN-13. UPC-A moves its outer digits
// into the start and stop areas, 3 + 7 = 10 each, which leaves 5 × 7 + 1 = 36. EAN-8 has no number
// system or tail digit, so only the marks fill its quiet zones.
TEST(FullSizeSymbols, CustomLayoutDescribesAreasAndTexts) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        bool Mark;
        int32_t Start, Left, Center, Right, Stop;
        const char *NumberSystem, *LeftText, *RightText, *TailText;
    };
    const Case Cases[] = {
        {"TBarcode1D_UPCA", "03600029145", false, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_UPCA", "03600029145", true, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_EAN13", "590123412345", false, 3, 43, 3, 43, 3, "5", "901234", "123457", ""},
        {"TBarcode1D_EAN13", "590123412345", true, 3, 43, 3, 43, 3, "5", "901234", "123457", ">"},
        {"TBarcode1D_EAN8", "9638507", false, 3, 29, 3, 29, 3, "", "9638", "5074", ""},
        {"TBarcode1D_EAN8", "9638507", true, 3, 29, 3, 29, 3, "<", "9638", "5074", ">"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.ClassName) + (C.Mark ? " with marks" : ""));
        auto Barcode = Make(C.ClassName);
        Barcode->SetShowQuietZoneMark(C.Mark);
        String FullEncoded;
        // At module 2 every width doubles.
        const String Pattern = Barcode->Encode(Str(C.Barcode), true, FullEncoded);
        TCustomAlignmentDefine Define;
        EXPECT_TRUE(
            Barcode->GetCustomAlignment(FullEncoded, dtFullEncoded, taCustom, Pattern, 2.0, 2, Define));
        EXPECT_EQ(Define.CustomAlignmentType, catDoubleZone);
        EXPECT_EQ(Define.StartWidth, 2 * C.Start);
        EXPECT_EQ(Define.LeftWidth, 2 * C.Left);
        EXPECT_EQ(Define.CenterWidth, 2 * C.Center);
        EXPECT_EQ(Define.RightWidth, 2 * C.Right);
        EXPECT_EQ(Define.StopWidth, 2 * C.Stop);
        EXPECT_EQ(Ascii(Define.NumberSystem), C.NumberSystem);
        EXPECT_EQ(Ascii(Define.LeftText), C.LeftText);
        EXPECT_EQ(Ascii(Define.RightText), C.RightText);
        EXPECT_EQ(Ascii(Define.TailText), C.TailText);

        // The layout applies only to a text shown with taCustom.
        EXPECT_FALSE(Barcode->GetCustomAlignment(FullEncoded, dtNone, taCustom, Pattern, 2.0, 2, Define));
        EXPECT_FALSE(Barcode->GetCustomAlignment(FullEncoded, dtBarcode, taJustify, Pattern, 2.0, 2, Define));
        // An empty text yields no layout even with taCustom.
        EXPECT_FALSE(Barcode->GetCustomAlignment(String(), dtBarcode, taCustom, Pattern, 2.0, 2, Define));
    }
}

TEST(FullSizeSymbols, OtherRatiosWidenTheWideElements) {
    // All zeros: left digits 0 in set A (3 2 1 1 modules), right in set C (3 2 1 1). At ratio
    // 3.0 the 2- and 3-module elements become 3 and 4 wide: 9 per digit instead of 7.
    TBarcode1D_EAN13 Ean;
    Ean.SetBarcode(u"0");
    Ean.SetRatio(3.0);
    TRecordingCanvas Canvas;
    int32_t TotalWidth = 0, TotalHeight = 0, SymbolWidth = 0, SymbolHeight = 0;
    EXPECT_EQ(Ean.DrawToSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, &Canvas, 1), 0);
    // The text 0 is zero-filled to twelve zeros with check digit 0, so every drawn digit is 9
    // wide. The guards keep their one-module elements: 3 + 54 + 5 + 54 + 3 = 119 instead of 95.
    EXPECT_EQ(SymbolWidth, 3 + 6 * 9 + 5 + 6 * 9 + 3);
}

// ---- Read back by a scanner ----

struct ReadCase {
    const char* ClassName;
    std::string Barcode;
    const char* Format;
};

// Renders the symbol with its full text shown, at height 40 and the given module, then decodes the
// bitmap and compares format and text.
void ExpectReadBack(const ReadCase& C, TTextAlignment Alignment, int32_t Module) {
    SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
    auto Barcode = Make(C.ClassName);
    Barcode->SetBarcode(Str(C.Barcode.c_str()));
    Barcode->SetDisplayText(dtFullEncoded);
    Barcode->SetTextAlignment(Alignment);
    Barcode->SetHeight(40);
    TBitmap Bitmap;
    ASSERT_EQ(test::RenderSymbol(*Barcode, Bitmap, Module), 0);
    const std::string FullEncoded = Ascii(Barcode->FullEncoded());
    // The typed digits must stand just before the check digit. For 400638133393 the full text
    // 4006381333931 has 13 characters, so the slice starts at 13 − 1 − 12 = 0.
    ASSERT_EQ(FullEncoded.substr(FullEncoded.size() - 1 - C.Barcode.size(), C.Barcode.size()), C.Barcode);
    const test::DecodedSymbol Read = test::ReadBarcode(Bitmap);
    EXPECT_TRUE(Read.Valid);
    EXPECT_EQ(Read.Format, C.Format);
    // A scanner reports an EAN-13 beginning with 0 as the UPC-A it equals.
    EXPECT_EQ(Read.Text, std::string(C.Format) == "UPC-A" && FullEncoded.size() == 13 ? FullEncoded.substr(1)
                                                                                      : FullEncoded);
}

TEST(FullSizeSymbols, ScannerReadsWhatWasEncoded) {
    const ReadCase Cases[] = {
        {"TBarcode1D_UPCA", "03600029145", "UPC-A"},    {"TBarcode1D_UPCA", "12345678901", "UPC-A"},
        {"TBarcode1D_EAN8", "9638507", "EAN-8"},        {"TBarcode1D_EAN8", "1234567", "EAN-8"},
        {"TBarcode1D_EAN13", "400638133393", "EAN-13"},
    };
    // Each case is read under the retail layout at module 2 and under centred text at module 3, so
    // neither text placement may spoil the bars.
    for (const ReadCase& C : Cases) {
        ExpectReadBack(C, taCustom, 2);
        ExpectReadBack(C, taCenter, 3);
    }
}

// Each first digit selects its own left-half parity pattern, so a correct read shows the reader
// recovers it from the bars. A leading 0 reads as UPC-A, and ExpectReadBack then drops it from the
// expected text.
TEST(FullSizeSymbols, ScannerReadsTheFirstDigitFromEveryParityPattern) {
    for (char First = '0'; First <= '9'; ++First)
        ExpectReadBack(
            {"TBarcode1D_EAN13", std::string(1, First) + "71234567890", First == '0' ? "UPC-A" : "EAN-13"},
            taCustom, 2);
}

} // namespace
} // namespace stavora
