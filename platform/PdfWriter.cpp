#include "platform/PdfDocument.h"
#include "platform/PdfFonts.h"
#include "platform/VectorWriters.h"

#include <cmath>
#include <numbers>

namespace stavora {

namespace {

std::string PathOperators(const TVectorPath& Path) {
    return PathText(Path, {"m", "l", "c", "h"});
}

// Text set glyph by glyph in its embedded font, each at its own pen position, turned with
// the text; the font's y axis goes up, the page's units down.
std::string TextOperators(const TVectorText& Text, const std::string& Resource,
                          const std::vector<uint16_t>& Glyphs) {
    const double Radians = Text.Angle * std::numbers::pi / 180;
    const double Cos = std::cos(Radians), Sin = std::sin(Radians), Size = Text.Size;
    const std::string Turn = FormatNumber(Size * Cos) + " " + FormatNumber(-Size * Sin) + " " +
                             FormatNumber(-Size * Sin) + " " + FormatNumber(-Size * Cos) + " ";
    std::string Content = "BT\n/" + Resource + " 1 Tf\n";
    char Glyph[8];
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        const double X = Text.Origin.x + Text.Pens[i] * Cos, Y = Text.Origin.y - Text.Pens[i] * Sin;
        std::snprintf(Glyph, sizeof Glyph, "%04X", unsigned(Glyphs[i]));
        Content += Turn + FormatNumber(X) + " " + FormatNumber(Y) + " Tm <" + Glyph + "> Tj\n";
    }
    return Content + "ET\n";
}

// The page's content: device units, y down, mapped onto the page by one matrix.
std::string PageContent(const TVectorPage& Page, const TVectorDocument& Document, TPdfFonts& Fonts) {
    const double Scale = 72.0 / Document.DPI;
    std::string Content = "q\n" + FormatNumber(Scale) + " 0 0 " + FormatNumber(-Scale) + " 0 " +
                          FormatNumber(Document.PageHeight) + " cm\n";
    bool FillSet = false, StrokeSet = false;
    TColor Fill = 0, Stroke = 0;
    auto SetFill = [&](TColor c) {
        if (FillSet && c == Fill) return;
        Content += ColorOperands(c) + " rg\n";
        Fill = c;
        FillSet = true;
    };
    for (const TVectorMark& m : Page.Marks) {
        switch (m.Kind) {
        case mkRect:
            SetFill(m.Color);
            Content += FormatNumber(m.X) + " " + FormatNumber(m.Y) + " " + FormatNumber(m.Width) + " " +
                       FormatNumber(m.Height) + " re\nf\n";
            break;
        case mkFill: {
            SetFill(m.Color);
            std::string Resource;
            std::vector<uint16_t> Glyphs;
            if (m.Text && Fonts.Use(*m.Text, Resource, Glyphs))
                Content += TextOperators(*m.Text, Resource, Glyphs);
            else
                Content += PathOperators(m.Path) + "f\n";
            break;
        }
        case mkStroke:
            if (!StrokeSet || m.Color != Stroke) Content += ColorOperands(m.Color) + " RG\n";
            Stroke = m.Color;
            StrokeSet = true;
            Content += FormatNumber(m.LineWidth) + " w\n" + PathOperators(m.Path) + "S\n";
            break;
        case mkImage:
            // The picture's first row at its top edge.
            Content += "q\n" + FormatNumber(m.Width) + " 0 0 " + FormatNumber(-m.Height) + " " +
                       FormatNumber(m.X) + " " + FormatNumber(m.Y + m.Height) + " cm\n/Im" +
                       std::to_string(m.Image) + " Do\nQ\n";
            break;
        }
    }
    return Content + "Q\n";
}

} // namespace

std::string PdfFromPages(const TVectorDocument& Document) {
    TPdfDocument Pdf;
    TPdfFonts Fonts(Pdf);
    const int32_t Catalog = Pdf.Reserve();
    const int32_t PageTree = Pdf.Reserve();
    const std::string MediaBox =
        "[0 0 " + FormatNumber(Document.PageWidth) + " " + FormatNumber(Document.PageHeight) + "]";

    // Every page's content first: the fonts each page names are known only then.
    struct TPageObjects {
        int32_t Content = 0;
        std::string Pictures;
    };
    std::vector<TPageObjects> Pages;
    for (const TVectorPage& Page : Document.Pages) {
        TPageObjects Objects;
        for (size_t i = 0; i < Page.Images.size(); ++i) {
            const TVectorImage& Image = Page.Images[i];
            const int32_t Object = Pdf.AddStream(
                "/Type /XObject /Subtype /Image /Width " + std::to_string(Image.Width) + " /Height " +
                    std::to_string(Image.Height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                std::string(Image.Rgb.begin(), Image.Rgb.end()));
            Objects.Pictures += " /Im" + std::to_string(i) + " " + std::to_string(Object) + " 0 R";
        }
        Objects.Content = Pdf.AddStream("", PageContent(Page, Document, Fonts));
        Pages.push_back(std::move(Objects));
    }

    const std::string FontEntries = Fonts.Resources();
    std::string Kids;
    for (const TPageObjects& Objects : Pages) {
        std::string Resources;
        if (!Objects.Pictures.empty()) Resources += " /XObject <<" + Objects.Pictures + " >>";
        if (!FontEntries.empty()) Resources += " /Font <<" + FontEntries + " >>";
        const int32_t Object = Pdf.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                                             " 0 R /MediaBox " + MediaBox + " /Resources <<" + Resources +
                                             " >> /Contents " + std::to_string(Objects.Content) + " 0 R >>");
        Kids += (Kids.empty() ? "" : " ") + std::to_string(Object) + " 0 R";
    }
    Fonts.Finish();
    Pdf.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                                std::to_string(Document.Pages.size()) + " >>");
    Pdf.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
    return Pdf.Finish(Catalog);
}

} // namespace stavora
