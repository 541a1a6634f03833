#pragma once
// What the fixed-length interleaved codes (ITF-14, ITF-16, Identcode, Leitcode) share: a
// SplitText property, padding to the full length with leading zeros and the grouped
// human-readable text. Self names the class (so Assign accepts only its own kind) and
// gives its length and grouping as `static constexpr TFixedLengthText TextFormat`.

#include "barcode/core/pCommon1D.h"
#include "barcode/linear/pCode25Interleaved.h"

namespace stavora {

template <class Self, class Base> class TFixedLengthITF : public Base {
public:
    using Base::Base;

    void AssignTo(TComponent* Dest) const override {
        if (auto* dest = dynamic_cast<Self*>(Dest)) dest->FSplitText = FSplitText;
        Base::AssignTo(Dest);
    }
    void Assign(TComponent* Source) override { this->template AssignOwnKind<Self>(Source); }

    // Shows the human-readable text in its customary groups.
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value) {
        this->SetAndRedraw(FSplitText, Value, this->FDisplayText != dtNone); // nothing shown, nothing to redraw
    }

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override {
        if (Step == dtsPrepare)
            Parameters.Text = this->FormatFixedLengthText(
                Parameters.Text, Settings.DisplayText, Settings.AutoCheckDigit, FSplitText, Self::TextFormat);
        Base::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
    }
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override {
        return Barcode.size() <= Length(AutoCheckDigit);
    }
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override {
        return Base::Encode(PadLeft(Length(AutoCheckDigit), Barcode, u'0'), AutoCheckDigit, FullEncoded);
    }

protected:
    // The digits typed: one fewer when the check digit is added.
    static uint8_t Length(bool AutoCheckDigit) {
        return AutoCheckDigit ? Self::TextFormat.PaddedWithCheck : Self::TextFormat.PaddedWithoutCheck;
    }

    bool FSplitText = false;
};

} // namespace stavora
