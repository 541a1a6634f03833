#include "barcode/gs1databar/pDataBarStackedOmni.h"

#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

namespace stavora {

namespace {

// The finder patterns' columns: after the guard and the outside character on the top row,
// after the guard and the inside character on the bottom row; 15 modules each.
constexpr size_t TopFinder = 18, BottomFinder = 17, FinderModules = 15;

} // namespace

TBarcode1D_DataBarStackedOmni::TBarcode1D_DataBarStackedOmni(TComponent* AOwner)
    : TBarcode1D_DataBarGTIN(AOwner) {
    FHeight = 69;
}

String TBarcode1D_DataBarStackedOmni::EncodeGTIN(uint64_t Value, bool Linked) {
    std::string top, bottom;
    DataBarStackedRows(EncodeDataBarOmni(Value + (Linked ? 10000000000000ULL : 0)), top, bottom);
    return DataBarPatternRow(top, 33, false) +
           DataBarPatternRow(DataBarOmniSeparator(top, TopFinder, TopFinder + FinderModules - 1), 1, true) +
           DataBarPatternRow(DataBarMiddleSeparator(top.size()), 1, true) +
           DataBarPatternRow(DataBarOmniSeparator(bottom, BottomFinder, BottomFinder + FinderModules - 1), 1,
                             true) +
           DataBarPatternRow(bottom, 33, false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarStackedOmni);

} // namespace stavora
