#pragma once
// The GS1 application identifiers as data: for each identifier (or run of identifiers that
// differ only in their last digit, such as 3100..3105) its title and the fields of its data,
// each with a character set, a length or length range and the check that applies to it.

#include <cstdint>
#include <string_view>

namespace stavora {

// Characters a field may hold: digits only, the GS1 character set 82 (the 82 printable ASCII
// characters GS1 allows in general fields) or the GS1 character set 39 (digits, capitals, '#',
// '-' and '/').
enum TGS1CharSet : uint8_t { gcsNumeric, gcsSet82, gcsSet39 };

// What a field is checked for beyond its characters and length.
enum TGS1FieldCheck : uint8_t {
    gfcNone,
    gfcCheckDigit, // the last digit is the GS1 modulo-10 check digit of the others
    gfcDate,       // YYMMDD
    gfcDateDay00,  // YYMMDD, where day 00 stands for "the month as a whole"
    gfcDateTime,   // YYMMDDHHMM
    gfcDateHour,   // YYMMDDHH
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

// The whole table, for tests and listings.
const TGS1Identifier* GS1IdentifiersBegin();
const TGS1Identifier* GS1IdentifiersEnd();

} // namespace stavora
