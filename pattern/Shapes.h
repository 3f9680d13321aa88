#pragma once

#include "LedPattern.h"

// Shapes drawn between two LEDs of the board, and the fill of an area. LEDs
// are given by number (1 to 120); a shape lies between its first and last
// LED: a line from one to the other, a rectangle or ellipse in the box the
// two span.

enum class Shape { Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse };

// The LEDs the shape covers, as a pattern with exactly those on.
LedPattern ShapeLeds(Shape shape, int first, int last);

// `pattern` with the shape's LEDs set to `on`, the others kept.
LedPattern WithShape(const LedPattern& pattern, Shape shape, int first, int last, bool on);

// The last LED moved so that the shape is a square or a circle, or a line
// at a multiple of 45 degrees, as near the pointer as the board allows.
int ConstrainedLast(Shape shape, int first, int last);

// The area of LEDs of `led`'s state that touch it side by side (the four
// neighbours), switched to the other state.
LedPattern Filled(const LedPattern& pattern, int led);
