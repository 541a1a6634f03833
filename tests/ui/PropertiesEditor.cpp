// The property grid driven offscreen as a user drives it: clicks on cells, check boxes,
// pick-list entries and the up-down, with the colour and font choosers answered by the test.
#include "ui/pPropertiesEditor.h"

#include "platform/Published.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

using namespace stavora;

namespace {

const String BarColorsDefault =
    u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
    u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack";

TPropertyDefine Define(const String& Name, TPropertyType Type, const String& Default) {
    TPropertyDefine d;
    d.Name = Name;
    d.PropType = Type;
    d.DefaultValue = Default;
    d.AllowDefault = d.AllowCustom = true;
    return d;
}

TPropertyDefine IntegerRow(const String& Name, const String& Default, int32_t Min, int32_t Max) {
    TPropertyDefine d = Define(Name, ptInteger, Default);
    d.MinValue = Min;
    d.MaxValue = Max;
    return d;
}

TPropertyDefine DoubleRow(const String& Name, const String& Default, double Min, double Max,
                          int32_t Decimal) {
    TPropertyDefine d = Define(Name, ptDouble, Default);
    d.MinFloat = Min;
    d.MaxFloat = Max;
    d.Decimal = Decimal;
    return d;
}

TPropertyDefine BarColorsRow() {
    TPropertyDefine d = Define(u"BarColors", ptColors, BarColorsDefault);
    d.Number = 16;
    d.Reversed = true;
    return d;
}

struct TChange {
    int32_t Row;
    String Name;
    String Value;
};

class PropertyGrid : public testing::Test {
protected:
    void SetUp() override {
        Grid.resize(320, 420);
        Grid.setColumnWidth(0, 130);
        Grid.OnPropertyChange = [this](TPropertiesEditor* Sender, int32_t Row, const TPropertyDefine& d,
                                       const String& Value) {
            EXPECT_EQ(Sender, &Grid);
            Changes.push_back({Row, d.Name, Value});
        };
        Grid.ChooseColor = [](TColor&) {
            ADD_FAILURE() << "unexpected colour chooser";
            return false;
        };
        Grid.ChooseFont = [](TFont&) {
            ADD_FAILURE() << "unexpected font chooser";
            return false;
        };
        Grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }

    int32_t Insert(const TPropertyDefine& d) { return Grid.InsertProperty(d, true, true); }

    // Clicks where a user would: on whichever child lies at that point of the viewport.
    void ClickViewport(QPoint At) {
        QWidget* target = Grid.viewport()->childAt(At);
        if (!target) target = Grid.viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(Grid.viewport(), At));
    }
    void ClickCell(int32_t Row, int DX) {
        const QRect cell = Grid.CellRect(1, Row);
        ClickViewport(QPoint(cell.left() + DX, cell.center().y()));
    }
    void SelectRow(int32_t Row) { ClickViewport(Grid.CellRect(0, Row).center()); }

    TOrvaneInplaceEditList& Editor() { return *Grid.InplaceEditor(); }
    QStringList PickListTexts() {
        QStringList items;
        for (int i = 0; i < Editor().PickList()->count(); ++i)
            items << Editor().PickList()->item(i)->text();
        return items;
    }
    void ChoosePickListItem(const QString& Text) {
        QListWidget* list = Editor().PickList();
        ASSERT_TRUE(Editor().ListVisible());
        const auto found = list->findItems(Text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << Text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    void ClickUpDown(bool Up) {
        QTest::mouseClick(Up ? Grid.UpDown()->UpButton() : Grid.UpDown()->DownButton(), Qt::LeftButton);
    }

    TPropertiesEditor Grid;
    std::vector<TChange> Changes;
};

class TSeparator {
public:
    explicit TSeparator(char16_t Separator) : FSaved(DecimalSeparator()) { SetDecimalSeparator(Separator); }
    ~TSeparator() { SetDecimalSeparator(FSaved); }

private:
    char16_t FSaved;
};

} // namespace

// ---- Rows ----

TEST_F(PropertyGrid, InsertingAnExistingNameReplacesTheRow) {
    EXPECT_EQ(Insert(Define(u"Alpha", ptString, u"a")), 1);
    EXPECT_EQ(Insert(Define(u"Beta", ptString, u"b")), 2);
    EXPECT_EQ(Insert(Define(u"Gamma", ptString, u"c")), 3);

    TPropertyDefine replacement = Define(u"BETA", ptInteger, u"7");
    replacement.MaxValue = 9;
    EXPECT_EQ(Insert(replacement), 3); // appended after the last row
    EXPECT_EQ(Grid.RowCount(), 4);     // title row and three rows
    EXPECT_EQ(Grid.Cells(0, 3), u"BETA");
    EXPECT_EQ(Grid.Values(u"beta"), u"7");
    EXPECT_EQ(Grid.GetProperty(u"Beta"), replacement); // the one stored line is the new one
    EXPECT_EQ(Grid.Cells(0, 2), u"Gamma");

    SelectRow(2);
    EXPECT_EQ(Grid.InsertProperty(Define(u"Delta", ptString, u""), false, false, u"typed"), 2);
    EXPECT_EQ(Grid.Cells(0, 2), u"Delta"); // before the selected row
    EXPECT_EQ(Grid.Values(u"Delta"), u"typed");
    EXPECT_EQ(Grid.Cells(0, 0), u"Property");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PropertyGrid, DeletingTheSelectedLastRowMovesTheSelectionUp) {
    for (const char16_t* name : {u"A", u"B", u"C"})
        Insert(Define(name, ptString, u"x"));
    SelectRow(3);
    Grid.DeleteProperty(u"c");
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Grid.RowCount(), 3);
    EXPECT_EQ(Grid.GetProperty(u"C").Name, u"");
    EXPECT_EQ(Grid.FindRow(u"C"), -1);
    EXPECT_TRUE(Grid.EditorMode());
    EXPECT_EQ(Editor().Text(), QString("x"));

