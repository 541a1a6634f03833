// The preview drawn at the scale it is shown at: zoomed, fitted and on a screen of device
// pixel ratio 2 the module edges are as sharp as at 1:1 and the text is drawn again at that
// size, not enlarged; the saved file keeps the symbol's own size whatever the zoom.
#include "WindowFixture.h"
#include "platform/qt/QtImage.h"

#include <QImage>

using namespace stavora;

namespace {

class WindowPreview : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Choose(u"Code-128");
        Edit(u"Barcode", u"SHARP-42");
    }
    void Zoom(const char* Caption) {
        const int index = Form->cmbZoom->findText(QString::fromUtf8(Caption));
        ASSERT_GE(index, 0);
        Form->cmbZoom->setCurrentIndex(index);
        QApplication::processEvents();
    }
    TBarcode1D& Component() { return *Form->BarcodeComponent(); }
    QSize SymbolSize() {
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        EXPECT_TRUE(Component().Size(w, h, sw, sh));
        return {w, h};
    }
    // Row Y of the picture as the preview paints it at Device device pixels a picture pixel,
    // starting at device pixel Left: one character a device pixel, '#' dark, '.' light,
    // '?' anything between.
    static std::string Row(const QImage& Painted, int Y, int Left, int Width) {
        std::string result;
        for (int x = Left; x < Left + Width; ++x) {
            const int grey = qGray(Painted.pixel(x, Y));
            result += grey == 0 ? '#' : grey == 255 ? '.' : '?';
        }
        return result;
    }
    static std::string Repeated(const std::string& Row, int Times) {
        std::string result;
        for (char c : Row)
            result.append(size_t(Times), c);
        return result;
    }
    // Blocks of Factor x Factor device pixels in Area that are not of one colour: none when a
    // picture was merely enlarged.
    static int MixedBlocks(const QImage& Painted, const QRect& Area, int Factor) {
        int mixed = 0;
        for (int y = Area.top(); y + Factor <= Area.bottom() + 1; y += Factor)
            for (int x = Area.left(); x + Factor <= Area.right() + 1; x += Factor) {
                const QRgb first = Painted.pixel(x, y);
                bool same = true;
                for (int dy = 0; dy < Factor && same; ++dy)
                    for (int dx = 0; dx < Factor && same; ++dx)
                        same = Painted.pixel(x + dx, y + dy) == first;
                mixed += same ? 0 : 1;
            }
        return mixed;
    }
};

} // namespace

TEST_F(WindowPreview, ZoomedOnADenseScreenModuleEdgesAreAsSharpAsAtOneToOneAndTheTextIsDrawnAgain) {
    const QSize symbol = SymbolSize();
    const int left = Component().LeftMargin(), top = Component().TopMargin();
    const int barRow = top + symbol.height() / 3;

    Zoom("100 %");
    const QImage plain = Form->imgBarcode->Painted(1);
    const std::string bars = Row(plain, barRow, left, symbol.width());
    ASSERT_EQ(bars.find('?'), std::string::npos) << bars;
    ASSERT_NE(bars.find('#'), std::string::npos);

    Zoom("200 %");
    EXPECT_EQ(Form->imgBarcode->Scale(2), 2);
    const QImage dense = Form->imgBarcode->Painted(2);
    // Four device pixels a module pixel: the same bars, every edge on a device pixel.
    for (int dy = 0; dy < 4; ++dy)
        EXPECT_EQ(Row(dense, barRow * 4 + dy, left * 4, symbol.width() * 4), Repeated(bars, 4)) << dy;

    // The text rows: drawn with a font four times the size, so its outlines fall between the
    // blocks an enlarged picture would show.
    const int textRows = 10;
    const QRect text(left * 4, (top + symbol.height() - textRows) * 4, symbol.width() * 4, textRows * 4);
    EXPECT_GT(MixedBlocks(dense, text, 4), 20);
    const QRect plainText(left, top + symbol.height() - textRows, symbol.width(), textRows);
    EXPECT_EQ(MixedBlocks(plain.copy(plainText).scaled(plainText.size() * 4),
                          QRect(QPoint(0, 0), plainText.size() * 4), 4),
              0); // what merely enlarging would have shown
}

TEST_F(WindowPreview, TheWindowOpensFittedAndAFittedSymbolIsEnlargedOnWholePixels) {
    EXPECT_TRUE(Form->imgBarcode->Fit());
    const QSize symbol = SymbolSize();
    const int left = Component().LeftMargin(), top = Component().TopMargin();
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const double scale = Form->imgBarcode->Scale(ratio);
        const int device = int(scale * ratio);
        EXPECT_GE(scale, 2);              // the small default symbol is shown large
        EXPECT_EQ(device, scale * ratio); // whole device pixels a picture pixel
        const QImage painted = Form->imgBarcode->Painted(ratio);
        // The fitted picture (the symbol and its margins) in the middle of the view.
        const QSize picture(Form->Image().Bitmap().Width(), Form->Image().Bitmap().Height());
        EXPECT_EQ(picture, QSize(symbol.width() + 2 * left, symbol.height() + 2 * top));
        const int x0 = (painted.width() - picture.width() * device) / 2;
        const int y0 = (painted.height() - picture.height() * device) / 2;
        const std::string bars = Row(painted, y0 + (top + symbol.height() / 3) * device, x0 + left * device,
                                     symbol.width() * device);
        EXPECT_EQ(bars.find('?'), std::string::npos);
        const std::string plain =
            Row(QImageView(Form->Image().Bitmap()), top + symbol.height() / 3, left, symbol.width());
        EXPECT_EQ(bars, Repeated(plain, device));
    }
}

TEST_F(WindowPreview, TheSavedFileKeepsTheSymbolsOwnSizeAtEveryZoom) {
    const QSize symbol = SymbolSize();
    for (const char* caption : {"Fit", "100 %", "400 %"}) {
        SCOPED_TRACE(caption);
        Zoom(caption);
        const QString file = Path("zoomed.png");
        QFile::remove(file);
        Form->ChooseSaveFile = [&] { return FromQString(file); };
        Form->btnSaveClick();
        EXPECT_EQ(QImage(file).size(), symbol);
    }
}
