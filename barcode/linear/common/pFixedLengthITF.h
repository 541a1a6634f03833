#pragma once
// What the fixed-length interleaved codes (ITF-14, ITF-16, Identcode, Leitcode) share: a
// SplitText property, padding to the full length with leading zeros and the grouped
// human-readable text. Self names the class (so Assign accepts only its own kind) and
// gives its length and grouping as `static constexpr TFixedLengthText TextFormat`.

#include "barcode/core/pCommon1D.h"
#include "barcode/linear/pCode25Interleaved.h"

#include <string>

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
        this->SetAndRedraw(FSplitText, Value,
                           this->FDisplayText != dtNone); // nothing shown, nothing to redraw
    }

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override {
        if (Step == dtsPrepare)
            Parameters.Text = this->FormatFixedLengthText(
                Parameters.Text, Settings.DisplayText, Settings.AutoCheckDigit, FSplitText, Self::TextFormat);
        Base::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
    }
    // Without AutoCheckDigit exactly the full length; with it, up to one digit fewer (padded,
    // the check digit added) or the full number with its check digit, which is verified.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override {
        return AutoCheckDigit ? Barcode.size() <= FullLength() : Barcode.size() == FullLength();
    }
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override {
        if (const int32_t index = Base::FindInvalidChar(BarcodeText, AutoCheckDigit); index != 0)
            return index;
        const char16_t expected = ExpectedCheckDigit(BarcodeText.Barcode);
        if (expected != 0 && BarcodeText.Barcode.back() != expected) return int32_t(FullLength());
        return 0;
    }
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override {
        // A full-length text has passed its check digit: the computed one is the same.
        if (Barcode.size() == FullLength())
            return Base::Encode(Barcode.substr(0, FullLength() - 1), true, FullEncoded);
        return Base::Encode(PadLeft(Length(AutoCheckDigit), Barcode, u'0'), AutoCheckDigit, FullEncoded);
    }
    String InvalidCharReason(int32_t Index) override {
        const char16_t expected = ExpectedCheckDigit(this->FBarcode.Barcode);
        if (expected == 0 || size_t(Index) != FullLength()) return String();
        return u"check digit " + String(1, expected) + u" expected";
    }
    String LengthRule() override {
        const String full = Str(std::to_string(FullLength()).c_str());
        if (!this->FAutoCheckDigit) return full + u" digits";
        return Str(std::to_string(FullLength() - 1).c_str()) + u" or " + full + u" digits";
    }

protected:
    // The digits typed: one fewer when the check digit is added.
    static uint8_t Length(bool AutoCheckDigit) {
        return AutoCheckDigit ? Self::TextFormat.PaddedWithCheck : Self::TextFormat.PaddedWithoutCheck;
    }

    // The number with its check digit.
    static size_t FullLength() { return Self::TextFormat.PaddedWithoutCheck; }
    // The check digit a full-length text of digits must end in; 0 for any other text.
    char16_t ExpectedCheckDigit(const String& Barcode) {
        if (Barcode.size() != FullLength()) return 0;
        for (char16_t C : Barcode)
            if (C < u'0' || C > u'9') return 0;
        const String full = this->AddCheckDigit(Barcode.substr(0, FullLength() - 1));
        return full.size() == FullLength() ? full.back() : char16_t(0);
    }

    bool FSplitText = false;
};

} // namespace stavora
