#pragma once
// The layout and rendering engine and the vocabulary the whole barcode library shares:
// the records travelling between a component and the engine, and the element alphabet.

#include "barcode/core/pCommon1D.h"
#include "platform/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace stavora {

enum TBarcodeEncoding : uint8_t { beUnicode, beBytes };
enum TDisplayText : uint8_t { dtNone, dtBarcode, dtFullEncoded };
enum TTextPosition : uint8_t { tpTopIn, tpTopOut, tpBottomIn, tpBottomOut };
enum TTextAlignment : uint8_t {
    taLeft,
    taCenter,
    taRight,
    taJustify,
    taLeftQuietZone,
    taCenterQuietZone,
    taRightQuietZone,
    taJustifyQuietZone,
    taCustom
};
enum TDrawTextStep : uint8_t { dtsPrepare, dtsClear, dtsPrint };
enum TElementKind : uint8_t {
    ekSpace,
    ekBar,
    ekShortBar,
    ekAscender,
    ekTracker,
    ekDescender,
    ekUpperHalf,
    ekLowerHalf,
    ekCappedSpace,
    ekNotchedBar
};

// The barcode as the engine receives it; with beBytes every character holds one byte.
struct TBarcodeText {
    TBarcodeEncoding Encoding = beUnicode;
    String Barcode;
};

// Text options of the output operations with explicit arguments.
struct TBarcodeTextDefine {
    TDisplayText DisplayText = dtNone;
    TTextPosition TextPosition = tpBottomIn;
    TTextAlignment TextAlignment = taCenter;
    TFont* TextFont = nullptr; // not owned; nullptr: the canvas font
    int32_t ExtraFontSize = 0;
};

struct TBarcodeSettings;
struct TBarcodeParameters;

// The symbology operations the engine calls back through, bound to one component.
using TEncodeOp = std::function<String(const String& Barcode, bool AutoCheckDigit, String& FullEncoded)>;
using TGetQuietZonesOp =
    std::function<void(TCanvas* Canvas, TFont* Font, const String& FullEncoded, TDisplayText DisplayText,
                       TTextAlignment TextAlignment, int32_t& LeftWidth, int32_t& RightWidth,
                       int32_t& LeftSpacing, int32_t& RightSpacing, int32_t& LeftTextHeight,
                       int32_t& RightTextHeight, double DensityRate, int32_t VDPI, int32_t Angle)>;
using TDoDrawTextOp = std::function<void(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                         TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                         TPoint& RightBottom, int32_t*& PDx)>;
using TCheckLengthOp = std::function<bool(const String& Barcode, bool AutoCheckDigit)>;
using TFindInvalidCharOp = std::function<int32_t(const TBarcodeText& BarcodeText, bool AutoCheckDigit)>;
using TParseBarcodeOp =
    std::function<String(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex)>;
using TDataToTextOp = std::function<String(const AnsiString& Data)>;
using TAdjustElementOp = std::function<void(int32_t Index, TElementKind Kind, TColor& Color, int32_t& Left,
                                            int32_t& Top, int32_t& Width, int32_t& Height)>;
using TDoDrawBarcodeOp = std::function<void(TCanvas* Canvas, const TBarcodeSettings& Settings,
                                            const TBarcodeParameters& Parameters)>;

struct TBarcodeSettings {
    int32_t Module = 1;
    int32_t Height = 90;
    double Ratio = 2.0;
    int32_t Angle = 0;
    bool AutoCheckDigit = true;
    int32_t TextCSpacing = 1;
    int32_t TextHSpacing = 1;
    int32_t TextVSpacing = 0;
    TDisplayText DisplayText = dtNone;
    TTextPosition TextPosition = tpBottomIn;
    TTextAlignment TextAlignment = taCenter;
    TFont* TextFont = nullptr;
    int32_t ExtraFontSize = 0;
    bool HeightModulated = false;
    TEncodeOp Encode;
    TGetQuietZonesOp GetQuietZones;
    TDoDrawTextOp DoDrawText;
    TCheckLengthOp CheckLength;
    TFindInvalidCharOp FindInvalidChar;
    TParseBarcodeOp ParseBarcode;
    TDataToTextOp DataToText;
    TAdjustElementOp AdjustElement;
    TDoDrawBarcodeOp DoDrawBarcode;
};

