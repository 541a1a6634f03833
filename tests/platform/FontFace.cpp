// Text is measured and drawn with FreeType faces. The layout places text by their line
// height, ascent and advances, so these must be what the Qt canvas measured for the same
// face and size; named faces come through fontconfig, missing ones fall back.
#include "platform/FontFace.h"
#include "platform/qt/QtCanvas.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <thread>

using namespace stavora;

namespace {

TDeviceFont DeviceFont(const String& Name, int32_t Height, uint8_t Styles = 0) {
    TDeviceFont font;
    font.Name = Name;
    font.Height = Height;
    font.Style.Bits = Styles;
    return font;
}

// Counts what a sink receives.
class TCountingSink : public TGlyphOutlineSink {
public:
    int Moves = 0, Lines = 0, Curves = 0, Closes = 0;
    double Top = 0, Bottom = 0;
    void MoveTo(double, double Y) override { ++Moves, See(Y); }
    void LineTo(double, double Y) override { ++Lines, See(Y); }
    void ConicTo(double, double, double, double Y) override { ++Curves, See(Y); }
    void CubicTo(double, double, double, double, double, double Y) override { ++Curves, See(Y); }
    void Close() override { ++Closes; }

private:
    void See(double Y) {
        Top = std::min(Top, Y);
        Bottom = std::max(Bottom, Y);
    }
};

} // namespace

TEST(FontFace, LineMetricsAndAdvancesAreWhatTheQtCanvasMeasured) {
    const String names[] = {u"Tahoma", u"DejaVu Sans", u"DejaVu Serif", u"DejaVu Sans Mono"};
    const uint8_t styles[] = {0, 1 << fsBold, 1 << fsItalic, 1 << fsBold | 1 << fsItalic};
    for (const String& name : names)
        for (const uint8_t style : styles)
            for (int32_t pixels = 1; pixels <= 160; pixels += pixels < 40 ? 1 : 7) {
                const TDeviceFont font = DeviceFont(name, -pixels, style);
                const QFontMetrics qt(TQtCanvas::ToQFont(font));
                const std::shared_ptr<const TFontFace> face = FindFontFace(font);
                const std::string testCase = QString::fromStdU16String(name).toStdString() + " style " +
                                             std::to_string(style) + " " + std::to_string(pixels) + " px";
                ASSERT_EQ(face->PixelSize(), pixels) << testCase;
                EXPECT_EQ(face->Ascent(), qt.ascent()) << testCase;
                EXPECT_EQ(face->Descent(), qt.descent()) << testCase;
                EXPECT_EQ(face->Height(), qt.height()) << testCase;
                for (char16_t c = 0x20; c < 0x180; ++c) {
                    if (c == 0x7F) c = 0xA0;
                    ASSERT_EQ(face->Advance(c), qt.horizontalAdvance(QChar(c)))
                        << testCase << " U+" << std::hex << int(c);
                }
            }
}

TEST(FontFace, CellHeightsAndTheDefaultSizeGiveTheQtCanvasFont) {
    for (const int32_t height : {0, 1, 8, 13, 20, 37, 100, -12}) {
        const TDeviceFont font = DeviceFont(u"Tahoma", height);
        const QFont qt = TQtCanvas::ToQFont(font);
        const std::shared_ptr<const TFontFace> face = FindFontFace(font);
        EXPECT_EQ(face->PixelSize(), qt.pixelSize()) << height;
        EXPECT_EQ(face->Height(), QFontMetrics(qt).height()) << height;
    }
}

