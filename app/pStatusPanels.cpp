#include "app/pStatusPanels.h"

#include "platform/qt/QtConvert.h"

#include <QPainter>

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

void TStatusPanels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int32_t x = 0;
    for (size_t i = 0; i < Panels.size(); ++i) {
        const TPanel& panel = Panels[i];
        // The last panel takes what is left of the bar.
        const int32_t width = i + 1 == Panels.size() ? std::max(panel.Width, this->width() - x) : panel.Width;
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
