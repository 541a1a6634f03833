#include "app/pStatusPanels.h"

#include "platform/qt/QtConvert.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace stavora {

TStatusPanels::TStatusPanels(QWidget* Parent) : QWidget(Parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusPanels::SetText(size_t Index, const String& Text) {
    if (Index >= Panels.size() || Panels[Index].Text == Text) return;
    Panels[Index].Text = Text;
    update();
}

void TStatusPanels::SetWidth(size_t Index, int32_t Width) {
    if (Index >= Panels.size() || Panels[Index].Width == Width) return;
    Panels[Index].Width = Width;
    update();
}

QSize TStatusPanels::sizeHint() const {
    return QSize(400, fontMetrics().height() + 8);
}

int32_t TStatusPanels::PanelWidth(size_t Index, int32_t Left) const {
    const int32_t width = Panels[Index].Width;
    return Index + 1 == Panels.size() ? std::max(width, this->width() - Left) : width;
}

int TStatusPanels::PanelAt(int X) const {
    int32_t left = 0;
    for (size_t i = 0; i < Panels.size(); ++i) {
        const int32_t width = PanelWidth(i, left);
        if (X >= left && X < left + width) return int(i);
        left += width;
    }
    return -1;
}

bool TStatusPanels::event(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip) return QWidget::event(Event);
    auto* help = static_cast<QHelpEvent*>(Event);
    const int index = PanelAt(help->pos().x());
    if (index >= 0 && !Panels[size_t(index)].Text.empty())
        QToolTip::showText(help->globalPos(), ToQString(Panels[size_t(index)].Text), this);
    else
        QToolTip::hideText();
    return true;
}

void TStatusPanels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int32_t x = 0;
    for (size_t i = 0; i < Panels.size(); ++i) {
        const TPanel& panel = Panels[i];
        const int32_t width = PanelWidth(i, x);
        const QRect cell(x, 1, width - 2, height() - 2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        QRect text = cell.adjusted(4, 0, 0, 0);
        if (panel.OwnerDrawn) {
            text.setRight(cell.right() - panel.RightInset);
            painter.setPen(ToQColor(panel.TextColor));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        const QString shown = fontMetrics().elidedText(ToQString(panel.Text), Qt::ElideRight, text.width());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        x += width;
    }
}

} // namespace stavora
