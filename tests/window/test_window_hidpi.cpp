// The window at scale factor 2 (set for this test's run): the same
// proportions in twice the device pixels, and a board picture drawn at the
// finer resolution rather than blown up from the coarse one.

#include "BoardDrawing.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>

namespace {

constexpr qreal Scale = 2.0;

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of pixels in which two pictures of one size differ visibly.
double ShareDiffering(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += ChannelDistance(a.pixel(x, y), b.pixel(x, y)) > 24;
    return double(differing) / (a.width() * a.height());
}

// The picture with the squares of its indicators blacked out, so that only
// the drawing of the board is compared.
QImage WithoutIndicators(QImage picture, const WindowDriver& driver, qreal scale)
{
    // Counted in device pixels, whatever ratio the grab carries.
    picture.setDevicePixelRatio(1.0);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    for (int led = 1; led <= LedCount; ++led)
        painter.fillRect(driver.Shape(led)->Place(), Qt::black);
    return picture;
}

} // namespace

class WindowHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), Scale); }

    void keepsItsProportions()
    {
        WindowDriver driver;
        driver.ClickLed(120);
        const QImage shot = driver.window.grab().toImage();
        QCOMPARE(shot.size(), QSize(1032, 744));
        // Indicator 120 at left 192, top 216, 9 x 9: its fill covers device
        // pixels 386 to 399 and its border lies on 384, 385 and 400, 401.
        QCOMPARE(shot.pixelColor(393, 441), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(386, 434), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(385, 441), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(shot.pixelColor(400, 441), QApplication::palette().color(QPalette::WindowText));
        // The toggle's face, just inside its doubled frame.
        QCOMPARE(shot.pixelColor(2 * 488 + 5, 2 * 248 + 5), QColor(255, 0, 0));
    }

    // The grid copies its toggles onto the screen from faces drawn at the
    // screen's ratio: what it shows there is what drawing each toggle
    // afresh, as a grab into a picture does, gives.
    void theGridOnScreenIsTheGridDrawnAfresh()
    {
        WindowDriver driver;
        for (int led : {50, 50, 1, 10, 15, 100, 120})
            driver.ClickLed(led);
        QCoreApplication::processEvents();
        LedGrid* grid = driver.Grid();
        const auto* screen = static_cast<const QImage*>(driver.main.backingStore()->paintDevice());
        QCOMPARE(screen->size(), driver.main.size() * Scale);
        const QRect place(grid->mapTo(&driver.main, QPoint(0, 0)), grid->size());
        QImage onScreen =
            screen->copy(QRect(place.topLeft() * Scale, place.size() * Scale)).convertToFormat(QImage::Format_RGB32);
        QImage drawn = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        onScreen.setDevicePixelRatio(1);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(onScreen, drawn);
    }

    void boardPictureIsSharp()
    {
        WindowDriver driver;
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        const QImage shown =
            WithoutIndicators(picture->grab().toImage().convertToFormat(QImage::Format_RGB32), driver, Scale);
        QCOMPARE(shown.size(), picture->size() * Scale);

        const QImage fine = WithoutIndicators(DrawnAt(shown.size()), driver, Scale);
        const QImage blownUp = WithoutIndicators(DrawnAt(picture->size()).scaled(shown.size()), driver, Scale);
        QVERIFY2(ShareDiffering(shown, fine) < 0.01, qPrintable(QString::number(ShareDiffering(shown, fine))));
        QVERIFY(ShareDiffering(shown, blownUp) > 0.05);
    }
};

QTEST_MAIN(WindowHighDpi)
#include "test_window_hidpi.moc"
