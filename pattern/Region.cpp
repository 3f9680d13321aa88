/*
 * Cuts rectangles out of a 12 × 10 LED pattern, edits them and lays them back, and turns them into
 * text and back. RegionOf copies a box into a row-major Region. An edit maps that Region to a new
 * one, and WithRegion writes the result onto a copy of the pattern at a given top-left, dropping
 * LEDs that fall off the board; WithBoxSwitched and EditedWithin chain these three steps. The
 * picture and placed-text functions write a Region as '#' and '.' lines and read it back, checking
 * the board's limits on reading.
 */
#include "Region.h"

#include <algorithm>

namespace {

// The region in which LED (column, row) takes the state of the LED that
// `from` names for it.
template <typename Source>
Region Remapped(const Region& region, Source from)
{
    // Copying the region gives a result of the right size whose cells are then overwritten; every
    // read goes to the unchanged `region`, so a cell already written is never read as a source.
    Region result = region;
    for (int row = 0; row < region.rows; ++row)
        for (int column = 0; column < region.columns; ++column) {
            const auto [fromColumn, fromRow] = from(column, row);
            result.leds[row * region.columns + column] = region.At(fromColumn, fromRow);
        }
    return result;
}

Region Uniform(const Region& region, bool on)
{
    Region result = region;
    std::fill(result.leds.begin(), result.leds.end(), on);
    return result;
}

} // namespace

bool BoardBox::Contains(int led) const
{
    const int column = ColumnOfLed(led);
    const int row = RowOfLed(led);
    return column >= left && column <= right && row >= top && row <= bottom;
}

BoardBox BoxBetween(int first, int last)
{
    // Example: LEDs at column 5 row 7 and column 2 row 3 give left 2, top 3, right 5, bottom 7,
    // whichever of them comes first.
    return {std::min(ColumnOfLed(first), ColumnOfLed(last)), std::min(RowOfLed(first), RowOfLed(last)),
            std::max(ColumnOfLed(first), ColumnOfLed(last)), std::max(RowOfLed(first), RowOfLed(last))};
}

Region RegionOf(const LedPattern& pattern, const BoardBox& box)
{
    Region region{box.Columns(), box.Rows(), {}};
    region.leds.reserve(static_cast<std::size_t>(box.Columns() * box.Rows()));
    for (int row = box.top; row <= box.bottom; ++row)
        for (int column = box.left; column <= box.right; ++column)
            region.leds.push_back(pattern[LedAt(column, row) - 1]);
    return region;
}

LedPattern WithRegion(const LedPattern& pattern, const Region& region, int left, int top)
{
    LedPattern result = pattern;
    for (int row = 0; row < region.rows; ++row)
        for (int column = 0; column < region.columns; ++column) {
            const int boardColumn = left + column;
            const int boardRow = top + row;
            // Cells off the board are skipped: a 3-column region placed at left 11 writes columns
            // 11 and 12 and drops its third column.
            if (boardColumn >= 1 && boardColumn <= ColumnCount && boardRow >= 0 && boardRow < RowCount)
                result[LedAt(boardColumn, boardRow) - 1] = region.At(column, row);
        }
    return result;
}

LedPattern WithBoxSwitched(const LedPattern& pattern, const BoardBox& box, bool on)
{
    return WithRegion(pattern, Uniform(RegionOf(pattern, box), on), box.left, box.top);
}

LedPattern EditedWithin(const LedPattern& pattern, const BoardBox& box, Region (*edit)(const Region&))
{
    // The edited region is laid back at the box's top-left, so an edit that keeps the size
    // replaces exactly the box.
    return WithRegion(pattern, edit(RegionOf(pattern, box)), box.left, box.top);
}

Region RegionInverted(const Region& region)
{
    Region result = region;
    result.leds.flip();
    return result;
}

Region RegionLit(const Region& region) { return Uniform(region, true); }
Region RegionDark(const Region& region) { return Uniform(region, false); }

