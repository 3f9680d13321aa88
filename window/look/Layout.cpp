/*
 * Turns the window's twip positions into pixel rectangles. Toggles and indicators are computed
 * from a start, a step and a size for each grid, the other controls are looked up by name, and
 * every value is divided by 15. At a zoom each edge is then rounded by itself. A compile-time
 * check makes sure that every twip value divides by 15 exactly.
 */
#include "look/Layout.h"

#include "LedPattern.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// In pixels: toggles start 224 across and 32 down, one every 24 pixels, each 17 square.
constexpr int LedToggleLeft = 3360;
constexpr int LedToggleTop = 480;
constexpr int LedToggleStep = 360;
constexpr int LedToggleSize = 255;

// In pixels: indicators start 16 across and 72 down, one every 16 pixels, each 9 square.
constexpr int IndicatorLeft = 240;
constexpr int IndicatorTop = 1080;
constexpr int IndicatorStep = 240;
constexpr int IndicatorSize = 135;

constexpr bool WholePixels(const TwipRect& twips)
{
    return twips.left % TwipsPerPixel == 0 && twips.top % TwipsPerPixel == 0 &&
           twips.width % TwipsPerPixel == 0 && twips.height % TwipsPerPixel == 0;
}

constexpr bool AllWholePixels()
{
    for (const FixedControl& control : FixedControls)
        if (!WholePixels(control.twips))
            return false;
    // The start, step and size are packed into a TwipRect only so that the same divisibility check
    // covers them.
    return WholePixels(ClientAreaTwips) && WholePixels({LedToggleLeft, LedToggleTop, LedToggleStep, LedToggleSize}) &&
           WholePixels({IndicatorLeft, IndicatorTop, IndicatorStep, IndicatorSize});
}

// Every position falls on a whole pixel, so converting loses nothing.
static_assert(AllWholePixels());

} // namespace

const FixedControl& FixedControlNamed(std::string_view name)
{
    const auto found = std::find_if(FixedControls.begin(), FixedControls.end(),
                                    [name](const FixedControl& control) { return control.name == name; });
    if (found == FixedControls.end())
        throw std::out_of_range("no fixed control of that name");
    return *found;
}

TwipRect LedToggleTwips(int led)
{
    // ColumnOfLed counts from 1, so one is taken off before stepping: LED 1 stands at left 3360.
    // The row is used just as RowOfLed gives it.
    const int column = ColumnOfLed(led) - 1;
    const int row = RowOfLed(led);
    return {LedToggleLeft + LedToggleStep * column, LedToggleTop + LedToggleStep * row, LedToggleSize,
            LedToggleSize};
}

TwipRect IndicatorTwips(int led)
{
    const int column = ColumnOfLed(led) - 1;
    const int row = RowOfLed(led);
    return {IndicatorLeft + IndicatorStep * column, IndicatorTop + IndicatorStep * row, IndicatorSize,
            IndicatorSize};
}

QRect ToPixels(const TwipRect& twips)
{
    // Integer division loses nothing here because of the static_assert above.
    return {twips.left / TwipsPerPixel, twips.top / TwipsPerPixel, twips.width / TwipsPerPixel,
            twips.height / TwipsPerPixel};
}

QRect ToPixels(const TwipRect& twips, qreal zoom)
{
    return Zoomed(ToPixels(twips), zoom);
}

QRect Zoomed(const QRect& pixels, qreal zoom)
{
    // Edges are rounded, not widths. At 1.5 a square ending at 17 and one starting at 17 both put
    // that edge at lround(25.5) = 26, so squares that touch at 100 % still touch.
    const auto edge = [zoom](int at) { return static_cast<int>(std::lround(at * zoom)); };
    const int left = edge(pixels.left());
    const int top = edge(pixels.top());
    return {left, top, edge(pixels.left() + pixels.width()) - left, edge(pixels.top() + pixels.height()) - top};
}
