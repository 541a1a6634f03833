/*
 * Writes the first page of a vector document as a one-page Encapsulated PostScript file, or an
 * empty page when the document has none. The bounding box comes from MarkBounds, turned from
 * device units into points with y measured up from the paper's bottom edge. One concat matrix then
 * lets every mark be written in device units with y down. Rectangles, fills and strokes are drawn
 * in the order of the page's marks. A colour is written only when it differs from the last one
 * written, and images go out as inline hexadecimal RGB samples.
 */
#include "platform/VectorWriters.h"

#include <cmath>
#include <cstdio>

namespace stavora {

namespace {

std::string PathOperators(const TVectorPath& Path) {
    return "newpath\n" + PathText(Path, {"moveto", "lineto", "curveto", "closepath"});
}

// The picture's samples as hexadecimal lines, ended by the filter's end mark.
std::string HexSamples(const TVectorImage& Image) {
    static const char Digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < Image.Rgb.size(); ++i) {
        text += Digits[Image.Rgb[i] >> 4];
        text += Digits[Image.Rgb[i] & 15];
        // A line break after every 36 bytes keeps each line at 72 hexadecimal digits.
        if (i % 36 == 35) text += '\n';
    }
    return text + ">\n";
}

} // namespace

std::string EpsFromPage(const TVectorDocument& Document) {
    const TVectorPage empty;
    const TVectorPage& page = Document.Pages.empty() ? empty : Document.Pages.front();
    // Points per device unit: at 96 DPI one unit is 0.75 points.
    const double scale = 72.0 / Document.DPI;

    // The box in points, y up from the paper's bottom edge.
    TVectorPoint topLeft, bottomRight;
    double left = 0, bottom = 0, right = 0, top = 0;
    // A page with no marks keeps the box at 0 0 0 0.
    if (MarkBounds(page, topLeft, bottomRight)) {
        left = topLeft.x * scale;
        right = bottomRight.x * scale;
        // Flips y: at 96 DPI, with a PageHeight of 842, a mark bottom at y 400 becomes 842 - 300 =
        // 542 points.
        bottom = Document.PageHeight - bottomRight.y * scale;
        top = Document.PageHeight - topLeft.y * scale;
    }
    // Whole points outward; a hair of slack keeps exact values from growing a point.
    const double slack = 1e-6;
    char box[160];
    // For example, a left edge computed as 9.9999999996 floors to 10 rather than 9, and a right
    // edge of 20.0000000003 ceils to 20 rather than 21.
    std::snprintf(box, sizeof box, "%%%%BoundingBox: %.0f %.0f %.0f %.0f\n", std::floor(left + slack),
                  std::floor(bottom + slack), std::ceil(right - slack), std::ceil(top - slack));
    std::string file = "%!PS-Adobe-3.0 EPSF-3.0\n";
    file += box;
    file += "%%HiResBoundingBox: " + FormatNumber(left) + " " + FormatNumber(bottom) + " " +
            FormatNumber(right) + " " + FormatNumber(top) + "\n";
    file += "%%Creator: Stavora\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n";
    file += "%%Page: 1 1\ngsave\n";
    // Device units, y down, mapped onto the page by one matrix.
    file += "[" + FormatNumber(scale) + " 0 0 " + FormatNumber(-scale) + " 0 " +
            FormatNumber(Document.PageHeight) + "] concat\n0 setlinejoin 0 setlinecap\n";

    bool colorSet = false;
    TColor current = 0;
    // colorSet starts false, so the first coloured mark always writes setrgbcolor. After that,
    // runs of marks in one colour share a single setrgbcolor.
    auto setColor = [&](TColor c) {
        if (colorSet && c == current) return;
        file += ColorOperands(c) + " setrgbcolor\n";
        current = c;
        colorSet = true;
    };
    for (const TVectorMark& m : page.Marks) {
        switch (m.Kind) {
        case mkRect:
            setColor(m.Color);
            file += FormatNumber(m.X) + " " + FormatNumber(m.Y) + " " + FormatNumber(m.Width) + " " +
                    FormatNumber(m.Height) + " rectfill\n";
            break;
        case mkFill:
            setColor(m.Color);
            file += PathOperators(m.Path) + "fill\n";
            break;
        case mkStroke:
            setColor(m.Color);
            file += FormatNumber(m.LineWidth) + " setlinewidth\n" + PathOperators(m.Path) + "stroke\n";
            break;
        case mkImage: {
            // An image mark refers to the page's image list by index.
            const TVectorImage& image = page.Images[size_t(m.Image)];
            const std::string W = std::to_string(image.Width), H = std::to_string(image.Height);
            // The unit square on the destination; the picture's first row at its top edge.
            file += "gsave\n" + FormatNumber(m.X) + " " + FormatNumber(m.Y) + " translate " +
                    FormatNumber(m.Width) + " " + FormatNumber(m.Height) + " scale\n" + W + " " + H + " 8 [" +
                    W + " 0 0 " + H + " 0 0] currentfile /ASCIIHexDecode filter false 3 colorimage\n" +
                    HexSamples(image) + "grestore\n";
            // Forgets the cached colour, so the next filled or stroked mark writes its colour
            // again.
            colorSet = false;
            break;
        }
        }
    }
    file += "grestore\nshowpage\n%%Trailer\n%%EOF\n";
    return file;
}

} // namespace stavora