    Grid.DeleteProperty(u"A");
    Grid.DeleteProperty(u"B");
    EXPECT_EQ(Grid.RowCount(), 1);
    EXPECT_FALSE(Grid.EditorMode());
    Grid.DeleteProperty(u"missing");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PropertyGrid, HostErrorsAndUnknownNames) {
    Insert(Define(u"Known", ptString, u""));
    try {
        Grid.SetProperty(u"Unknown", Define(u"Unknown", ptString, u""));
        ADD_FAILURE() << "SetProperty raised nothing";
    } catch (const EPropertiesEditorError& e) {
        EXPECT_STREQ(e.what(), "Cannot find property: Unknown");
    }
    EXPECT_EQ(Grid.GetProperty(u"Unknown").Name, u"");
    EXPECT_FALSE(Grid.SetPropertyValue(u"Unknown", u"1", true, true));
    EXPECT_EQ(Grid.Values(u"Unknown"), u"");
}

TEST_F(PropertyGrid, SetPropertyKeepsTheRowKeyAndChangesItsLooks) {
    Insert(Define(u"Name", ptString, u"v"));
    TPropertyDefine changed = Grid.GetProperty(u"name");
    changed.Name = u"Other";
    changed.Enabled = false;
    Grid.SetProperty(u"NAME", changed);
    EXPECT_FALSE(Grid.GetProperty(u"Name").Enabled);
    EXPECT_EQ(Grid.GetProperty(u"Other").Name, u"");
}

TEST_F(PropertyGrid, SetPropertyValueRaisesAnEventOnlyWhenHandled) {
    Insert(Define(u"A", ptString, u""));
    Insert(Define(u"B", ptString, u""));
    SelectRow(1);
    EXPECT_TRUE(Grid.SetPropertyValue(u"b", u"silent", false, false));
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Grid.Row(), 1);

    EXPECT_TRUE(Grid.SetPropertyValue(u"B", u"loud", true, false));
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Row, 2); // the changed row, even though another is selected
    EXPECT_EQ(Changes[0].Name, u"B");
    EXPECT_EQ(Changes[0].Value, u"loud");

    EXPECT_TRUE(Grid.SetPropertyValue(u"B", u"focused", false, true));
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Editor().Text(), QString("focused"));
    EXPECT_EQ(Changes.size(), 1u);
}

TEST_F(PropertyGrid, TypingRaisesOneEventPerEdit) {
    Insert(Define(u"Barcode", ptString, u"12"));
    SelectRow(1);
    ASSERT_TRUE(Grid.EditorMode());
    Editor().LineEdit()->setFocus();
    Editor().LineEdit()->end(false);
    QTest::keyClicks(Editor().LineEdit(), "3A");
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].Value, u"123");
    EXPECT_EQ(Changes[1].Value, u"123A");
    EXPECT_EQ(Grid.Values(u"Barcode"), u"123A");
}

