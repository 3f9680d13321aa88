#include "sequence/FrameDelegate.h"

#include "FrameStripModel.h"
#include "look/Colours.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// An LED's square and the gap after it, in device-independent pixels.
constexpr int LedSquare = 4;
constexpr int LedPitch = LedSquare + 1;
constexpr int Margin = 4;
constexpr QSize PictureSize{ColumnCount * LedPitch + 1, RowCount * LedPitch + 1};

QString Caption(int number, int durationMs)
{
    return QStringLiteral("%1 · %2 ms").arg(number).arg(durationMs);
}

} // namespace

FrameDelegate::FrameDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize FrameDelegate::FrameSize(const QFontMetrics& metrics)
{
    // Wide enough for the longest caption a sequence can have.
    const int captionWidth = metrics.horizontalAdvance(Caption(int(SequenceMaxFrames), FrameMaxDurationMs));
    return {std::max(PictureSize.width(), captionWidth) + 2 * Margin,
            PictureSize.height() + metrics.height() + 3 * Margin};
}

QSize FrameDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return FrameSize(option.fontMetrics);
}

void FrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const FrameStripModel*>(index.model());
    const SequenceFrame& frame = model->Frame(index.row());
    const QRect area = option.rect;
    const bool current = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;

    painter->save();
    if (current)
        painter->fillRect(area, palette.color(QPalette::Highlight));

    const QRect picture(QPoint(area.left() + (area.width() - PictureSize.width()) / 2, area.top() + Margin),
                        PictureSize);
    painter->fillRect(picture, Colours::FrameBoard);
    for (int led = 1; led <= LedCount; ++led) {
        const QRect square(picture.left() + 1 + (ColumnOfLed(led) - 1) * LedPitch,
                           picture.top() + 1 + RowOfLed(led) * LedPitch, LedSquare, LedSquare);
        painter->fillRect(square, frame.pattern[led - 1] ? Colours::IndicatorLit : Colours::IndicatorDark);
    }

    const QRect caption(area.left(), picture.bottom() + Margin, area.width(), area.bottom() - picture.bottom() - Margin);
    painter->setPen(palette.color(current ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, Caption(index.row() + 1, frame.durationMs));

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = area.adjusted(1, 1, -1, -1);
        focus.backgroundColor = palette.color(current ? QPalette::Highlight : QPalette::Base);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
