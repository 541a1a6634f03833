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
    std::string Text;
    for (size_t i = 0; i < Image.Rgb.size(); ++i) {
        Text += Digits[Image.Rgb[i] >> 4];
        Text += Digits[Image.Rgb[i] & 15];
        if (i % 36 == 35) Text += '\n';
    }
    return Text + ">\n";
}

} // namespace

std::string EpsFromPage(const TVectorDocument& Document) {
    const TVectorPage Empty;
    const TVectorPage& Page = Document.Pages.empty() ? Empty : Document.Pages.front();
    const double Scale = 72.0 / Document.DPI;

    // The box in points, y up from the paper's bottom edge.
    TVectorPoint TopLeft, BottomRight;
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    if (MarkBounds(Page, TopLeft, BottomRight)) {
        Left = TopLeft.x * Scale;
        Right = BottomRight.x * Scale;
        Bottom = Document.PageHeight - BottomRight.y * Scale;
        Top = Document.PageHeight - TopLeft.y * Scale;
    }
    // Whole points outward; a hair of slack keeps exact values from growing a point.
    const double Slack = 1e-6;
    char Box[160];
    std::snprintf(Box, sizeof Box, "%%%%BoundingBox: %.0f %.0f %.0f %.0f\n", std::floor(Left + Slack),
                  std::floor(Bottom + Slack), std::ceil(Right - Slack), std::ceil(Top - Slack));
    std::string File = "%!PS-Adobe-3.0 EPSF-3.0\n";
    File += Box;
    File += "%%HiResBoundingBox: " + FormatNumber(Left) + " " + FormatNumber(Bottom) + " " +
            FormatNumber(Right) + " " + FormatNumber(Top) + "\n";
    File += "%%Creator: Stavora\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n";
    File += "%%Page: 1 1\ngsave\n";
    // Device units, y down, mapped onto the page by one matrix.
    File += "[" + FormatNumber(Scale) + " 0 0 " + FormatNumber(-Scale) + " 0 " +
            FormatNumber(Document.PageHeight) + "] concat\n0 setlinejoin 0 setlinecap\n";

    bool ColorSet = false;
    TColor Current = 0;
    auto SetColor = [&](TColor c) {
        if (ColorSet && c == Current) return;
        File += ColorOperands(c) + " setrgbcolor\n";
        Current = c;
        ColorSet = true;
    };
    for (const TVectorMark& m : Page.Marks) {
        switch (m.Kind) {
        case mkRect:
            SetColor(m.Color);
            File += FormatNumber(m.X) + " " + FormatNumber(m.Y) + " " + FormatNumber(m.Width) + " " +
                    FormatNumber(m.Height) + " rectfill\n";
            break;
        case mkFill:
            SetColor(m.Color);
            File += PathOperators(m.Path) + "fill\n";
            break;
        case mkStroke:
            SetColor(m.Color);
            File += FormatNumber(m.LineWidth) + " setlinewidth\n" + PathOperators(m.Path) + "stroke\n";
            break;
        case mkImage: {
            const TVectorImage& Image = Page.Images[size_t(m.Image)];
            const std::string W = std::to_string(Image.Width), H = std::to_string(Image.Height);
            // The unit square on the destination; the picture's first row at its top edge.
            File += "gsave\n" + FormatNumber(m.X) + " " + FormatNumber(m.Y) + " translate " +
                    FormatNumber(m.Width) + " " + FormatNumber(m.Height) + " scale\n" + W + " " + H + " 8 [" +
                    W + " 0 0 " + H + " 0 0] currentfile /ASCIIHexDecode filter false 3 colorimage\n" +
                    HexSamples(Image) + "grestore\n";
            ColorSet = false;
            break;
        }
        }
    }
    File += "grestore\nshowpage\n%%Trailer\n%%EOF\n";
    return File;
}

} // namespace stavora
