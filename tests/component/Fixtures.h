#pragma once
// Small symbologies for the component tests.

#include "barcode/component/pBarcode1D.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace stavora::test {

constexpr TColor clBlue = 0xFF0000;

// Digits only, 1 to MaxLength of them. Each digit is a two-module bar and a one-module space,
// and a one-module bar closes the symbol, so N digits are 3N + 1 modules wide (Ratio 2).
// The check digit is the digit sum modulo 10.
class TDigitsBarcode : public TBarcode1D {
public:
    using TBarcode1D::TBarcode1D;
    std::string ClassName() const override { return "TDigitsBarcode"; }
    static const TPropertyTable& ClassProperties() {
        static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                          {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(),
                                           PublishTextCSpacing(), PublishTextHSpacing(),
                                           PublishExtraFontSize()});
        return Table;
    }
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    // When non-zero, FindInvalidChar reports this instead of looking at the text.
    int32_t ForcedInvalid = 0;
    size_t MaxLength = 12;

    bool CheckLength(const String& Barcode, bool) override {
        return !Barcode.empty() && Barcode.size() <= MaxLength;
    }
    bool IsValidChar(const String& Barcode, int32_t Index, bool) override {
        const char16_t c = Barcode[Index - 1];
        return c >= u'0' && c <= u'9';
    }
    int32_t FindInvalidChar(const TBarcodeText& Text, bool AutoCheckDigit) override {
        return ForcedInvalid ? ForcedInvalid : TBarcode1D::FindInvalidChar(Text, AutoCheckDigit);
    }
    String AddCheckDigit(const String& Barcode) override {
        int32_t sum = 0;
        for (char16_t c : Barcode)
            sum += c - u'0';
        return Barcode + char16_t(u'0' + sum % 10);
    }
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override {
        TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
        String pattern;
        for (size_t i = 0; i < FullEncoded.size(); ++i)
            pattern += u"60";
        return pattern + u"5";
    }

    // The protected surface the tests look at.
    using TBarcode1D::GetSettings;
    using TBarcode1D::Verified;
};

// Records, in order, the composite hooks and Changed calls with what the component looked
// like at that moment, and OnChange:
//   "C+" / "C-"   ClearForComposite with a symbol still recorded in the image / erased
//   "H"           ChangeForComposite
//   "n+V", "N-v"  Changed(False) / Changed(True); symbol recorded / erased; verified / not
//   "O"           OnChange
class TRecordingBarcode : public TDigitsBarcode {
public:
    explicit TRecordingBarcode(TComponent* Owner = nullptr) : TDigitsBarcode(Owner) {
        OnChange = [this](TComponent*) { Log.push_back("O"); };
    }
    std::string ClassName() const override { return "TRecordingBarcode"; }

    std::vector<std::string> Log;

    void ClearForComposite() override { Log.push_back(std::string("C") + Drawn()); }
    void ChangeForComposite() override { Log.push_back("H"); }
    void Changed(bool Notify) override {
        Log.push_back(std::string(Notify ? "N" : "n") + Drawn() + (Verified() ? "V" : "v"));
        TDigitsBarcode::Changed(Notify);
    }

    std::string Joined() const {
        std::string s;
        for (const auto& e : Log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }

private:
    const char* Drawn() const { return LockedRect().IsEmpty() ? "-" : "+"; }
};

// Columns of row Y that are not white, as a run-length string of the bitmap's pixels: 'B' for
// a bar-coloured pixel, '.' for white.
inline std::string Row(const TBitmap& Bitmap, int32_t Y, int32_t From = 0, int32_t To = -1) {
    if (To < 0) To = Bitmap.Width() - 1;
    std::string s;
    for (int32_t x = From; x <= To; ++x)
        s += Bitmap.Pixel(x, Y) == clWhite ? '.' : 'B';
    return s;
}

inline std::string Column(const TBitmap& Bitmap, int32_t X, int32_t From = 0, int32_t To = -1) {
    if (To < 0) To = Bitmap.Height() - 1;
    std::string s;
    for (int32_t y = From; y <= To; ++y)
        s += Bitmap.Pixel(X, y) == clWhite ? '.' : 'B';
    return s;
}

// Bounding box of the pixels that are not white; all zero for a blank bitmap.
inline TRect InkBounds(const TBitmap& Bitmap) {
    TRect r{INT32_MAX, INT32_MAX, -1, -1};
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
        for (int32_t x = 0; x < Bitmap.Width(); ++x)
            if (Bitmap.Pixel(x, y) != clWhite) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r.Right < 0 ? TRect{} : r;
}

inline void FillWhite(TBitmap& Bitmap) {
    TCanvas& c = Bitmap.Canvas();
    c.Brush = TBrush{clWhite, bsSolid};
    c.Pen.Color = clWhite;
    c.FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
}

} // namespace stavora::test
