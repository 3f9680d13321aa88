#include "PictureExport.h"

#include "FileName.h"
#include "FileSave.h"
#include "GifCodes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThreadPool>

#include <gif_lib.h>

#include <algorithm>
#include <array>

namespace {

enum Colour : GifByteType { Board, Dark, Lit };

// 96 dots an inch, the density a picture is shown at by default.
constexpr int NominalDotsPerMeter = 3780;

int Clamped(int scale)
{
    return std::clamp(scale, SmallestScale, LargestScale);
}

// What the picture shows at pixel (x, y): inside an LED's disc when the
// distance of the pixel's centre from its square's centre is at most 0.4 of
// the square, compared in half pixels to stay whole.
Colour ColourAt(const LedPattern& pattern, int x, int y, int scale)
{
    const int square = LedSquarePixels * scale;
    const int dx = 2 * (x % square) + 1 - square;
    const int dy = 2 * (y % square) + 1 - square;
    const int diameter = 8 * scale;
    if (dx * dx + dy * dy > diameter * diameter)
        return Board;
    return pattern[LedAt(x / square + 1, y / square) - 1] ? Lit : Dark;
}

QString GifFailure(int error)
{
    return QStringLiteral("Die GIF-Bibliothek meldet den Fehler %1.").arg(error);
}

QString Failure(const QString& what, const QString& path, const QString& reason)
{
    return QStringLiteral("%1 %2 kann nicht geschrieben werden: %3").arg(what, QuotedFileName(path), reason);
}

WriteOutcome Committed(FileSave& save, const QString& what, const QString& path)
{
    if (const QString reason = save.Commit(); !reason.isEmpty())
        return {false, Failure(what, path, reason)};
    return {true, {}};
}

int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

// Hundredths of a second, the GIF's unit.
int GifDelay(int durationMs)
{
    return std::max(2, (ClampedDurationMs(durationMs) + 5) / 10);
}

// Each pixel row of one LED's square, `square` pixels wide: [Lit] for a lit
// LED, [Dark] for a dark one, the board's colour outside the disc.
std::array<std::vector<GifByteType>, 2> SquareRows(int scale)
{
    const int square = LedSquarePixels * scale;
    LedPattern dark{};
    LedPattern lit{};
    lit.fill(true);
    std::array<std::vector<GifByteType>, 2> rows;
    for (const auto& [which, pattern] : {std::pair{0, dark}, {1, lit}})
        for (int y = 0; y < square; ++y)
            for (int x = 0; x < square; ++x)
                rows[static_cast<std::size_t>(which)].push_back(ColourAt(pattern, x, y, scale));
    return rows;
}

// The frame's colour indices, row by row, each LED's square copied whole.
void DrawFrame(const LedPattern& pattern, int scale, const std::array<std::vector<GifByteType>, 2>& squares,
               std::vector<std::uint8_t>& indices)
{
    const auto square = static_cast<std::size_t>(LedSquarePixels * scale);
    auto out = indices.begin();
    for (int row = 0; row < RowCount; ++row)
        for (std::size_t y = 0; y < square; ++y)
            for (int column = 1; column <= ColumnCount; ++column) {
                const auto& rows = squares[pattern[LedAt(column, row) - 1] ? 1 : 0];
                out = std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * square), square, out);
            }
}

// The frame's image data, coded already, written as it is.
bool PutCodes(GifFileType* gif, const QByteArray& blocks)
{
    auto* block = reinterpret_cast<const GifByteType*>(blocks.constData());
    const auto* end = block + blocks.size();
    if (block == end || EGifPutCode(gif, 2, block) != GIF_OK)
        return false;
    for (block += block[0] + 1; block < end; block += block[0] + 1)
        if (EGifPutCodeNext(gif, block) != GIF_OK)
            return false;
    return EGifPutCodeNext(gif, nullptr) == GIF_OK;
}

