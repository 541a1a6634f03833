#pragma once
// Codablock-F: rows of Code 128 characters, each row begun with Start A, its code set and a
// row indicator (the first row's telling the row count), ended with its own modulo-103 check
// character and Stop; two modulo-86 check characters over the whole text end the last row.
// Latin-1 characters above 127 follow FNC4.
// Standard: AIM Europe Uniform Symbology, Codablock F.

#include "barcode/component/pBarcode1D.h"

#include <vector>

namespace stavora {

class TBarcode1D_CodablockF : public TBarcode1D {
public:
    explicit TBarcode1D_CodablockF(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_CodablockF);

    // Data characters a row, 4 to 62; 0 chooses from the length of the text.
    int32_t Columns() const { return FColumns; }
    void SetColumns(int32_t Value);

    void AssignTo(TComponent* Dest) const override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The symbol values of each row, Start A to the row's check character; empty when the
    // text takes more rows than a symbol has.
    static std::vector<std::vector<int32_t>> Rows(const String& Barcode, int32_t Columns);

protected:
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;

private:
    int32_t FColumns = 0;
};

} // namespace stavora
