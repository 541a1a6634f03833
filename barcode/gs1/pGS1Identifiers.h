#pragma once
// The GS1 application identifiers as data: for each identifier (or run of identifiers that
// differ only in their last digit, such as 3100..3105) its title and the fields of its data,
// each with a character set, a length or length range and the check that applies to it.

#include <cstdint>
#include <string_view>

namespace stavora {

// Characters a field may hold: digits only, the GS1 character set 82 (the 82 printable ASCII
// characters GS1 allows in general fields), the GS1 character set 39 (digits, capitals, '#',
// '-' and '/') or the GS1 character set 64 (the file-safe base 64 alphabet and '=').
enum TGS1CharSet : uint8_t { gcsNumeric, gcsSet82, gcsSet39, gcsSet64 };

// What a field is checked for beyond its characters and length.
enum TGS1FieldCheck : uint8_t {
    gfcNone,
    gfcCheckDigit,     // the last digit is the GS1 modulo-10 check digit of the others
    gfcDate,           // YYMMDD
    gfcDateDay00,      // YYMMDD, where day 00 stands for "the month as a whole"
    gfcDateTime,       // YYMMDDHHMM
    gfcDateHour,       // YYMMDDHH
    gfcDate8,          // YYYYMMDD
    gfcHourMinute,     // HHMM
    gfcMinute,         // MM, 00 to 59
    gfcSecond,         // SS, 00 to 59
    gfcMinus,          // the minus sign '-'
    gfcYesNo,          // 0 for no, 1 for yes
    gfcCountry,        // an ISO 3166-1 numeric country code
    gfcCountryOr999,   // the same, or 999 for "not known"
    gfcCountries,      // country codes, three digits each
    gfcCountryLetters, // an ISO 3166-1 two-letter country code
    gfcCurrency,       // an ISO 4217 numeric currency code
    gfcIBAN,           // an international bank account number
};

struct TGS1Field {
    TGS1CharSet CharSet = gcsNumeric;
    uint8_t MinLength = 0; // a fixed-length field has MinLength == MaxLength
    uint8_t MaxLength = 0;
    TGS1FieldCheck Check = gfcNone;
    bool Optional = false; // may be left out entirely (only the last fields of an identifier)
};

constexpr int32_t MaxGS1Fields = 3;

struct TGS1Identifier {
    std::string_view First; // the identifier, or the first of a run ("3100")
    std::string_view Last;  // the last of the run ("3105"); equal to First for a single one
    std::string_view Title; // the data title GS1 prints next to it
    TGS1Field Fields[MaxGS1Fields];
    int32_t FieldCount = 1;
};

// The identifier entry for the digits AI, or nullptr when GS1 defines no such identifier.
const TGS1Identifier* FindGS1Identifier(std::string_view AI);

// True when an element string with this identifier has a length fixed by its first two
// digits, so that no separator has to follow it when another element string comes next.
bool IsPredefinedLengthGS1(std::string_view AI);

// Which other identifiers an element string needs or excludes in the same symbol, in GS1's
// notation: Requires lists alternatives separated by ',' of identifiers joined by '+' (all of
// them needed), Excludes identifiers separated by ','; 'n' in an identifier stands for any
// digit ("31nn", "310n"), and the exclusion "*" is another element string of the same
// identifier whatever its last digit (a measure given twice).
struct TGS1Pairing {
    std::string_view AI; // the identifier the rule is for, 'n' for any digit
    std::string_view Requires;
    std::string_view Excludes;
};

// The pairing rules, each for the identifiers its AI matches.
const TGS1Pairing* GS1PairingsBegin();
const TGS1Pairing* GS1PairingsEnd();
// True when the identifier pattern (with 'n' for any digit) matches AI.
bool GS1IdentifierMatches(std::string_view Pattern, std::string_view AI);

// Data characters a GS1-128 symbol holds at most: identifiers, data and separating FNC1s.
constexpr int32_t MaxGS1128DataCharacters = 48;

// The whole table, for tests and listings.
const TGS1Identifier* GS1IdentifiersBegin();
const TGS1Identifier* GS1IdentifiersEnd();

} // namespace stavora
