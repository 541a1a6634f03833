/*
 * Checks, parses and encodes text for the PDF417 family. It compacts the text's Latin-1 bytes and
 * asks the subclass's SymbolRows for the rows. CheckLength runs the whole compaction and sizing
 * and stores any refusal. LengthRule returns that refusal, so it reports the last CheckLength
 * call. Encode repeats the same work and writes each row as a row header followed by one character
 * per module.
 */
#include "barcode/pdf417/common/pPDF417Family.h"

#include "barcode/pdf417/common/pPDF417Compaction.h"

#include <string>

namespace stavora {

namespace {

// The bytes a barcode stands for: a text character is its Latin-1 byte, a byte barcode holds
// its bytes as characters already. Characters beyond Latin-1 are left out (they are refused).
std::string BarcodeBytes(const String& Barcode) {
    std::string bytes;
    bytes.reserve(Barcode.size());
    for (const char16_t c : Barcode)
        if (c <= 0xFF) bytes += char(c);
    return bytes;
}

// Returns the 1-based position of the first character above 0xFF, or 0 when there is none; callers
// take 0 to mean the text can be carried.
int32_t FirstBeyondLatin1(const String& Barcode) {
    for (size_t i = 0; i < Barcode.size(); ++i)
        if (Barcode[i] > 0xFF) return int32_t(i) + 1;
    return 0;
}

} // namespace

String PDF417Number(int64_t Value) {
    const std::string digits = std::to_string(Value);
    return String(digits.begin(), digits.end());
}

TBarcode1D_PDF417Family::TBarcode1D_PDF417Family(TComponent* AOwner) : TBarcode1D(AOwner) {
    FHeight = 3;
    FDisplayText = dtNone;
}

const TPropertyTable& TBarcode1D_PDF417Family::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(),
         IntegerProperty("Columns", &TBarcode1D_PDF417Family::Columns, &TBarcode1D_PDF417Family::SetColumns),
         IntegerProperty("Rows", &TBarcode1D_PDF417Family::Rows, &TBarcode1D_PDF417Family::SetRows)});
    return Table;
}

void TBarcode1D_PDF417Family::SetColumns(int32_t Value) {
    // 0 leaves the choice to the subclass; a value outside 0 to MaxColumns throws before the field
    // changes.
    if (Value < 0 || Value > MaxColumns())
        throw EBarcode1DError("Columns takes 0 (chosen for the data) or 1 to " +
                              std::to_string(MaxColumns()) + ", not " + std::to_string(Value));
    SetAndRevalidate(FColumns, Value, true);
}

void TBarcode1D_PDF417Family::SetRows(int32_t Value) {
    // A nonzero value must lie between MinRows and MaxRows; 0 is always allowed.
    if (Value < 0 || Value > MaxRows() || (Value > 0 && Value < MinRows()))
        throw EBarcode1DError("Rows takes 0 (chosen for the data) or " + std::to_string(MinRows()) + " to " +
                              std::to_string(MaxRows()) + ", not " + std::to_string(Value));
    SetAndRevalidate(FRows, Value, true);
}

void TBarcode1D_PDF417Family::AssignTo(TComponent* Dest) const {
    // Only the column and row fields are copied here, and only when Dest is also a family member;
    // the base class copies the rest.
    if (auto* d = dynamic_cast<TBarcode1D_PDF417Family*>(Dest)) {
        d->FColumns = FColumns;
        d->FRows = FRows;
    }
    TBarcode1D::AssignTo(Dest);
}

bool TBarcode1D_PDF417Family::CheckLength(const String& Barcode, bool) {
    FRefusal.clear();
    if (Barcode.empty()) {
        FRefusal = FormName() + u" needs at least one character";
        return false;
    }
    // A character the symbol cannot carry is reported by position instead.
    if (FirstBeyondLatin1(Barcode) != 0) return true;
    // Digits, the densest, take a codeword for almost every three: a longer text fits no size,
    // and is refused before its compaction costs time in its length.
    constexpr size_t MostCharacters = 3 * 928;
    // 3 times 928 is 2784 characters. Anything longer is refused without compaction, since even
    // digits could not fit.
    if (Barcode.size() > MostCharacters) {
        FRefusal = FormName() + u" cannot hold " + PDF417Number(int64_t(Barcode.size())) +
                   u" characters; no size holds more than " + PDF417Number(MostCharacters);
        return false;
    }
    // The rows are discarded; only the refusal matters here, and an empty FRefusal means the data
    // fit.
    SymbolRows(PDF417Compact(BarcodeBytes(Barcode), LatchesFirstMode()), FRefusal);
    return FRefusal.empty();
}

String TBarcode1D_PDF417Family::LengthRule() {
    return FRefusal;
}

int32_t TBarcode1D_PDF417Family::FindInvalidChar(const TBarcodeText& BarcodeText, bool) {
    return FirstBeyondLatin1(BarcodeText.Barcode);
}

String TBarcode1D_PDF417Family::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                             int32_t& ErrorIndex) {
    ErrorIndex = FirstBeyondLatin1(BarcodeText.Barcode);
    FullEncoded = BarcodeText.Encoding == beUnicode ? BarcodeText.Barcode
                                                    : AnsiToString(StringToBytes(BarcodeText.Barcode));
    // An empty result means a character beyond Latin-1 at ErrorIndex, counted from 1.
    return ErrorIndex == 0 ? BarcodeText.Barcode : String();
}

String TBarcode1D_PDF417Family::Encode(const String& Barcode, bool, String&) {
    // Empty or unrepresentable text encodes to an empty pattern. So does a refused size, because
    // SymbolRows then returns no rows.
    if (Barcode.empty() || FirstBeyondLatin1(Barcode) != 0) return String();
    String refusal;
    const std::vector<std::string> rows =
        SymbolRows(PDF417Compact(BarcodeBytes(Barcode), LatchesFirstMode()), refusal);
    String pattern;
    for (const std::string& row : rows) {
        pattern += PatternRowHeader(RowModules(), false);
        for (const char module : row)
            pattern += module == '1' ? u'5' : u'0';
    }
    return pattern;
}

} // namespace stavora
