#include "export/pExport.h"

#include "barcode/core/pSymbolLimits.h"
#include "catalogue/pScannability.h"
#include "export/pPendingFile.h"
#include "export/pSvgCanvas.h"
#include "platform/ImageFile.h"
#include "platform/Printer.h"
#include "platform/RasterCanvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace stavora {

namespace {

// How the symbol is drawn: at its natural size, or drawn naturally and stretched to the
// size Size reports (Stretch with positive BarcodeWidth or BarcodeHeight).
struct TDrawPlan {
    int32_t Width = 0, Height = 0;
    int32_t NaturalWidth = 0, NaturalHeight = 0;
    int32_t HeightArgument = 0; // DrawTo's Height: minus the stretched bar height, else 0
    TQuietZoneMargins Margins;  // around the symbol, in the file's pixels
    bool Stretched() const { return Width != NaturalWidth || Height != NaturalHeight; }
    // The file: the symbol and its quiet zones.
    int64_t FileWidth() const { return int64_t(Width) + Margins.Left + Margins.Right; }
    int64_t FileHeight() const { return int64_t(Height) + Margins.Top + Margins.Bottom; }
};

// The quiet zones in the file's pixels: modules of the symbol as drawn, stretched or not.
TQuietZoneMargins PlanMargins(TExportSymbol& Symbol, const TDrawPlan& Plan) {
    TBarcode1D& c = Symbol.Component();
    const TQuietZoneModules modules = QuietZoneModules(Symbol.QuietZones(), Symbol.Row().ClassType);
    TQuietZoneMargins margins = QuietZoneMargins(modules, c.Module(), int32_t(c.Orientation()));
    if (Plan.Stretched()) {
        const auto scale = [](int32_t Value, int32_t To, int32_t From) {
            return SaturateToInt32(int64_t(std::llround(double(Value) * To / std::max(From, 1))));
        };
        margins.Left = scale(margins.Left, Plan.Width, Plan.NaturalWidth);
        margins.Right = scale(margins.Right, Plan.Width, Plan.NaturalWidth);
        margins.Top = scale(margins.Top, Plan.Height, Plan.NaturalHeight);
        margins.Bottom = scale(margins.Bottom, Plan.Height, Plan.NaturalHeight);
    }
    return margins;
}

// Adds the quiet zones to the plan; false when the file would be beyond the size limits.
bool WithMargins(TExportSymbol& Symbol, TDrawPlan& Plan, std::string& Message) {
    Plan.Margins = PlanMargins(Symbol, Plan);
    Message = FrameRefusal(Plan.FileWidth(), Plan.FileHeight());
    return Message.empty();
}

bool PlanDrawing(TExportSymbol& Symbol, TDrawPlan& Plan, std::string& Message) {
    if (!Symbol.Measure(Plan.Width, Plan.Height, Message)) return false;
    if (Plan.Width <= 0 || Plan.Height <= 0) {
        Message = "The symbol is empty";
        return false;
    }
    TBarcode1D& c = Symbol.Component();
    Plan.NaturalWidth = Plan.Width;
    Plan.NaturalHeight = Plan.Height;
    if (!c.Stretch()) return WithMargins(Symbol, Plan, Message);
    // Size stretches to positive targets; DrawTo draws the natural symbol, scaled afterwards.
    if (!c.StretchTextHeight() && c.BarcodeHeight() > 0) Plan.HeightArgument = -c.BarcodeHeight();
    int32_t symbolWidth = 0, symbolHeight = 0;
    TSvgCanvas measuring(1, 1, Symbol.DPI()); // measures text as a bitmap of that resolution does
    const int32_t code = c.DrawToSize(Plan.NaturalWidth, Plan.NaturalHeight, symbolWidth, symbolHeight,
                                      &measuring, 0, Plan.HeightArgument, -1, 0, 0);
    Message = Symbol.TakeMessage();
    if (code != 0 || Plan.NaturalWidth <= 0 || Plan.NaturalHeight <= 0) {
        if (Message.empty()) Message = "The barcode cannot be drawn";
        return false;
    }
    return WithMargins(Symbol, Plan, Message);
}

// Draws the symbol with its top-left corner at (Left, Top) of the canvas.
bool DrawSymbol(TExportSymbol& Symbol, TCanvas& Canvas, const TDrawPlan& Plan, int32_t Left, int32_t Top,
                std::string& Message) {
    const int32_t code = Symbol.Component().DrawTo(&Canvas, Left, Top, 0, Plan.HeightArgument, -1, 0, 0);
    Message = Symbol.TakeMessage();
    if (code == 0) return true;
    if (Message.empty()) Message = "The barcode cannot be drawn";
    return false;
}

// Draws into Bitmap the pixels its own canvas would, writing rectangles and text at right
// angles straight into the image.
bool DrawIntoBitmap(TExportSymbol& Symbol, TBitmap& Bitmap, const TDrawPlan& Plan, int32_t Left, int32_t Top,
                    std::string& Message) {
    TRasterCanvas canvas(&Bitmap);
    return DrawSymbol(Symbol, canvas, Plan, Left, Top, Message);
}

// Paints the quiet zones in the symbol's space colour; the symbol covers the rest.
void FillQuietZones(TExportSymbol& Symbol, TCanvas& Canvas, const TDrawPlan& Plan) {
    const TQuietZoneMargins& M = Plan.Margins;
    if (M.Left == 0 && M.Top == 0 && M.Right == 0 && M.Bottom == 0) return;
    Canvas.Brush = TBrush{Symbol.Component().SpaceColor(), bsSolid};
    Canvas.FillRect(Rect(0, 0, int32_t(Plan.FileWidth()), int32_t(Plan.FileHeight())));
}

bool SizeBitmap(TBitmap& Bitmap, int32_t Width, int32_t Height, std::string& Message) {
    Message = BitmapRefusal(Width, Height);
    if (!Message.empty()) return false;
    Bitmap.SetSize(Width, Height);
    if (Bitmap.Width() != Width || Bitmap.Height() != Height) {
        Message = "Not enough memory for a bitmap of " + std::to_string(Width) + " x " +
                  std::to_string(Height) + " pixels";
        return false;
    }
    return true;
}

std::string CannotWrite(const std::string& FileName, const std::string& Reason) {
    return "Cannot write " + FileName + ": " + Reason;
}

bool WriteBytes(const std::string& Bytes, const std::string& FileName, std::string& Message) {
    TPendingFile file(FileName);
    std::string reason;
    if (file.Create(reason) && file.Write(Bytes, reason) && file.Commit(reason)) return true;
    Message = CannotWrite(FileName, reason);
    return false;
}

bool WriteBitmap(const TBitmap& Bitmap, const std::string& FileName, TExportFormat Format,
                 std::string& Message) {
    const std::string bytes = Format == efPng ? EncodePng(Bitmap) : EncodeBmp(Bitmap);
    if (bytes.empty()) {
        Message = CannotWrite(FileName, "the image cannot be encoded");
        return false;
    }
    return WriteBytes(bytes, FileName, Message);
}

// A PDF or EPS file printed at the print parameters' millimetres.
bool WritePrinted(TExportSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message) {
    Message = PrintParametersRefusal(Print);
    if (!Message.empty()) return false;
    int32_t width = 0, height = 0;
    if (!Symbol.Measure(width, height, Message)) return false;
    TPendingFile file(FileName);
    std::string reason;
    if (!file.Create(reason)) {
        Message = CannotWrite(FileName, reason);
        return false;
    }
    const char* const kind = Format == efEps ? "EPS" : "PDF";
    TPrinter& job = Printer();
    // The temporary name says nothing of the format: it is named.
    job.SetOutputFileName(file.TemporaryPath());
    job.SetOutputFormat(Format == efEps ? pffEps : pffPdf);
    auto release = [&job] {
        job.SetOutputFileName("");
        job.SetOutputFormat(pffByExtension);
    };
    if (!job.BeginDoc()) {
        release();
        Message = CannotWrite(FileName, std::string("the ") + kind + " document cannot be started");
        return false;
    }
    // The page around the symbol is blank: a quiet zone moves the symbol away from its edge.
    TBarcode1D& c = Symbol.Component();
    const TQuietZoneMargins zones = QuietZoneMargins(
        QuietZoneModules(Symbol.QuietZones(), Symbol.Row().ClassType), 1, int32_t(c.Orientation()));
    const double moduleMm = Print.Module;
    const int32_t code = c.Print(Print.Left + zones.Left * moduleMm, Print.Top + zones.Top * moduleMm,
                                 Print.Module, Print.Width, Print.Height, Print.Angle);
    const bool ended = job.EndDoc();
    release();
    if (code != 0) {
        Message = Symbol.TakeMessage();
        if (Message.empty()) Message = "The barcode cannot be printed";
        return false;
    }
    if (!ended) {
        Message = CannotWrite(FileName, std::string("the ") + kind + " document cannot be finished");
        return false;
    }
    if (!file.Commit(reason)) {
        Message = CannotWrite(FileName, reason);
        return false;
    }
    return true;
}

} // namespace