Region RegionShiftedLeft(const Region& region)
{
    // Each LED takes the state of its right neighbour, so the content moves one column left and
    // the first column wraps to the last: with 3 columns, column 2 reads column 0.
    return Remapped(region, [&](int column, int row) { return std::pair{(column + 1) % region.columns, row}; });
}

Region RegionShiftedRight(const Region& region)
{
    return Remapped(region, [&](int column, int row) {
        // Adding `columns` before subtracting keeps the value non-negative, so column 0 reads
        // column `columns` - 1.
        return std::pair{(column + region.columns - 1) % region.columns, row};
    });
}

Region RegionShiftedUp(const Region& region)
{
    return Remapped(region, [&](int column, int row) { return std::pair{column, (row + 1) % region.rows}; });
}

Region RegionShiftedDown(const Region& region)
{
    return Remapped(region,
                    [&](int column, int row) { return std::pair{column, (row + region.rows - 1) % region.rows}; });
}

Region RegionMirroredLeftRight(const Region& region)
{
    return Remapped(region, [&](int column, int row) { return std::pair{region.columns - 1 - column, row}; });
}

Region RegionMirroredTopBottom(const Region& region)
{
    return Remapped(region, [&](int column, int row) { return std::pair{column, region.rows - 1 - row}; });
}

std::pair<int, int> PieceKeptOnBoard(int columns, int rows, int left, int top)
{
    // A 3-column piece may start at column -1 at the least, leaving its third LED on column 1, and
    // at column 12 at the most; rows likewise run from 1 - rows to RowCount - 1.
    return {std::clamp(left, 2 - columns, ColumnCount), std::clamp(top, 1 - rows, RowCount - 1)};
}

std::string RegionPicture(const Region& region)
{
    std::string text;
    for (int row = 0; row < region.rows; ++row) {
        for (int column = 0; column < region.columns; ++column)
            text += region.At(column, row) ? '#' : '.';
        text += '\n';
    }
    return text;
}

std::optional<Region> RegionFromPicture(std::string_view text)
{
    Region region;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // An empty line anywhere refuses the whole text, and so does a second line feed at the
        // end.
        if (line.empty() || line.size() > static_cast<std::size_t>(ColumnCount))
            return std::nullopt;
        if (region.rows == 0)
            region.columns = static_cast<int>(line.size());
        if (line.size() != static_cast<std::size_t>(region.columns) || region.rows == RowCount)
            return std::nullopt;
        for (char led : line) {
            if (led != '#' && led != '.')
                return std::nullopt;
            region.leds.push_back(led == '#');
        }
        ++region.rows;
    }
    if (region.rows == 0)
        return std::nullopt;
    return region;
}

std::string PlacedRegionText(const PlacedRegion& placed)
{
    // Columns go out as they are and rows counted from 1: left 3 and top 0 give the line "3 1".
    return std::to_string(placed.left) + ' ' + std::to_string(placed.top + 1) + '\n' + RegionPicture(placed.region);
}

std::optional<PlacedRegion> PlacedRegionFromText(std::string_view text)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view place = text.substr(0, end);
    int left = 0;
    int top = 0;
    std::size_t at = 0;
    const auto number = [&](int& value) {
        const std::size_t start = at;
        // At most three digits are read, so the value stays below 1000; a fourth digit then stands
        // where the space or the line's end must be, and the text is refused.
        while (at < place.size() && at - start < 3 && place[at] >= '0' && place[at] <= '9')
            value = value * 10 + (place[at++] - '0');
        return at > start;
    };
    if (!number(left) || at >= place.size() || place[at++] != ' ' || !number(top) || at != place.size())
        return std::nullopt;
    std::optional<Region> region = RegionFromPicture(text.substr(end + 1));
    // The whole piece must lie on the board, unlike WithRegion's cut-off: at column 11, a 3-column
    // region would reach column 13 and is refused.
    if (!region || left < 1 || top < 1 || left + region->columns - 1 > ColumnCount
        || top + region->rows - 1 > RowCount)
        return std::nullopt;
    return PlacedRegion{*region, left, top - 1};
}
