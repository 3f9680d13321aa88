#pragma once

#include <QRect>

class QPainter;

// The mark around selected LEDs: black and white dashes, which read on lit
// and dark LEDs alike, drawn in the gap just outside `leds` (the bounds of
// the marked LEDs' squares), kept inside `area` (the widget's own
// rectangle), where it runs over the outer LEDs' edge instead.
void PaintSelectionMark(QPainter& painter, const QRect& leds, const QRect& area);
// What the mark covers, to repaint it.
QRect SelectionMarkBounds(const QRect& leds);
