// The grid at a glance: pressed and raised toggles told apart in lightness
// alone, every LED caption whole inside its frame at every scale and moved
// by a press where it fits, the focus ring plain on red and unlike any
// frame, and the window's texts readable under a dark desktop theme, which
// its fixed grey does not follow.

#include "WindowDriver.h"

#include "form/CaptionButton.h"

#include <QApplication>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

const QColor Face(255, 0, 0);
// What a pressed toggle's face is dithered with.
const QColor Dither(255, 160, 160);

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

template <typename Control>
QImage PartOf(const QImage& shot, const Control* control)
{
    return shot.copy(GeometryInWindow(control));
}

// A toggle drawn on its own at a device pixel ratio, as a screen of that
// scale draws it.
QImage Rendered(const WindowDriver& driver, int led, qreal scale)
{
    const QRect place = driver.LedRect(led);
    QPixmap pixmap((QSizeF(place.size()) * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    driver.Grid()->render(&pixmap, QPoint(), QRegion(place));
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The device pixels wholly inside a frame `width` toggle pixels wide.
QRect InsideFrame(const QSize& toggle, int width, qreal scale)
{
    const QPoint topLeft(int(std::ceil(width * scale)), int(std::ceil(width * scale)));
    const QPoint bottomRight(int(std::floor((toggle.width() - width) * scale)) - 1,
                             int(std::floor((toggle.height() - width) * scale)) - 1);
    return {topLeft, bottomRight};
}

// Whether a pixel is the face: its red, its dither or a blend of the two,
// which all have the red's full red and as much green as blue.
bool IsFace(QRgb pixel)
{
    return qRed(pixel) == Face.red() && qGreen(pixel) == qBlue(pixel) && qGreen(pixel) <= Dither.green();
}

// The bounding box of the pixels in `area` that are not the face.
QRect InkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!IsFace(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The mean grey of the face's outermost pixels, just inside the frame.
double FaceEdgeGrey(const QImage& toggle)
{
    const QRect face = toggle.rect().adjusted(2, 2, -2, -2);
    int sum = 0;
    int count = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (x == face.left() || x == face.right() || y == face.top() || y == face.bottom()) {
                sum += qGray(toggle.pixel(x, y));
                ++count;
            }
    return double(sum) / count;
}

QColor MostCommon(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto at = counts.cbegin(); at != counts.cend(); ++at)
        if (at.value() > mostCount) {
            most = at.key();
            mostCount = at.value();
        }
    return QColor(most);
}

// The strongest contrast of any pixel against the most common colour, the
// ground the text stands on.
double TextContrast(const QImage& image)
{
    const QColor ground = MostCommon(image);
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), ground));
    return strongest;
}

// A desktop theme with light text on dark grounds.
QPalette DarkDesktop()
{
    QPalette palette(QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    return palette;
}

// Sets the application's palette for as long as it lives.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette)
        : before_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(before_); }

private:
    QPalette before_;
};

} // namespace

