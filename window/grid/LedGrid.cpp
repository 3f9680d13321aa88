/*
 * Holds the grid's LedToggle objects and paints them all in one paint event, either by copying
 * faces drawn once (faces_) or by drawing each toggle's face over the window's background. Toggle
 * places are kept in grid coordinates, so hit tests, repaints and tooltips use them directly. The
 * keyboard position lives in focused_: keys move it through LedAfterKey, and Space only asks for a
 * switch through LedSwitched; the toggle changes when SetPattern is called with the new pattern.
 * SetZoom moves and resizes every toggle and makes the faces be drawn anew.
 */
#include "grid/LedGrid.h"

#include "grid/LedToggle.h"
#include "look/Colours.h"
#include "look/Layout.h"
#include "look/SelectionMark.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

LedGrid::LedGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LedGrid"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    const QRect atFull = GridAt(1);
    setGeometry(atFull);
    for (int led = 1; led <= LedCount; ++led) {
        // Moved by the grid's own top left at zoom 1, so that each toggle's place is in the grid's
        // coordinates.
        auto* toggle = new LedToggle(led, ToPixels(LedToggleTwips(led)).translated(-atFull.topLeft()), this);
        toggle->setObjectName(QStringLiteral("Check%1").arg(led));
        toggles_[led - 1] = toggle;
    }
}

QRect LedGrid::GridAt(qreal zoom)
{
    return ToPixels(LedToggleTwips(1), zoom).united(ToPixels(LedToggleTwips(LedCount), zoom));
}

void LedGrid::SetZoom(qreal zoom)
{
    for (LedToggle* toggle : toggles_)
        toggle->SetZoom(zoom);
    // The faces are sized for the old grid; the next paint draws directly.
    faces_.Forget();
    setGeometry(GridAt(zoom));
    update();
}

int LedGrid::LedAt(QPoint point) const
{
    for (const LedToggle* toggle : toggles_)
        if (toggle->Place().contains(point))
            return toggle->Led();
    return 0;
}

void LedGrid::SetPattern(const LedPattern& pattern)
{
    // Collects the union of every changed square, so that one update covers them all.
    QRect changed;
    for (LedToggle* toggle : toggles_)
        if (toggle->SetChecked(pattern[toggle->Led() - 1]))
            changed |= toggle->Place();
    if (!changed.isNull())
        update(changed);
}

void LedGrid::FocusLed(int led)
{
    if (led != focused_) {
        // Both squares are updated before focused_ changes, because the old square is only found
        // through the old value.
        update(Toggle(focused_)->Place());
        update(Toggle(led)->Place());
        focused_ = led;
        if (hasFocus())
            TellFocus();
        emit FocusMoved(led);
    }
    // Runs even when the LED is unchanged, so calling this also gives the grid the keyboard.
    setFocus(Qt::OtherFocusReason);
}

void LedGrid::SwitchLed(int led)
{
    // Asks for the opposite of the toggle's current state without changing it.
    emit LedSwitched(led, !Toggle(led)->isChecked());
}

void LedGrid::SetMarkedBox(const std::optional<BoardBox>& box)
{
    if (box == marked_)
        return;
    // The old mark's bounds are repainted before marked_ changes and the new mark's after.
    update(SelectionMarkBounds(MarkedLeds()));
    marked_ = box;
    update(SelectionMarkBounds(MarkedLeds()));
}

QRect LedGrid::MarkedLeds() const
{
    if (!marked_)
        return {};
    return Toggle(::LedAt(marked_->left, marked_->top))->Place().united(
        Toggle(::LedAt(marked_->right, marked_->bottom))->Place());
}

bool LedGrid::ShowsFocusRing() const
{
    // The window attribute is set once the keyboard has been used, so a mouse-only user sees no
    // ring.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// A screen reader follows the keyboard from LED to LED inside the grid.
void LedGrid::TellFocus() const
{
    QAccessibleEvent focus(Toggle(focused_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool LedGrid::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int led = LedAt(help->pos());
    if (led == 0) {
        QToolTip::hideText();
        // Ignored, yet returning true keeps the event from being handled again.
        event->ignore();
    } else {
        // Passing the square makes the tip go away once the pointer leaves that LED.
        QToolTip::showText(help->globalPos(), Toggle(led)->toolTip(), this, Toggle(led)->Place());
    }
    return true;
}

void LedGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (!faces_.Paint(painter, area, *this, toggles_)) {
        // The widget is opaque-painted, so the background must be filled before drawing the faces.
        painter.fillRect(area, Colours::WindowBackground);
        for (const LedToggle* toggle : toggles_)
            if (area.intersects(toggle->Place()))
                toggle->PaintFace(painter, toggle->isChecked());
    }
    // The ring and the mark are drawn over the faces whichever way they were painted.
    if (ShowsFocusRing() && area.intersects(Toggle(focused_)->Place()))
        Toggle(focused_)->PaintFocusRing(painter);
    if (marked_ && area.intersects(SelectionMarkBounds(MarkedLeds())))
        PaintSelectionMark(painter, MarkedLeds(), rect());
}

void LedGrid::keyPressEvent(QKeyEvent* event)
{
    // Any key shows where the keyboard is, the very first one too.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        // Repainting here makes the ring appear on the very first key press.
        update(Toggle(focused_)->Place());
    }
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        // Held down, it switches once.
        if (!event->isAutoRepeat())
            SwitchLed(focused_);
        event->accept();
        return;
    }
    const int next = LedAfterKey(focused_, event->key(), event->modifiers());
    // A zero from LedAfterKey means the key is not one the grid moves by, so it is passed on, as
    // Tab is.
    if (next == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    FocusLed(next);
    event->accept();
}

// Only the focused LED's square shows the focus.
void LedGrid::focusInEvent(QFocusEvent*)
{
    update(Toggle(focused_)->Place());
    // After Qt has told a screen reader that the grid has the focus, which
    // it does once this returns.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the focus may have left before the queued call runs.
                if (hasFocus())
                    TellFocus();
            },
            Qt::QueuedConnection);
}

void LedGrid::focusOutEvent(QFocusEvent*)
{
    update(Toggle(focused_)->Place());
}
