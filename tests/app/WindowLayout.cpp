// The window's geometry: every button usable at the minimum size, a splitter that moves
// inside the window without resizing it, and a preview that scrolls or fits a symbol larger
// than the view without changing what is saved. The screenshots for the documentation are
// taken here, into the build tree, and checked for what they must show.
#include "WindowFixture.h"
#include "platform/qt/QtImage.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

using namespace stavora;

namespace {

class WindowLayout : public test::WindowFixture {
protected:
    std::vector<QPushButton*> Buttons() const {
        return {Form->btnClear, Form->btnDraw, Form->btnCopy, Form->btnSave,
                Form->btnPrint, Form->btnExit, Form->btnReset};
    }
    void ToMinimumSize() {
        Form->resize(Form->minimumSize());
        QApplication::processEvents();
        ASSERT_EQ(Form->size(), Form->minimumSize());
    }
    // The large symbol of the report: cut off at the right when shown 1:1 from the top left.
    void ShowLargeSymbol() {
        Choose(u"Code-128");
        Edit(u"Barcode", u"ORDER-2024-000123-LOT-ABCDEFG");
        Edit(u"Module", u"3");
        Edit(u"Height", u"160"); // bars 15% of the symbol's length, as the standard asks
    }
    // Columns of Picture holding a dark pixel.
    static int DarkColumns(const QImage& Picture) {
        int columns = 0;
        for (int x = 0; x < Picture.width(); ++x)
            for (int y = 0; y < Picture.height(); ++y)
                if (qGray(Picture.pixel(x, y)) < 100) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

} // namespace

TEST_F(WindowLayout, AtItsMinimumSizeEveryButtonIsInsideAndWholeAndTheSymbolShows) {
    EXPECT_LE(Form->minimumSize().width(), 640);
    EXPECT_LE(Form->minimumSize().height(), 480);
    ToMinimumSize();
    const QRect window = Form->rect();
    std::vector<QRect> placed;
    for (QPushButton* b : Buttons()) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        const QRect r(b->mapTo(Form.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(r.width(), b->fontMetrics().horizontalAdvance(b->text().remove(u'&')) + 8); // caption whole
        for (const QRect& other : placed)
            EXPECT_FALSE(r.intersects(other));
        placed.push_back(r);
    }
    // The grids and the symbol keep room to be used.
    EXPECT_GE(Form->prpProperties->height(), 100);
    EXPECT_GE(Form->prpParameters->height(), 80);
    EXPECT_GE(Form->imgBarcode->height(), 80);

    const QImage shot = Form->grab().toImage();
    const QString file = Screenshot(shot, "window-minimum.png");
    EXPECT_EQ(QImage(file).size(), Form->minimumSize());
    const QRect view(Form->imgBarcode->mapTo(Form.get(), QPoint(0, 0)), Form->imgBarcode->size());
    EXPECT_GT(DarkColumns(shot.copy(view)), 50); // the Codabar symbol is in the picture
}

TEST_F(WindowLayout, MovingTheSplitterNeverResizesTheWindow) {
    ToMinimumSize();
    const QSize before = Form->size(), minimum = Form->minimumSize();
    QSplitterHandle* handle = Form->splMain->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    for (int dx : {120, -60, 400}) {
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(dx, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(dx, 0));
        QApplication::processEvents();
        EXPECT_EQ(Form->size(), before) << dx;
        EXPECT_EQ(Form->minimumSize(), minimum) << dx;
        for (QPushButton* b : Buttons())
            EXPECT_TRUE(Form->rect().contains(QRect(b->mapTo(Form.get(), QPoint(0, 0)), b->size())))
                << b->text().toStdString() << " after " << dx;
    }
}

TEST_F(WindowLayout, ALargeSymbolScrollsOrFitsAndIsSavedTheSameEitherWay) {
    Form->resize(760, 560);
    Form->cmbZoom->setCurrentIndex(Form->cmbZoom->findText(QStringLiteral("100 %")));
    ShowLargeSymbol();
    EXPECT_EQ(Form->StatusText(5), u"");
    TBarcode1D& c = *Form->BarcodeComponent();
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(c.Size(w, h, sw, sh));
    ASSERT_GT(w, Form->imgBarcode->viewport()->width()); // larger than the view
    // The picture holds the whole symbol: its last module is drawn, not cut.
    const QImage picture = ToQImage(Form->Image().Bitmap());
    ASSERT_GE(picture.width(), c.LeftMargin() + w);
    const QImage whole = picture.copy(c.LeftMargin(), c.TopMargin(), w, h);
    EXPECT_LT(qGray(whole.pixel(w - 1, h / 3)), 100); // Code 128 ends on a bar
    QScrollBar* across = Form->imgBarcode->horizontalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_GE(across->maximum(), c.LeftMargin() + w - Form->imgBarcode->viewport()->width());

    const QString shown = Screenshot(Form->grab().toImage(), "window-large-symbol.png");
    EXPECT_FALSE(QImage(shown).isNull());
    Form->ChooseSaveFile = [this] { return FromQString(Path("before.png")); };
    Form->btnSaveClick();

    // Fit: the whole symbol in the view, scaled for looking only, chosen from the keyboard.
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Form->cmbZoom);
    QTest::keyClick(Form->cmbZoom, Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_TRUE(Form->imgBarcode->Fit());
    EXPECT_LT(Form->imgBarcode->Scale(), 1.0);
    EXPECT_FALSE(across->isVisible());
    const QImage fitted = Form->imgBarcode->viewport()->grab().toImage();
    const int columns = DarkColumns(fitted);
    EXPECT_GT(columns, int(w * Form->imgBarcode->Scale() * 0.5)); // bars across the whole symbol's width
    EXPECT_LE(columns, fitted.width());
    // The symbol in the picture is untouched (the picture may grow with the view, which lost
    // its scroll bar).
    EXPECT_EQ(QImageView(Form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h), whole);
    Screenshot(Form->grab().toImage(), "window-large-symbol-fit.png");
    Form->ChooseSaveFile = [this] { return FromQString(Path("after.png")); };
    Form->btnSaveClick();
    EXPECT_EQ(QImage(Path("after.png")), QImage(Path("before.png")));
    EXPECT_EQ(QImage(Path("after.png")).size(), QSize(w, h));

    Form->cmbZoom->setCurrentIndex(Form->cmbZoom->findText(QStringLiteral("100 %")));
    QApplication::processEvents();
    EXPECT_TRUE(across->isVisible());
}

TEST_F(WindowLayout, ASymbolOverTheBitmapLimitIsNamedAndNotBuilt) {
    // 99 modules of a long Code 128 text: far more pixels than a bitmap may hold with its height.
    Choose(u"Code-128");
    Edit(u"Module", u"99");
    Edit(u"Height", u"99");
    Edit(u"Barcode", u"ORDER-2024-000123-LOT-ABCDEFG-ORDER-2024-000123-LOT-ABCDEFG");
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(Form->BarcodeComponent()->Size(w, h, sw, sh));
    ASSERT_GT(int64_t(w) * h, MaxWindowBitmapPixels);
    const QImage picture = ToQImage(Form->Image().Bitmap());
    EXPECT_LE(int64_t(picture.width()) * picture.height(), MaxWindowBitmapPixels);
    EXPECT_EQ(Form->StatusText(5).rfind(u"Not shown whole: Symbol too large: ", 0), 0u)
        << StringToUtf8(Form->StatusText(5));
    EXPECT_NE(Form->StatusText(5).find(u"(limit 32 megapixels)"), String::npos);

    Form->btnCopyClick();
    EXPECT_EQ(Form->StatusText(5).rfind(u"Not copied: Symbol too large: ", 0), 0u);
    Form->ChooseSaveFile = [this] { return FromQString(Path("huge.png")); };
    Form->btnSaveClick();
    EXPECT_EQ(Form->StatusText(5).rfind(u"Not saved: Symbol too large: ", 0), 0u);
    EXPECT_FALSE(QFile::exists(Path("huge.png")));

    // Stretched, the component would draw it into a bitmap of that size first: refused.
    Edit(u"Stretch", u"True");
    EXPECT_FALSE(Form->BarcodeComponent()->Stretch());
    EXPECT_EQ(Value(u"Stretch"), u"False");
    EXPECT_EQ(Form->StatusText(5).rfind(u"Not applied: Stretch True: Symbol too large: ", 0), 0u)
        << StringToUtf8(Form->StatusText(5));
    // With a symbol of reasonable size the same change is taken.
    Edit(u"Module", u"2");
    Edit(u"Stretch", u"True");
    EXPECT_TRUE(Form->BarcodeComponent()->Stretch());
    Edit(u"Module", u"99");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 2);
    EXPECT_EQ(Value(u"Module"), u"2");
}

TEST_F(WindowLayout, EAN128TextStaysInsideTheSymbolItIsPrintedWith) {
    Choose(u"EAN-128");
    struct Case {
        const char16_t* Syntax;
        const char16_t* Text;
    };
    // The defaults, then texts whose digits pack two to a symbol character: their printed
    // text is wider than their bars, and the symbol grows to hold it.
    const Case cases[] = {{u"dsAuto", nullptr},
                          {u"dsBracketed", u"(01)12345678901231(10)ABC"},
                          {u"dsAuto", u"12345678901234567890"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text ? StringToUtf8(c.Text) : "defaults");
        Edit(u"DataSyntax", c.Syntax);
        if (c.Text) Edit(u"Barcode", c.Text);
        ASSERT_EQ(Form->StatusText(5), u"");
        TBarcode1D& symbol = *Form->BarcodeComponent();
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        ASSERT_TRUE(symbol.Size(w, h, sw, sh));
        const QImage picture = ToQImage(Form->Image().Bitmap());
        const QRect inside(symbol.LeftMargin(), symbol.TopMargin(), w, h);
        int outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                outside += !inside.contains(x, y) && qGray(picture.pixel(x, y)) < 250 ? 1 : 0;
        EXPECT_EQ(outside, 0);
        // The text rows hold ink: the text is there, not cut away.
        EXPECT_GT(DarkColumns(picture.copy(inside.left(), inside.bottom() - 6, w, 6)), 0);
    }
}
