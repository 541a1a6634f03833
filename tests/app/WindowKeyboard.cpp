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

class WindowKeyboard : public test::WindowFixture {
protected:
    // Moves the grid's current row to Name with the arrow keys, as a keyboard user does.
    void GoTo(TPropertiesEditor& Grid, const char16_t* Name) {
        const int32_t Target = Grid.FindRow(Name);
        ASSERT_GT(Target, 0) << StringToUtf8(Name);
        Grid.setFocus();
        QApplication::processEvents();
        for (int Guard = 0; Grid.Row() != Target && Guard < 200; ++Guard) {
            QTest::keyClick(QApplication::focusWidget(), Grid.Row() < Target ? Qt::Key_Down : Qt::Key_Up);
            QApplication::processEvents();
        }
        ASSERT_EQ(Grid.Row(), Target);
        ASSERT_TRUE(Grid.InplaceEditor()->LineEdit()->hasFocus());
    }
    void Keys(const QString& Text) {
        QTest::keyClicks(QApplication::focusWidget(), Text);
        QApplication::processEvents();
    }
    void Key(Qt::Key Pressed) {
        QTest::keyClick(QApplication::focusWidget(), Pressed);
        QApplication::processEvents();
    }
    TPropertiesEditor& Grid() { return *form->prpProperties; }
    TPropertiesEditor& Print() { return *form->prpParameters; }
};

} // namespace

TEST_F(WindowKeyboard, TheCurrentRowStandsOutAndMovesWithTheArrows) {
    Choose(u"Code-128");
    GoTo(Grid(), u"Module");
    const QColor Highlight = Grid().palette().color(QPalette::Active, QPalette::Highlight);
    const auto NameCellColour = [&](const char16_t* Name) {
        const QImage Shot = Grid().viewport()->grab().toImage();
        const QRect Cell = Grid().CellRect(0, Grid().FindRow(Name));
        return QColor(Shot.pixel(Cell.left() + 1, Cell.top() + 1));
    };
    EXPECT_EQ(NameCellColour(u"Module"), Highlight);
    EXPECT_NE(NameCellColour(u"Ratio"), Highlight);
    Key(Qt::Key_Down);
    EXPECT_NE(NameCellColour(u"Module"), Highlight);
    EXPECT_EQ(NameCellColour(u"Ratio"), Highlight);
}

