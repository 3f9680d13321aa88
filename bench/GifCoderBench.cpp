// The LZW coding of the animation's frames on one thread: giflib's own coder
// (EGifPutLine) against the program's (GifImageData), frames of the longest
// sequence at 1× and 8×, the time of 10 000 frames reckoned from a share of
// them. Shows why the export codes its frames itself. Prints rows of the
// table that bench/run heads.
//
//   bench_gif_coders [FRAMES]    frames coded at each size, 300 by default
#include "GifCodes.h"
#include "LongSequence.h"
#include "PictureExport.h"

#include <gif_lib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The frame's colour indices as the export draws it.
std::vector<std::uint8_t> Indices(const LedPattern& pattern, int scale)
{
    const QImage image = BoardImage(pattern, scale);
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            indices.push_back(line[x] == LitColour ? 2 : line[x] == DarkColour ? 1 : 0);
    }
    return indices;
}

int CountBytes(GifFileType* gif, const GifByteType*, int length)
{
    *static_cast<std::size_t*>(gif->UserData) += static_cast<std::size_t>(length);
    return length;
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const Sequence sequence = LongSequence();
    const double toAll = static_cast<double>(SequenceMaxFrames) / count;
    for (const int scale : {1, 8}) {
        const int width = ColumnCount * LedSquarePixels * scale;
        const int height = RowCount * LedSquarePixels * scale;
        std::vector<std::vector<std::uint8_t>> frames;
        for (int index = 0; index < count; ++index)
            frames.push_back(Indices(sequence.frames[static_cast<std::size_t>(index)].pattern, scale));

        std::size_t ownBytes = 0;
        const double own = Milliseconds([&] {
            for (const auto& indices : frames)
                ownBytes += static_cast<std::size_t>(GifImageData(indices).size());
        });

        std::size_t giflibBytes = 0;
        int error = 0;
        GifFileType* gif = EGifOpen(&giflibBytes, CountBytes, &error);
        ColorMapObject* map = GifMakeMapObject(4, nullptr);
        if (gif == nullptr || map == nullptr || EGifPutScreenDesc(gif, width, height, 2, 0, map) != GIF_OK) {
            std::fprintf(stderr, "bench_gif_coders: giflib refuses the screen (%d)\n", error);
            return 1;
        }
        GifFreeMapObject(map);
        const double giflib = Milliseconds([&] {
            for (auto& indices : frames) {
                if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK)
                    std::exit(1);
                for (int y = 0; y < height; ++y)
                    if (EGifPutLine(gif, indices.data() + static_cast<std::ptrdiff_t>(y) * width, width) != GIF_OK)
                        std::exit(1);
            }
        });
        EGifCloseFile(gif, &error);
        std::printf("| LZW coding of 10 000 frames at %d× on one thread, reckoned from %d: giflib's EGifPutLine / "
                    "the export's own | %.0f / %.0f ms (%.1f×); %.0f / %.0f KiB | | | | none, for comparison | |\n",
                    scale, count, giflib * toAll, own * toAll, giflib / own, static_cast<double>(giflibBytes) * toAll / 1024,
                    static_cast<double>(ownBytes) * toAll / 1024);
    }
    return 0;
}
