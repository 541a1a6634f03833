#include "pPropertiesEditor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace stavora {

namespace {

constexpr int SecondStageDelayMs = 100;
constexpr int UpDownWidth = 18;
constexpr int MaxSlots = 100; // a slot item names its slot with two digits

// Sets a flag for the lifetime of the guard and restores the previous value, also when
// an exception passes.
class TFlagGuard {
public:
    TFlagGuard(bool& Flag, bool Value) : FFlag(Flag), FSaved(Flag) { Flag = Value; }
    ~TFlagGuard() { FFlag = FSaved; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FSaved;
};

class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TPropertiesEditor* Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        Painter->save();
        FGrid->PaintCell(*Painter, Option.rect, Index.column(), Index.row());
        Painter->restore();
    }
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return nullptr; // the grid runs its own in-place editor
    }

private:
    TPropertiesEditor* FGrid;
};

// A typed #RRGGBB (the web's order) as the grid writes colours: a name or $BBGGRR.
// Anything else is returned as it stands.
String WithWebColorRead(const String& Typed) {
    const String Text = Trim(Typed);
    if (Text.size() != 7 || Text[0] != u'#') return Typed;
    bool Ok = false;
    const uint32_t Rgb = ToQString(Text.substr(1)).toUInt(&Ok, 16);
    if (!Ok) return Typed;
    return ColorToText(TColor(((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | ((Rgb >> 16) & 0xFF)));
}

bool IsNumberRow(const TPropertyDefine& d) {
    return d.PropType == ptInteger || d.PropType == ptDouble;
}

int32_t SlotCount(const TPropertyDefine& d) {
    return std::clamp(d.Number, 0, MaxSlots);
}

QFont ToQFont(const TFont& Font) {
    QFont Result(ToQString(Font.Name()));
    if (Font.Size() > 0) Result.setPointSize(Font.Size());
    Result.setBold(Font.Style().Contains(fsBold));
    Result.setItalic(Font.Style().Contains(fsItalic));
    Result.setUnderline(Font.Style().Contains(fsUnderline));
    Result.setStrikeOut(Font.Style().Contains(fsStrikeOut));
    return Result;
}

} // namespace

TPropertiesEditor::TPropertiesEditor(QWidget* Parent) : QTableWidget(0, 2, Parent) {
    setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    SetRightJustifyNames(false);
    // The value column takes what the names leave (KeepColumnsInView).
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    SetDefaultRowHeight(18);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(true);
    setItemDelegate(new TCellDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Section, int, int NewSize) {
        if (Section == 0 && !FFittingColumns) {
            FNameWidth = NewSize; // the width asked for, by the host or by the user's drag
            KeepColumnsInView();
        }
        PlaceEditor();
    });

    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(SecondStageDelayMs);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerFired(); });

    FEditor = new TOrvaneInplaceEditList(this, viewport());
    FEditor->hide();

    ChooseColor = [this](TColor& Color) {
        const QColor Chosen = QColorDialog::getColor(ToQColor(Color, Qt::white), this);
        if (!Chosen.isValid()) return false;
        Color = FromQColor(Chosen);
        return true;
    };
    ChooseFont = [this](TFont& Font) {
        bool Confirmed = false;
        const QFont Chosen = QFontDialog::getFont(&Confirmed, ToQFont(Font), this);
        if (!Confirmed) return false;
        TFont Result(Font);
        Result.SetName(FromQString(Chosen.family()));
        if (Chosen.pointSize() > 0) Result.SetSize(Chosen.pointSize());
        TFontStyles Style;
        if (Chosen.bold()) Style.Include(fsBold);
        if (Chosen.italic()) Style.Include(fsItalic);
        if (Chosen.underline()) Style.Include(fsUnderline);
        if (Chosen.strikeOut()) Style.Include(fsStrikeOut);
        Result.SetStyle(Style);
        Font.Assign(Result);
        return true;
    };
}

TPropertiesEditor::~TPropertiesEditor() {
    if (FEditor) FEditor->DetachFromGrid();
}

