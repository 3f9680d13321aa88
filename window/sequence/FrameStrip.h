#pragma once

#include <QListView>

class FrameStripModel;

// The strip of the sequence window (FrameStrip): every frame in order from
// left to right, one row that scrolls, drawn by FrameDelegate from
// FrameStripModel; its current index is the document's current frame. A
// frame dragged within the strip is dropped into the gap nearest the
// pointer; anything else dragged onto it goes to the window.
class FrameStrip : public QListView {
    Q_OBJECT

public:
    FrameStrip(FrameStripModel& model, QWidget* parent);

    // The gap nearest a point of the viewport: 0 before the first frame,
    // rowCount() after the last.
    int GapAt(QPoint point) const;

    QSize sizeHint() const override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FrameStripModel& model_;
};
