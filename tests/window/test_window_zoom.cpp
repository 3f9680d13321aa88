// The window's zoom, chosen by its keys: every control where the layout
// table puts it times the zoom, the window as large as its client area, the
// board picture drawn sharp at that size, and the mouse, the keyboard,
// tooltips and screen readers finding each LED where it is shown. The
// sequence's dock follows: its texts, its frames' little boards and its
// strip that much larger, docked or floating. The step chosen is kept for
// the next start; back at 100 % the window is what it always was.

#include "BoardDrawing.h"
#include "look/Colours.h"
#include "look/Layout.h"
#include "look/WindowFonts.h"
#include "WindowDriver.h"
#include "zoom/RememberedZoom.h"
#include "zoom/WindowZoom.h"

#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

namespace {

// The twips of the table at `zoom` in pixels, not yet rounded.
QRectF Expected(const TwipRect& twips, qreal zoom)
{
    const qreal scale = zoom / TwipsPerPixel;
    return {twips.left * scale, twips.top * scale, twips.width * scale, twips.height * scale};
}

// Every edge of `shown` on the pixel nearest to the one of `expected`.
bool EdgesMatch(const QRect& shown, const QRectF& expected)
{
    const auto near = [](qreal edge, int pixel) { return std::abs(edge - pixel) <= 0.5; };
    return near(expected.left(), shown.left()) && near(expected.top(), shown.top()) &&
           near(expected.left() + expected.width(), shown.left() + shown.width()) &&
           near(expected.top() + expected.height(), shown.top() + shown.height());
}

QString Described(const QRect& shown, const QRectF& expected)
{
    return QStringLiteral("shown at %1,%2 %3x%4, the table says %5,%6 %7x%8")
        .arg(shown.x())
        .arg(shown.y())
        .arg(shown.width())
        .arg(shown.height())
        .arg(expected.x())
        .arg(expected.y())
        .arg(expected.width())
        .arg(expected.height());
}

// Presses Ctrl+Plus until the window shows `percent`.
void ZoomTo(WindowDriver& driver, int percent)
{
    for (const int step : ZoomSteps) {
        if (step >= percent)
            break;
        QTest::keyClick(&driver.window, Qt::Key_Plus, Qt::ControlModifier);
    }
}

// A point of the window, as the table gives it at a zoom, clicked on the
// control that stands there.
void ClickInWindow(WindowDriver& driver, QPointF atTable)
{
    const QPoint point = atTable.toPoint();
    QWidget* under = driver.window.childAt(point);
    QVERIFY(under != nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&driver.window, point));
}

