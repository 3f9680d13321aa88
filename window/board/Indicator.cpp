#include "board/Indicator.h"

#include "look/Colours.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

Indicator::Indicator(int led, const QRect& place, QWidget* picture)
    : QObject(picture), led_(led), place_(place)
{
}

bool Indicator::SetLit(bool lit)
{
    if (lit == lit_)
        return false;
    lit_ = lit;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    return true;
}

bool Indicator::SetGhost(bool ghost)
{
    if (ghost == ghost_)
        return false;
    ghost_ = ghost;
    // A lit LED shows no ghost.
    return !lit_;
}

void Indicator::Paint(QPainter& painter, const QColor& border) const
{
    painter.fillRect(place_, border);
    painter.fillRect(place_.adjusted(1, 1, -1, -1), lit_     ? Colours::IndicatorLit
                                                     : ghost_ ? Colours::IndicatorGhost
                                                              : Colours::IndicatorDark);
}
