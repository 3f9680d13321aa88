#pragma once

#include <QStyledItemDelegate>

// Draws a frame of the strip (FrameStripModel): a small picture of the
// board, each LED a square lit or dark red, and under it the frame's number
// and duration ("3 · 200 ms"). The current frame stands on the selection's
// colour. Every frame has the same size, so the strip lays out 10 000 of
// them at once. At a zoom of the window the picture is that much larger,
// each LED a square of whole pixels.
class FrameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FrameDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The size of every frame in a view of this font.
    QSize FrameSize(const QFontMetrics& metrics) const;

    // The window's zoom (1.5 for 150 %); 1 at start.
    void SetZoom(qreal zoom);

private:
    qreal zoom_ = 1;
};
