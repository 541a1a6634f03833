// The grids driven from the keyboard alone, as in a spreadsheet: the current cell stands out,
// typing starts a new value, Enter commits, Escape goes back, Booleans take Space, T/F and
// 1/0, lists open with F4. The print parameters are checked as they are typed and come back
// after a restart as typed.
#include "WindowFixture.h"
#include "app/pStatusPanels.h"
#include "platform/qt/QtImage.h"
#include "ui/pInplaceEditList.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using namespace stavora;

namespace {

// Fixture for the keyboard tests. Key and Keys send to whatever widget has focus, so GoTo must
// first put focus in a grid's in-place editor before typing reaches that row's value.
class WindowKeyboard : public test::WindowFixture {
protected:
    // Moves the grid's current row to Name with the arrow keys, as a keyboard user does.
    void GoTo(TPropertiesEditor& Grid, const char16_t* Name) {
        // A row index of 0 or less fails here, before any key is sent, and the message names the
        // row that was not found.
        const int32_t target = Grid.FindRow(Name);
        ASSERT_GT(target, 0) << StringToUtf8(Name);
        Grid.setFocus();
        QApplication::processEvents();
        // Presses one arrow per pass toward the target and reads Row() again each time, so the
        // direction follows where the grid really is. For example, going from row 2 to row 5 takes
        // three Down presses. The guard of 200 presses ends a loop that never arrives, and the
        // assert below then reports it.
        for (int guard = 0; Grid.Row() != target && guard < 200; ++guard) {
            QTest::keyClick(QApplication::focusWidget(), Grid.Row() < target ? Qt::Key_Down : Qt::Key_Up);
            QApplication::processEvents();
        }
        ASSERT_EQ(Grid.Row(), target);
        // Later keystrokes go to the focus widget, so the in-place line editor must hold focus for
        // typed text to reach the cell.
        ASSERT_TRUE(Grid.InplaceEditor()->LineEdit()->hasFocus());
    }
    // processEvents lets commits, redraws and status messages land before the test checks them.
    void Keys(const QString& Text) {
        QTest::keyClicks(QApplication::focusWidget(), Text);
        QApplication::processEvents();
    }
    void Key(Qt::Key Pressed) {
        QTest::keyClick(QApplication::focusWidget(), Pressed);
        QApplication::processEvents();
    }
    TPropertiesEditor& Grid() { return *Form->prpProperties; }
    TPropertiesEditor& Print() { return *Form->prpParameters; }
};

} // namespace

TEST_F(WindowKeyboard, TheCurrentRowStandsOutAndMovesWithTheArrows) {
    Choose(u"Code-128");
    GoTo(Grid(), u"Module");
    // Compares with the Active group's highlight, since Open makes the window active.
    const QColor highlight = Grid().palette().color(QPalette::Active, QPalette::Highlight);
    const auto nameCellColour = [&](const char16_t* Name) {
        const QImage shot = Grid().viewport()->grab().toImage();
        const QRect cell = Grid().CellRect(0, Grid().FindRow(Name));
        // Takes one pixel just inside the name cell's top-left corner, clear of its text. The grab
        // is fresh on each call, so it shows the current painting after every key.
        return QColor(shot.pixel(cell.left() + 1, cell.top() + 1));
    };
    EXPECT_EQ(nameCellColour(u"Module"), highlight);
    EXPECT_NE(nameCellColour(u"Ratio"), highlight);
    Key(Qt::Key_Down);
    EXPECT_NE(nameCellColour(u"Module"), highlight);
    EXPECT_EQ(nameCellColour(u"Ratio"), highlight);
}

TEST_F(WindowKeyboard, ANumberIsReplacedByTypingCommittedByEnterAndRestoredByEscape) {
    Choose(u"Code-128");
    Edit(u"Module", u"2");
    GoTo(Grid(), u"Module");
    // The first key on a freshly reached cell replaces the value: 2 followed by "4" gives 4, never
    // 24.
    Keys(QStringLiteral("4")); // replaces 2: never 24
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 4);
    // After Enter the next keystroke starts a new value again.
    Keys(QStringLiteral("5"));
    // A value typed without Enter already reaches the component; Escape then takes both the cell
    // and the component back to 4.
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 4);
    // Refused: back to the value before the edit, never to the "1" typed on the way, with
    // the reason in the status bar.
    Keys(QStringLiteral("100"));
    // "1", "10" and "100" are each checked as they are typed. At Enter the refused 100 gives way
    // to 4, the value held when the edit began.
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(Form->BarcodeComponent()->Module(), 4);
    EXPECT_EQ(Form->StatusText(5), u"Invalid property: Module: 100 (outside 1 to 99)");
}