// ---- Rows ----

int32_t TPropertiesEditor::InsertProperty(const TPropertyDefine& Define, bool Append, bool UseDefault,
                                          const String& Value) {
    TFlagGuard Silent(FDisablePropertyChangeEvent, true);
    DeleteProperty(Define.Name);
    const int TableRow = Append || Row() == 0 ? rowCount() : Row() - 1;
    insertRow(TableRow);
    auto MakeItem = [](const String& Text) {
        auto* Item = new QTableWidgetItem(ToQString(Text));
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return Item;
    };
    setItem(TableRow, 0, MakeItem(Define.Name));
    setItem(TableRow, 1, MakeItem(UseDefault ? Define.DefaultValue : Value));
    FProperties.push_back(DefineToLine(Define));
    RefreshSpans();
    EnsureCurrentRow();
    HideEditor();
    KeepColumnsInView();
    viewport()->update();
    return TableRow + 1;
}

void TPropertiesEditor::DeleteProperty(const String& Name) {
    TFlagGuard Silent(FDisablePropertyChangeEvent, true);
    const int32_t DeletedRow = FindRow(Name);
    if (DeletedRow > 0) {
        if (Row() == rowCount() && rowCount() > 1) SetRow(Row() - 1);
        const bool WasSelected = DeletedRow == Row();
        removeRow(DeletedRow - 1);
        const int Line = FindLine(Name);
        if (Line >= 0) FProperties.erase(FProperties.begin() + Line);
        EnsureCurrentRow();
        if (WasSelected) SelectCell(Row());
    } else if (const int Line = FindLine(Name); Line >= 0) {
        FProperties.erase(FProperties.begin() + Line);
    }
    RefreshSpans();
    PlaceEditor();
    viewport()->update();
}

TPropertyDefine TPropertiesEditor::GetProperty(const String& Name) const {
    const int Line = FindLine(Name);
    return Line >= 0 ? LineToDefine(FProperties[size_t(Line)]) : TPropertyDefine{};
}

void TPropertiesEditor::SetProperty(const String& Name, const TPropertyDefine& Value) {
    const int Line = FindLine(Name);
    if (Line < 0) throw EPropertiesEditorError("Cannot find property: " + StringToUtf8(Name));
    // The row keeps its key, so the row store and the rows never disagree.
    TPropertyDefine Stored = Value;
    Stored.Name = LineName(FProperties[size_t(Line)]);
    FProperties[size_t(Line)] = DefineToLine(Stored);
    RefreshSpans();
    if (FEditorShown && SameText(Stored.Name, Cells(0, Row()))) {
        if (Stored.PropType == ptTitle)
            HideEditor();
        else
            ApplyEditorLooks(Stored);
    }
    viewport()->update();
}

bool TPropertiesEditor::SetPropertyValue(const String& Name, const String& Value, bool Handled,
                                         bool Focused) {
    const int32_t Target = FindRow(Name);
    if (Target <= 0) return false;
    TFlagGuard Silent(FDisablePropertyChangeEvent, Handled ? FDisablePropertyChangeEvent : true);
    if (Focused) SetRow(Target);
    StoreValue(Target, Value);
    return true;
}

void TPropertiesEditor::ClearProperties() {
    TFlagGuard Silent(FDisablePropertyChangeEvent, true);
    FTimer->stop();
    HideEditor();
    clearSpans();
    setRowCount(0);
    FProperties.clear();
    FTypedRow = FEditedRow = 0;
}

// ---- Reading ----

String TPropertiesEditor::Cells(int32_t Col, int32_t Row) const {
    if (Col < 0 || Col > 1) return {};
    if (Row == 0) {
        const QTableWidgetItem* Caption = horizontalHeaderItem(Col);
        return Caption ? FromQString(Caption->text()) : String();
    }
    const QTableWidgetItem* Cell = Row > 0 ? item(Row - 1, Col) : nullptr;
    return Cell ? FromQString(Cell->text()) : String();
}

