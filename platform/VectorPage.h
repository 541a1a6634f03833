#pragma once
// TVectorPage: what a vector canvas recorded on one page, in device units with y going
// down: filled rectangles, filled and stroked paths, and pictures. The PDF and EPS writers
// turn pages into files; the marks keep the exact geometry the engine asked for.

#include "Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stavora {

struct TVectorPoint {
    double x = 0;
    double y = 0;
};

enum TPathVerb : uint8_t { pvMoveTo, pvLineTo, pvCurveTo, pvClose };

// A path of straight and cubic pieces; pvCurveTo takes three points (two controls, the end).
struct TVectorPath {
    std::vector<TPathVerb> Verbs;
    std::vector<TVectorPoint> Points;

    void MoveTo(TVectorPoint P);
    void LineTo(TVectorPoint P);
    void CurveTo(TVectorPoint C1, TVectorPoint C2, TVectorPoint P);
    void Close();
    bool Empty() const { return Verbs.empty(); }
};

enum TMarkKind : uint8_t { mkRect, mkFill, mkStroke, mkImage };

// Pixels of a picture, row by row from the top, three bytes (red, green, blue) each.
struct TVectorImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Rgb;
};

// Text as characters of a font file, for writers that set text in an embedded font: each
// character's pen position along the baseline, which starts at Origin and is turned Angle
// degrees counter-clockwise.
struct TVectorText {
    std::string FontFile;
    int32_t FaceIndex = 0;
    bool Bold = false, Italic = false; // the style asked for (a face may have to fake it)
    double Size = 0;                   // the em, in units
    double Angle = 0;
    TVectorPoint Origin;
    std::vector<char32_t> Codes;
    std::vector<double> Pens;
};

struct TVectorMark {
    TMarkKind Kind = mkRect;
    TColor Color = clBlack;                  // an RGB colour (system colours already resolved)
    double X = 0, Y = 0;                     // mkRect and mkImage: top-left corner
    double Width = 0, Height = 0;            // mkRect and mkImage: size
    double LineWidth = 1;                    // mkStroke
    TVectorPath Path;                        // mkFill (non-zero winding) and mkStroke
    std::shared_ptr<const TVectorText> Text; // mkFill of text: the same glyphs as characters
    int32_t Image = -1;                      // mkImage: index into TVectorPage::Images
};

struct TVectorPage {
    std::vector<TVectorMark> Marks;
    std::vector<TVectorImage> Images;
};

// A finished job: its pages, the page size in points and the device resolution that
// relates the marks' units to points (72 / DPI points a unit).
struct TVectorDocument {
    std::vector<TVectorPage> Pages;
    double PageWidth = 0;  // points
    double PageHeight = 0; // points
    int32_t DPI = 300;
};

// A number as the writers put it in a file: at most four decimals, no trailing zeros.
std::string FormatNumber(double Value);
// A colour as the writers' three operands, red, green and blue from 0 to 1.
std::string ColorOperands(TColor Color);

// The operators a page-description language names the path verbs by.
struct TPathOperators {
    const char* MoveTo;
    const char* LineTo;
    const char* CurveTo;
    const char* Close;
};
// Path as lines of operands and operators: "x y moveto", "x y x y x y curveto", ...
std::string PathText(const TVectorPath& Path, const TPathOperators& Operators);

// The smallest box holding every mark of Page, in device units; false when it has none.
bool MarkBounds(const TVectorPage& Page, TVectorPoint& TopLeft, TVectorPoint& BottomRight);

} // namespace stavora
