// The 2-of-5 family (Industrial, Inverted, IATA, Matrix, Datalogic, COOP): element
// patterns built from the digit tables, check digits, invalid characters and the
// properties each class publishes.
#include "barcode/linear/pCode25.h"
#include "barcode/linear/pCode25Datalogic.h"
#include "barcode/linear/pCode25Industrial.h"
#include "barcode/linear/pCode25Invert.h"
#include "barcode/linear/pCode25Matrix.h"
#include "barcode/linear/pCoop25.h"
#include "barcode/linear/pIATA.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace stavora;

namespace {

struct PatternCase {
    const char* ClassName;
    const char16_t* Text;
    bool AutoCheckDigit;
    const char16_t* FullEncoded;
    const char16_t* Pattern;
};

// Patterns written out by hand from the flag tables: '1' = 10001, '2' = 01001, '3' = 11000.
const PatternCase kPatterns[] = {
    // Industrial: every flag a bar followed by a narrow space.
    {"TBarcode1D_Code25Industrial", u"12", false, u"12",
     u"606050"
     u"6050505060"
     u"5060505060"
     u"60506"},
    {"TBarcode1D_Code25Industrial", u"1", false, u"1",
     u"606050"
     u"6050505060"
     u"60506"},
    {"TBarcode1D_Code25Industrial", u"12", true, u"123",
     u"606050"
     u"6050505060"
     u"5060505060"
     u"6060505050"
     u"60506"},
    {"TBarcode1D_Code25Industrial", u"", true, u"0",
     u"606050"
     u"5050606050"
     u"60506"},
    {"TBarcode1D_Code25Industrial", u"", false, u"",
     u"606050"
     u"60506"},
    // Inverted: bars and spaces exchanged, a narrow bar at each end.
    {"TBarcode1D_Code25Invert", u"1", false, u"1",
     u"5"
     u"151505"
     u"1505050515"
     u"15051"
     u"5"},
    {"TBarcode1D_Code25Invert", u"", false, u"",
     u"5"
     u"151505"
     u"15051"
     u"5"},
    // IATA: Industrial characters between "5050" and "605".
    {"TBarcode1D_IATA", u"1", false, u"1",
     u"5050"
     u"6050505060"
     u"605"},
    {"TBarcode1D_IATA", u"12", true, u"123",
     u"5050"
     u"6050505060"
     u"5060505060"
     u"6060505050"
     u"605"},
    {"TBarcode1D_IATA", u"", false, u"",
     u"5050"
     u"605"},
    // Matrix: bar, space, bar, space, bar and a narrow gap; W2 bars open start and stop.
    {"TBarcode1D_Code25Matrix", u"1", false, u"1",
     u"705050"
     u"60506"
     u"0"
     u"70505"},
    {"TBarcode1D_Code25Matrix", u"23", false, u"23",
     u"705050"
     u"51506"
     u"0"
     u"61505"
     u"0"
     u"70505"},
    {"TBarcode1D_Code25Matrix", u"", false, u"",
     u"705050"
     u"70505"},
    // Datalogic: Matrix characters between "5050" and "605".
    {"TBarcode1D_Code25Datalogic", u"1", false, u"1",
     u"5050"
     u"605060"
     u"605"},
    {"TBarcode1D_Code25Datalogic", u"", true, u"0",
     u"5050"
     u"506150"
     u"605"},
    // COOP: its own digit table; check over the text followed by '0' (1234 -> 2).
    {"TBarcode1D_Coop25", u"1234", true, u"12342",
     u"6060"
     u"505160"
     u"506060"
     u"506150"
     u"515060"
     u"506060"
     u"516"},
    {"TBarcode1D_Coop25", u"90", false, u"90",
     u"6060"
     u"606050"
     u"615050"
     u"516"},
    {"TBarcode1D_Coop25", u"", false, u"",
     u"6060"
     u"516"},
    // The base only fixes characters and check digit: no pattern of its own.
    {"TBarcode1D_Code25", u"12", true, u"123", u""},
};

TEST(Code25Family, EncodesPatternsAndCheckDigits) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(std::string(c.ClassName) + " text " + StringToAnsi(c.Text));
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        String fullEncoded;
        EXPECT_EQ(b->Encode(c.Text, c.AutoCheckDigit, fullEncoded), String(c.Pattern));
        EXPECT_EQ(fullEncoded, String(c.FullEncoded));
    }
}