TEST_F(WindowKeyboard, ANumberIsReplacedByTypingCommittedByEnterAndRestoredByEscape) {
    Choose(u"Code-128");
    Edit(u"Module", u"2");
    GoTo(Grid(), u"Module");
    Keys(QStringLiteral("4")); // replaces 2: never 24
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(form->BarcodeComponent()->Module(), 4);
    // After Enter the next keystroke starts a new value again.
    Keys(QStringLiteral("5"));
    EXPECT_EQ(form->BarcodeComponent()->Module(), 5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(form->BarcodeComponent()->Module(), 4);
    // Refused: back to the value before the edit, never to the "1" typed on the way, with
    // the reason in the status bar.
    Keys(QStringLiteral("100"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Module"), u"4");
    EXPECT_EQ(form->BarcodeComponent()->Module(), 4);
    EXPECT_EQ(form->StatusText(5), u"Invalid property: Module: 100 (outside 1 to 99)");
}

TEST_F(WindowKeyboard, AColourIsTypedAndEscapeDropsAHalfTypedOne) {
    GoTo(Grid(), u"BarColor");
    Keys(QStringLiteral("clNavy"));
    Key(Qt::Key_Return);
    EXPECT_EQ(form->BarcodeComponent()->BarColor(), 0x800000);
    Keys(QStringLiteral("clRe"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Value(u"BarColor"), u"clNavy");
    EXPECT_EQ(form->BarcodeComponent()->BarColor(), 0x800000);
    EXPECT_EQ(form->StatusText(5), u"");
}

TEST_F(WindowKeyboard, ABooleanTakesSpaceTFAndOneZero) {
    Choose(u"Code-128");
    GoTo(Grid(), u"AutoCheckDigit");
    ASSERT_TRUE(form->BarcodeComponent()->AutoCheckDigit());
    struct Step {
        Qt::Key Pressed;
        bool Expected;
    };
    const Step Steps[] = {{Qt::Key_Space, false}, {Qt::Key_Space, true}, {Qt::Key_F, false},
                          {Qt::Key_F, false},     {Qt::Key_T, true},     {Qt::Key_0, false},
                          {Qt::Key_1, true}};
    for (const Step& s : Steps) {
        Key(s.Pressed);
        EXPECT_EQ(form->BarcodeComponent()->AutoCheckDigit(), s.Expected) << QTest::toString(s.Pressed);
        EXPECT_EQ(Value(u"AutoCheckDigit"), s.Expected ? u"True" : u"False");
    }
}

TEST_F(WindowKeyboard, AnEnumerationIsChosenFromItsListWithF4TheArrowsAndEnter) {
    Choose(u"Code-128");
    GoTo(Grid(), u"Orientation");
    Key(Qt::Key_F4);
    QListWidget* List = Grid().InplaceEditor()->PickList();
    ASSERT_TRUE(List->isVisible());
    QTest::keyClick(List, Qt::Key_Down);
    QTest::keyClick(List, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Value(u"Orientation"), u"boRightLeft");
    EXPECT_EQ(form->BarcodeComponent()->Orientation(), boRightLeft);
}

TEST_F(WindowKeyboard, PrintParametersAreRefusedWhereTheyAreTyped) {
    struct Case {
        const char16_t* Row;
        const char* Typed;
        const char16_t* Kept;
        const char16_t* Message;
    };
    const Case Cases[] = {
        {u"Width", "500", u"40.00", u"Print parameter Width must be from 1 to 100 (or 0), not 500"},
        {u"Angle (degree)", "999", u"0",
         u"Print parameter Angle (degree) must be an integer from -360 to 360, not 999"},
        {u"Left", "abc", u"20.00", u"Print parameter Left must be a number, not \"abc\""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Typed);
        GoTo(Print(), c.Row);
        Keys(QString::fromUtf8(c.Typed));
        Key(Qt::Key_Return);
        EXPECT_EQ(Print().Values(c.Row), c.Kept);
        EXPECT_EQ(form->StatusText(5), c.Message);
    }
    // An accepted value clears the message.
    GoTo(Print(), u"Width");
    Keys(QStringLiteral("55"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Print().Values(u"Width"), u"55");
    EXPECT_EQ(form->StatusText(5), u"");
}

TEST_F(WindowKeyboard, APngIsNeverRefusedForAPrintWidthAPdfIs) {
    // A value the grid holds without having been typed (no check ran on it).
    Print().SetPropertyValue(u"Width", u"500", false, false);
    const QString Png = Path("kept.png"), Pdf = Path("refused.pdf");
    form->ChooseSaveFile = [&] { return FromQString(Png); };
    form->btnSaveClick();
    EXPECT_TRUE(QFile::exists(Png)) << StringToUtf8(form->StatusText(5));
    form->ChooseSaveFile = [&] { return FromQString(Pdf); };
    form->btnSaveClick();
    EXPECT_FALSE(QFile::exists(Pdf));
    EXPECT_EQ(form->StatusText(5), u"Not saved: Print parameter Width must be from 1 to 100 (or 0), not 500");
}

TEST_F(WindowKeyboard, EveryAcceptedPrintValueComesBackAfterARestartAsTyped) {
    const std::pair<const char16_t*, const char*> Typed[] = {
        {u"Width", "0"}, {u"Left", "12.5"}, {u"Angle (degree)", "-90"}};
    for (const auto& [Row, Text] : Typed) {
        GoTo(Print(), Row);
        Keys(QString::fromUtf8(Text));
        Key(Qt::Key_Return);
        EXPECT_EQ(form->StatusText(5), u"") << Text;
    }
    Restart();
    for (const auto& [Row, Text] : Typed)
        EXPECT_EQ(Print().Values(Row), Utf8ToString(Text));
}

TEST_F(WindowKeyboard, AGeometryNoScreenShowsWholeGivesWayToOneThatFits) {
    {
        // As stored on a larger screen than this one.
        QWidget Large;
        Large.setGeometry(300, 200, 1440, 1080);
        QSettings Stored(SettingsFile(), QSettings::IniFormat);
        Stored.setValue("window/geometry", Large.saveGeometry());
    }
    restarting = true;
    Open();
    const QRect Room = form->screen()->availableGeometry();
    EXPECT_TRUE(Room.contains(form->frameGeometry()))
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    for (QWidget* w : {static_cast<QWidget*>(form->btnExit), static_cast<QWidget*>(form->btnReset),
                       static_cast<QWidget*>(form->staBarcode)}) {
        const QRect Global(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(Room.contains(Global)) << w->metaObject()->className();
    }
}

TEST_F(WindowKeyboard, TheAboutLineLinksDocumentsOnThisComputer) {
    int Links = 0;
    for (QLabel* Label : form->labCopyright) {
        const QString Html = Label->text();
        const qsizetype At = Html.indexOf(QStringLiteral("href=\""));
        if (At < 0) continue;
        ++Links;
        const QUrl Address(Html.mid(At + 6, Html.indexOf(u'"', At + 6) - At - 6));
        EXPECT_TRUE(Address.isLocalFile()) << Address.toString().toStdString();
        EXPECT_TRUE(QFile::exists(Address.toLocalFile())) << Address.toString().toStdString();
    }
    EXPECT_EQ(Links, 2);
}

TEST_F(WindowKeyboard, TheChooserTakesATypedDisplayNameOrAlias) {
    const std::pair<const char*, const char*> Cases[] = {
        {"gs1-128", "EAN-128"}, {"BARCODE_CODE128", "Code-128"}, {"ean 8", "EAN-8"}, {"CODABAR", "Codabar"}};
    QLineEdit* Typed = form->cmbBarcode->lineEdit();
    for (const auto& [Name, Shown] : Cases) {
        SCOPED_TRACE(Name);
        form->cmbBarcode->setFocus();
        Typed->selectAll();
        QTest::keyClicks(Typed, QString::fromUtf8(Name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(form->cmbBarcode->currentText(), QString::fromUtf8(Shown));
        EXPECT_EQ(form->StatusText(1), Utf8ToString(Shown)); // the grid and component followed
    }
    // An unknown name leaves the symbology as it was and says so.
    Typed->selectAll();
    QTest::keyClicks(Typed, QStringLiteral("no such code"));
    QTest::keyClick(Typed, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(form->cmbBarcode->currentText(), QStringLiteral("Codabar"));
    EXPECT_EQ(form->StatusText(5), u"No symbology is called no such code");
}

TEST_F(WindowKeyboard, ACompositeTextStaysAsItIsTypedAndARefusedOneGivesWayWhenCommitted) {
    Choose(u"EAN-13");
    const auto Picture = [&] { return QImageView(form->Image().Bitmap()).copy(); };
    GoTo(Grid(), u"Composite");
    Keys(QStringLiteral("(99)1234")); // refused on the way ("(", "(9", ...), never cut short
    EXPECT_EQ(Value(u"Composite"), u"(99)1234");
    Key(Qt::Key_Return);
    EXPECT_EQ(form->StatusText(5), u"");
    EXPECT_EQ(form->BarcodeComponent()->ClassName(), "TBarcode1D_Composite");
    const QImage Good = Picture();

    Keys(QStringLiteral("(17)991399"));
    EXPECT_EQ(Value(u"Composite"), u"(17)991399");
    EXPECT_NE(StringToUtf8(form->StatusText(5)).find("AI (17) at character 7"), std::string::npos)
        << StringToUtf8(form->StatusText(5));
    Key(Qt::Key_Return);
    EXPECT_EQ(Value(u"Composite"), u"(99)1234");
    EXPECT_NE(StringToUtf8(form->StatusText(5)).find("AI (17)"), std::string::npos);
    EXPECT_EQ(Picture(), Good);
}
