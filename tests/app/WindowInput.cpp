// What the user types and presses in the real window: grid tooltips and a widened name
// column, colours typed in every form the grid reads, accelerators and the Ctrl keys,
// numbers outside their range, the state kept across a restart, and the printed module.
#include "WindowFixture.h"
#include "platform/Printer.h"
#include "ui/pInplaceEditList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>

#include <set>

using namespace stavora;

namespace {

class WindowInput : public test::WindowFixture {
protected:
    // Types Text into the value cell of Name as a user does, key by key, then presses Enter.
    void Type(const char16_t* Name, const QString& Text) {
        TPropertiesEditor& grid = *Form->prpProperties;
        const int32_t row = grid.FindRow(Name);
        ASSERT_GT(row, 0);
        const QRect cell = grid.CellRect(1, row);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center() + QPoint(cell.width() / 4, 0));
        QApplication::processEvents();
        QLineEdit* edit = grid.InplaceEditor()->LineEdit();
        ASSERT_TRUE(edit->isVisible());
        edit->selectAll();
        QTest::keyClicks(edit, Text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    TColor BarColor() const { return Form->BarcodeComponent()->BarColor(); }
    QImage Clipboard() const { return QApplication::clipboard()->image(); }
    // Presses a key combination in the window, as the user does with the window active.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        QTest::keyClick(Form.get(), Key, Modifiers);
        QTest::qWait(250); // accelerators click after a short press
    }
};

} // namespace

TEST_F(WindowInput, ACutCellShowsItsFullNameAndValueAsATooltip) {
    Choose(u"Code-128");
    Edit(u"Barcode", u"ORDER-2024-000123-LOT-ABCDEFG");
    TPropertiesEditor& grid = *Form->prpProperties;
    grid.setColumnWidth(0, 60);
    QApplication::processEvents();
    EXPECT_EQ(grid.RowToolTip(grid.FindRow(u"Barcode")),
              QStringLiteral("Barcode: ORDER-2024-000123-LOT-ABCDEFG"));
    EXPECT_EQ(grid.RowToolTip(grid.FindRow(u"AutoCheckDigit")), QStringLiteral("AutoCheckDigit: True"));
    EXPECT_EQ(grid.RowToolTip(grid.FindRow(u"Module")), QString()); // nothing cut, no tooltip
    grid.setColumnWidth(0, 130);
    QApplication::processEvents();
    EXPECT_EQ(grid.RowToolTip(grid.FindRow(u"AutoCheckDigit")), QString());
}

TEST_F(WindowInput, AWidenedNameColumnLeavesTheGridUnscrolledAfterAnotherSymbology) {
    TPropertiesEditor& grid = *Form->prpProperties;
    const int view = grid.viewport()->width();
    // Dragged far wider than the grid, as by its header.
    grid.horizontalHeader()->resizeSection(0, view + 200);
    QApplication::processEvents();
    Choose(u"EAN-8");
    grid.SetRow(grid.FindRow(u"TextAlignment"));
    QApplication::processEvents();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid.columnViewportPosition(0), 0); // names start at the left edge
    EXPECT_LE(grid.columnWidth(0), view - TPropertiesEditor::MinValueColumnWidth);
    EXPECT_GE(grid.columnWidth(1), TPropertiesEditor::MinValueColumnWidth);
    // The width asked for comes back when there is room for it.
    Form->splMain->setSizes({view + 400, 400});
    Form->resize(Form->width() + 400, Form->height());
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(0), view - TPropertiesEditor::MinValueColumnWidth);
}

