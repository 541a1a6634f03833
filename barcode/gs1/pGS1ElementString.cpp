#include "barcode/gs1/pGS1ElementString.h"

#include "barcode/core/pCheck.h"
#include "barcode/gs1/pISOCodes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace stavora {

namespace {

String Ascii(std::string_view Text) {
    return String(Text.begin(), Text.end());
}

String Number(int32_t Value) {
    return Ascii(std::to_string(Value));
}

String TwoDigits(int32_t Value) {
    return String{char16_t(u'0' + Value / 10 % 10), char16_t(u'0' + Value % 10)};
}

// Text of the user's as a message repeats it: control characters (and the rest of the
// single-byte range beyond ASCII) as %XX, '%' as "%%", so that nothing reaches a terminal raw.
String Shown(const String& Text) {
    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
    String shown;
    for (char16_t c : Text) {
        if (c == u'%')
            shown += u"%%";
        else if (c < 32 || (c >= 127 && c <= 0xFF))
            shown += String{u'%', Hex[c >> 4], Hex[c & 15]};
        else
            shown += c;
    }
    return shown;
}

// The ASCII text of a field already checked for its characters; anything else becomes '?'.
std::string Narrow(const String& Text) {
    std::string narrow;
    for (char16_t c : Text)
        narrow += c < 128 ? char(c) : '?';
    return narrow;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// GS1 character set 82: the printable ASCII characters but space, '#', '$', '@', '[', '\',
// ']', '^', '`', '{', '|', '}' and '~'.
bool InSet82(char16_t c) {
    if (c <= u' ' || c > u'~') return false;
    return String(u"#$@[\\]^`{|}~").find(c) == String::npos;
}

// GS1 character set 39: digits, capitals, '#', '-' and '/'.
bool InSet39(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'Z') || c == u'#' || c == u'-' || c == u'/';
}

// GS1 character set 64: the file-safe base 64 alphabet, and '=' for padding.
bool InSet64(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-' || c == u'_' ||
           c == u'=';
}

bool InCharSet(TGS1CharSet Set, char16_t c) {
    switch (Set) {
    case gcsNumeric:
        return IsDigit(c);
    case gcsSet82:
        return InSet82(c);
    case gcsSet39:
        return InSet39(c);
    case gcsSet64:
        return InSet64(c);
    }
    return false;
}

const char16_t* CharSetWanted(TGS1CharSet Set) {
    switch (Set) {
    case gcsNumeric:
        return u"a digit";
    case gcsSet82:
        return u"a character of GS1 set 82";
    case gcsSet39:
        return u"a character of GS1 set 39 (digits, capitals, # - /)";
    case gcsSet64:
        return u"a character of GS1 set 64 (digits, letters, - _ =)";
    }
    return u"";
}

int32_t DaysInMonth(int32_t Year, int32_t Month) {
    static constexpr int32_t Days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Two-digit years lie within a century of today, where every fourth year is a leap year;
    // four-digit years follow the whole Gregorian rule.
    const bool leap = Year % 4 == 0 && (Year < 100 || Year % 100 != 0 || Year % 400 == 0);
    return Month == 2 && !leap ? 28 : Days[Month - 1];
}

// "(01), (02) or (03)": the identifiers of a rule's list, as a message names them.
String IdentifierList(std::string_view List, const char16_t* Last) {
    String text;
    size_t start = 0;
    while (start <= List.size()) {
        const size_t comma = std::min(List.find(',', start), List.size());
        std::string_view item = List.substr(start, comma - start);
        if (!text.empty()) text += comma == List.size() ? Last : u", ";
        text += u"(";
        for (char c : item)
            text += c == '+' ? String(u") with (") : String(1, char16_t(c));
        text += u")";
        start = comma + 1;
    }
    return text;
}

// Reads and checks the text one element string after another; the first fault ends it.
class TReader {
public:
    TReader(const String& Text, bool GS1128Limit) : FText(Text), FGS1128Limit(GS1128Limit) {}

