#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QDockWidget;
class QMainWindow;
class QScreen;
class WindowZoom;
class ZoomedLook;

// Keeps the main window wholly inside the free area of its screen
// (QScreen::availableGeometry) at every zoom, with the sequence's dock
// docked or not. After each step, each time the dock is shown, hidden,
// docked or floated, and when the window's screen or its free area
// changes: the window draws at the zoom (ZoomedLook.h); the dock, where the
// window would not fit with it under the board, goes beside it (and back
// under it once it fits there again); a floating dock and the window are
// moved onto the screen; and the steps at which the window would not fit are
// offered disabled, with the reason (WindowZoom::Offer), a step shown that
// no longer fits going down to one that does.
class ZoomFit : public QObject {
public:
    ZoomFit(QMainWindow& window, WindowZoom& zoom, QDockWidget& dock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    void PlaceDock(const QRect& area);
    bool Fits(const QRect& area) const;
    void FollowScreen();
    void KeepFloatingOnScreen();
    QSize FrameMargins() const;

    QMainWindow& window_;
    WindowZoom& zoom_;
    QDockWidget& dock_;
    ZoomedLook* look_;
    QPointer<QScreen> screen_;
    bool following_ = false;
    // The dock went beside the board because it did not fit under it.
    bool movedBeside_ = false;
};