TEST_F(WindowInput, AColourIsTypedInEveryFormTheGridReads) {
    struct Case {
        const char* Typed;
        TColor Color;
        const char16_t* Shown;
    };
    const Case cases[] = {
        {"clNavy", 0x800000, u"clNavy"},     {"clred", 0x0000FF, u"clRed"},
        {"$00A5FF", 0x00A5FF, u"$00A5FF"},   {"$00", 0x000000, u"clBlack"},
        {"#FF0000", 0x0000FF, u"clRed"},     {"#00a5ff", 0xFFA500, u"$FFA500"},
        {"12632256", 0xC0C0C0, u"clSilver"}, {" clMoneyGreen ", 0xC0DCC0, u"clMoneyGreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(u"BarColor", QString::fromUtf8(c.Typed));
        EXPECT_EQ(BarColor(), c.Color);
        EXPECT_EQ(Value(u"BarColor"), c.Shown);
        EXPECT_EQ(Form->StatusText(5), u"");
    }
}

TEST_F(WindowInput, AnUnreadableColourSnapsBackWithAMessageNeverToBlack) {
    Type(u"BarColor", QStringLiteral("clNavy"));
    ASSERT_EQ(BarColor(), 0x800000);
    for (const char* typed : {"red", "#FF00", "$00A5FFx", "navy blue"}) {
        SCOPED_TRACE(typed);
        Type(u"BarColor", QString::fromUtf8(typed));
        EXPECT_EQ(BarColor(), 0x800000);
        EXPECT_EQ(Value(u"BarColor"), u"clNavy");
        EXPECT_EQ(Form->StatusText(5).rfind(
                      u"Invalid property: BarColor: " + FromQString(QString::fromUtf8(typed)), 0),
                  0u)
            << StringToUtf8(Form->StatusText(5));
    }
}

TEST_F(WindowInput, NumbersOutsideTheirRangeAreRefusedAsTheExporterRefusesThem) {
    Edit(u"Module", u"200");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 1);
    EXPECT_EQ(Value(u"Module"), u"1");
    EXPECT_EQ(Form->StatusText(5), u"Invalid property: Module: 200 (outside 1 to 99)");
    Edit(u"Module", u"50");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 50);
    // Taken, and drawn; its bars are now low for the symbol's length, which the window says.
    EXPECT_EQ(Form->StatusText(5).rfind(u"Warning: Height 90 is lower than the 15%", 0), 0u);
    Edit(u"Ratio", u"0.5");
    EXPECT_EQ(Form->StatusText(5).rfind(u"Invalid property: Ratio: 0.5 (outside ", 0), 0u);

    // Typed key by key: a refused text gives way to the value from before the edit at Enter,
    // never to the part typed before the refusal ("20").
    Type(u"Module", QStringLiteral("200"));
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 50);
    EXPECT_EQ(Value(u"Module"), u"50");
    EXPECT_EQ(Form->StatusText(5), u"Invalid property: Module: 200 (outside 1 to 99)");
    // A sign alone is no number yet, but it stays in the cell for the digit that follows.
    Type(u"TextVSpacing", QStringLiteral("-5"));
    EXPECT_EQ(Value(u"TextVSpacing"), u"-5");
    EXPECT_EQ(Form->StatusText(5).rfind(u"Warning: Height 90", 0), 0u); // no refusal; Module is still 20
}

TEST_F(WindowInput, EveryButtonHasItsOwnAcceleratorAndTheCtrlKeysWork) {
    std::set<QString> keys;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             Form->btnClear, Form->btnDraw, Form->btnCopy, Form->btnSave, Form->btnPrint, Form->btnExit,
             Form->btnReset, Form->btnCommandLine, Form->btnSequence, Form->chkQuietZones}) {
        const QString key = QKeySequence::mnemonic(b->text()).toString();
        EXPECT_FALSE(key.isEmpty()) << b->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second) << "shared: " << key.toStdString();
    }
    // The zoom control is reached by its label's key.
    for (QLabel* label : Form->findChildren<QLabel*>()) {
        if (label->buddy() != Form->cmbZoom) continue;
        EXPECT_TRUE(keys.insert(QKeySequence::mnemonic(label->text()).toString()).second);
    }
    EXPECT_TRUE(keys.count(QStringLiteral("Alt+Z")));

    QApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Clipboard().isNull()); // Alt+C copies (Clear moved to Alt+L)
    EXPECT_EQ(Form->StatusText(5).rfind(u"Copied: ", 0), 0u);

    QApplication::clipboard()->clear();
    Form->imgBarcode->setFocus();
    Press(Qt::Key_C, Qt::ControlModifier);
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(Form->BarcodeComponent()->Size(w, h, sw, sh));
    EXPECT_EQ(Clipboard().size(), QSize(w, h));

    int saves = 0, prints = 0;
    Form->ChooseSaveFile = [&] {
        ++saves;
        return String();
    };
    Form->ConfirmPrint = [&] {
        ++prints;
        return false;
    };
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_P, Qt::ControlModifier);
    Press(Qt::Key_S, Qt::AltModifier);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(prints, 2);
}