// The widest run of dark pixels across a row of `area` of `shot`: how wide
// a text's ink stands.
int InkWidth(const QImage& shot, const QRect& area)
{
    int left = area.right();
    int right = area.left();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// The sequence's dock shown by Ctrl+B, as a person asks for it.
QDockWidget* ShowSequence(WindowDriver& driver)
{
    Activate(driver.window);
    QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
    auto* dock = driver.Named<QDockWidget>(QStringLiteral("SequenceDock"));
    if (!QTest::qWaitFor([dock] { return dock->isVisible(); }))
        qFatal("Ctrl+B did not show the sequence");
    QCoreApplication::processEvents();
    return dock;
}

QListView* Strip(const WindowDriver& driver)
{
    return driver.Named<QListView>(QStringLiteral("FrameStrip"));
}

// The strip as it shows its frames.
QImage StripShot(const WindowDriver& driver)
{
    QListView* strip = Strip(driver);
    return strip->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The current frame may lie under the style's focus frame, a light tint
// over it: a lit LED and the little board's ground are told apart by their
// hue, not by their exact colour.
bool Lit(QRgb pixel)
{
    return qRed(pixel) > 150 && qRed(pixel) > 2 * (qGreen(pixel) + qBlue(pixel));
}

bool BoardGround(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 10;
}

bool Near(QRgb one, QRgb other, int by)
{
    return std::abs(qRed(one) - qRed(other)) <= by && std::abs(qGreen(one) - qGreen(other)) <= by
           && std::abs(qBlue(one) - qBlue(other)) <= by;
}

// The smallest rectangle around every pixel of `shot` that is `of` a kind.
QRect Around(const QImage& shot, bool (*of)(QRgb))
{
    QRect around;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (of(shot.pixel(x, y)))
                around |= QRect(x, y, 1, 1);
    return around;
}

// The square of a lit LED whose top left corner is `corner`: as far right
// and down as it stays lit.
QRect LitSquareFrom(const QImage& shot, QPoint corner)
{
    QPoint end = corner;
    while (end.x() + 1 < shot.width() && Lit(shot.pixel(end.x() + 1, corner.y())))
        end.rx() += 1;
    while (end.y() + 1 < shot.height() && Lit(shot.pixel(corner.x(), end.y() + 1)))
        end.ry() += 1;
    return {corner, end};
}

// The top left corner of the leftmost lit LED in `shot`, the topmost of
// those; null where none is lit.
QPoint LeftmostLit(const QImage& shot)
{
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (Lit(shot.pixel(x, y)))
                return {x, y};
    return {};
}

// Whether `square` is one colour, lit, and the ring of pixels around it is
// the little board's ground: an LED drawn on whole pixels, no edge blurred.
bool Crisp(const QImage& shot, const QRect& square)
{
    const QRgb colour = shot.pixel(square.topLeft());
    for (int y = square.top() - 1; y <= square.bottom() + 1; ++y)
        for (int x = square.left() - 1; x <= square.right() + 1; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (square.contains(x, y) ? !(Lit(pixel) && Near(pixel, colour, 4)) : !BoardGround(pixel))
                return false;
        }
    return true;
}

// The ink of the caption under the little board `board` of the current
// frame: every pixel below the board, across its width, that stands out
// from the ground the frame stands on, as far down as that ground goes.
QRect CaptionInk(const QImage& shot, const QRect& board)
{
    const QRgb ground = shot.pixel(board.left() - 1, board.bottom() + 1);
    QRect ink;
    for (int y = board.bottom() + 1; y < shot.height() && Near(shot.pixel(board.left() - 1, y), ground, 8); ++y)
        for (int x = board.left(); x <= board.right(); ++x)
            if (!Near(shot.pixel(x, y), ground, 40))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class WindowZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void stepsByItsKeys_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("percent");
        const QKeyCombination in = Qt::CTRL | Qt::Key_Plus;
        const QKeyCombination out = Qt::CTRL | Qt::Key_Minus;
        QTest::newRow("none") << QList<QKeyCombination>{} << 100;
        QTest::newRow("in") << QList<QKeyCombination>{in} << 150;
        QTest::newRow("in with Ctrl+=") << QList<QKeyCombination>{Qt::CTRL | Qt::Key_Equal} << 150;
        QTest::newRow("in twice") << QList<QKeyCombination>{in, in} << 200;
        QTest::newRow("in four times stops at 300") << QList<QKeyCombination>{in, in, in, in} << 300;
        QTest::newRow("out at 100 stays") << QList<QKeyCombination>{out} << 100;
        QTest::newRow("in, in, out") << QList<QKeyCombination>{in, in, out} << 150;
        QTest::newRow("Ctrl+0 from 300") << QList<QKeyCombination>{in, in, in, Qt::CTRL | Qt::Key_0} << 100;
    }

    void stepsByItsKeys()
    {
        QFETCH(const QList<QKeyCombination>, keys);
        QFETCH(const int, percent);
        WindowDriver driver;
        for (const QKeyCombination key : keys)
            QTest::keyClick(&driver.window, key.key(), key.keyboardModifiers());
        QCOMPARE(driver.window.size(), ToPixels(ClientAreaTwips, percent / 100.0).size());
        const auto* checked = driver.window.findChild<QAction*>(QStringLiteral("Zoom%1").arg(percent));
        QVERIFY(checked->isChecked());
        QCOMPARE(driver.window.findChild<QAction*>(QStringLiteral("ZoomIn"))->isEnabled(), percent < 300);
        QCOMPARE(driver.window.findChild<QAction*>(QStringLiteral("ZoomOut"))->isEnabled(), percent > 100);
    }

    // The keys work while a field has the keyboard, as the window's other
    // commands do.
    void keysWorkFromTheFolderField()
    {
        WindowDriver driver;
        Activate(driver.window);
        auto* field = driver.Named(QStringLiteral("Text2"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(driver.window.width(), 774);
        QCOMPARE(driver.Named<QLineEdit>(QStringLiteral("Text2"))->text(), StartFolderText());
    }

    void controlsStandWhereTheTableSaysTimesTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : ZoomSteps)
            QTest::addRow("%d %%", percent) << percent;
    }

    void controlsStandWhereTheTableSaysTimesTheZoom()
    {
        QFETCH(const int, percent);
        const qreal zoom = percent / 100.0;
        WindowDriver driver;
        ZoomTo(driver, percent);
        QCOMPARE(QRectF(QPointF(0, 0), driver.window.size()), Expected(ClientAreaTwips, zoom));
        for (const FixedControl& row : FixedControls) {
            const QRect shown = GeometryInWindow(driver.Named(Utf8(row.name)));
            QVERIFY2(EdgesMatch(shown, Expected(row.twips, zoom)),
                     qPrintable(Utf8(row.name) + QStringLiteral(": ") + Described(shown, Expected(row.twips, zoom))));
        }
        for (int led = 1; led <= LedCount; ++led) {
            const QRect toggle = GeometryInWindow(driver.Toggle(led));
            QVERIFY2(EdgesMatch(toggle, Expected(LedToggleTwips(led), zoom)),
                     qPrintable(QStringLiteral("Check%1: ").arg(led) + Described(toggle, Expected(LedToggleTwips(led), zoom))));
            const QRect indicator = GeometryInWindow(driver.Shape(led));
            QVERIFY2(EdgesMatch(indicator, Expected(IndicatorTwips(led), zoom)),
                     qPrintable(QStringLiteral("Shape%1: ").arg(led) + Described(indicator, Expected(IndicatorTwips(led), zoom))));
        }
    }

    // The texts grow with their controls: the ink of a heading, a button's
    // caption and the folder field's text is as much wider as the zoom.
    void textsGrowWithTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {150, 200, 300})
            QTest::addRow("%d %%", percent) << percent;
    }

    void textsGrowWithTheZoom()
    {
        QFETCH(const int, percent);
        const qreal zoom = percent / 100.0;
        WindowDriver atFull;
        WindowDriver zoomed;
        ZoomTo(zoomed, percent);
        const QImage small = atFull.window.grab().toImage();
        const QImage large = zoomed.window.grab().toImage();
        for (const char* name : {"Label3", "Command7", "Text2"}) {
            const QRect inset = ToPixels(FixedControlNamed(name).twips).adjusted(3, 3, -3, -3);
            const qreal ratio = double(InkWidth(large, Zoomed(inset, zoom))) / InkWidth(small, inset);
            // Glyphs are drawn for each size on whole pixels, so not quite.
            QVERIFY2(ratio / zoom > 0.9 && ratio / zoom < 1.08, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
        }
    }

    void clickOnLed57At300SwitchesIt()
    {
        WindowDriver driver;
        ZoomTo(driver, 300);
        const QRectF toggle = Expected(LedToggleTwips(57), 3);
        ClickInWindow(driver, toggle.center());
        QCOMPARE(driver.Pattern(), PatternWith({57}));
        QCOMPARE(driver.ShapeColour(57), Colours::IndicatorLit);
        // On the picture, in the square around indicator 57, at its very edge.
        const QRectF indicator = Expected(IndicatorTwips(57), 3);
        ClickInWindow(driver, indicator.topLeft() - QPointF(4, 4));
        QCOMPARE(driver.Pattern(), PatternWith({}));
        QCOMPARE(driver.ShapeColour(57), Colours::IndicatorDark);
    }

    // A stroke at 150 % switches the LEDs it passes, as at 100 %.
    void strokeAt150SwitchesTheLedsItPasses()
    {
        WindowDriver driver;
        ZoomTo(driver, 150);
        const auto at = [](int led) { return Expected(LedToggleTwips(led), 1.5).center().toPoint(); };
        LedGrid* grid = driver.Grid();
        const QPoint origin = GeometryInWindow(grid).topLeft();
        QTest::mousePress(grid, Qt::LeftButton, {}, at(2) - origin);
        for (int led : {12, 22, 32})
            QTest::mouseMove(grid, at(led) - origin);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, at(32) - origin);
        QCOMPARE(driver.Pattern(), PatternWith({2, 12, 22, 32}));
    }

    // The keyboard moves inside the grid and switches the LED it is on;
    // its ring is drawn just inside that toggle's frame at the zoom.
    void keyboardAt200()
    {
        WindowDriver driver;
        Activate(driver.window);
        ZoomTo(driver, 200);
        driver.Grid()->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
            QTest::keyClick(driver.Grid(), key);
        QCOMPARE(driver.Pattern(), PatternWith({12}));
        const QRectF toggle = Expected(LedToggleTwips(12), 2);
        const QImage shot = driver.window.grab().toImage();
        // The frame is two pixels at 100 %, four at 200 %; the ring lies on
        // the next two.
        const QPoint ring(int(toggle.left()) + 4, int(toggle.center().y()));
        QCOMPARE(shot.pixelColor(ring), Colours::LedFocusRingSunken);
        QCOMPARE(shot.pixelColor(ring + QPoint(1, 0)), Colours::LedFocusRingSunken);
        QVERIFY(shot.pixelColor(ring + QPoint(3, 0)) != Colours::LedFocusRingSunken);
    }

    void screenReadersFindEachLedWhereItIsShown()
    {
        WindowDriver driver;
        ZoomTo(driver, 300);
        for (int led : {1, 57, 120}) {
            QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(driver.Toggle(led));
            QCOMPARE(toggle->text(QAccessible::Name), QStringLiteral("LED %1").arg(led));
            const QRect onScreen = toggle->rect().translated(-driver.window.mapToGlobal(QPoint(0, 0)));
            QVERIFY2(EdgesMatch(onScreen, Expected(LedToggleTwips(led), 3)), qPrintable(QString::number(led)));
            QCOMPARE(QAccessible::queryAccessibleInterface(&driver.window)->childAt(toggle->rect().center().x(),
                                                                                    toggle->rect().center().y()),
                     QAccessible::queryAccessibleInterface(driver.Grid()));
            QAccessibleInterface* shape = QAccessible::queryAccessibleInterface(driver.Shape(led));
            const QRect shapeOnScreen = shape->rect().translated(-driver.window.mapToGlobal(QPoint(0, 0)));
            QVERIFY2(EdgesMatch(shapeOnScreen, Expected(IndicatorTwips(led), 3)), qPrintable(QString::number(led)));
        }
    }

    void tooltipTellsTheLedUnderThePointer()
    {
        WindowDriver driver;
        ZoomTo(driver, 300);
        LedGrid* grid = driver.Grid();
        const QPoint at = Expected(LedToggleTwips(57), 3).center().toPoint() - GeometryInWindow(grid).topLeft();
        QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("LED 57: Spalte 6, Bit 6, Wert 64"));
        QToolTip::hideText();
    }

    // Drawn from the board's drawing at the picture's size, not blown up
    // from the picture at 100 %.
    void boardPictureIsSharp_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {150, 300})
            QTest::addRow("%d %%", percent) << percent;
    }

    void boardPictureIsSharp()
    {
        QFETCH(const int, percent);
        WindowDriver driver;
        ZoomTo(driver, percent);
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage drawn = DrawnAt(shown.size());
        // The indicators blacked out in both.
        for (QImage* image : {&shown, &drawn}) {
            QPainter painter(image);
            for (int led = 1; led <= LedCount; ++led)
                painter.fillRect(driver.Shape(led)->Place().adjusted(-1, -1, 1, 1), Qt::black);
        }
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += std::abs(qGreen(shown.pixel(x, y)) - qGreen(drawn.pixel(x, y))) > 24;
        QVERIFY2(differing < shown.width() * shown.height() / 100, qPrintable(QString::number(differing)));
    }

    // The grid copies its toggles onto the screen from faces drawn once:
    // at a zoom too, what it shows there is what drawing each toggle
    // afresh gives.
    void theGridOnScreenIsTheGridDrawnAfresh_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {150, 200})
            QTest::addRow("%d %%", percent) << percent;
    }

    void theGridOnScreenIsTheGridDrawnAfresh()
    {
        QFETCH(const int, percent);
        WindowDriver driver;
        ZoomTo(driver, percent);
        QCoreApplication::processEvents();
        for (int led : {50, 1, 10, 15, 100, 120})
            driver.ClickLed(led);
        QCoreApplication::processEvents();
        const auto* screen = static_cast<const QImage*>(driver.main.backingStore()->paintDevice());
        const QRect place(driver.Grid()->mapTo(&driver.main, QPoint(0, 0)), driver.Grid()->size());
        const QImage onScreen = screen->copy(place).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = driver.Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen, drawn);
    }

    // Back at 100 %, the window shows every pixel as one never zoomed.
    void backAt100TheWindowIsAsEver()
    {
        WindowDriver zoomed;
        WindowDriver never;
        for (WindowDriver* driver : {&zoomed, &never}) {
            driver->ClickLed(15);
            driver->ShowOrHide();
        }
        for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0})
            QTest::keyClick(&zoomed.window, key, Qt::ControlModifier);
        QCOMPARE(zoomed.window.grab().toImage(), never.window.grab().toImage());
    }

    // With the dock shown, each step draws its controls at that size too:
    // its texts in the window's font at the zoom, its buttons higher by as
    // much as their text, the lit LED of a frame's little board that many
    // times as wide and still on whole pixels, the strip as much higher;
    // the window as large as what it holds, and no larger.
    void dockFollowsTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {150, 200, 300})
            QTest::addRow("%d %%", percent) << percent;
    }

    void dockFollowsTheZoom()
    {
        QFETCH(const int, percent);
        const qreal zoom = percent / 100.0;
        WindowDriver atFull;
        WindowDriver zoomed;
        for (WindowDriver* driver : {&atFull, &zoomed}) {
            driver->ClickLed(1);
            ShowSequence(*driver);
        }
        Activate(zoomed.window);
        ZoomTo(zoomed, percent);
        // The keyboard on the grid, as in the window at 100 %: the strip's
        // ring around the frame it has is no caption.
        zoomed.Grid()->setFocus();
        QCoreApplication::processEvents();

        auto* smallButton = atFull.Named<QToolButton>(QStringLiteral("NewFrame"));
        auto* largeButton = zoomed.Named<QToolButton>(QStringLiteral("NewFrame"));
        QCOMPARE(smallButton->font().pixelSize(), Fonts().standard.pixelSize());
        QCOMPARE(largeButton->font().pixelSize(), ZoomedFont(Fonts().standard, zoom).pixelSize());
        const int textGrown = QFontMetrics(largeButton->font()).height() - QFontMetrics(smallButton->font()).height();
        QVERIFY2(largeButton->height() - smallButton->height() >= textGrown - 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(smallButton->height()).arg(largeButton->height())));
        // The fields and their labels: higher, and their line whole in them.
        for (const char* name : {"Duration", "ExportLine"}) {
            QWidget* small = atFull.Named(QString::fromLatin1(name));
            QWidget* large = zoomed.Named(QString::fromLatin1(name));
            QCOMPARE(large->font().pixelSize(), ZoomedFont(Fonts().standard, zoom).pixelSize());
            QVERIFY2(large->height() > small->height(), name);
            QVERIFY2(large->height() >= QFontMetrics(large->font()).height() + 4, name);
        }
        const QList<QLabel*> labels = zoomed.Named(QStringLiteral("SequenceWindow"))->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels)
            QCOMPARE(label->font().pixelSize(), ZoomedFont(Fonts().standard, zoom).pixelSize());

        const QImage smallStrip = StripShot(atFull);
        const QImage largeStrip = StripShot(zoomed);
        const QRect smallLed = LitSquareFrom(smallStrip, LeftmostLit(smallStrip));
        const QRect largeLed = LitSquareFrom(largeStrip, LeftmostLit(largeStrip));
        QCOMPARE(Around(largeStrip, Lit), largeLed);
        QVERIFY2(std::abs(largeLed.width() - zoom * smallLed.width()) <= 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(smallLed.width()).arg(largeLed.width())));
        QCOMPARE(largeLed.height(), largeLed.width());
        QVERIFY(Crisp(smallStrip, smallLed));
        QVERIFY(Crisp(largeStrip, largeLed));
        // The little board whole in the strip, which grew to hold it.
        const QRect smallBoard = Around(smallStrip, BoardGround);
        const QRect largeBoard = Around(largeStrip, BoardGround);
        QVERIFY2(std::abs(largeBoard.height() - zoom * smallBoard.height()) <= 0.1 * zoom * smallBoard.height(),
                 qPrintable(QStringLiteral("%1 to %2").arg(smallBoard.height()).arg(largeBoard.height())));
        QVERIFY(largeStrip.rect().contains(largeBoard));
        // Its caption ("1 · 200 ms") as much larger, and whole in the strip.
        const QRect smallCaption = CaptionInk(smallStrip, smallBoard);
        const QRect largeCaption = CaptionInk(largeStrip, largeBoard);
        for (const auto& [small, large] : {std::pair{smallCaption.width(), largeCaption.width()},
                                           std::pair{smallCaption.height(), largeCaption.height()}})
            QVERIFY2(std::abs(large - zoom * small) <= 0.15 * zoom * small,
                     qPrintable(QStringLiteral("%1 to %2").arg(small).arg(large)));
        QVERIFY(largeCaption.bottom() < largeStrip.height() - 1);
        QVERIFY(Strip(zoomed)->viewport()->height() - Strip(atFull)->viewport()->height()
                >= largeBoard.height() - smallBoard.height());

        MainWindow& main = zoomed.main;
        auto* dock = zoomed.Named<QDockWidget>(QStringLiteral("SequenceDock"));
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QCOMPARE(main.size(), main.minimumSize());
        QCOMPARE(main.width(), zoomed.window.width());
        // Under Form1 across the separator, as much wider as the zoom, and
        // the window ends where the dock does.
        const auto separator = [](const WindowDriver& driver) {
            return driver.Named(QStringLiteral("SequenceDock"))->geometry().top() - driver.window.geometry().bottom() - 1;
        };
        QCOMPARE(separator(zoomed), static_cast<int>(std::lround(separator(atFull) * zoom)));
        // The status line under it, at the window's bottom.
        QCOMPARE(main.statusBar()->geometry().top(), dock->geometry().bottom() + 1);
        QCOMPARE(main.height(), main.statusBar()->geometry().bottom() + 1);
    }

    // Shown for the first time at a zoom, as after a start at the zoom
    // kept, the dock is at that zoom at once, and the window holds it.
    void dockFirstShownAtAZoomIsAtThatZoom()
    {
        WindowDriver driver;
        driver.ClickLed(1);
        ZoomTo(driver, 200);
        QDockWidget* dock = ShowSequence(driver);
        QCOMPARE(driver.Named(QStringLiteral("NewFrame"))->font().pixelSize(),
                 ZoomedFont(Fonts().standard, 2).pixelSize());
        const QImage shot = StripShot(driver);
        QCOMPARE(LitSquareFrom(shot, LeftmostLit(shot)).size(), QSize(8, 8));
        QCOMPARE(driver.main.minimumSize(), driver.main.maximumSize());
        QCOMPARE(driver.main.size(), driver.main.minimumSize());
        QCOMPARE(driver.main.width(), driver.window.width());
        QCOMPARE(driver.main.statusBar()->geometry().top(), dock->geometry().bottom() + 1);
        QCOMPARE(driver.main.height(), driver.main.statusBar()->geometry().bottom() + 1);
    }

    // At 200 % a click on a frame's little board makes it the current
    // frame: the board shows its LEDs.
    void clickOnAFrameAt200MakesItCurrent()
    {
        WindowDriver driver;
        driver.ClickLed(1);
        ShowSequence(driver);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        driver.ClickLed(5);
        ZoomTo(driver, 200);
        QCoreApplication::processEvents();
        QCOMPARE(driver.Pattern(), PatternWith({5}));
        const QImage shot = StripShot(driver);
        // Frame 1 stands left of frame 2: its LED 1 is the leftmost lit.
        const QRect led = LitSquareFrom(shot, LeftmostLit(shot));
        QCOMPARE(led.width(), 8);
        QTest::mouseClick(Strip(driver)->viewport(), Qt::LeftButton, {}, led.center());
        QCOMPARE(driver.Pattern(), PatternWith({1}));
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(5), Colours::IndicatorDark);
    }

    // Floating, the dock grows and shrinks with the zoom; the main window
    // stays as large as its menu bar and Form1.
    void floatingDockFollowsTheZoom()
    {
        WindowDriver driver;
        QDockWidget* dock = ShowSequence(driver);
        QTest::mouseClick(dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([dock] { return dock->isWindow(); }));
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        QCoreApplication::processEvents();
        const QSize floated = dock->size();
        ZoomTo(driver, 200);
        QCoreApplication::processEvents();
        QVERIFY2(std::abs(dock->width() - 2 * floated.width()) <= 1 && std::abs(dock->height() - 2 * floated.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2 to %3x%4")
                                .arg(floated.width())
                                .arg(floated.height())
                                .arg(dock->width())
                                .arg(dock->height())));
        const QSize form = ToPixels(ClientAreaTwips, 2).size();
        QCOMPARE(driver.main.size(), QSize(form.width(), driver.main.menuBar()->height() + form.height()
                                                             + driver.main.statusBar()->height()));
        QCOMPARE(driver.main.minimumSize(), driver.main.maximumSize());
        QTest::keyClick(&driver.window, Qt::Key_0, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(dock->size(), floated);
    }

    // Back at 100 %, the window with its dock is what it was before the
    // zoom, every pixel of the dock as it was.
    void backAt100TheDockIsAsBefore()
    {
        WindowDriver driver;
        driver.ClickLed(15);
        QDockWidget* dock = ShowSequence(driver);
        const QSize window = driver.main.size();
        const QSize docked = dock->size();
        const QImage before = dock->grab().toImage();
        for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus})
            QTest::keyClick(&driver.window, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(driver.main.size() != window);
        QTest::keyClick(&driver.window, Qt::Key_0, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(driver.main.size(), window);
        QCOMPARE(dock->size(), docked);
        QCOMPARE(dock->grab().toImage(), before);
    }

    void chosenStepIsKeptForTheNextStart()
    {
        {
            WindowDriver driver;
            ZoomTo(driver, 200);
        }
        QCOMPARE(RememberedZoom(), 200);
        // Started as the program starts.
        WindowDriver next;
        next.window.Zoom().SetPercent(RememberedZoom());
        QCOMPARE(next.window.size(), QSize(1032, 744));
    }

    void settingThatIsNoStepStartsAt100_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::newRow("between steps") << QVariant(175);
        QTest::newRow("too large") << QVariant(100000);
        QTest::newRow("not a number") << QVariant(QStringLiteral("groß"));
    }

    void settingThatIsNoStepStartsAt100()
    {
        QFETCH(const QVariant, setting);
        QSettings().setValue(QStringLiteral("Ansicht/Zoom"), setting);
        QCOMPARE(RememberedZoom(), 100);
    }
};

QTEST_MAIN(WindowZoomTest)
#include "test_window_zoom.moc"
