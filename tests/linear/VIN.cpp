// VIN: seventeen characters in Code 39 without a check character of its own, as the
// reference program draws them and ZXing reads them; the North American check digit in
// position 9 verified, the letters I, O and Q refused.
#include "barcode/linear/pVIN.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintVIN = 73;

} // namespace

TEST(VIN, CheckDigitOfPublishedNumbers) {
    const std::pair<const char*, char16_t> cases[] = {
        {"1M8GDM9AXKP042788", u'X'}, {"1FTCR10UXTPA78180", u'X'}, {"11111111111111111", u'1'},
        {"5YJSA1DN7CFP01657", u'7'}, {"2T1BR32E34C123456", u'3'},
    };
    for (const auto& [Vin, Check] : cases)
        EXPECT_EQ(TBarcode1D_VIN::CheckDigit(Str(Vin)), Check) << Vin;
}

TEST(VIN, MatrixMatchesTheReference) {
    const PeerCase cases[] = {
        {"1M8GDM9AXKP042788"},
        {"1FTCR10UXTPA78180"},
        {"11111111111111111"},
        // Not North American: position 9 is whatever the maker puts there.
        {"WVWZZZ1JZXW000001"},
        {"JH4KA7561PC008269"},
        {"2T1BR32E34C123456"},
        {"5YJSA1DN7CFP01657"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("VIN", ZintVIN, testCase);
}

TEST(VIN, ZXingReadsTheNumber) {
    for (const std::string vin : {"1M8GDM9AXKP042788", "WVWZZZ1JZXW000001"}) {
        const DecodedSymbol decoded = ReadSymbol("VIN", vin);
        ASSERT_TRUE(decoded.Valid) << vin;
        EXPECT_EQ(decoded.Format, "Code39");
        EXPECT_EQ(decoded.Text, vin);
    }
}

TEST(VIN, BadNumbersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> cases[] = {
        {"1M8GDM9A1KP042788", 9, "Invalid character(9): 1 (check digit X expected)"},
        {"1FTCR10U0TPA78180", 9, "Invalid character(9): 0 (check digit X expected)"},
        {"1M8GDM9AXKP04278", -1, "Invalid barcode length: 16 (17 characters)"},
        {"1M8GDM9AXKP0427888", -1, "Invalid barcode length: 18 (17 characters)"},
        {"1M8GDM9AXKO042788", 11, "Invalid character(11): O (a VIN has no I, O or Q)"},
        {"IM8GDM9AXKP042788", 1, "Invalid character(1): I (a VIN has no I, O or Q)"},
        {"WVWZZZ1JZXW00000Q", 17, "Invalid character(17): Q (a VIN has no I, O or Q)"},
        {"1m8GDM9AXKP042788", 2, "Invalid character(2): m"},
    };
    for (const auto& [Data, Position, Message] : cases) {
        const auto error = RefusalOf("VIN", Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
