#pragma once
// The property grid's in-place editor: a line edit with an optional drop-down pick list,
// and the up-down stepper shown at its right end on number rows.

#include <QListWidget>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace stavora {

class TPropertiesEditor;

// Two stacked arrow buttons; a click reports its direction and moves nothing.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* Parent = nullptr);
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

signals:
    void Clicked(bool Up);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* FUp;
    QToolButton* FDown;
};

enum TEditStyle : uint8_t { esSimple, esPickList, esEllipsis };

class TOrvaneInplaceEditList : public QWidget {
    Q_OBJECT
public:
    explicit TOrvaneInplaceEditList(TPropertiesEditor* Grid, QWidget* Parent);

    // The pick-list entry to select when the list opens: -1 none, -2 the entry equal to the text.
    int DefaultIndex = -2;
    TPropertiesEditor* PropertiesEditor() const { return FGrid; }
    // Called by the grid as it goes: the line edit reports nothing more to it (losing the
    // focus while the grid's widgets are taken down would otherwise end an edit on it).
    void DetachFromGrid();

    QString Text() const;
    // Shows Text without treating it as the user's edit.
    void SetText(const QString& Text);
    void SetEditStyle(TEditStyle Style);
    TEditStyle EditStyle() const { return FStyle; }
    void SetReadOnly(bool ReadOnly);
    void SetColors(const QColor& Text, const QColor& Background);
    void SetAlignment(Qt::Alignment Alignment);
    QLineEdit* LineEdit() const { return FEdit; }
    QToolButton* DropButton() const { return FButton; }
    int DropDownRows = 8;

    QListWidget* PickList() const { return FList; }
    bool ListVisible() const;
    // Fills the list from the grid, pre-selects DefaultIndex and shows it when it has items.
    void DropDown();
    // Closes the list; Accept takes the selected entry as the new text if the row allows it.
    void CloseUp(bool Accept);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LayoutChildren();

    TPropertiesEditor* FGrid;
    QLineEdit* FEdit;
    QToolButton* FButton;
    QListWidget* FList;
    TEditStyle FStyle = esSimple;
    bool FClosing = false;
};

} // namespace stavora