TEST_F(WindowInput, ARestartComesBackToTheLastSymbologyItsValuesAndTheWindow) {
    Choose(u"EAN-8");
    Edit(u"Barcode", u"9638507");
    Type(u"BarColor", QStringLiteral("clNavy"));
    Edit(u"Module", u"3");
    Form->prpParameters->SetPropertyValue(u"Left", u"12.50", false, false);
    Form->resize(760, 560); // the offscreen screen shows it whole
    Form->cmbZoom->setCurrentIndex(Form->cmbZoom->findText(QStringLiteral("200 %")));
    Restart();

    EXPECT_EQ(Form->cmbBarcode->currentText(), QStringLiteral("EAN-8"));
    EXPECT_EQ(Value(u"Barcode"), u"9638507");
    EXPECT_EQ(Value(u"BarColor"), u"clNavy");
    EXPECT_EQ(Form->BarcodeComponent()->Barcode(), u"9638507");
    EXPECT_EQ(Form->BarcodeComponent()->BarColor(), 0x800000);
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 3);
    EXPECT_EQ(Form->prpParameters->Values(u"Left"), u"12.50");
    EXPECT_EQ(Form->size(), QSize(760, 560));
    EXPECT_EQ(Form->cmbZoom->currentText(), QStringLiteral("200 %"));
    EXPECT_EQ(Form->imgBarcode->Zoom(), 2);

    // Reset: the catalogue's defaults, and those are what the next start shows.
    Form->btnResetClick();
    EXPECT_EQ(Form->cmbBarcode->currentText(), QStringLiteral("EAN-8"));
    EXPECT_EQ(Value(u"Barcode"), u"1234567");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 1);
    EXPECT_EQ(Form->prpParameters->Values(u"Left"), Form->prpParameters->GetProperty(u"Left").DefaultValue);
    Restart();
    EXPECT_EQ(Value(u"Barcode"), u"1234567");
}

TEST_F(WindowInput, StoredValuesTheRowsCannotTakeFallBackToTheDefaults) {
    {
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        stored.setValue("window/symbology", "Code39");
        stored.beginWriteArray("window/values", 2);
        stored.setArrayIndex(0);
        stored.setValue("name", "Module");
        stored.setValue("value", "200");
        stored.setArrayIndex(1);
        stored.setValue("name", "Barcode");
        stored.setValue("value", "KEPT");
        stored.endArray();
    }
    Restarting = true;
    Open();
    EXPECT_EQ(Form->cmbBarcode->currentText(), QStringLiteral("Code39"));
    EXPECT_EQ(Value(u"Module"), u"1");
    EXPECT_EQ(Value(u"Barcode"), u"KEPT");
}

TEST_F(WindowInput, AfterPrintingTheStatusBarGivesTheModuleThePrinterMade) {
    const QString file = Path("print.pdf");
    Form->ConfirmPrint = [&] {
        Printer().SetOutputFileName(file.toStdString());
        Printer().SetResolution(300);
        return true;
    };
    // Module 0.20 mm at 300 dpi: 2.36 dots, printed as 2.
    Form->prpParameters->SetPropertyValue(u"Width", u"0", false, false);
    Form->btnPrintClick();
    EXPECT_EQ(Form->StatusText(5), u"Module 0.20 mm = 2 dots = 0.169 mm at 300 dpi");

    // A bar-code width decides the module instead; the dots are what fits that width.
    Form->prpParameters->SetPropertyValue(u"Width", u"40.00", false, false);
    Form->btnPrintClick();
    Printer().SetOutputFileName("");
    const String status = Form->StatusText(5);
    EXPECT_EQ(status.rfind(u"Width 40.00 mm: module ", 0), 0u) << StringToUtf8(status);
    EXPECT_NE(status.find(u" at 300 dpi"), String::npos);
    EXPECT_TRUE(QFile::exists(file));
}
