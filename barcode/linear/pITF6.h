#pragma once
// ITF-6: six interleaved digits without check digit, framed by bearer bars and wide side
// spacings; the base of ITF-14 and ITF-16. The human-readable text always stays outside
// the bearer frame.
// Standard: ISO/IEC 16390:2007 symbols of six digits with bearer bars.

#include "barcode/linear/pCode25Interleaved.h"

namespace stavora {

// Bearer bars on all four sides, or only above and below the bars.
enum TBearerBars : uint8_t { bbFourSides, bbTopBottom };

class TBarcode1D_ITF6 : public TBarcode1D_Code25InterleavedCustom {
public:
    explicit TBarcode1D_ITF6(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_ITF6);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_ITF6>(Source); }

    TBearerBars BearerBars() const { return FBearerBars; }
    void SetBearerBars(TBearerBars Value);
    // In modules; values below 1 are ignored.
    int32_t BearerWidth() const { return FBearerWidth; }
    void SetBearerWidth(int32_t Value);
    // Blank space between the bearer (or the symbol's edge) and the bars, in modules;
    // negative values are ignored.
    int32_t LeftSpacing() const { return FLeftSpacing; }
    void SetLeftSpacing(int32_t Value);
    int32_t RightSpacing() const { return FRightSpacing; }
    void SetRightSpacing(int32_t Value);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    void DoDrawBarcode(TCanvas* Canvas, const TBarcodeSettings& Settings,
                       const TBarcodeParameters& Parameters) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    void GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded, TDisplayText DisplayText,
                       TTextAlignment TextAlignment, int32_t& LeftWidth, int32_t& RightWidth,
                       int32_t& LeftSpacing, int32_t& RightSpacing, int32_t& LeftTextHeight,
                       int32_t& RightTextHeight, double DensityRate, int32_t VDPI, int32_t Angle) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    TBearerBars FBearerBars = bbFourSides;
    int32_t FBearerWidth = 3;
    int32_t FLeftSpacing = 10;
    int32_t FRightSpacing = 10;
};

} // namespace stavora
