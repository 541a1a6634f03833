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
        Form->ChooseSaveFile = [File] { return FromQString(File); };
        Form->btnSaveClick();
    }
    // The symbol as the window shows it: its picture cut at the component's margins.
    QImage Shown() {
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        TBarcode1D& c = *Form->BarcodeComponent();
        EXPECT_TRUE(c.Size(w, h, sw, sh));
        return QImageView(Form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h);
    }
    static QImage Rgb(const QImage& Picture) { return Picture.convertToFormat(QImage::Format_RGB32); }
};

// The SVG's rectangles painted one over another, text left out; the viewBox gives the size.
QImage PaintSvgRects(const QString& File) {
    QFile in(File);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&in);
    QImage picture;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = a.value("viewBox").toString().split(u' ');
            if (box.size() != 4) return {};
            picture = QImage(box[2].toInt(), box[3].toInt(), QImage::Format_RGB32);
            picture.fill(Qt::white);
        } else if (xml.name() == QLatin1String("rect") && !picture.isNull()) {
            QPainter painter(&picture);
            painter.fillRect(QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                    a.value("width").toDouble(), a.value("height").toDouble()),
                             QColor(a.value("fill").toString()));
        }
    }
    return xml.hasError() ? QImage() : picture;
}

// The row of a picture as '#' (dark) and '.' (light).
std::string Row(const QImage& Picture, int Y) {
    std::string result;
    for (int x = 0; x < Picture.width(); ++x)
        result += qGray(Picture.pixel(x, Y)) < 128 ? '#' : '.';
    return result;
}

} // namespace

