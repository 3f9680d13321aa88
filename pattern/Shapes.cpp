#include "Shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

int Sign(int value) { return value < 0 ? -1 : 1; }

bool OnBoard(int column, int row)
{
    return column >= 1 && column <= ColumnCount && row >= 0 && row < RowCount;
}

void Light(LedPattern& leds, int column, int row) { leds[LedAt(column, row) - 1] = true; }

// Integer steps from one LED to the other, one LED per step along the
// longer axis.
LedPattern Line(int first, int last)
{
    int column = ColumnOfLed(first);
    int row = RowOfLed(first);
    const int dx = std::abs(ColumnOfLed(last) - column);
    const int dy = -std::abs(RowOfLed(last) - row);
    const int stepX = Sign(ColumnOfLed(last) - column);
    const int stepY = Sign(RowOfLed(last) - row);
    int error = dx + dy;
    LedPattern leds{};
    for (;;) {
        Light(leds, column, row);
        if (column == ColumnOfLed(last) && row == RowOfLed(last))
            return leds;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            column += stepX;
        }
        if (twice <= dx) {
            error += dx;
            row += stepY;
        }
    }
}

struct Box {
    int left, top, right, bottom;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Contains(int column, int row) const
    {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
};

Box BoxOf(int first, int last)
{
    return {std::min(ColumnOfLed(first), ColumnOfLed(last)), std::min(RowOfLed(first), RowOfLed(last)),
            std::max(ColumnOfLed(first), ColumnOfLed(last)), std::max(RowOfLed(first), RowOfLed(last))};
}

// Whether the LED's centre lies in the ellipse inscribed in the box. In
// doubled coordinates from the box's centre every value is whole, so the
// shape is exactly symmetric in both axes.
bool InEllipse(const Box& box, int column, int row)
{
    if (!box.Contains(column, row))
        return false;
    const long x = 2L * column - box.left - box.right;
    const long y = 2L * row - box.top - box.bottom;
    const long w = box.Width();
    const long h = box.Height();
    // The middle row and column always belong to it, so that even a thin
    // ellipse reaches every side of its box.
    return std::abs(x) <= 1 || std::abs(y) <= 1 || x * x * h * h + y * y * w * w <= w * w * h * h;
}

template <typename Inside>
LedPattern Area(const Box& box, Inside inside, bool filled)
{
    LedPattern leds{};
    for (int column = box.left; column <= box.right; ++column)
        for (int row = box.top; row <= box.bottom; ++row) {
            if (!inside(column, row))
                continue;
            // The outline: an LED inside with a side neighbour outside.
            const bool edge = !inside(column - 1, row) || !inside(column + 1, row) || !inside(column, row - 1)
                              || !inside(column, row + 1);
            if (filled || edge)
                Light(leds, column, row);
        }
    return leds;
}

} // namespace

LedPattern ShapeLeds(Shape shape, int first, int last)
{
    const Box box = BoxOf(first, last);
    const auto inBox = [&box](int column, int row) { return box.Contains(column, row); };
    const auto inEllipse = [&box](int column, int row) { return InEllipse(box, column, row); };
    switch (shape) {
    case Shape::Line:
        return Line(first, last);
    case Shape::Rectangle:
        return Area(box, inBox, false);
    case Shape::FilledRectangle:
        return Area(box, inBox, true);
    case Shape::Ellipse:
        return Area(box, inEllipse, false);
    case Shape::FilledEllipse:
        return Area(box, inEllipse, true);
    }
    return {};
}

LedPattern WithShape(const LedPattern& pattern, Shape shape, int first, int last, bool on)
{
    const LedPattern covered = ShapeLeds(shape, first, last);
    LedPattern result = pattern;
    for (int led = 0; led < LedCount; ++led)
        if (covered[led])
            result[led] = on;
    return result;
}

int ConstrainedLast(Shape shape, int first, int last)
{
    const int column = ColumnOfLed(first);
    const int row = RowOfLed(first);
    const int dx = ColumnOfLed(last) - column;
    const int dy = RowOfLed(last) - row;
    if (shape == Shape::Line) {
        // Nearer the axis than 22.5 degrees (tan ≈ 0.4) stays on it.
        if (5 * std::abs(dy) < 2 * std::abs(dx))
            return LedAt(column + dx, row);
        if (5 * std::abs(dx) < 2 * std::abs(dy))
            return LedAt(column, row + dy);
    }
    const int stepX = Sign(dx);
    const int stepY = Sign(dy);
    const int roomX = stepX > 0 ? ColumnCount - column : column - 1;
    const int roomY = stepY > 0 ? RowCount - 1 - row : row;
    const int side = std::min({std::max(std::abs(dx), std::abs(dy)), roomX, roomY});
    return LedAt(column + stepX * side, row + stepY * side);
}

LedPattern Filled(const LedPattern& pattern, int led)
{
    const bool from = pattern[led - 1];
    LedPattern result = pattern;
    // Each LED goes on the stack once: it is switched as it is pushed.
    std::array<int, LedCount> stack{};
    int size = 0;
    stack[size++] = led;
    result[led - 1] = !from;
    while (size > 0) {
        const int at = stack[--size];
        const int column = ColumnOfLed(at);
        const int row = RowOfLed(at);
        for (const auto& [nc, nr] : {std::pair{column - 1, row}, std::pair{column + 1, row},
                                     std::pair{column, row - 1}, std::pair{column, row + 1}}) {
            if (!OnBoard(nc, nr) || result[LedAt(nc, nr) - 1] != from)
                continue;
            result[LedAt(nc, nr) - 1] = !from;
            stack[size++] = LedAt(nc, nr);
        }
    }
    return result;
}
