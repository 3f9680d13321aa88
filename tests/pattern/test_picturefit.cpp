/*
 * Tests FitAndThreshold. It scales a greyscale image onto the 12 × 10 LED grid, as large as fits
 * and centred, and takes each LED from the mean shade of its block of pixels. An LED lights when
 * that mean reaches the threshold; when inverted, the dark blocks light, but only inside the
 * image's area. The images are built by Grey, and each result is compared as the list of lit LED
 * numbers.
 */
#include "LedLists.h"
#include "PictureFit.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(GreyImage)

namespace {

// Fills the pixels row by row with x fastest, so pixel (x, y) sits at index y × width + x; each
// shade is cut to a byte.
GreyImage Grey(int width, int height, const std::function<int(int x, int y)>& shade)
{
    GreyImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(static_cast<std::uint8_t>(shade(x, y)));
    return image;
}

GreyImage Plain(int width, int height, int shade)
{
    return Grey(width, height, [shade](int, int) { return shade; });
}

} // namespace

class PictureFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsAndThresholds_data()
    {
        QTest::addColumn<GreyImage>("image");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QList<int>>("leds");

        // Pixel x maps to column x + 1, because columns count from 1 and rows from 0, so at one
        // pixel per LED the image lights exactly the checkered LEDs.
        const GreyImage board = Grey(12, 10, [](int x, int y) { return Checkered(x + 1, y) ? 255 : 0; });
        QTest::newRow("12 x 10, one pixel a LED") << board << 128 << false << LedsWhere(Checkered);
        QTest::newRow("12 x 10, inverted")
            << board << 128 << true << LedsWhere([](int column, int row) { return !Checkered(column, row); });

        const GreyImage edge = Grey(12, 10, [](int x, int y) { return y > 0 ? 0 : x == 0 ? 128 : x == 1 ? 127 : 0; });
        // A mean equal to the threshold lights the LED.
        QTest::newRow("at the threshold is lit") << edge << 128 << false << QList<int>{LedAt(1, 0)};
        QTest::newRow("lower threshold") << edge << 127 << false << QList<int>{LedAt(1, 0), LedAt(2, 0)};
        QTest::newRow("threshold 0 lights all") << edge << 0 << false << Block(1, 12, 0, 9);
        // A threshold above 255 is held at 255, so white still lights.
        QTest::newRow("threshold above 255 held") << Plain(12, 10, 255) << 300 << false << Block(1, 12, 0, 9);

        // 100 × 100 pixels to a LED, with a few stray pixels the mean drowns.
        const GreyImage large = Grey(1200, 1000, [](int x, int y) {
            // Stray pixels take the opposite extreme of their block, too few to move a 100 × 100
            // mean across 128.
            if (x % 97 == 3 && y % 89 == 5)
                return 255 - (Checkered(x / 100 + 1, y / 100) ? 255 : 0);
            return Checkered(x / 100 + 1, y / 100) ? 230 : 20;
        });
        QTest::newRow("large, each LED the mean of its block") << large << 128 << false << LedsWhere(Checkered);

        // Half of each 2 × 2 block white: a mean of 127.5.
        const GreyImage half = Grey(24, 20, [](int x, int y) { return (x + y) % 2 == 0 ? 255 : 0; });
        // 127.5 stays below 128 but reaches 127, so the mean is not rounded up.
        QTest::newRow("mean just under 128") << half << 128 << false << QList<int>{};
        QTest::newRow("mean just over 127") << half << 127 << false << Block(1, 12, 0, 9);

        // 24 × 10 shrinks by half to 12 × 5, centred in rows 2 to 6.
        QTest::newRow("wide, centred on the rows") << Plain(24, 10, 255) << 128 << false << Block(1, 12, 2, 6);
        // 20 × 40 shrinks by a quarter to 5 × 10, centred in columns 4 to 8.
        QTest::newRow("portrait, centred on the columns") << Plain(20, 40, 255) << 128 << false << Block(4, 8, 0, 9);
        QTest::newRow("inverted, the edges stay off") << Plain(20, 40, 0) << 128 << true << Block(4, 8, 0, 9);
        // A single pixel grows to 10 × 10, limited by the height, and lands in columns 2 to 11.
        QTest::newRow("one pixel, as large as fits") << Plain(1, 1, 255) << 128 << false << Block(2, 11, 0, 9);
        // 3 × 1 grows to 12 × 4 in rows 3 to 6; only the middle pixel is white, which gives
        // columns 5 to 8.
        QTest::newRow("three pixels, each four LEDs wide")
            << Grey(3, 1, [](int x, int) { return x == 1 ? 255 : 0; }) << 128 << false << Block(5, 8, 3, 6);
        QTest::newRow("no pixels") << GreyImage{} << 0 << true << QList<int>{};
        // When the pixel list is shorter than width × height, nothing lights, even at threshold 0.
        QTest::newRow("fewer pixels than its size") << GreyImage{4, 4, {255, 255}} << 0 << false << QList<int>{};
    }

    void fitsAndThresholds()
    {
        QFETCH(GreyImage, image);
        QFETCH(int, threshold);
        QFETCH(bool, invert);
        QFETCH(QList<int>, leds);
        QCOMPARE(LedsOn(FitAndThreshold(image, threshold, invert)), leds);
    }
};

QTEST_APPLESS_MAIN(PictureFitTest)
#include "test_picturefit.moc"
