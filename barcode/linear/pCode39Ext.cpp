/*
 * Full-ASCII Code 39. Any character below 128 is accepted and mapped through FullAsciiTable to one
 * or two Code 39 characters. The mapped text goes through the plain Code 39 Encode, so the check
 * character is derived from the mapped characters. FullEncoded then reports the typed text, not
 * the mapped one.
 */
#include "barcode/linear/pCode39Ext.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// One row per character code 0..127.
constexpr std::array<std::u16string_view, 128> FullAsciiTable = {
    u"%U", u"$A", u"$B", u"$C", u"$D", u"$E", u"$F", u"$G", // 0..7
    u"$H", u"$I", u"$J", u"$K", u"$L", u"$M", u"$N", u"$O", // 8..15
    u"$P", u"$Q", u"$R", u"$S", u"$T", u"$U", u"$V", u"$W", // 16..23
    u"$X", u"$Y", u"$Z", u"%A", u"%B", u"%C", u"%D", u"%E", // 24..31
    u" ",  u"/A", u"/B", u"/C", u"/D", u"/E", u"/F", u"/G", // 32..39
    u"/H", u"/I", u"/J", u"/K", u"/L", u"-",  u".",  u"/O", // 40..47
    u"0",  u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  // 48..55
    u"8",  u"9",  u"/Z", u"%F", u"%G", u"%H", u"%I", u"%J", // 56..63
    u"%V", u"A",  u"B",  u"C",  u"D",  u"E",  u"F",  u"G",  // 64..71
    u"H",  u"I",  u"J",  u"K",  u"L",  u"M",  u"N",  u"O",  // 72..79
    u"P",  u"Q",  u"R",  u"S",  u"T",  u"U",  u"V",  u"W",  // 80..87
    u"X",  u"Y",  u"Z",  u"%K", u"%L", u"%M", u"%N", u"%O", // 88..95
    u"%W", u"+A", u"+B", u"+C", u"+D", u"+E", u"+F", u"+G", // 96..103
    u"+H", u"+I", u"+J", u"+K", u"+L", u"+M", u"+N", u"+O", // 104..111
    u"+P", u"+Q", u"+R", u"+S", u"+T", u"+U", u"+V", u"+W", // 112..119
    u"+X", u"+Y", u"+Z", u"%P", u"%Q", u"%R", u"%S", u"%T", // 120..127
};

} // namespace

TBarcode1D_Code39Ext::TBarcode1D_Code39Ext(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {}

const TPropertyTable& TBarcode1D_Code39Ext::ClassProperties() {
    // Adds no properties of its own and inherits those of Code 39.
    static const TPropertyTable Table(&TBarcode1D_Code39::ClassProperties(), {});
    return Table;
}

bool TBarcode1D_Code39Ext::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    // Any code 0..127 passes; an index outside the text gives false.
    return ch && *ch < 128;
}

String TBarcode1D_Code39Ext::MapFullAscii(const String& Text) {
    String mapped;
    // Each character maps to at most two characters.
    mapped.reserve(Text.size() * 2);
    for (char16_t ch : Text)
        if (ch < FullAsciiTable.size()) mapped += FullAsciiTable[ch];
    return mapped;
}

String TBarcode1D_Code39Ext::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    String mappedFull;
    // mappedFull receives the full text of the mapped characters as the Code 39 Encode produced
    // it.
    const String pattern = TBarcode1D_Code39::Encode(MapFullAscii(Barcode), AutoCheckDigit, mappedFull);
    FullEncoded = Barcode;
    // With AutoCheckDigit, the last character of the mapped full text is appended to the typed
    // text. The empty test keeps back() off an empty string.
    if (AutoCheckDigit && !mappedFull.empty()) FullEncoded += mappedFull.back();
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code39Ext);

} // namespace stavora
