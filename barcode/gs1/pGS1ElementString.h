#pragma once
// GS1 element strings as people write them: each application identifier in brackets, then its
// data, "(01)09501101530003(17)140704(10)AB-123" (square brackets also, "[01]..."). Reads such
// a text, checks every field against the table of identifiers, and gives the data a GS1-128
// symbol carries and the text printed under it.

#include "barcode/gs1/pGS1Identifiers.h"
#include "platform/Types.h"

#include <string>
#include <vector>

namespace stavora {

struct TGS1Element {
    std::string AI;           // the identifier's digits
    String Data;              // its data as written
    int32_t AIPosition = 0;   // 1-based index in the text of the identifier's first digit
    int32_t DataPosition = 0; // 1-based index of the first data character (past the end when empty)
};

struct TGS1ElementStrings {
    std::vector<TGS1Element> Elements; // every element string read, up to a fault
    // 0 when the text is valid; else the 1-based index of the faulty character in the text,
    // or of its last character when what is missing lies beyond its end.
    int32_t ErrorPosition = 0;
    String Message; // what is wrong, naming the identifier and the position; "" when valid
};

// True when Text is written with identifiers in brackets: it begins with '(' or '['. A text
// of raw element strings always begins with the digits of an identifier.
bool IsBracketedGS1(const String& Text);

// Reads a bracketed text and checks each field: a known identifier, the length, the
// characters, the check digit and the dates. The field's data runs to the next opening
// bracket of the kind the text begins with (so "[..]" texts may hold parentheses as data).
// GS1128Limit: the data must fit a GS1-128 symbol (48 characters); other symbologies check
// their own limits.
TGS1ElementStrings ReadBracketedGS1(const String& Text, bool GS1128Limit = true);

// The data as a GS1-128 symbol carries it, after its leading FNC1: identifiers and data,
// with FNC1 written as "\1" after every element string whose length is not predefined, unless
// it is the last. When Positions is given, it receives for each character of the result the
// 1-based index in the bracketed text it comes from (a separator: the next identifier).
String GS1SymbolData(const std::vector<TGS1Element>& Elements, std::vector<int32_t>* Positions = nullptr);

// The text GS1 prints under the bars: every identifier in parentheses, then its data.
String GS1HumanReadable(const std::vector<TGS1Element>& Elements);

} // namespace stavora
