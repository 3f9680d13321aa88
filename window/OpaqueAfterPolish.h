#pragma once

#include <QEvent>
#include <QWidget>

// Styles that round their buttons' corners (Fusion does) mark every button
// see-through and hover-sensitive when they polish it. A control that paints
// each of its pixels itself and looks the same under the mouse takes both
// back, so a change repaints the control alone, not the window behind it.
inline void KeepOpaqueAfterPolish(QWidget& control, const QEvent& event)
{
    if (event.type() != QEvent::Polish)
        return;
    control.setAttribute(Qt::WA_OpaquePaintEvent);
    control.setAttribute(Qt::WA_Hover, false);
}
