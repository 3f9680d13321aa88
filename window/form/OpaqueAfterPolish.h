#pragma once

#include <QEvent>
#include <QWidget>

// Styles that round their buttons' corners (Fusion does) mark every button
// see-through and hover-sensitive when they polish it. A control that paints
// each of its pixels itself and looks the same under the mouse derives from
// OpaqueAfterPolish<its Qt base> and takes both back, so a change repaints
// the control alone, not the window behind it.
template <typename Base>
class OpaqueAfterPolish : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::Polish) {
            this->setAttribute(Qt::WA_OpaquePaintEvent);
            this->setAttribute(Qt::WA_Hover, false);
        }
        return handled;
    }
};
