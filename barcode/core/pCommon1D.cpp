#include "barcode/core/pCommon1D.h"

#include "platform/Printer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace stavora {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to their C1 control codes.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

int32_t Round(double Value) {
    if (std::isnan(Value)) return 0;
    constexpr double Lo = std::numeric_limits<int32_t>::min();
    constexpr double Hi = std::numeric_limits<int32_t>::max();
    if (Value <= Lo) return std::numeric_limits<int32_t>::min();
    if (Value >= Hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::nearbyint(Value));
}

String BytesToString(const AnsiString& Data) {
    String s(Data.size(), u'\0');
    for (size_t i = 0; i < Data.size(); ++i)
        s[i] = static_cast<uint8_t>(Data[i]);
    return s;
}

AnsiString StringToBytes(const String& S) {
    AnsiString a(S.size(), '\0');
    for (size_t i = 0; i < S.size(); ++i)
        a[i] = static_cast<char>(S[i] & 0xFF);
    return a;
}

String AnsiToString(const AnsiString& Data) {
    String s(Data.size(), u'\0');
    for (size_t i = 0; i < Data.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(Data[i]);
        s[i] = (b >= 0x80 && b <= 0x9F) ? Cp1252High[b - 0x80] : char16_t(b);
    }
    return s;
}

bool IsAnsiChar(char16_t C) {
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return true;
    return std::find(Cp1252High.begin(), Cp1252High.end(), C) != Cp1252High.end();
}

AnsiString StringToAnsi(const String& S, char ReplacementChar) {
    AnsiString a;
    a.reserve(S.size());
    for (char16_t c : S) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            a.push_back(static_cast<char>(c));
            continue;
        }
        char mapped = ReplacementChar;
        for (size_t i = 0; i < Cp1252High.size(); ++i)
            if (Cp1252High[i] == c) mapped = static_cast<char>(0x80 + i);
        a.push_back(mapped);
    }
    return a;
}

String Str(const char* Ascii) {
    String s;
    for (; *Ascii; ++Ascii)
        s.push_back(static_cast<uint8_t>(*Ascii));
    return s;
}

String WidthsToPattern(const String& Widths) {
    String pattern(Widths);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = (i % 2 == 0) ? pattern[i] + 4 : pattern[i] - 1;
    return pattern;
}

String PadLeft(uint8_t Len, const String& S, char16_t PadChar) {
    String padded;
    if (S.size() < Len) padded.assign(Len - S.size(), PadChar);
    padded += S;
    return padded.substr(0, Len);
}

// ---- Resolution and units ----

int32_t GetPrinterDPI(bool Horizontal) {
    const int32_t dpi = Horizontal ? Printer().HorizontalDPI() : Printer().VerticalDPI();
    return dpi > 0 ? dpi : 300;
}

int32_t MillimetersToPixelsX(double Value, int32_t DPI) {
    if (DPI == 0) DPI = GetPrinterDPI(true);
    return Round(DPI * Value / 25.4);
}

int32_t MillimetersToPixelsY(double Value, int32_t DPI) {
    if (DPI == 0) DPI = GetPrinterDPI(false);
    return Round(DPI * Value / 25.4);
}

double PixelsToMillimetersX(int32_t Value, int32_t DPI) {
    if (DPI == 0) DPI = GetPrinterDPI(true);
    return Value * 25.4 / DPI;
}

double PixelsToMillimetersY(int32_t Value, int32_t DPI) {
    if (DPI == 0) DPI = GetPrinterDPI(false);
    return Value * 25.4 / DPI;
}

// ---- Text measuring ----

void GetTextRates(TCanvas* Canvas, const String& Text, const TFont* Font, int32_t Angle, double& HRate,
                  double& VRate, int32_t VDPI) {
    HRate = 1;
    VRate = 1;
    if (!Canvas) return;
    const TFont& font = Font ? *Font : Canvas->Font();

    const TDeviceFont previous = Canvas->SelectFont(MakeDeviceFont(font, VDPI, 0));
    const int32_t w0 = Canvas->TextWidth(Text);
    const int32_t h0 = Canvas->TextHeight(Text);
    Canvas->SelectFont(MakeDeviceFont(font, VDPI, Angle));
    const int32_t w1 = Canvas->TextWidth(Text);
    const int32_t h1 = Canvas->TextHeight(Text);
    Canvas->SelectFont(previous);

    // A device that reports nothing for the rotated font leaves the extents uncorrected.
    if (w1 != 0) HRate = double(w0) / w1;
    if (h1 != 0) VRate = double(h0) / h1;
}

void MeasureText(int32_t& Width, int32_t& Height, TCanvas& Canvas, const String& Text, double HRate,
                 double VRate, int32_t CharSpacing, double DensityRate) {
    Canvas.SetTextCharacterExtra(0);
    const int32_t e = Round(CharSpacing / HRate);
    const int32_t gaps = Text.empty() ? 0 : int32_t(Text.size()) - 1;
    // Round saturates: a spacing or rate far beyond any page gives the largest width, not overflow.
    Width = Round(std::ceil((double(e) * gaps + Canvas.TextWidth(Text)) * HRate));
    Height = Round(std::ceil(Canvas.TextHeight(Text) * VRate * DensityRate));
}