TEST(Code25Family, GS1CheckDigitThroughTheComponent) {
    // 1234567 -> 3*7 + 6 + 3*5 + 4 + 3*3 + 2 + 3*1 = 60, check 0; COOP weighs the last digit 1:
    // 7 + 3*6 + 5 + 3*4 + 3 + 3*2 + 1 = 52, check 8.
    TBarcode1D_Code25Industrial industrial;
    industrial.SetBarcode(u"1234567");
    EXPECT_EQ(industrial.FullEncoded(), u"12345670");
    TBarcode1D_Coop25 coop;
    coop.SetBarcode(u"1234567");
    EXPECT_EQ(coop.FullEncoded(), u"12345678");
    coop.SetAutoCheckDigit(false);
    EXPECT_EQ(coop.FullEncoded(), u"1234567");
}

TEST(Code25Family, ReportsTheFirstInvalidCharacterAndTheLengthOnlyWhenEmpty) {
    const char* classes[] = {"TBarcode1D_Code25", "TBarcode1D_Code25Industrial", "TBarcode1D_Code25Invert",
                             "TBarcode1D_IATA",   "TBarcode1D_Code25Matrix",     "TBarcode1D_Code25Datalogic",
                             "TBarcode1D_Coop25"};
    struct Case {
        const char16_t* Text;
        int32_t Position;
        char16_t Char;
    };
    const Case cases[] = {{u"12A4", 3, u'A'}, {u"x", 1, u'x'}, {u"0123456789:", 11, u':'}, {u" 1", 1, u' '}};
    for (const char* name : classes) {
        SCOPED_TRACE(name);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(name);
        ASSERT_NE(b, nullptr);
        std::vector<std::pair<int32_t, char16_t>> reported;
        int32_t lengthErrors = 0;
        b->OnInvalidChar = [&](TComponent*, int32_t Index, char16_t c) { reported.emplace_back(Index, c); };
        b->OnInvalidLength = [&](TComponent*, const String&) { ++lengthErrors; };
        for (const Case& c : cases) {
            reported.clear();
            b->SetBarcode(c.Text);
            EXPECT_EQ(b->FindInvalidChar(b->BarcodeText(), true), c.Position);
            EXPECT_EQ(b->FullEncoded(), u"");
            ASSERT_FALSE(reported.empty());
            for (const auto& r : reported)
                EXPECT_EQ(r, std::make_pair(c.Position, c.Char));
        }
        for (const char16_t* valid : {u"0", u"0123456789", u"00000000000000000000000000000000000000000"}) {
            reported.clear();
            b->SetBarcode(valid);
            EXPECT_TRUE(b->CheckLength(valid, true));
            EXPECT_EQ(b->FindInvalidChar(b->BarcodeText(), true), 0);
            b->FullEncoded();
            EXPECT_TRUE(reported.empty());
        }
        EXPECT_EQ(lengthErrors, 0);
        // Only the empty text is a length fault: there is no symbol of nothing.
        b->SetBarcode(u"");
        lengthErrors = 0;
        EXPECT_EQ(b->FullEncoded(), u"");
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(lengthErrors, 1);
    }
}

TEST(Code25Family, PatternWidthFollowsTheRatio) {
    // Matrix start/stop bars are W2: three modules at ratio 2, at ratio 3 four (9 div 2).
    TBarcode1D_Code25Matrix matrix;
    String fullEncoded;
    const String empty = matrix.Encode(u"", false, fullEncoded);
    EXPECT_EQ(PatternWidth(empty, 1, 2.0), 3 + 1 + 1 + 1 + 1 + 1 + 3 + 1 + 1 + 1 + 1);
    EXPECT_EQ(PatternWidth(empty, 1, 3.0), 4 + 1 + 1 + 1 + 1 + 1 + 4 + 1 + 1 + 1 + 1);
}

TEST(Code25Family, RegisteredWithTheirDefaults) {
    for (const char* className :
         {"TBarcode1D_Code25", "TBarcode1D_Code25Industrial", "TBarcode1D_Code25Invert", "TBarcode1D_IATA",
          "TBarcode1D_Code25Matrix", "TBarcode1D_Code25Datalogic", "TBarcode1D_Coop25"}) {
        SCOPED_TRACE(className);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(className);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ClassName(), className);
        // The defaults the classes start from.
        EXPECT_TRUE(b->AutoCheckDigit());
        EXPECT_EQ(b->Ratio(), 2.0);
        EXPECT_EQ(b->TextCSpacing(), 1);
        EXPECT_EQ(b->TextHSpacing(), 1);
    }
}

TEST(Code25Family, AutoCheckDigitByNameReencodes) {
    TBarcode1D_Code25Industrial b;
    b.SetBarcode(u"12");
    int32_t changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    SetPropertyText(&b, "AutoCheckDigit", u"False");
    EXPECT_EQ(b.FullEncoded(), u"12");
    EXPECT_EQ(changes, 1);
    SetPropertyText(&b, "AutoCheckDigit", u"False");
    EXPECT_EQ(changes, 1);
}

} // namespace
