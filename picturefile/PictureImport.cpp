#include "PictureImport.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gif_lib.h>

namespace {

QString Failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Das Bild „%1“ kann nicht gelesen werden: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString Unreadable()
{
    return QStringLiteral("Die Datei ist kein Bild, das sich lesen lässt, oder sie ist beschädigt.");
}

int ReadFromFile(GifFileType* gif, GifByteType* bytes, int length)
{
    return static_cast<int>(static_cast<QFile*>(gif->UserData)->read(reinterpret_cast<char*>(bytes), length));
}

// Sub-blocks up to the empty one that ends them; false if the file ends first.
template <typename Next>
bool SkippedBlocks(GifFileType* gif, GifByteType* block, Next next)
{
    while (block)
        if (next(gif, &block) != GIF_OK)
            return false;
    return true;
}

// Whether the GIF's blocks run on to its trailer. Qt's reader shows the
// frames of a GIF cut short as if nothing were missing; its blocks are
// walked here, without decoding a pixel, to tell.
bool GifComplete(QFile& file)
{
    int error = 0;
    GifFileType* gif = DGifOpen(&file, ReadFromFile, &error);
    if (!gif)
        return false;
    bool complete = false;
    for (bool reading = true; reading;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        int size = 0;
        GifByteType* block = nullptr;
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            break;
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE:
            reading = DGifGetImageDesc(gif) == GIF_OK && DGifGetCode(gif, &size, &block) == GIF_OK &&
                      SkippedBlocks(gif, block, DGifGetCodeNext);
            break;
        case EXTENSION_RECORD_TYPE:
            reading = DGifGetExtension(gif, &size, &block) == GIF_OK && SkippedBlocks(gif, block, DGifGetExtensionNext);
            break;
        case TERMINATE_RECORD_TYPE:
            complete = true;
            reading = false;
            break;
        default:
            reading = false;
        }
    }
    DGifCloseFile(gif, &error);
    return complete;
}

} // namespace

GreyImage GreyOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    GreyImage grey{argb.width(), argb.height(), {}};
    grey.pixels.reserve(static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            grey.pixels.push_back(static_cast<std::uint8_t>(qGray(line[x]) * qAlpha(line[x]) / 255));
    }
    return grey;
}

GreyPictureOutcome ReadGreyPicture(const QString& path)
{
    // A FIFO or a device at the path would hold the reader; only regular
    // files are read.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return {false, {}, Failure(path, opened.failure)};

    if (file.peek(4) == "GIF8") {
        const bool complete = GifComplete(file);
        if (!complete || !file.seek(0))
            return {false, {}, Failure(path, Unreadable())};
    }

    QImageReader reader(&file);
    // Qt's own limit, in MiB, for a reader that cannot tell its size first.
    reader.setAllocationLimit(static_cast<int>(PictureMostDecodedBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return {false, {}, Failure(path, Unreadable())};
    // Readers that know of no animation say 0 or 1.
    const qint64 count = std::max(1, reader.imageCount());
    if (count > static_cast<qint64>(SequenceMaxFrames))
        return {false, {}, Failure(path, QStringLiteral("Es besteht aus mehr als 10 000 Bildern."))};
    if (qint64{size.width()} * size.height() * 4 * count > PictureMostDecodedBytes)
        return {false, {}, Failure(path, QStringLiteral("Entpackt wäre es größer als 64 MiB."))};

    GreyPictureOutcome outcome{true, {}, {}};
    for (qint64 i = 0; i < count; ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            return {false, {}, Failure(path, Unreadable())};
        const int delay = reader.nextImageDelay();
        outcome.frames.push_back({GreyOf(image), ClampedDurationMs(delay > 0 ? delay : PictureDefaultFrameMs)});
    }
    return outcome;
}

std::vector<SequenceFrame> FramesOf(const std::vector<GreyFrame>& frames, int threshold, bool invert)
{
    std::vector<SequenceFrame> fitted;
    fitted.reserve(frames.size());
    for (const GreyFrame& frame : frames)
        fitted.push_back({FitAndThreshold(frame.image, threshold, invert), frame.durationMs});
    return fitted;
}

PictureReadOutcome ReadPicture(const QString& path, int threshold, bool invert)
{
    GreyPictureOutcome grey = ReadGreyPicture(path);
    if (!grey.ok)
        return {false, {}, grey.message};
    return {true, FramesOf(grey.frames, threshold, invert), {}};
}
