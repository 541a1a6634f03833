#include "export/pExport.h"

#include "barcode/core/pSymbolLimits.h"
#include "export/pPendingFile.h"
#include "export/pSvgCanvas.h"
#include "platform/Printer.h"
#include "platform/ImageFile.h"
#include "platform/RasterCanvas.h"

#include <algorithm>
#include <cctype>

namespace stavora {

namespace {

// How the symbol is drawn: at its natural size, or drawn naturally and stretched to the
// size Size reports (Stretch with positive BarcodeWidth or BarcodeHeight).
struct TDrawPlan {
    int32_t Width = 0, Height = 0;
    int32_t NaturalWidth = 0, NaturalHeight = 0;
    int32_t HeightArgument = 0; // DrawTo's Height: minus the stretched bar height, else 0
    bool Stretched() const { return Width != NaturalWidth || Height != NaturalHeight; }
};

bool PlanDrawing(TExportSymbol& Symbol, TDrawPlan& Plan, std::string& Message) {
    if (!Symbol.Measure(Plan.Width, Plan.Height, Message)) return false;
    if (Plan.Width <= 0 || Plan.Height <= 0) {
        Message = "The symbol is empty";
        return false;
    }
    TBarcode1D& c = Symbol.Component();
    Plan.NaturalWidth = Plan.Width;
    Plan.NaturalHeight = Plan.Height;
    if (!c.Stretch()) return true;
    // Size stretches to positive targets; DrawTo draws the natural symbol, scaled afterwards.
    if (!c.StretchTextHeight() && c.BarcodeHeight() > 0) Plan.HeightArgument = -c.BarcodeHeight();
    int32_t SymbolWidth = 0, SymbolHeight = 0;
    TSvgCanvas Measuring(1, 1, Symbol.DPI()); // measures text as a bitmap of that resolution does
    const int32_t Code = c.DrawToSize(Plan.NaturalWidth, Plan.NaturalHeight, SymbolWidth, SymbolHeight,
                                      &Measuring, 0, Plan.HeightArgument, -1, 0, 0);
    Message = Symbol.TakeMessage();
    if (Code != 0 || Plan.NaturalWidth <= 0 || Plan.NaturalHeight <= 0) {
        if (Message.empty()) Message = "The barcode cannot be drawn";
        return false;
    }
    return true;
}

bool DrawSymbol(TExportSymbol& Symbol, TCanvas& Canvas, const TDrawPlan& Plan, std::string& Message) {
    const int32_t Code = Symbol.Component().DrawTo(&Canvas, 0, 0, 0, Plan.HeightArgument, -1, 0, 0);
    Message = Symbol.TakeMessage();
    if (Code == 0) return true;
    if (Message.empty()) Message = "The barcode cannot be drawn";
    return false;
}

// Draws into Bitmap the pixels its own canvas would, writing rectangles and text at right
// angles straight into the image.
bool DrawIntoBitmap(TExportSymbol& Symbol, TBitmap& Bitmap, const TDrawPlan& Plan, std::string& Message) {
    TRasterCanvas Canvas(&Bitmap);
    return DrawSymbol(Symbol, Canvas, Plan, Message);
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
    TPendingFile File(FileName);
    std::string Reason;
    if (File.Create(Reason) && File.Write(Bytes, Reason) && File.Commit(Reason)) return true;
    Message = CannotWrite(FileName, Reason);
    return false;
}

bool WriteBitmap(const TBitmap& Bitmap, const std::string& FileName, TExportFormat Format,
                 std::string& Message) {
    const std::string Bytes = Format == efPng ? EncodePng(Bitmap) : EncodeBmp(Bitmap);
    if (Bytes.empty()) {
        Message = CannotWrite(FileName, "the image cannot be encoded");
        return false;
    }
    return WriteBytes(Bytes, FileName, Message);
}

// A PDF or EPS file printed at the print parameters' millimetres.
bool WritePrinted(TExportSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message) {
    Message = PrintParametersRefusal(Print);
    if (!Message.empty()) return false;
    int32_t Width = 0, Height = 0;
    if (!Symbol.Measure(Width, Height, Message)) return false;
    TPendingFile File(FileName);
    std::string Reason;
    if (!File.Create(Reason)) {
        Message = CannotWrite(FileName, Reason);
        return false;
    }
    const char* const Kind = Format == efEps ? "EPS" : "PDF";
    TPrinter& Job = Printer();
    // The temporary name says nothing of the format: it is named.
    Job.SetOutputFileName(File.TemporaryPath());
    Job.SetOutputFormat(Format == efEps ? pffEps : pffPdf);
    auto Release = [&Job] {
        Job.SetOutputFileName("");
        Job.SetOutputFormat(pffByExtension);
    };
    if (!Job.BeginDoc()) {
        Release();
        Message = CannotWrite(FileName, std::string("the ") + Kind + " document cannot be started");
        return false;
    }
    const int32_t Code =
        Symbol.Component().Print(Print.Left, Print.Top, Print.Module, Print.Width, Print.Height, Print.Angle);
    const bool Ended = Job.EndDoc();
    Release();
    if (Code != 0) {
        Message = Symbol.TakeMessage();
        if (Message.empty()) Message = "The barcode cannot be printed";
        return false;
    }
    if (!Ended) {
        Message = CannotWrite(FileName, std::string("the ") + Kind + " document cannot be finished");
        return false;
    }
    if (!File.Commit(Reason)) {
        Message = CannotWrite(FileName, Reason);
        return false;
    }
    return true;
}

} // namespace

std::optional<TExportFormat> FormatOfFileName(const std::string& FileName) {
    const size_t Dot = FileName.rfind('.');
    if (Dot == std::string::npos || FileName.find('/', Dot) != std::string::npos) return std::nullopt;
    std::string Extension = FileName.substr(Dot + 1);
    for (char& c : Extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (Extension == "png") return efPng;
    if (Extension == "bmp") return efBmp;
    if (Extension == "svg") return efSvg;
    if (Extension == "pdf") return efPdf;
    if (Extension == "eps") return efEps;
    return std::nullopt;
}

bool RenderBitmap(TExportSymbol& Symbol, TBitmap& Bitmap, std::string& Message) {
    Bitmap.SetDPI(Symbol.DPI());
    TDrawPlan Plan;
    if (!PlanDrawing(Symbol, Plan, Message)) return false;
    if (!SizeBitmap(Bitmap, Plan.Width, Plan.Height, Message)) return false;
    if (!Plan.Stretched()) return DrawIntoBitmap(Symbol, Bitmap, Plan, Message);

    TBitmap Natural;
    Natural.SetDPI(Symbol.DPI());
    if (!SizeBitmap(Natural, Plan.NaturalWidth, Plan.NaturalHeight, Message)) return false;
    if (!DrawIntoBitmap(Symbol, Natural, Plan, Message)) return false;
    Bitmap.Canvas().StretchDraw(Rect(0, 0, Plan.Width, Plan.Height), Natural);
    return true;
}

bool RenderSvg(TExportSymbol& Symbol, std::string& Document, std::string& Message) {
    TDrawPlan Plan;
    if (!PlanDrawing(Symbol, Plan, Message)) return false;
    TSvgCanvas Canvas(Plan.Width, Plan.Height, Symbol.DPI());
    if (Plan.Stretched())
        Canvas.SetScale(double(Plan.Width) / Plan.NaturalWidth, double(Plan.Height) / Plan.NaturalHeight);
    if (!DrawSymbol(Symbol, Canvas, Plan, Message)) return false;
    Document = Canvas.Document();
    return true;
}

bool ExportSymbol(TExportSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message) {
    switch (Format) {
    case efPng:
    case efBmp: {
        TBitmap Bitmap;
        return RenderBitmap(Symbol, Bitmap, Message) && WriteBitmap(Bitmap, FileName, Format, Message);
    }
    case efSvg: {
        std::string Document;
        return RenderSvg(Symbol, Document, Message) && WriteBytes(Document, FileName, Message);
    }
    case efPdf:
    case efEps:
        return WritePrinted(Symbol, FileName, Format, Print, Message);
    }
    return false;
}

} // namespace stavora
