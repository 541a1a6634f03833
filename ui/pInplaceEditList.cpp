/*
 * Provides the in-place editor that the properties grid places over a value cell. The editor has a
 * frameless line edit and, depending on the edit style, a drop-down button that opens a popup pick
 * list. Typed text, finished edits and key presses go to the grid (TPropertiesEditor). The grid
 * also supplies the list entries, the default index and whether a choice may be taken. DropDown
 * fills the popup and shows it under the editor. CloseUp hides it and, when the choice is
 * accepted, writes the entry into the edit and reports it to the grid. TUpDown is a separate pair
 * of auto-repeating arrow buttons that report clicks as up (true) or down (false).
 */
#include "pInplaceEditList.h"

#include "pPropertiesEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>

namespace stavora {

namespace {

// A fixed row height for every pick-list entry: the delegate's sizeHint returns it, and DropDown
// sizes the popup as rows times this plus the frame.
constexpr int PickItemHeight = 16;
constexpr int UpDownWidth = 18;
constexpr int DropButtonWidth = 16;

// Hands the painting of every pick-list entry to the grid, which knows the row's colours.
class TPickListDelegate : public QStyledItemDelegate {
public:
    TPickListDelegate(TPropertiesEditor* Grid, QObject* Parent) : QStyledItemDelegate(Parent), FGrid(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        // Save and restore the painter so that pen, brush or font changes made by the grid do not
        // carry over to the next entry.
        Painter->save();
        FGrid->PaintPickListItem(*Painter, Option.rect, Index.data().toString(),
                                 Option.state & QStyle::State_Selected);
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // The width is the text's advance plus PickItemHeight plus 12 pixels. sizeHintForColumn in
        // DropDown uses this to widen the popup for long entries.
        const int width = Option.fontMetrics.horizontalAdvance(Index.data().toString()) + PickItemHeight + 12;
        return {width, PickItemHeight};
    }

private:
    TPropertiesEditor* FGrid;
};

} // namespace

// ---- TUpDown ----

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    // The buttons take no focus, so keyboard focus stays in the edit. Auto-repeat keeps emitting
    // Clicked while a button is held.
    for (QToolButton* button : {FUp, FDown}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setIconSize(QSize(6, 6));
    }
    connect(FUp, &QToolButton::clicked, this, [this] { emit Clicked(true); });
    connect(FDown, &QToolButton::clicked, this, [this] { emit Clicked(false); });
}

void TUpDown::resizeEvent(QResizeEvent*) {
    // On an odd height the down button gets the extra pixel: a height of 21 gives 10 for up and 11
    // for down.
    const int half = height() / 2;
    FUp->setGeometry(0, 0, width(), half);
    FDown->setGeometry(0, half, width(), height() - half);
}

// ---- TOrvaneInplaceEditList ----

TOrvaneInplaceEditList::TOrvaneInplaceEditList(TPropertiesEditor* Grid, QWidget* Parent)
    : QWidget(Parent), FGrid(Grid), FEdit(new QLineEdit(this)), FButton(new QToolButton(this)),
      FList(new QListWidget(this)) {
    FEdit->setFrame(false);
    // The filter lets eventFilter see the edit's key presses before the edit handles them. The
    // focus proxy sends focus given to the editor on to the edit.
    FEdit->installEventFilter(this);
    setFocusProxy(FEdit);
    connect(FEdit, &QLineEdit::textEdited, this,
            [this](const QString& Text) { FGrid->EditorTextTyped(Text); });
    connect(FEdit, &QLineEdit::editingFinished, this, [this] { FGrid->FinishTypedText(); });

    FButton->setArrowType(Qt::DownArrow);
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setIconSize(QSize(7, 7));
    connect(FButton, &QToolButton::clicked, this, [this] {
        if (ListVisible())
            CloseUp(false);
        else
            DropDown();
    });

    // As a Popup, the list closes on a click outside it. Without NoMouseReplay, the click that
    // closes it over the drop button would reach the button and open it again.
    FList->setWindowFlags(Qt::Popup);
    FList->setAttribute(Qt::WA_NoMouseReplay); // a click on the drop button closes the list, not reopens it
    FList->setItemDelegate(new TPickListDelegate(Grid, FList));
    FList->setUniformItemSizes(true);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setMouseTracking(true);
    FList->installEventFilter(this);
    // A click accepts the entry. Hovering makes the entry current, so Enter then takes the entry
    // under the mouse.
    connect(FList, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
    connect(FList, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* Item) { FList->setCurrentItem(Item); });
    LayoutChildren();
}

void TOrvaneInplaceEditList::DetachFromGrid() {
    // Cuts every connection from the edit to this object, so textEdited and editingFinished no
    // longer reach the grid.
    FEdit->disconnect(this);
}

QString TOrvaneInplaceEditList::Text() const {
    return FEdit->text();
}

void TOrvaneInplaceEditList::SetText(const QString& Text) {
    // Setting only on a real change avoids resetting the cursor and selection when the text is
    // already the same.
    if (FEdit->text() != Text) FEdit->setText(Text);
}

void TOrvaneInplaceEditList::SetEditStyle(TEditStyle Style) {
    FStyle = Style;
    LayoutChildren();
}

void TOrvaneInplaceEditList::SetReadOnly(bool ReadOnly) {
    FEdit->setReadOnly(ReadOnly);
}

