#pragma once
// GS1 DataBar Expanded Stacked: the Expanded symbol's characters on several rows of an even
// number of segments (characters) each, 34 modules high, with three separator rows between
// two rows.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/pDataBarExpanded.h"

namespace stavora {

class TBarcode1D_DataBarExpandedStacked : public TBarcode1D_DataBarExpanded {
public:
    explicit TBarcode1D_DataBarExpandedStacked(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_DataBarExpandedStacked);

    // Characters a row: even, from 2 to 20.
    int32_t SegmentsPerRow() const { return FSegmentsPerRow; }
    void SetSegmentsPerRow(int32_t Value);

    void AssignTo(TComponent* Dest) const override;

protected:
    String RowsPattern(const std::vector<std::array<int32_t, 8>>& Characters) override;
    String FormName() const override { return u"GS1 DataBar Expanded Stacked"; }
    int32_t StackedSegments() const override { return FSegmentsPerRow; }

private:
    int32_t FSegmentsPerRow = 4;
};

} // namespace stavora
