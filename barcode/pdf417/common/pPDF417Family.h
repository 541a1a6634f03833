#pragma once
// What PDF417, compact PDF417 and MicroPDF417 share: text or bytes in (a text character is
// its Latin-1 byte), the data codewords from the compaction, the columns and rows people
// may fix, a refusal naming the limit when the data do not fit, and the symbol drawn as
// rows of modules, each row a few modules high.

#include "barcode/component/pBarcode1D.h"

#include <string>
#include <vector>

namespace stavora {

class TBarcode1D_PDF417Family : public TBarcode1D {
public:
    explicit TBarcode1D_PDF417Family(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PDF417Family);

    // Data columns; 0 lets the symbol choose.
    int32_t Columns() const { return FColumns; }
    void SetColumns(int32_t Value);
    // Rows; 0 lets the symbol choose.
    int32_t Rows() const { return FRows; }
    void SetRows(int32_t Value);

    void AssignTo(TComponent* Dest) const override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    String LengthRule() override;

protected:
    // The symbol's rows of modules ('1' a bar) for the compacted data codewords; empty, with
    // Refusal saying which limit, when they do not fit the size asked for.
    virtual std::vector<std::string> SymbolRows(const std::vector<int32_t>& Compacted, String& Refusal) = 0;
    // Whether the data open with a mode latch whatever their first mode.
    virtual bool LatchesFirstMode() const { return false; }
    // Modules a row is high.
    virtual int32_t RowModules() const { return 3; }
    virtual int32_t MaxColumns() const = 0;
    virtual int32_t MinRows() const = 0;
    virtual int32_t MaxRows() const = 0;
    // "PDF417", for the messages.
    virtual String FormName() const = 0;

    int32_t FColumns = 0;
    int32_t FRows = 0;

private:
    String FRefusal;
};

// A number as text, for the messages.
String PDF417Number(int64_t Value);

} // namespace stavora
