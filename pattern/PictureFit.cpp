#include "PictureFit.h"

#include <algorithm>

namespace {

struct Share {
    int pixel;
    std::int64_t weight;
};

// For each of `cells` LEDs along one side, the pixels of the `pixels` along
// that side it covers and how much of each. Measured in steps of 1/cells of a
// pixel, pixel i spans [i·cells, (i+1)·cells) and LED c spans
// [c·pixels, (c+1)·pixels), so every share is whole and each LED's add up
// to `pixels`.
std::vector<std::vector<Share>> Shares(int pixels, int cells)
{
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(cells));
    for (int cell = 0; cell < cells; ++cell) {
        const std::int64_t begin = std::int64_t{cell} * pixels;
        const std::int64_t end = begin + pixels;
        for (std::int64_t pixel = begin / cells; pixel * cells < end; ++pixel) {
            const std::int64_t overlap = std::min(end, (pixel + 1) * cells) - std::max(begin, pixel * cells);
            shares[static_cast<std::size_t>(cell)].push_back({static_cast<int>(pixel), overlap});
        }
    }
    return shares;
}

// How many of `room` LEDs a side of `length` takes when its other side of
// `otherLength` fills `otherRoom`, rounded, at least one.
int FittedLength(std::int64_t length, std::int64_t otherLength, std::int64_t otherRoom, int room)
{
    const std::int64_t fitted = (2 * length * otherRoom + otherLength) / (2 * otherLength);
    return static_cast<int>(std::clamp<std::int64_t>(fitted, 1, room));
}

} // namespace

LedPattern FitAndThreshold(const GreyImage& image, int threshold, bool invert)
{
    LedPattern pattern{};
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return pattern;

    // Wider than the board's 12:10 fills its width, else its height.
    const bool wide = std::int64_t{ColumnCount} * image.height <= std::int64_t{RowCount} * image.width;
    const int columns = wide ? ColumnCount : FittedLength(image.width, image.height, RowCount, ColumnCount);
    const int rows = wide ? FittedLength(image.height, image.width, ColumnCount, RowCount) : RowCount;
    const int left = (ColumnCount - columns) / 2;
    const int top = (RowCount - rows) / 2;

    const auto across = Shares(image.width, columns);
    const auto down = Shares(image.height, rows);
    // Mean ≥ threshold, compared without dividing: the weights of one LED
    // add up to width × height.
    const std::int64_t limit = std::int64_t{std::clamp(threshold, 0, 255)} * image.width * image.height;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            std::int64_t sum = 0;
            for (const Share& y : down[static_cast<std::size_t>(row)]) {
                const std::uint8_t* line = image.pixels.data() + static_cast<std::size_t>(y.pixel) * static_cast<std::size_t>(image.width);
                std::int64_t lineSum = 0;
                for (const Share& x : across[static_cast<std::size_t>(column)])
                    lineSum += line[x.pixel] * x.weight;
                sum += lineSum * y.weight;
            }
            pattern[LedAt(left + column + 1, top + row) - 1] = (sum >= limit) != invert;
        }
    }
    return pattern;
}
