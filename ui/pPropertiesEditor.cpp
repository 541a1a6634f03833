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
    const String text = Trim(Typed);
    if (text.size() != 7 || text[0] != u'#') return Typed;
    bool ok = false;
    const uint32_t rgb = ToQString(text.substr(1)).toUInt(&ok, 16);
    if (!ok) return Typed;
    return ColorToText(TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)));
}

bool IsNumberRow(const TPropertyDefine& d) {
    return d.PropType == ptInteger || d.PropType == ptDouble;
}

int32_t SlotCount(const TPropertyDefine& d) {
    return std::clamp(d.Number, 0, MaxSlots);
}

QFont ToQFont(const TFont& Font) {
    QFont result(ToQString(Font.Name()));
    if (Font.Size() > 0) result.setPointSize(Font.Size());
    result.setBold(Font.Style().Contains(fsBold));
    result.setItalic(Font.Style().Contains(fsItalic));
    result.setUnderline(Font.Style().Contains(fsUnderline));
    result.setStrikeOut(Font.Style().Contains(fsStrikeOut));
    return result;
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
        const QColor chosen = QColorDialog::getColor(ToQColor(Color, Qt::white), this);
        if (!chosen.isValid()) return false;
        Color = FromQColor(chosen);
        return true;
    };
    ChooseFont = [this](TFont& Font) {
        bool confirmed = false;
        const QFont chosen = QFontDialog::getFont(&confirmed, ToQFont(Font), this);
        if (!confirmed) return false;
        TFont result(Font);
        result.SetName(FromQString(chosen.family()));
        if (chosen.pointSize() > 0) result.SetSize(chosen.pointSize());
        TFontStyles style;
        if (chosen.bold()) style.Include(fsBold);
        if (chosen.italic()) style.Include(fsItalic);
        if (chosen.underline()) style.Include(fsUnderline);
        if (chosen.strikeOut()) style.Include(fsStrikeOut);
        result.SetStyle(style);
        Font.Assign(result);
        return true;
    };
}

TPropertiesEditor::~TPropertiesEditor() {
    if (FEditor) FEditor->DetachFromGrid();
}

// ---- Rows ----