TEST_F(PropertyGrid, ATypedColourIsReportedOnceWhenTheEditEnds) {
    struct Case {
        const char* Typed;
        const char16_t* Reported;
        bool ByLeaving; // the edit ends by selecting another row instead of Enter
    };
    const Case cases[] = {
        {"$00A5FF", u"$00A5FF", false}, // each keystroke alone ("$", "$0", ...) would be another colour
        {"#FF0000", u"clRed", false},   // the web's order, written as the grid writes colours
        {"#00a5ff", u"$FFA500", true},
        {"red", u"red", false}, // unreadable: reported as typed, for the host to refuse
    };
    Insert(Define(u"BarColor", ptColor, u"clBlack"));
    Insert(Define(u"Other", ptString, u""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Changes.clear();
        ClickCell(1, Grid.CellRect(1, 1).width() / 2);
        ASSERT_TRUE(Grid.EditorMode());
        Editor().LineEdit()->selectAll();
        QTest::keyClicks(Editor().LineEdit(), c.Typed);
        EXPECT_TRUE(Changes.empty());
        if (c.ByLeaving)
            SelectRow(2);
        else
            QTest::keyClick(Editor().LineEdit(), Qt::Key_Return);
        ASSERT_EQ(Changes.size(), 1u);
        EXPECT_EQ(Changes[0].Row, 1);
        EXPECT_EQ(Changes[0].Value, c.Reported);
        EXPECT_EQ(Grid.Values(u"BarColor"), c.Reported);
    }
}

TEST_F(PropertyGrid, ANameColumnWiderThanTheGridIsFittedAndComesBack) {
    Insert(Define(u"AVeryLongPropertyNameIndeed", ptString, u"a value that is long as well"));
    Insert(Define(u"Short", ptString, u"x"));
    const int view = Grid.viewport()->width();
    Grid.setColumnWidth(0, view + 100);
    EXPECT_EQ(Grid.columnWidth(0), view - TPropertiesEditor::MinValueColumnWidth);
    EXPECT_EQ(Grid.columnWidth(0) + Grid.columnWidth(1), view);
    EXPECT_EQ(Grid.horizontalScrollBar()->maximum(), 0);
    Grid.resize(Grid.width() + 300, Grid.height());
    QApplication::processEvents();
    EXPECT_EQ(Grid.columnWidth(0), view + 100);
    EXPECT_EQ(Grid.columnWidth(0) + Grid.columnWidth(1), Grid.viewport()->width());

    Grid.setColumnWidth(0, 60);
    EXPECT_EQ(Grid.RowToolTip(1).toStdString(), "AVeryLongPropertyNameIndeed: a value that is long as well");
    EXPECT_EQ(Grid.RowToolTip(2), QString());
}

// ---- Check boxes ----

TEST_F(PropertyGrid, BooleanTogglesOnAClickInTheBoxOnly) {
    Insert(Define(u"Stretch", ptBoolean, u"False"));
    TPropertyDefine locked = Define(u"Fixed", ptBoolean, u"True");
    locked.ReadOnly = true;
    Insert(locked);

    ClickCell(1, 6);
    EXPECT_EQ(Grid.Values(u"Stretch"), u"True");
    EXPECT_FALSE(Grid.EditorMode());
    ClickCell(1, 6);
    EXPECT_EQ(Grid.Values(u"Stretch"), u"False");
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].Value, u"True");
    EXPECT_EQ(Changes[1].Value, u"False");

    ClickCell(1, 80); // elsewhere in the cell
    EXPECT_EQ(Grid.Values(u"Stretch"), u"False");

    SelectRow(2);
    EXPECT_TRUE(Grid.EditorMode());
    ClickCell(2, 6);
    EXPECT_EQ(Grid.Values(u"Fixed"), u"True");
    EXPECT_FALSE(Grid.EditorMode()); // the click only closes the editor
    EXPECT_EQ(Changes.size(), 2u);
}

// ---- Up-down stepping ----

TEST_F(PropertyGrid, IntegerStepsStayWithinTheBounds) {
    Insert(IntegerRow(u"Module", u"1", 1, 99));
    Insert(Define(u"Text", ptString, u""));
    SelectRow(1);
    ASSERT_TRUE(Grid.UpDown()->isVisible());
    Grid.SetPropertyValue(u"Module", u"99", false, false);
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Module"), u"99");
    EXPECT_TRUE(Changes.empty());
    ClickUpDown(false);
    EXPECT_EQ(Grid.Values(u"Module"), u"98");
    EXPECT_EQ(Editor().Text(), QString("98"));
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Value, u"98");

    Grid.SetPropertyValue(u"Module", u"junk", false, false); // unreadable: stepping starts from the default
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Module"), u"2");
    Grid.SetPropertyValue(u"Module", u"1", false, false);
    ClickUpDown(false);
    EXPECT_EQ(Grid.Values(u"Module"), u"1");

    SelectRow(2);
    EXPECT_FALSE(Grid.UpDown()->isVisible()); // only number rows have it
}

