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
        return {form->btnClear, form->btnDraw, form->btnCopy, form->btnSave,
                form->btnPrint, form->btnExit, form->btnReset};
    }
    void ToMinimumSize() {
        form->resize(form->minimumSize());
        QApplication::processEvents();
        ASSERT_EQ(form->size(), form->minimumSize());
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
        int Columns = 0;
        for (int x = 0; x < Picture.width(); ++x)
            for (int y = 0; y < Picture.height(); ++y)
                if (qGray(Picture.pixel(x, y)) < 100) {
                    ++Columns;
                    break;
                }
        return Columns;
    }
};

} // namespace

TEST_F(WindowLayout, AtItsMinimumSizeEveryButtonIsInsideAndWholeAndTheSymbolShows) {
    EXPECT_LE(form->minimumSize().width(), 640);
    EXPECT_LE(form->minimumSize().height(), 480);
    ToMinimumSize();
    const QRect Window = form->rect();
    std::vector<QRect> Placed;
    for (QPushButton* b : Buttons()) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        const QRect r(b->mapTo(form.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(Window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(r.width(), b->fontMetrics().horizontalAdvance(b->text().remove(u'&')) + 8); // caption whole
        for (const QRect& other : Placed)
            EXPECT_FALSE(r.intersects(other));
        Placed.push_back(r);
    }
    // The grids and the symbol keep room to be used.
    EXPECT_GE(form->prpProperties->height(), 100);
    EXPECT_GE(form->prpParameters->height(), 80);
    EXPECT_GE(form->imgBarcode->height(), 80);

    const QImage Shot = form->grab().toImage();
    const QString File = Screenshot(Shot, "window-minimum.png");
    EXPECT_EQ(QImage(File).size(), form->minimumSize());
    const QRect View(form->imgBarcode->mapTo(form.get(), QPoint(0, 0)), form->imgBarcode->size());
    EXPECT_GT(DarkColumns(Shot.copy(View)), 50); // the Codabar symbol is in the picture
}

TEST_F(WindowLayout, MovingTheSplitterNeverResizesTheWindow) {
    ToMinimumSize();
    const QSize Before = form->size(), Minimum = form->minimumSize();
    QSplitterHandle* Handle = form->splMain->handle(1);
    const QPoint Grip(Handle->width() / 2, Handle->height() / 2);
    for (int dx : {120, -60, 400}) {
        QTest::mousePress(Handle, Qt::LeftButton, {}, Grip);
        QTest::mouseMove(Handle, Grip + QPoint(dx, 0));
        QTest::mouseRelease(Handle, Qt::LeftButton, {}, Grip + QPoint(dx, 0));
        QApplication::processEvents();
        EXPECT_EQ(form->size(), Before) << dx;
        EXPECT_EQ(form->minimumSize(), Minimum) << dx;
        for (QPushButton* b : Buttons())
            EXPECT_TRUE(form->rect().contains(QRect(b->mapTo(form.get(), QPoint(0, 0)), b->size())))
                << b->text().toStdString() << " after " << dx;
    }
}

TEST_F(WindowLayout, ALargeSymbolScrollsOrFitsAndIsSavedTheSameEitherWay) {
    form->resize(760, 560);
    form->cmbZoom->setCurrentIndex(form->cmbZoom->findText(QStringLiteral("100 %")));
    ShowLargeSymbol();
    EXPECT_EQ(form->StatusText(5), u"");
    TBarcode1D& c = *form->BarcodeComponent();
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(c.Size(w, h, sw, sh));
    ASSERT_GT(w, form->imgBarcode->viewport()->width()); // larger than the view
    // The picture holds the whole symbol: its last module is drawn, not cut.
    const QImage Picture = ToQImage(form->Image().Bitmap());
    ASSERT_GE(Picture.width(), c.LeftMargin() + w);
    const QImage Whole = Picture.copy(c.LeftMargin(), c.TopMargin(), w, h);
    EXPECT_LT(qGray(Whole.pixel(w - 1, h / 3)), 100); // Code 128 ends on a bar
    QScrollBar* Across = form->imgBarcode->horizontalScrollBar();
    EXPECT_TRUE(Across->isVisible());
    EXPECT_GE(Across->maximum(), c.LeftMargin() + w - form->imgBarcode->viewport()->width());

    const QString Shown = Screenshot(form->grab().toImage(), "window-large-symbol.png");
    EXPECT_FALSE(QImage(Shown).isNull());
    form->ChooseSaveFile = [this] { return FromQString(Path("before.png")); };
    form->btnSaveClick();

    // Fit: the whole symbol in the view, scaled for looking only, chosen from the keyboard.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->cmbZoom);
    QTest::keyClick(form->cmbZoom, Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_TRUE(form->imgBarcode->Fit());
    EXPECT_LT(form->imgBarcode->Scale(), 1.0);
    EXPECT_FALSE(Across->isVisible());
    const QImage Fitted = form->imgBarcode->viewport()->grab().toImage();
    const int Columns = DarkColumns(Fitted);
    EXPECT_GT(Columns, int(w * form->imgBarcode->Scale() * 0.5)); // bars across the whole symbol's width
    EXPECT_LE(Columns, Fitted.width());
    // The symbol in the picture is untouched (the picture may grow with the view, which lost
    // its scroll bar).
    EXPECT_EQ(QImageView(form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h), Whole);
    Screenshot(form->grab().toImage(), "window-large-symbol-fit.png");
    form->ChooseSaveFile = [this] { return FromQString(Path("after.png")); };
    form->btnSaveClick();
    EXPECT_EQ(QImage(Path("after.png")), QImage(Path("before.png")));
    EXPECT_EQ(QImage(Path("after.png")).size(), QSize(w, h));

    form->cmbZoom->setCurrentIndex(form->cmbZoom->findText(QStringLiteral("100 %")));
    QApplication::processEvents();
    EXPECT_TRUE(Across->isVisible());
}

TEST_F(WindowLayout, ASymbolOverTheBitmapLimitIsNamedAndNotBuilt) {
    // 99 modules of a long Code 128 text: far more pixels than a bitmap may hold with its height.
    Choose(u"Code-128");
    Edit(u"Module", u"99");
    Edit(u"Height", u"99");
    Edit(u"Barcode", u"ORDER-2024-000123-LOT-ABCDEFG-ORDER-2024-000123-LOT-ABCDEFG");
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(form->BarcodeComponent()->Size(w, h, sw, sh));
    ASSERT_GT(int64_t(w) * h, MaxWindowBitmapPixels);
    const QImage Picture = ToQImage(form->Image().Bitmap());
    EXPECT_LE(int64_t(Picture.width()) * Picture.height(), MaxWindowBitmapPixels);
    EXPECT_EQ(form->StatusText(5).rfind(u"Not shown whole: Symbol too large: ", 0), 0u)
        << StringToUtf8(form->StatusText(5));
    EXPECT_NE(form->StatusText(5).find(u"(limit 32 megapixels)"), String::npos);

    form->btnCopyClick();
    EXPECT_EQ(form->StatusText(5).rfind(u"Not copied: Symbol too large: ", 0), 0u);
    form->ChooseSaveFile = [this] { return FromQString(Path("huge.png")); };
    form->btnSaveClick();
    EXPECT_EQ(form->StatusText(5).rfind(u"Not saved: Symbol too large: ", 0), 0u);
    EXPECT_FALSE(QFile::exists(Path("huge.png")));

    // Stretched, the component would draw it into a bitmap of that size first: refused.
    Edit(u"Stretch", u"True");
    EXPECT_FALSE(form->BarcodeComponent()->Stretch());
    EXPECT_EQ(Value(u"Stretch"), u"False");
    EXPECT_EQ(form->StatusText(5).rfind(u"Not applied: Stretch True: Symbol too large: ", 0), 0u)
        << StringToUtf8(form->StatusText(5));
    // With a symbol of reasonable size the same change is taken.
    Edit(u"Module", u"2");
    Edit(u"Stretch", u"True");
    EXPECT_TRUE(form->BarcodeComponent()->Stretch());
    Edit(u"Module", u"99");
    EXPECT_EQ(form->BarcodeComponent()->Module(), 2);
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
    const Case Cases[] = {{u"dsAuto", nullptr},
                          {u"dsBracketed", u"(01)12345678901231(10)ABC"},
                          {u"dsAuto", u"12345678901234567890"}};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Text ? StringToUtf8(c.Text) : "defaults");
        Edit(u"DataSyntax", c.Syntax);
        if (c.Text) Edit(u"Barcode", c.Text);
        ASSERT_EQ(form->StatusText(5), u"");
        TBarcode1D& Symbol = *form->BarcodeComponent();
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        ASSERT_TRUE(Symbol.Size(w, h, sw, sh));
        const QImage Picture = ToQImage(form->Image().Bitmap());
        const QRect Inside(Symbol.LeftMargin(), Symbol.TopMargin(), w, h);
        int Outside = 0;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                Outside += !Inside.contains(x, y) && qGray(Picture.pixel(x, y)) < 250 ? 1 : 0;
        EXPECT_EQ(Outside, 0);
        // The text rows hold ink: the text is there, not cut away.
        EXPECT_GT(DarkColumns(Picture.copy(Inside.left(), Inside.bottom() - 6, w, 6)), 0);
    }
}