std::optional<TExportFormat> FormatOfFileName(const std::string& FileName) {
    const size_t dot = FileName.rfind('.');
    if (dot == std::string::npos || FileName.find('/', dot) != std::string::npos) return std::nullopt;
    std::string extension = FileName.substr(dot + 1);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") return efPng;
    if (extension == "bmp") return efBmp;
    if (extension == "svg") return efSvg;
    if (extension == "pdf") return efPdf;
    if (extension == "eps") return efEps;
    return std::nullopt;
}

bool RenderBitmap(TExportSymbol& Symbol, TBitmap& Bitmap, std::string& Message) {
    Bitmap.SetDPI(Symbol.DPI());
    TDrawPlan plan;
    if (!PlanDrawing(Symbol, plan, Message)) return false;
    if (!SizeBitmap(Bitmap, int32_t(plan.FileWidth()), int32_t(plan.FileHeight()), Message)) return false;
    FillQuietZones(Symbol, Bitmap.Canvas(), plan);
    const TQuietZoneMargins& M = plan.Margins;
    if (!plan.Stretched()) return DrawIntoBitmap(Symbol, Bitmap, plan, M.Left, M.Top, Message);

    TBitmap natural;
    natural.SetDPI(Symbol.DPI());
    if (!SizeBitmap(natural, plan.NaturalWidth, plan.NaturalHeight, Message)) return false;
    if (!DrawIntoBitmap(Symbol, natural, plan, 0, 0, Message)) return false;
    Bitmap.Canvas().StretchDraw(Rect(M.Left, M.Top, M.Left + plan.Width, M.Top + plan.Height), natural);
    return true;
}

