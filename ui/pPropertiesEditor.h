#pragma once
// TPropertiesEditor: a two-column name/value grid of typed rows. Each row is described by
// a TPropertyDefine kept as one line in the row store; values are text. The grid offers
// the editor each row type needs (free text, pick lists, check boxes, colour and font
// choosers, two-stage colour-list editing, up-down stepping) and reports every value
// change through OnPropertyChange. It knows nothing of what the rows drive.

#include "catalogue/pPropertyTexts.h"
#include "pInplaceEditList.h"
#include "platform/qt/QtConvert.h"

#include <QTableWidget>

#include <functional>
#include <optional>

class QTimer;

namespace stavora {

class TPropertiesEditor;

// Row: the grid row of the changed value (data rows count from 1).
using TOnPropertyChange = std::function<void(TPropertiesEditor* Sender, int32_t Row,
                                             const TPropertyDefine& PropertyDefine, const String& Value)>;

constexpr TColor clInfoBk = TColor(0xFF000018); // the system tooltip background

class TPropertiesEditor : public QTableWidget {
    Q_OBJECT
public:
    explicit TPropertiesEditor(QWidget* Parent = nullptr);
    ~TPropertiesEditor() override;

    // ---- Rows ----
    // Replaces a row of the same name; Append adds after the last row, otherwise before the
    // selected one. Returns the new row's grid row. Raises no change event.
    int32_t InsertProperty(const TPropertyDefine& Define, bool Append, bool UseDefault,
                           const String& Value = {});
    void DeleteProperty(const String& Name);
    // The stored definition; an empty Name when there is no such row.
    TPropertyDefine GetProperty(const String& Name) const;
    // Throws EPropertiesEditorError "Cannot find property: " + Name when there is no such row.
    void SetProperty(const String& Name, const TPropertyDefine& Value);
    // Sets a row's value; no change event unless Handled; Focused selects the row.
    bool SetPropertyValue(const String& Name, const String& Value, bool Handled, bool Focused);
    // Removes every row without change events.
    void ClearProperties();

    // ---- Reading ----
    // Column 0 names, column 1 values; row 0 holds the captions, data rows count from 1.
    String Cells(int32_t Col, int32_t Row) const;
    String Values(const String& Key) const;   // "" when there is no such row
    int32_t FindRow(const String& Key) const; // -1 when there is no such row
    int32_t RowCount() const { return rowCount() + 1; }
    int32_t Row() const; // the selected grid row, 0 when none
    void SetRow(int32_t Row);
    void SetTitleCaptions(const String& NameCaption, const String& ValueCaption);

    // ---- Published properties ----
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value);
    TColor DropListColor() const { return FDropListColor; }
    void SetDropListColor(TColor Value) { FDropListColor = Value; }
    TColor DropTextColor() const { return FDropTextColor; }
    void SetDropTextColor(TColor Value) { FDropTextColor = Value; }
    bool RightJustifyNames() const { return FRightJustifyNames; }
    void SetRightJustifyNames(bool Value);
    bool RightJustifyNumber() const { return FRightJustifyNumber; }
    void SetRightJustifyNumber(bool Value);
    int32_t DefaultRowHeight() const;
    void SetDefaultRowHeight(int32_t Value);
    TOnPropertyChange OnPropertyChange;
    // The user's typing in Row ended (Enter, or the editor left the row); raised after the
    // change a typed colour reports then.
    std::function<void(int32_t Row)> OnEditFinished;

    // The choosers behind "(Custom...)": return true with the chosen value when confirmed.
    // They open the platform's dialogs unless replaced (tests answer them directly).
    std::function<bool(TColor& Color)> ChooseColor;
    std::function<bool(TFont& Font)> ChooseFont;

    // The up-down stepper, created on first need.
    TUpDown* UpDown();
    TOrvaneInplaceEditList* InplaceEditor() const { return FEditor; }
    bool EditorMode() const;
    // A cell's rectangle in viewport coordinates.
    QRect CellRect(int32_t Col, int32_t Row) const;