int32_t TPropertiesEditor::InsertProperty(const TPropertyDefine& Define, bool Append, bool UseDefault,
                                          const String& Value) {
    TFlagGuard silent(FDisablePropertyChangeEvent, true);
    DeleteProperty(Define.Name);
    const int tableRow = Append || Row() == 0 ? rowCount() : Row() - 1;
    insertRow(tableRow);
    auto makeItem = [](const String& Text) {
        auto* item = new QTableWidgetItem(ToQString(Text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    setItem(tableRow, 0, makeItem(Define.Name));
    setItem(tableRow, 1, makeItem(UseDefault ? Define.DefaultValue : Value));
    FProperties.push_back(DefineToLine(Define));
    RefreshSpans();
    EnsureCurrentRow();
    HideEditor();
    KeepColumnsInView();
    viewport()->update();
    return tableRow + 1;
}

void TPropertiesEditor::DeleteProperty(const String& Name) {
    TFlagGuard silent(FDisablePropertyChangeEvent, true);
    const int32_t deletedRow = FindRow(Name);
    if (deletedRow > 0) {
        if (Row() == rowCount() && rowCount() > 1) SetRow(Row() - 1);
        const bool wasSelected = deletedRow == Row();
        removeRow(deletedRow - 1);
        const int line = FindLine(Name);
        if (line >= 0) FProperties.erase(FProperties.begin() + line);
        EnsureCurrentRow();
        if (wasSelected) SelectCell(Row());
    } else if (const int line = FindLine(Name); line >= 0) {
        FProperties.erase(FProperties.begin() + line);
    }
    RefreshSpans();
    PlaceEditor();
    viewport()->update();
}

TPropertyDefine TPropertiesEditor::GetProperty(const String& Name) const {
    const int line = FindLine(Name);
    return line >= 0 ? LineToDefine(FProperties[size_t(line)]) : TPropertyDefine{};
}

void TPropertiesEditor::SetProperty(const String& Name, const TPropertyDefine& Value) {
    const int line = FindLine(Name);
    if (line < 0) throw EPropertiesEditorError("Cannot find property: " + StringToUtf8(Name));
    // The row keeps its key, so the row store and the rows never disagree.
    TPropertyDefine stored = Value;
    stored.Name = LineName(FProperties[size_t(line)]);
    FProperties[size_t(line)] = DefineToLine(stored);
    RefreshSpans();
    if (FEditorShown && SameText(stored.Name, Cells(0, Row()))) {
        if (stored.PropType == ptTitle)
            HideEditor();
        else
            ApplyEditorLooks(stored);
    }
    viewport()->update();
}

bool TPropertiesEditor::SetPropertyValue(const String& Name, const String& Value, bool Handled,
                                         bool Focused) {
    const int32_t target = FindRow(Name);
    if (target <= 0) return false;
    TFlagGuard silent(FDisablePropertyChangeEvent, Handled ? FDisablePropertyChangeEvent : true);
    if (Focused) SetRow(target);
    StoreValue(target, Value);
    return true;
}

void TPropertiesEditor::ClearProperties() {
    TFlagGuard silent(FDisablePropertyChangeEvent, true);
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
        const QTableWidgetItem* caption = horizontalHeaderItem(Col);
        return caption ? FromQString(caption->text()) : String();
    }
    const QTableWidgetItem* cell = Row > 0 ? item(Row - 1, Col) : nullptr;
    return cell ? FromQString(cell->text()) : String();
}

String TPropertiesEditor::Values(const String& Key) const {
    const int32_t found = FindRow(Key);
    return found > 0 ? CellValue(found) : String();
}

int32_t TPropertiesEditor::FindRow(const String& Key) const {
    const QString wanted = ToQString(Key);
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* name = item(r, 0);
            name && name->text().compare(wanted, Qt::CaseInsensitive) == 0)
            return r + 1;
    return -1;
}

int32_t TPropertiesEditor::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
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
    if (QTableWidgetItem* caption = horizontalHeaderItem(0))
        caption->setTextAlignment(Qt::AlignVCenter | (Value ? Qt::AlignRight : Qt::AlignLeft));
    if (QTableWidgetItem* caption = horizontalHeaderItem(1))
        caption->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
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
    const int line = FindLine(Cells(0, Row));
    if (line < 0) return std::nullopt;
    return LineToDefine(FProperties[size_t(line)]);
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
    QTableWidgetItem* cell = Row > 0 ? item(Row - 1, 1) : nullptr;
    if (!cell) return;
    const QString text = ToQString(Value);
    if (cell->text() == text) return;
    cell->setText(text);
    if (Row == this->Row() && FEditorShown) FEditor->SetText(text);
    PropertyChanged(Row);
}

void TPropertiesEditor::WriteCellDirectly(int32_t Row, const String& Value) {
    TFlagGuard direct(FCellSettingDirectly, true);
    StoreValue(Row, Value);
}

void TPropertiesEditor::PropertyChanged(int32_t Row) {
    if (FDisablePropertyChangeEvent) return;
    const auto d = RowDefine(Row);
    if (!d) return;
    const String value = CellValue(Row);
    switch (d->PropType) {
    case ptColor:
    case ptFont:
        if (IsMarker(value, MarkerTexts(*d).Custom)) return; // the chooser follows
        break;
    case ptColors:
        // Only a full list is a value; a slot item is the first stage of an edit.
        if ((value.size() >= 3 && value[2] == u':') || value.find(u',') == String::npos) return;
        break;
    default:
        break;
    }
    if (OnPropertyChange) OnPropertyChange(this, Row, *d, value);
}

bool TPropertiesEditor::EditCustomColor(const String& Initial, TColor& Chosen) {
    Chosen = TextToColor(Initial, 0xFFFFFF);
    return ChooseColor && ChooseColor(Chosen);
}

void TPropertiesEditor::EditorTextChanged(const QString& Text) {
    if (Row() > 0) SetEditText(Row(), FromQString(Text));
}

void TPropertiesEditor::EditorTextTyped(const QString& Text) {
    const int32_t current = Row();
    // The cell still holds the value from before the first keystroke: Escape goes back to it.
    if (FEditedRow != current) FEditStartValue = CellValue(current);
    FEditedRow = current;
    const auto d = RowDefine(current);
    if (d && d->PropType == ptColor && !IsMarker(FromQString(Text), MarkerTexts(*d).Custom)) {
        TFlagGuard silent(FDisablePropertyChangeEvent, true);
        StoreValue(current, FromQString(Text));
        FTypedRow = current;
        return;
    }
    EditorTextChanged(Text);
}