TEST_F(PropertyGrid, DoubleStepsByItsDecimalsInTheLocaleForm) {
    TSeparator comma(u',');
    Insert(DoubleRow(u"Ratio", u"0,20", 0.01, 10, 2));
    SelectRow(1);
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Ratio"), u"0,21");
    ClickUpDown(false);
    ClickUpDown(false);
    EXPECT_EQ(Grid.Values(u"Ratio"), u"0,19");

    Grid.SetPropertyValue(u"Ratio", u"9,99", false, false);
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Ratio"), u"10,00"); // the bound itself is reachable
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Ratio"), u"10,00");
    Grid.SetPropertyValue(u"Ratio", u"0,01", false, false);
    ClickUpDown(false);
    EXPECT_EQ(Grid.Values(u"Ratio"), u"0,01");
}

// ---- Pick lists ----

TEST_F(PropertyGrid, PickListPreselectsTheCurrentValueAndTakesAChoice) {
    TPropertyDefine orientation = Define(u"Orientation", ptEnumerate, u"boTopBottom");
    orientation.ValueList = u"boLeftRight, boRightLeft, boTopBottom, boBottomTop";
    Insert(orientation);
    SelectRow(1);
    QTest::mouseClick(Editor().DropButton(), Qt::LeftButton);
    ASSERT_TRUE(Editor().ListVisible());
    EXPECT_EQ(PickListTexts(), QStringList({"boLeftRight", "boRightLeft", "boTopBottom", "boBottomTop"}));
    EXPECT_EQ(Editor().PickList()->currentRow(), 2);
    ChoosePickListItem("boBottomTop");
    EXPECT_FALSE(Editor().ListVisible());
    EXPECT_EQ(Grid.Values(u"Orientation"), u"boBottomTop");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Value, u"boBottomTop");
}

TEST_F(PropertyGrid, ReadOnlyRowRefusesListChoices) {
    TPropertyDefine start = Define(u"StartCode", ptCharacter, u"A");
    start.ValueList = u"ABCD";
    start.ReadOnly = true;
    Insert(start);
    SelectRow(1);
    EXPECT_TRUE(Editor().LineEdit()->isReadOnly());
    Editor().DropDown();
    EXPECT_EQ(PickListTexts(), QStringList({"A", "B", "C", "D"}));
    ChoosePickListItem("C");
    EXPECT_EQ(Grid.Values(u"StartCode"), u"A");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PropertyGrid, DisabledRowOffersNothingAndIgnoresClicks) {
    TPropertyDefine module = IntegerRow(u"Module", u"5", 1, 99);
    module.Enabled = false;
    Insert(module);
    TPropertyDefine color = Define(u"BarColor", ptColor, u"clBlack");
    color.Enabled = false;
    Insert(color);

    SelectRow(2);
    Editor().DropDown();
    EXPECT_EQ(Editor().PickList()->count(), 0);
    EXPECT_FALSE(Editor().ListVisible());
    EXPECT_TRUE(Editor().LineEdit()->isReadOnly());

    SelectRow(1);
    EXPECT_FALSE(Grid.UpDown()->isEnabled());
    ClickUpDown(true);
    EXPECT_EQ(Grid.Values(u"Module"), u"5");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PropertyGrid, DisabledRowIsDrawnInTheDisabledTextColour) {
    TPropertyDefine on = Define(u"On", ptString, u"MMMMMMMM");
    TPropertyDefine off = on;
    off.Name = u"Off";
    off.Enabled = false;
    Insert(on);
    Insert(off);
    const QImage image = Grid.viewport()->grab().toImage();
    auto darkestIn = [&](const QRect& Area) {
        QColor darkest = Qt::white;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() < darkest.lightness()) darkest = c;
            }
        return darkest;
    };
    // Inside the grid lines: only the fill and the text.
    const QColor enabled = darkestIn(Grid.CellRect(1, 1).adjusted(1, 1, -2, -2));
    const QColor disabled = darkestIn(Grid.CellRect(1, 2).adjusted(1, 1, -2, -2));
    EXPECT_GT(enabled.blue(), 200); // the row's value colour: blue
    EXPECT_LT(enabled.red(), 60);
    const QColor expected = Grid.palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_NEAR(disabled.red(), expected.red(), 40);
    EXPECT_NEAR(disabled.blue(), expected.blue(), 40);
    EXPECT_NEAR(disabled.red(), disabled.blue(), 20); // grey, not blue
    const QColor name = darkestIn(Grid.CellRect(0, 2).adjusted(1, 1, -2, -2));
    EXPECT_NEAR(name.red(), expected.red(), 40);
}

