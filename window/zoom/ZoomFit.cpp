#include "zoom/ZoomFit.h"

#include "look/Layout.h"
#include "zoom/WindowZoom.h"
#include "zoom/ZoomedLook.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Size a widget of `at` pixels would have at another zoom, `ratio` times
// the one it has, to the whole pixel above.
int Scaled(int at, qreal ratio)
{
    return static_cast<int>(std::ceil(at * ratio));
}

// `widget`'s frame moved as little as needed to lie inside `area`, or from
// its top-left corner where it is larger.
void KeepInside(QWidget& widget, const QRect& area)
{
    const QRect frame = widget.frameGeometry();
    const auto clamped = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    const QPoint at(clamped(frame.left(), frame.width(), area.left(), area.width()),
                    clamped(frame.top(), frame.height(), area.top(), area.height()));
    if (at != frame.topLeft())
        widget.move(at);
}

} // namespace

ZoomFit::ZoomFit(QMainWindow& window, WindowZoom& zoom, QDockWidget& dock)
    : QObject(&window), window_(window), zoom_(zoom), dock_(dock), look_(new ZoomedLook(window))
{
    // Beside the board, too, where it does not fit under it.
    dock_.setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    connect(&zoom_, &WindowZoom::StyleChanging, look_, [this](int percent) { look_->SetZoom(percent / 100.0); });
    connect(&zoom_, &WindowZoom::Changed, this, &ZoomFit::Follow);
    // Only while the window is shown: it hides its dock as it closes.
    const auto whileShown = [this] {
        if (window_.isVisible())
            Follow();
    };
    connect(&dock_, &QDockWidget::topLevelChanged, this, whileShown);
    connect(&dock_, &QDockWidget::visibilityChanged, this, whileShown);
    window_.installEventFilter(this);
    dock_.installEventFilter(this);
    FollowScreen();
}

bool ZoomFit::eventFilter(QObject* watched, QEvent* event)
{
    // Once shown, the window has a screen of its own to follow, and the
    // frame the window manager gave it.
    if (watched == &window_ && event->type() == QEvent::Show) {
        connect(window_.windowHandle(), &QWindow::screenChanged, this, &ZoomFit::FollowScreen,
                Qt::UniqueConnection);
        FollowScreen();
    }
    // A floating dock shown again where it was kept.
    if (watched == &dock_ && event->type() == QEvent::Show && dock_.isFloating())
        KeepFloatingOnScreen();
    return false;
}

// No larger than its screen's free area, where it can be smaller, and on it.
void ZoomFit::KeepFloatingOnScreen()
{
    const QRect area = dock_.screen()->availableGeometry();
    const QSize edges = dock_.frameGeometry().size() - dock_.geometry().size();
    const QSize most = (area.size() - edges).expandedTo(dock_.minimumSizeHint());
    if (dock_.width() > most.width() || dock_.height() > most.height())
        dock_.resize(dock_.size().boundedTo(most));
    KeepInside(dock_, area);
}

void ZoomFit::FollowScreen()
{
    if (screen_ != window_.screen()) {
        if (screen_ != nullptr)
            disconnect(screen_, nullptr, this, nullptr);
        screen_ = window_.screen();
        connect(screen_, &QScreen::availableGeometryChanged, this, &ZoomFit::Follow);
    }
    Follow();
}

QSize ZoomFit::FrameMargins() const
{
    if (!window_.isVisible())
        return {};
    return window_.frameGeometry().size() - window_.geometry().size();
}

