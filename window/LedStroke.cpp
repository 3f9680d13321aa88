/*
 * Turns left-button drags over the toggles into one edit. It filters mouse events on every toggle
 * and switches the pressed toggle to the opposite state. Every toggle crossed while moving gets
 * that same state, and on release the Finish callback gets the pattern before and after with a
 * step name. Points are mapped into the grid, so a drag that leaves the pressed toggle still finds
 * the others.
 */
#include "LedStroke.h"

#include "LedGrid.h"
#include "LedToggle.h"
#include "PatternEdits.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdlib>

namespace {

// The longest step, in pixels, between two points of a sweep that are
// tested for a toggle: less than the grey between two toggles.
constexpr int SweepStep = 2;

bool TextFieldHasFocus()
{
    QWidget* focused = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focused) != nullptr || qobject_cast<QPlainTextEdit*>(focused) != nullptr;
}

} // namespace

LedStroke::LedStroke(LedGrid& grid, Finish finish, QObject* parent)
    : QObject(parent), grid_(grid), finish_(std::move(finish))
{
    for (int led = 1; led <= LedCount; ++led)
        grid_.Toggle(led)->installEventFilter(this);
}

bool LedStroke::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Non-mouse events pass through. Returning true for handled ones keeps the button from seeing
    // the press, so it emits no clicked for a stroke.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* toggle = static_cast<LedToggle*>(watched);
    const QPoint inGrid = toggle->mapTo(&grid_, mouse->position().toPoint());

    switch (type) {
    case QEvent::MouseButtonDblClick:
        // The second press of a double click has begun its own stroke.
        return mouse->button() == Qt::LeftButton;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A press while a stroke is still active ends that stroke first, so its switches stay
        // their own step.
        if (active_)
            End();
        Begin(*toggle, inGrid);
        return true;
    case QEvent::MouseMove:
        if (!active_)
            return false;
        SweepTo(inGrid);
        return true;
    default:
        if (!active_ || mouse->button() != Qt::LeftButton)
            return false;
        SweepTo(inGrid);
        End();
        return true;
    }
}

void LedStroke::Begin(LedToggle& toggle, QPoint inGrid)
{
    // Focus moves to the toggle only out of a text field; otherwise the keyboard stays where it
    // was.
    if (TextFieldHasFocus())
        toggle.setFocus(Qt::MouseFocusReason);
    before_ = grid_.Pattern();
    on_ = !toggle.isChecked();
    active_ = true;
    last_ = inGrid;
    toggle.setChecked(on_);
}

void LedStroke::SweepTo(QPoint inGrid)
{
    const QPoint travel = inGrid - last_;
    // The longer axis is divided by SweepStep and rounded up. A travel of (5, -3) gives (5+1)/2 =
    // 3 points, at a third, two thirds and the end, so no toggle is skipped; zero travel tests
    // nothing.
    const int steps = (std::max(std::abs(travel.x()), std::abs(travel.y())) + SweepStep - 1) / SweepStep;
    for (int step = 1; step <= steps; ++step) {
        if (LedToggle* toggle = ToggleAt(last_ + travel * step / steps))
            toggle->setChecked(on_);
    }
    last_ = inGrid;
}

void LedStroke::End()
{
    active_ = false;
    const LedPattern after = grid_.Pattern();
    int switched = 0;
    int led = 0;
    for (int at = 0; at < LedCount; ++at) {
        if (before_[at] != after[at]) {
            ++switched;
            led = at + 1;
        }
    }
    // A stroke that switched exactly one LED is named after it, while more or none pass 0.
    finish_(before_, after, SwitchStepName(switched == 1 ? led : 0, on_));
}

LedToggle* LedStroke::ToggleAt(QPoint inGrid) const
{
    for (int led = 1; led <= LedCount; ++led)
        if (grid_.Toggle(led)->geometry().contains(inGrid))
            return grid_.Toggle(led);
    return nullptr;
}
