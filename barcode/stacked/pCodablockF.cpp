#include "barcode/stacked/pCodablockF.h"

#include "barcode/linear/pCode128.h"
#include "barcode/stacked/common/pCode128Sets.h"
#include "barcode/stacked/common/pStackedRows.h"

#include <cmath>
#include <string>

namespace stavora {

namespace {

constexpr int32_t kMinColumns = 4;
constexpr int32_t kMaxColumns = 62;
constexpr size_t kMinRows = 2;
constexpr size_t kMaxRows = 44;
constexpr int32_t kRowHeight = 10;

constexpr int32_t kStartA = 103;

using TSet = TCode128Set;

// A row starts in C before four digits or more, otherwise in A or B as the text asks.
TSet RowSet(const std::string& Data, size_t Pos) {
    return DigitsAt(Data, Pos) >= 4 ? TSet::C : FirstSetAt(Data, Pos);
}

// The value that tells the row's code set after Start A: A is kept with Shift.
int32_t SetCharacter(TSet Set) {
    return Set == TSet::A ? kSetShift : Set == TSet::B ? kSetCodeB : kSetCodeC;
}

// A number as a character of code set A or B: below 32 a control character, then the
// characters from the space on with the ten digits passed over.
int32_t NumberCharacter(int32_t Number) {
    if (Number < 32) return Number + 64;
    return Number < 48 ? Number - 32 : Number - 22;
}

// A number in Set: in code set C as it is.
int32_t NumberIn(TSet Set, int32_t Number) {
    return Set == TSet::C ? Number : NumberCharacter(Number);
}

// The row indicator: the first row's tells the number of rows less two, the others their row
// number from 43 on.
int32_t RowIndicator(TSet Set, size_t Row, size_t RowCount) {
    return NumberIn(Set, Row == 0 ? int32_t(RowCount - kMinRows) : int32_t(Row) + 42);
}

// Two check characters over the text, weighted by position from 1 and from 0, modulo 86.
void TextChecks(const std::string& Data, int32_t& First, int32_t& Second) {
    int64_t first = 0, second = 0;
    for (size_t i = 0; i < Data.size(); ++i) {
        first += int64_t(i + 1) * uint8_t(Data[i]);
        second += int64_t(i) * uint8_t(Data[i]);
    }
    First = int32_t(first % 86);
    Second = int32_t(second % 86);
}

struct TRow {
    TSet Set;                    // declared at its start
    std::vector<int32_t> Values; // the data columns
    TSet End = TSet::B;          // in force after the last value
};

// A filler that changes nothing: a change to C, or from C to B, alternating.
void Fill(TRow& Row, TSet& Set, size_t Columns, size_t Keep) {
    while (Row.Values.size() + Keep < Columns) {
        Row.Values.push_back(Set == TSet::C ? kSetCodeB : kSetCodeC);
        Set = Set == TSet::C ? TSet::B : TSet::C;
    }
}

std::vector<TRow> LayOut(const std::string& Data, size_t Columns) {
    std::vector<TRow> rows;
    size_t pos = 0;
    while (pos < Data.size()) {
        TRow row{RowSet(Data, pos), {}};
        TSet set = row.Set;
        while (pos < Data.size() && row.Values.size() < Columns) {
            const size_t left = Columns - row.Values.size();
            const uint8_t byte = uint8_t(Data[pos]);
            const uint8_t c = byte & 0x7F;
            if (set == TSet::C) {
                if (TwoDigitsAt(Data, pos)) {
                    row.Values.push_back((c - '0') * 10 + (Data[pos + 1] - '0'));
                    pos += 2;
                } else if (left == 1) {
                    break; // a change of set only to end the row: the next row sets its own
                } else {
                    set = FirstSetAt(Data, pos);
                    row.Values.push_back(set == TSet::A ? kSetCodeA : kSetCodeB);
                }
                continue;
            }
            // Within a row C pays from an even run of four digits on when the change leaves room
            // for more digits than A or B would take.
            const size_t digits = DigitsAt(Data, pos);
            if (digits >= 4 && digits % 2 == 0 && left >= 3) {
                row.Values.push_back(kSetCodeC);
                set = TSet::C;
                continue;
            }
            if (byte >= 128) {
                // FNC4 and the character's low part, both in one row, in the set that has it.
                if (ForeignTo(set, c)) {
                    if (left < 3) break;
                    set = set == TSet::A ? TSet::B : TSet::A;
                    row.Values.push_back(set == TSet::A ? kSetCodeA : kSetCodeB);
                } else if (left < 2) {
                    break;
                }
                row.Values.push_back(set == TSet::A ? kSetCodeA : kSetCodeB);
                row.Values.push_back(ValueInSet(set, c));
                ++pos;
                continue;
            }
            if (!ForeignTo(set, c)) {
                row.Values.push_back(ValueInSet(set, c));
                ++pos;
                continue;
            }
            const TSet other = set == TSet::A ? TSet::B : TSet::A;
            const bool oneOnly = pos + 1 >= Data.size() || !ForeignTo(set, uint8_t(Data[pos + 1]) & 0x7F);
            if (left < 2) break; // neither a shifted character nor a change fits
            if (oneOnly) {
                row.Values.push_back(kSetShift);
                row.Values.push_back(ValueInSet(other, c));
                ++pos;
            } else {
                row.Values.push_back(other == TSet::A ? kSetCodeA : kSetCodeB);
                set = other;
            }
        }
        Fill(row, set, Columns, pos < Data.size() || rows.empty() || Columns - row.Values.size() < 2 ? 0 : 2);
        row.End = set;
        rows.push_back(std::move(row));
    }
    // The check characters end the last row, on a row of their own when that one is full or
    // the first.
    if (rows.size() < kMinRows || rows.back().Values.size() == Columns) {
        TRow row{TSet::B, {}};
        TSet set = TSet::B;
        Fill(row, set, Columns, 2);
        row.End = set;
        rows.push_back(std::move(row));
    }
    int32_t first = 0, second = 0;
    TextChecks(Data, first, second);
    rows.back().Values.push_back(NumberIn(rows.back().End, first));
    rows.back().Values.push_back(NumberIn(rows.back().End, second));
    return rows;
}

std::string ToBytes(const String& Barcode) {
    std::string data;
    for (const char16_t c : Barcode)
        data += char(uint8_t(c));
    return data;
}

int32_t AutoColumns(size_t Length) {
    const auto root = int32_t(std::sqrt(double(Length)));
    return std::max(kMinColumns, std::min(kMaxColumns, root));
}

} // namespace

TBarcode1D_CodablockF::TBarcode1D_CodablockF(TComponent* AOwner) : TBarcode1D(AOwner) {
    FDisplayText = dtNone;
}

const TPropertyTable& TBarcode1D_CodablockF::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishTextCSpacing(),
         IntegerProperty("Columns", &TBarcode1D_CodablockF::Columns, &TBarcode1D_CodablockF::SetColumns)});
    return Table;
}