    TGS1ElementStrings Read() {
        const size_t n = FText.size();
        if (n == 0 || (FText[0] != u'(' && FText[0] != u'[')) {
            Fail(1, u"an application identifier in brackets expected, such as (01)");
            return std::move(FResult);
        }
        const char16_t open = FText[0];
        const char16_t close = open == u'(' ? u')' : u']';
        size_t i = 0;
        while (i < n && FResult.Message.empty()) {
            // FText[i] is an opening bracket: the data before ran up to it.
            const size_t end = FText.find_first_of(String{open, close}, i + 1);
            if (end == String::npos || FText[end] != close) {
                Fail(Pos(i), u"the bracket opened here is not closed");
                break;
            }
            const String id = FText.substr(i + 1, end - i - 1);
            bool digits = id.size() >= 2 && id.size() <= 4;
            for (char16_t c : id)
                digits = digits && IsDigit(c);
            if (!digits) {
                Fail(Pos(i + 1),
                     u"an application identifier of two to four digits expected in brackets, not \"" +
                         Shown(id) + u"\"");
                break;
            }
            TGS1Element element;
            element.AI = std::string(id.begin(), id.end());
            element.AIPosition = Pos(i + 1);
            const size_t next = std::min(FText.find(open, end + 1), n);
            element.Data = FText.substr(end + 1, next - end - 1);
            element.DataPosition = Pos(end + 1);
            const TGS1Identifier* identifier = FindGS1Identifier(element.AI);
            if (!identifier) {
                Fail(element.AIPosition, u"unknown application identifier", element.AI);
                break;
            }
            FResult.Elements.push_back(element);
            CheckData(element, *identifier);
            i = next;
        }
        if (FResult.Message.empty() && FGS1128Limit) CheckSymbolLength();
        if (FResult.Message.empty()) CheckPairings();
        return std::move(FResult);
    }

private:
    // 1-based position of index i.
    static int32_t Pos(size_t i) { return int32_t(i) + 1; }

    // Records the first fault: "Character 7: ..." or, within an element string,
    // "AI (17) at character 7: ...". What is missing at the end is put on the last character.
    void Fail(int32_t Position, const String& What, const std::string& AI = {}) {
        if (!FResult.Message.empty()) return;
        const int32_t length = int32_t(FText.size());
        FResult.ErrorPosition = Position > length ? std::max(length, 1) : Position;
        String& message = FResult.Message;
        if (AI.empty()) {
            message = u"Character ";
        } else {
            message = u"AI (";
            message += Ascii(AI);
            message += u") at character ";
        }
        message += Number(FResult.ErrorPosition);
        message += u": ";
        message += What;
    }

    // A GS1-128 symbol holds at most 48 data characters: identifiers, data and the FNC1
    // separating a variable-length field from the next. The fault is put on the first
    // character beyond them.
    void CheckSymbolLength() {
        int32_t count = 0;
        const auto& elements = FResult.Elements;
        for (size_t k = 0; k < elements.size(); ++k) {
            const TGS1Element& e = elements[k];
            const int32_t before = count;
            if (k > 0 && !IsPredefinedLengthGS1(elements[k - 1].AI)) ++count;
            const int32_t start = count; // the separator may itself be the first one too many
            count += int32_t(e.AI.size() + e.Data.size());
            if (before <= MaxGS1128DataCharacters && count > MaxGS1128DataCharacters) {
                const int32_t into = std::max(0, MaxGS1128DataCharacters - start); // characters of e that fit
                FExcessPosition = into < int32_t(e.AI.size()) ? e.AIPosition + into
                                                              : e.DataPosition + into - int32_t(e.AI.size());
            }
        }
        if (count > MaxGS1128DataCharacters)
            Fail(FExcessPosition, u"a GS1-128 symbol holds at most " + Number(MaxGS1128DataCharacters) +
                                      u" data characters, not " + Number(count));
    }

    // Every element string's pairing rules: the identifiers it needs beside it, and those it
    // may not appear with.
    void CheckPairings() {
        const auto& elements = FResult.Elements;
        const auto present = [&](std::string_view Pattern, size_t Except) {
            for (size_t k = 0; k < elements.size(); ++k)
                if (k != Except && GS1IdentifierMatches(Pattern, elements[k].AI)) return true;
            return false;
        };
        for (size_t k = 0; k < elements.size() && FResult.Message.empty(); ++k) {
            const TGS1Element& e = elements[k];
            for (const TGS1Pairing* rule = GS1PairingsBegin(); rule != GS1PairingsEnd(); ++rule) {
                if (!GS1IdentifierMatches(rule->AI, e.AI)) continue;
                if (!rule->Requires.empty() && !AnyGroupPresent(rule->Requires, present, k)) {
                    Fail(e.AIPosition,
                         u"needs " + IdentifierList(rule->Requires, u" or ") + u" in the same symbol", e.AI);
                    return;
                }
                for (std::string_view excluded : Items(rule->Excludes)) {
                    // "*": the same identifier again, whatever its last digit.
                    const std::string same = e.AI.substr(0, e.AI.size() - 1) + "n";
                    const std::string_view pattern = excluded == "*" ? std::string_view(same) : excluded;
                    if (!present(pattern, k)) continue;
                    const String named =
                        excluded == "*" ? u"another (" + Ascii(same) + u")" : IdentifierList(excluded, u"");
                    Fail(e.AIPosition, u"not allowed with " + named + u" in the same symbol", e.AI);
                    return;
                }
            }
        }
    }

