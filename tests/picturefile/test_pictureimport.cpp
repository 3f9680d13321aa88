/*
 * Tests the picture import: each test puts a file into a temporary folder, reads it with
 * ReadGreyPicture, and for the readable ones turns the greys into board frames with FramesOf at a
 * threshold and an optional inversion. It then compares the lit LEDs, the frame durations or the
 * refusal message word for word. The helpers build pictures either through Qt's writers or byte by
 * byte: PNG headers with real checksums and tiny GIFs. That way sizes, frame counts and damage are
 * exact. Tests about the size and frame limits read through ReadUntimed; those about time and
 * cancelling use the default reading or a PictureWork cancelled from another thread.
 */
#include "FileBytes.h"
#include "LedLists.h"
#include "PictureBombs.h"
#include "PictureExport.h"
#include "PictureImport.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <functional>
#include <thread>

#include <sys/stat.h>

namespace {

// A file read as the import dialog reads it and put onto the board at one
// threshold: its frames, or its message.
struct OntoBoard {
    bool ok = false;
    // Filled only when ok is true; a refused file leaves it empty.
    std::vector<SequenceFrame> frames;
    // Set only when ok is false.
    QString message;
};

// Each call reads the file again, so a test that wants two thresholds or both inversions pays for
// two readings. A refusal passes the reader's message through without frames; a success converts
// every grey frame at the given threshold and inversion.
OntoBoard ReadOntoBoard(const QString& path, int threshold = DefaultThreshold, bool invert = false)
{
    const GreyPictureOutcome grey = ReadGreyPicture(path);
    if (!grey.ok)
        return {false, {}, grey.message};
    return {true, FramesOf(grey.frames, threshold, invert), {}};
}

// A picture of `block` × `block` pixels to a LED, white where the LED is
// checkered, else `dark`.
QImage CheckeredPicture(int block, QRgb dark = qRgb(0, 0, 0))
{
    // Pixel x falls on LED column x / block + 1 and pixel y on row y / block, because columns
    // count from 1 and rows from 0. With block 50, pixel (120, 70) lands on column 3, row 1.
    QImage image(ColumnCount * block, RowCount * block, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Checkered(x / block + 1, y / block) ? qRgb(255, 255, 255) : dark);
    return image;
}

QString Written(const QTemporaryDir& folder, const QString& name, const QImage& image, const char* format)
{
    const QString path = folder.filePath(name);
    QImageWriter writer(path, format);
    // A picture that cannot be written leaves nothing to test, so the whole run stops here.
    if (!writer.write(image))
        qFatal("cannot write the picture %s: %s", qPrintable(name), qPrintable(writer.errorString()));
    return path;
}

QString WrittenBytes(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    // Unlike Written, takes the file's bytes as they are, so hand-made or broken files reach the
    // reader unchanged.
    WriteBytes(path, bytes);
    return path;
}

quint32 Crc32(const QByteArray& bytes)
{
    // The CRC-32 that PNG chunks carry: the register starts at all ones, takes the reflected
    // polynomial and is inverted at the end.
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendBigEndian(QByteArray& bytes, quint32 value)
{
    // Most significant byte first, as PNG stores numbers: 60000 (0xEA60) becomes 00 00 EA 60.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xff));
}

void AppendChunk(QByteArray& png, const QByteArray& chunk)
{
    // The chunk passed in starts with its four-letter type; the length field counts only the data
    // after it, hence the 4. The checksum covers type and data, not the length. "IDAT" alone thus
    // gives an empty chunk of length 0.
    AppendBigEndian(png, static_cast<quint32>(chunk.size() - 4));
    png += chunk;
    AppendBigEndian(png, Crc32(chunk));
}

// The start of a PNG that claims the size: the signature, a sound header
// chunk and, with `withData`, the head of an empty data chunk, which readers
// look for before they tell the size.
QByteArray PngHeader(quint32 width, quint32 height, bool withData = true)
{
    QByteArray header("IHDR");
    // Width and height are taken as given, so the header can claim far more pixels than any data
    // holds.
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, header);
    // Without the data chunk the file ends right after its header; the refusal test expects that
    // to be unreadable, not too large.
    if (withData)
        AppendChunk(png, "IDAT");
    return png;
}

// A GIF of 1 × 1 frames, white and black by turns, each with the delay in
// hundredths of a second.
QByteArray TinyGif(const QList<int>& delays)
{
    // GIF89a header with a logical screen of 1 × 1 and a global colour table of two entries.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    // The two colours: white at index 0, black at index 1.
    gif.append("\xff\xff\xff\x00\x00\x00", 6);
    for (qsizetype i = 0; i < delays.size(); ++i) {
        // A graphic control extension before each frame, which carries the delay.
        gif.append("\x21\xf9\x04\x00", 4);
        // The delay is stored low byte first; delays above 65535 would lose their high bits.
        gif.append(static_cast<char>(delays[i] & 0xff));
        gif.append(static_cast<char>(delays[i] >> 8));
        gif.append("\x00\x00", 2);
        // An image descriptor at 0, 0 of 1 × 1 pixels, with no colour table of its own.
        gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // The one pixel, LZW-coded with 2-bit codes: clear, the colour, end.
        gif.append(i % 2 == 0 ? QByteArray("\x02\x02\x44\x01\x00", 5) : QByteArray("\x02\x02\x4c\x01\x00", 5));
    }
    // The trailer byte that ends the GIF.
    gif.append('\x3b');
    return gif;
}

// Read without the limit of time, which ten thousand pictures may reach in a
// build with the sanitizers: the tests that use it are about the other limits.
GreyPictureOutcome ReadUntimed(const QString& path)
{
    PictureWork untimed;
    return ReadGreyPicture(path, untimed);
}

} // namespace

