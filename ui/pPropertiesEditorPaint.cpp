// Owner drawing of the property grid: cells in each row's own colours with check boxes,
// colour boxes and colour-list swatches, and the entries of the pick list.
#include "pPropertiesEditor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace stavora {

namespace {

constexpr int BoxInset = 3;  // boxes sit 3 pixels inside the cell
constexpr int TextInset = 2; // text one pixel less
constexpr int SwatchWidth = 5;
constexpr int SwatchStep = 6;
constexpr int MaxSlots = 100;

void DrawFramedBox(QPainter& Painter, const QRect& Box, const QColor& Fill, const QColor& Frame) {
    Painter.fillRect(Box, Fill);
    Painter.setPen(Frame);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box.adjusted(0, 0, -1, -1));
}

void DrawCheck(QPainter& Painter, const QRect& Box, const QColor& Color) {
    QPainterPath Tick;
    const QRectF r = QRectF(Box).adjusted(2, 2, -2, -2);
    Tick.moveTo(r.left(), r.top() + r.height() * 0.55);
    Tick.lineTo(r.left() + r.width() * 0.4, r.bottom());
    Tick.lineTo(r.right(), r.top());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawPath(Tick);
    Painter.restore();
}

} // namespace

QColor ToQColor(TColor Color, const QColor& Fallback) {
    if (Color == clDefault || Color == clNone) return Fallback;
    return ToQColor(Color);
}

QColor TPropertiesEditor::DisabledTextColor() const {
    return palette().color(QPalette::Disabled, QPalette::Text);
}

QRect TPropertiesEditor::ValueBoxRect(const QRect& Cell) const {
    const int Side = std::max(0, Cell.height() - 2 * BoxInset);
    return QRect(Cell.left() + BoxInset, Cell.top() + BoxInset, Side, Side);
}

