// The real window, driven offscreen: start-up, validation messages, dependency rules,
// save and print.
#include "WindowFixture.h"
#include "barcode/special/pPharmacodeOneTrack.h"
#include "platform/Printer.h"
#include "platform/Published.h"
#include "platform/qt/ImageView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <filesystem>

using namespace stavora;

namespace {

std::filesystem::path Temp(const std::string& Name) {
    // The tests delete this file before acting, so a file left by an earlier run cannot pass an
    // existence check.
    return std::filesystem::temp_directory_path() / ("stavora-window-" + Name);
}

class WindowTest : public test::WindowFixture {
protected:
    // Reads the grid's enabled flag for a row, which is how the window shows a dependency rule.
    bool Enabled(const char16_t* Name) { return Form->prpProperties->GetProperty(Name).Enabled; }
    // Painted (non-white) pixels in the image: bars, whatever their colour, and text.
    int DarkPixels() {
        // Scans the whole bitmap, margins included, and counts any pixel that is not exactly
        // clWhite.
        const TBitmap& b = Form->Image().Bitmap();
        int dark = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                dark += b.Pixel(x, y) != clWhite;
        return dark;
    }
};

} // namespace

TEST_F(WindowTest, StartsWithCodabarDrawn) {
    EXPECT_EQ(Form->cmbBarcode->currentText(), QStringLiteral("Codabar"));
    // Both grids are counted as RowCount() minus one: 24 rows here, and 6 for the print parameters
    // below.
    EXPECT_EQ(Form->prpProperties->RowCount() - 1, 24);
    EXPECT_EQ(Form->prpProperties->Values(u"Barcode"), u"1234567890");
    EXPECT_EQ(Form->StatusText(1), u"Codabar");
    EXPECT_FALSE(Form->StatusText(3).empty());
    ASSERT_NE(Form->BarcodeComponent(), nullptr);
    EXPECT_FALSE(Form->BarcodeComponent()->Locked());
    // More than 100 painted pixels shows that a symbol, not just a blank image, was drawn at
    // start-up.
    EXPECT_GT(DarkPixels(), 100);
    EXPECT_EQ(Form->prpParameters->RowCount() - 1, 6);
    Screenshot(Form->grab().toImage(), "window-default.png");
}

TEST_F(WindowTest, InvalidCharacterIsReportedWithItsPosition) {
    Edit(u"Barcode", u"12X4");
    // The position counts from 1: 'X' is the third character of "12X4".
    EXPECT_EQ(Form->StatusText(5), u"Invalid character(3): X");
    // The grid still shows what was typed: the component keeps the text, it just cannot draw it.
    EXPECT_EQ(Form->prpProperties->Values(u"Barcode"), u"12X4");
    Edit(u"Barcode", u"1234");
    EXPECT_EQ(Form->StatusText(5), u"");
}

TEST_F(WindowTest, InvalidLengthIsReportedWithTheLength) {
    Choose(u"Leitcode"); // 13 digits, or 14 with the check digit
    // Fifteen digits fall outside both allowed lengths, and the message names the length it got.
    Edit(u"Barcode", u"123456789012345");
    EXPECT_EQ(Form->StatusText(5), u"Invalid barcode length: 15 (13 or 14 digits)");
}

TEST_F(WindowTest, ATabShowsEscapedInTheStatusBar) {
    Choose(u"Code-128");
    // "%09" is the escaped tab: the status shows it, and the encoded text in field 3 keeps it
    // escaped.
    Edit(u"Barcode", u"A%09B");
    EXPECT_EQ(Form->StatusText(5), u"");
    EXPECT_NE(Form->StatusText(3).find(u"%09"), String::npos);
}

TEST_F(WindowTest, StringRowsShowWhatAppliesBackToTheSameText) {
    Choose(u"Code39");
    // "%%" is an escaped percent, so the component receives "%41".
    Edit(u"Barcode", u"%%41");
    // The component holds "%41"; the grid shows it escaped, so a later edit keeps it.
    EXPECT_EQ(Form->BarcodeComponent()->Barcode(), u"%41");
    EXPECT_EQ(Form->prpProperties->Values(u"Barcode"), u"%%41");
}

TEST_F(WindowTest, StretchSwitchesItsThreeRowsAtOnce) {
    EXPECT_FALSE(Enabled(u"BarcodeWidth"));
    // Stretch alone decides whether BarcodeWidth, BarcodeHeight and StretchTextHeight are enabled.
    Edit(u"Stretch", u"True");
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_TRUE(Enabled(name));
    Edit(u"Stretch", u"False");
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_FALSE(Enabled(name));
}

TEST_F(WindowTest, RulesFollowTheRowsOfEachSymbology) {
    Choose(u"EAN-13");
    EXPECT_FALSE(Enabled(u"TextCSpacing"));
    EXPECT_TRUE(Enabled(u"TextHSpacing"));
    EXPECT_FALSE(Enabled(u"TextPosition"));
    EXPECT_TRUE(Enabled(u"RightQuietZoneSpacing"));

    Choose(u"MSI");
    EXPECT_FALSE(Enabled(u"Mod11Weighting"));
    // For MSI, Mod11Weighting is enabled only with cmMod1110, and turning AutoCheckDigit off
    // disables both CheckMethod and Mod11Weighting.
    Edit(u"CheckMethod", u"cmMod1110");
    EXPECT_TRUE(Enabled(u"Mod11Weighting"));
    Edit(u"AutoCheckDigit", u"False");
    EXPECT_FALSE(Enabled(u"CheckMethod"));
    EXPECT_FALSE(Enabled(u"Mod11Weighting"));

    Choose(u"Plessey");
    EXPECT_TRUE(Enabled(u"UKMode"));
    Edit(u"Bidirectional", u"False");
    EXPECT_FALSE(Enabled(u"UKMode"));
}