class PictureImportTest : public QObject {
    Q_OBJECT

private slots:
    void readsAPictureOneLedAPixel_data()
    {
        QTest::addColumn<QByteArray>("format");
        // PNG and BMP both keep exact greys, which the test needs to tell 127 from 128.
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("bmp") << QByteArray("bmp");
    }

    void readsAPictureOneLedAPixel()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        // Greys about the threshold: brightness 128 is lit, 127 not.
        QImage image = CheckeredPicture(1, qRgb(127, 127, 127));
        // Pixel (11, 9) lies on LED column 12, row 9, which the checkered pattern leaves dark;
        // this one pixel sits exactly at the threshold.
        image.setPixel(11, 9, qRgb(128, 128, 128));
        const QString path = Written(folder, "bild." + format, image, format);

        const OntoBoard read = ReadOntoBoard(path);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), std::size_t{1});
        QCOMPARE(LedsOn(read.frames[0].pattern),
            LedsWhere([](int column, int row) { return Checkered(column, row) || (column == 12 && row == 9); }));
        // A still picture carries no delay, so its one frame gets PictureDefaultFrameMs.
        QCOMPARE(read.frames[0].durationMs, PictureDefaultFrameMs);

        // Inverted, the pixel at 128 goes dark along with the white squares.
        const OntoBoard inverted = ReadOntoBoard(path, DefaultThreshold, true);
        QVERIFY(inverted.ok);
        QCOMPARE(LedsOn(inverted.frames[0].pattern),
            LedsWhere([](int column, int row) { return !Checkered(column, row) && !(column == 12 && row == 9); }));
    }

    void fitsALargePicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QList<int>>("leds");

        const auto dark = [](int column, int row) { return !Checkered(column, row); };
        QTest::newRow("png") << QByteArray("png") << 128 << false << LedsWhere(Checkered);
        // JPEG blurs the block edges, but with 50 pixels to a LED each LED still comes out on the
        // same side of 128.
        QTest::newRow("jpeg") << QByteArray("jpg") << 128 << false << LedsWhere(Checkered);
        QTest::newRow("png, inverted") << QByteArray("png") << 128 << true << LedsWhere(dark);
        // The grey of the other LEDs, 150, is lit under a threshold of 128.
        QTest::newRow("png, threshold 140") << QByteArray("png") << 140 << false << Block(1, 12, 0, 9);
        // At 151 the grey 150 falls below the threshold, so only the white squares stay lit.
        QTest::newRow("png, threshold 151") << QByteArray("png") << 151 << false << LedsWhere(Checkered);
    }

    void fitsALargePicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, threshold);
        QFETCH(bool, invert);
        QFETCH(QList<int>, leds);
        QTemporaryDir folder;
        // Above 128 the dark squares are grey 150, so the threshold decides whether they light; at
        // 128 or below they are black.
        const QImage image = CheckeredPicture(50, threshold > 128 ? qRgb(150, 150, 150) : qRgb(0, 0, 0));
        const OntoBoard read = ReadOntoBoard(Written(folder, "gross." + format, image, format), threshold, invert);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), std::size_t{1});
        QCOMPARE(LedsOn(read.frames[0].pattern), leds);
    }

    void centresAPortraitPicture()
    {
        QTemporaryDir folder;
        QImage image(100, 300, QImage::Format_RGB32);
        // All white, so the lit LEDs show exactly where the scaled picture landed.
        image.fill(Qt::white);
        const OntoBoard read = ReadOntoBoard(Written(folder, "hoch.png", image, "png"));
        QVERIFY(read.ok);
        // 10 rows high, so 3.3 columns wide: 3, in columns 5 to 7.
        QCOMPARE(LedsOn(read.frames[0].pattern), Block(5, 7, 0, 9));
    }

    void takesTransparencyAsBlack()
    {
        QTemporaryDir folder;
        QImage image(12, 10, QImage::Format_ARGB32);
        // Fully transparent white must not light up.
        image.fill(qRgba(255, 255, 255, 0));
        image.setPixel(0, 0, qRgba(255, 255, 255, 255));
        // White at alpha 100 comes out about 255 × 100 / 255 = 100, below 128, so this LED stays
        // dark. Only the opaque pixel lights LED column 1, row 0.
        image.setPixel(1, 0, qRgba(255, 255, 255, 100));
        const OntoBoard read = ReadOntoBoard(Written(folder, "durchsichtig.png", image, "png"));
        QVERIFY(read.ok);
        QCOMPARE(LedsOn(read.frames[0].pattern), QList<int>{LedAt(1, 0)});
    }

    void readsEachFrameOfAnAnimation()
    {
        // The board pictures' lit discs are red, dark to the eye: brightness 87
        // on 52 of a square's 100 pixels, the dark ones 22.
        const std::vector<SequenceFrame> frames = {
            {PatternWith({1, 15, 29, 120}), 100},
            {PatternWith({2, 60, 119}), 250},
            {AllOn(), 70},
        };
        QTemporaryDir folder;
        const QString path = folder.filePath("lauf.gif");
        QVERIFY(WriteAnimationGif(path, frames, 1).ok);

        // 35 sits above the dark squares' 22 and below what a lit square averages, so both kinds
        // survive the round trip.
        const OntoBoard read = ReadOntoBoard(path, 35);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QCOMPARE(LedsOn(read.frames[i].pattern), LedsOn(frames[i].pattern));
            // 100, 250 and 70 are whole hundredths of a second, the unit GIF stores, so they
            // return unchanged.
            QCOMPARE(read.frames[i].durationMs, frames[i].durationMs);
        }
    }

    void givesFramesWithoutADelayATenth()
    {
        QTemporaryDir folder;
        // Delays of 0, 2 and 7 hundredths: the 0 becomes 100 ms, the others 20 and 70 ms.
        const OntoBoard read = ReadOntoBoard(WrittenBytes(folder, "klein.gif", TinyGif({0, 2, 7})));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), std::size_t{3});
        QCOMPARE(read.frames[0].durationMs, 100);
        QCOMPARE(read.frames[1].durationMs, 20);
        QCOMPARE(read.frames[2].durationMs, 70);
        // One pixel, as large as fits: columns 2 to 11; white, black, white.
        QCOMPARE(LedsOn(read.frames[0].pattern), Block(2, 11, 0, 9));
        QCOMPARE(LedsOn(read.frames[1].pattern), QList<int>{});
        QCOMPARE(LedsOn(read.frames[2].pattern), Block(2, 11, 0, 9));
    }

    void readsAsManyFramesAsTheBoardTakes()
    {
        QTemporaryDir folder;
        // Exactly SequenceMaxFrames frames are accepted; the row with one more, below, is refused.
        const GreyPictureOutcome read = ReadUntimed(WrittenBytes(folder, "viele.gif", TinyGif(QList<int>(SequenceMaxFrames, 5))));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), SequenceMaxFrames);
    }

    void refusesWhatItCannotOrShouldNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // The reason given for anything the reader cannot decode.
        const QString unreadable = "Die Datei ist kein Bild, das sich lesen lässt, oder sie ist beschädigt.";
        QTest::newRow("a PNG claiming 60000 x 60000") << PngHeader(60000, 60000) << "Entpackt wäre es größer als 64 MiB.";
        // 4097 × 4097 × 4 bytes is just over 64 MiB.
        QTest::newRow("a PNG just too large") << PngHeader(4097, 4096) << "Entpackt wäre es größer als 64 MiB.";
        QTest::newRow("a GIF of 10 001 frames") << TinyGif(QList<int>(SequenceMaxFrames + 1, 5)) << "Es besteht aus mehr als 10.000 Bildern.";
        // Both this row and the next claim only 12 × 10 pixels, so they must fail as unreadable
        // rather than as too large.
        QTest::newRow("a PNG cut off after its header") << PngHeader(12, 10, false) << unreadable;
        QTest::newRow("a PNG without its pixels") << PngHeader(12, 10) << unreadable;
        QTest::newRow("text") << QByteArray("1\r\n2\r\n3\r\n") << unreadable;
        QTest::newRow("empty") << QByteArray() << unreadable;
    }

    void refusesWhatItCannotOrShouldNotRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // One name without an extension serves every row.
        const QString path = WrittenBytes(folder, "bild", bytes);
        const GreyPictureOutcome read = ReadUntimed(path);
        QVERIFY(!read.ok);
        QVERIFY(read.frames.empty());
        // The path appears in its native form, in German quotation marks, before the reason.
        QCOMPARE(read.message, QString("Das Bild „%1“ kann nicht gelesen werden: %2").arg(QDir::toNativeSeparators(path), reason));
    }

    void readsAPackedSvg()
    {
        QTemporaryDir folder;
        const OntoBoard read = ReadOntoBoard(WrittenBytes(folder, "weiss.svgz", PackedSvg(1000)));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), std::size_t{1});
        // Every LED lights, as for a white picture.
        QCOMPARE(LedsOn(read.frames[0].pattern), Block(1, 12, 0, 9));
    }

    // What the file unpacks to counts, not what it claims, nor its size: the
    // refusal comes before all of it is unpacked. Without the limit of time,
    // which a build with the sanitizers may reach first.
    void refusesAPictureThatUnpacksTooLarge_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("an .svgz of 100 MiB") << PackedSvg(qint64{100} * 1024 * 1024);
        // One byte past PictureMostDecodedBytes is already refused.
        QTest::newRow("an .svgz of 64 MiB and a byte") << PackedSvg(PictureMostDecodedBytes + 1);
    }

    void refusesAPictureThatUnpacksTooLarge()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString path = WrittenBytes(folder, "bombe.svgz", bytes);
        const GreyPictureOutcome read = ReadUntimed(path);
        QVERIFY(!read.ok);
        // Only the end is compared, since the message starts with the path.
        QVERIFY2(read.message.endsWith("Entpackt wäre es größer als 64 MiB."), qPrintable(read.message));
    }

    // Packed twice, the inner packing would be unpacked without a limit.
    void refusesAnSvgPackedTwice()
    {
        QTemporaryDir folder;
        QByteArray twice;
        {
            z_stream stream{};
            // 16 + MAX_WBITS makes zlib write a gzip header and trailer, the form an .svgz uses.
            QVERIFY(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) == Z_OK);
            QByteArray once = PackedSvg(1000);
            // deflateBound gives room for the whole output, so one call with Z_FINISH must reach
            // Z_STREAM_END.
            twice.resize(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(once.size()))));
            stream.next_in = reinterpret_cast<Bytef*>(once.data());
            stream.avail_in = static_cast<uInt>(once.size());
            stream.next_out = reinterpret_cast<Bytef*>(twice.data());
            stream.avail_out = static_cast<uInt>(twice.size());
            QCOMPARE(deflate(&stream, Z_FINISH), Z_STREAM_END);
            // Cut the buffer to what deflate actually wrote.
            twice.resize(static_cast<qsizetype>(stream.total_out));
            deflateEnd(&stream);
        }
        const OntoBoard read = ReadOntoBoard(WrittenBytes(folder, "doppelt.svgz", twice));
        // The inner gzip is not unpacked again, so the file counts as unreadable.
        QVERIFY(!read.ok);
        QVERIFY2(read.message.endsWith("Die Datei ist kein Bild, das sich lesen lässt, oder sie ist beschädigt."),
                 qPrintable(read.message));
    }

    // Whatever it holds, a file over 64 MiB is refused before it is read.
    void refusesAFileOver64MiB()
    {
        QTemporaryDir folder;
        // The content is a small, sound header; only the size is over the limit.
        const QString path = WrittenBytes(folder, "riesig.png", PngHeader(12, 10));
        QFile file(path);
        // Growing the file pads it with zero bytes to one byte past PictureMostFileBytes.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(PictureMostFileBytes + 1));
        file.close();
        const OntoBoard read = ReadOntoBoard(path);
        QVERIFY(!read.ok);
        QVERIFY2(read.message.endsWith("Die Datei ist größer als 64 MiB."), qPrintable(read.message));
    }

    // Files that would keep a reader at work for minutes: 20 000 repetitions
    // of a JPEG's scan, and an SVG of 400 000 rectangles, which Qt's SVG
    // reader parses without a look at the work.
    void longReadings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a JPEG that repeats its last scan") << "bombe.jpg" << ScanBombJpeg(20000);
        QTest::newRow("an SVG of 400 000 rectangles") << "bombe.svg" << ManyRectanglesSvg(400000);
    }

    // The reading gives up at its limit of processor time.
    void refusesAReadingThatTakesTooLong_data() { longReadings_data(); }
    void refusesAReadingThatTakesTooLong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        // No PictureWork of the test's own is passed, so the reader's limit of time applies.
        const OntoBoard read = ReadOntoBoard(WrittenBytes(folder, name, bytes));
        QVERIFY(!read.ok);
        QVERIFY2(read.message.endsWith("Es zu lesen dauert länger als 2 Sekunden."), qPrintable(read.message));
    }

    // Cancelled from another thread, a reading without a time limit stops
    // and says so.
    void aCancelledReadingStops_data() { longReadings_data(); }
    void aCancelledReadingStops()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString path = WrittenBytes(folder, name, bytes);
        // Shared with the canceller thread, which calls Cancel 300 ms into the reading running on
        // this thread.
        PictureWork work;
        std::thread canceller([&work] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            work.Cancel();
        });
        const GreyPictureOutcome read = ReadGreyPicture(path, work);
        // Joined before the checks so that the thread, which holds work by reference, has ended
        // before work goes.
        canceller.join();
        QVERIFY(!read.ok);
        // cancelled tells a stop on request apart from any other refusal.
        QVERIFY(read.cancelled);
        QVERIFY(read.frames.empty());
    }

    // An SVG is read only when all it shows is inside it: whatever another
    // file is (a FIFO that holds the reader, /dev/zero, a picture beside it),
    // the SVG is refused and that file is not opened.
    void refusesAnSvgThatNamesAnotherFile_data()
    {
        QTest::addColumn<QByteArray>("svg");
        const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"10\">";
        QTest::newRow("<image> of a FIFO") << SvgNaming("FIFO");
        QTest::newRow("<image> of /dev/zero") << SvgNaming("/dev/zero");
        QTest::newRow("<image> of a PNG beside it") << SvgNaming("weiss.png");
        QTest::newRow("<image> of a file: URL") << SvgNaming("file:///dev/zero");
        QTest::newRow("href without a prefix")
            << head + "<image href=\"weiss.png\" width=\"12\" height=\"10\"/></svg>";
        QTest::newRow("fill of a gradient in another file")
            << head + "<rect width=\"12\" height=\"10\" fill=\"url(andere.svg#g)\"/></svg>";
        QTest::newRow("url() in a style attribute")
            << head + "<rect width=\"12\" height=\"10\" style=\"fill: url( 'FIFO' )\"/></svg>";
        QTest::newRow("url() in a <style>")
            << head + "<style>rect { fill: url(FIFO) }</style><rect width=\"12\" height=\"10\"/></svg>";
        QTest::newRow("@import in a <style>")
            << head + "<style><![CDATA[@import \"andere.css\";]]></style><rect width=\"12\" height=\"10\"/></svg>";
        QTest::newRow("a style sheet instruction")
            << "<?xml-stylesheet type=\"text/css\" href=\"FIFO\"?>" + head + "<rect width=\"12\" height=\"10\"/></svg>";
    }

    void refusesAnSvgThatNamesAnotherFile()
    {
        QFETCH(QByteArray, svg);
        QTemporaryDir folder;
        // Opening a FIFO for reading blocks until a writer appears, so a reader that followed the
        // reference would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("FIFO")).constData(), 0600), 0);
        QImage white(12, 10, QImage::Format_RGB32);
        white.fill(Qt::white);
        // The PNG exists, so its row is refused for the reference, not for a missing file.
        Written(folder, "weiss.png", white, "png");
        // Rows that name "FIFO" get the FIFO's full path in its place; replace changes svg itself.
        const QString path = WrittenBytes(folder, "bild.svg", svg.replace("FIFO", QFile::encodeName(folder.filePath("FIFO"))));
        const GreyPictureOutcome read = ReadUntimed(path);
        QVERIFY(!read.ok);
        QVERIFY(read.frames.empty());
        QCOMPARE(read.message, QString("Das Bild „%1“ kann nicht gelesen werden: Es verweist auf eine andere Datei oder "
                                       "eine Adresse; ein SVG-Bild wird nur gelesen, wenn es alles, was es zeigt, selbst "
                                       "enthält.").arg(QDir::toNativeSeparators(path)));
    }

    // What refers inside the document, or carries its data along, is read.
    void readsAnSvgThatRefersInsideItself_data()
    {
        QTest::addColumn<QByteArray>("svg");
        // The xlink namespace is declared for the xlink:href of <use>.
        const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                "width=\"12\" height=\"10\">";
        QTest::newRow("a gradient of its own")
            << head + "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"white\"/></linearGradient>"
                      "<rect width=\"12\" height=\"10\" style=\"fill:url(#g)\"/></svg>";
        QTest::newRow("<use> of its own rectangle")
            << head + "<defs><rect id=\"r\" width=\"12\" height=\"10\" fill=\"white\"/></defs><use xlink:href=\"#r\"/></svg>";
        QImage white(12, 10, QImage::Format_RGB32);
        white.fill(Qt::white);
        // The white PNG is encoded in memory and carried in a data: URI, so nothing outside the
        // SVG is named.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        white.save(&buffer, "png");
        QTest::newRow("<image> of a data: URI") << SvgNaming("data:image/png;base64," + png.toBase64());
    }

    void readsAnSvgThatRefersInsideItself()
    {
        QFETCH(QByteArray, svg);
        QTemporaryDir folder;
        const OntoBoard read = ReadOntoBoard(WrittenBytes(folder, "bild.svg", svg));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.frames.size(), std::size_t{1});
        QCOMPARE(LedsOn(read.frames[0].pattern), Block(1, 12, 0, 9));
    }

    void refusesATruncatedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "bild.png";
        QTest::newRow("gif") << "lauf.gif";
    }

    void refusesATruncatedFile()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        // Varied pixels keep the compressed data long, so half the file leaves pixels missing.
        QImage noise(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        QString path = folder.filePath(name);
        if (name.endsWith(".gif"))
            QVERIFY(WriteAnimationGif(path, {{PatternWith({1, 5}), 100}, {PatternWith({7}), 100}, {AllOn(), 100}}, 4).ok);
        else
            path = Written(folder, name, noise, "png");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Cut to half its size, losing the end of its data.
        QVERIFY(file.resize(file.size() / 2));
        file.close();
        const OntoBoard read = ReadOntoBoard(path);
        QVERIFY(!read.ok);
        QVERIFY(read.frames.empty());
        // Only the start is checked, since the reason may differ between formats.
        QVERIFY2(read.message.startsWith("Das Bild „"), qPrintable(read.message));
    }

    void refusesAFolderAndAMissingFile()
    {
        QTemporaryDir folder;
        // A folder and a missing file both fail with the usual opening and the path; the reason is
        // left open.
        for (const QString& path : {folder.path(), folder.filePath("fehlt.png")}) {
            const OntoBoard read = ReadOntoBoard(path);
            QVERIFY(!read.ok);
            QVERIFY2(read.message.startsWith(QString("Das Bild „%1“ kann nicht gelesen werden: ").arg(QDir::toNativeSeparators(path))),
                qPrintable(read.message));
        }
    }
};

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(PictureImportTest)
#include "test_pictureimport.moc"