bool ZoomFit::Fits(const QRect& area) const
{
    const QSize frame = window_.minimumSize() + FrameMargins();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

// Under the board where the window fits so, else beside it.
void ZoomFit::PlaceDock(const QRect& area)
{
    if (dock_.isHidden() || dock_.isFloating())
        return;
    // Beside the board, as narrow as its controls allow: the window is as
    // large as what it holds.
    const auto placeAt = [this](Qt::DockWidgetArea side) {
        if (window_.dockWidgetArea(&dock_) != side)
            window_.addDockWidget(side, &dock_);
        dock_.setMaximumWidth(side == Qt::RightDockWidgetArea ? dock_.minimumSizeHint().width() : QWIDGETSIZE_MAX);
        window_.layout()->activate();
    };
    window_.layout()->activate();
    const Qt::DockWidgetArea side = window_.dockWidgetArea(&dock_);
    if (side == Qt::RightDockWidgetArea) {
        if (!movedBeside_)
            return;
        placeAt(Qt::BottomDockWidgetArea);
        movedBeside_ = !Fits(area);
        if (movedBeside_)
            placeAt(Qt::RightDockWidgetArea);
        return;
    }
    if (Fits(area))
        return;
    placeAt(Qt::RightDockWidgetArea);
    movedBeside_ = true;
    // No better beside: it stays where the user put it.
    if (!Fits(area)) {
        placeAt(Qt::BottomDockWidgetArea);
        movedBeside_ = false;
    }
}

void ZoomFit::Follow()
{
    if (following_ || window_.layout() == nullptr)
        return;
    following_ = true;
    for (;;) {
        const int percent = zoom_.Percent();
        const qreal zoom = percent / 100.0;
        look_->SetZoom(zoom);
        const QRect area = window_.screen()->availableGeometry();
        PlaceDock(area);
        window_.layout()->activate();
        if (window_.isVisible())
            KeepInside(window_, area);
        const bool floating = dock_.isFloating() && dock_.isVisible();
        if (floating)
            KeepFloatingOnScreen();

        // The size at each other step, from the parts at this one; the
        // board and its grid are the layout table's.
        const bool docked = !dock_.isHidden() && !dock_.isFloating();
        const QSize frame = FrameMargins();
        const int menu = window_.menuBar()->sizeHint().height();
        // The status line keeps its height at every step.
        const int status = window_.statusBar()->sizeHint().height();
        const QSize dock = docked ? dock_.sizeHint() : QSize();
        const QSize dockLeast = dock_.minimumSizeHint();
        const int separator = window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
        const QSize shown = window_.minimumSize();
        const QRect dockArea = floating ? dock_.screen()->availableGeometry() : area;
        const QSize dockFrame = floating ? dock_.frameGeometry().size() - dock_.geometry().size() : QSize();

        std::array<QString, ZoomSteps.size()> refusals;
        for (std::size_t at = 0; at < ZoomSteps.size(); ++at) {
            const int step = ZoomSteps[at];
            const qreal ratio = step / qreal(percent);
            const QSize formAt = ToPixels(ClientAreaTwips, step / 100.0).size();
            const int menuAt = Scaled(menu, ratio) + status;
            const auto fits = [&](QSize size) {
                size += frame;
                return size.width() <= area.width() && size.height() <= area.height();
            };
            bool fitting = false;
            if (step == percent) {
                fitting = fits(shown);
            } else if (docked) {
                const int sep = Scaled(separator, ratio);
                const QSize under(std::max(formAt.width(), Scaled(dockLeast.width(), ratio)),
                                  menuAt + formAt.height() + sep + Scaled(dock.height(), ratio));
                const QSize beside(formAt.width() + sep + Scaled(dockLeast.width(), ratio),
                                   menuAt + std::max(formAt.height(), Scaled(dockLeast.height(), ratio)));
                fitting = fits(under) || fits(beside);
            } else {
                fitting = fits(QSize(formAt.width(), menuAt + formAt.height()));
            }
            if (fitting && floating) {
                const QSize least(Scaled(dockLeast.width(), ratio), Scaled(dockLeast.height(), ratio));
                fitting = least.width() + dockFrame.width() <= dockArea.width()
                          && least.height() + dockFrame.height() <= dockArea.height();
            }
            if (!fitting)
                refusals[at] = docked || floating
                                   ? QStringLiteral("Bei %1 % passt das Fenster mit der Bildfolge nicht auf den "
                                                    "Bildschirm.")
                                         .arg(step)
                                   : QStringLiteral("Bei %1 % passt das Fenster nicht auf den Bildschirm.").arg(step);
        }
        zoom_.Offer(refusals);
        if (zoom_.Percent() == percent)
            break;
    }
    following_ = false;
}
