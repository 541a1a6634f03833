#pragma once
// MicroPDF417: one to four columns of PDF417 codewords between row address patterns (a
// centre column of them too from three columns on), 4 to 44 rows in 34 fixed sizes, each
// with its own error correction; no start or stop pattern but a closing bar.
// Standard: ISO/IEC 24728:2006, MicroPDF417 bar code symbology.

#include "barcode/pdf417/common/pPDF417Family.h"

namespace stavora {

class TBarcode1D_MicroPDF417 : public TBarcode1D_PDF417Family {
public:
    explicit TBarcode1D_MicroPDF417(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_MicroPDF417);

protected:
    std::vector<std::string> SymbolRows(const std::vector<int32_t>& Compacted, String& Refusal) override;
    bool LatchesFirstMode() const override { return true; }
    int32_t RowModules() const override { return 2; }
    int32_t MaxColumns() const override { return 4; }
    int32_t MinRows() const override { return 4; }
    int32_t MaxRows() const override { return 44; }
    String FormName() const override { return u"MicroPDF417"; }
};

} // namespace stavora