String TPropertiesEditor::Values(const String& Key) const {
    const int32_t Found = FindRow(Key);
    return Found > 0 ? CellValue(Found) : String();
}

int32_t TPropertiesEditor::FindRow(const String& Key) const {
    const QString Wanted = ToQString(Key);
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* Name = item(r, 0);
            Name && Name->text().compare(Wanted, Qt::CaseInsensitive) == 0)
            return r + 1;
    return -1;
}

int32_t TPropertiesEditor::Row() const {
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? Current.row() + 1 : 0;
}

void TPropertiesEditor::SetRow(int32_t Row) {
    if (Row >= 1 && Row <= rowCount()) setCurrentIndex(model()->index(Row - 1, 1));
}

void TPropertiesEditor::SetTitleCaptions(const String& NameCaption, const String& ValueCaption) {
    setHorizontalHeaderLabels({ToQString(NameCaption), ToQString(ValueCaption)});
    SetRightJustifyNames(FRightJustifyNames);
}

// ---- Published properties ----

void TPropertiesEditor::SetLocked(bool Value) {
    if (FLocked == Value) return;
    FLocked = Value;
    setUpdatesEnabled(!Value); // enabling again repaints once
}

void TPropertiesEditor::SetRightJustifyNames(bool Value) {
    FRightJustifyNames = Value;
    if (QTableWidgetItem* Caption = horizontalHeaderItem(0))
        Caption->setTextAlignment(Qt::AlignVCenter | (Value ? Qt::AlignRight : Qt::AlignLeft));
    if (QTableWidgetItem* Caption = horizontalHeaderItem(1))
        Caption->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    viewport()->update();
}

void TPropertiesEditor::SetRightJustifyNumber(bool Value) {
    FRightJustifyNumber = Value;
    if (const auto d = RowDefine(Row()); d && FEditorShown) ApplyEditorLooks(*d);
    viewport()->update();
}

int32_t TPropertiesEditor::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void TPropertiesEditor::SetDefaultRowHeight(int32_t Value) {
    verticalHeader()->setDefaultSectionSize(Value);
}

TUpDown* TPropertiesEditor::UpDown() {
    if (!FUpDownButton) {
        FUpDownButton = new TUpDown(FEditor);
        FUpDownButton->hide();
        connect(FUpDownButton, &TUpDown::Clicked, this, [this](bool Up) { UpDownClicked(Up); });
    }
    return FUpDownButton;
}

bool TPropertiesEditor::EditorMode() const {
    return FEditorShown;
}

QRect TPropertiesEditor::CellRect(int32_t Col, int32_t Row) const {
    if (Row <= 0) return {};
    return visualRect(model()->index(Row - 1, Col));
}

// ---- Row store ----

std::optional<TPropertyDefine> TPropertiesEditor::RowDefine(int32_t Row) const {
    if (Row < 1 || Row > rowCount()) return std::nullopt;
    const int Line = FindLine(Cells(0, Row));
    if (Line < 0) return std::nullopt;
    return LineToDefine(FProperties[size_t(Line)]);
}

int TPropertiesEditor::FindLine(const String& Name) const {
    for (size_t i = 0; i < FProperties.size(); ++i)
        if (SameText(LineName(FProperties[i]), Name)) return int(i);
    return -1;
}

String TPropertiesEditor::CellValue(int32_t Row) const {
    return Cells(1, Row);
}

void TPropertiesEditor::RefreshSpans() {
    clearSpans();
    for (int32_t r = 1; r <= rowCount(); ++r)
        if (const auto d = RowDefine(r); d && d->PropType == ptTitle) setSpan(r - 1, 0, 1, 2);
}

void TPropertiesEditor::EnsureCurrentRow() {
    if (rowCount() > 0 && !currentIndex().isValid()) SetRow(1);
}

// ---- Values and change notification ----

