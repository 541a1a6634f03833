#include "barcode/linear/pCode25.h"

#include "barcode/core/pCheck.h"

namespace stavora {

namespace {

// One row per character '0'..'9' and ':', five elements each, '1' = wide.
constexpr std::array<std::string_view, 11> kFlags = {
    "00110", // 0
    "10001", // 1
    "01001", // 2
    "11000", // 3
    "00101", // 4
    "10100", // 5
    "01100", // 6
    "00011", // 7
    "10010", // 8
    "01010", // 9
    "00000", // ':' pads an odd interleaved text on the right
};

} // namespace

TBarcode1D_Code25::TBarcode1D_Code25(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Code25::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(), {
                                                                          PublishBarcode(),
                                                                          PublishRatio(),
                                                                          PublishTextCSpacing(),
                                                                      });
    return Table;
}

bool TBarcode1D_Code25::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_Code25::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitGS1(Barcode);
}

String TBarcode1D_Code25::WithCheckDigit(const String& Barcode, bool AutoCheckDigit) {
    return AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
}

std::string_view TBarcode1D_Code25::Flags(char16_t Char) {
    // Callers pass validated digits or the pad character; anything else encodes as ':'.
    const int index = Char >= u'0' && Char <= u':' ? Char - u'0' : 10;
    return kFlags[index];
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25);

} // namespace stavora
