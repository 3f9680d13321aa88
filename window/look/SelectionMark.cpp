/*
 * Draws a selection outline twice with the same two-pixel square-capped pen, first solid black,
 * then white dashes over it, so the black shows between the dashes. The outline is clamped to the
 * widget's area, and SelectionMarkBounds gives the rectangle that must be repainted.
 */
#include "look/SelectionMark.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Two pixels outside the squares: inside the gap between two LEDs.
constexpr int Gap = 2;
constexpr int Width = 2;

// Left and top move out by 3, right and bottom by 2: LEDs spanning 10 to 26 get an outline from 7
// to 28.
QRect Outline(const QRect& leds) { return leds.adjusted(-Gap - 1, -Gap - 1, Gap, Gap); }

// The pen's line stays inside the area.
QRect Within(const QRect& outline, const QRect& area)
{
    // Width / 2 is 1: the pen, centred on the line, reaches one pixel to either side, so the line
    // is kept one pixel inside the area.
    const QRect inner = area.adjusted(Width / 2, Width / 2, -Width / 2, -Width / 2);
    return {QPoint(std::max(outline.left(), inner.left()), std::max(outline.top(), inner.top())),
            QPoint(std::min(outline.right(), inner.right()), std::min(outline.bottom(), inner.bottom()))};
}

} // namespace

void PaintSelectionMark(QPainter& painter, const QRect& leds, const QRect& area)
{
    const QRect outline = Within(Outline(leds), area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(outline);
    pen.setColor(Qt::white);
    pen.setDashPattern({2, 2});
    painter.setPen(pen);
    painter.drawRect(outline);
    painter.restore();
}

QRect SelectionMarkBounds(const QRect& leds)
{
    // Grows by the pen width and one pixel more to the right and bottom, covering the pen's spread
    // and its square caps.
    return Outline(leds).adjusted(-Width, -Width, Width + 1, Width + 1);
}