void TPropertiesEditor::StoreValue(int32_t Row, const String& Value) {
    QTableWidgetItem* Cell = Row > 0 ? item(Row - 1, 1) : nullptr;
    if (!Cell) return;
    const QString Text = ToQString(Value);
    if (Cell->text() == Text) return;
    Cell->setText(Text);
    if (Row == this->Row() && FEditorShown) FEditor->SetText(Text);
    PropertyChanged(Row);
}

void TPropertiesEditor::WriteCellDirectly(int32_t Row, const String& Value) {
    TFlagGuard Direct(FCellSettingDirectly, true);
    StoreValue(Row, Value);
}

void TPropertiesEditor::PropertyChanged(int32_t Row) {
    if (FDisablePropertyChangeEvent) return;
    const auto d = RowDefine(Row);
    if (!d) return;
    const String Value = CellValue(Row);
    switch (d->PropType) {
    case ptColor:
    case ptFont:
        if (IsMarker(Value, MarkerTexts(*d).Custom)) return; // the chooser follows
        break;
    case ptColors:
        // Only a full list is a value; a slot item is the first stage of an edit.
        if ((Value.size() >= 3 && Value[2] == u':') || Value.find(u',') == String::npos) return;
        break;
    default:
        break;
    }
    if (OnPropertyChange) OnPropertyChange(this, Row, *d, Value);
}

bool TPropertiesEditor::EditCustomColor(const String& Initial, TColor& Chosen) {
    Chosen = TextToColor(Initial, 0xFFFFFF);
    return ChooseColor && ChooseColor(Chosen);
}

void TPropertiesEditor::EditorTextChanged(const QString& Text) {
    if (Row() > 0) SetEditText(Row(), FromQString(Text));
}

void TPropertiesEditor::EditorTextTyped(const QString& Text) {
    const int32_t Current = Row();
    // The cell still holds the value from before the first keystroke: Escape goes back to it.
    if (FEditedRow != Current) FEditStartValue = CellValue(Current);
    FEditedRow = Current;
    const auto d = RowDefine(Current);
    if (d && d->PropType == ptColor && !IsMarker(FromQString(Text), MarkerTexts(*d).Custom)) {
        TFlagGuard Silent(FDisablePropertyChangeEvent, true);
        StoreValue(Current, FromQString(Text));
        FTypedRow = Current;
        return;
    }
    EditorTextChanged(Text);
}

void TPropertiesEditor::FinishTypedText() {
    ReportTypedColor();
    const int32_t Edited = std::exchange(FEditedRow, 0);
    if (Edited > 0 && Edited <= rowCount() && OnEditFinished) OnEditFinished(Edited);
    // The next keystroke starts a new value, as in a spreadsheet.
    if (FEditorShown && FEditor->LineEdit()->hasFocus()) FEditor->LineEdit()->selectAll();
}

void TPropertiesEditor::CancelEdit() {
    const int32_t Edited = std::exchange(FEditedRow, 0);
    FTypedRow = 0; // a half-typed colour is dropped, not reported
    if (Edited <= 0 || Edited > rowCount()) return;
    StoreValue(Edited, FEditStartValue);
    if (FEditorShown && Edited == Row()) {
        FEditor->SetText(ToQString(CellValue(Edited)));
        FEditor->LineEdit()->selectAll();
    }
}