class WindowLegibility : public QObject {
    Q_OBJECT

private slots:
    // The outer two pixels of a toggle change in lightness when it is
    // pressed, and its face is dithered lighter, so on and off differ in
    // greyscale and to any eye.
    void onAndOffDifferInLightness_data()
    {
        QTest::addColumn<int>("led");
        for (int led : {1, 15, 20, 21, 100, 120})
            QTest::newRow(qPrintable(QStringLiteral("LED %1").arg(led))) << led;
    }
    void onAndOffDifferInLightness()
    {
        QFETCH(int, led);
        WindowDriver driver;
        const QImage off = PartOf(driver.window.grab().toImage(), driver.Toggle(led));
        driver.ClickLed(led);
        const QImage on = PartOf(driver.window.grab().toImage(), driver.Toggle(led));
        QCOMPARE(on.size(), off.size());
        int ring = 0;
        int differing = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x) {
                if (x >= 2 && y >= 2 && x < on.width() - 2 && y < on.height() - 2)
                    continue;
                ++ring;
                differing += std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) >= 48;
            }
        QVERIFY2(3 * differing >= ring, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(ring)));
        // The face stays the board's red; pressed, every other pixel is the
        // lighter dither.
        QCOMPARE(off.pixelColor(off.width() / 2, 3), Face);
        QCOMPARE(off.pixelColor(off.width() / 2 + 1, 3), Face);
        QCOMPARE(on.pixelColor(on.width() / 2 + 1, 3), Face);
        QCOMPARE(on.pixelColor(on.width() / 2, 3), Dither);
        QVERIFY2(FaceEdgeGrey(on) >= FaceEdgeGrey(off) + 32,
                 qPrintable(QStringLiteral("%1 against %2").arg(FaceEdgeGrey(on)).arg(FaceEdgeGrey(off))));
    }

    // Every caption, off and on, at the scales of common screens: its ink
    // lies inside the frame with at least a device pixel of red between,
    // so no digit is cut and none touches the frame.
    void captionsStayInsideTheFrame_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("on");
        for (qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (bool on : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(scale).arg(on ? "on" : "off"))) << scale << on;
    }
    void captionsStayInsideTheFrame()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, on);
        WindowDriver driver;
        for (int led = 1; led <= LedCount; ++led) {
            const LedToggle* toggle = driver.Toggle(led);
            if (on)
                driver.ClickLed(led);
            const QImage image = Rendered(driver, led, scale);
            const QRect inside = InsideFrame(toggle->Place().size(), 2, scale);
            const QRect ink = InkIn(image, inside);
            const QString where = QStringLiteral("LED %1: ink %2,%3 to %4,%5 in %6,%7 to %8,%9")
                                      .arg(led)
                                      .arg(ink.left())
                                      .arg(ink.top())
                                      .arg(ink.right())
                                      .arg(ink.bottom())
                                      .arg(inside.left())
                                      .arg(inside.top())
                                      .arg(inside.right())
                                      .arg(inside.bottom());
            QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
            // The caption is there, as wide as its digits.
            QVERIFY2(ink.width() >= int(toggle->text().size()) * scale, qPrintable(where));
            QVERIFY2(ink.height() >= 5 * scale, qPrintable(where));
        }
    }

    // The keyboard's place shows from the first key on, plain against the
    // red face and against the frame beside it, off and on, and in no
    // colour of either frame, so it is never taken for a pressed frame.
    void focusRingStandsOut_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void focusRingStandsOut()
    {
        QFETCH(bool, on);
        WindowDriver driver;
        Activate(driver.window);
        const LedToggle* toggle = driver.Toggle(1);
        QCOMPARE(driver.FocusedLed(), 1);
        // LED 2 the other way, for the colours of both frames.
        driver.ClickLed(on ? 1 : 2);
        const QImage before = PartOf(driver.window.grab().toImage(), toggle);
        // A key that does not move: LED 1 is at the top.
        QTest::keyClick(driver.Grid(), Qt::Key_Up);
        QCOMPARE(driver.FocusedLed(), 1);
        const QImage shot = driver.window.grab().toImage();
        const QImage after = PartOf(shot, toggle);

        const int frame = 2;
        auto inFrame = [&](int x, int y) {
            return x < frame || y < frame || x >= after.width() - frame || y >= after.height() - frame;
        };
        QSet<QRgb> frameColours;
        for (const QImage& each : {after, PartOf(shot, driver.Toggle(2))})
            for (int y = 0; y < each.height(); ++y)
                for (int x = 0; x < each.width(); ++x)
                    if (inFrame(x, y))
                        frameColours.insert(each.pixel(x, y));
        int marked = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++marked;
                const QColor mark = after.pixelColor(x, y);
                QVERIFY2(!inFrame(x, y), "the ring hides the frame");
                QVERIFY2(Contrast(mark, Face) >= 3, qPrintable(mark.name()));
                QVERIFY2(!frameColours.contains(mark.rgb()), qPrintable(mark.name()));
                for (QPoint beside : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                    if (inFrame(beside.x(), beside.y()))
                        QVERIFY2(Contrast(mark, after.pixelColor(beside)) >= 3,
                                 qPrintable(after.pixelColor(beside).name()));
            }
        // A ring all round, not a dot.
        QVERIFY2(marked >= 4 * (after.width() - 6), qPrintable(QString::number(marked)));
    }

    // A press moves the caption a pixel right and a pixel down, each where
    // its ink stays inside the frame (captionsStayInsideTheFrame): one and
    // two digits have the room both ways.
    void pressMovesTheCaption_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("led");
        for (qreal scale : {1.0, 2.0})
            for (int led : {1, 9, 15, 88, 100, 120})
                QTest::newRow(qPrintable(QStringLiteral("%1 LED %2").arg(scale).arg(led))) << scale << led;
    }
    void pressMovesTheCaption()
    {
        QFETCH(qreal, scale);
        QFETCH(int, led);
        WindowDriver driver;
        const QRect inside = InsideFrame(driver.LedRect(led).size(), 2, scale);
        const QImage off = Rendered(driver, led, scale);
        driver.ClickLed(led);
        const QImage on = Rendered(driver, led, scale);
        const QRect offInk = InkIn(off, inside);
        const QRect onInk = InkIn(on, inside);
        QCOMPARE(onInk.size(), offInk.size());
        const QPoint moved = onInk.topLeft() - offInk.topLeft();
        const int pixel = int(scale);
        QVERIFY2(moved.x() == 0 || moved.x() == pixel, qPrintable(QString::number(moved.x())));
        QVERIFY2(moved.y() == 0 || moved.y() == pixel, qPrintable(QString::number(moved.y())));
        if (led < 100)
            QCOMPARE(moved, QPoint(pixel, pixel));
    }

    // Under a dark theme every text the window draws on its own grey, white
    // or red keeps a contrast of 4.5 : 1.
    void textsReadableUnderADarkTheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WindowStep>("shown");
        for (const char* name : {"Label3", "Label1", "Label2", "Text2", "Command1", "Command2", "Command6", "Command7",
                                 "Check121", "Check1", "Check9", "Check15", "Check20"})
            QTest::newRow(name) << QString::fromLatin1(name) << WindowStep([](WindowDriver&) {});
        QTest::newRow("Text3") << QStringLiteral("Text3") << WindowStep([](WindowDriver& driver) {
            driver.Create();
            driver.ShowOrHide();
        });
    }
    void textsReadableUnderADarkTheme()
    {
        QFETCH(QString, name);
        QFETCH(WindowStep, shown);
        const DesktopPalette dark(DarkDesktop());
        WindowDriver driver;
        driver.ClickLed(9);
        shown(driver);
        const QImage shot = driver.window.grab().toImage();
        QImage part;
        if (const auto* toggle = driver.window.findChild<LedToggle*>(name)) {
            part = PartOf(shot, toggle).copy(QRect(QPoint(0, 0), toggle->Place().size()).adjusted(3, 3, -3, -3));
        } else {
            const QWidget* control = driver.Named(name);
            QRect text = control->rect().adjusted(3, 3, -3, -3);
            if (const auto* button = qobject_cast<const CaptionButton*>(control))
                text = button->CaptionArea();
            else if (qobject_cast<const QLabel*>(control) != nullptr)
                text = control->rect();
            part = PartOf(shot, control).copy(text);
        }
        QVERIFY2(TextContrast(part) >= 4.5, qPrintable(QString::number(TextContrast(part))));
    }

    // The two colours the system gives stay the system's. (The dialogs take
    // the window's own colours: test_dialog_look.)
    void systemColoursStayTheSystems()
    {
        const QPalette desktop = DarkDesktop();
        const DesktopPalette dark(desktop);
        WindowDriver driver;
        const QImage shot = driver.window.grab().toImage();
        const QImage shape = PartOf(shot, driver.Shape(5));
        QCOMPARE(shape.pixelColor(0, 4), desktop.color(QPalette::WindowText));
        const QImage toggle = PartOf(shot, driver.Toggle(21));
        // The ink's fullest pixel, antialiased over red: its green and blue
        // come only from the caption's colour.
        int greenest = 0;
        for (int y = 3; y < toggle.height() - 3; ++y)
            for (int x = 3; x < toggle.width() - 3; ++x)
                greenest = std::max(greenest, toggle.pixelColor(x, y).green());
        QVERIFY2(greenest >= desktop.color(QPalette::ButtonText).green() * 3 / 4, qPrintable(QString::number(greenest)));
    }
};

QTEST_MAIN(WindowLegibility)
#include "test_window_legibility.moc"