void TPropertiesEditor::FinishTypedText() {
    ReportTypedColor();
    const int32_t edited = std::exchange(FEditedRow, 0);
    if (edited > 0 && edited <= rowCount() && OnEditFinished) OnEditFinished(edited);
    // The next keystroke starts a new value, as in a spreadsheet.
    if (FEditorShown && FEditor->LineEdit()->hasFocus()) FEditor->LineEdit()->selectAll();
}

void TPropertiesEditor::CancelEdit() {
    const int32_t edited = std::exchange(FEditedRow, 0);
    FTypedRow = 0; // a half-typed colour is dropped, not reported
    if (edited <= 0 || edited > rowCount()) return;
    StoreValue(edited, FEditStartValue);
    if (FEditorShown && edited == Row()) {
        FEditor->SetText(ToQString(CellValue(edited)));
        FEditor->LineEdit()->selectAll();
    }
}

bool TPropertiesEditor::EditorKey(int Key, Qt::KeyboardModifiers Modifiers) {
    if (Key == Qt::Key_Escape && !FEditor->ListVisible()) {
        if (FEditedRow <= 0) return false;
        CancelEdit();
        return true;
    }
    const int32_t current = Row();
    const auto d = RowDefine(current);
    if (!d || d->PropType != ptBoolean || (Modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
    if (d->ReadOnly || !d->Enabled) return Key == Qt::Key_Space;
    const String off = ListItemText(*d, 0), on = ListItemText(*d, 1);
    const bool ticked = SameText(Trim(CellValue(current)), on);
    String next;
    switch (Key) {
    case Qt::Key_Space:
        next = ticked ? off : on;
        break;
    case Qt::Key_T:
    case Qt::Key_1:
        next = on;
        break;
    case Qt::Key_F:
    case Qt::Key_0:
        next = off;
        break;
    default:
        return false;
    }
    FEditedRow = 0;
    StoreValue(current, next);
    FEditor->SetText(ToQString(CellValue(current)));
    FEditor->LineEdit()->selectAll();
    return true;
}

void TPropertiesEditor::ReportTypedColor() {
    const int32_t typed = std::exchange(FTypedRow, 0);
    if (typed <= 0 || typed > rowCount()) return;
    const String read = WithWebColorRead(CellValue(typed));
    {
        TFlagGuard silent(FDisablePropertyChangeEvent, true);
        StoreValue(typed, read);
    }
    if (FEditorShown && typed == Row()) FEditor->SetText(ToQString(read));
    // The change is reported for the row that was typed into, wherever the selection went.
    if (FDisablePropertyChangeEvent) return;
    if (const auto d = RowDefine(typed); d && OnPropertyChange) OnPropertyChange(this, typed, *d, read);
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
    const TMarkerTexts markers = MarkerTexts(d);
    const String trimmed = Trim(v);
    if (!SameText(trimmed, markers.Custom) || (d.AllowDefault && SameText(trimmed, markers.Default)) ||
        !d.AllowCustom)
        return v;
    const String cell = CellValue(Row);
    const String initial = !d.CustomValue.empty()            ? d.CustomValue
                           : IsMarker(cell, markers.Default) ? d.DefaultValue
                                                             : cell;
    TPropertyDefine changed = d;
    bool confirmed = false;
    if (d.PropType == ptColor) {
        TColor chosen;
        if ((confirmed = EditCustomColor(initial, chosen))) changed.CustomValue = ColorToHexText(chosen);
    } else {
        TFont font;
        TextToFont(initial, font);
        if ((confirmed = ChooseFont && ChooseFont(font))) changed.CustomValue = FontToText(font);
    }
    if (!confirmed) return cell; // a cancelled chooser leaves the value as it was
    SetProperty(d.Name, changed);
    WriteCellDirectly(Row, changed.CustomValue);
    return changed.CustomValue;
}

String TPropertiesEditor::EditColorsValue(int32_t Row, const TPropertyDefine& d, const String& v) {
    const String cell = CellValue(Row);
    const int32_t count = SlotCount(d);
    int32_t slot = 0;
    if (IsSlotItem(v, count, &slot)) {
        // First stage: a slot is chosen; its colour is picked from the list that follows.
        if (FCurrentColorsValue.empty()) FCurrentColorsValue = cell;
        const String item = SlotItemText(slot, SlotColorText(d, FCurrentColorsValue, slot));
        WriteCellDirectly(Row, item);
        FTimer->start();
        return item;
    }
    const String trimmed = Trim(v);
    if (!IsSlotItem(cell, count, &slot) || IsSlotItem(trimmed, count)) {
        FCurrentColorsValue = v;
        return v;
    }
    // Second stage: the chosen colour goes into the slot of the working list.
    std::vector<String> slotList;
    for (int32_t i = 0; i < count; ++i)
        slotList.push_back(SlotColorText(d, FCurrentColorsValue, i));
    if (!SameText(trimmed, CustomMarker)) {
        slotList[size_t(slot)] = trimmed;
    } else {
        TColor chosen;
        const String initial = !d.CustomValue.empty() ? d.CustomValue : slotList[size_t(slot)];
        if (EditCustomColor(initial, chosen)) slotList[size_t(slot)] = ColorToHexText(chosen);
    }
    const String list = JoinCommaList(slotList);
    WriteCellDirectly(Row, list);
    FCurrentColorsValue = list;
    return list;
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
    const QModelIndex moved = QTableWidget::moveCursor(Action, Modifiers);
    switch (Action) {
    case MoveLeft:
    case MoveRight:
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        return moved.isValid() ? model()->index(moved.row(), 1) : moved;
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
    TFlagGuard hiding(FHidingEditor, true);
    FEditorShown = false;
    FEditor->CloseUp(false);
    if (FEditor->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
    FEditor->hide();
    if (FUpDownButton) FUpDownButton->hide();
}

void TPropertiesEditor::ApplyEditorLooks(const TPropertyDefine& d) {
    const bool disabled = !isEnabled() || !d.Enabled;
    FEditor->SetColors(disabled ? DisabledTextColor() : ToQColor(d.ValueFGColor, Qt::black),
                       ToQColor(d.ValueBGColor, palette().color(QPalette::Base)));
    FEditor->SetReadOnly(d.ReadOnly || !d.Enabled);
    FEditor->SetAlignment(IsNumberRow(d) && FRightJustifyNumber ? Qt::AlignRight : Qt::AlignLeft);
    PlaceUpDown();
}

void TPropertiesEditor::PlaceEditor() {
    if (!FEditorShown) return;
    const auto d = RowDefine(Row());
    if (!d) return;
    QRect cell = CellRect(1, Row());
    if (showGrid()) cell.adjust(0, 0, -1, -1);
    QRect area = cell;
    if (d->PropType == ptBoolean || d->PropType == ptColor) {
        // The box stays visible beside the editor, so it can be seen and clicked.
        const int offset = ValueBoxRect(cell).right() + 3 - cell.left();
        area =
            QStyle::visualRect(layoutDirection(), cell,
                               QRect(cell.left() + offset, cell.top(), cell.width() - offset, cell.height()));
    }
    FEditor->setGeometry(area);
    PlaceUpDown();
}

void TPropertiesEditor::PlaceUpDown() {
    const auto d = RowDefine(Row());
    if (!FEditorShown || !d || !IsNumberRow(*d)) {
        if (FUpDownButton) FUpDownButton->hide();
        return;
    }
    TUpDown* button = UpDown();
    const QRect editor(0, 0, FEditor->width(), FEditor->height());
    button->setGeometry(QStyle::visualRect(
        layoutDirection(), editor, QRect(editor.width() - UpDownWidth, 0, UpDownWidth, editor.height())));
    button->setEnabled(d->Enabled);
    button->show();
    button->raise();
}

void TPropertiesEditor::UpDownClicked(bool Up) {
    const int32_t current = Row();
    const auto d = RowDefine(current);
    if (FCellSettingDirectly || !d || d->ReadOnly || !d->Enabled) return;
    const String value = Trim(CellValue(current));
    if (d->PropType == ptInteger) {
        int32_t now;
        if (!TryTextToInt(value, now)) now = TextToIntDef(d->DefaultValue, d->MinValue);
        const int64_t next = int64_t(now) + (Up ? d->Increment : -int64_t(d->Increment));
        if (next >= d->MinValue && next <= d->MaxValue)
            StoreValue(current, AsciiToString(std::to_string(next)));
    } else if (d->PropType == ptDouble) {
        double now;
        if (!TryTextToFloat(value, now) && !TryTextToFloat(d->DefaultValue, now)) now = d->MinFloat;
        const double scale = double(PowerOfTen(d->Decimal));
        // Kept on the row's decimal grid, so a bound is reached exactly.
        const double next = std::nearbyint(now * scale + (Up ? 1 : -1)) / scale;
        if (next >= d->MinFloat && next <= d->MaxFloat) StoreValue(current, FloatToText(next, d->Decimal));
    }
}

void TPropertiesEditor::TimerFired() {
    FTimer->stop();
    if (FEditorShown) FEditor->DropDown();
}

QStringList TPropertiesEditor::PickListItems(int32_t Row) {
    QStringList items;
    const auto d = RowDefine(Row);
    if (!d || !d->Enabled) return items;
    switch (d->PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        for (const String& item : ValueListItems(*d))
            items << ToQString(item);
        break;
    case ptColors: {
        const String value = CellValue(Row);
        if (IsSlotItem(value, SlotCount(*d))) {
            for (const String& item : ValueListItems(*d))
                items << ToQString(item);
        } else {
            for (int32_t i = 0; i < SlotCount(*d); ++i)
                items << ToQString(SlotItemText(i, SlotColorText(*d, value, i)));
        }
        break;
    }
    default:
        break;
    }
    return items;
}

int TPropertiesEditor::ComputeDefaultIndex(const QStringList& Items) {
    const auto d = RowDefine(Row());
    if (!d) return FEditor->DefaultIndex;
    String v = Trim(CellValue(Row()));
    const TMarkerTexts markers = MarkerTexts(*d);
    auto isCustom = [&](const String& Text) {
        return (!d->CustomValue.empty() && SameText(Text, d->CustomValue)) || SameText(Text, markers.Custom);
    };
    switch (d->PropType) {
    case ptColor:
    case ptFont:
        if (d->AllowDefault && SameText(v, markers.Default)) return 0;
        if (d->AllowCustom && isCustom(v)) return d->AllowDefault ? 1 : 0;
        return -2;
    case ptColors: {
        if (!IsSlotItem(v, SlotCount(*d))) return -1;
        v = Trim(v.substr(3));
        if (d->AllowDefault && (SameText(v, d->DefaultValue) || SameText(v, markers.Default))) return 0;
        if (d->AllowCustom && isCustom(v)) return d->AllowDefault ? 1 : 0;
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
    const QPoint at = Event->position().toPoint();
    const QModelIndex hit = indexAt(at);
    if (!hit.isValid() || Event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(Event);
        return;
    }
    const int32_t pressed = hit.row() + 1;
    SetRow(pressed);
    const auto d = RowDefine(pressed);
    if (!d) return;
    if (d->PropType == ptTitle) {
        HideEditor();
        return;
    }
    if (d->PropType == ptBoolean && hit.column() == 1) {
        const QRect cell = CellRect(1, pressed);
        const QRect box =
            QStyle::visualRect(layoutDirection(), cell,
                               QRect(cell.left() - 1, cell.top() - 1, cell.height() + 2, cell.height() + 2));
        if (box.contains(at)) {
            HideEditor();
            if (!d->ReadOnly && d->Enabled) {
                const String on = ListItemText(*d, 1);
                StoreValue(pressed, SameText(Trim(CellValue(pressed)), on) ? ListItemText(*d, 0) : on);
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
        auto* help = static_cast<QHelpEvent*>(Event);
        const QModelIndex hit = indexAt(help->pos());
        const QString tip = hit.isValid() ? RowToolTip(hit.row() + 1) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(hit));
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
    const int view = viewport()->width();
    const int room = view - MinValueColumnWidth;
    const int width = room > 0 ? std::min(FNameWidth, room) : FNameWidth;
    const int valueWidth = std::max(view - width, MinValueColumnWidth);
    if (columnWidth(0) != width || columnWidth(1) != valueWidth) {
        TFlagGuard fitting(FFittingColumns, true);
        setColumnWidth(0, width);
        setColumnWidth(1, valueWidth);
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
