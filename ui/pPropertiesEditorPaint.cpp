// Owner drawing of the property grid: cells in each row's own colours with check boxes,
// colour boxes and colour-list swatches, and the entries of the pick list.
#include "pPropertiesEditor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace stavora {

namespace {

// Boxes are square with a side of the cell height less twice this inset. A 20-pixel row gives a
// 14-pixel box starting 3 pixels in from the left and top.
constexpr int BoxInset = 3;  // boxes sit 3 pixels inside the cell
constexpr int TextInset = 2; // text one pixel less
// A swatch is 5 pixels wide and the next one starts 6 pixels on, which leaves a 1-pixel gap
// between neighbouring swatches.
constexpr int SwatchWidth = 5;
constexpr int SwatchStep = 6;
// Caps how many colour-list slots are drawn or looked up. Each row's Number is clamped to 0..100,
// so a negative or huge Number cannot drive the loops.
constexpr int MaxSlots = 100;

// Fills the whole box, then frames it. The frame is drawn one pixel short on the right and bottom
// because a 1-pixel pen outlines width+1 pixels, so the frame stays inside Box.
void DrawFramedBox(QPainter& Painter, const QRect& Box, const QColor& Fill, const QColor& Frame) {
    Painter.fillRect(Box, Fill);
    Painter.setPen(Frame);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box.adjusted(0, 0, -1, -1));
}

// Draws the tick within the box inset by 2 pixels. It runs from the left edge 55% down, to 40%
// across at the bottom, then up to the top right corner. save/restore keeps the antialiasing and
// the round pen from leaking into the rest of the cell's drawing.
void DrawCheck(QPainter& Painter, const QRect& Box, const QColor& Color) {
    QPainterPath tick;
    const QRectF r = QRectF(Box).adjusted(2, 2, -2, -2);
    tick.moveTo(r.left(), r.top() + r.height() * 0.55);
    tick.lineTo(r.left() + r.width() * 0.4, r.bottom());
    tick.lineTo(r.right(), r.top());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawPath(tick);
    Painter.restore();
}

} // namespace

// clDefault and clNone carry no RGB of their own, so each caller says what they mean at that spot,
// for example white for a name background or black for text.
QColor ToQColor(TColor Color, const QColor& Fallback) {
    if (Color == clDefault || Color == clNone) return Fallback;
    return ToQColor(Color);
}

QColor TPropertiesEditor::DisabledTextColor() const {
    return palette().color(QPalette::Disabled, QPalette::Text);
}

// Gives a square at the left of the cell in logical coordinates. The side is the height less 6,
// floored at 0, so a very short row gets an empty box rather than a negative size. Callers mirror
// the result with visualRect.
QRect TPropertiesEditor::ValueBoxRect(const QRect& Cell) const {
    const int side = std::max(0, Cell.height() - 2 * BoxInset);
    return QRect(Cell.left() + BoxInset, Cell.top() + BoxInset, side, side);
}

