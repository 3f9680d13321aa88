#include "PictureReadCheck.h"

#include "PictureImport.h"

#include <ctime>

namespace {

constexpr qint64 MostDecodedBytes = qint64{1} * 1024 * 1024;
constexpr int MostMilliseconds = 300;
// What a reading may run on past its limit before it stops: the time
// between two looks at its work.
constexpr int SlackMilliseconds = 300;

const QString Name = QStringLiteral("bild");

} // namespace

std::string CheckPictureBytes(const QByteArray& bytes)
{
    PictureWork work(MostMilliseconds);
    const std::clock_t start = std::clock();
    const GreyPictureOutcome read = ReadGreyPictureBytes(bytes, Name, work, MostDecodedBytes);
    const auto spentMs = (std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    if (spentMs > MostMilliseconds + SlackMilliseconds)
        return "the reading took " + std::to_string(spentMs) + " ms of processor time";

    if (!read.ok) {
        if (!read.frames.empty())
            return "a refusal that gives pictures";
        if (!read.message.startsWith(QStringLiteral("Das Bild „bild“ kann nicht gelesen werden: ")))
            return "a refusal without the file's name: " + read.message.toStdString();
        return {};
    }
    if (read.frames.empty() || read.frames.size() > SequenceMaxFrames)
        return "taken with " + std::to_string(read.frames.size()) + " pictures";
    qint64 decoded = 0;
    for (const GreyFrame& frame : read.frames) {
        if (frame.image.width <= 0 || frame.image.height <= 0)
            return "an empty picture";
        if (frame.image.pixels.size() != static_cast<std::size_t>(frame.image.width) * frame.image.height)
            return "a picture whose pixels are not its size";
        if (frame.durationMs < FrameMinDurationMs || frame.durationMs > FrameMaxDurationMs)
            return "a picture shown " + std::to_string(frame.durationMs) + " ms";
        decoded += qint64{frame.image.width} * frame.image.height * 4;
    }
    if (decoded > MostDecodedBytes)
        return "pictures of " + std::to_string(decoded) + " bytes decoded";
    // The first and the last onto the board, as the import's preview and its
    // end take them: all 10 000 would take the fuzzer's time, not the reading's.
    const std::vector<GreyFrame> ends = {read.frames.front(), read.frames.back()};
    if (FramesOf(ends, DefaultThreshold, false).size() != ends.size())
        return "a picture not put onto the board";
    return {};
}
