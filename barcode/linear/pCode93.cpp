#include "barcode/linear/pCode93.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Values 0..42 are the data characters; '[', ']', '{', '}' stand for the shift characters
// ($), (%), (/), (+); '*' is start/stop.
constexpr std::u16string_view kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}*";
constexpr int32_t kDataCharacters = 43;
constexpr int32_t kStartStop = 47;

// Module counts of each value: six elements, bar first, nine modules.
constexpr std::array<std::string_view, 48> kWidths = {
    "131112", // 0
    "111213", // 1
    "111312", // 2
    "111411", // 3
    "121113", // 4
    "121212", // 5
    "121311", // 6
    "111114", // 7
    "131211", // 8
    "141111", // 9
    "211113", // A
    "211212", // B
    "211311", // C
    "221112", // D
    "221211", // E
    "231111", // F
    "112113", // G
    "112212", // H
    "112311", // I
    "122112", // J
    "132111", // K
    "111123", // L
    "111222", // M
    "111321", // N
    "121122", // O
    "131121", // P
    "212112", // Q
    "212211", // R
    "211122", // S
    "211221", // T
    "221121", // U
    "222111", // V
    "112122", // W
    "112221", // X
    "122121", // Y
    "123111", // Z
    "121131", // -
    "311112", // .
    "311211", // space
    "321111", // $
    "112131", // /
    "113121", // +
    "211131", // %
    "121221", // ($)
    "312111", // (%)
    "311121", // (/)
    "122211", // (+)
    "111141", // start/stop
};

int32_t ValueOf(char16_t Char) {
    const auto pos = kAlphabet.find(Char);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

void AppendWidths(String& Widths, int32_t Value) {
    for (char c : kWidths[Value])
        Widths += char16_t(c);
}

} // namespace

TBarcode1D_Code93::TBarcode1D_Code93(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Code93::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(), {
                                                                          PublishBarcode(),
                                                                          PublishRatio(),
                                                                          PublishAutoCheckDigit(),
                                                                          PublishTextCSpacing(),
                                                                          PublishTextHSpacing(),
                                                                      });
    return Table;
}

bool TBarcode1D_Code93::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const int32_t value = ValueOf(*found);
    return value >= 0 && value < kDataCharacters;
}

String TBarcode1D_Code93::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckCharsCK(Barcode, String(kAlphabet), 20, 15, 47, false);
}

String TBarcode1D_Code93::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    String widths;
    AppendWidths(widths, kStartStop);
    for (char16_t c : FullEncoded) {
        // Only validated text reaches here; a stray character is left out rather than guessed.
        const int32_t value = ValueOf(c);
        if (value >= 0) AppendWidths(widths, value);
    }
    AppendWidths(widths, kStartStop);
    widths += u'1'; // termination bar
    return WidthsToPattern(widths);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code93);

} // namespace stavora