bool PutFrames(GifFileType* gif, const std::vector<SequenceFrame>& frames, int scale, PictureWork* work)
{
    const int width = ColumnCount * LedSquarePixels * scale;
    const int height = RowCount * LedSquarePixels * scale;
    std::array<GifColorType, 4> colours{};
    for (const auto& [index, rgb] : {std::pair{Board, BoardColour}, {Dark, DarkColour}, {Lit, LitColour}})
        colours[index] = {static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                          static_cast<GifByteType>(qBlue(rgb))};
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    if (!map)
        return false;
    EGifSetGifVersion(gif, true);
    const bool described = EGifPutScreenDesc(gif, width, height, 2, Board, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!described)
        return false;

    // Loop forever: the application extension that browsers and Qt read,
    // with a loop count of 0.
    static const GifByteType application[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, application) != GIF_OK ||
        EGifPutExtensionBlock(gif, sizeof loop, loop) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK)
        return false;

    // The frames are coded on every core, some at a time, and written in
    // their order; the work is looked at between them.
    const std::array<std::vector<GifByteType>, 2> squares = SquareRows(scale);
    const auto coded = [&](std::size_t index) {
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        DrawFrame(frames[index].pattern, scale, squares, indices);
        return GifImageData(indices);
    };
    constexpr std::size_t FramesAtOnce = 64;
    // Qt Core's own pool, so that the program loads no further library for it.
    QThreadPool coders;
    for (std::size_t first = 0; first < frames.size(); first += FramesAtOnce) {
        if (work) {
            if (work->Stopped())
                return false;
            work->SetProgress(static_cast<int>(first), static_cast<int>(frames.size()));
        }
        std::vector<QByteArray> codes(std::min(FramesAtOnce, frames.size() - first));
        for (std::size_t i = 0; i < codes.size(); ++i)
            coders.start([&codes, &coded, first, i] { codes[i] = coded(first + i); });
        coders.waitForDone();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            GraphicsControlBlock control{DISPOSE_DO_NOT, false, GifDelay(frames[first + i].durationMs),
                                         NO_TRANSPARENT_COLOR};
            GifByteType extension[4];
            const size_t length = EGifGCBToExtension(&control, extension);
            if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
                EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK ||
                !PutCodes(gif, codes[i]))
                return false;
        }
    }
    return true;
}

} // namespace

QImage BoardImage(const LedPattern& pattern, int scale)
{
    scale = Clamped(scale);
    const QRgb colours[] = {BoardColour, DarkColour, LitColour};
    QImage image(ColumnCount * LedSquarePixels * scale, RowCount * LedSquarePixels * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = colours[ColourAt(pattern, x, y, scale)];
    }
    // Qt would take the density of the screen, or a guess without one: the
    // same board gives the same file from the window and from a script.
    image.setDotsPerMeterX(NominalDotsPerMeter);
    image.setDotsPerMeterY(NominalDotsPerMeter);
    return image;
}

WriteOutcome WriteBoardPng(const QString& path, const LedPattern& pattern, int scale)
{
    const QString what = QStringLiteral("Das Bild");
    FileSave save(path);
    if (const QString reason = save.Open(); !reason.isEmpty())
        return {false, Failure(what, path, reason)};
    // Made in memory and then written as bytes: libpng would tell of a full
    // disk in English on standard error, beside the German reason.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(BoardImage(pattern, scale)))
        return {false, Failure(what, path, writer.errorString())};
    // A failed write is the file's to name, in Commit.
    save.Device().write(png);
    return Committed(save, what, path);
}

WriteOutcome WriteAnimationGif(const QString& path, const std::vector<SequenceFrame>& frames, int scale,
                               PictureWork* work)
{
    const QString what = QStringLiteral("Die Animation");
    if (frames.empty())
        return {false, Failure(what, path, QStringLiteral("Sie hat kein Bild."))};
    FileSave save(path);
    if (const QString reason = save.Open(); !reason.isEmpty())
        return {false, Failure(what, path, reason)};

    int error = 0;
    GifFileType* gif = EGifOpen(&save.Device(), WriteToFile, &error);
    if (!gif)
        return {false, Failure(what, path, GifFailure(error))};
    const bool put = PutFrames(gif, frames, Clamped(scale), work);
    const int putError = gif->Error;
    // Closing writes the GIF's trailer and frees it, whatever went before.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    // A cancelled save leaves the old file as it was; FileSave drops the new bytes.
    if (work && work->Stopped())
        return {false, Failure(what, path, QStringLiteral("Das Speichern wurde abgebrochen."))};
    if (!put || !closed) {
        // A refused write is the file's failure; anything else giflib's.
        const QString reason = save.WriteFailure();
        return {false, Failure(what, path, reason.isEmpty() ? GifFailure(put ? error : putError) : reason)};
    }
    return Committed(save, what, path);
}
