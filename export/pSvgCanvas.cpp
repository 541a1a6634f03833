#include "export/pSvgCanvas.h"

#include "platform/FontFace.h"
#include "platform/ImageFile.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace stavora {

namespace {

std::string Number(double Value) {
    if (Value == std::floor(Value) && std::fabs(Value) < 1e15) return std::to_string(int64_t(Value));
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    return std::string(Buffer, End);
}

std::string ColorText(TColor Color) {
    const TColor c = ColorToRGB(Color);
    char Buffer[8];
    std::snprintf(Buffer, sizeof Buffer, "#%02x%02x%02x", unsigned(GetRValue(c)), unsigned(GetGValue(c)),
                  unsigned(GetBValue(c)));
    return Buffer;
}

// Escapes the five XML specials; characters XML cannot hold are dropped.
std::string XmlText(const String& Text) {
    std::string Result;
    size_t Length = 1;
    for (size_t i = 0; i < Text.size(); i += Length) {
        const char32_t Code = CharacterAt(Text, i, Length);
        const bool Allowed = Code == 0x09 || Code == 0x0A || Code == 0x0D ||
                             (Code >= 0x20 && Code <= 0xD7FF) || (Code >= 0xE000 && Code <= 0xFFFD) ||
                             (Code >= 0x10000 && Code <= 0x10FFFF);
        if (!Allowed) continue;
        switch (Code) {
        case '&':
            Result += "&amp;";
            break;
        case '<':
            Result += "&lt;";
            break;
        case '>':
            Result += "&gt;";
            break;
        case '"':
            Result += "&quot;";
            break;
        case '\'':
            Result += "&apos;";
            break;
        default:
            AppendUtf8(Result, Code);
            break;
        }
    }
    return Result;
}

std::string Base64(const std::string& Bytes) {
    static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Result;
    for (size_t i = 0; i < Bytes.size(); i += 3) {
        const size_t Left = Bytes.size() - i;
        const uint32_t Group = uint32_t(uint8_t(Bytes[i])) << 16 |
                               (Left > 1 ? uint32_t(uint8_t(Bytes[i + 1])) << 8 : 0) |
                               (Left > 2 ? uint32_t(uint8_t(Bytes[i + 2])) : 0);
        Result += Digits[Group >> 18 & 63];
        Result += Digits[Group >> 12 & 63];
        Result += Left > 1 ? Digits[Group >> 6 & 63] : '=';
        Result += Left > 2 ? Digits[Group & 63] : '=';
    }
    return Result;
}

// True when every corner lies on the bounding box and every edge is vertical or
// horizontal: the polygon is a rectangle (possibly one pixel thin).
bool IsAxisRectangle(std::span<const TPoint> Points, TRect& Box) {
    Box = {Points[0].x, Points[0].y, Points[0].x, Points[0].y};
    for (const TPoint& p : Points) {
        Box.Left = std::min(Box.Left, p.x);
        Box.Right = std::max(Box.Right, p.x);
        Box.Top = std::min(Box.Top, p.y);
        Box.Bottom = std::max(Box.Bottom, p.y);
    }
    for (size_t i = 0; i < Points.size(); ++i) {
        const TPoint& p = Points[i];
        const TPoint& q = Points[(i + 1) % Points.size()];
        if ((p.x != Box.Left && p.x != Box.Right) || (p.y != Box.Top && p.y != Box.Bottom)) return false;
        if (p.x != q.x && p.y != q.y) return false;
    }
    return Points.size() <= 5;
}

} // namespace

TSvgCanvas::TSvgCanvas(int32_t Width, int32_t Height, int32_t DPI)
    : FWidth(Width), FHeight(Height), FDPI(DPI) {
    FMeasure.SetDPI(DPI);
    FMeasure.SetSize(1, 1);
    SelectCanvasFont();
}

void TSvgCanvas::SetScale(double X, double Y) {
    FScaleX = X;
    FScaleY = Y;
}

TCanvas& TSvgCanvas::Measuring() {
    TCanvas& Canvas = FMeasure.Canvas();
    Canvas.SelectFont(SelectedFont());
    return Canvas;
}

