#pragma once
// Small stateless routines shared by the engine and the symbologies: text/byte
// conversions, module counts, padding, printer resolution and millimetres, text
// measuring for rotated fonts, and drawing in the rotated symbol frame.

#include "platform/Canvas.h"

#include <span>

namespace stavora {

// ---- Conversions and strings ----
String BytesToString(const AnsiString& Data);
AnsiString StringToBytes(const String& S);
// Module counts, bar first ("211214") to element codes ("605153").
String WidthsToPattern(const String& Widths);
String PadLeft(uint8_t Len, const String& S, char16_t PadChar);
// Windows-1252, the code page standing for the system's ANSI code page.
String AnsiToString(const AnsiString& Data);
AnsiString StringToAnsi(const String& S, char ReplacementChar = '?');
// True when C has a byte in the ANSI code page, so that StringToAnsi keeps it.
bool IsAnsiChar(char16_t C);
// ASCII-only convenience for tables and tests.
String Str(const char* Ascii);

// Pascal-style arithmetic used by the layout: ties to even, integer division truncating.
int32_t Round(double Value);

// ---- Resolution and units ----
int32_t GetPrinterDPI(bool Horizontal);
int32_t MillimetersToPixelsX(double Value, int32_t DPI);
int32_t MillimetersToPixelsY(double Value, int32_t DPI);
double PixelsToMillimetersX(int32_t Value, int32_t DPI);
double PixelsToMillimetersY(int32_t Value, int32_t DPI);

// ---- Text measuring ----
void GetTextRates(TCanvas* Canvas, const String& Text, const TFont* Font, int32_t Angle, double& HRate,
                  double& VRate, int32_t VDPI);
void MeasureText(int32_t& Width, int32_t& Height, TCanvas& Canvas, const String& Text, double HRate,
                 double VRate, int32_t CharSpacing, double DensityRate);

// ---- The rotated frame ----
TPoint AddPoints(TPoint A, TPoint B);
TPoint RotatePoint(TPoint P, double Alpha, double DensityRate);
void RotatedPolygon(TCanvas& Canvas, TPoint P1, TPoint P2, TPoint P3, TPoint P4, TPoint Origin, TPoint Offset,
                    double Alpha, double DensityRate);
void RotatedPixel(TCanvas& Canvas, TPoint P, TPoint Origin, TPoint Offset, double Alpha, double DensityRate);
void RotatedRect(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Width, int32_t Height, TPoint Origin,
                 TPoint Offset, double Alpha, double DensityRate);
void RotatedTextOut(TCanvas& Canvas, const String& Text, TPoint Pos, TPoint Origin, TPoint Offset,
                    double Alpha, double DensityRate, std::span<const int32_t> Dx);
TPoint CalcOrigin(double Alpha, TPoint LeftTop, TPoint Size, double DensityRate);
void RotatedSize(int32_t& Width, int32_t& Height, double Alpha, double DensityRate);

} // namespace stavora
