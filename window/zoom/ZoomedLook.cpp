#include "zoom/ZoomedLook.h"

#include "look/WindowFonts.h"
#include "look/ZoomStyle.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

ZoomedLook::ZoomedLook(QWidget& window)
    : QObject(&window), window_(window), style_(new ZoomStyle)
{
    style_->setParent(this);
    QCoreApplication::instance()->installEventFilter(this);
}

void ZoomedLook::SetZoom(qreal zoom)
{
    if (zoom == style_->Zoom())
        return;
    style_->SetZoom(zoom);
    Restyle(window_);
    for (QWidget* widget : window_.findChildren<QWidget*>())
        if (IsOfTheWindow(*widget))
            Restyle(*widget);
}

// Its own window is the main window, one of its menus or the dock.
bool ZoomedLook::IsOfTheWindow(const QWidget& widget) const
{
    for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (at == &window_)
            return true;
        if (at->isWindow() && qobject_cast<const QMenu*>(at) == nullptr
            && qobject_cast<const QDockWidget*>(at) == nullptr)
            return false;
    }
    return false;
}

// A widget that has the style already is told that it changed, and lays
// itself out again by the new metrics; polished once is enough.
void ZoomedLook::Restyle(QWidget& widget) const
{
    const bool zoomed = style_->Zoom() != 1;
    if (zoomed && widget.style() == style_) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(&widget, &changed);
    } else if (zoomed || widget.style() == style_) {
        widget.setStyle(zoomed ? style_ : nullptr);
    } else {
        return;
    }
    if (qobject_cast<QMenuBar*>(&widget) != nullptr || qobject_cast<QMenu*>(&widget) != nullptr)
        widget.setFont(ZoomedFont(Fonts().standard, style_->Zoom()));
}

// A widget made while the window is zoomed, before it is first shown.
bool ZoomedLook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish || !watched->isWidgetType() || style_->Zoom() == 1)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->style() != style_ && IsOfTheWindow(*widget))
        Restyle(*widget);
    return false;
}