// ---- Colour and font choosers ----

TEST_F(PropertyGrid, CustomColourIsStoredWithoutAnEventForTheMarker) {
    Insert(Define(u"BarColor", ptColor, u"clBlack"));
    SelectRow(1);
    Editor().DropDown();
    EXPECT_EQ(PickListTexts().size(), 26);
    EXPECT_EQ(Editor().PickList()->currentRow(), 2); // clBlack

    int asked = 0;
    Grid.ChooseColor = [&](TColor& Color) {
        ++asked;
        EXPECT_EQ(Color, clBlack); // starts from the current colour
        EXPECT_EQ(Editor().Text(), QString("(Custom...)"));
        EXPECT_TRUE(Changes.empty());
        Color = clRed;
        return true;
    };
    ChoosePickListItem("(Custom...)");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Grid.Values(u"BarColor"), u"$0000FF");
    EXPECT_EQ(Grid.GetProperty(u"BarColor").CustomValue, u"$0000FF");
    EXPECT_EQ(Editor().Text(), QString("$0000FF"));
    for (const TChange& c : Changes)
        EXPECT_EQ(c.Value, u"$0000FF");
    EXPECT_FALSE(Changes.empty());

    Editor().DropDown(); // the custom entry now stands for the stored colour
    EXPECT_EQ(Editor().PickList()->currentRow(), 1);
    Editor().CloseUp(false);

    // The marker itself never raises an event, even when no chooser follows.
    TPropertyDefine noCustom = Grid.GetProperty(u"BarColor");
    noCustom.AllowCustom = false;
    Grid.SetProperty(u"BarColor", noCustom);
    const size_t before = Changes.size();
    Grid.SetPropertyValue(u"BarColor", u"(Custom...)", true, false);
    EXPECT_EQ(Changes.size(), before);
}

TEST_F(PropertyGrid, CancelledColourChooserChangesNothing) {
    TPropertyDefine color = Define(u"SpaceColor", ptColor, u"clWhite");
    color.CustomValue = u"$00FF00";
    Insert(color);
    Grid.SetPropertyValue(u"SpaceColor", u"clRed", false, false);
    SelectRow(1);
    Grid.ChooseColor = [](TColor& c) {
        EXPECT_EQ(c, 0x00FF00); // opens on the last custom colour
        return false;
    };
    Editor().DropDown();
    ChoosePickListItem("(Custom...)");
    EXPECT_EQ(Grid.Values(u"SpaceColor"), u"clRed");
    EXPECT_EQ(Editor().Text(), QString("clRed"));
    EXPECT_EQ(Grid.GetProperty(u"SpaceColor").CustomValue, u"$00FF00");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PropertyGrid, CustomFontIsWrittenInFontText) {
    Insert(Define(u"TextFont", ptFont, u"Tahoma, 8, clBlack, 1"));
    Grid.SetPropertyValue(u"TextFont", u"(Default)", false, false);
    SelectRow(1);
    Editor().DropDown();
    EXPECT_EQ(PickListTexts(), QStringList({"(Default)", "(Custom...)", "Tahoma, 8, clBlack, 1"}));
    EXPECT_EQ(Editor().PickList()->currentRow(), 0);
    Grid.ChooseFont = [](TFont& Font) {
        EXPECT_EQ(Font.Name(), u"Tahoma"); // the default marker opens on the default font
        Font.SetName(u"DejaVu Sans");
        Font.SetSize(12);
        Font.SetStyle(TFontStyles().Include(fsBold));
        return true;
    };
    ChoosePickListItem("(Custom...)");
    const String expected = u"\"DejaVu Sans\", 12, $000000, 1, fsBold";
    EXPECT_EQ(Grid.Values(u"TextFont"), expected);
    EXPECT_EQ(Grid.GetProperty(u"TextFont").CustomValue, expected);
    ASSERT_FALSE(Changes.empty());
    EXPECT_EQ(Changes.back().Value, expected);
}

// ---- Colour lists ----