bool TPropertiesEditor::EditorKey(int Key, Qt::KeyboardModifiers Modifiers) {
    if (Key == Qt::Key_Escape && !FEditor->ListVisible()) {
        if (FEditedRow <= 0) return false;
        CancelEdit();
        return true;
    }
    const int32_t Current = Row();
    const auto d = RowDefine(Current);
    if (!d || d->PropType != ptBoolean || (Modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
    if (d->ReadOnly || !d->Enabled) return Key == Qt::Key_Space;
    const String Off = ListItemText(*d, 0), On = ListItemText(*d, 1);
    const bool Ticked = SameText(Trim(CellValue(Current)), On);
    String Next;
    switch (Key) {
    case Qt::Key_Space:
        Next = Ticked ? Off : On;
        break;
    case Qt::Key_T:
    case Qt::Key_1:
        Next = On;
        break;
    case Qt::Key_F:
    case Qt::Key_0:
        Next = Off;
        break;
    default:
        return false;
    }
    FEditedRow = 0;
    StoreValue(Current, Next);
    FEditor->SetText(ToQString(CellValue(Current)));
    FEditor->LineEdit()->selectAll();
    return true;
}

void TPropertiesEditor::ReportTypedColor() {
    const int32_t Typed = std::exchange(FTypedRow, 0);
    if (Typed <= 0 || Typed > rowCount()) return;
    const String Read = WithWebColorRead(CellValue(Typed));
    {
        TFlagGuard Silent(FDisablePropertyChangeEvent, true);
        StoreValue(Typed, Read);
    }
    if (FEditorShown && Typed == Row()) FEditor->SetText(ToQString(Read));
    // The change is reported for the row that was typed into, wherever the selection went.
    if (FDisablePropertyChangeEvent) return;
    if (const auto d = RowDefine(Typed); d && OnPropertyChange) OnPropertyChange(this, Typed, *d, Read);
}

void TPropertiesEditor::SetEditText(int32_t Row, String v) {
    const auto d = RowDefine(Row);
    if (d && !FCellSettingDirectly) {
        if (d->PropType == ptColor || d->PropType == ptFont)
            v = EditCustomValue(Row, *d, v);
        else if (d->PropType == ptColors)
            v = EditColorsValue(Row, *d, v);
    }
    StoreValue(Row, v);
    if (Row == this->Row() && FEditorShown) FEditor->SetText(ToQString(CellValue(Row)));
}

String TPropertiesEditor::EditCustomValue(int32_t Row, const TPropertyDefine& d, const String& v) {
    const TMarkerTexts Markers = MarkerTexts(d);
    const String Trimmed = Trim(v);
    if (!SameText(Trimmed, Markers.Custom) || (d.AllowDefault && SameText(Trimmed, Markers.Default)) ||
        !d.AllowCustom)
        return v;
    const String Cell = CellValue(Row);
    const String Initial = !d.CustomValue.empty()            ? d.CustomValue
                           : IsMarker(Cell, Markers.Default) ? d.DefaultValue
                                                             : Cell;
    TPropertyDefine Changed = d;
    bool Confirmed = false;
    if (d.PropType == ptColor) {
        TColor Chosen;
        if ((Confirmed = EditCustomColor(Initial, Chosen))) Changed.CustomValue = ColorToHexText(Chosen);
    } else {
        TFont Font;
        TextToFont(Initial, Font);
        if ((Confirmed = ChooseFont && ChooseFont(Font))) Changed.CustomValue = FontToText(Font);
    }
    if (!Confirmed) return Cell; // a cancelled chooser leaves the value as it was
    SetProperty(d.Name, Changed);
    WriteCellDirectly(Row, Changed.CustomValue);
    return Changed.CustomValue;
}

String TPropertiesEditor::EditColorsValue(int32_t Row, const TPropertyDefine& d, const String& v) {
    const String Cell = CellValue(Row);
    const int32_t Count = SlotCount(d);
    int32_t Slot = 0;
    if (IsSlotItem(v, Count, &Slot)) {
        // First stage: a slot is chosen; its colour is picked from the list that follows.
        if (FCurrentColorsValue.empty()) FCurrentColorsValue = Cell;
        const String Item = SlotItemText(Slot, SlotColorText(d, FCurrentColorsValue, Slot));
        WriteCellDirectly(Row, Item);
        FTimer->start();
        return Item;
    }
    const String Trimmed = Trim(v);
    if (!IsSlotItem(Cell, Count, &Slot) || IsSlotItem(Trimmed, Count)) {
        FCurrentColorsValue = v;
        return v;
    }
    // Second stage: the chosen colour goes into the slot of the working list.
    std::vector<String> Slots;
    for (int32_t i = 0; i < Count; ++i)
        Slots.push_back(SlotColorText(d, FCurrentColorsValue, i));
    if (!SameText(Trimmed, CustomMarker)) {
        Slots[size_t(Slot)] = Trimmed;
    } else {
        TColor Chosen;
        const String Initial = !d.CustomValue.empty() ? d.CustomValue : Slots[size_t(Slot)];
        if (EditCustomColor(Initial, Chosen)) Slots[size_t(Slot)] = ColorToHexText(Chosen);
    }
    const String List = JoinCommaList(Slots);
    WriteCellDirectly(Row, List);
    FCurrentColorsValue = List;
    return List;
}

// ---- Selection and the in-place editor ----

void TPropertiesEditor::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableWidget::currentChanged(Current, Previous);
    viewport()->update(); // the highlighted name moves with the current row
    if (Current.isValid() && Current.row() == Previous.row() && FEditorShown) return;
    SelectCell(Current.isValid() ? Current.row() + 1 : 0);
}

QModelIndex TPropertiesEditor::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
    // Only values are edited: the cursor stays in the value column.
    const QModelIndex Moved = QTableWidget::moveCursor(Action, Modifiers);
    switch (Action) {
    case MoveLeft:
    case MoveRight:
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        return Moved.isValid() ? model()->index(Moved.row(), 1) : Moved;
    }
}

