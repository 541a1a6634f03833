// TSymbol, the short entry point: symbols a scanner reads, errors that carry their kind,
// position and message (thrown or returned), files, and drawing on worker threads.
#include "export/pSymbol.h"

#include "barcode/component/pBarcode1D.h"
#include "export/pExport.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <future>

using namespace stavora;
using testing::HasSubstr;

namespace {

test::DecodedSymbol Decode(const QImage& Image) {
    TBitmap Bitmap;
    // ZXing wants a quiet zone; the image holds the symbol rectangle only.
    Bitmap.SetSize(Image.width() + 40, Image.height() + 40);
    QImage Canvas(Image.width() + 40, Image.height() + 40, QImage::Format_RGB32);
    Canvas.fill(Qt::white);
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            Canvas.setPixel(x + 20, y + 20, Image.pixel(x, y));
    AssignQImage(Bitmap, Canvas);
    return test::ReadBarcode(Bitmap);
}

TSymbolError ErrorOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const ESymbolError& e) {
        EXPECT_EQ(std::string(e.what()), e.Error().Message);
        return e.Error();
    }
    ADD_FAILURE() << "no ESymbolError";
    return {};
}

} // namespace

TEST(Symbol, ImagesAreReadBackAsTheirText) {
    struct Case {
        std::string Symbology, Text, Format, Decoded;
    };
    const Case Cases[] = {
        {"Code-128", "Stavora-42", "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "EAN-13", "5901234123457"},
        {"code39", "PART-7", "Code39", "PART-75"}, // names ignore case; the check digit is on
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Symbology);
        TSymbol Symbol(c.Symbology);
        const QImage Image = ToQImage(Symbol.SetBarcode(c.Text).Set("Module", "2").Image());
        ASSERT_FALSE(Image.isNull());
        int32_t Width = 0, Height = 0, SymbolWidth = 0, SymbolHeight = 0;
        ASSERT_TRUE(Symbol.Component().Size(Width, Height, SymbolWidth, SymbolHeight));
        EXPECT_EQ(Image.width(), Width);
        EXPECT_EQ(Image.height(), Height);
        const test::DecodedSymbol Read = Decode(Image);
        EXPECT_EQ(Read.Format, c.Format);
        EXPECT_EQ(Read.Text, c.Decoded);
    }
}

TEST(Symbol, ChangingARowAfterDrawingRedrawsWithIt) {
    TSymbol Symbol("Code-128");
    Symbol.SetBarcode("ABC");
    const int Narrow = Symbol.Image().Width();
    Symbol.Set("Module", "3");
    EXPECT_EQ(Symbol.Image().Width(), 3 * Narrow);
    Symbol.SetBarcode("ABCABC"); // on the applied component: Module stays
    EXPECT_GT(Symbol.Image().Width(), 3 * Narrow);
    EXPECT_EQ(Symbol.Component().Module(), 3);
}

TEST(Symbol, ErrorsCarryKindPositionAndMessage) {
    struct Case {
        std::function<void()> Action;
        TSymbolErrorKind Kind;
        int32_t Position;
        std::string Message;
    };
    const Case Cases[] = {
        {[] { TSymbol("Code 4711"); }, sekSymbology, 0, "Code 4711"},
        {[] { TSymbol("EAN-13").Set("Colour", "clRed"); }, sekProperty, 0, "Unknown property \"Colour\""},
        {[] { TSymbol("EAN-13").Set("Module", "x"); }, sekProperty, 0, "Invalid property: Module: x"},
        {[] { TSymbol("EAN-13").SetBarcode("12A4").Image(); }, sekBarcode, 3, "Invalid character(3): A"},
        {[] { TSymbol("EAN-13").SetBarcode("12345678901234").Svg(); }, sekBarcode, -1,
         "Invalid barcode length: 14 (12 or 13 digits)"},
        {[] { TSymbol("EAN-13").SetBarcode("5901234123458").Svg(); }, sekBarcode, 13,
         "Invalid character(13): 8 (check digit 7 expected)"},
        {[] { TSymbol("Code39").SetBarcode("AB\tC").Encoded(); }, sekBarcode, 3, "Invalid character(3): %09"},
        {[] { TSymbol("Code39").Save("label.gif"); }, sekOutput, 0, "label.gif"},
        {[] { TSymbol("Code39").Save("/nonexistent-folder/label.png"); }, sekOutput, 0,
         "Cannot write /nonexistent-folder/label.png"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Message);
        const TSymbolError Error = ErrorOf(c.Action);
        EXPECT_EQ(Error.Kind, c.Kind);
        EXPECT_EQ(Error.Position, c.Position);
        EXPECT_THAT(Error.Message, HasSubstr(c.Message));
    }
}

// A program's text is UTF-8 in full or refused with where it stops being so, never patched.
TEST(Symbol, TextsThatAreNotUtf8AreRefused) {
    for (const std::string Text : {"AB\xC3", "\xFF", "A\xE2\x82"}) {
        try {
            TSymbol("Code-128").SetBarcode(Text);
            ADD_FAILURE() << "accepted";
        } catch (const ESymbolError& e) {
            EXPECT_EQ(e.Kind(), sekProperty);
            EXPECT_THAT(e.Error().Message,
                        HasSubstr("Invalid property: Barcode: the text is not UTF-8: byte "));
        }
    }
    TSymbol Symbol("Code-128");
    EXPECT_THROW(Symbol.Set("Barcode", "\xC3"), ESymbolError);
    EXPECT_THAT(Symbol.SetBarcode("\xC3\xA9t\xC3\xA9").Encoded().Text,
                testing::StartsWith("\xC3\xA9t\xC3\xA9"));
}