    // ---- Used by the in-place editor ----
    QStringList PickListItems(int32_t Row);
    int ComputeDefaultIndex(const QStringList& Items);
    bool CanAcceptChoice() const;
    void EditorTextChanged(const QString& Text); // the user's edit of the selected row
    // Keystrokes in the editor. A colour row keeps the typed text unreported until the edit
    // is finished (Enter, leaving the cell): a half-typed colour is no colour.
    void EditorTextTyped(const QString& Text);
    void FinishTypedText();
    // Escape during an edit: the row gets back the value it had before the first keystroke.
    void CancelEdit();
    // Keys the grid gives a meaning in the editor: Escape, and Space, T/F or 1/0 on a Boolean
    // row. True when the key was used.
    bool EditorKey(int Key, Qt::KeyboardModifiers Modifiers);
    // The value the row being edited had before the first keystroke (also while
    // OnEditFinished runs).
    const String& EditStartValue() const { return FEditStartValue; }
    // The tooltip of a row: its full name and value when either is cut in its cell, else "".
    QString RowToolTip(int32_t Row) const;
    // The narrowest the value column gets when the name column is widened.
    static constexpr int MinValueColumnWidth = 48;
    void PaintPickListItem(QPainter& Painter, const QRect& Rect, const QString& Text, bool Selected);
    void PaintCell(QPainter& Painter, const QRect& Rect, int Column, int TableRow);

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void updateGeometries() override;
    void changeEvent(QEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::optional<TPropertyDefine> RowDefine(int32_t Row) const;
    int FindLine(const String& Name) const;
    String CellValue(int32_t Row) const;
    // Stores a row's value and raises the change notification; unchanged text does nothing.
    void StoreValue(int32_t Row, const String& Value);
    void WriteCellDirectly(int32_t Row, const String& Value);
    void SetEditText(int32_t Row, String Value);
    // The set-edit-text steps of colour and font rows (the custom chooser) and of colour
    // lists (the two stages); each returns the text to store.
    String EditCustomValue(int32_t Row, const TPropertyDefine& Define, const String& Value);
    String EditColorsValue(int32_t Row, const TPropertyDefine& Define, const String& Value);
    void PropertyChanged(int32_t Row);
    void SelectCell(int32_t Row);
    void ShowEditor();
    void HideEditor();
    void PlaceEditor();
    void PlaceUpDown();
    void ApplyEditorLooks(const TPropertyDefine& Define);
    void RefreshSpans();
    void EnsureCurrentRow();
    void UpDownClicked(bool Up);
    void TimerFired();
    bool EditCustomColor(const String& Initial, TColor& Chosen);
    QColor DisabledTextColor() const;
    QRect ValueBoxRect(const QRect& Cell) const;
    // Keeps both columns inside the view: a widened name column leaves the value column
    // MinValueColumnWidth, and the grid is never left scrolled sideways.
    void KeepColumnsInView();
    void ReportTypedColor();

    std::vector<String> FProperties; // the row store: one definition line per row
    TOrvaneInplaceEditList* FEditor = nullptr;
    TUpDown* FUpDownButton = nullptr;
    QTimer* FTimer = nullptr;
    bool FEditorShown = false;
    bool FHidingEditor = false;
    bool FCellSettingDirectly = false;
    bool FDisablePropertyChangeEvent = false;
    String FCurrentColorsValue;
    int32_t FTypedRow = 0;  // the colour row holding typed text not yet reported
    int32_t FEditedRow = 0; // the row typed into since the edit began
    String FEditStartValue; // FEditedRow's value before the edit
    int FNameWidth = -1;    // the name column's width as asked for, before fitting it into view
    bool FFittingColumns = false;
    TColor FDropListColor = clInfoBk;
    TColor FDropTextColor = clDefault;
    bool FRightJustifyNames = false;
    bool FRightJustifyNumber = false;
    bool FLocked = false;
};

// As ToQColor, with Fallback standing for clDefault and clNone.
QColor ToQColor(TColor Color, const QColor& Fallback);

} // namespace stavora