int32_t TSvgCanvas::TextWidth(const String& Text) {
    return Measuring().TextWidth(Text);
}

int32_t TSvgCanvas::TextHeight(const String& Text) {
    return Measuring().TextHeight(Text);
}

void TSvgCanvas::AddRect(double X, double Y, double Width, double Height, TColor Fill) {
    if (Width <= 0 || Height <= 0) return;
    FBody += "<rect x=\"" + Number(X) + "\" y=\"" + Number(Y) + "\" width=\"" + Number(Width) +
             "\" height=\"" + Number(Height) + "\" fill=\"" + ColorText(Fill) + "\"/>\n";
}

void TSvgCanvas::FillRect(const TRect& Rect) {
    if (Brush.Style == bsClear) return;
    AddRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Brush.Color);
}

void TSvgCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    AddRect(X, Y, 1, 1, Color);
}

void TSvgCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    const bool Outlined = Pen.Style != psClear;
    const bool Filled = Brush.Style != bsClear;
    const int32_t PenWidth = std::max(Pen.Width, 1);
    // A single point paints nothing on a bitmap either.
    if (std::all_of(Points.begin(), Points.end(), [&](const TPoint& p) { return p == Points[0]; })) return;

    TRect Box;
    if (IsAxisRectangle(Points, Box)) {
        const double W = Box.Right - Box.Left, H = Box.Bottom - Box.Top;
        if (!Outlined) {
            // Without an outline only the interior fills: right and bottom edges excluded.
            if (Filled) AddRect(Box.Left, Box.Top, W, H, Brush.Color);
            return;
        }
        // A one-pixel outline covers the corner pixels: the box grows to include them.
        if (Filled && (Pen.Color == Brush.Color || PenWidth == 1))
            AddRect(Box.Left, Box.Top, W + 1, H + 1, Brush.Color);
        if (Filled && Pen.Color == Brush.Color && PenWidth == 1) return;
        const double Half = PenWidth / 2.0;
        if (PenWidth == 1) {
            // The outline as the four one-pixel edges.
            AddRect(Box.Left, Box.Top, W + 1, 1, Pen.Color);
            AddRect(Box.Left, Box.Bottom, W + 1, 1, Pen.Color);
            AddRect(Box.Left, Box.Top, 1, H + 1, Pen.Color);
            AddRect(Box.Right, Box.Top, 1, H + 1, Pen.Color);
            return;
        }
        FBody += "<rect x=\"" + Number(Box.Left + 0.5) + "\" y=\"" + Number(Box.Top + 0.5) + "\" width=\"" +
                 Number(W) + "\" height=\"" + Number(H) + "\" fill=\"" +
                 (Filled ? ColorText(Brush.Color) : "none") + "\" stroke=\"" + ColorText(Pen.Color) +
                 "\" stroke-width=\"" + Number(2 * Half) + "\"/>\n";
        return;
    }

    std::string Corners;
    for (const TPoint& p : Points)
        Corners += (Corners.empty() ? "" : " ") + Number(p.x + 0.5) + "," + Number(p.y + 0.5);
    FBody +=
        "<polygon points=\"" + Corners + "\" fill=\"" + (Filled ? ColorText(Brush.Color) : "none") + "\"";
    if (Outlined)
        FBody += " stroke=\"" + ColorText(Pen.Color) + "\" stroke-width=\"" + Number(PenWidth) +
                 "\" stroke-linejoin=\"miter\"";
    FBody += "/>\n";
}

void TSvgCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const std::shared_ptr<const TFontFace> Face = FindFontFace(SelectedFont());
    const TFontStyles Style = SelectedFont().Style;
    const double Angle = SelectedFont().Escapement / 10.0;

    // Each character starts where the advances before it end, as on a bitmap.
    std::string Positions, Characters;
    int32_t Position = 0, Right = 0;
    size_t Length = 1;
    for (size_t i = 0; i < Text.size(); i += Length) {
        const int32_t Natural = Face->Advance(CharacterAt(Text, i, Length));
        const String Piece = Text.substr(i, Length);
        int32_t Advance = 0;
        for (size_t k = i; k < i + Length; ++k)
            Advance += k < Dx.size() ? Dx[k] : (k == i ? Natural : 0);
        Right = std::max({Right, Position + Advance, Position + Natural});
        if (const std::string Shown = XmlText(Piece); !Shown.empty()) {
            Positions += (Positions.empty() ? "" : " ") + Number(Position);
            Characters += Shown;
        }
        Position += Advance;
    }

    FBody += "<g transform=\"translate(" + Number(X) + " " + Number(Y) + ")";
    if (Angle != 0) FBody += " rotate(" + Number(-Angle) + ")";
    FBody += "\">\n";
    if (GetBkMode() == bkOpaque) AddRect(0, 0, Right, Face->Height(), Brush.Color);
    if (!Characters.empty()) {
        // The face asked for first, then the one the measurements were taken with.
        const std::string Asked = XmlText(SelectedFont().Name);
        std::string Family = "'" + Asked + "'";
        std::string Resolved;
        for (const char c : Face->FamilyName())
            Resolved += c == '\'' ? ' ' : c;
        const auto Lower = [](std::string Text) {
            for (char& c : Text)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return Text;
        };
        if (!Resolved.empty() && Lower(Resolved) != Lower(Asked))
            Family += ", '" + XmlText(String(Resolved.begin(), Resolved.end())) + "'";
        std::string Decoration;
        if (Style.Contains(fsUnderline)) Decoration += " underline";
        if (Style.Contains(fsStrikeOut)) Decoration += " line-through";
        FBody += "<text xml:space=\"preserve\" x=\"" + Positions + "\" y=\"" + Number(Face->Ascent()) +
                 "\" font-family=\"" + Family + "\" font-size=\"" + Number(Face->PixelSize()) + "\"";
        if (Style.Contains(fsBold)) FBody += " font-weight=\"bold\"";
        if (Style.Contains(fsItalic)) FBody += " font-style=\"italic\"";
        if (!Decoration.empty()) FBody += " text-decoration=\"" + Decoration.substr(1) + "\"";
        FBody += " fill=\"" + ColorText(TextColor()) + "\">" + Characters + "</text>\n";
    }
    FBody += "</g>\n";
}

void TSvgCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    const int32_t W = Dest.Width(), H = Dest.Height();
    if (Source.Empty() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const int32_t Left = W > 0 ? Dest.Left : Dest.Right + 1, Top = H > 0 ? Dest.Top : Dest.Bottom + 1;
    TBitmap Mirrored;
    Mirrored.SetDPI(Source.DPI());
    Mirrored.SetSize(Source.Width(), Source.Height());
    Mirrored.Canvas().StretchDraw(TRect{W > 0 ? 0 : Source.Width() - 1, H > 0 ? 0 : Source.Height() - 1,
                                        W > 0 ? Source.Width() : -1, H > 0 ? Source.Height() : -1},
                                  Source);
    const std::string Png = EncodePng(Mirrored);
    FBody += "<image x=\"" + Number(Left) + "\" y=\"" + Number(Top) + "\" width=\"" + Number(std::abs(W)) +
             "\" height=\"" + Number(std::abs(H)) +
             "\" preserveAspectRatio=\"none\" image-rendering=\"pixelated\" href=\"data:image/png;base64," +
             Base64(Png) + "\"/>\n";
}

std::string TSvgCanvas::Document() const {
    const double MillimetresPerPixel = 25.4 / FDPI;
    std::string Result = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                         Number(FWidth * MillimetresPerPixel) + "mm\" height=\"" +
                         Number(FHeight * MillimetresPerPixel) + "mm\" viewBox=\"0 0 " + Number(FWidth) +
                         " " + Number(FHeight) + "\" shape-rendering=\"crispEdges\">\n";
    const bool Scaled = FScaleX != 1 || FScaleY != 1;
    if (Scaled) Result += "<g transform=\"scale(" + Number(FScaleX) + " " + Number(FScaleY) + ")\">\n";
    Result += FBody;
    if (Scaled) Result += "</g>\n";
    return Result + "</svg>\n";
}

} // namespace stavora
