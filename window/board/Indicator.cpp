/*
 * Keeps one LED indicator's place and state for the picture that paints it. SetZoom rescales the
 * place, and SetLit and SetGhost report whether a repaint is needed. Paint draws the square and
 * leaves the painter's transform as it found it.
 */
#include "board/Indicator.h"

#include "look/Colours.h"
#include "look/Layout.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

Indicator::Indicator(int led, const QRect& place, QWidget* picture)
    : QObject(picture), led_(led), placeAtFull_(place), place_(place)
{
}

void Indicator::SetZoom(qreal zoom)
{
    // The place is always derived from the 100 % place, so zooming to 1.5 and then to 2 gives
    // twice the full size, not three times.
    place_ = Zoomed(placeAtFull_, zoom);
}

bool Indicator::SetLit(bool lit)
{
    // An unchanged state returns false and tells screen readers nothing.
    if (lit == lit_)
        return false;
    lit_ = lit;
    // Sent after lit_ is stored, so a screen reader that asks for the description hears the new
    // "an" or "aus".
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
    // Drawn in the square's own pixels, scaled to fill its place at the
    // zoom, so the border grows too.
    const QTransform picture = painter.worldTransform();
    // For example, a square 12 pixels wide at full size and placed 18 wide at 150 % gives a scale
    // of 1.5.
    const qreal scale = static_cast<qreal>(place_.width()) / placeAtFull_.width();
    painter.translate(place_.topLeft());
    painter.scale(scale, scale);
    const QRect square(QPoint(0, 0), placeAtFull_.size());
    painter.fillRect(square, border);
    painter.fillRect(square.adjusted(1, 1, -1, -1), lit_     ? Colours::IndicatorLit
                                                    : ghost_ ? Colours::IndicatorGhost
                                                             : Colours::IndicatorDark);
    // Restored so the next indicator painted with this painter starts from the picture's
    // coordinates.
    painter.setWorldTransform(picture);
}
