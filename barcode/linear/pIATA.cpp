#include "barcode/linear/pIATA.h"

namespace stavora {

namespace {
constexpr size_t kIndustrialStart = 6;
constexpr size_t kIndustrialStop = 5;
} // namespace

TBarcode1D_IATA::TBarcode1D_IATA(TComponent* AOwner) : TBarcode1D_Code25Industrial(AOwner) {}

String TBarcode1D_IATA::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String industrial = TBarcode1D_Code25Industrial::Encode(Barcode, AutoCheckDigit, FullEncoded);
    const String characters =
        industrial.substr(kIndustrialStart, industrial.size() - kIndustrialStart - kIndustrialStop);
    return u"5050" + characters + u"605";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_IATA);

} // namespace stavora