// The computed layout of one symbol. Lengths in horizontal units unless noted.
struct TBarcodeParameters {
    String Text;
    String FullEncoded;
    String Data; // the element pattern
    double Alpha = 0;
    TPoint Origin; // device pixels
    int32_t Lines_Width = 0;
    int32_t LeftQuietZone_Spacing = 0;
    int32_t RightQuietZone_Spacing = 0;
    int32_t LeftQuietZone_Width = 0;
    int32_t RightQuietZone_Width = 0;
    int32_t LeftQuietText_Height = 0;
    int32_t RightQuietText_Height = 0;
    int32_t Symbol_Width = 0;
    int32_t Symbol_Height = 0;
    int32_t Symbol_V_Offset = 0;
    int32_t Symbol_H_Offset = 0;
    int32_t Text_Width = 0;
    int32_t Text_Height = 0;
    int32_t Text_H_Offset = 0;
    int32_t Text_V_Offset = 0;
    int32_t Total_Left = 0; // device pixels
    int32_t Total_Top = 0;  // device pixels
    int32_t Total_Width = 0;
    int32_t Total_Height = 0;
    double Canvas_DensityRate = 1;
    int32_t Canvas_HDPI = 1;
    int32_t Canvas_VDPI = 1;
    double Canvas_HTextRate = 1;
    double Canvas_VTextRate = 1;
    TPoint Offset;
};

// Places a symbol inside a caller's larger rotated frame (a composite symbol).
struct TCustomRotation {
    TPoint Size;
    TPoint Offset;
    int32_t CanvasHDPI = 0;
    int32_t CanvasVDPI = 0;
};
using PCustomRotation = TCustomRotation*;

struct TElementWidths {
    int32_t W0 = 0;
    int32_t W1 = 0;
    int32_t W2 = 0;
    int32_t W3 = 0;
};

// Result codes of every validating, measuring, drawing and printing operation.
constexpr int32_t rcSuccess = 0;
constexpr int32_t rcInvalidLength = -1;
constexpr int32_t rcFailure = -2;
constexpr int32_t rcPastTheEnd = -3; // event position only

TElementWidths InitElementWidths(int32_t Module, double Ratio);
// Looks Code up in the alphabet (pElementAlphabet.h); a code outside it gives width 0 and ekSpace.
void DecodeElement(const TElementWidths& Widths, char16_t Code, int32_t& Width, TElementKind& Kind);
// The width of the widest row of Pattern.
int32_t PatternWidth(const String& Pattern, int32_t Module, double Ratio);

// ---- Rows ----
// A symbol of several rows has a header before each row: "[N]" for a row N modules high at
// the symbol's natural height, which grows and shrinks with the bar height, and "[=N]" for a
// row that stays N modules high (a separator). A pattern without headers is one row.
struct TPatternRow {
    String Elements;
    int32_t Height = 0; // modules
    bool Fixed = false;
};
std::vector<TPatternRow> SplitPatternRows(const String& Pattern);
String PatternRowHeader(int32_t Height, bool Fixed);
// The natural height of Rows in modules: the sum of their heights.
int32_t PatternRowsHeight(const std::vector<TPatternRow>& Rows);
// Places Rows in BarHeight frame units: fixed rows take Height modules each, the others share
// what is left in proportion to their heights. Tops[i] and Heights[i] for row i.
void LayoutPatternRows(const std::vector<TPatternRow>& Rows, int32_t BarHeight, int32_t Module,
                       std::vector<int32_t>& Tops, std::vector<int32_t>& Heights);

// The module matrix of Pattern, one text of '1' (bar) and '0' (space) a row, every element
// as many columns as it is modules wide at Ratio. A height-modulated pattern gives each bar
// and each gap one column and a row per height band the bars reach: top, tracker and bottom
// when it has ascenders, descenders or trackers; otherwise top and bottom.
std::vector<std::string> ModuleMatrix(const String& Pattern, double Ratio, bool HeightModulated);