// TableRow is the widget's zero-based row. Adding 1 gives the grid row that Cells and RowDefine
// use, because grid row 0 holds the captions.
void TPropertiesEditor::PaintCell(QPainter& Painter, const QRect& Rect, int Column, int TableRow) {
    const int32_t gridRow = TableRow + 1;
    const auto d = RowDefine(gridRow);
    const Qt::LayoutDirection direction = layoutDirection();
    // In a right-to-left layout these mirror logical rectangles and alignments within Rect, so
    // boxes and swatches end up on the right and text starts from the right.
    auto visual = [&](const QRect& Logical) { return QStyle::visualRect(direction, Rect, Logical); };
    auto aligned = [&](Qt::Alignment a) { return QStyle::visualAlignment(direction, a); };
    // A row without a usable definition gets the plain base background and its Cells text, left
    // aligned.
    if (!d) {
        Painter.fillRect(Rect, palette().color(QPalette::Base));
        Painter.setPen(palette().color(QPalette::Text));
        Painter.drawText(Rect.adjusted(TextInset, 0, -TextInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         ToQString(Cells(Column, gridRow)));
        return;
    }
    // Text is greyed when either the whole grid or just this row is disabled. This applies to both
    // the name and the value.
    const bool disabled = !isEnabled() || !d->Enabled;
    const QColor disabledText = DisabledTextColor();

    // The current row's name stands out, so that a keyboard user sees which value keys edit.
    const bool current = gridRow == Row() && d->PropType != ptTitle;
    if (Column == 0) {
        // For a title row the span already makes the name cell cover the whole row.
        const QPalette::ColorGroup group =
            hasFocus() || FEditor->hasFocus() ? QPalette::Active : QPalette::Inactive;
        Painter.fillRect(Rect, current ? palette().color(group, QPalette::Highlight)
                                       : ToQColor(d->NameBGColor, Qt::white));
        QFont rowFont = font();
        // Title rows are drawn bold only when their AllowCustom flag is set. Other rows keep the
        // grid font.
        if (d->PropType == ptTitle && d->AllowCustom) rowFont.setBold(true);
        Painter.setFont(rowFont);
        Painter.setPen(disabled  ? disabledText
                       : current ? palette().color(group, QPalette::HighlightedText)
                                 : ToQColor(d->NameFGColor, Qt::black));
        const QRect textRect = Rect.adjusted(TextInset, 0, -TextInset, 0);
        // Names that are too long are cut with an ellipsis to the text width, clamped so the width
        // is never negative. RowToolTip then offers the full name.
        const QString text = Painter.fontMetrics().elidedText(ToQString(d->Name), Qt::ElideRight,
                                                              std::max(0, textRect.width()));
        Painter.drawText(textRect,
                         aligned((FRightJustifyNames ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                         text);
        return;
    }
    // The value cell of a title row is left unpainted, because the name cell spans the whole row.
    if (d->PropType == ptTitle) return;

    Painter.fillRect(Rect, ToQColor(d->ValueBGColor, Qt::white));
    const String value = Cells(1, gridRow);
    QRect textRect(Rect.left() + TextInset, Rect.top(), Rect.width() - 2 * TextInset, Rect.height());
    switch (d->PropType) {
    case ptBoolean: {
        const QRect box = ValueBoxRect(Rect);
        // The box is ticked when the trimmed value matches the row's list item at index 1.
        const bool ticked = SameText(Trim(value), ListItemText(*d, 1));
        DrawFramedBox(Painter, visual(box), disabled ? palette().color(QPalette::Button) : QColor(Qt::white),
                      palette().color(QPalette::Dark));
        if (ticked) DrawCheck(Painter, visual(box), disabled ? disabledText : QColor(Qt::black));
        // Text starts 4 pixels after the box. In a 20-pixel row at x=0 the box covers 3..16, so
        // the text starts at 21.
        textRect.setLeft(box.right() + 1 + 4);
        break;
    }
    case ptColor: {
        const QRect box = ValueBoxRect(Rect);
        // The colour comes from the value, falling back to the row's default value, and to a fixed
        // colour when the default does not parse either.
        const TColor color = TextToColor(value, TextToColor(d->DefaultValue, 0xFFFFFF));
        DrawFramedBox(Painter, visual(box), ToQColor(color, Qt::white), Qt::black);
        textRect.setLeft(box.right() + 1 + 4);
        break;
    }
    case ptColors: {
        const int32_t count = std::clamp(d->Number, 0, MaxSlots);
        const int top = Rect.top() + BoxInset, height = std::max(0, Rect.height() - 2 * BoxInset);
        for (int32_t i = 0; i < count; ++i) {
            // For a Reversed row, swatch position i shows slot count-1-i. With 4 slots, the
            // leftmost swatch shows slot 3.
            const int32_t slot = d->Reversed ? count - 1 - i : i;
            // Each slot falls back to the default value's item for that slot, and to clBlack when
            // the default has no such item.
            const String fallback = ColorsItem(d->DefaultValue, count, slot, u"clBlack");
            const TColor color =
                TextToColor(ColorsItem(value, count, slot, fallback), TextToColor(fallback, clBlack));
            // Swatch i starts at left+3+6i. Slot position 2 sits at left+15 and is 5 pixels wide.
            const QRect swatch(Rect.left() + BoxInset + i * SwatchStep, top, SwatchWidth, height);
            // Swatches that would start past the cell's right edge are dropped, so a narrow column
            // shows only the first slots.
            if (swatch.left() >= Rect.right()) break;
            DrawFramedBox(Painter, visual(swatch), ToQColor(color, Qt::black), Qt::black);
        }
        return; // the swatches are the value; no text
    }
    default:
        break;
    }
    Painter.setPen(disabled ? disabledText : ToQColor(d->ValueFGColor, Qt::black));
    // Values are right aligned only on integer and double rows, and only when RightJustifyNumber
    // is set.
    const bool right = FRightJustifyNumber && (d->PropType == ptInteger || d->PropType == ptDouble);
    const QString text =
        Painter.fontMetrics().elidedText(ToQString(value), Qt::ElideRight, std::max(0, textRect.width()));
    Painter.drawText(visual(textRect), aligned((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                     text);
    // The current row's value gets a 1-pixel highlight frame inside the cell.
    if (current) {
        // Framed as well, for when no editor covers the value.
        Painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    }
}

// The name and value are measured in the grid's font against the room their cells leave, less the
// text insets. The tooltip reads "name: value" when either one is cut, and is empty otherwise.
QString TPropertiesEditor::RowToolTip(int32_t Row) const {
    const auto d = RowDefine(Row);
    if (!d) return {};
    const QString name = ToQString(d->Name);
    if (d->PropType == ptTitle) return {};
    const QString value = ToQString(Cells(1, Row));
    const QFontMetrics metrics(font());
    const QRect nameCell = CellRect(0, Row), valueCell = CellRect(1, Row);
    bool cut = metrics.horizontalAdvance(name) > nameCell.width() - 2 * TextInset;
    int valueRoom = valueCell.width() - 2 * TextInset;
    // Check-box and colour rows lose the box width plus the same 4-pixel gap that PaintCell
    // leaves.
    if (d->PropType == ptBoolean || d->PropType == ptColor) valueRoom -= ValueBoxRect(valueCell).width() + 4;
    // A colour list shows swatches only: its text is never in view.
    cut = cut || d->PropType == ptColors || metrics.horizontalAdvance(value) > valueRoom;
    return cut ? name + QStringLiteral(": ") + value : QString();
}

void TPropertiesEditor::PaintPickListItem(QPainter& Painter, const QRect& Rect, const QString& Text,
                                          bool Selected) {
    Painter.fillRect(Rect,
                     Selected ? palette().color(QPalette::Highlight) : ToQColor(FDropListColor, Qt::white));
    QRect textRect = Rect.adjusted(3, 0, -3, 0);
    const int32_t current = Row();
    if (const auto d = RowDefine(current)) {
        const int32_t count = std::clamp(d->Number, 0, MaxSlots);
        const String value = Cells(1, current);
        const String item = Text.toStdU16String();
        int32_t slot = 0;
        // The list offers colours when the row is a colour row, or a colour list whose current
        // value is a slot item (IsSlotItem also gives that slot's index). Otherwise a colour list
        // offers its slots.
        const bool colorStage =
            d->PropType == ptColor || (d->PropType == ptColors && IsSlotItem(value, count, &slot));
        const bool slotStage = d->PropType == ptColors && !colorStage;
        if (colorStage || slotStage) {
            const int side = std::max(0, Rect.height() - 4);
            QRect swatch(Rect.left() + 2, Rect.top() + 2, side, side);
            TColor color;
            if (slotStage) {
                // In the slot stage the swatch is 6 pixels narrower than the square, at least 1
                // pixel wide.
                swatch.setWidth(std::max(1, side - 6));
                int32_t itemSlot = 0;
                const bool known = IsSlotItem(item, count, &itemSlot);
                const TColor slotDefault =
                    known ? TextToColor(ColorsItem(d->DefaultValue, count, itemSlot, u"clBlack"), clBlack)
                          : clBlack;
                // A slot item's colour is read from its text after the first three characters.
                // Shorter items fall back to the slot's default colour.
                color = TextToColor(item.size() > 3 ? item.substr(3) : String(), slotDefault);
            } else {
                const TMarkerTexts markers = MarkerTexts(*d);
                // The Default marker shows the row's default colour, or for a colour list the
                // selected slot's default item. The Custom marker shows CustomValue. Any other
                // item is parsed as a colour itself.
                if (d->AllowDefault && IsMarker(item, markers.Default))
                    color = d->PropType == ptColor
                                ? TextToColor(d->DefaultValue, clBlack)
                                : TextToColor(ColorsItem(d->DefaultValue, count, slot, u"clBlack"), clBlack);
                else if (d->AllowCustom && IsMarker(item, markers.Custom))
                    color = TextToColor(d->CustomValue, clBlack);
                else
                    color = TextToColor(item, 0xFFFFFF);
            }
            const QRect visual = QStyle::visualRect(layoutDirection(), Rect, swatch);
            DrawFramedBox(Painter, visual, ToQColor(color, Qt::black), Qt::black);
            // The item text starts 3 pixels after the swatch.
            textRect.setLeft(swatch.right() + 1 + 3);
        }
    }
    QColor textColor = palette().color(Selected ? QPalette::HighlightedText : QPalette::Text);
    // DropTextColor applies only to unselected items, and only when it is set to something other
    // than clDefault.
    if (!Selected && FDropTextColor != clDefault) textColor = ToQColor(FDropTextColor, Qt::black);
    Painter.setPen(textColor);
    const QString shown =
        Painter.fontMetrics().elidedText(Text, Qt::ElideRight, std::max(0, textRect.width()));
    Painter.drawText(QStyle::visualRect(layoutDirection(), Rect, textRect),
                     QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
                         Qt::TextSingleLine,
                     shown);
}

} // namespace stavora
