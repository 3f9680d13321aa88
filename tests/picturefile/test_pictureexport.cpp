/*
 * Checks the board picture export. BoardImage draws an LED pattern as discs on a board,
 * WriteBoardPng saves one picture, and WriteAnimationGif saves a timed sequence. Each written file
 * is read back with QImageReader and compared pixel for pixel with BoardImage. LitIn turns a
 * picture back into a list of lit LEDs by sampling each LED's square at its centre, using
 * ColumnOfLed, RowOfLed and LedSquarePixels. For failures, WriteOutcome's ok flag and its message
 * are checked, and the message names the path in native form.
 */
#include "LedLists.h"
#include "PictureExport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Registers SequenceFrame with Qt's metatype system so it can travel in a QVariant.
Q_DECLARE_METATYPE(SequenceFrame)

namespace {

// LED 1 (column 1, row 0), 15 (column 2, row 4), 29 (column 3, row 8), 120
// (column 12, row 9).
const LedPattern Irregular = PatternWith({1, 15, 29, 120});

// The centre pixel of the LED's square at the scale.
QPoint Centre(int led, int scale)
{
    // Columns count from 1 and rows from 0, hence the -1. The 1x board is 120 by 100 for 12
    // columns and 10 rows, so a square is 10 pixels and LED 1's centre is (5, 5).
    const int square = LedSquarePixels * scale;
    return {(ColumnOfLed(led) - 1) * square + square / 2, RowOfLed(led) * square + square / 2};
}

// The LEDs the picture shows lit, read at the centres; every centre is either
// colour.
QList<int> LitIn(const QImage& image, int scale)
{
    LedPattern pattern{};
    for (int led = 1; led <= LedCount; ++led) {
        // Alpha is forced opaque so that a decoded GIF frame still matches the opaque colour
        // constants.
        const QRgb colour = image.pixel(Centre(led, scale)) | 0xff000000u;
        if (colour != LitColour && colour != DarkColour)
            return {-led};
        pattern[led - 1] = colour == LitColour;
    }
    // Every LED's centre is sampled, so LedsOn lists the lit ones among all LedCount LEDs.
    return LedsOn(pattern);
}

} // namespace

