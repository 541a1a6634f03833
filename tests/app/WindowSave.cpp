// Save from the real window: the format follows the typed extension or the chosen filter,
// the file holds the symbol (read back as pixels, as SVG rectangles, as a PDF page, as an EPS drawing), a
// cancelled save writes nothing, and a failing one names the path and the reason.
#include "WindowFixture.h"
#include "app/pSaveFormats.h"
#include "catalogue/pCatalogue.h"
#include "platform/Printer.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QXmlStreamReader>

using namespace stavora;

namespace {

class WindowSave : public test::WindowFixture {
protected:
    // Saves through the window as if the dialog had answered File.
    void Save(const QString& File) {
        form->ChooseSaveFile = [File] { return FromQString(File); };
        form->btnSaveClick();
    }
    // The symbol as the window shows it: its picture cut at the component's margins.
    QImage Shown() {
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        TBarcode1D& c = *form->BarcodeComponent();
        EXPECT_TRUE(c.Size(w, h, sw, sh));
        return QImageView(form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h);
    }
    static QImage Rgb(const QImage& Picture) { return Picture.convertToFormat(QImage::Format_RGB32); }
};

// The SVG's rectangles painted one over another, text left out; the viewBox gives the size.
QImage PaintSvgRects(const QString& File) {
    QFile In(File);
    if (!In.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader Xml(&In);
    QImage Picture;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = Xml.attributes();
        if (Xml.name() == QLatin1String("svg")) {
            const QStringList Box = a.value("viewBox").toString().split(u' ');
            if (Box.size() != 4) return {};
            Picture = QImage(Box[2].toInt(), Box[3].toInt(), QImage::Format_RGB32);
            Picture.fill(Qt::white);
        } else if (Xml.name() == QLatin1String("rect") && !Picture.isNull()) {
            QPainter Painter(&Picture);
            Painter.fillRect(QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                    a.value("width").toDouble(), a.value("height").toDouble()),
                             QColor(a.value("fill").toString()));
        }
    }
    return Xml.hasError() ? QImage() : Picture;
}

// The row of a picture as '#' (dark) and '.' (light).
std::string Row(const QImage& Picture, int Y) {
    std::string Result;
    for (int x = 0; x < Picture.width(); ++x)
        Result += qGray(Picture.pixel(x, Y)) < 128 ? '#' : '.';
    return Result;
}

} // namespace

