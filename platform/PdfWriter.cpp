#include "platform/PdfDocument.h"
#include "platform/VectorWriters.h"

namespace stavora {

namespace {

std::string ColorOperands(TColor Color) {
    return FormatNumber(GetRValue(Color) / 255.0) + " " + FormatNumber(GetGValue(Color) / 255.0) + " " +
           FormatNumber(GetBValue(Color) / 255.0);
}

std::string PathOperators(const TVectorPath& Path) {
    std::string Text;
    size_t k = 0;
    auto Point = [&] {
        const TVectorPoint& p = Path.Points[k++];
        return FormatNumber(p.x) + " " + FormatNumber(p.y);
    };
    for (const TPathVerb Verb : Path.Verbs) {
        switch (Verb) {
        case pvMoveTo:
            Text += Point() + " m\n";
            break;
        case pvLineTo:
            Text += Point() + " l\n";
            break;
        case pvCurveTo:
            Text += Point() + " ";
            Text += Point() + " ";
            Text += Point() + " c\n";
            break;
        case pvClose:
            Text += "h\n";
            break;
        }
    }
    return Text;
}

// The page's content: device units, y down, mapped onto the page by one matrix.
std::string PageContent(const TVectorPage& Page, const TVectorDocument& Document) {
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
        case mkFill:
            SetFill(m.Color);
            Content += PathOperators(m.Path) + "f\n";
            break;
        case mkStroke:
            if (!StrokeSet || m.Color != Stroke) Content += ColorOperands(m.Color) + " RG\n";
            Stroke = m.Color;
            StrokeSet = true;
            Content += FormatNumber(m.LineWidth) + " w\n" + PathOperators(m.Path) + "S\n";
            break;
        case mkImage:
            // The picture's first row at its top edge.
            Content += "q\n" + FormatNumber(m.Width) + " 0 0 " + FormatNumber(-m.Height) + " " + FormatNumber(m.X) +
                       " " + FormatNumber(m.Y + m.Height) + " cm\n/Im" + std::to_string(m.Image) + " Do\nQ\n";
            break;
        }
    }
    return Content + "Q\n";
}

} // namespace

std::string PdfFromPages(const TVectorDocument& Document) {
    TPdfDocument Pdf;
    const int32_t Catalog = Pdf.Reserve();
    const int32_t PageTree = Pdf.Reserve();
    std::string Kids;
    const std::string MediaBox =
        "[0 0 " + FormatNumber(Document.PageWidth) + " " + FormatNumber(Document.PageHeight) + "]";
    for (const TVectorPage& Page : Document.Pages) {
        std::string Pictures;
        for (size_t i = 0; i < Page.Images.size(); ++i) {
            const TVectorImage& Image = Page.Images[i];
            const int32_t Object = Pdf.AddStream(
                "/Type /XObject /Subtype /Image /Width " + std::to_string(Image.Width) + " /Height " +
                    std::to_string(Image.Height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                std::string(Image.Rgb.begin(), Image.Rgb.end()));
            Pictures += " /Im" + std::to_string(i) + " " + std::to_string(Object) + " 0 R";
        }
        const int32_t Content = Pdf.AddStream("", PageContent(Page, Document));
        const std::string Resources = Pictures.empty() ? "<< >>" : "<< /XObject <<" + Pictures + " >> >>";
        const int32_t Object = Pdf.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                                             " 0 R /MediaBox " + MediaBox + " /Resources " + Resources +
                                             " /Contents " + std::to_string(Content) + " 0 R >>");
        Kids += (Kids.empty() ? "" : " ") + std::to_string(Object) + " 0 R";
    }
    Pdf.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Document.Pages.size()) +
                                " >>");
    Pdf.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
    return Pdf.Finish(Catalog);
}

} // namespace stavora
