/*
 * Keeps one LED indicator's lit and ghost state and paints it as a bordered square on the picture
 * that owns it; each change repaints only the indicator's rectangle, and the picture's painting
 * calls Paint.
 */
#include "Indicator.h"

#include "Colours.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

Indicator::Indicator(int led, const QRect& place, QWidget* picture)
    : QObject(picture), picture_(*picture), led_(led), place_(place)
{
}

void Indicator::SetLit(bool lit)
{
    // An unchanged state returns early, so it causes no repaint and no screen-reader event.
    if (lit == lit_)
        return;
    lit_ = lit;
    picture_.update(place_);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void Indicator::SetGhost(bool ghost)
{
    if (ghost == ghost_)
        return;
    ghost_ = ghost;
    // A lit LED shows no ghost.
    if (!lit_)
        picture_.update(place_);
}

void Indicator::Paint(QPainter& painter, const QColor& border) const
{
    painter.fillRect(place_, border);
    // The border colour fills the whole place, then the inside, one pixel in, takes the state's
    // colour.
    painter.fillRect(place_.adjusted(1, 1, -1, -1), lit_     ? Colours::IndicatorLit
                                                     : ghost_ ? Colours::IndicatorGhost
                                                              : Colours::IndicatorDark);
}
