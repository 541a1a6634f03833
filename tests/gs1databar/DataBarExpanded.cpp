// GS1 DataBar Expanded: every encodation method the data selects, the general-purpose modes
// and the capacity limits, against the reference program's matrix; read back by ZXing; bad
// element strings refused by identifier and position or by the limit.
#include "DataBarTest.h"

#include <gmock/gmock.h>

using namespace stavora::test;
using testing::HasSubstr;

namespace {

const std::string Digits56 = "12345678901234567890123456789012345678901234567890123456";
const std::string Letters39 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM";

} // namespace

TEST(DataBarExpanded, MatrixMatchesTheReferenceForEveryMethodAndMode) {
    const ZintCase cases[] = {
        {"[01]90012345678908[3103]012233"},          // GTIN and weight in kilograms, compressed
        {"[01]90012345678908[3202]000156"},          // weight in pounds
        {"[01]90012345678908[3103]045000"},          // kilograms beyond the short form
        {"[01]90012345678908[3202]015000"},          // pounds beyond the short form
        {"[01]90012345678908[3922]795[30]5"},        // price
        {"[01]90012345678908[3922]795[30]5[10]ABC"}, // price, then more element strings
        {"[01]90012345678908[3932]9781234[30]5"},    // price with currency
        {"[01]90012345678908[3932]9781234[30]5[21]X1"},
        {"[01]90012345678908[3103]001750[11]100312"}, // weight with each kind of date
        {"[01]90012345678908[3202]001750[13]100312"},
        {"[01]90012345678908[3102]001750[15]100312"},
        {"[01]90012345678908[3205]001750[17]100312"},
        {"[01]09501101530003"},                  // a GTIN alone
        {"[01]09501101530003[10]ABC123[21]xyz"}, // a GTIN and other strings
        {"[90]1234"},                            // general: numeric, padded
        {"[90]12345"},                           // an odd last digit
        {"[90]1234567890"},
        {"[01]09501101530003[21]ABC-123/XYZ"}, // alphanumeric
        {"[01]09501101530003[21]abc!def%ghi"}, // ISO 646
        {"[01]09501101530003[21]A1B2C3d4e5"},  // modes changing back and forth
        {"[01]09501101530003[10]12AB34567890cd"},
        {"[90]AB12345678CD"},
        {"[91]ABCDEFGHIJ12345678abc"},
        {"[01]09501101530003[91]" + Digits56}, // 74 digits, the most
        {"[91]" + Letters39},                  // 41 characters, the most
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Expanded", 31, c);
}

TEST(DataBarExpanded, ZXingReadsTheElementStrings) {
    const std::pair<std::string, std::string> cases[] = {
        {"(01)90012345678908(3103)012233", "0190012345678908310301223"},
        {"(01)09501101530003(10)ABC123(21)xyz", "0109501101530003"
                                                "10ABC123"},
        {"(01)09501101530003(21)abc!def%ghi", "21abc!def%ghi"},
    };
    for (const auto& [Data, Expected] : cases) {
        const DecodedSymbol read = ReadSymbol("GS1 DataBar Expanded", Data);
        ASSERT_TRUE(read.Valid) << Data;
        EXPECT_EQ(read.Format, "DataBarExpanded");
        std::string plain;
        for (const char c : read.Text)
            if (c != '(' && c != ')' && c != '\x1d') plain += c;
        EXPECT_THAT(plain, HasSubstr(Expected)) << Data;
    }
}

TEST(DataBarExpanded, TextAsGS1PrintsIt) {
    stavora::TSymbol symbol("GS1 DataBar Expanded");
    symbol.SetBarcode("[01]09501101530003[10]AB-1");
    EXPECT_EQ(symbol.Encoded().Text, "(01)09501101530003(10)AB-1");
    const auto plain = symbol.Dump();
    EXPECT_NE(symbol.Set("Linkage", "True").Dump(), plain);
}

TEST(DataBarExpanded, BadElementStringsAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"[01]09501101530004", "AI (01) at character 18: check digit '3' expected, not '4'"},
        {"[89]123", "AI (89) at character 2: unknown application identifier"},
        {"0950110153000", "Character 1: GS1 element strings expected, the identifiers in brackets: (01)..."},
        {"[01]09501101530003[91]" + Digits56 + "7", "GS1 DataBar Expanded holds at most 21 data characters "
                                                    "(74 digits or 41 letters); this text needs 22"},
        {"[91]" + Letters39 + "N", "GS1 DataBar Expanded holds at most 21 data characters (74 digits or 41 "
                                   "letters); this text needs 22"},
    };
    for (const auto& [Data, Message] : cases)
        EXPECT_EQ(RefusalOf("GS1 DataBar Expanded", Data), Message) << Data;
}