void TPropertiesEditor::SelectCell(int32_t Row) {
    FinishTypedText();
    FTimer->stop(); // a pending second stage belongs to the row being left
    FCurrentColorsValue.clear();
    const auto d = RowDefine(Row);
    if (!d || d->PropType == ptTitle) {
        HideEditor();
        return;
    }
    ShowEditor();
}

void TPropertiesEditor::ShowEditor() {
    const auto d = RowDefine(Row());
    if (!d || d->PropType == ptTitle) {
        HideEditor();
        return;
    }
    FEditorShown = true;
    FEditor->SetEditStyle(IsNumberRow(*d) ? esEllipsis : d->PropType == ptString ? esSimple : esPickList);
    ApplyEditorLooks(*d);
    FEditor->SetText(ToQString(CellValue(Row())));
    // Typing replaces the value shown; a click into the editor places the caret instead.
    FEditor->LineEdit()->selectAll();
    PlaceEditor();
    FEditor->show();
    if (hasFocus()) FEditor->setFocus();
}

void TPropertiesEditor::HideEditor() {
    FinishTypedText();
    // Focus leaves the editor for the grid itself, and that must not reopen the editor.
    TFlagGuard Hiding(FHidingEditor, true);
    FEditorShown = false;
    FEditor->CloseUp(false);
    if (FEditor->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
    FEditor->hide();
    if (FUpDownButton) FUpDownButton->hide();
}

void TPropertiesEditor::ApplyEditorLooks(const TPropertyDefine& d) {
    const bool Disabled = !isEnabled() || !d.Enabled;
    FEditor->SetColors(Disabled ? DisabledTextColor() : ToQColor(d.ValueFGColor, Qt::black),
                       ToQColor(d.ValueBGColor, palette().color(QPalette::Base)));
    FEditor->SetReadOnly(d.ReadOnly || !d.Enabled);
    FEditor->SetAlignment(IsNumberRow(d) && FRightJustifyNumber ? Qt::AlignRight : Qt::AlignLeft);
    PlaceUpDown();
}

void TPropertiesEditor::PlaceEditor() {
    if (!FEditorShown) return;
    const auto d = RowDefine(Row());
    if (!d) return;
    QRect Cell = CellRect(1, Row());
    if (showGrid()) Cell.adjust(0, 0, -1, -1);
    QRect Area = Cell;
    if (d->PropType == ptBoolean || d->PropType == ptColor) {
        // The box stays visible beside the editor, so it can be seen and clicked.
        const int Offset = ValueBoxRect(Cell).right() + 3 - Cell.left();
        Area =
            QStyle::visualRect(layoutDirection(), Cell,
                               QRect(Cell.left() + Offset, Cell.top(), Cell.width() - Offset, Cell.height()));
    }
    FEditor->setGeometry(Area);
    PlaceUpDown();
}

void TPropertiesEditor::PlaceUpDown() {
    const auto d = RowDefine(Row());
    if (!FEditorShown || !d || !IsNumberRow(*d)) {
        if (FUpDownButton) FUpDownButton->hide();
        return;
    }
    TUpDown* Button = UpDown();
    const QRect Editor(0, 0, FEditor->width(), FEditor->height());
    Button->setGeometry(QStyle::visualRect(
        layoutDirection(), Editor, QRect(Editor.width() - UpDownWidth, 0, UpDownWidth, Editor.height())));
    Button->setEnabled(d->Enabled);
    Button->show();
    Button->raise();
}

void TPropertiesEditor::UpDownClicked(bool Up) {
    const int32_t Current = Row();
    const auto d = RowDefine(Current);
    if (FCellSettingDirectly || !d || d->ReadOnly || !d->Enabled) return;
    const String Value = Trim(CellValue(Current));
    if (d->PropType == ptInteger) {
        int32_t Now;
        if (!TryTextToInt(Value, Now)) Now = TextToIntDef(d->DefaultValue, d->MinValue);
        const int64_t Next = int64_t(Now) + (Up ? d->Increment : -int64_t(d->Increment));
        if (Next >= d->MinValue && Next <= d->MaxValue)
            StoreValue(Current, AsciiToString(std::to_string(Next)));
    } else if (d->PropType == ptDouble) {
        double Now;
        if (!TryTextToFloat(Value, Now) && !TryTextToFloat(d->DefaultValue, Now)) Now = d->MinFloat;
        const double Scale = double(PowerOfTen(d->Decimal));
        // Kept on the row's decimal grid, so a bound is reached exactly.
        const double Next = std::nearbyint(Now * Scale + (Up ? 1 : -1)) / Scale;
        if (Next >= d->MinFloat && Next <= d->MaxFloat) StoreValue(Current, FloatToText(Next, d->Decimal));
    }
}

void TPropertiesEditor::TimerFired() {
    FTimer->stop();
    if (FEditorShown) FEditor->DropDown();
}

QStringList TPropertiesEditor::PickListItems(int32_t Row) {
    QStringList Items;
    const auto d = RowDefine(Row);
    if (!d || !d->Enabled) return Items;
    switch (d->PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        for (const String& Item : ValueListItems(*d))
            Items << ToQString(Item);
        break;
    case ptColors: {
        const String Value = CellValue(Row);
        if (IsSlotItem(Value, SlotCount(*d))) {
            for (const String& Item : ValueListItems(*d))
                Items << ToQString(Item);
        } else {
            for (int32_t i = 0; i < SlotCount(*d); ++i)
                Items << ToQString(SlotItemText(i, SlotColorText(*d, Value, i)));
        }
        break;
    }
    default:
        break;
    }
    return Items;
}

int TPropertiesEditor::ComputeDefaultIndex(const QStringList& Items) {
    const auto d = RowDefine(Row());
    if (!d) return FEditor->DefaultIndex;
    String v = Trim(CellValue(Row()));
    const TMarkerTexts Markers = MarkerTexts(*d);
    auto IsCustom = [&](const String& Text) {
        return (!d->CustomValue.empty() && SameText(Text, d->CustomValue)) || SameText(Text, Markers.Custom);
    };
    switch (d->PropType) {
    case ptColor:
    case ptFont:
        if (d->AllowDefault && SameText(v, Markers.Default)) return 0;
        if (d->AllowCustom && IsCustom(v)) return d->AllowDefault ? 1 : 0;
        return -2;
    case ptColors: {
        if (!IsSlotItem(v, SlotCount(*d))) return -1;
        v = Trim(v.substr(3));
        if (d->AllowDefault && (SameText(v, d->DefaultValue) || SameText(v, Markers.Default))) return 0;
        if (d->AllowCustom && IsCustom(v)) return d->AllowDefault ? 1 : 0;
        for (int i = 0; i < Items.size(); ++i)
            if (Items[i].compare(ToQString(v), Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    case ptTitle:
        return FEditor->DefaultIndex;
    default:
        return -2;
    }
}

bool TPropertiesEditor::CanAcceptChoice() const {
    const auto d = RowDefine(Row());
    return d && !d->ReadOnly && d->Enabled;
}

// ---- Platform events ----

void TPropertiesEditor::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    const QModelIndex Hit = indexAt(At);
    if (!Hit.isValid() || Event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(Event);
        return;
    }
    const int32_t Pressed = Hit.row() + 1;
    SetRow(Pressed);
    const auto d = RowDefine(Pressed);
    if (!d) return;
    if (d->PropType == ptTitle) {
        HideEditor();
        return;
    }
    if (d->PropType == ptBoolean && Hit.column() == 1) {
        const QRect Cell = CellRect(1, Pressed);
        const QRect Box =
            QStyle::visualRect(layoutDirection(), Cell,
                               QRect(Cell.left() - 1, Cell.top() - 1, Cell.height() + 2, Cell.height() + 2));
        if (Box.contains(At)) {
            HideEditor();
            if (!d->ReadOnly && d->Enabled) {
                const String On = ListItemText(*d, 1);
                StoreValue(Pressed, SameText(Trim(CellValue(Pressed)), On) ? ListItemText(*d, 0) : On);
            }
            return;
        }
    }
    if (!FEditorShown) ShowEditor();
}

void TPropertiesEditor::mouseDoubleClickEvent(QMouseEvent* Event) {
    mousePressEvent(Event);
}

void TPropertiesEditor::focusInEvent(QFocusEvent* Event) {
    QTableWidget::focusInEvent(Event);
    if (FHidingEditor) return;
    if (FEditorShown) {
        PlaceEditor();
        FEditor->setFocus();
    } else if (Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason) {
        ShowEditor();
    }
}

void TPropertiesEditor::scrollContentsBy(int Dx, int Dy) {
    QTableWidget::scrollContentsBy(Dx, Dy);
    PlaceEditor();
}

void TPropertiesEditor::updateGeometries() {
    QTableWidget::updateGeometries();
    // A scroll bar that came or went changed the room for the columns.
    if (!FFittingColumns) KeepColumnsInView();
    PlaceEditor();
}

bool TPropertiesEditor::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::ToolTip) {
        auto* Help = static_cast<QHelpEvent*>(Event);
        const QModelIndex Hit = indexAt(Help->pos());
        const QString Tip = Hit.isValid() ? RowToolTip(Hit.row() + 1) : QString();
        if (Tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(Help->globalPos(), Tip, viewport(), visualRect(Hit));
        return true;
    }
    return QTableWidget::viewportEvent(Event);
}

void TPropertiesEditor::resizeEvent(QResizeEvent* Event) {
    QTableWidget::resizeEvent(Event);
    KeepColumnsInView();
}

void TPropertiesEditor::KeepColumnsInView() {
    if (FNameWidth < 0) FNameWidth = columnWidth(0);
    // The name column is as wide as asked while the value column keeps its minimum beside it.
    const int View = viewport()->width();
    const int Room = View - MinValueColumnWidth;
    const int Width = Room > 0 ? std::min(FNameWidth, Room) : FNameWidth;
    const int ValueWidth = std::max(View - Width, MinValueColumnWidth);
    if (columnWidth(0) != Width || columnWidth(1) != ValueWidth) {
        TFlagGuard Fitting(FFittingColumns, true);
        setColumnWidth(0, Width);
        setColumnWidth(1, ValueWidth);
    }
    horizontalScrollBar()->setValue(0);
}

void TPropertiesEditor::changeEvent(QEvent* Event) {
    QTableWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && FEditor) {
        if (const auto d = RowDefine(Row())) ApplyEditorLooks(*d);
        HideEditor();
        viewport()->update();
    }
}

} // namespace stavora
