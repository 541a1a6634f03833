#include "barcode/linear/pCode25Datalogic.h"

namespace stavora {

namespace {
constexpr size_t kMatrixStartBar = 2; // "70" of the Matrix start; "5050" stays as our start
constexpr size_t kMatrixStop = 5;     // "70505"
} // namespace

TBarcode1D_Code25Datalogic::TBarcode1D_Code25Datalogic(TComponent* AOwner)
    : TBarcode1D_Code25Matrix(AOwner) {}

String TBarcode1D_Code25Datalogic::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String matrix = TBarcode1D_Code25Matrix::Encode(Barcode, AutoCheckDigit, FullEncoded);
    return matrix.substr(kMatrixStartBar, matrix.size() - kMatrixStartBar - kMatrixStop) + u"605";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25Datalogic);

} // namespace stavora