TEST_F(WindowSave, EachFormatHoldsTheSymbolTheWindowShows) {
    Choose(u"Code-128");
    Edit(u"Barcode", u"SAVE-42");
    Edit(u"Module", u"2");
    const QImage Symbol = Rgb(Shown());
    ASSERT_FALSE(Symbol.isNull());
    const String Size =
        FromQString(QStringLiteral(" (%1 \u00d7 %2 px)").arg(Symbol.width()).arg(Symbol.height()));

    for (const char* Name : {"label.png", "label.bmp"}) {
        SCOPED_TRACE(Name);
        Save(Path(Name));
        EXPECT_EQ(form->StatusText(5), u"Saved: " + FromQString(Path(Name)) + Size);
        const QImage Saved = Rgb(QImage(Path(Name)));
        EXPECT_EQ(Saved, Symbol); // every pixel
    }

    Save(Path("label.svg"));
    EXPECT_EQ(form->StatusText(5), u"Saved: " + FromQString(Path("label.svg")) + Size);
    const QImage Drawn = PaintSvgRects(Path("label.svg"));
    ASSERT_EQ(Drawn.size(), Symbol.size());
    // Across the bars the vector rectangles give the bitmap's pattern exactly.
    for (int y : {1, Symbol.height() / 3})
        EXPECT_EQ(Row(Drawn, y), Row(Symbol, y)) << "row " << y;

    Save(Path("label.pdf"));
    EXPECT_EQ(form->StatusText(5), u"Saved: " + FromQString(Path("label.pdf")) + Size);
    QFile Pdf(Path("label.pdf"));
    ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
    const QByteArray Data = Pdf.readAll();
    EXPECT_TRUE(Data.startsWith("%PDF-1."));
    EXPECT_TRUE(Data.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(Data.count("/Type /Page\n") + Data.count("/Type /Page "), 1);
    EXPECT_FALSE(Data.contains("/Subtype /Image")); // bars as vectors, not a picture of them

    Save(Path("label.eps"));
    EXPECT_EQ(form->StatusText(5), u"Saved: " + FromQString(Path("label.eps")) + Size);
    QFile Eps(Path("label.eps"));
    ASSERT_TRUE(Eps.open(QIODevice::ReadOnly));
    const QByteArray Drawing = Eps.readAll();
    EXPECT_TRUE(Drawing.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: "));
    EXPECT_TRUE(Drawing.contains(" rectfill\n"));
}

TEST_F(WindowSave, EverySymbologyAtEveryRightAngleWithAndWithoutTextSavesThePictureShown) {
    // The window's picture and the exporter's file come from the same raster canvas.
    const std::vector<const TCatalogueEntry*> Rows = AvailableComponents();
    ASSERT_EQ(Rows.size(), Catalogue().size());
    for (const TCatalogueEntry* Row : Rows) {
        Choose(Row->Name.c_str());
        for (const char16_t* Orientation : {u"boLeftRight", u"boRightLeft", u"boTopBottom", u"boBottomTop"}) {
            if (form->prpProperties->FindRow(u"Orientation") >= 0) Edit(u"Orientation", Orientation);
            for (const char16_t* Text : {u"dtNone", u"dtBarcode"}) {
                const std::string Case =
                    StringToUtf8(Row->Name) + " " + StringToUtf8(Orientation) + " " + StringToUtf8(Text);
                if (form->prpProperties->FindRow(u"DisplayText") >= 0) Edit(u"DisplayText", Text);
                const QImage Symbol = Rgb(Shown());
                ASSERT_FALSE(Symbol.isNull()) << Case;
                Save(Path("every.png"));
                EXPECT_EQ(Rgb(QImage(Path("every.png"))), Symbol) << Case;
            }
        }
    }
}

TEST_F(WindowSave, TheDialogAnswerChoosesTheFormat) {
    struct Case {
        const char* Typed;
        const char* Filter;
        const char* Written;
    };
    const Case Cases[] = {
        {"label.png", "Bitmap file (*.bmp)", "label.png"}, // a typed extension wins
        {"label.PDF", "PNG image (*.png)", "label.PDF"},       {"label", "SVG drawing (*.svg)", "label.svg"},
        {"label", "EPS drawing (*.eps)", "label.eps"},         {"label", "", "label.png"}, // PNG by default
        {"label.txt", "Bitmap file (*.bmp)", "label.txt.bmp"}, {"", "PNG image (*.png)", ""}, // cancelled
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SaveFileName(QString::fromUtf8(c.Typed), QString::fromUtf8(c.Filter)),
                  QString::fromUtf8(c.Written))
            << c.Typed << " / " << c.Filter;
    EXPECT_EQ(SaveFilters().front(), QStringLiteral("PNG image (*.png)"));
    EXPECT_EQ(SaveFilters().size(), 5);
}

TEST_F(WindowSave, ACancelledSaveWritesNothingAndSaysNothing) {
    bool Asked = false;
    form->ChooseSaveFile = [&] {
        Asked = true;
        return String();
    };
    form->btnSaveClick();
    EXPECT_TRUE(Asked);
    EXPECT_EQ(form->StatusText(5), u"");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowSave, AFailingSaveNamesThePathAndTheReasonAndLeavesNoFile) {
    const QString Missing = Path("no-such-folder/label.png");
    Save(Missing);
    const String Status = form->StatusText(5);
    EXPECT_EQ(Status.rfind(u"Not saved: Cannot write " + FromQString(Missing) + u": ", 0), 0u)
        << StringToUtf8(Status);
    EXPECT_GT(Status.size(), (u"Not saved: Cannot write " + FromQString(Missing) + u": ").size()); // a reason

    // Over an existing file: the old content stays when the new one cannot be made.
    const QString Existing = Path("keep.png");
    QFile Old(Existing);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("old");
    Old.close();
    Edit(u"Barcode", u"12X4"); // Codabar: digits only
    Save(Existing);
    EXPECT_EQ(form->StatusText(5), u"Not saved: Invalid character(3): X");
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    EXPECT_EQ(Old.readAll(), QByteArray("old"));
    QStringList Files = QDir(folder.path()).entryList(QDir::Files);
    Files.removeAll(QStringLiteral("settings.ini"));
    EXPECT_EQ(Files, QStringList{QStringLiteral("keep.png")}); // no half-written file beside it
}

TEST_F(WindowSave, QuietZonesAddTheSymbologysMinimumAndCopyOffersThePngAndTheSvg) {
    Choose(u"EAN-13");
    Save(Path("plain.png"));
    const QImage Plain(Path("plain.png"));
    ASSERT_FALSE(Plain.isNull());
    form->chkQuietZones->setChecked(true);
    Save(Path("zoned.png"));
    const QImage Zoned = Rgb(QImage(Path("zoned.png")));
    // EAN-13 asks for 11 modules before and 7 after; the module is one pixel.
    ASSERT_EQ(Zoned.size(), QSize(Plain.width() + 18, Plain.height()));
    EXPECT_EQ(Zoned.copy(11, 0, Plain.width(), Plain.height()), Rgb(Plain));
    for (const int x : {0, 10, Zoned.width() - 7, Zoned.width() - 1})
        EXPECT_EQ(Row(Zoned.copy(x, 0, 1, Zoned.height()).transformed(QTransform().rotate(90)), 0),
                  std::string(size_t(Zoned.height()), '.'))
            << x;
    TBitmap Read;
    AssignQImage(Read, Zoned);
    const test::DecodedSymbol Decoded = test::ReadBarcode(Read);
    EXPECT_TRUE(Decoded.Valid);
    EXPECT_EQ(Decoded.Text, "1234567890128");

    form->btnCopyClick();
    const QMimeData* Copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(Copied, nullptr);
    ASSERT_TRUE(Copied->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(Copied->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(Rgb(QImage::fromData(Copied->data(QStringLiteral("image/png")), "PNG")), Zoned);
    const QByteArray Svg = Copied->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(Svg.contains("<svg")) << Svg.left(200).toStdString();
    EXPECT_TRUE(
        Svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(Zoned.width()).arg(Zoned.height()).toUtf8()))
        << Svg.left(400).toStdString();
}