bool BitmapDrawable(TExportSymbol& Symbol, std::string& Message) {
    TDrawPlan plan;
    if (!PlanDrawing(Symbol, plan, Message)) return false;
    Message = BitmapRefusal(plan.FileWidth(), plan.FileHeight());
    if (Message.empty() && plan.Stretched()) Message = BitmapRefusal(plan.NaturalWidth, plan.NaturalHeight);
    return Message.empty();
}

bool RenderSvg(TExportSymbol& Symbol, std::string& Document, std::string& Message) {
    TDrawPlan plan;
    if (!PlanDrawing(Symbol, plan, Message)) return false;
    TSvgCanvas canvas(int32_t(plan.FileWidth()), int32_t(plan.FileHeight()), Symbol.DPI());
    FillQuietZones(Symbol, canvas, plan);
    int32_t left = plan.Margins.Left, top = plan.Margins.Top;
    if (plan.Stretched()) {
        const double scaleX = double(plan.Width) / plan.NaturalWidth,
                     scaleY = double(plan.Height) / plan.NaturalHeight;
        canvas.SetScale(scaleX, scaleY);
        // The scale applies to the offset as well: it is given in natural pixels.
        left = int32_t(std::lround(left / scaleX));
        top = int32_t(std::lround(top / scaleY));
    }
    if (!DrawSymbol(Symbol, canvas, plan, left, top, Message)) return false;
    Document = canvas.Document();
    return true;
}

std::vector<std::string> ExportWarnings(TExportSymbol& Symbol, TExportFormat Format,
                                        const TPrintParameters& Print) {
    // The printer writes its PDF and EPS files at 300 dpi, whatever page it prints to.
    constexpr int32_t PrintedFileDPI = 300;
    if (Format == efPdf || Format == efEps)
        return PrintScannabilityWarnings(Symbol.Component(), Print, PrintedFileDPI);
    return ScannabilityWarnings(Symbol.Component());
}

bool ExportSymbol(TExportSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message) {
    switch (Format) {
    case efPng:
    case efBmp: {
        TBitmap bitmap;
        return RenderBitmap(Symbol, bitmap, Message) && WriteBitmap(bitmap, FileName, Format, Message);
    }
    case efSvg: {
        std::string document;
        return RenderSvg(Symbol, document, Message) && WriteBytes(document, FileName, Message);
    }
    case efPdf:
    case efEps:
        return WritePrinted(Symbol, FileName, Format, Print, Message);
    }
    return false;
}

} // namespace stavora
