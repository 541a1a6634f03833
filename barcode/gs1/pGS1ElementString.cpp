#include "barcode/gs1/pGS1ElementString.h"

#include "barcode/core/pCheck.h"

#include <string_view>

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

bool InCharSet(TGS1CharSet Set, char16_t c) {
    switch (Set) {
    case gcsNumeric:
        return IsDigit(c);
    case gcsSet82:
        return InSet82(c);
    case gcsSet39:
        return InSet39(c);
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
    }
    return u"";
}

int32_t DaysInMonth(int32_t Year, int32_t Month) {
    static constexpr int32_t days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Two-digit years lie within a century of today, where every fourth year is a leap year.
    return Month == 2 && Year % 4 != 0 ? 28 : days[Month - 1];
}

// Reads and checks the text one element string after another; the first fault ends it.
class TReader {
public:
    explicit TReader(const String& Text) : FText(Text) {}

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
                     u"an application identifier of two to four digits expected in brackets, not \"" + id +
                         u"\"");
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
                    fail(offset + j,
                         String(CharSetWanted(field.CharSet)) + u" expected, not '" + String(1, c) + u"'");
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

    template <class Fault> static void CheckContent(const String& Digits, TGS1FieldCheck Check, Fault fail) {
        const auto value = [&](size_t At) { return (Digits[At] - u'0') * 10 + (Digits[At + 1] - u'0'); };
        switch (Check) {
        case gfcNone:
            return;
        case gfcCheckDigit: {
            const size_t last = Digits.size() - 1;
            const char16_t wanted = CheckDigitGS1(Digits.substr(0, last));
            if (Digits[last] != wanted)
                fail(last, u"check digit '" + String(1, wanted) + u"' expected, not '" +
                               String(1, Digits[last]) + u"'");
            return;
        }
        case gfcDate:
        case gfcDateDay00:
        case gfcDateTime:
        case gfcDateHour: {
            const int32_t year = value(0), month = value(2), day = value(4);
            if (month < 1 || month > 12) {
                fail(2, u"month 01 to 12 expected, not " + TwoDigits(month));
                return;
            }
            const int32_t first = Check == gfcDateDay00 ? 0 : 1;
            const int32_t lastDay = DaysInMonth(year, month);
            if (day < first || day > lastDay) {
                fail(4, u"day " + TwoDigits(first) + u" to " + TwoDigits(lastDay) + u" expected, not " +
                            TwoDigits(day));
                return;
            }
            if (Check == gfcDateTime || Check == gfcDateHour) {
                if (value(6) > 23) {
                    fail(6, u"hour 00 to 23 expected, not " + TwoDigits(value(6)));
                    return;
                }
            }
            if (Check == gfcDateTime && value(8) > 59)
                fail(8, u"minute 00 to 59 expected, not " + TwoDigits(value(8)));
            return;
        }
        }
    }

    const String& FText;
    TGS1ElementStrings FResult;
};

} // namespace

bool IsBracketedGS1(const String& Text) {
    return !Text.empty() && (Text[0] == u'(' || Text[0] == u'[');
}

TGS1ElementStrings ReadBracketedGS1(const String& Text) {
    return TReader(Text).Read();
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