void TPropertiesEditor::PaintCell(QPainter& Painter, const QRect& Rect, int Column, int TableRow) {
    const int32_t GridRow = TableRow + 1;
    const auto d = RowDefine(GridRow);
    const Qt::LayoutDirection Direction = layoutDirection();
    auto Visual = [&](const QRect& Logical) { return QStyle::visualRect(Direction, Rect, Logical); };
    auto Aligned = [&](Qt::Alignment a) { return QStyle::visualAlignment(Direction, a); };
    if (!d) {
        Painter.fillRect(Rect, palette().color(QPalette::Base));
        Painter.setPen(palette().color(QPalette::Text));
        Painter.drawText(Rect.adjusted(TextInset, 0, -TextInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         ToQString(Cells(Column, GridRow)));
        return;
    }
    const bool Disabled = !isEnabled() || !d->Enabled;
    const QColor DisabledText = DisabledTextColor();

    // The current row's name stands out, so that a keyboard user sees which value keys edit.
    const bool Current = GridRow == Row() && d->PropType != ptTitle;
    if (Column == 0) {
        // For a title row the span already makes the name cell cover the whole row.
        const QPalette::ColorGroup Group =
            hasFocus() || FEditor->hasFocus() ? QPalette::Active : QPalette::Inactive;
        Painter.fillRect(Rect, Current ? palette().color(Group, QPalette::Highlight)
                                       : ToQColor(d->NameBGColor, Qt::white));
        QFont Font = font();
        if (d->PropType == ptTitle && d->AllowCustom) Font.setBold(true);
        Painter.setFont(Font);
        Painter.setPen(Disabled  ? DisabledText
                       : Current ? palette().color(Group, QPalette::HighlightedText)
                                 : ToQColor(d->NameFGColor, Qt::black));
        const QRect TextRect = Rect.adjusted(TextInset, 0, -TextInset, 0);
        const QString Text = Painter.fontMetrics().elidedText(ToQString(d->Name), Qt::ElideRight,
                                                              std::max(0, TextRect.width()));
        Painter.drawText(TextRect,
                         Aligned((FRightJustifyNames ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                         Text);
        return;
    }
    if (d->PropType == ptTitle) return;

    Painter.fillRect(Rect, ToQColor(d->ValueBGColor, Qt::white));
    const String Value = Cells(1, GridRow);
    QRect TextRect(Rect.left() + TextInset, Rect.top(), Rect.width() - 2 * TextInset, Rect.height());
    switch (d->PropType) {
    case ptBoolean: {
        const QRect Box = ValueBoxRect(Rect);
        const bool Ticked = SameText(Trim(Value), ListItemText(*d, 1));
        DrawFramedBox(Painter, Visual(Box), Disabled ? palette().color(QPalette::Button) : QColor(Qt::white),
                      palette().color(QPalette::Dark));
        if (Ticked) DrawCheck(Painter, Visual(Box), Disabled ? DisabledText : QColor(Qt::black));
        TextRect.setLeft(Box.right() + 1 + 4);
        break;
    }
    case ptColor: {
        const QRect Box = ValueBoxRect(Rect);
        const TColor Color = TextToColor(Value, TextToColor(d->DefaultValue, 0xFFFFFF));
        DrawFramedBox(Painter, Visual(Box), ToQColor(Color, Qt::white), Qt::black);
        TextRect.setLeft(Box.right() + 1 + 4);
        break;
    }
    case ptColors: {
        const int32_t Count = std::clamp(d->Number, 0, MaxSlots);
        const int Top = Rect.top() + BoxInset, Height = std::max(0, Rect.height() - 2 * BoxInset);
        for (int32_t i = 0; i < Count; ++i) {
            const int32_t Slot = d->Reversed ? Count - 1 - i : i;
            const String Fallback = ColorsItem(d->DefaultValue, Count, Slot, u"clBlack");
            const TColor Color =
                TextToColor(ColorsItem(Value, Count, Slot, Fallback), TextToColor(Fallback, clBlack));
            const QRect Swatch(Rect.left() + BoxInset + i * SwatchStep, Top, SwatchWidth, Height);
            if (Swatch.left() >= Rect.right()) break;
            DrawFramedBox(Painter, Visual(Swatch), ToQColor(Color, Qt::black), Qt::black);
        }
        return; // the swatches are the value; no text
    }
    default:
        break;
    }
    Painter.setPen(Disabled ? DisabledText : ToQColor(d->ValueFGColor, Qt::black));
    const bool Right = FRightJustifyNumber && (d->PropType == ptInteger || d->PropType == ptDouble);
    const QString Text =
        Painter.fontMetrics().elidedText(ToQString(Value), Qt::ElideRight, std::max(0, TextRect.width()));
    Painter.drawText(Visual(TextRect), Aligned((Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                     Text);
    if (Current) {
        // Framed as well, for when no editor covers the value.
        Painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    }
}

QString TPropertiesEditor::RowToolTip(int32_t Row) const {
    const auto d = RowDefine(Row);
    if (!d) return {};
    const QString Name = ToQString(d->Name);
    if (d->PropType == ptTitle) return {};
    const QString Value = ToQString(Cells(1, Row));
    const QFontMetrics Metrics(font());
    const QRect NameCell = CellRect(0, Row), ValueCell = CellRect(1, Row);
    bool Cut = Metrics.horizontalAdvance(Name) > NameCell.width() - 2 * TextInset;
    int ValueRoom = ValueCell.width() - 2 * TextInset;
    if (d->PropType == ptBoolean || d->PropType == ptColor) ValueRoom -= ValueBoxRect(ValueCell).width() + 4;
    // A colour list shows swatches only: its text is never in view.
    Cut = Cut || d->PropType == ptColors || Metrics.horizontalAdvance(Value) > ValueRoom;
    return Cut ? Name + QStringLiteral(": ") + Value : QString();
}

void TPropertiesEditor::PaintPickListItem(QPainter& Painter, const QRect& Rect, const QString& Text,
                                          bool Selected) {
    Painter.fillRect(Rect,
                     Selected ? palette().color(QPalette::Highlight) : ToQColor(FDropListColor, Qt::white));
    QRect TextRect = Rect.adjusted(3, 0, -3, 0);
    const int32_t Current = Row();
    if (const auto d = RowDefine(Current)) {
        const int32_t Count = std::clamp(d->Number, 0, MaxSlots);
        const String Value = Cells(1, Current);
        const String Item = Text.toStdU16String();
        int32_t Slot = 0;
        const bool ColorStage =
            d->PropType == ptColor || (d->PropType == ptColors && IsSlotItem(Value, Count, &Slot));
        const bool SlotStage = d->PropType == ptColors && !ColorStage;
        if (ColorStage || SlotStage) {
            const int Side = std::max(0, Rect.height() - 4);
            QRect Swatch(Rect.left() + 2, Rect.top() + 2, Side, Side);
            TColor Color;
            if (SlotStage) {
                Swatch.setWidth(std::max(1, Side - 6));
                int32_t ItemSlot = 0;
                const bool Known = IsSlotItem(Item, Count, &ItemSlot);
                const TColor SlotDefault =
                    Known ? TextToColor(ColorsItem(d->DefaultValue, Count, ItemSlot, u"clBlack"), clBlack)
                          : clBlack;
                Color = TextToColor(Item.size() > 3 ? Item.substr(3) : String(), SlotDefault);
            } else {
                const TMarkerTexts Markers = MarkerTexts(*d);
                if (d->AllowDefault && IsMarker(Item, Markers.Default))
                    Color = d->PropType == ptColor
                                ? TextToColor(d->DefaultValue, clBlack)
                                : TextToColor(ColorsItem(d->DefaultValue, Count, Slot, u"clBlack"), clBlack);
                else if (d->AllowCustom && IsMarker(Item, Markers.Custom))
                    Color = TextToColor(d->CustomValue, clBlack);
                else
                    Color = TextToColor(Item, 0xFFFFFF);
            }
            const QRect Visual = QStyle::visualRect(layoutDirection(), Rect, Swatch);
            DrawFramedBox(Painter, Visual, ToQColor(Color, Qt::black), Qt::black);
            TextRect.setLeft(Swatch.right() + 1 + 3);
        }
    }
    QColor TextColor = palette().color(Selected ? QPalette::HighlightedText : QPalette::Text);
    if (!Selected && FDropTextColor != clDefault) TextColor = ToQColor(FDropTextColor, Qt::black);
    Painter.setPen(TextColor);
    const QString Shown =
        Painter.fontMetrics().elidedText(Text, Qt::ElideRight, std::max(0, TextRect.width()));
    Painter.drawText(QStyle::visualRect(layoutDirection(), Rect, TextRect),
                     QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
                         Qt::TextSingleLine,
                     Shown);
}

} // namespace stavora