class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void drawsCrispDiscs_data()
    {
        // drawnAt is the scale the picture must come out at: a scale of 0 is drawn at 1x and a
        // scale of 9 at 8x.
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("drawnAt");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("discStart");
        QTest::addColumn<int>("discEnd");

        // The middle row of LED 1's square crosses its disc from discStart to
        // discEnd, both included.
        QTest::newRow("1x") << 1 << 1 << QSize(120, 100) << 1 << 8;
        QTest::newRow("4x") << 4 << 4 << QSize(480, 400) << 4 << 35;
        QTest::newRow("8x") << 8 << 8 << QSize(960, 800) << 8 << 71;
        QTest::newRow("0 drawn at 1x") << 0 << 1 << QSize(120, 100) << 1 << 8;
        QTest::newRow("9 drawn at 8x") << 9 << 8 << QSize(960, 800) << 8 << 71;
    }

    void drawsCrispDiscs()
    {
        QFETCH(int, scale);
        QFETCH(int, drawnAt);
        QFETCH(QSize, size);
        QFETCH(int, discStart);
        QFETCH(int, discEnd);
        const QImage image = BoardImage(Irregular, scale);
        QCOMPARE(image.size(), size);
        QCOMPARE(LitIn(image, drawnAt), LedsOn(Irregular));

        // The centre row and column of LED 1's square, for example 20 at 4x with the 10-pixel
        // square.
        const int middle = LedSquarePixels * drawnAt / 2;
        QCOMPARE(image.pixel(discStart - 1, middle), BoardColour);
        QCOMPARE(image.pixel(discStart, middle), LitColour);
        QCOMPARE(image.pixel(discEnd, middle), LitColour);
        QCOMPARE(image.pixel(discEnd + 1, middle), BoardColour);
        // Round: as high as wide.
        QCOMPARE(image.pixel(middle, discStart - 1), BoardColour);
        QCOMPARE(image.pixel(middle, discEnd), LitColour);
        QCOMPARE(image.pixel(middle, discEnd + 1), BoardColour);

        // Only the three colours may appear anywhere, so the disc edges have no blended pixels.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QCOMPARE(colours, (QSet<QRgb>{BoardColour, DarkColour, LitColour}));
    }

    void writesThePng_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("4x") << 4;
    }

    void writesThePng()
    {
        QFETCH(int, scale);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("muster.png");
        const WriteOutcome written = WriteBoardPng(path, Irregular, scale);
        QVERIFY2(written.ok, qPrintable(written.message));

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage read = reader.read();
        // Converted first, because the decoded file may come back in another pixel format.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), BoardImage(Irregular, scale));
        // Hidden files are listed too, so any temporary file left beside the PNG fails the test.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"muster.png"});
    }

    void refusesAFolderThatIsNotThere()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("fehlt/muster.png");
        const WriteOutcome png = WriteBoardPng(path, Irregular, 1);
        QVERIFY(!png.ok);
        // Only the start of the message is fixed; the rest comes from the failed write.
        QVERIFY2(png.message.startsWith(QString("Das Bild „%1“ kann nicht geschrieben werden: ").arg(QDir::toNativeSeparators(path))),
            qPrintable(png.message));
        const WriteOutcome gif = WriteAnimationGif(folder.filePath("fehlt/a.gif"), {{Irregular, 100}}, 1);
        QVERIFY(!gif.ok);
        QVERIFY2(gif.message.startsWith("Die Animation „"), qPrintable(gif.message));
    }

    void refusesAnAnimationWithoutFrames()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("leer.gif");
        const WriteOutcome written = WriteAnimationGif(path, {}, 1);
        QVERIFY(!written.ok);
        QCOMPARE(written.message,
            QString("Die Animation „%1“ kann nicht geschrieben werden: Sie hat kein Bild.").arg(QDir::toNativeSeparators(path)));
        // A failed animation leaves no file behind.
        QVERIFY(!QFile::exists(path));
    }

    void writesTheAnimation_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("3x") << 3;
        // Its frames fill the coder's table of 4096 codes many times over.
        QTest::newRow("8x") << 8;
    }

    // Pixel for pixel the board's picture, as another reader decodes it.
    void writesTheAnimation()
    {
        QFETCH(int, scale);
        // The frames include an irregular pattern, all on and all off, and every duration is
        // already whole hundredths, so each delay reads back unchanged.
        const std::vector<SequenceFrame> frames = {
            {Irregular, 100},
            {PatternWith({2, 60, 119}), 250},
            {AllOn(), 70},
            {LedPattern{}, 1230},
        };
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("lauf.gif");
        const WriteOutcome written = WriteAnimationGif(path, frames, scale);
        QVERIFY2(written.ok, qPrintable(written.message));

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("gif"));
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.imageCount(), 4);
        for (const SequenceFrame& frame : frames) {
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(120 * scale, 100 * scale));
            QCOMPARE(LitIn(image, scale), LedsOn(frame.pattern));
            // Converted first, because the GIF decoder may return another pixel format.
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), BoardImage(frame.pattern, scale));
            QCOMPARE(reader.nextImageDelay(), frame.durationMs);
        }
        // A fifth read gives a null image, so no extra frame was written.
        QVERIFY(reader.read().isNull());
        // Qt's word for looping forever.
        QCOMPARE(reader.loopCount(), -1);
    }

    void roundsTheDelayToHundredths_data()
    {
        // GIF delays are in hundredths of a second. The expected delay rounds to the nearest 10 ms
        // with halves going up, then is held to 20 to 60000 ms. For example, 14 rounds to 10 and
        // rises to 20, while 1235 becomes 1240.
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<int>("delayMs");

        QTest::newRow("shortest, taken as two hundredths") << 10 << 20;
        QTest::newRow("shorter than the shortest") << 3 << 20;
        QTest::newRow("14 down to 10, then two hundredths") << 14 << 20;
        QTest::newRow("25 up") << 25 << 30;
        QTest::newRow("1234 down") << 1234 << 1230;
        QTest::newRow("1235 up") << 1235 << 1240;
        QTest::newRow("longest") << 60000 << 60000;
        QTest::newRow("longer than the longest") << 90000 << 60000;
    }

    void roundsTheDelayToHundredths()
    {
        QFETCH(int, durationMs);
        QFETCH(int, delayMs);
        QTemporaryDir folder;
        const QString path = folder.filePath("ein.gif");
        QVERIFY(WriteAnimationGif(path, {{Irregular, durationMs}}, 1).ok);
        QImageReader reader(path);
        // The delay is read after the first frame has been read.
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), delayMs);
    }
};

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(PictureExportTest)
#include "test_pictureexport.moc"