void TOrvaneInplaceEditList::SetColors(const QColor& Text, const QColor& Background) {
    QPalette palette = FEdit->palette();
    // All three colour groups are set, so the colours hold when the editor is inactive or disabled
    // as well.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Text);
        palette.setColor(group, QPalette::Base, Background);
    }
    FEdit->setPalette(palette);
}

void TOrvaneInplaceEditList::SetAlignment(Qt::Alignment Alignment) {
    FEdit->setAlignment(Alignment | Qt::AlignVCenter);
}

bool TOrvaneInplaceEditList::ListVisible() const {
    return FList->isVisible();
}

void TOrvaneInplaceEditList::DropDown() {
    if (ListVisible()) return;
    // The list is refilled from the grid each time it opens.
    const QStringList items = FGrid->PickListItems(FGrid->Row());
    FList->clear();
    FList->addItems(items);
    DefaultIndex = FGrid->ComputeDefaultIndex(items);
    int selected = -1;
    // A DefaultIndex of -2 selects the entry that matches the current text, ignoring case. For
    // example, entries {"False","True"} with the text "true" select 1. Any value from -1 up to the
    // last index is used directly, with -1 meaning none. Other values leave no selection.
    if (DefaultIndex == -2) {
        for (int i = 0; i < items.size(); ++i)
            if (items[i].compare(Text(), Qt::CaseInsensitive) == 0) {
                selected = i;
                break;
            }
    } else if (DefaultIndex >= -1 && DefaultIndex < items.size()) {
        selected = DefaultIndex;
    }
    // An empty list is cleared but never shown.
    if (items.isEmpty()) return;

    const int frame = 2 * FList->frameWidth();
    // At most DropDownRows rows are shown. When there are more entries, the width grows by a
    // vertical scroll bar so the entry text is not covered.
    const int rows = std::min<int>(int(items.size()), DropDownRows);
    int listWidth = width();
    listWidth = std::max(listWidth, FList->sizeHintForColumn(0) + frame);
    if (items.size() > DropDownRows) listWidth += FList->verticalScrollBar()->sizeHint().width();
    FList->resize(listWidth, rows * PickItemHeight + frame);
    // Global coordinates are used because the popup is a top-level window. The list's right edge
    // lines up with the editor's right edge, just below it.
    FList->move(mapToGlobal(QPoint(width() - listWidth, height())));
    FList->show();
    FList->setFocus(); // before choosing the entry: gaining focus would pick the first one
    FList->setCurrentRow(selected);
    if (selected < 0) FList->clearSelection();
    if (selected >= 0) FList->scrollToItem(FList->item(selected));
}

void TOrvaneInplaceEditList::CloseUp(bool Accept) {
    // FClosing stops a nested CloseUp from running while the popup is being hidden.
    if (!ListVisible() || FClosing) return;
    FClosing = true;
    FList->hide();
    FClosing = false;
    QListWidgetItem* item = FList->currentItem();
    // The entry is taken only when accepting, when there is a current item and when the grid
    // allows a choice. Otherwise the list simply closes and the text stays as it was.
    if (!Accept || !item || !FGrid->CanAcceptChoice()) return;
    const QString choice = item->text();
    SetText(choice);
    FGrid->EditorTextChanged(choice);
    if (isVisible()) FEdit->setFocus();
}

void TOrvaneInplaceEditList::resizeEvent(QResizeEvent*) {
    LayoutChildren();
}

void TOrvaneInplaceEditList::LayoutChildren() {
    // The space reserved at the trailing edge is DropButtonWidth for a pick list, UpDownWidth for
    // the ellipsis style and nothing otherwise. visualRect mirrors both rectangles for
    // right-to-left layouts.
    const int reserve = FStyle == esPickList ? DropButtonWidth : FStyle == esEllipsis ? UpDownWidth : 0;
    const QRect edit(0, 0, std::max(0, width() - reserve), height());
    const QRect button(width() - reserve, 0, reserve, height());
    FEdit->setGeometry(QStyle::visualRect(layoutDirection(), rect(), edit));
    FButton->setGeometry(QStyle::visualRect(layoutDirection(), rect(), button));
    // The drop button shows only for the pick-list style. For the ellipsis style, its space stays
    // reserved but empty.
    FButton->setVisible(FStyle == esPickList);
}

bool TOrvaneInplaceEditList::eventFilter(QObject* Watched, QEvent* Event) {
    // Only key presses are handled here. Every other event goes to the default filter.
    if (Event->type() != QEvent::KeyPress) return QWidget::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (Watched == FList) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CloseUp(true);
            return true;
        case Qt::Key_Escape:
            CloseUp(false);
            return true;
        // F4 closes the list without taking the entry, like Escape. Alt+Up or Alt+Down closes it
        // and accepts.
        case Qt::Key_F4:
            CloseUp(false);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (alt) {
                CloseUp(true);
                return true;
            }
            break;
        default:
            break;
        }
        return QWidget::eventFilter(Watched, Event);
    }
    if (Watched == FEdit) {
        // The grid gets the first chance at every key typed in the edit. A true result means the
        // grid has consumed it.
        if (FGrid->EditorKey(key->key(), key->modifiers())) return true;
        // Alt+Down or F4 opens the list only for the pick-list style, but the key is consumed for
        // any style.
        if ((key->key() == Qt::Key_Down && alt) || key->key() == Qt::Key_F4) {
            if (FStyle == esPickList) DropDown();
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // Row movement belongs to the grid; the editor follows the selection.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(FGrid, &copy);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace stavora
