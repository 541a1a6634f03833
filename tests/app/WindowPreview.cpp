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
        const int Index = form->cmbZoom->findText(QString::fromUtf8(Caption));
        ASSERT_GE(Index, 0);
        form->cmbZoom->setCurrentIndex(Index);
        QApplication::processEvents();
    }
    TBarcode1D& Component() { return *form->BarcodeComponent(); }
    QSize SymbolSize() {
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        EXPECT_TRUE(Component().Size(w, h, sw, sh));
        return {w, h};
    }
    // Row Y of the picture as the preview paints it at Device device pixels a picture pixel,
    // starting at device pixel Left: one character a device pixel, '#' dark, '.' light,
    // '?' anything between.
    static std::string Row(const QImage& Painted, int Y, int Left, int Width) {
        std::string Result;
        for (int x = Left; x < Left + Width; ++x) {
            const int Grey = qGray(Painted.pixel(x, Y));
            Result += Grey == 0 ? '#' : Grey == 255 ? '.' : '?';
        }
        return Result;
    }
    static std::string Repeated(const std::string& Row, int Times) {
        std::string Result;
        for (char c : Row)
            Result.append(size_t(Times), c);
        return Result;
    }
    // Blocks of Factor x Factor device pixels in Area that are not of one colour: none when a
    // picture was merely enlarged.
    static int MixedBlocks(const QImage& Painted, const QRect& Area, int Factor) {
        int Mixed = 0;
        for (int y = Area.top(); y + Factor <= Area.bottom() + 1; y += Factor)
            for (int x = Area.left(); x + Factor <= Area.right() + 1; x += Factor) {
                const QRgb First = Painted.pixel(x, y);
                bool Same = true;
                for (int dy = 0; dy < Factor && Same; ++dy)
                    for (int dx = 0; dx < Factor && Same; ++dx)
                        Same = Painted.pixel(x + dx, y + dy) == First;
                Mixed += Same ? 0 : 1;
            }
        return Mixed;
    }
};

} // namespace

TEST_F(WindowPreview, ZoomedOnADenseScreenModuleEdgesAreAsSharpAsAtOneToOneAndTheTextIsDrawnAgain) {
    const QSize Symbol = SymbolSize();
    const int Left = Component().LeftMargin(), Top = Component().TopMargin();
    const int BarRow = Top + Symbol.height() / 3;

    Zoom("100 %");
    const QImage Plain = form->imgBarcode->Painted(1);
    const std::string Bars = Row(Plain, BarRow, Left, Symbol.width());
    ASSERT_EQ(Bars.find('?'), std::string::npos) << Bars;
    ASSERT_NE(Bars.find('#'), std::string::npos);

    Zoom("200 %");
    EXPECT_EQ(form->imgBarcode->Scale(2), 2);
    const QImage Dense = form->imgBarcode->Painted(2);
    // Four device pixels a module pixel: the same bars, every edge on a device pixel.
    for (int dy = 0; dy < 4; ++dy)
        EXPECT_EQ(Row(Dense, BarRow * 4 + dy, Left * 4, Symbol.width() * 4), Repeated(Bars, 4)) << dy;

    // The text rows: drawn with a font four times the size, so its outlines fall between the
    // blocks an enlarged picture would show.
    const int TextRows = 10;
    const QRect Text(Left * 4, (Top + Symbol.height() - TextRows) * 4, Symbol.width() * 4, TextRows * 4);
    EXPECT_GT(MixedBlocks(Dense, Text, 4), 20);
    const QRect PlainText(Left, Top + Symbol.height() - TextRows, Symbol.width(), TextRows);
    EXPECT_EQ(MixedBlocks(Plain.copy(PlainText).scaled(PlainText.size() * 4),
                          QRect(QPoint(0, 0), PlainText.size() * 4), 4),
              0); // what merely enlarging would have shown
}

TEST_F(WindowPreview, TheWindowOpensFittedAndAFittedSymbolIsEnlargedOnWholePixels) {
    EXPECT_TRUE(form->imgBarcode->Fit());
    const QSize Symbol = SymbolSize();
    const int Left = Component().LeftMargin(), Top = Component().TopMargin();
    for (const double Ratio : {1.0, 2.0}) {
        SCOPED_TRACE(Ratio);
        const double Scale = form->imgBarcode->Scale(Ratio);
        const int Device = int(Scale * Ratio);
        EXPECT_GE(Scale, 2);              // the small default symbol is shown large
        EXPECT_EQ(Device, Scale * Ratio); // whole device pixels a picture pixel
        const QImage Painted = form->imgBarcode->Painted(Ratio);
        // The fitted picture (the symbol and its margins) in the middle of the view.
        const QSize Picture(form->Image().Bitmap().Width(), form->Image().Bitmap().Height());
        EXPECT_EQ(Picture, QSize(Symbol.width() + 2 * Left, Symbol.height() + 2 * Top));
        const int X0 = (Painted.width() - Picture.width() * Device) / 2;
        const int Y0 = (Painted.height() - Picture.height() * Device) / 2;
        const std::string Bars = Row(Painted, Y0 + (Top + Symbol.height() / 3) * Device, X0 + Left * Device,
                                     Symbol.width() * Device);
        EXPECT_EQ(Bars.find('?'), std::string::npos);
        const std::string Plain =
            Row(QImageView(form->Image().Bitmap()), Top + Symbol.height() / 3, Left, Symbol.width());
        EXPECT_EQ(Bars, Repeated(Plain, Device));
    }
}

TEST_F(WindowPreview, TheSavedFileKeepsTheSymbolsOwnSizeAtEveryZoom) {
    const QSize Symbol = SymbolSize();
    for (const char* Caption : {"Fit", "100 %", "400 %"}) {
        SCOPED_TRACE(Caption);
        Zoom(Caption);
        const QString File = Path("zoomed.png");
        QFile::remove(File);
        form->ChooseSaveFile = [&] { return FromQString(File); };
        form->btnSaveClick();
        EXPECT_EQ(QImage(File).size(), Symbol);
    }
}