// ---- Layout ----
int32_t ValidateBarcode(const TBarcodeText& BarcodeText, const TBarcodeSettings& Settings);
// Returns the pattern width; Result receives the parse result code.
int32_t EncodePattern(const TBarcodeText& BarcodeText, int32_t Module, double Ratio, bool AutoCheckDigit,
                      const TParseBarcodeOp& ParseBarcode, const TEncodeOp& Encode, String& FullEncoded,
                      String& Pattern, int32_t& Result);
void MeasureQuietZones(const TGetQuietZonesOp& GetQuietZones, TCanvas* Canvas, TFont* Font,
                       const String& FullEncoded, int32_t& LeftWidth, int32_t& RightWidth,
                       int32_t& LeftSpacing, int32_t& RightSpacing, int32_t& LeftTextHeight,
                       int32_t& RightTextHeight, TDisplayText DisplayText, TTextAlignment TextAlignment,
                       int32_t Angle, int32_t ExtraFontSize, double DensityRate, int32_t VDPI);
int32_t CalculateLayout(TCanvas* Canvas, const TBarcodeText& BarcodeText, TBarcodeSettings& Settings,
                        TBarcodeParameters& Parameters, int32_t Left, int32_t Top, int32_t BarHeight,
                        int32_t HDPI, int32_t VDPI, PCustomRotation CustomRotation);
int32_t MeasureBarcode(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth, int32_t& SymbolHeight,
                       TCanvas* Canvas, const TBarcodeText& BarcodeText, TBarcodeSettings& Settings,
                       int32_t BarHeight, int32_t HDPI, int32_t VDPI);
// A module width in printer pixels giving a printed symbol Width millimetres wide.
int32_t ModuleFromWidth(const TBarcodeText& BarcodeText, TBarcodeSettings& Settings, double Width,
                        int32_t& Result, int32_t HDPI, int32_t VDPI);
// The printed module in printer pixels: from BarcodeWidth, else Module, else BarcodeHeight
// (Height modules high); Result -2 when none of them is usable.
int32_t PrintedModulePixels(const TBarcodeText& BarcodeText, TBarcodeSettings& Settings, double Module,
                            double BarcodeWidth, double BarcodeHeight, int32_t HDPI, int32_t VDPI,
                            int32_t& Result);
int32_t MeasurePrintedBarcode(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const TBarcodeText& BarcodeText, double Module,
                              TBarcodeSettings& Settings, int32_t& ModulePixels, double BarcodeWidth,
                              double BarcodeHeight, int32_t HDPI, int32_t VDPI);

// ---- Rendering ----
int32_t DrawBarcode(TCanvas* Canvas, const TBarcodeText& BarcodeText, int32_t Left, int32_t Top,
                    TColor BarColor, TColor SpaceColor, TColor TextBackColor, TBarcodeSettings& Settings,
                    int32_t BarHeight, int32_t HDPI, int32_t VDPI, PCustomRotation CustomRotation);
void ClearBackground(TCanvas& Canvas, const TBarcodeParameters& Parameters, TColor Color, int32_t Grow,
                     bool SetColor);
void DrawElements(TCanvas& Canvas, TColor BarColor, TColor SpaceColor, const TBarcodeSettings& Settings,
                  const TBarcodeParameters& Parameters, int32_t Top, int32_t Height);
void DrawBarcodeText(TCanvas& Canvas, TColor BackColor, TBarcodeSettings& Settings,
                     TBarcodeParameters& Parameters);
// Spreads Text over Width frame units from X; Dx receives one advance per character.
void JustifyText(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, uint8_t Mode, int32_t& StartX,
                 std::span<int32_t> Dx, double HTextRate);

struct TMapModeState {
    TMapMode Mode = MM_TEXT;
    TSize WindowExt;
    TSize ViewportExt;
};
void SaveMapMode(TCanvas& Canvas, TMapModeState& State);
void RestoreMapMode(TCanvas& Canvas, const TMapModeState& State);

// Prints on the current printer's canvas, positions and sizes in millimetres; the caller
// opens and closes the print job.
int32_t PrintBarcode(const TBarcodeText& BarcodeText, double Module, double Left, double Top, TColor BarColor,
                     TColor SpaceColor, TColor TextBackColor, TBarcodeSettings& Settings, double BarcodeWidth,
                     double BarcodeHeight);

} // namespace stavora
