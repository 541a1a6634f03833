#pragma once
// PDF417: rows of codewords between start and stop patterns, a row indicator at each end,
// 1 to 30 data columns and 3 to 90 rows, error correction at levels 0 to 8.
// Standard: ISO/IEC 15438:2015, PDF417 bar code symbology.

#include "barcode/pdf417/common/pPDF417Family.h"

namespace stavora {

class TBarcode1D_PDF417 : public TBarcode1D_PDF417Family {
public:
    explicit TBarcode1D_PDF417(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PDF417);

    // Error-correction level 0 to 8 (2^(level+1) codewords); -1 takes the level the data's
    // size calls for.
    int32_t ECLevel() const { return FECLevel; }
    void SetECLevel(int32_t Value);

    void AssignTo(TComponent* Dest) const override;

protected:
    std::vector<std::string> SymbolRows(const std::vector<int32_t>& Compacted, String& Refusal) override;
    int32_t MaxColumns() const override { return 30; }
    int32_t MinRows() const override { return 3; }
    int32_t MaxRows() const override { return 90; }
    String FormName() const override { return u"PDF417"; }
    // Compact PDF417 leaves out the right row indicator and ends each row with one bar.
    virtual bool Truncated() const { return false; }

private:
    int32_t FECLevel = -1;
};

} // namespace stavora
