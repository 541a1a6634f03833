// The Composite row of the real window: shown only for the symbologies that take a 2D part,
// the picture redrawn with the part above the symbol as the library draws it, every other row
// still reaching the symbol, a refused element string leaving the last good picture with the
// reason in the status bar, and the text kept between runs.
#include "WindowFixture.h"
#include "export/pSymbol.h"
#include "platform/Printer.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>

#include <string>
#include <utility>
#include <vector>

using namespace stavora;

namespace {

const char16_t* const GoodData = u"(99)1234-abcd";

class WindowComposite : public test::WindowFixture {
protected:
    // The symbol as the window shows it: its picture cut at the component's margins.
    QImage Shown() {
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        TBarcode1D& c = *Form->BarcodeComponent();
        EXPECT_TRUE(c.Size(w, h, sw, sh));
        return QImageView(Form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h);
    }
    QImage Picture() { return QImageView(Form->Image().Bitmap()).copy(); }
    // The library's own picture of the same symbol.
    static QImage Expected(const std::string& Symbology,
                           const std::vector<std::pair<std::string, std::string>>& Rows,
                           const std::string& Composite) {
        TSymbol symbol(Symbology);
        for (const auto& [Name, Value] : Rows)
            symbol.Set(Name, Value);
        if (!Composite.empty()) symbol.SetComposite(Composite);
        return ToQImage(symbol.Image());
    }
    static QImage Rgb(const QImage& Picture) { return Picture.convertToFormat(QImage::Format_RGB32); }
    static QByteArray Bytes(const QString& Name) {
        QFile file(Name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(WindowComposite, TheRowIsShownOnlyForTheSymbologiesThatTakeA2DPart) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"EAN-13", true},  {u"UPC-E", true}, {u"EAN-128", true}, {u"GS1 DataBar Limited", true},
        {u"Code39", false}, {u"ISBN", false}, {u"UPC-E1", false}, {u"Code-128", false},
    };
    for (const auto& [Symbology, Shows] : cases) {
        SCOPED_TRACE(StringToUtf8(Symbology));
        Choose(Symbology);
        EXPECT_EQ(Form->prpProperties->FindRow(u"Composite") >= 0, Shows);
        if (Shows) {
            EXPECT_EQ(Value(u"Composite"), u"");
        }
    }
}

TEST_F(WindowComposite, TypedElementStringsPutThe2DPartAboveTheSymbol) {
    Choose(u"EAN-13");
    Edit(u"Barcode", u"590123412345");
    Edit(u"Module", u"2");
    Edit(u"LeftMargin", u"30"); // room for a reader's quiet zones
    const std::vector<std::pair<std::string, std::string>> rows = {{"Barcode", "590123412345"},
                                                                   {"Module", "2"}};
    const QImage plain = Rgb(Shown());
    ASSERT_EQ(plain, Rgb(Expected("EAN-13", rows, "")));

    Edit(u"Composite", GoodData);
    EXPECT_EQ(Form->StatusText(5), u"");
    const QImage composite = Rgb(Shown());
    EXPECT_EQ(composite, Rgb(Expected("EAN-13", rows, StringToUtf8(GoodData))));
    EXPECT_NE(composite, plain);
    const test::DecodedSymbol read = test::ReadBarcode(Form->Image().Bitmap());
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.Format, "EAN-13");
    EXPECT_EQ(read.Text, "5901234123457");

    // Copy and Print carry the 2D part: the copied picture is the library's, the printed page
    // the one Save writes as a PDF with the same print parameters.
    Form->btnCopyClick();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(Rgb(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG")), composite);
    const QString printed = Path("printed.pdf"), saved = Path("saved.pdf");
    Form->ConfirmPrint = [&] {
        Printer().SetOutputFileName(printed.toStdString());
        return true;
    };
    Form->btnPrintClick();
    Printer().SetOutputFileName("");
    Form->ChooseSaveFile = [&] { return FromQString(saved); };
    Form->btnSaveClick();
    ASSERT_TRUE(Bytes(printed).startsWith("%PDF-1."));
    EXPECT_EQ(Bytes(printed), Bytes(saved));

    // Rows of the frame and rows only the linear symbol has reach the symbol under its 2D part.
    Edit(u"Height", u"120");
    Edit(u"AddOn", u"12");
    const std::vector<std::pair<std::string, std::string>> more = {
        {"Barcode", "590123412345"}, {"Module", "2"}, {"Height", "120"}, {"AddOn", "12"}};
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", more, StringToUtf8(GoodData))));

    // A refused value gives way to the one the symbol was made with, as it does without a 2D part.
    Edit(u"Module", u"abc");
    EXPECT_EQ(Value(u"Module"), u"2");
    Edit(u"Height", u"140");
    EXPECT_EQ(Rgb(Shown()),
              Rgb(Expected("EAN-13",
                           {{"Barcode", "590123412345"}, {"Module", "2"}, {"Height", "140"}, {"AddOn", "12"}},
                           StringToUtf8(GoodData))));
    Edit(u"Height", u"120");

    // Kept between runs.
    Restart();
    EXPECT_EQ(Value(u"Composite"), GoodData);
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", more, StringToUtf8(GoodData))));

    // No text, no 2D part: the symbology's own symbol with its own text layout.
    Edit(u"Composite", u"");
    EXPECT_EQ(Value(u"TextAlignment"), u"taCustom");
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", more, "")));
}

TEST_F(WindowComposite, ARefusedElementStringLeavesTheLastGoodPictureAndNamesTheIdentifier) {
    Choose(u"GS1 DataBar Omnidirectional");
    Edit(u"Composite", GoodData);
    ASSERT_EQ(Form->StatusText(5), u"");
    const QImage good = Picture();

    struct Case {
        const char16_t* Data;
        const char* Reason;
    };
    const Case cases[] = {
        {u"(17)991399", "2D data: AI (17) at character 7: month 01 to 12 expected, not 13"},
        {u"(99)12(zz)", "2D data: Character 8: an application identifier of two to four digits"},
        {u"99-1234", "The 2D data must be GS1 element strings with identifiers in brackets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Data));
        Edit(u"Composite", c.Data);
        EXPECT_NE(StringToUtf8(Form->StatusText(5)).find(c.Reason), std::string::npos)
            << StringToUtf8(Form->StatusText(5));
        EXPECT_EQ(Picture(), good);
        // Not being typed, the row gives way to the text the symbol was made with.
        EXPECT_EQ(Value(u"Composite"), GoodData);
    }

    // A plain symbol is kept the same way, and a good text afterwards is taken.
    Edit(u"Composite", u"");
    const QImage plain = Picture();
    Edit(u"Composite", u"(17)991399");
    EXPECT_EQ(Picture(), plain);
    EXPECT_EQ(Value(u"Composite"), u"");
    Edit(u"Composite", u"(17)991231");
    EXPECT_EQ(Form->StatusText(5), u"");
    EXPECT_NE(Picture(), plain);
}
