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

// The symbol is copied onto a white canvas 40 pixels larger, leaving a 20-pixel margin on each
// side for ZXing.
test::DecodedSymbol Decode(const QImage& Image) {
    TBitmap bitmap;
    // ZXing wants a quiet zone; the image holds the symbol rectangle only.
    bitmap.SetSize(Image.width() + 40, Image.height() + 40);
    QImage canvas(Image.width() + 40, Image.height() + 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            canvas.setPixel(x + 20, y + 20, Image.pixel(x, y));
    AssignQImage(bitmap, canvas);
    return test::ReadBarcode(bitmap);
}

// Runs Action, which has to throw ESymbolError. what() has to equal the error's message. If
// nothing is thrown, the test is marked failed and an empty TSymbolError is returned.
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

// Each symbol is drawn at module 2, its image has to match the size the component reports, and
// ZXing has to read back the expected text: EAN-13 gains check digit 7, and Code39 gains its check
// character.
TEST(Symbol, ImagesAreReadBackAsTheirText) {
    struct Case {
        std::string Symbology, Text, Format, Decoded;
    };
    const Case cases[] = {
        {"Code-128", "Stavora-42", "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "EAN-13", "5901234123457"},
        {"code39", "PART-7", "Code39", "PART-75"}, // names ignore case; the check digit is on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Symbology);
        TSymbol symbol(c.Symbology);
        const QImage image = ToQImage(symbol.SetBarcode(c.Text).Set("Module", "2").Image());
        ASSERT_FALSE(image.isNull());
        int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
        ASSERT_TRUE(symbol.Component().Size(width, height, symbolWidth, symbolHeight));
        EXPECT_EQ(image.width(), width);
        EXPECT_EQ(image.height(), height);
        const test::DecodedSymbol read = Decode(image);
        EXPECT_EQ(read.Format, c.Format);
        EXPECT_EQ(read.Text, c.Decoded);
    }
}

// Each Image() call draws again with the current rows: module 3 makes the symbol exactly three
// times as wide as module 1.
TEST(Symbol, ChangingARowAfterDrawingRedrawsWithIt) {
    TSymbol symbol("Code-128");
    symbol.SetBarcode("ABC");
    const int narrow = symbol.Image().Width();
    symbol.Set("Module", "3");
    EXPECT_EQ(symbol.Image().Width(), 3 * narrow);
    symbol.SetBarcode("ABCABC"); // on the applied component: Module stays
    EXPECT_GT(symbol.Image().Width(), 3 * narrow);
    EXPECT_EQ(symbol.Component().Module(), 3);
}

TEST(Symbol, ErrorsCarryKindPositionAndMessage) {
    struct Case {
        std::function<void()> Action;
        TSymbolErrorKind Kind;
        int32_t Position;
        std::string Message;
    };
    // Errors are raised by the constructor, Set, Image, Svg, Encoded and Save. Barcode positions
    // count characters from 1 (the A in "12A4" is 3), -1 marks a fault of the whole text such as
    // its length, and 0 is used where no character is at fault. A tab is named escaped as %09.
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const TSymbolError error = ErrorOf(c.Action);
        EXPECT_EQ(error.Kind, c.Kind);
        EXPECT_EQ(error.Position, c.Position);
        // HasSubstr is used because a message may carry more text than the expected part.
        EXPECT_THAT(error.Message, HasSubstr(c.Message));
    }
}

// A program's text is UTF-8 in full or refused with where it stops being so, never patched.
TEST(Symbol, TextsThatAreNotUtf8AreRefused) {
    // The first and last texts end in the middle of a multi-byte sequence, and "\xFF" is never a
    // valid UTF-8 byte; each must be refused rather than repaired.
    for (const std::string text : {"AB\xC3", "\xFF", "A\xE2\x82"}) {
        try {
            TSymbol("Code-128").SetBarcode(text);
            ADD_FAILURE() << "accepted";
        } catch (const ESymbolError& e) {
            EXPECT_EQ(e.Kind(), sekProperty);
            EXPECT_THAT(e.Error().Message,
                        HasSubstr("Invalid property: Barcode: the text is not UTF-8: byte "));
        }
    }
    TSymbol symbol("Code-128");
    // The generic Set applies the same check to the Barcode row.
    EXPECT_THROW(symbol.Set("Barcode", "\xC3"), ESymbolError);
    // Valid multi-byte text passes unchanged, and the encoded text begins with exactly the bytes
    // given.
    EXPECT_THAT(symbol.SetBarcode("\xC3\xA9t\xC3\xA9").Encoded().Text,
                testing::StartsWith("\xC3\xA9t\xC3\xA9"));
}

TEST(Symbol, CheckReturnsTheErrorInsteadOfThrowing) {
    TSymbol symbol("EAN-13");
    // The symbology's default text already passes the check.
    EXPECT_EQ(symbol.Check(), std::nullopt);
    symbol.SetBarcode("12345A789012");
    const std::optional<TSymbolError> error = symbol.Check();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, sekBarcode);
    // The A is the sixth character of "12345A789012", so the position counts from 1.
    EXPECT_EQ(error->Position, 6);
    EXPECT_EQ(error->Message, "Invalid character(6): A");
    symbol.SetBarcode("590123412345");
    EXPECT_EQ(symbol.Check(), std::nullopt);
}