// ---- The rotated frame ----

TPoint AddPoints(TPoint A, TPoint B) {
    return TPoint{A.x + B.x, A.y + B.y};
}

namespace {
// A symbol turns every corner of every element by one angle: its sine and cosine are kept.
void SineAndCosine(double Alpha, double& Sine, double& Cosine) {
    thread_local double lastAlpha = 0, lastSine = 0, lastCosine = 1;
    if (Alpha != lastAlpha) {
        lastAlpha = Alpha;
        lastSine = std::sin(Alpha);
        lastCosine = std::cos(Alpha);
    }
    Sine = lastSine;
    Cosine = lastCosine;
}
} // namespace

TPoint RotatePoint(TPoint P, double Alpha, double DensityRate) {
    // Unturned on a square grid every point stays where it is (the formula below gives the
    // same, exactly).
    if (Alpha == 0 && DensityRate == 1) return P;
    double s = 0, c = 1;
    if (Alpha != 0) SineAndCosine(Alpha, s, c);
    return TPoint{Round(P.x * c + P.y * s), Round((P.y * c - P.x * s) / DensityRate)};
}

namespace {
TPoint ToDevice(TPoint P, TPoint Origin, TPoint Offset, double Alpha, double DensityRate) {
    return AddPoints(RotatePoint(AddPoints(P, Offset), Alpha, DensityRate), Origin);
}
} // namespace

void RotatedPolygon(TCanvas& Canvas, TPoint P1, TPoint P2, TPoint P3, TPoint P4, TPoint Origin, TPoint Offset,
                    double Alpha, double DensityRate) {
    const TPoint points[4] = {
        ToDevice(P1, Origin, Offset, Alpha, DensityRate), ToDevice(P2, Origin, Offset, Alpha, DensityRate),
        ToDevice(P3, Origin, Offset, Alpha, DensityRate), ToDevice(P4, Origin, Offset, Alpha, DensityRate)};
    Canvas.Polygon(points);
}

void RotatedPixel(TCanvas& Canvas, TPoint P, TPoint Origin, TPoint Offset, double Alpha, double DensityRate) {
    const TPoint d = ToDevice(P, Origin, Offset, Alpha, DensityRate);
    Canvas.SetPixel(d.x, d.y, Canvas.Brush.Color);
}

void RotatedRect(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Width, int32_t Height, TPoint Origin,
                 TPoint Offset, double Alpha, double DensityRate) {
    if (Width <= 0 || Height <= 0) return;
    RotatedPolygon(Canvas, {X, Y}, {X, Y + Height - 1}, {X + Width - 1, Y + Height - 1}, {X + Width - 1, Y},
                   Origin, Offset, Alpha, DensityRate);
    // A degenerate one-point polygon paints nothing on some devices.
    if (Width == 1 && Height == 1) RotatedPixel(Canvas, {X, Y}, Origin, Offset, Alpha, DensityRate);
}

void RotatedTextOut(TCanvas& Canvas, const String& Text, TPoint Pos, TPoint Origin, TPoint Offset,
                    double Alpha, double DensityRate, std::span<const int32_t> Dx) {
    const TPoint d = ToDevice(Pos, Origin, Offset, Alpha, DensityRate);
    Canvas.TextOut(d.x, d.y, Text, Dx);
}

TPoint CalcOrigin(double Alpha, TPoint LeftTop, TPoint Size, double DensityRate) {
    const double s = std::sin(Alpha);
    const double c = std::cos(Alpha);
    const double W = Size.x;
    const double H = Size.y;
    TPoint shift;
    if (s >= 0 && c >= 0)
        shift = {0, Round(s * W / DensityRate)};
    else if (s >= 0)
        shift = {-Round(c * W), Round((s * W - c * H) / DensityRate)};
    else if (c >= 0)
        shift = {-Round(s * H), 0};
    else
        shift = {-Round(c * W) - Round(s * H), -Round(c * H / DensityRate)};

    TPoint origin = AddPoints(LeftTop, shift);
    // The last pixel of a rotated box is one short of its far edge.
    const int32_t a = Round(Alpha * 180 / std::numbers::pi) % 360;
    if (a >= 45 && a <= 135) {
        origin.y -= 1;
    } else if (a >= 136 && a <= 225) {
        origin.x -= 1;
        origin.y -= 1;
    } else if (a >= 226 && a <= 315) {
        origin.x -= 1;
    }
    return origin;
}

void RotatedSize(int32_t& Width, int32_t& Height, double Alpha, double DensityRate) {
    if (Alpha == 0) {
        Height = Round(Height / DensityRate);
        return;
    }
    const TPoint corners[4] = {
        RotatePoint({0, 0}, Alpha, DensityRate), RotatePoint({Width, 0}, Alpha, DensityRate),
        RotatePoint({0, Height}, Alpha, DensityRate), RotatePoint({Width, Height}, Alpha, DensityRate)};
    int32_t minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const TPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Width = maxX - minX + 1;
    Height = maxY - minY + 1;
}

} // namespace stavora
