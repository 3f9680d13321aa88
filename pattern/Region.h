#pragma once

#include "LedPattern.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A rectangle of LEDs cut from the board: a selection, and the piece it
// gives to copy, move and paste. Columns count 1 to 12 from the left, rows
// 0 to 9 from the top, as for LEDs.

struct BoardBox {
    int left = 1;
    int top = 0;
    int right = ColumnCount;
    int bottom = RowCount - 1;

    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
    bool Contains(int led) const;
    bool operator==(const BoardBox&) const = default;
};

// The box two LEDs span, whichever corners they are.
BoardBox BoxBetween(int first, int last);

// The LEDs of a box, row by row from the top, each row from the left.
struct Region {
    int columns = 0;
    int rows = 0;
    std::vector<bool> leds;

    bool At(int column, int row) const { return leds[row * columns + column]; }
    bool operator==(const Region&) const = default;
};

Region RegionOf(const LedPattern& pattern, const BoardBox& box);

// `pattern` with `region` laid on it, its top-left LED at column `left`
// and row `top`; the part outside the board is cut off. `left` and `top`
// may lie off the board.
LedPattern WithRegion(const LedPattern& pattern, const Region& region, int left, int top);

// The LEDs of the box set to `on`, the others kept.
LedPattern WithBoxSwitched(const LedPattern& pattern, const BoardBox& box, bool on);

// `pattern` whose box is replaced by `edit` of it, the rest kept.
LedPattern EditedWithin(const LedPattern& pattern, const BoardBox& box, Region (*edit)(const Region&));

// The edits of the whole pattern, on a region: what leaves one edge of it
// comes back at the other.
Region RegionInverted(const Region& region);
Region RegionLit(const Region& region);
Region RegionDark(const Region& region);
Region RegionShiftedLeft(const Region& region);
Region RegionShiftedRight(const Region& region);
Region RegionShiftedUp(const Region& region);
Region RegionShiftedDown(const Region& region);
Region RegionMirroredLeftRight(const Region& region);
Region RegionMirroredTopBottom(const Region& region);

// The place of a piece of `columns` × `rows` LEDs moved to (`left`,
// `top`), kept so that at least one of its LEDs stays on the board.
std::pair<int, int> PieceKeptOnBoard(int columns, int rows, int left, int top);

// The region as a picture of text, '#' for a lit LED and '.' for a dark
// one, each row a line ended by a line feed.
std::string RegionPicture(const Region& region);
// Such a picture read back: lines of '#' and '.' of one length, CR LF or LF
// or none after the last; at most the board's 12 × 10. Nothing when the
// text is anything else.
std::optional<Region> RegionFromPicture(std::string_view text);

// A region with the place it was cut from, as one program hands it to
// another: a line "column row" (the top-left LED, column 1 to 12 and row
// 1 to 10), then its picture.
struct PlacedRegion {
    Region region;
    int left = 1;
    int top = 0;
    bool operator==(const PlacedRegion&) const = default;
};
std::string PlacedRegionText(const PlacedRegion& placed);
std::optional<PlacedRegion> PlacedRegionFromText(std::string_view text);