TEST_F(WindowSave, EachFormatHoldsTheSymbolTheWindowShows) {
    Choose(u"Code-128");
    Edit(u"Barcode", u"SAVE-42");
    Edit(u"Module", u"2");
    const QImage symbol = Rgb(Shown());
    ASSERT_FALSE(symbol.isNull());
    const String size =
        FromQString(QStringLiteral(" (%1 \u00d7 %2 px)").arg(symbol.width()).arg(symbol.height()));

    for (const char* name : {"label.png", "label.bmp"}) {
        SCOPED_TRACE(name);
        Save(Path(name));
        EXPECT_EQ(Form->StatusText(5), u"Saved: " + FromQString(Path(name)) + size);
        const QImage saved = Rgb(QImage(Path(name)));
        EXPECT_EQ(saved, symbol); // every pixel
    }

    Save(Path("label.svg"));
    EXPECT_EQ(Form->StatusText(5), u"Saved: " + FromQString(Path("label.svg")) + size);
    const QImage drawn = PaintSvgRects(Path("label.svg"));
    ASSERT_EQ(drawn.size(), symbol.size());
    // Across the bars the vector rectangles give the bitmap's pattern exactly.
    for (int y : {1, symbol.height() / 3})
        EXPECT_EQ(Row(drawn, y), Row(symbol, y)) << "row " << y;

    Save(Path("label.pdf"));
    EXPECT_EQ(Form->StatusText(5), u"Saved: " + FromQString(Path("label.pdf")) + size);
    QFile pdf(Path("label.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF-1."));
    EXPECT_TRUE(data.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page "), 1);
    EXPECT_FALSE(data.contains("/Subtype /Image")); // bars as vectors, not a picture of them

    Save(Path("label.eps"));
    EXPECT_EQ(Form->StatusText(5), u"Saved: " + FromQString(Path("label.eps")) + size);
    QFile eps(Path("label.eps"));
    ASSERT_TRUE(eps.open(QIODevice::ReadOnly));
    const QByteArray drawing = eps.readAll();
    EXPECT_TRUE(drawing.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: "));
    EXPECT_TRUE(drawing.contains(" rectfill\n"));
}

TEST_F(WindowSave, EverySymbologyAtEveryRightAngleWithAndWithoutTextSavesThePictureShown) {
    // The window's picture and the exporter's file come from the same raster canvas.
    const std::vector<const TCatalogueEntry*> rows = AvailableComponents();
    ASSERT_EQ(rows.size(), Catalogue().size());
    for (const TCatalogueEntry* row : rows) {
        Choose(row->Name.c_str());
        for (const char16_t* orientation : {u"boLeftRight", u"boRightLeft", u"boTopBottom", u"boBottomTop"}) {
            if (Form->prpProperties->FindRow(u"Orientation") >= 0) Edit(u"Orientation", orientation);
            for (const char16_t* text : {u"dtNone", u"dtBarcode"}) {
                const std::string testCase =
                    StringToUtf8(row->Name) + " " + StringToUtf8(orientation) + " " + StringToUtf8(text);
                if (Form->prpProperties->FindRow(u"DisplayText") >= 0) Edit(u"DisplayText", text);
                const QImage symbol = Rgb(Shown());
                ASSERT_FALSE(symbol.isNull()) << testCase;
                Save(Path("every.png"));
                EXPECT_EQ(Rgb(QImage(Path("every.png"))), symbol) << testCase;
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
    const Case cases[] = {
        {"label.png", "Bitmap file (*.bmp)", "label.png"}, // a typed extension wins
        {"label.PDF", "PNG image (*.png)", "label.PDF"},       {"label", "SVG drawing (*.svg)", "label.svg"},
        {"label", "EPS drawing (*.eps)", "label.eps"},         {"label", "", "label.png"}, // PNG by default
        {"label.txt", "Bitmap file (*.bmp)", "label.txt.bmp"}, {"", "PNG image (*.png)", ""}, // cancelled
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveFileName(QString::fromUtf8(c.Typed), QString::fromUtf8(c.Filter)),
                  QString::fromUtf8(c.Written))
            << c.Typed << " / " << c.Filter;
    EXPECT_EQ(SaveFilters().front(), QStringLiteral("PNG image (*.png)"));
    EXPECT_EQ(SaveFilters().size(), 5);
}

TEST_F(WindowSave, ACancelledSaveWritesNothingAndSaysNothing) {
    bool asked = false;
    Form->ChooseSaveFile = [&] {
        asked = true;
        return String();
    };
    Form->btnSaveClick();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Form->StatusText(5), u"");
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowSave, AFailingSaveNamesThePathAndTheReasonAndLeavesNoFile) {
    const QString missing = Path("no-such-folder/label.png");
    Save(missing);
    const String status = Form->StatusText(5);
    EXPECT_EQ(status.rfind(u"Not saved: Cannot write " + FromQString(missing) + u": ", 0), 0u)
        << StringToUtf8(status);
    EXPECT_GT(status.size(), (u"Not saved: Cannot write " + FromQString(missing) + u": ").size()); // a reason

    // Over an existing file: the old content stays when the new one cannot be made.
    const QString existing = Path("keep.png");
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Edit(u"Barcode", u"12X4"); // Codabar: digits only
    Save(existing);
    EXPECT_EQ(Form->StatusText(5), u"Not saved: Invalid character(3): X");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    QStringList files = QDir(Folder.path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("settings.ini"));
    EXPECT_EQ(files, QStringList{QStringLiteral("keep.png")}); // no half-written file beside it
}

TEST_F(WindowSave, QuietZonesAddTheSymbologysMinimumAndCopyOffersThePngAndTheSvg) {
    Choose(u"EAN-13");
    Save(Path("plain.png"));
    const QImage plain(Path("plain.png"));
    ASSERT_FALSE(plain.isNull());
    Form->chkQuietZones->setChecked(true);
    Save(Path("zoned.png"));
    const QImage zoned = Rgb(QImage(Path("zoned.png")));
    // EAN-13 asks for 11 modules before and 7 after; the module is one pixel.
    ASSERT_EQ(zoned.size(), QSize(plain.width() + 18, plain.height()));
    EXPECT_EQ(zoned.copy(11, 0, plain.width(), plain.height()), Rgb(plain));
    for (const int x : {0, 10, zoned.width() - 7, zoned.width() - 1})
        EXPECT_EQ(Row(zoned.copy(x, 0, 1, zoned.height()).transformed(QTransform().rotate(90)), 0),
                  std::string(size_t(zoned.height()), '.'))
            << x;
    TBitmap read;
    AssignQImage(read, zoned);
    const test::DecodedSymbol decoded = test::ReadBarcode(read);
    EXPECT_TRUE(decoded.Valid);
    EXPECT_EQ(decoded.Text, "1234567890128");

    Form->btnCopyClick();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(Rgb(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG")), zoned);
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(
        svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(zoned.width()).arg(zoned.height()).toUtf8()))
        << svg.left(400).toStdString();
}