TEST_F(PropertyGrid, ColourListEditsOneSlotInTwoStages) {
    Insert(BarColorsRow());
    SelectRow(1);
    Editor().DropDown();
    const QStringList slotList = PickListTexts();
    ASSERT_EQ(slotList.size(), 16);
    EXPECT_EQ(slotList[0], "00: $003FE8");
    EXPECT_EQ(slotList[3], "03: clBlack");
    EXPECT_EQ(slotList[15], "15: clBlack");
    EXPECT_EQ(Editor().PickList()->currentRow(), -1);

    ChoosePickListItem("03: clBlack");
    EXPECT_EQ(Grid.Values(u"BarColors"), u"03: clBlack");
    EXPECT_FALSE(Editor().ListVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Editor().ListVisible(); }, 2000)); // the second stage opens by itself
    EXPECT_EQ(PickListTexts().size(), 26);
    EXPECT_EQ(Editor().PickList()->currentItem()->text(), QString("clBlack"));

    ChoosePickListItem("clRed");
    const String expected = u"$003FE8,$478F06,clBlack,clRed,clBlack,clBlack,clBlack,clBlack,clBlack,clBlack,"
                            u"clBlack,clBlack,clBlack,"
                            u"clBlack,clBlack,clBlack";
    EXPECT_EQ(Grid.Values(u"BarColors"), expected);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Value, expected);

    // A second slot edits the list just written.
    Editor().DropDown();
    EXPECT_EQ(PickListTexts()[3], "03: clRed");
    ChoosePickListItem("00: $003FE8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().ListVisible(); }, 2000));
    ChoosePickListItem("clLime");
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(SplitCommaList(Changes[1].Value)[0], u"clLime");
    EXPECT_EQ(SplitCommaList(Changes[1].Value)[3], u"clRed");
}

TEST_F(PropertyGrid, ColourListCustomSlotUsesTheChooser) {
    Insert(BarColorsRow());
    SelectRow(1);
    Editor().DropDown();
    ChoosePickListItem("01: $478F06");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().ListVisible(); }, 2000));
    Grid.ChooseColor = [](TColor& c) {
        EXPECT_EQ(c, 0x478F06);
        c = 0x123456;
        return true;
    };
    ChoosePickListItem("(Custom...)");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(SplitCommaList(Changes[0].Value)[1], u"$123456");
    EXPECT_EQ(SplitCommaList(Changes[0].Value).size(), 16u);
}

TEST_F(PropertyGrid, TypedSlotOutsideTheRowIsNeverAPartOfTheList) {
    Insert(BarColorsRow());
    SelectRow(1);
    Editor().LineEdit()->selectAll();
    QTest::keyClicks(Editor().LineEdit(), "99: clRed");
    EXPECT_EQ(Grid.Values(u"BarColors"), u"99: clRed");
    EXPECT_TRUE(Changes.empty()); // not a full list
    Editor().DropDown();          // offers the slots again; none of them is slot 99
    const QStringList slotList = PickListTexts();
    ASSERT_EQ(slotList.size(), 16);
    EXPECT_EQ(slotList[0], "00: 99:");
    EXPECT_EQ(slotList[15], "15: clBlack");
    Editor().PickList()->viewport()->grab(); // painting these entries raises nothing
    Editor().CloseUp(false);
    Grid.viewport()->grab();
}

TEST_F(PropertyGrid, LeavingTheRowCancelsThePendingSecondStage) {
    Insert(BarColorsRow());
    Insert(Define(u"Text", ptString, u""));
    SelectRow(1);
    Editor().DropDown();
    ChoosePickListItem("05: clBlack");
    SelectRow(2);
    QTest::qWait(250);
    EXPECT_FALSE(Editor().ListVisible());
}

// ---- Bulk changes ----

TEST_F(PropertyGrid, LockedGridPaintsNothingUntilUnlocked) {
    int paints = 0;
    struct TPaintCounter : QObject {
        int& Count;
        explicit TPaintCounter(int& c) : Count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++Count;
            return false;
        }
    } counter(paints);
    Grid.viewport()->installEventFilter(&counter);
    QTest::qWait(50);

    paints = 0;
    Grid.SetLocked(true);
    for (int i = 0; i < 50; ++i) {
        Insert(IntegerRow(u"Row" + AsciiToString(std::to_string(i)), u"1", 0, 9));
        QApplication::processEvents();
    }
    QTest::qWait(50);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(Grid.RowCount(), 51);
    EXPECT_TRUE(Changes.empty());

    Grid.SetLocked(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));
    Grid.viewport()->removeEventFilter(&counter);
}