TEST_F(WindowKeyboard, AColourIsTypedAndEscapeDropsAHalfTypedOne) {
    GoTo(Grid(), u"BarColor");
    Keys(QStringLiteral("clNavy"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Form->BarcodeComponent()->BarColor(), 0x800000);
    // "clRe" is half a colour name. Escape must drop it with no status message and leave clNavy.
    Keys(QStringLiteral("clRe"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Value(u"BarColor"), u"clNavy");
    EXPECT_EQ(Form->BarcodeComponent()->BarColor(), 0x800000);
    EXPECT_EQ(Form->StatusText(5), u"");
}

TEST_F(WindowKeyboard, ABooleanTakesSpaceTFAndOneZero) {
    Choose(u"Code-128");
    GoTo(Grid(), u"AutoCheckDigit");
    ASSERT_TRUE(Form->BarcodeComponent()->AutoCheckDigit());
    struct Step {
        Qt::Key Pressed;
        bool Expected;
    };
    // Each step starts from the state the previous one left. Space toggles (true, then false, then
    // true). F and T set the value outright, so a second F stays false, and 0 and 1 do the same.
    const Step steps[] = {{Qt::Key_Space, false}, {Qt::Key_Space, true}, {Qt::Key_F, false},
                          {Qt::Key_F, false},     {Qt::Key_T, true},     {Qt::Key_0, false},
                          {Qt::Key_1, true}};
    for (const Step& s : steps) {
        Key(s.Pressed);
        EXPECT_EQ(Form->BarcodeComponent()->AutoCheckDigit(), s.Expected) << QTest::toString(s.Pressed);
        EXPECT_EQ(Value(u"AutoCheckDigit"), s.Expected ? u"True" : u"False");
    }
}

TEST_F(WindowKeyboard, AnEnumerationIsChosenFromItsListWithF4TheArrowsAndEnter) {
    Choose(u"Code-128");
    GoTo(Grid(), u"Orientation");
    // F4 opens the pick list. The next keys go to the list itself, not to the focus widget: Down
    // moves one entry from the current value and Return takes it.
    Key(Qt::Key_F4);
    QListWidget* list = Grid().InplaceEditor()->PickList();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Value(u"Orientation"), u"boRightLeft");
    EXPECT_EQ(Form->BarcodeComponent()->Orientation(), boRightLeft);
}

TEST_F(WindowKeyboard, PrintParametersAreRefusedWhereTheyAreTyped) {
    struct Case {
        const char16_t* Row;
        const char* Typed;
        const char16_t* Kept;
        const char16_t* Message;
    };
    // Each case gives the row, the text typed, the value the cell must keep after the refusal, and
    // the exact status message.
    const Case cases[] = {
        {u"Width", "500", u"40.00", u"Print parameter Width must be from 1 to 100 (or 0), not 500"},
        {u"Angle (degree)", "999", u"0",
         u"Print parameter Angle (degree) must be an integer from -360 to 360, not 999"},
        {u"Left", "abc", u"20.00", u"Print parameter Left must be a number, not \"abc\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        GoTo(Print(), c.Row);
        Keys(QString::fromUtf8(c.Typed));
        Key(Qt::Key_Return);
        EXPECT_EQ(Print().Values(c.Row), c.Kept);
        EXPECT_EQ(Form->StatusText(5), c.Message);
    }
    // An accepted value clears the message.
    GoTo(Print(), u"Width");
    Keys(QStringLiteral("55"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Print().Values(u"Width"), u"55");
    // A value that is accepted clears any earlier refusal from status panel 5.
    EXPECT_EQ(Form->StatusText(5), u"");
}

TEST_F(WindowKeyboard, APngIsNeverRefusedForAPrintWidthAPdfIs) {
    // A value the grid holds without having been typed (no check ran on it).
    Print().SetPropertyValue(u"Width", u"500", false, false);
    const QString png = Path("kept.png"), pdf = Path("refused.pdf");
    Form->ChooseSaveFile = [&] { return FromQString(png); };
    Form->btnSaveClick();
    EXPECT_TRUE(QFile::exists(png)) << StringToUtf8(Form->StatusText(5));
    Form->ChooseSaveFile = [&] { return FromQString(pdf); };
    Form->btnSaveClick();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Form->StatusText(5), u"Not saved: Print parameter Width must be from 1 to 100 (or 0), not 500");
}

TEST_F(WindowKeyboard, EveryAcceptedPrintValueComesBackAfterARestartAsTyped) {
    // "0" is the extra value Width allows outside 1 to 100, and -90 lies within -360 to 360. Each
    // must come back as the same text, so "12.5" and not "12.50".
    const std::pair<const char16_t*, const char*> typed[] = {
        {u"Width", "0"}, {u"Left", "12.5"}, {u"Angle (degree)", "-90"}};
    for (const auto& [Row, Text] : typed) {
        GoTo(Print(), Row);
        Keys(QString::fromUtf8(Text));
        Key(Qt::Key_Return);
        EXPECT_EQ(Form->StatusText(5), u"") << Text;
    }
    Restart();
    for (const auto& [Row, Text] : typed)
        EXPECT_EQ(Print().Values(Row), Utf8ToString(Text));
}

TEST_F(WindowKeyboard, AGeometryNoScreenShowsWholeGivesWayToOneThatFits) {
    {
        // As stored on a larger screen than this one.
        QWidget large;
        // A plain widget at 1440x1080 supplies the stored geometry. With Restarting set, Open
        // skips its 900x640 resize, so only the stored geometry and the window's own fitting
        // decide the size.
        large.setGeometry(300, 200, 1440, 1080);
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        stored.setValue("window/geometry", large.saveGeometry());
    }
    Restarting = true;
    Open();
    const QRect room = Form->screen()->availableGeometry();
    // frameGeometry includes the window frame, so the title bar and borders must also lie within
    // the available area.
    EXPECT_TRUE(room.contains(Form->frameGeometry()))
        << Form->frameGeometry().width() << "x" << Form->frameGeometry().height();
    for (QWidget* w : {static_cast<QWidget*>(Form->btnExit), static_cast<QWidget*>(Form->btnReset),
                       static_cast<QWidget*>(Form->staBarcode)}) {
        // mapToGlobal gives each widget's place on the screen, so the bottom buttons and the
        // status bar are checked against the same available area as the frame.
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(room.contains(global)) << w->metaObject()->className();
    }
}

TEST_F(WindowKeyboard, TheAboutLineLinksDocumentsOnThisComputer) {
    int links = 0;
    for (QLabel* label : Form->labCopyright) {
        const QString html = label->text();
        // Only the first href in each label is read, and labels without one are skipped.
        const qsizetype at = html.indexOf(QStringLiteral("href=\""));
        if (at < 0) continue;
        ++links;
        // 6 is the length of href=" so the address runs from there to the next quote.
        const QUrl address(html.mid(at + 6, html.indexOf(u'"', at + 6) - at - 6));
        EXPECT_TRUE(address.isLocalFile()) << address.toString().toStdString();
        EXPECT_TRUE(QFile::exists(address.toLocalFile())) << address.toString().toStdString();
    }
    // Exactly two labels must carry a link, and every link must name a file that exists.
    EXPECT_EQ(links, 2);
}

TEST_F(WindowKeyboard, TheChooserTakesATypedDisplayNameOrAlias) {
    // Each pair is the text typed and the display name the chooser must settle on. The typed forms
    // differ from the shown names in case, spacing or alias.
    const std::pair<const char*, const char*> cases[] = {
        {"gs1-128", "EAN-128"}, {"BARCODE_CODE128", "Code-128"}, {"ean 8", "EAN-8"}, {"CODABAR", "Codabar"}};
    QLineEdit* typed = Form->cmbBarcode->lineEdit();
    for (const auto& [Name, Shown] : cases) {
        SCOPED_TRACE(Name);
        Form->cmbBarcode->setFocus();
        // selectAll makes the typed name replace the current entry rather than be appended to it.
        typed->selectAll();
        QTest::keyClicks(typed, QString::fromUtf8(Name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Form->cmbBarcode->currentText(), QString::fromUtf8(Shown));
        // Status panel 1 shows the chosen symbology, so a match shows that the grid and component
        // changed too, not only the combo text.
        EXPECT_EQ(Form->StatusText(1), Utf8ToString(Shown)); // the grid and component followed
    }
    // An unknown name leaves the symbology as it was and says so.
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("no such code"));
    QTest::keyClick(typed, Qt::Key_Return);
    QApplication::processEvents();
    // Codabar is left by the last case of the loop, so the unknown name must leave it in place.
    EXPECT_EQ(Form->cmbBarcode->currentText(), QStringLiteral("Codabar"));
    EXPECT_EQ(Form->StatusText(5), u"No symbology is called no such code");
}

TEST_F(WindowKeyboard, ACompositeTextStaysAsItIsTypedAndARefusedOneGivesWayWhenCommitted) {
    Choose(u"EAN-13");
    // copy() detaches each picture, so a later redraw cannot change one taken earlier.
    const auto picture = [&] { return QImageView(Form->Image().Bitmap()).copy(); };
    GoTo(Grid(), u"Composite");
    // Prefixes such as "(" and "(9" are refused while typing but stay in the cell. Only the
    // complete text is judged at Enter.
    Keys(QStringLiteral("(99)1234")); // refused on the way ("(", "(9", ...), never cut short
    EXPECT_EQ(Value(u"Composite"), u"(99)1234");
    Key(Qt::Key_Return);
    EXPECT_EQ(Form->StatusText(5), u"");
    EXPECT_EQ(Form->BarcodeComponent()->ClassName(), "TBarcode1D_Composite");
    const QImage good = picture();

    // Before Enter, the cell holds the new text while the status names the fault at character 7.
    // At Enter the text gives way to "(99)1234", and the picture equals the one taken before.
    Keys(QStringLiteral("(17)991399"));
    EXPECT_EQ(Value(u"Composite"), u"(17)991399");
    EXPECT_NE(StringToUtf8(Form->StatusText(5)).find("AI (17) at character 7"), std::string::npos)
        << StringToUtf8(Form->StatusText(5));
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Composite"), u"(99)1234");
    EXPECT_NE(StringToUtf8(Form->StatusText(5)).find("AI (17)"), std::string::npos);
    EXPECT_EQ(picture(), good);
}
