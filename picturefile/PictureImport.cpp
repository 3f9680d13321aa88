#include "PictureImport.h"
#include "ExportBound.h"
#include "FileBytes.h"
#include "FileName.h"
#include "Gunzip.h"
#include "RegularFile.h"
#include "SvgApart.h"
#include "SvgReferences.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLocale>

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace {

// A vector picture is drawn at most this large, ten pixels to an LED:
// plenty for the board, and its drawing stays short whatever size it claims.
constexpr QSize MostVectorSize(120 * 10, 100 * 10);

// The picture's bytes as the readers take them, and none once the work is
// stopped: the reader then sees the file end and gives up.
// Not a QBuffer: Qt's JPEG reader would take a QBuffer's bytes all at once.
class WatchedBytes : public QIODevice {
public:
    WatchedBytes(const QByteArray& bytes, const PictureWork& work) : bytes_(bytes), work_(work)
    {
        open(QIODevice::ReadOnly);
    }

    // The JPEG reader is handed a little at a time: it may work hard on few
    // bytes (a scan repeated), and between two reads the work is looked at.
    // Qt's PNG reader needs each read whole.
    void HandOutLittle() { most_ = 256; }

    qint64 size() const override { return bytes_.size(); }

    bool seek(qint64 position) override
    {
        if (position < 0 || position > bytes_.size() || !QIODevice::seek(position))
            return false;
        at_ = position;
        return true;
    }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (work_.Stopped())
            return -1;
        const qint64 length = std::min({most, most_, bytes_.size() - at_});
        std::copy_n(bytes_.constData() + at_, length, data);
        at_ += length;
        return length;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray bytes_;
    const PictureWork& work_;
    qint64 at_ = 0;
    qint64 most_ = std::numeric_limits<qint64>::max();
};

QString Failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Das Bild %1 kann nicht gelesen werden: %2").arg(QuotedFileName(path), reason);
}

QString Unreadable()
{
    return QStringLiteral("Die Datei ist kein Bild, das sich lesen lässt, oder sie ist beschädigt.");
}

QString FileTooLarge()
{
    return TooLargeReason(PictureMostFileBytes);
}

QString TooLarge()
{
    return QStringLiteral("Entpackt wäre es größer als %1.")
        .arg(QString::fromStdString(SizeText(static_cast<std::size_t>(PictureMostDecodedBytes))));
}