void TBarcode1D_CodablockF::SetColumns(int32_t Value) {
    if (Value != 0 && (Value < kMinColumns || Value > kMaxColumns))
        throw EBarcode1DError("Columns takes 0 or a number from 4 to 62, not " + std::to_string(Value));
    SetAndResize(FColumns, Value);
}

void TBarcode1D_CodablockF::AssignTo(TComponent* Dest) const {
    if (auto* d = dynamic_cast<TBarcode1D_CodablockF*>(Dest)) d->FColumns = FColumns;
    TBarcode1D::AssignTo(Dest);
}

bool TBarcode1D_CodablockF::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && *ch <= 0xFF;
}

std::vector<std::vector<int32_t>> TBarcode1D_CodablockF::Rows(const String& Barcode, int32_t Columns) {
    // Two digits a value at the most: a longer text cannot fit, and is not laid out at all.
    if (Barcode.size() > 2 * kMaxRows * size_t(kMaxColumns)) return {};
    const std::string data = ToBytes(Barcode);
    // Columns chosen from the length widen until the rows fit; columns asked for stay.
    size_t columns = size_t(Columns == 0 ? AutoColumns(data.size()) : Columns);
    std::vector<TRow> rows = LayOut(data, columns);
    while (Columns == 0 && rows.size() > kMaxRows && columns < size_t(kMaxColumns))
        rows = LayOut(data, ++columns);
    if (rows.size() > kMaxRows) return {};
    std::vector<std::vector<int32_t>> result;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<int32_t> values = {kStartA, SetCharacter(rows[r].Set),
                                       RowIndicator(rows[r].Set, r, rows.size())};
        values.insert(values.end(), rows[r].Values.begin(), rows[r].Values.end());
        // Code 128's check: the start value, then each value times its position.
        int64_t sum = kStartA;
        for (size_t i = 1; i < values.size(); ++i)
            sum += int64_t(i) * values[i];
        values.push_back(int32_t(sum % 103));
        result.push_back(std::move(values));
    }
    return result;
}

bool TBarcode1D_CodablockF::CheckLength(const String& Barcode, bool) {
    // A character that cannot be encoded is reported as such, not as a length.
    for (const char16_t c : Barcode)
        if (c > 0xFF) return true;
    return !Barcode.empty() && !Rows(Barcode, FColumns).empty();
}

String TBarcode1D_CodablockF::LengthRule() {
    return u"1 character to 44 rows";
}

String TBarcode1D_CodablockF::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded = Barcode;
    std::vector<std::string> rows;
    for (const std::vector<int32_t>& values : Rows(Barcode, FColumns)) {
        std::string widths;
        for (const int32_t v : values)
            for (const char16_t w : Code128ValueWidths(v))
                widths += char(w);
        for (const char16_t w : Code128ValueWidths(kCode128Stop) + u"2") // Stop, termination bar
            widths += char(w);
        rows.push_back(StackedModules(widths));
    }
    return StackedPattern(rows, kRowHeight);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_CodablockF);

} // namespace stavora
