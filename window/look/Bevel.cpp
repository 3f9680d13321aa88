/*
 * Draws a two-colour ring one pixel wide inside a rectangle with four one-pixel fills.
 */
#include "look/Bevel.h"

#include <QPainter>

void DrawRing(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    // The bottom and right edges are drawn last, so the bottom-left and top-right corner pixels
    // take bottomRight.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}