    // The items of a comma-separated list.
    static std::vector<std::string_view> Items(std::string_view List) {
        std::vector<std::string_view> items;
        for (size_t start = 0; start < List.size();) {
            const size_t comma = std::min(List.find(',', start), List.size());
            items.push_back(List.substr(start, comma - start));
            start = comma + 1;
        }
        return items;
    }

    // True when every identifier of at least one '+'-joined group of Requires is present.
    template <class Present>
    static bool AnyGroupPresent(std::string_view Requires, const Present& IsPresent, size_t Self) {
        for (std::string_view group : Items(Requires)) {
            bool all = true;
            for (size_t start = 0; start < group.size() && all;) {
                const size_t plus = std::min(group.find('+', start), group.size());
                all = IsPresent(group.substr(start, plus - start), Self);
                start = plus + 1;
            }
            if (all) return true;
        }
        return false;
    }

    void CheckData(const TGS1Element& Element, const TGS1Identifier& Identifier) {
        const String& data = Element.Data;
        const auto fail = [&](size_t Offset, const String& What) {
            Fail(Element.DataPosition + int32_t(Offset), What, Element.AI);
        };
        if (data.empty()) {
            fail(0, u"data expected after the identifier");
            return;
        }
        size_t offset = 0;
        for (int32_t k = 0; k < Identifier.FieldCount && FResult.Message.empty(); ++k) {
            const TGS1Field& field = Identifier.Fields[k];
            const size_t remaining = data.size() - offset;
            if (remaining == 0 && field.Optional) return; // and so are the fields after it
            const bool last = k + 1 == Identifier.FieldCount;
            const String unit = field.CharSet == gcsNumeric ? u" digit" : u" character";
            const auto count = [&](size_t Count) {
                return Number(int32_t(Count)) + unit + (Count == 1 ? u"" : u"s");
            };
            const size_t take = last ? remaining : std::min<size_t>(remaining, field.MaxLength);
            for (size_t j = 0; j < take; ++j) {
                const char16_t c = data[offset + j];
                if (!InCharSet(field.CharSet, c)) {
                    fail(offset + j, String(CharSetWanted(field.CharSet)) + u" expected, not '" +
                                         Shown(String(1, c)) + u"'");
                    return;
                }
            }
            if (take < field.MinLength) {
                const String wanted = field.MinLength == field.MaxLength
                                          ? count(field.MinLength)
                                          : u"at least " + count(field.MinLength);
                fail(offset, wanted + u" expected, " + Number(int32_t(take)) + u" found");
                return;
            }
            if (take > field.MaxLength) {
                const String wanted = field.MinLength == field.MaxLength
                                          ? count(field.MaxLength)
                                          : u"at most " + count(field.MaxLength);
                fail(offset + field.MaxLength, wanted + u" expected, " + Number(int32_t(take)) + u" found");
                return;
            }
            CheckContent(data.substr(offset, take), field.Check,
                         [&](size_t At, const String& What) { fail(offset + At, What); });
            offset += take;
        }
    }

