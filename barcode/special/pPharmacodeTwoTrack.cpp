#include "barcode/special/pPharmacodeTwoTrack.h"

namespace stavora {

namespace {

constexpr int64_t TwoTrackLimit = 64570081;

} // namespace

TBarcode1D_PharmacodeTwoTrack::TBarcode1D_PharmacodeTwoTrack(TComponent* AOwner) : TBarcode1D(AOwner) {
    FBarColors.fill(clBlack);
}

const TPropertyTable& TBarcode1D_PharmacodeTwoTrack::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

TColor TBarcode1D_PharmacodeTwoTrack::BarColors(int32_t Index) const {
    CheckPharmacodeColorIndex(Index);
    return FBarColors[Index];
}

void TBarcode1D_PharmacodeTwoTrack::SetBarColors(int32_t Index, TColor Value) {
    CheckPharmacodeColorIndex(Index);
    if (FBarColors[Index] == Value) return;
    Erase();
    FBarColors[Index] = Value;
    Changed(false);
}

void TBarcode1D_PharmacodeTwoTrack::SetBarColor(TColor Value) {
    if (Value == FBarColor) return;
    Erase();
    FollowBarColor(FBarColors, FBarColor, Value);
    FBarColor = Value;
    Changed(false);
}

void TBarcode1D_PharmacodeTwoTrack::AdjustElement(int32_t Index, TElementKind Kind, TColor& Color,
                                                  int32_t& Left, int32_t& Top, int32_t& Width,
                                                  int32_t& Height) {
    TBarcode1D::AdjustElement(Index, Kind, Color, Left, Top, Width, Height);
    if (Kind != ekBar && Kind != ekUpperHalf && Kind != ekLowerHalf) return;
    const int32_t Slot = PharmacodeSlotOfElement(FLines, Index);
    if (Slot >= 0 && Slot < PharmacodeColorSlots) Color = FBarColors[Slot];
}

bool TBarcode1D_PharmacodeTwoTrack::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return PharmacodeValue(Barcode, TwoTrackLimit) < TwoTrackLimit;
}

bool TBarcode1D_PharmacodeTwoTrack::IsValidChar(const String& Barcode, int32_t Index,
                                                bool /*AutoCheckDigit*/) {
    return Index >= 1 && Index <= int32_t(Barcode.size()) && Barcode[Index - 1] >= u'0' &&
           Barcode[Index - 1] <= u'9';
}

String TBarcode1D_PharmacodeTwoTrack::Encode(const String& Barcode, bool /*AutoCheckDigit*/,
                                             String& FullEncoded) {
    FullEncoded = Barcode;
    int64_t Value = PharmacodeValue(Barcode, TwoTrackLimit);
    // Past the limit the symbol would need more bars than there are colour slots.
    if (Value >= TwoTrackLimit) Value = 0;
    String Raw;
    while (Value > 0) {
        switch (Value % 3) {
        case 0:
            Raw.insert(0, u"05"); // full bar
            Value = (Value - 3) / 3;
            break;
        case 1:
            Raw.insert(0, u"09"); // lower half
            Value = (Value - 1) / 3;
            break;
        default:
            Raw.insert(0, u"04"); // upper half
            Value = (Value - 2) / 3;
            break;
        }
    }
    FLines = int32_t(Raw.size() / 2);
    return MarkColorChanges(std::move(Raw), FBarColors, u'1');
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PharmacodeTwoTrack);

} // namespace stavora