TEST_F(WindowTest, PharmacodeSlotColoursReachTheComponent) {
    Choose(u"PharmacodeOneTrack");
    auto* pharmacode = dynamic_cast<TBarcode1D_PharmacodeOneTrack*>(Form->BarcodeComponent());
    ASSERT_NE(pharmacode, nullptr);
    EXPECT_EQ(pharmacode->BarColors(0), 0x003FE8);
    EXPECT_EQ(pharmacode->BarColors(1), 0x478F06);
    EXPECT_EQ(pharmacode->BarColors(2), clBlack);
    String colours = u"clRed";
    // BarColors takes 16 entries: clRed, then 15 clBlack added by i = 1 to 15.
    for (int i = 1; i < 16; ++i)
        colours += u",clBlack";
    Edit(u"BarColors", colours);
    EXPECT_EQ(pharmacode->BarColors(0), clRed);
}

TEST_F(WindowTest, AnUnconvertibleValueSnapsBack) {
    // The text "abc" cannot be converted, so both the grid and the component keep Module at 1.
    Edit(u"Module", u"abc");
    EXPECT_EQ(Form->prpProperties->Values(u"Module"), u"1");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 1);
}

TEST_F(WindowTest, EditingAPrintParameterRedrawsNothing) {
    int changes = 0;
    // The component's OnChange is replaced by a counter, so any redraw triggered by the parameter
    // grid would show as a change.
    Form->BarcodeComponent()->OnChange = [&](TComponent*) { ++changes; };
    const int before = DarkPixels();
    Form->prpParameters->SetPropertyValue(u"Module", u"55", true, false);
    QApplication::processEvents();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(DarkPixels(), before);
}

TEST_F(WindowTest, SaveWritesExactlyTheSizeReported) {
    const auto file = Temp("save.bmp");
    std::filesystem::remove(file);
    // Replacing ChooseSaveFile skips the file dialog; the path is widened byte by byte into a
    // String.
    Form->ChooseSaveFile = [&] {
        const std::string s = file.string();
        return String(s.begin(), s.end());
    };
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    // Size fills the width and height the window reports, and the saved file must match them
    // exactly.
    ASSERT_TRUE(Form->BarcodeComponent()->Size(w, h, sw, sh));
    Form->btnSaveClick();
    QImage saved(QString::fromStdString(file.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.width(), w);
    EXPECT_EQ(saved.height(), h);
    // Cut at the margins: the first column is the start character's first bar.
    EXPECT_EQ(saved.pixel(0, h / 2) & 0xFFFFFF, 0u);
}

TEST_F(WindowTest, SaveOfAnInvalidBarcodeWritesNothingAndSaysSo) {
    const auto file = Temp("invalid.bmp");
    std::filesystem::remove(file);
    Form->ChooseSaveFile = [&] {
        const std::string s = file.string();
        return String(s.begin(), s.end());
    };
    Edit(u"Barcode", u"12X4");
    Form->btnSaveClick();
    EXPECT_FALSE(std::filesystem::exists(file));
    // rfind with position 0 tests that the status starts with "Not saved".
    EXPECT_EQ(Form->StatusText(5).rfind(u"Not saved", 0), 0u);
}

TEST_F(WindowTest, PrintGoesThroughTheDialogWithTheTypedParameters) {
    const auto file = Temp("print.pdf");
    std::filesystem::remove(file);
    bool asked = false;
    // Standing in for the print dialog, this redirects the printer to a PDF file. The output name
    // is reset afterwards so later tests print as usual.
    Form->ConfirmPrint = [&] {
        asked = true;
        Printer().SetOutputFileName(file.string());
        return true;
    };
    Form->btnPrintClick();
    Printer().SetOutputFileName("");
    EXPECT_TRUE(asked);
    ASSERT_TRUE(std::filesystem::exists(file));
    // A size above 300 bytes shows that a real page was written, not an empty file.
    EXPECT_GT(std::filesystem::file_size(file), 300u);
}

TEST_F(WindowTest, APrintParameterThatIsNotAFiniteNumberPrintsNothing) {
    const auto file = Temp("print-bad.pdf");
    std::filesystem::remove(file);
    Form->ConfirmPrint = [&] {
        Printer().SetOutputFileName(file.string());
        return true;
    };
    // 1e300 lies outside the allowed 0.01 to 10, so printing must stop before any file is made.
    Form->prpParameters->SetPropertyValue(u"Module", u"1e300", false, false);
    Form->btnPrintClick();
    Printer().SetOutputFileName("");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Form->StatusText(5).rfind(u"Print parameter Module must be from 0.01 to 10", 0), 0u)
        << StringToUtf8(Form->StatusText(5));
}

TEST_F(WindowTest, EverySymbologyInTheChooserDraws) {
    // Each entry in the chooser must draw with no status message; the name is printed with any
    // failure.
    for (int i = 0; i < Form->cmbBarcode->count(); ++i) {
        Form->cmbBarcode->setCurrentIndex(i);
        QApplication::processEvents();
        const std::string name = Form->cmbBarcode->currentText().toStdString();
        ASSERT_NE(Form->BarcodeComponent(), nullptr) << name;
        EXPECT_EQ(Form->StatusText(5), u"") << name;
        EXPECT_GT(DarkPixels(), 0) << name;
    }
}
