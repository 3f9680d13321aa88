#pragma once

#include <QListView>

class FrameDelegate;
class FrameStripModel;
class QAction;
class QKeyEvent;

// The strip of the sequence window (FrameStrip): every frame in order from
// left to right, one row that scrolls, drawn by FrameDelegate from
// FrameStripModel; its current index is the document's current frame. A
// frame dragged within the strip is dropped into the gap nearest the
// pointer; anything else dragged onto it goes to the window. Several frames
// may be chosen (StripChoice). The keys of the actions added to the strip
// (cut, copy and paste of frames) and Ctrl+A are the strip's own while it
// has the keyboard, before any window's. At a zoom of the window its frames
// are drawn that much larger, and the strip is as much higher.
class FrameStrip : public QListView {
    Q_OBJECT

public:
    FrameStrip(FrameStripModel& model, QWidget* parent);

    // The gap nearest a point of the viewport: 0 before the first frame,
    // rowCount() after the last.
    int GapAt(QPoint point) const;

    QSize sizeHint() const override;

    // The window's zoom (1.5 for 150 %); 1 at start.
    void SetZoom(qreal zoom);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* OwnAction(const QKeyEvent& key) const;

    FrameStripModel& model_;
    FrameDelegate* delegate_ = nullptr;
};
