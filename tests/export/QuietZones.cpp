// Quiet zone choices as the command line writes them, the standards' minimums and where the
// zones lie for each reading direction.
#include "export/pQuietZones.h"
#include "export/pSymbol.h"
#include "platform/qt/QtImage.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace stavora;

TEST(QuietZones, TextsNameNoneStandardOrModules) {
    struct Case {
        const char* Text;
        std::optional<TQuietZones> Zones;
    };
    const Case cases[] = {
        {"none", TQuietZones{qzNone, 0}},
        {"standard", TQuietZones{qzStandard, 0}},
        {"0", TQuietZones{qzModules, 0}},
        {"12", TQuietZones{qzModules, 12}},
        {"1000", TQuietZones{qzModules, 1000}},
        {"1001", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"10x", std::nullopt},
        {"Standard", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(QuietZonesFromText(c.Text), c.Zones);
        if (c.Zones) {
            EXPECT_EQ(QuietZonesToText(*c.Zones), c.Text);
        }
    }
}

TEST(QuietZones, StandardMinimumsAndTheirPlaceByOrientation) {
    EXPECT_EQ(StandardQuietZones("TBarcode1D_EAN13").Before, 11);
    EXPECT_EQ(StandardQuietZones("TBarcode1D_EAN13").After, 7);
    EXPECT_EQ(StandardQuietZones("TBarcode1D_UPCA").Before, 9);
    EXPECT_EQ(StandardQuietZones("TBarcode1D_Code128").Before, 10);
    EXPECT_EQ(StandardQuietZones("TBarcode1D_PDF417").After, 2);
    EXPECT_EQ(StandardQuietZones("TBarcode1D_MicroPDF417").Before, 1);
    // EAN-13 keeps 11 blank modules before the symbol and 7 after, so at a module width of 2 the
    // margins come to 22 and 14 pixels.
    const TQuietZoneModules eaN13{11, 7};
    struct Case {
        int32_t Orientation;
        TQuietZoneMargins Margins;
    };
    // Orientation 0 puts the Before zone on the left and After on the right, 1 swaps them, 2 puts
    // Before on top and After at the bottom, and 3 puts After on top; the other two sides stay 0.
    for (const Case& c : {Case{0, {22, 0, 14, 0}}, Case{1, {14, 0, 22, 0}}, Case{2, {0, 22, 0, 14}},
                          Case{3, {0, 14, 0, 22}}}) {
        SCOPED_TRACE(c.Orientation);
        // The module counts are multiplied by the second argument: 11 × 2 = 22 and 7 × 2 = 14.
        const TQuietZoneMargins M = QuietZoneMargins(eaN13, 2, c.Orientation);
        EXPECT_EQ(M.Left, c.Margins.Left);
        EXPECT_EQ(M.Top, c.Margins.Top);
        EXPECT_EQ(M.Right, c.Margins.Right);
        EXPECT_EQ(M.Bottom, c.Margins.Bottom);
    }
}

TEST(QuietZones, TheShortEntryPointDrawsThemInImagesAndDocuments) {
    TSymbol plain("EAN-13"), zoned("EAN-13");
    plain.SetBarcode("590123412345").Set("Module", "2");
    // The two symbols differ only in the standard quiet zones, so any change in size comes from
    // the zones alone.
    zoned.SetBarcode("590123412345").Set("Module", "2").SetQuietZones({qzStandard, 0});
    EXPECT_EQ(zoned.QuietZones(), (TQuietZones{qzStandard, 0}));
    const QImage without = ToQImage(plain.Image()), with = ToQImage(zoned.Image());
    // The default reading direction puts both zones beside the symbol: (11 + 7) modules × 2 = 36
    // extra pixels in width and none in height.
    EXPECT_EQ(with.width(), without.width() + (11 + 7) * 2);
    EXPECT_EQ(with.height(), without.height());
    // The zones are blank.
    for (int y = 0; y < with.height(); ++y) {
        EXPECT_EQ(QColor(with.pixel(0, y)), QColor(Qt::white));
        EXPECT_EQ(QColor(with.pixel(with.width() - 1, y)), QColor(Qt::white));
    }
    // The SVG's width attribute has to equal the zoned raster width, which shows that vector
    // output draws the zones too.
    const std::string svg = zoned.Svg();
    EXPECT_NE(svg.find("width=\"" + std::to_string(with.width()) + "\""), std::string::npos)
        << svg.substr(0, 400);
}
