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
    TDeviceFont Font;
    Font.Name = Name;
    Font.Height = Height;
    Font.Style.Bits = Styles;
    return Font;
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
    const String Names[] = {u"Tahoma", u"DejaVu Sans", u"DejaVu Serif", u"DejaVu Sans Mono"};
    const uint8_t Styles[] = {0, 1 << fsBold, 1 << fsItalic, 1 << fsBold | 1 << fsItalic};
    for (const String& Name : Names)
        for (const uint8_t Style : Styles)
            for (int32_t Pixels = 1; Pixels <= 160; Pixels += Pixels < 40 ? 1 : 7) {
                const TDeviceFont Font = DeviceFont(Name, -Pixels, Style);
                const QFontMetrics Qt(TQtCanvas::ToQFont(Font));
                const std::shared_ptr<const TFontFace> Face = FindFontFace(Font);
                const std::string Case = QString::fromStdU16String(Name).toStdString() + " style " +
                                         std::to_string(Style) + " " + std::to_string(Pixels) + " px";
                ASSERT_EQ(Face->PixelSize(), Pixels) << Case;
                EXPECT_EQ(Face->Ascent(), Qt.ascent()) << Case;
                EXPECT_EQ(Face->Descent(), Qt.descent()) << Case;
                EXPECT_EQ(Face->Height(), Qt.height()) << Case;
                for (char16_t c = 0x20; c < 0x180; ++c) {
                    if (c == 0x7F) c = 0xA0;
                    ASSERT_EQ(Face->Advance(c), Qt.horizontalAdvance(QChar(c)))
                        << Case << " U+" << std::hex << int(c);
                }
            }
}

TEST(FontFace, CellHeightsAndTheDefaultSizeGiveTheQtCanvasFont) {
    for (const int32_t Height : {0, 1, 8, 13, 20, 37, 100, -12}) {
        const TDeviceFont Font = DeviceFont(u"Tahoma", Height);
        const QFont Qt = TQtCanvas::ToQFont(Font);
        const std::shared_ptr<const TFontFace> Face = FindFontFace(Font);
        EXPECT_EQ(Face->PixelSize(), Qt.pixelSize()) << Height;
        EXPECT_EQ(Face->Height(), QFontMetrics(Qt).height()) << Height;
    }
}

TEST(FontFace, NamedFacesComeThroughFontconfigAndMissingOnesFallBack) {
    // A face installed beside the default one, found by name.
    const auto Serif = FindFontFace(DeviceFont(u"DejaVu Serif", -20));
    EXPECT_EQ(Serif->FamilyName(), "DejaVu Serif");
    EXPECT_NE(Serif->FileName().find("DejaVuSerif.ttf"), std::string::npos) << Serif->FileName();
    // The default face is read from its package's file, whatever the case of the name.
    for (const String Name : {u"Tahoma", u"tahoma", u"DejaVu Sans", u""}) {
        const auto Face = FindFontFace(DeviceFont(Name, -20, 1 << fsBold));
        EXPECT_EQ(Face->FileName(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }
    // A name nothing matches draws with what fontconfig offers instead, as Qt does.
    const auto Missing = FindFontFace(DeviceFont(u"No Such Face 7", -20));
    EXPECT_FALSE(Missing->FamilyName().empty());
    EXPECT_EQ(QFontInfo(TQtCanvas::ToQFont(DeviceFont(u"No Such Face 7", -20))).family().toStdString(),
              Missing->FamilyName());
    EXPECT_GT(Missing->Advance(u'A'), 0);
}

TEST(FontFace, GlyphsAreAliasedAndTurnWithTheText) {
    const auto Face = FindFontFace(DeviceFont(u"Tahoma", -30));
    const TGlyphBitmap& Upright = Face->Glyph(U'L');
    ASSERT_GT(Upright.Width, 0);
    ASSERT_GT(Upright.Height, Upright.Width); // an L is taller than wide
    for (const uint8_t Value : Upright.Pixels)
        EXPECT_TRUE(Value == 0 || Value == 255);
    // It stands on the baseline, right of the pen.
    EXPECT_EQ(Upright.Top, Upright.Height);
    EXPECT_GE(Upright.Left, 0);

    // A quarter turn counter-clockwise: the stem lies along the baseline, going right, and the
    // foot points up.
    const TGlyphBitmap Turned = Face->TurnedGlyph(U'L', 90);
    EXPECT_EQ(Turned.Width, Upright.Height);
    EXPECT_EQ(Turned.Height, Upright.Width);
    EXPECT_EQ(Turned.Left, -Upright.Top);
    for (int32_t r = 0; r < Upright.Height; ++r)
        for (int32_t c = 0; c < Upright.Width; ++c)
            EXPECT_EQ(Turned.Pixels[size_t(Upright.Width - 1 - c) * size_t(Turned.Width) + size_t(r)],
                      Upright.Pixels[size_t(r) * size_t(Upright.Width) + size_t(c)]);
    // Four quarter turns are none; a turn of 45 degrees is drawn from the outline.
    const TGlyphBitmap Round = Face->TurnedGlyph(U'L', 360);
    EXPECT_EQ(Round.Pixels, Upright.Pixels);
    const TGlyphBitmap Slanted = Face->TurnedGlyph(U'L', 45);
    EXPECT_GT(Slanted.Width, Upright.Width);
    // A space has an advance and no pixels.
    for (const uint8_t Value : Face->Glyph(U' ').Pixels)
        EXPECT_EQ(Value, 0);
    EXPECT_GT(Face->Advance(U' '), 0);
}

TEST(FontFace, OutlinesAreInPixelsDownFromTheBaseline) {
    const auto Face = FindFontFace(DeviceFont(u"Tahoma", -100));
    TCountingSink O;
    ASSERT_TRUE(Face->Outline(U'O', O));
    EXPECT_EQ(O.Moves, 2); // the outer and the inner contour
    EXPECT_EQ(O.Closes, 2);
    EXPECT_GT(O.Curves, 4);
    // A capital stands about three quarters of the em above the baseline.
    EXPECT_NEAR(O.Top, -74, 3);
    EXPECT_NEAR(O.Bottom, 1.5, 2);
    TCountingSink Space;
    EXPECT_TRUE(Face->Outline(U' ', Space));
    EXPECT_EQ(Space.Moves, 0);
}

TEST(FontFace, EachThreadMeasuresWithItsOwnFaces) {
    const TDeviceFont Font = DeviceFont(u"Tahoma", -17);
    const int32_t Width = FindFontFace(Font)->TextWidth(u"STAVORA 0123456789");
    std::vector<std::thread> Threads;
    std::vector<int32_t> Widths(4);
    for (size_t i = 0; i < Widths.size(); ++i)
        Threads.emplace_back([&, i] {
            const auto Face = FindFontFace(Font);
            for (int k = 0; k < 200; ++k) {
                Widths[i] = Face->TextWidth(u"STAVORA 0123456789");
                EXPECT_GT(Face->Glyph(U'A' + char32_t(k % 26)).Width, 0);
            }
        });
    for (std::thread& t : Threads)
        t.join();
    for (const int32_t w : Widths)
        EXPECT_EQ(w, Width);
}
