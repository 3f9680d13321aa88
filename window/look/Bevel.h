#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// A one-pixel ring along the inside of `rect`: its top and left edges in one
// colour, its bottom and right edges in another, as raised and sunken
// controls are drawn.
void DrawRing(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

namespace BevelColours {

inline const QColor Highlight{255, 255, 255};
inline const QColor Light{223, 223, 223};
inline const QColor Shadow{128, 128, 128};
inline const QColor Dark{0, 0, 0};

} // namespace BevelColours
