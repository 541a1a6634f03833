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

constexpr int PickItemHeight = 16;
constexpr int UpDownWidth = 18;
constexpr int DropButtonWidth = 16;

// Hands the painting of every pick-list entry to the grid, which knows the row's colours.
class TPickListDelegate : public QStyledItemDelegate {
public:
    TPickListDelegate(TPropertiesEditor* Grid, QObject* Parent) : QStyledItemDelegate(Parent), FGrid(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        Painter->save();
        FGrid->PaintPickListItem(*Painter, Option.rect, Index.data().toString(),
                                 Option.state & QStyle::State_Selected);
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const int Width = Option.fontMetrics.horizontalAdvance(Index.data().toString()) + PickItemHeight + 12;
        return {Width, PickItemHeight};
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
    for (QToolButton* Button : {FUp, FDown}) {
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setAutoRepeat(true);
        Button->setIconSize(QSize(6, 6));
    }
    connect(FUp, &QToolButton::clicked, this, [this] { emit Clicked(true); });
    connect(FDown, &QToolButton::clicked, this, [this] { emit Clicked(false); });
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int Half = height() / 2;
    FUp->setGeometry(0, 0, width(), Half);
    FDown->setGeometry(0, Half, width(), height() - Half);
}

// ---- TOrvaneInplaceEditList ----

TOrvaneInplaceEditList::TOrvaneInplaceEditList(TPropertiesEditor* Grid, QWidget* Parent)
    : QWidget(Parent), FGrid(Grid), FEdit(new QLineEdit(this)), FButton(new QToolButton(this)),
      FList(new QListWidget(this)) {
    FEdit->setFrame(false);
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

    FList->setWindowFlags(Qt::Popup);
    FList->setAttribute(Qt::WA_NoMouseReplay); // a click on the drop button closes the list, not reopens it
    FList->setItemDelegate(new TPickListDelegate(Grid, FList));
    FList->setUniformItemSizes(true);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setMouseTracking(true);
    FList->installEventFilter(this);
    connect(FList, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
    connect(FList, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* Item) { FList->setCurrentItem(Item); });
    LayoutChildren();
}

void TOrvaneInplaceEditList::DetachFromGrid() {
    FEdit->disconnect(this);
}

QString TOrvaneInplaceEditList::Text() const {
    return FEdit->text();
}

void TOrvaneInplaceEditList::SetText(const QString& Text) {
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
    QPalette Palette = FEdit->palette();
    for (auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Palette.setColor(Group, QPalette::Text, Text);
        Palette.setColor(Group, QPalette::Base, Background);
    }
    FEdit->setPalette(Palette);
}

void TOrvaneInplaceEditList::SetAlignment(Qt::Alignment Alignment) {
    FEdit->setAlignment(Alignment | Qt::AlignVCenter);
}

bool TOrvaneInplaceEditList::ListVisible() const {
    return FList->isVisible();
}

void TOrvaneInplaceEditList::DropDown() {
    if (ListVisible()) return;
    const QStringList Items = FGrid->PickListItems(FGrid->Row());
    FList->clear();
    FList->addItems(Items);
    DefaultIndex = FGrid->ComputeDefaultIndex(Items);
    int Selected = -1;
    if (DefaultIndex == -2) {
        for (int i = 0; i < Items.size(); ++i)
            if (Items[i].compare(Text(), Qt::CaseInsensitive) == 0) {
                Selected = i;
                break;
            }
    } else if (DefaultIndex >= -1 && DefaultIndex < Items.size()) {
        Selected = DefaultIndex;
    }
    if (Items.isEmpty()) return;

    const int Frame = 2 * FList->frameWidth();
    const int Rows = std::min<int>(int(Items.size()), DropDownRows);
    int Width = width();
    Width = std::max(Width, FList->sizeHintForColumn(0) + Frame);
    if (Items.size() > DropDownRows) Width += FList->verticalScrollBar()->sizeHint().width();
    FList->resize(Width, Rows * PickItemHeight + Frame);
    FList->move(mapToGlobal(QPoint(width() - Width, height())));
    FList->show();
    FList->setFocus(); // before choosing the entry: gaining focus would pick the first one
    FList->setCurrentRow(Selected);
    if (Selected < 0) FList->clearSelection();
    if (Selected >= 0) FList->scrollToItem(FList->item(Selected));
}

void TOrvaneInplaceEditList::CloseUp(bool Accept) {
    if (!ListVisible() || FClosing) return;
    FClosing = true;
    FList->hide();
    FClosing = false;
    QListWidgetItem* Item = FList->currentItem();
    if (!Accept || !Item || !FGrid->CanAcceptChoice()) return;
    const QString Choice = Item->text();
    SetText(Choice);
    FGrid->EditorTextChanged(Choice);
    if (isVisible()) FEdit->setFocus();
}

void TOrvaneInplaceEditList::resizeEvent(QResizeEvent*) {
    LayoutChildren();
}

void TOrvaneInplaceEditList::LayoutChildren() {
    const int Reserve = FStyle == esPickList ? DropButtonWidth : FStyle == esEllipsis ? UpDownWidth : 0;
    const QRect Edit(0, 0, std::max(0, width() - Reserve), height());
    const QRect Button(width() - Reserve, 0, Reserve, height());
    FEdit->setGeometry(QStyle::visualRect(layoutDirection(), rect(), Edit));
    FButton->setGeometry(QStyle::visualRect(layoutDirection(), rect(), Button));
    FButton->setVisible(FStyle == esPickList);
}

bool TOrvaneInplaceEditList::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress) return QWidget::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    const bool Alt = Key->modifiers() & Qt::AltModifier;
    if (Watched == FList) {
        switch (Key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CloseUp(true);
            return true;
        case Qt::Key_Escape:
            CloseUp(false);
            return true;
        case Qt::Key_F4:
            CloseUp(false);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (Alt) {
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
        if (FGrid->EditorKey(Key->key(), Key->modifiers())) return true;
        if ((Key->key() == Qt::Key_Down && Alt) || Key->key() == Qt::Key_F4) {
            if (FStyle == esPickList) DropDown();
            return true;
        }
        switch (Key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // Row movement belongs to the grid; the editor follows the selection.
            QKeyEvent Copy(Key->type(), Key->key(), Key->modifiers(), Key->text());
            QCoreApplication::sendEvent(FGrid, &Copy);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace stavora