TEST(Symbol, CheckReturnsTheErrorInsteadOfThrowing) {
    TSymbol Symbol("EAN-13");
    EXPECT_EQ(Symbol.Check(), std::nullopt);
    Symbol.SetBarcode("12345A789012");
    const std::optional<TSymbolError> Error = Symbol.Check();
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->Kind, sekBarcode);
    EXPECT_EQ(Error->Position, 6);
    EXPECT_EQ(Error->Message, "Invalid character(6): A");
    Symbol.SetBarcode("590123412345");
    EXPECT_EQ(Symbol.Check(), std::nullopt);
}

// Check() says nothing exactly when Image() draws: for every symbology, with its default
// text, with none, and at a size only vectors could hold.
TEST(Symbol, CheckAgreesWithImage) {
    for (const std::string& Name : TSymbol::Symbologies())
        for (const char* Setting : {"Module=1", "Barcode=", "Module=99"}) {
            SCOPED_TRACE(Name + " " + Setting);
            TSymbol Symbol(Name);
            const std::string Set = Setting;
            const std::string Row = Set.substr(0, Set.find('='));
            if (Set.empty() || !Symbol.HasProperty(Row)) continue;
            Symbol.Set(Row, Set.substr(Set.find('=') + 1));
            const std::optional<TSymbolError> Error = Symbol.Check();
            std::optional<TSymbolError> Thrown;
            try {
                (void)Symbol.Image();
            } catch (const ESymbolError& e) {
                Thrown = e.Error();
            }
            ASSERT_EQ(Error.has_value(), Thrown.has_value()) << (Error ? Error->Message : Thrown->Message);
            if (Error) {
                EXPECT_EQ(Error->Kind, Thrown->Kind);
                EXPECT_EQ(Error->Message, Thrown->Message);
            }
        }
}

TEST(Symbol, TakesResolutionsFromOneToAHundredThousandDPI) {
    for (const int32_t DPI : {0, -20, 100001, 1000000}) {
        SCOPED_TRACE(DPI);
        try {
            TSymbol Symbol("Code-128", DPI);
            ADD_FAILURE() << "accepted";
        } catch (const ESymbolError& e) {
            EXPECT_EQ(e.Kind(), sekProperty);
            EXPECT_EQ(e.Error().Message, "Invalid DPI: " + std::to_string(DPI) + " (outside 1 to 100000)");
        }
    }
    for (const int32_t DPI : {1, 100000}) {
        TSymbol Symbol("Code-128", DPI);
        EXPECT_EQ(Symbol.DPI(), DPI);
        EXPECT_THAT(Symbol.SetBarcode("AB").Svg(), HasSubstr("<svg"));
    }
}

TEST(Symbol, EncodedGivesTheCheckedTextAndThePattern) {
    TSymbol Symbol("EAN-13");
    const TEncodedSymbol Encoded = Symbol.SetBarcode("590123412345").Encoded();
    EXPECT_THAT(Encoded.Text, HasSubstr("5901234123457"));
    // 95 modules: guards, six left and six right digits of seven modules each.
    EXPECT_FALSE(Encoded.Pattern.empty());
    EXPECT_EQ(Encoded.Pattern, TSymbol("EAN-13").SetBarcode("590123412345").Encoded().Pattern);
    EXPECT_NE(Encoded.Pattern, TSymbol("EAN-13").SetBarcode("400638133393").Encoded().Pattern);
}

TEST(Symbol, SavesEveryFormatCompletely) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    TSymbol Symbol("Code-128", 300);
    Symbol.SetBarcode("FILE-1");
    for (const char* Extension : {"png", "bmp", "svg", "pdf"}) {
        SCOPED_TRACE(Extension);
        const std::string Name = Folder.filePath(QString("label.") + Extension).toStdString();
        Symbol.Save(Name, {10, 10, 0.3, 0, 0, 0});
        QFile File(QString::fromStdString(Name));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        const QByteArray Head = File.read(4);
        EXPECT_TRUE(Head == "\x89PNG" || Head.startsWith("BM") || Head.startsWith("<") || Head == "%PDF")
            << Head.toStdString();
    }
    const QImage Png(Folder.filePath("label.png"));
    EXPECT_EQ(Png.size(), ToQImage(Symbol.Image()).size());
    EXPECT_EQ(std::lround(Png.dotsPerMeterX() * 0.0254), 300);
    EXPECT_THAT(Symbol.Svg(), HasSubstr("<svg"));
}

TEST(Symbol, DrawsOnWorkerThreadsAsOnTheMainThread) {
    const auto Draw = [](const std::string& Text) {
        TSymbol Symbol("Code-128");
        return ToQImage(Symbol.SetBarcode(Text).Image());
    };
    std::vector<std::string> Texts;
    for (int i = 0; i < 8; ++i)
        Texts.push_back("THREAD-" + std::to_string(i));
    std::vector<std::future<QImage>> Drawn;
    for (const std::string& Text : Texts)
        Drawn.push_back(std::async(std::launch::async, Draw, Text));
    for (size_t i = 0; i < Texts.size(); ++i)
        EXPECT_EQ(Drawn[i].get(), Draw(Texts[i])) << Texts[i];
}