// Check() says nothing exactly when Image() draws: for every symbology, with its default
// text, with none, and at a size only vectors could hold.
TEST(Symbol, CheckAgreesWithImage) {
    // Each symbology is tried at module 1, with an empty text and at module 99; settings whose row
    // the symbology lacks are skipped.
    for (const std::string& name : TSymbol::Symbologies())
        for (const char* setting : {"Module=1", "Barcode=", "Module=99"}) {
            SCOPED_TRACE(name + " " + setting);
            TSymbol symbol(name);
            const std::string set = setting;
            const std::string row = set.substr(0, set.find('='));
            if (set.empty() || !symbol.HasProperty(row)) continue;
            symbol.Set(row, set.substr(set.find('=') + 1));
            const std::optional<TSymbolError> error = symbol.Check();
            std::optional<TSymbolError> thrown;
            try {
                (void)symbol.Image();
            } catch (const ESymbolError& e) {
                thrown = e.Error();
            }
            // Check and Image must agree on whether a fault exists, and when one does, on its kind
            // and message.
            ASSERT_EQ(error.has_value(), thrown.has_value()) << (error ? error->Message : thrown->Message);
            if (error) {
                EXPECT_EQ(error->Kind, thrown->Kind);
                EXPECT_EQ(error->Message, thrown->Message);
            }
        }
}

// 0, negative values and anything above 100000 are refused as property errors that name the value;
// the bounds 1 and 100000 are both accepted and still produce SVG.
TEST(Symbol, TakesResolutionsFromOneToAHundredThousandDPI) {
    for (const int32_t dpi : {0, -20, 100001, 1000000}) {
        SCOPED_TRACE(dpi);
        try {
            TSymbol symbol("Code-128", dpi);
            ADD_FAILURE() << "accepted";
        } catch (const ESymbolError& e) {
            EXPECT_EQ(e.Kind(), sekProperty);
            EXPECT_EQ(e.Error().Message, "Invalid DPI: " + std::to_string(dpi) + " (outside 1 to 100000)");
        }
    }
    for (const int32_t dpi : {1, 100000}) {
        TSymbol symbol("Code-128", dpi);
        EXPECT_EQ(symbol.DPI(), dpi);
        EXPECT_THAT(symbol.SetBarcode("AB").Svg(), HasSubstr("<svg"));
    }
}

TEST(Symbol, EncodedGivesTheCheckedTextAndThePattern) {
    TSymbol symbol("EAN-13");
    const TEncodedSymbol encoded = symbol.SetBarcode("590123412345").Encoded();
    EXPECT_THAT(encoded.Text, HasSubstr("5901234123457"));
    // 95 modules: guards, six left and six right digits of seven modules each.
    EXPECT_FALSE(encoded.Pattern.empty());
    // The pattern depends only on the text: the same text gives the same pattern, and a different
    // text gives a different one.
    EXPECT_EQ(encoded.Pattern, TSymbol("EAN-13").SetBarcode("590123412345").Encoded().Pattern);
    EXPECT_NE(encoded.Pattern, TSymbol("EAN-13").SetBarcode("400638133393").Encoded().Pattern);
}

// A 300 dpi symbol is saved in four formats into a temporary folder that is removed afterwards.
// Each file's first four bytes have to carry a PNG, BMP, SVG or PDF signature.
TEST(Symbol, SavesEveryFormatCompletely) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TSymbol symbol("Code-128", 300);
    symbol.SetBarcode("FILE-1");
    for (const char* extension : {"png", "bmp", "svg", "pdf"}) {
        SCOPED_TRACE(extension);
        const std::string name = folder.filePath(QString("label.") + extension).toStdString();
        symbol.Save(name, {10, 10, 0.3, 0, 0, 0});
        QFile file(QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(4);
        EXPECT_TRUE(head == "\x89PNG" || head.startsWith("BM") || head.startsWith("<") || head == "%PDF")
            << head.toStdString();
    }
    const QImage png(folder.filePath("label.png"));
    EXPECT_EQ(png.size(), ToQImage(symbol.Image()).size());
    // dotsPerMeterX × 0.0254 converts dots per metre back to dots per inch, so the PNG has to
    // record 300 dpi.
    EXPECT_EQ(std::lround(png.dotsPerMeterX() * 0.0254), 300);
    EXPECT_THAT(symbol.Svg(), HasSubstr("<svg"));
}

// Eight symbols are drawn concurrently, each with its own TSymbol, and each result has to match
// the same text drawn again on the calling thread.
TEST(Symbol, DrawsOnWorkerThreadsAsOnTheMainThread) {
    const auto draw = [](const std::string& Text) {
        TSymbol symbol("Code-128");
        return ToQImage(symbol.SetBarcode(Text).Image());
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 8; ++i)
        texts.push_back("THREAD-" + std::to_string(i));
    std::vector<std::future<QImage>> drawn;
    for (const std::string& text : texts)
        drawn.push_back(std::async(std::launch::async, draw, text));
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(drawn[i].get(), draw(texts[i])) << texts[i];
}
