/*
 * Turns a TVectorDocument into a PDF file. PdfFromPages reserves the catalogue and page tree,
 * writes each page's images and content stream, and only then builds the page objects, because the
 * fonts any page names are known only once every content stream has passed through TPdfFonts::Use.
 * Content is written in device units with y down, and one matrix maps it onto points; text marks
 * an embedded font can set become text operators, everything else paths, rectangles and image
 * placements.
 */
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
    // The font is selected at size 1 and the text matrix carries size, turn and flip: at Angle 0
    // and Size 12 its values are 12, 0, 0 and -12, the negative d undoing the page matrix's flip
    // so glyphs stand upright.
    const double radians = Text.Angle * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians), size = Text.Size;
    const std::string turn = FormatNumber(size * cos) + " " + FormatNumber(-size * sin) + " " +
                             FormatNumber(-size * sin) + " " + FormatNumber(-size * cos) + " ";
    std::string content = "BT\n/" + Resource + " 1 Tf\n";
    char glyph[8];
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        // Each glyph gets its own Tm at its pen distance along the baseline (cos, -sin) in y-down
        // units: at Angle 90 a pen of 10 puts the glyph 10 units above the origin.
        const double X = Text.Origin.x + Text.Pens[i] * cos, Y = Text.Origin.y - Text.Pens[i] * sin;
        // Four hex digits, the two-byte code the Identity-H font reads as the glyph number.
        std::snprintf(glyph, sizeof glyph, "%04X", unsigned(Glyphs[i]));
        content += turn + FormatNumber(X) + " " + FormatNumber(Y) + " Tm <" + glyph + "> Tj\n";
    }
    return content + "ET\n";
}

// The page's content: device units, y down, mapped onto the page by one matrix.
std::string PageContent(const TVectorPage& Page, const TVectorDocument& Document, TPdfFonts& Fonts) {
    // At 300 DPI scale is 0.24, so the matrix 0.24 0 0 -0.24 0 PageHeight puts device y = 0 on the
    // top edge and device units onto points.
    const double scale = 72.0 / Document.DPI;
    std::string content = "q\n" + FormatNumber(scale) + " 0 0 " + FormatNumber(-scale) + " 0 " +
                          FormatNumber(Document.PageHeight) + " cm\n";
    bool fillSet = false, strokeSet = false;
    TColor fill = 0, stroke = 0;
    // rg is written only when the fill colour changes; the stroke colour below is handled the same
    // way with RG.
    auto setFill = [&](TColor c) {
        if (fillSet && c == fill) return;
        content += ColorOperands(c) + " rg\n";
        fill = c;
        fillSet = true;
    };
    for (const TVectorMark& m : Page.Marks) {
        switch (m.Kind) {
        case mkRect:
            setFill(m.Color);
            content += FormatNumber(m.X) + " " + FormatNumber(m.Y) + " " + FormatNumber(m.Width) + " " +
                       FormatNumber(m.Height) + " re\nf\n";
            break;
        case mkFill: {
            setFill(m.Color);
            std::string resource;
            std::vector<uint16_t> glyphs;
            // Text is written as text only when Use can set it in an embedded font; otherwise the
            // mark's outline path is filled.
            if (m.Text && Fonts.Use(*m.Text, resource, glyphs))
                content += TextOperators(*m.Text, resource, glyphs);
            else
                content += PathOperators(m.Path) + "f\n";
            break;
        }
        case mkStroke:
            if (!strokeSet || m.Color != stroke) content += ColorOperands(m.Color) + " RG\n";
            stroke = m.Color;
            strokeSet = true;
            content += FormatNumber(m.LineWidth) + " w\n" + PathOperators(m.Path) + "S\n";
            break;
        // The unit square is scaled by Width and -Height and moved to X, Y + Height, so its top,
        // where an image's first row lies, lands on Y.
        case mkImage:
            // The picture's first row at its top edge.
            content += "q\n" + FormatNumber(m.Width) + " 0 0 " + FormatNumber(-m.Height) + " " +
                       FormatNumber(m.X) + " " + FormatNumber(m.Y + m.Height) + " cm\n/Im" +
                       std::to_string(m.Image) + " Do\nQ\n";
            break;
        }
    }
    return content + "Q\n";
}

} // namespace

std::string PdfFromPages(const TVectorDocument& Document) {
    TPdfDocument pdf;
    TPdfFonts fonts(pdf);
    // Reserved first so every page can name the tree as its parent before the tree's body, which
    // lists the pages, is written.
    const int32_t catalog = pdf.Reserve();
    const int32_t pageTree = pdf.Reserve();
    const std::string mediaBox =
        "[0 0 " + FormatNumber(Document.PageWidth) + " " + FormatNumber(Document.PageHeight) + "]";

    // Every page's content first: the fonts each page names are known only then.
    struct TPageObjects {
        int32_t Content = 0;
        std::string Pictures;
    };
    std::vector<TPageObjects> pages;
    for (const TVectorPage& page : Document.Pages) {
        TPageObjects objects;
        for (size_t i = 0; i < page.Images.size(); ++i) {
            const TVectorImage& image = page.Images[i];
            const int32_t object = pdf.AddStream(
                "/Type /XObject /Subtype /Image /Width " + std::to_string(image.Width) + " /Height " +
                    std::to_string(image.Height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                std::string(image.Rgb.begin(), image.Rgb.end()));
            objects.Pictures += " /Im" + std::to_string(i) + " " + std::to_string(object) + " 0 R";
        }
        // Built after the page's images, and it calls Fonts.Use, which reserves font objects along
        // the way.
        objects.Content = pdf.AddStream("", PageContent(page, Document, fonts));
        pages.push_back(std::move(objects));
    }

    const std::string fontEntries = fonts.Resources();
    std::string kids;
    for (const TPageObjects& objects : pages) {
        std::string resources;
        if (!objects.Pictures.empty()) resources += " /XObject <<" + objects.Pictures + " >>";
        // Every page gets the whole document's font list, not only the fonts it uses.
        if (!fontEntries.empty()) resources += " /Font <<" + fontEntries + " >>";
        const int32_t object = pdf.AddObject("<< /Type /Page /Parent " + std::to_string(pageTree) +
                                             " 0 R /MediaBox " + mediaBox + " /Resources <<" + resources +
                                             " >> /Contents " + std::to_string(objects.Content) + " 0 R >>");
        kids += (kids.empty() ? "" : " ") + std::to_string(object) + " 0 R";
    }
    // Called after every Use, when each font's glyph set is complete, and before the document is
    // finished.
    fonts.Finish();
    pdf.SetObject(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                std::to_string(Document.Pages.size()) + " >>");
    pdf.SetObject(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree) + " 0 R >>");
    return pdf.Finish(catalog);
}

} // namespace stavora