int ReadFromDevice(GifFileType* gif, GifByteType* bytes, int length)
{
    return static_cast<int>(static_cast<QIODevice*>(gif->UserData)->read(reinterpret_cast<char*>(bytes), length));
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
bool GifComplete(QIODevice& device)
{
    int error = 0;
    GifFileType* gif = DGifOpen(&device, ReadFromDevice, &error);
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

namespace {

GreyPictureOutcome Refused(const QString& path, const QString& reason)
{
    return {false, {}, Failure(path, reason)};
}

// Why the work stopped, once it has.
GreyPictureOutcome Stopped(const QString& path, const PictureWork& work)
{
    if (work.Cancelled())
        return {false, {}, Failure(path, QStringLiteral("Das Lesen wurde abgebrochen.")), true};
    return Refused(path, QStringLiteral("Es zu lesen dauert länger als %1 Sekunden.").arg(PictureMostReadMs / 1000));
}

// The format Qt's readers take the bytes for, from a look at their start.
QByteArray FormatOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

// An SVG whose references are all inside it, drawn in a child process.
GreyPictureOutcome DecodedSvg(const QByteArray& document, const QString& path, PictureWork& work,
                              qint64 mostDecodedBytes)
{
    switch (SvgReferencesOf(document, work)) {
    case SvgReferences::Inside:
        break;
    case SvgReferences::Outside:
        return Refused(path, SvgRefersOutsideReason());
    case SvgReferences::Stopped:
        return Stopped(path, work);
    }
    work.SetProgress(0, 1);
    SvgDrawn drawn = DrawSvgApart(document, MostVectorSize, mostDecodedBytes, work);
    switch (drawn.result) {
    case SvgDrawn::Result::Picture:
        break;
    case SvgDrawn::Result::Stopped:
        return Stopped(path, work);
    case SvgDrawn::Result::TooLarge:
        return Refused(path, TooLarge());
    case SvgDrawn::Result::Unreadable:
        return Refused(path, Unreadable());
    }
    work.SetProgress(1, 1);
    GreyPictureOutcome outcome{true, {}, {}};
    outcome.frames.push_back({std::move(drawn.image), PictureDefaultFrameMs});
    return outcome;
}

GreyPictureOutcome Decoded(const QByteArray& bytes, const QString& path, PictureWork& work,
                           qint64 mostDecodedBytes)
{
    const QByteArray format = FormatOf(bytes);
    if (format == "svg")
        return DecodedSvg(bytes, path, work, mostDecodedBytes);
    if (bytes.startsWith("GIF8")) {
        WatchedBytes walked(bytes, work);
        if (!GifComplete(walked))
            return work.Stopped() ? Stopped(path, work) : Refused(path, Unreadable());
    }

    WatchedBytes device(bytes, work);
    if (bytes.startsWith("\xff\xd8"))
        device.HandOutLittle();
    QImageReader reader(&device, format);
    // Qt's own limit, in MiB, for a reader that cannot tell its size first.
    reader.setAllocationLimit(static_cast<int>(std::max<qint64>(1, mostDecodedBytes / (1024 * 1024))));
    QSize size = reader.size();
    if (work.Stopped())
        return Stopped(path, work);
    if (!reader.canRead() || !size.isValid())
        return Refused(path, Unreadable());
    // Readers that know of no animation say 0 or 1.
    const qint64 count = std::max(1, reader.imageCount());
    if (work.Stopped())
        return Stopped(path, work);
    if (count > static_cast<qint64>(SequenceMaxFrames))
        return Refused(path, QStringLiteral("Es besteht aus mehr als %1 Bildern.").arg(QLocale(QLocale::German).toString(qulonglong{SequenceMaxFrames})));
    if (qint64{size.width()} * size.height() * 4 * count > mostDecodedBytes)
        return Refused(path, TooLarge());

    GreyPictureOutcome outcome{true, {}, {}};
    qint64 decodedBytes = 0;
    for (qint64 i = 0; i < count; ++i) {
        work.SetProgress(static_cast<int>(i), static_cast<int>(count));
        const QImage image = reader.read();
        // A stopped reader may still hand out what it had; it is not the picture.
        if (work.Stopped())
            return Stopped(path, work);
        if (image.isNull())
            return Refused(path, Unreadable());
        // Pictures of a file need not all be as large as its first says.
        decodedBytes += qint64{image.width()} * image.height() * 4;
        if (decodedBytes > mostDecodedBytes)
            return Refused(path, TooLarge());
        const int delay = reader.nextImageDelay();
        outcome.frames.push_back({GreyOf(image), ClampedDurationMs(delay > 0 ? delay : PictureDefaultFrameMs)});
    }
    work.SetProgress(static_cast<int>(count), static_cast<int>(count));
    return outcome;
}

} // namespace

GreyPictureOutcome ReadGreyPictureBytes(const QByteArray& bytes, const QString& path, PictureWork& work,
                                        qint64 mostDecodedBytes)
{
    if (!Gzipped(bytes))
        return Decoded(bytes, path, work, mostDecodedBytes);
    // Packed, only an SVG is read; a second packing inside would be unpacked
    // by the SVG reader itself, without a limit.
    QByteArray unpacked;
    switch (Gunzipped(bytes, mostDecodedBytes, work, unpacked)) {
    case Unpacked::Whole:
        break;
    case Unpacked::TooLarge:
        return Refused(path, TooLarge());
    case Unpacked::Stopped:
        return Stopped(path, work);
    case Unpacked::Broken:
        return Refused(path, Unreadable());
    }
    if (Gzipped(unpacked))
        return Refused(path, Unreadable());
    return DecodedSvg(unpacked, path, work, mostDecodedBytes);
}

GreyPictureOutcome StoppedReading(const QString& path, const PictureWork& work)
{
    return Stopped(path, work);
}

GreyPictureOutcome ReadGreyPicture(const QString& path, PictureWork& work)
{
    // A FIFO or a device at the path would hold the reader; only regular
    // files are read.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return Refused(path, opened.failure);
    if (opened.size > PictureMostFileBytes)
        return Refused(path, FileTooLarge());
    // One byte more than allowed, to see a file that grew since.
    const QByteArray bytes = file.read(PictureMostFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Refused(path, file.errorString());
    if (bytes.size() > PictureMostFileBytes)
        return Refused(path, FileTooLarge());
    return ReadGreyPictureBytes(bytes, path, work);
}

GreyPictureOutcome ReadGreyPicture(const QString& path)
{
    PictureWork work(PictureMostReadMs);
    return ReadGreyPicture(path, work);
}

std::vector<SequenceFrame> FramesOf(const std::vector<GreyFrame>& frames, int threshold, bool invert)
{
    std::vector<SequenceFrame> fitted;
    fitted.reserve(frames.size());
    for (const GreyFrame& frame : frames)
        fitted.push_back({FitAndThreshold(frame.image, threshold, invert), frame.durationMs});
    return fitted;
}
