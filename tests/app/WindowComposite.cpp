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
        TBarcode1D& c = *form->BarcodeComponent();
        EXPECT_TRUE(c.Size(w, h, sw, sh));
        return QImageView(form->Image().Bitmap()).copy(c.LeftMargin(), c.TopMargin(), w, h);
    }
    QImage Picture() { return QImageView(form->Image().Bitmap()).copy(); }
    // The library's own picture of the same symbol.
    static QImage Expected(const std::string& Symbology,
                           const std::vector<std::pair<std::string, std::string>>& Rows,
                           const std::string& Composite) {
        TSymbol Symbol(Symbology);
        for (const auto& [Name, Value] : Rows)
            Symbol.Set(Name, Value);
        if (!Composite.empty()) Symbol.SetComposite(Composite);
        return ToQImage(Symbol.Image());
    }
    static QImage Rgb(const QImage& Picture) { return Picture.convertToFormat(QImage::Format_RGB32); }
    static QByteArray Bytes(const QString& Name) {
        QFile File(Name);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(WindowComposite, TheRowIsShownOnlyForTheSymbologiesThatTakeA2DPart) {
    const std::pair<const char16_t*, bool> Cases[] = {
        {u"EAN-13", true},  {u"UPC-E", true}, {u"EAN-128", true}, {u"GS1 DataBar Limited", true},
        {u"Code39", false}, {u"ISBN", false}, {u"UPC-E1", false}, {u"Code-128", false},
    };
    for (const auto& [Symbology, Shows] : Cases) {
        SCOPED_TRACE(StringToUtf8(Symbology));
        Choose(Symbology);
        EXPECT_EQ(form->prpProperties->FindRow(u"Composite") >= 0, Shows);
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
    const std::vector<std::pair<std::string, std::string>> Rows = {{"Barcode", "590123412345"},
                                                                   {"Module", "2"}};
    const QImage Plain = Rgb(Shown());
    ASSERT_EQ(Plain, Rgb(Expected("EAN-13", Rows, "")));

    Edit(u"Composite", GoodData);
    EXPECT_EQ(form->StatusText(5), u"");
    const QImage Composite = Rgb(Shown());
    EXPECT_EQ(Composite, Rgb(Expected("EAN-13", Rows, StringToUtf8(GoodData))));
    EXPECT_NE(Composite, Plain);
    const test::DecodedSymbol Read = test::ReadBarcode(form->Image().Bitmap());
    ASSERT_TRUE(Read.Valid);
    EXPECT_EQ(Read.Format, "EAN-13");
    EXPECT_EQ(Read.Text, "5901234123457");

    // Copy and Print carry the 2D part: the copied picture is the library's, the printed page
    // the one Save writes as a PDF with the same print parameters.
    form->btnCopyClick();
    const QMimeData* Copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(Copied, nullptr);
    EXPECT_EQ(Rgb(QImage::fromData(Copied->data(QStringLiteral("image/png")), "PNG")), Composite);
    const QString Printed = Path("printed.pdf"), Saved = Path("saved.pdf");
    form->ConfirmPrint = [&] {
        Printer().SetOutputFileName(Printed.toStdString());
        return true;
    };
    form->btnPrintClick();
    Printer().SetOutputFileName("");
    form->ChooseSaveFile = [&] { return FromQString(Saved); };
    form->btnSaveClick();
    ASSERT_TRUE(Bytes(Printed).startsWith("%PDF-1."));
    EXPECT_EQ(Bytes(Printed), Bytes(Saved));

    // Rows of the frame and rows only the linear symbol has reach the symbol under its 2D part.
    Edit(u"Height", u"120");
    Edit(u"AddOn", u"12");
    const std::vector<std::pair<std::string, std::string>> More = {
        {"Barcode", "590123412345"}, {"Module", "2"}, {"Height", "120"}, {"AddOn", "12"}};
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", More, StringToUtf8(GoodData))));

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
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", More, StringToUtf8(GoodData))));

    // No text, no 2D part: the symbology's own symbol with its own text layout.
    Edit(u"Composite", u"");
    EXPECT_EQ(Value(u"TextAlignment"), u"taCustom");
    EXPECT_EQ(Rgb(Shown()), Rgb(Expected("EAN-13", More, "")));
}

TEST_F(WindowComposite, ARefusedElementStringLeavesTheLastGoodPictureAndNamesTheIdentifier) {
    Choose(u"GS1 DataBar Omnidirectional");
    Edit(u"Composite", GoodData);
    ASSERT_EQ(form->StatusText(5), u"");
    const QImage Good = Picture();

    struct Case {
        const char16_t* Data;
        const char* Reason;
    };
    const Case Cases[] = {
        {u"(17)991399", "2D data: AI (17) at character 7: month 01 to 12 expected, not 13"},
        {u"(99)12(zz)", "2D data: Character 8: an application identifier of two to four digits"},
        {u"99-1234", "The 2D data must be GS1 element strings with identifiers in brackets"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(StringToUtf8(c.Data));
        Edit(u"Composite", c.Data);
        EXPECT_NE(StringToUtf8(form->StatusText(5)).find(c.Reason), std::string::npos)
            << StringToUtf8(form->StatusText(5));
        EXPECT_EQ(Picture(), Good);
        // Not being typed, the row gives way to the text the symbol was made with.
        EXPECT_EQ(Value(u"Composite"), GoodData);
    }

    // A plain symbol is kept the same way, and a good text afterwards is taken.
    Edit(u"Composite", u"");
    const QImage Plain = Picture();
    Edit(u"Composite", u"(17)991399");
    EXPECT_EQ(Picture(), Plain);
    EXPECT_EQ(Value(u"Composite"), u"");
    Edit(u"Composite", u"(17)991231");
    EXPECT_EQ(form->StatusText(5), u"");
    EXPECT_NE(Picture(), Plain);
}
