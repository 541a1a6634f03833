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
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value).ptr;
    return std::string(buffer, end);
}

std::string ColorText(TColor Color) {
    const TColor c = ColorToRGB(Color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", unsigned(GetRValue(c)), unsigned(GetGValue(c)),
                  unsigned(GetBValue(c)));
    return buffer;
}

// Escapes the five XML specials; characters XML cannot hold are dropped.
std::string XmlText(const String& Text) {
    std::string result;
    size_t length = 1;
    for (size_t i = 0; i < Text.size(); i += length) {
        const char32_t code = CharacterAt(Text, i, length);
        const bool allowed = code == 0x09 || code == 0x0A || code == 0x0D ||
                             (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                             (code >= 0x10000 && code <= 0x10FFFF);
        if (!allowed) continue;
        switch (code) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            AppendUtf8(result, code);
            break;
        }
    }
    return result;
}

std::string Base64(const std::string& Bytes) {
    static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string result;
    for (size_t i = 0; i < Bytes.size(); i += 3) {
        const size_t left = Bytes.size() - i;
        const uint32_t group = uint32_t(uint8_t(Bytes[i])) << 16 |
                               (left > 1 ? uint32_t(uint8_t(Bytes[i + 1])) << 8 : 0) |
                               (left > 2 ? uint32_t(uint8_t(Bytes[i + 2])) : 0);
        result += Digits[group >> 18 & 63];
        result += Digits[group >> 12 & 63];
        result += left > 1 ? Digits[group >> 6 & 63] : '=';
        result += left > 2 ? Digits[group & 63] : '=';
    }
    return result;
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
    TCanvas& canvas = FMeasure.Canvas();
    canvas.SelectFont(SelectedFont());
    return canvas;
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
    const bool outlined = Pen.Style != psClear;
    const bool filled = Brush.Style != bsClear;
    const int32_t penWidth = std::max(Pen.Width, 1);
    // A single point paints nothing on a bitmap either.
    if (std::all_of(Points.begin(), Points.end(), [&](const TPoint& p) { return p == Points[0]; })) return;

    TRect box;
    if (IsAxisRectangle(Points, box)) {
        const double W = box.Right - box.Left, H = box.Bottom - box.Top;
        if (!outlined) {
            // Without an outline only the interior fills: right and bottom edges excluded.
            if (filled) AddRect(box.Left, box.Top, W, H, Brush.Color);
            return;
        }
        // A one-pixel outline covers the corner pixels: the box grows to include them.
        if (filled && (Pen.Color == Brush.Color || penWidth == 1))
            AddRect(box.Left, box.Top, W + 1, H + 1, Brush.Color);
        if (filled && Pen.Color == Brush.Color && penWidth == 1) return;
        const double half = penWidth / 2.0;
        if (penWidth == 1) {
            // The outline as the four one-pixel edges.
            AddRect(box.Left, box.Top, W + 1, 1, Pen.Color);
            AddRect(box.Left, box.Bottom, W + 1, 1, Pen.Color);
            AddRect(box.Left, box.Top, 1, H + 1, Pen.Color);
            AddRect(box.Right, box.Top, 1, H + 1, Pen.Color);
            return;
        }
        FBody += "<rect x=\"" + Number(box.Left + 0.5) + "\" y=\"" + Number(box.Top + 0.5) + "\" width=\"" +
                 Number(W) + "\" height=\"" + Number(H) + "\" fill=\"" +
                 (filled ? ColorText(Brush.Color) : "none") + "\" stroke=\"" + ColorText(Pen.Color) +
                 "\" stroke-width=\"" + Number(2 * half) + "\"/>\n";
        return;
    }

    std::string corners;
    for (const TPoint& p : Points)
        corners += (corners.empty() ? "" : " ") + Number(p.x + 0.5) + "," + Number(p.y + 0.5);
    FBody +=
        "<polygon points=\"" + corners + "\" fill=\"" + (filled ? ColorText(Brush.Color) : "none") + "\"";
    if (outlined)
        FBody += " stroke=\"" + ColorText(Pen.Color) + "\" stroke-width=\"" + Number(penWidth) +
                 "\" stroke-linejoin=\"miter\"";
    FBody += "/>\n";
}

void TSvgCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const std::shared_ptr<const TFontFace> face = FindFontFace(SelectedFont());
    const TFontStyles style = SelectedFont().Style;
    const double angle = SelectedFont().Escapement / 10.0;

    // Each character starts where the advances before it end, as on a bitmap.
    std::string positions, characters;
    int32_t position = 0, right = 0;
    size_t length = 1;
    for (size_t i = 0; i < Text.size(); i += length) {
        const int32_t natural = face->Advance(CharacterAt(Text, i, length));
        const String piece = Text.substr(i, length);
        int32_t advance = 0;
        for (size_t k = i; k < i + length; ++k)
            advance += k < Dx.size() ? Dx[k] : (k == i ? natural : 0);
        right = std::max({right, position + advance, position + natural});
        if (const std::string shown = XmlText(piece); !shown.empty()) {
            positions += (positions.empty() ? "" : " ") + Number(position);
            characters += shown;
        }
        position += advance;
    }

    FBody += "<g transform=\"translate(" + Number(X) + " " + Number(Y) + ")";
    if (angle != 0) FBody += " rotate(" + Number(-angle) + ")";
    FBody += "\">\n";
    if (GetBkMode() == bkOpaque) AddRect(0, 0, right, face->Height(), Brush.Color);
    if (!characters.empty()) {
        // The face asked for first, then the one the measurements were taken with.
        const std::string asked = XmlText(SelectedFont().Name);
        std::string family = "'" + asked + "'";
        std::string resolved;
        for (const char c : face->FamilyName())
            resolved += c == '\'' ? ' ' : c;
        const auto lower = [](std::string Text) {
            for (char& c : Text)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return Text;
        };
        if (!resolved.empty() && lower(resolved) != lower(asked))
            family += ", '" + XmlText(String(resolved.begin(), resolved.end())) + "'";
        std::string decoration;
        if (style.Contains(fsUnderline)) decoration += " underline";
        if (style.Contains(fsStrikeOut)) decoration += " line-through";
        FBody += "<text xml:space=\"preserve\" x=\"" + positions + "\" y=\"" + Number(face->Ascent()) +
                 "\" font-family=\"" + family + "\" font-size=\"" + Number(face->PixelSize()) + "\"";
        if (style.Contains(fsBold)) FBody += " font-weight=\"bold\"";
        if (style.Contains(fsItalic)) FBody += " font-style=\"italic\"";
        if (!decoration.empty()) FBody += " text-decoration=\"" + decoration.substr(1) + "\"";
        FBody += " fill=\"" + ColorText(TextColor()) + "\">" + characters + "</text>\n";
    }
    FBody += "</g>\n";
}

void TSvgCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    const int32_t W = Dest.Width(), H = Dest.Height();
    if (Source.Empty() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const int32_t left = W > 0 ? Dest.Left : Dest.Right + 1, top = H > 0 ? Dest.Top : Dest.Bottom + 1;
    TBitmap mirrored;
    mirrored.SetDPI(Source.DPI());
    mirrored.SetSize(Source.Width(), Source.Height());
    mirrored.Canvas().StretchDraw(TRect{W > 0 ? 0 : Source.Width() - 1, H > 0 ? 0 : Source.Height() - 1,
                                        W > 0 ? Source.Width() : -1, H > 0 ? Source.Height() : -1},
                                  Source);
    const std::string png = EncodePng(mirrored);
    FBody += "<image x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(std::abs(W)) +
             "\" height=\"" + Number(std::abs(H)) +
             "\" preserveAspectRatio=\"none\" image-rendering=\"pixelated\" href=\"data:image/png;base64," +
             Base64(png) + "\"/>\n";
}

std::string TSvgCanvas::Document() const {
    const double millimetresPerPixel = 25.4 / FDPI;
    std::string result = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                         Number(FWidth * millimetresPerPixel) + "mm\" height=\"" +
                         Number(FHeight * millimetresPerPixel) + "mm\" viewBox=\"0 0 " + Number(FWidth) +
                         " " + Number(FHeight) + "\" shape-rendering=\"crispEdges\">\n";
    const bool scaled = FScaleX != 1 || FScaleY != 1;
    if (scaled) result += "<g transform=\"scale(" + Number(FScaleX) + " " + Number(FScaleY) + ")\">\n";
    result += FBody;
    if (scaled) result += "</g>\n";
    return result + "</svg>\n";
}

} // namespace stavora
