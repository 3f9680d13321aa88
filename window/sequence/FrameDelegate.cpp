#include "sequence/FrameDelegate.h"

#include "FrameStripModel.h"
#include "look/Colours.h"

#include <QPainter>
#include <QPen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// An LED's square, the gap around it and the margin around the picture, in
// device-independent pixels at 100 %.
constexpr int LedSquare = 4;
constexpr int LedGap = 1;
constexpr int Margin = 4;

// The little board at a zoom, in whole pixels: every LED a square of the
// same size, the same gap after each.
struct Board {
    int square;
    int gap;
    int margin;

    int Pitch() const { return square + gap; }
    QSize Size() const { return {ColumnCount * Pitch() + gap, RowCount * Pitch() + gap}; }
};

Board BoardAt(qreal zoom)
{
    const auto whole = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    return {whole(LedSquare), whole(LedGap), whole(Margin)};
}

QString Caption(int number, int durationMs)
{
    return QStringLiteral("%1 · %2 ms").arg(number).arg(durationMs);
}

} // namespace

FrameDelegate::FrameDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize FrameDelegate::FrameSize(const QFontMetrics& metrics) const
{
    const Board board = BoardAt(zoom_);
    // Wide enough for the longest caption a sequence can have.
    const int captionWidth = metrics.horizontalAdvance(Caption(int(SequenceMaxFrames), FrameMaxDurationMs));
    return {std::max(board.Size().width(), captionWidth) + 2 * board.margin,
            board.Size().height() + metrics.height() + 3 * board.margin};
}

QSize FrameDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return FrameSize(option.fontMetrics);
}

void FrameDelegate::SetZoom(qreal zoom)
{
    zoom_ = zoom;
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

    const Board board = BoardAt(zoom_);
    const QRect picture(QPoint(area.left() + (area.width() - board.Size().width()) / 2, area.top() + board.margin),
                        board.Size());
    painter->fillRect(picture, Colours::FrameBoard);
    for (int led = 1; led <= LedCount; ++led) {
        const QRect square(picture.left() + board.gap + (ColumnOfLed(led) - 1) * board.Pitch(),
                           picture.top() + board.gap + RowOfLed(led) * board.Pitch(), board.square, board.square);
        painter->fillRect(square, frame.pattern[led - 1] ? Colours::IndicatorLit : Colours::IndicatorDark);
    }

    const QRect caption(area.left(), picture.bottom() + board.margin, area.width(),
                        area.bottom() - picture.bottom() - board.margin);
    painter->setPen(palette.color(current ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, Caption(index.row() + 1, frame.durationMs));

    // The keyboard's frame: a dashed ring inside its edge, drawn here rather
    // than by the style, which shows it only after a Tab and then in a
    // colour near the current frame's.
    if (option.state & QStyle::State_HasFocus) {
        const int width = std::max(1, static_cast<int>(std::lround(2 * zoom_)));
        QPen ring(palette.color(current ? QPalette::HighlightedText : QPalette::Text), width, Qt::DashLine);
        ring.setCapStyle(Qt::FlatCap);
        painter->setPen(ring);
        painter->setBrush(Qt::NoBrush);
        const int inset = width / 2 + 1;
        painter->drawRect(area.adjusted(inset, inset, -inset - (width % 2), -inset - (width % 2)));
    }
    painter->restore();
}