TEST(FontFace, NamedFacesComeThroughFontconfigAndMissingOnesFallBack) {
    // A face installed beside the default one, found by name.
    const auto serif = FindFontFace(DeviceFont(u"DejaVu Serif", -20));
    EXPECT_EQ(serif->FamilyName(), "DejaVu Serif");
    EXPECT_NE(serif->FileName().find("DejaVuSerif.ttf"), std::string::npos) << serif->FileName();
    // The default face is read from its package's file, whatever the case of the name.
    for (const String name : {u"Tahoma", u"tahoma", u"DejaVu Sans", u""}) {
        const auto face = FindFontFace(DeviceFont(name, -20, 1 << fsBold));
        EXPECT_EQ(face->FileName(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }
    // A name nothing matches draws with what fontconfig offers instead, as Qt does.
    const auto missing = FindFontFace(DeviceFont(u"No Such Face 7", -20));
    EXPECT_FALSE(missing->FamilyName().empty());
    EXPECT_EQ(QFontInfo(TQtCanvas::ToQFont(DeviceFont(u"No Such Face 7", -20))).family().toStdString(),
              missing->FamilyName());
    EXPECT_GT(missing->Advance(u'A'), 0);
}

TEST(FontFace, GlyphsAreAliasedAndTurnWithTheText) {
    const auto face = FindFontFace(DeviceFont(u"Tahoma", -30));
    const TGlyphBitmap& upright = face->Glyph(U'L');
    ASSERT_GT(upright.Width, 0);
    ASSERT_GT(upright.Height, upright.Width); // an L is taller than wide
    for (const uint8_t value : upright.Pixels)
        EXPECT_TRUE(value == 0 || value == 255);
    // It stands on the baseline, right of the pen.
    EXPECT_EQ(upright.Top, upright.Height);
    EXPECT_GE(upright.Left, 0);

    // A quarter turn counter-clockwise: the stem lies along the baseline, going right, and the
    // foot points up.
    const TGlyphBitmap turned = face->TurnedGlyph(U'L', 90);
    EXPECT_EQ(turned.Width, upright.Height);
    EXPECT_EQ(turned.Height, upright.Width);
    EXPECT_EQ(turned.Left, -upright.Top);
    for (int32_t r = 0; r < upright.Height; ++r)
        for (int32_t c = 0; c < upright.Width; ++c)
            EXPECT_EQ(turned.Pixels[size_t(upright.Width - 1 - c) * size_t(turned.Width) + size_t(r)],
                      upright.Pixels[size_t(r) * size_t(upright.Width) + size_t(c)]);
    // Four quarter turns are none; a turn of 45 degrees is drawn from the outline.
    const TGlyphBitmap round = face->TurnedGlyph(U'L', 360);
    EXPECT_EQ(round.Pixels, upright.Pixels);
    const TGlyphBitmap slanted = face->TurnedGlyph(U'L', 45);
    EXPECT_GT(slanted.Width, upright.Width);
    // A space has an advance and no pixels.
    for (const uint8_t value : face->Glyph(U' ').Pixels)
        EXPECT_EQ(value, 0);
    EXPECT_GT(face->Advance(U' '), 0);
}

TEST(FontFace, OutlinesAreInPixelsDownFromTheBaseline) {
    const auto face = FindFontFace(DeviceFont(u"Tahoma", -100));
    TCountingSink O;
    ASSERT_TRUE(face->Outline(U'O', O));
    EXPECT_EQ(O.Moves, 2); // the outer and the inner contour
    EXPECT_EQ(O.Closes, 2);
    EXPECT_GT(O.Curves, 4);
    // A capital stands about three quarters of the em above the baseline.
    EXPECT_NEAR(O.Top, -74, 3);
    EXPECT_NEAR(O.Bottom, 1.5, 2);
    TCountingSink space;
    EXPECT_TRUE(face->Outline(U' ', space));
    EXPECT_EQ(space.Moves, 0);
}

TEST(FontFace, EachThreadMeasuresWithItsOwnFaces) {
    const TDeviceFont font = DeviceFont(u"Tahoma", -17);
    const int32_t width = FindFontFace(font)->TextWidth(u"STAVORA 0123456789");
    std::vector<std::thread> threads;
    std::vector<int32_t> widths(4);
    for (size_t i = 0; i < widths.size(); ++i)
        threads.emplace_back([&, i] {
            const auto face = FindFontFace(font);
            for (int k = 0; k < 200; ++k) {
                widths[i] = face->TextWidth(u"STAVORA 0123456789");
                EXPECT_GT(face->Glyph(U'A' + char32_t(k % 26)).Width, 0);
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (const int32_t w : widths)
        EXPECT_EQ(w, width);
}
