#include "barcode/linear/pCode25Interleaved.h"

#include "barcode/core/pCommon1D.h"

namespace stavora {

TBarcode1D_Code25InterleavedCustom::TBarcode1D_Code25InterleavedCustom(TComponent* AOwner)
    : TBarcode1D_Code25(AOwner) {}

void TBarcode1D_Code25InterleavedCustom::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_Code25InterleavedCustom*>(Dest)) dest->FPadding = FPadding;
    TBarcode1D_Code25::AssignTo(Dest);
}

void TBarcode1D_Code25InterleavedCustom::Assign(TComponent* Source) {
    AssignOwnKind<TBarcode1D_Code25Interleaved>(Source);
}

void TBarcode1D_Code25InterleavedCustom::SetPadding(TCode25InterleavedPadding Value) {
    SetAndAnnounce(FPadding, Value);
}

String TBarcode1D_Code25InterleavedCustom::Encode(const String& Barcode, bool AutoCheckDigit,
                                                  String& FullEncoded) {
    FullEncoded = WithCheckDigit(Barcode, AutoCheckDigit);
    // The pad character belongs to the encoded text; the check digit was computed without it.
    if (FullEncoded.size() % 2 != 0) {
        if (FPadding == cipLeft)
            FullEncoded.insert(FullEncoded.begin(), u'0');
        else
            FullEncoded += u':';
    }
    String pattern = u"5050";
    for (size_t i = 0; i + 1 < FullEncoded.size(); i += 2) {
        const std::string_view bars = Flags(FullEncoded[i]);
        const std::string_view spaces = Flags(FullEncoded[i + 1]);
        for (size_t k = 0; k < 5; ++k) {
            pattern += bars[k] == '1' ? u'6' : u'5';
            pattern += spaces[k] == '1' ? u'1' : u'0';
        }
    }
    pattern += u"605";
    return pattern;
}

String TBarcode1D_Code25InterleavedCustom::FormatFixedLengthText(const String& Text, TDisplayText DisplayText,
                                                                 bool AutoCheckDigit, bool SplitText,
                                                                 const TFixedLengthText& Format) {
    if (DisplayText == dtNone) return Text;
    const bool typed = DisplayText == dtBarcode;
    const String digits =
        typed ? PadLeft(AutoCheckDigit ? Format.PaddedWithCheck : Format.PaddedWithoutCheck, Text, u'0')
              : Text;
    if (!SplitText) return typed ? digits.substr(0, Format.PaddedWithoutCheck - 1) : digits;

    String grouped;
    size_t from = 0;
    for (size_t g = 0; g < Format.Groups.size() && Format.Groups[g] > 0; ++g) {
        if (g > 0) grouped += Format.Separators[g - 1];
        if (from < digits.size()) grouped += digits.substr(from, Format.Groups[g]);
        from += Format.Groups[g];
    }
    return typed ? grouped.substr(0, Format.SplitCut) : grouped;
}

TBarcode1D_Code25Interleaved::TBarcode1D_Code25Interleaved(TComponent* AOwner)
    : TBarcode1D_Code25InterleavedCustom(AOwner) {}

const TPropertyTable& TBarcode1D_Code25Interleaved::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_Code25::ClassProperties(),
        {
            EnumProperty("Padding", {"cipLeft", "cipRight"}, &TBarcode1D_Code25InterleavedCustom::Padding,
                         &TBarcode1D_Code25InterleavedCustom::SetPadding),
            PublishAutoCheckDigit(),
            PublishTextHSpacing(),
        });
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code25InterleavedCustom);
STAVORA_REGISTER_BARCODE(TBarcode1D_Code25Interleaved);

} // namespace stavora
