/*
 * Watches every object's events application-wide and, when a top-level window is polished, gives
 * it the window palette and the standard window font. A palette or font the window set itself is
 * left in place.
 */
#include "look/WindowLook.h"

#include "look/WindowFonts.h"
#include "look/WindowPalette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowLook::WindowLook(QObject* owner)
    : QObject(owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A window is polished once, just before it is first shown.
bool WindowLook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    // The WA_Set attributes mark a palette or font set explicitly, so those are kept.
    if (!window->testAttribute(Qt::WA_SetPalette))
        window->setPalette(WindowPalette());
    if (!window->testAttribute(Qt::WA_SetFont))
        window->setFont(Fonts().standard);
    return false;
}
