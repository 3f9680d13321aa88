/*
 * A one-row, horizontally scrolling list view of frames, drawn by FrameDelegate, with extended
 * selection. Drops carrying the model's frame MIME type are turned by GapAt into a gap index and
 * passed to the model's dropMimeData as a move. Drags carrying anything else are ignored. Keys of
 * enabled actions added to the strip are claimed during ShortcutOverride and triggered in
 * keyPressEvent, so on the strip these actions win over window shortcuts with the same key.
 */
#include "sequence/FrameStrip.h"

#include "FrameStripModel.h"
#include "sequence/FrameDelegate.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

FrameStrip::FrameStrip(FrameStripModel& model, QWidget* parent)
    : QListView(parent), model_(model)
{
    setObjectName(QStringLiteral("FrameStrip"));
    setAccessibleName(QStringLiteral("Bilder der Folge"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    // Lets the view lay out every frame from a single size hint.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delegate_ = new FrameDelegate(this);
    setItemDelegate(delegate_);
    setDragDropMode(QAbstractItemView::InternalMove);
    viewport()->setAcceptDrops(true);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setModel(&model_);
}

QSize FrameStrip::sizeHint() const
{
    const QSize frame = delegate_->FrameSize(fontMetrics());
    // As many as fit under the board, so the dock is no wider than it.
    const int frames = 5;
    return {frame.width() * frames + 2 * frameWidth(),
            frame.height() + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth()};
}

void FrameStrip::SetZoom(qreal zoom)
{
    delegate_->SetZoom(zoom);
    updateGeometry();
    // The frames' size changed with the zoom, so their positions are laid out again.
    scheduleDelayedItemsLayout();
}

int FrameStrip::GapAt(QPoint point) const
{
    const int rows = model_.rowCount();
    const QModelIndex under = indexAt(point);
    if (under.isValid()) {
        const QRect place = visualRect(under);
        // Over frame 3, a point left of its centre gives gap 3 (before it) and a point right of
        // the centre gives gap 4 (after it).
        return point.x() < place.center().x() ? under.row() : under.row() + 1;
    }
    // Left of the first frame or right of the last.
    if (rows == 0 || point.x() < visualRect(model_.index(0)).left())
        return 0;
    return rows;
}

// A frame of the strip is taken wherever its drag came from, so the drop
// does not depend on which view Qt names as the drag's source.
void FrameStrip::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(FrameStripModel::FrameMimeType))) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
    // Set after the base handler, which may choose another action, so the drag always shows a
    // move.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void FrameStrip::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(FrameStripModel::FrameMimeType))) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void FrameStrip::dropEvent(QDropEvent* event)
{
    const int gap = GapAt(event->position().toPoint());
    // The gap is used as the row, in column 0 under the root, instead of the drop position Qt
    // would compute.
    if (model_.dropMimeData(event->mimeData(), Qt::MoveAction, gap, 0, QModelIndex())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Ends the drag's own state and its drop indicator.
    setState(NoState);
    stopAutoScroll();
    viewport()->update();
}


QAction* FrameStrip::OwnAction(const QKeyEvent& key) const
{
    // The pressed key with its modifiers, compared as a single-key sequence against each action's
    // shortcuts.
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

bool FrameStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing a
        // window shortcut. Select-all is kept, so the list's own selection of all frames still
        // works.
        if (OwnAction(*key) != nullptr || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void FrameStrip::keyPressEvent(QKeyEvent* event)
{
    if (QAction* action = OwnAction(*event)) {
        // Triggered here, because accepting the override kept Qt's shortcut handling from
        // triggering it.
        action->trigger();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