    template <class Fault> static void CheckContent(const String& Digits, TGS1FieldCheck Check, Fault Fail) {
        const auto value = [&](size_t At) { return (Digits[At] - u'0') * 10 + (Digits[At + 1] - u'0'); };
        switch (Check) {
        case gfcNone:
            return;
        case gfcCheckDigit: {
            const size_t last = Digits.size() - 1;
            const char16_t wanted = CheckDigitGS1(Digits.substr(0, last));
            if (Digits[last] != wanted)
                Fail(last, u"check digit '" + String(1, wanted) + u"' expected, not '" +
                               String(1, Digits[last]) + u"'");
            return;
        }
        case gfcDate:
        case gfcDateDay00:
        case gfcDateTime:
        case gfcDateHour: {
            const int32_t year = value(0), month = value(2), day = value(4);
            if (month < 1 || month > 12) {
                Fail(2, u"month 01 to 12 expected, not " + TwoDigits(month));
                return;
            }
            const int32_t first = Check == gfcDateDay00 ? 0 : 1;
            const int32_t lastDay = DaysInMonth(year, month);
            if (day < first || day > lastDay) {
                Fail(4, u"day " + TwoDigits(first) + u" to " + TwoDigits(lastDay) + u" expected, not " +
                            TwoDigits(day));
                return;
            }
            if (Check == gfcDateTime || Check == gfcDateHour) {
                if (value(6) > 23) {
                    Fail(6, u"hour 00 to 23 expected, not " + TwoDigits(value(6)));
                    return;
                }
            }
            if (Check == gfcDateTime && value(8) > 59)
                Fail(8, u"minute 00 to 59 expected, not " + TwoDigits(value(8)));
            return;
        }
        case gfcDate8: {
            const int32_t year = value(0) * 100 + value(2), month = value(4), day = value(6);
            if (month < 1 || month > 12) {
                Fail(4, u"month 01 to 12 expected, not " + TwoDigits(month));
                return;
            }
            const int32_t lastDay = DaysInMonth(year, month);
            if (day < 1 || day > lastDay)
                Fail(6, u"day 01 to " + TwoDigits(lastDay) + u" expected, not " + TwoDigits(day));
            return;
        }
        case gfcHourMinute:
            if (value(0) > 23)
                Fail(0, u"hour 00 to 23 expected, not " + TwoDigits(value(0)));
            else if (value(2) > 59)
                Fail(2, u"minute 00 to 59 expected, not " + TwoDigits(value(2)));
            return;
        case gfcMinute:
        case gfcSecond:
            if (value(0) > 59)
                Fail(0, String(Check == gfcMinute ? u"minute" : u"second") + u" 00 to 59 expected, not " +
                            TwoDigits(value(0)));
            return;
        case gfcYesNo:
            if (Digits[0] != u'0' && Digits[0] != u'1') Fail(0, u"0 (no) or 1 (yes) expected, not " + Digits);
            return;
        case gfcCountry:
        case gfcCountryOr999:
            if (!IsISOCountryCode(Narrow(Digits)) && !(Check == gfcCountryOr999 && Digits == u"999"))
                Fail(0, u"an ISO 3166 country code expected, not " + Digits);
            return;
        case gfcCountries:
            if (Digits.size() % 3 != 0) {
                Fail(Digits.size() - Digits.size() % 3, u"country codes of three digits expected");
                return;
            }
            for (size_t at = 0; at < Digits.size(); at += 3)
                if (!IsISOCountryCode(Narrow(Digits.substr(at, 3)))) {
                    Fail(at, u"an ISO 3166 country code expected, not " + Digits.substr(at, 3));
                    return;
                }
            return;
        case gfcCountryLetters:
            if (!IsISOCountryLetters(Narrow(Digits)))
                Fail(0, u"an ISO 3166 two-letter country code expected, not " + Shown(Digits));
            return;
        case gfcCurrency:
            if (!IsISOCurrencyCode(Narrow(Digits)))
                Fail(0, u"an ISO 4217 currency code expected, not " + Digits);
            return;
        case gfcIBAN:
            if (!IsIBAN(Narrow(Digits))) Fail(0, u"a valid IBAN expected, not " + Shown(Digits));
            return;
        case gfcMinus:
            if (Digits[0] != u'-')
                Fail(0, u"'-' (a negative value) expected, not '" + Shown(String(1, Digits[0])) + u"'");
            return;
        }
    }

    const String& FText;
    TGS1ElementStrings FResult;
    int32_t FExcessPosition = 0;
    bool FGS1128Limit = true;
};

} // namespace

bool IsBracketedGS1(const String& Text) {
    return !Text.empty() && (Text[0] == u'(' || Text[0] == u'[');
}

TGS1ElementStrings ReadBracketedGS1(const String& Text, bool GS1128Limit) {
    return TReader(Text, GS1128Limit).Read();
}

String GS1SymbolData(const std::vector<TGS1Element>& Elements, std::vector<int32_t>* Positions) {
    String data;
    if (Positions) Positions->clear();
    const auto append = [&](const String& Part, int32_t Position) {
        data += Part;
        if (Positions)
            for (size_t j = 0; j < Part.size(); ++j)
                Positions->push_back(Position + int32_t(j));
    };
    for (size_t k = 0; k < Elements.size(); ++k) {
        const TGS1Element& e = Elements[k];
        if (k > 0 && !IsPredefinedLengthGS1(Elements[k - 1].AI)) {
            data += u"\\1";
            if (Positions) Positions->insert(Positions->end(), 2, e.AIPosition);
        }
        append(Ascii(e.AI), e.AIPosition);
        append(e.Data, e.DataPosition);
    }
    return data;
}

String GS1HumanReadable(const std::vector<TGS1Element>& Elements) {
    String text;
    for (const TGS1Element& e : Elements) {
        text += u'(';
        text += Ascii(e.AI);
        text += u')';
        text += e.Data;
    }
    return text;
}

} // namespace stavora
