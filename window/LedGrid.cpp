/*
 * Builds the grid holder and its toggles and keeps the grid's single Tab stop. The holder covers
 * the union of the first and last toggle's rectangles, and each toggle is placed relative to it by
 * subtracting the holder's position.
 */
#include "LedGrid.h"

#include "Colours.h"
#include "Layout.h"
#include "LedToggle.h"

#include <QPaintEvent>
#include <QPainter>

LedGrid::LedGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LedGrid"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(ToPixels(LedToggleTwips(1)).united(ToPixels(LedToggleTwips(LedCount))));
    for (int led = 1; led <= LedCount; ++led) {
        auto* toggle = new LedToggle(led, this);
        toggle->setObjectName(QStringLiteral("Check%1").arg(led));
        toggle->setGeometry(ToPixels(LedToggleTwips(led)).translated(-pos()));
        toggles_[led - 1] = toggle;
    }
    // LED 1 is the Tab stop at start, and FocusLed moves this one stop.
    tabStop_ = toggles_.front();
    tabStop_->setFocusPolicy(Qt::TabFocus);
}

int LedGrid::LedAt(QPoint point) const
{
    const auto* toggle = qobject_cast<const LedToggle*>(childAt(point));
    return toggle == nullptr ? 0 : toggle->Led();
}

void LedGrid::SetPattern(const LedPattern& pattern)
{
    for (int led = 1; led <= LedCount; ++led)
        Toggle(led)->setChecked(pattern[led - 1]);
}

void LedGrid::FocusLed(int led)
{
    LedToggle* next = Toggle(led);
    next->setFocusPolicy(Qt::TabFocus);
    next->setFocus(Qt::OtherFocusReason);
    // The old stop loses Tab focus so that only one toggle keeps it. When the same LED is focused
    // again this is skipped, because otherwise it would take its own policy back.
    if (next != tabStop_) {
        tabStop_->setFocusPolicy(Qt::NoFocus);
        tabStop_ = next;
    }
}

void LedGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Colours::WindowBackground);
}
