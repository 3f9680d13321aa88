// What the window looks like: where each control stands, its caption, that
// every caption fits, and the colours on screen, read back from a grab of
// the window under a style (Fusion) that lightens palette colours.

#include "WindowDriver.h"

#include "Encoding.h"
#include "form/CaptionButton.h"
#include "PatternFile.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QPalette>
#include <QStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <functional>

namespace {

using Change = std::function<void(WindowDriver&)>;

const QColor Dark(64, 0, 0);
const QColor Lit(255, 0, 0);

QRect Px(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

// The pixels of one control in a grab of the whole window.
template <typename Control>
QImage PartOf(const QImage& shot, const Control* control)
{
    return shot.copy(GeometryInWindow(control));
}

// Names of the controls that receive a paint event while it is installed,
// and the area each was asked to paint.
class PaintWatch : public QObject {
public:
    QStringList painted;
    QHash<QString, QRegion> areas;

    PaintWatch() { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted.append(watched->objectName());
            areas[watched->objectName()] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The squares of `leds` on the grid, or of their indicators on the picture.
QRegion SquaresOf(const WindowDriver& driver, const QList<int>& leds, bool indicators)
{
    QRegion squares;
    for (int led : leds)
        squares += indicators ? driver.Shape(led)->Place() : driver.LedRect(led);
    return squares;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class WindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void clientArea()
    {
        WindowDriver driver;
        QCOMPARE(driver.window.size(), QSize(516, 372));
        QCOMPARE(driver.window.minimumSize(), driver.window.maximumSize());
    }

    // The program's own icon, the installed icon's drawing, without looking
    // in the desktop's icon theme.
    void theTitleBarShowsTheProgramsIcon()
    {
        WindowDriver driver;
        QCOMPARE(driver.window.windowHandle()->icon().availableSizes(), QList<QSize>{QSize(64, 64)});
    }

    // Twips of the layout divided by 15.
    void controlsStandWhereTheLayoutSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Label3") << "Label3" << Px(56, 8, 425, 17);
        QTest::newRow("Label1") << "Label1" << Px(24, 40, 177, 17);
        QTest::newRow("Image1") << "Image1" << Px(8, 64, 197, 169);
        QTest::newRow("Text3") << "Text3" << Px(48, 56, 129, 209);
        QTest::newRow("Command2") << "Command2" << Px(8, 280, 193, 33);
        QTest::newRow("Check121") << "Check121" << Px(8, 328, 193, 33);
        QTest::newRow("Command1") << "Command1" << Px(224, 280, 113, 49);
        QTest::newRow("Command6") << "Command6" << Px(224, 336, 113, 25);
        QTest::newRow("Command7") << "Command7" << Px(384, 336, 121, 25);
        QTest::newRow("Text2") << "Text2" << Px(352, 280, 153, 19);
        QTest::newRow("Label2") << "Label2" << Px(352, 304, 153, 17);
        QTest::newRow("first toggle") << "Check1" << Px(224, 32, 17, 17);
        QTest::newRow("bottom of column 1") << "Check10" << Px(224, 248, 17, 17);
        QTest::newRow("top of column 2") << "Check11" << Px(248, 32, 17, 17);
        QTest::newRow("LED 15") << "Check15" << Px(248, 128, 17, 17);
        QTest::newRow("top of column 12") << "Check111" << Px(488, 32, 17, 17);
        QTest::newRow("last toggle") << "Check120" << Px(488, 248, 17, 17);
        QTest::newRow("first indicator") << "Shape1" << Px(16, 72, 9, 9);
        QTest::newRow("indicator 15") << "Shape15" << Px(32, 136, 9, 9);
        QTest::newRow("indicator 111") << "Shape111" << Px(192, 72, 9, 9);
        QTest::newRow("last indicator") << "Shape120" << Px(192, 216, 9, 9);
    }
    void controlsStandWhereTheLayoutSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        WindowDriver driver;
        // The indicators are painted by the picture they lie on, the toggles
        // by their grid.
        QRect geometry;
        if (const auto* indicator = driver.window.findChild<Indicator*>(name))
            geometry = GeometryInWindow(indicator);
        else if (const auto* toggle = driver.window.findChild<LedToggle*>(name))
            geometry = GeometryInWindow(toggle);
        else
            geometry = GeometryInWindow(driver.Named(name));
        QCOMPARE(geometry, pixels);
    }

    void captionsAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label3") << "Label3" << QStringLiteral("Zelvan für die LEDs der Dravik-Platine");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("LED-Anzeige auf der Platine");
        QTest::newRow("Command2") << "Command2"
                                  << QStringLiteral("Programmzeilen und Muster") + QString(25, QLatin1Char(' ')) +
                                         QStringLiteral("löschen");
        QTest::newRow("Check121") << "Check121" << QStringLiteral("Programmzeilen für  Muster anzeigen");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("Programmzeilen aus Muster erstellen");
        QTest::newRow("Command6") << "Command6" << QStringLiteral("Muster speichern");
        QTest::newRow("Command7") << "Command7" << QStringLiteral("Muster laden");
        QTest::newRow("Label2") << "Label2" << StartFolderText();
        QTest::newRow("Text2") << "Text2" << StartFolderText();
    }
    void captionsAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        WindowDriver driver;
        QCOMPARE(driver.Named(name)->property("text").toString(), caption);
    }

    void everyLedToggleIsCaptionedWithItsNumber()
    {
        WindowDriver driver;
        for (int led = 1; led <= LedCount; ++led)
            QCOMPARE(driver.Toggle(led)->text(), QString::number(led));
    }

    void fontsAreTheNamedOnesOrTheirStandIn()
    {
        WindowDriver driver;
        const QFont heading = driver.Named(QStringLiteral("Label3"))->font();
        const QFont bold = driver.Named(QStringLiteral("Command6"))->font();
        const QFont standard = driver.window.font();
        const QStringList namedOrStandIns{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                          QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
        for (const QFont& font : {heading, bold, standard}) {
            QVERIFY2(namedOrStandIns.contains(font.family()), qPrintable(font.family()));
            // The family asked for is an installed one, the one drawn.
            QCOMPARE(QFontInfo(font).family(), font.family());
        }
        QCOMPARE(heading.pixelSize(), 13);
        QVERIFY(heading.bold());
        QCOMPARE(bold.pixelSize(), 11);
        QVERIFY(bold.bold());
        QCOMPARE(standard.pixelSize(), 11);
        QVERIFY(!standard.bold());
    }

    // Wrapped at blanks, each caption stays inside its button: the long
    // ones on two lines, the short ones on one.
    void buttonCaptionsWrapInsideTheirButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("Command2") << "Command2" << 2;
        QTest::newRow("Check121") << "Check121" << 2;
        QTest::newRow("Command1") << "Command1" << 2;
        QTest::newRow("Command6") << "Command6" << 1;
        QTest::newRow("Command7") << "Command7" << 1;
    }
    void buttonCaptionsWrapInsideTheirButtons()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        WindowDriver driver;
        const auto* button = driver.Named<CaptionButton>(name);
        const QFontMetrics metrics(button->font());
        const QRect area = button->CaptionArea();
        const QRect used = metrics.boundingRect(area, CaptionButton::CaptionFlags, button->text());
        QVERIFY2(area.contains(used), qPrintable(name));
        QVERIFY(button->rect().contains(used.translated(1, 1)));
        QCOMPARE(used.height() / metrics.height(), lines);
    }

    void labelsAndFieldsHoldTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label3") << "Label3";
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Text2") << "Text2";
    }
    void labelsAndFieldsHoldTheirText()
    {
        QFETCH(QString, name);
        WindowDriver driver;
        QWidget* control = driver.Named(name);
        // The folder field with the longest text it starts with anywhere;
        // a longer path scrolls in it.
        if (name == QStringLiteral("Text2"))
            control->setProperty("text", QStringLiteral("C:\\LEDs\\"));
        const QFontMetrics metrics(control->font());
        const QRect room = control->contentsRect();
        QVERIFY(metrics.horizontalAdvance(control->property("text").toString()) <= room.width());
        QVERIFY(metrics.height() <= room.height());
    }

    // The widest lines there are, twelve of them, fit the panel unwrapped.
    void programLinesFitThePanel()
    {
        WindowDriver driver;
        for (int led = 1; led <= LedCount; ++led)
            driver.ClickLed(led);
        driver.Create();
        driver.ShowOrHide();
        const QPlainTextEdit* panel = driver.Text3Field();
        QCOMPARE(panel->document()->lineCount(), 12);
        const QFontMetrics metrics(panel->font());
        const int margins = 2 * static_cast<int>(panel->document()->documentMargin());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Leds(12) = 1023")) + margins <= panel->viewport()->width());
        QVERIFY(12 * metrics.lineSpacing() + margins <= panel->viewport()->height());
    }

    void coloursOnScreen()
    {
        WindowDriver driver;
        driver.ClickLed(2);
        const QImage shot = driver.window.grab().toImage();
        QCOMPARE(shot.pixelColor(2, 2), QColor(192, 192, 192));
        // The face of a toggle, off and on, just inside its frame.
        QCOMPARE(PartOf(shot, driver.Toggle(1)).pixelColor(3, 3), Lit);
        QCOMPARE(PartOf(shot, driver.Toggle(2)).pixelColor(3, 3), Lit);

        // The system's window text, whatever the window's own palette.
        const QColor border = QApplication::palette().color(QPalette::WindowText);
        for (int led : {1, 2}) {
            const QImage shape = PartOf(shot, driver.Shape(led));
            QCOMPARE(shape.size(), QSize(9, 9));
            for (int at = 0; at < 9; ++at)
                for (QPoint edge : {QPoint(at, 0), QPoint(at, 8), QPoint(0, at), QPoint(8, at)})
                    QCOMPARE(shape.pixelColor(edge), border);
            for (int y = 1; y < 8; ++y)
                for (int x = 1; x < 8; ++x)
                    QCOMPARE(shape.pixelColor(x, y), led == 2 ? Lit : Dark);
        }
    }

    void aPressedToggleLooksPressed()
    {
        WindowDriver driver;
        const QImage off = PartOf(driver.window.grab().toImage(), driver.Toggle(44));
        driver.ClickLed(44);
        const QImage on = PartOf(driver.window.grab().toImage(), driver.Toggle(44));
        // Frame and bevel change all round the toggle, not a pixel or two.
        QVERIFY2(DifferingPixels(off, on) >= 4 * 15, qPrintable(QString::number(DifferingPixels(off, on))));
    }

    // Captions of LEDs 1 to 20 are black; the others follow the style's
    // button text, here made blue to tell them apart.
    void ledCaptionColours()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::ButtonText, QColor(0, 0, 255));
        QApplication::setPalette(palette);
        WindowDriver driver;
        const QImage shot = driver.window.grab().toImage();
        QApplication::setPalette(QApplication::style()->standardPalette());

        auto bluest = [&](int led) {
            const QImage face = PartOf(shot, driver.Toggle(led)).copy(2, 2, 13, 13);
            int most = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    most = std::max(most, face.pixelColor(x, y).blue());
            return most;
        };
        for (int led : {1, 11, 20})
            QCOMPARE(bluest(led), 0);
        for (int led : {21, 88, 120})
            QVERIFY2(bluest(led) > 128, qPrintable(QString::number(led)));
    }

    // Repainting the window behind a control, or the whole grid, on every
    // change would make each click cost as much as a whole window: a change
    // of a few LEDs, or of where the keyboard is, paints their squares alone.
    void aChangeRepaintsOnlyItsSquares_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<QList<int>>("indicators");
        QTest::newRow("click") << Change([](WindowDriver& driver) { driver.ClickLed(15); }) << QList<int>{15}
                               << QList<int>{15};
        QTest::newRow("click on a lit LED") << Change([](WindowDriver& driver) { driver.ClickLed(14); })
                                            << QList<int>{14} << QList<int>{14};
        QTest::newRow("undo of a click") << Change([](WindowDriver& driver) {
            QTest::keyClick(&driver.window, Qt::Key_Z, Qt::ControlModifier);
        }) << QList<int>{14} << QList<int>{14};
        QTest::newRow("keyboard move") << Change([](WindowDriver& driver) {
            QTest::keyClick(driver.Grid(), Qt::Key_Right);
        }) << QList<int>{1, 11} << QList<int>{};
        QTest::newRow("Space") << Change([](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Space); })
                               << QList<int>{1} << QList<int>{1};
    }
    void aChangeRepaintsOnlyItsSquares()
    {
        QFETCH(Change, change);
        QFETCH(QList<int>, toggles);
        QFETCH(QList<int>, indicators);
        WindowDriver driver;
        Activate(driver.window);
        // LED 14 lit, the keyboard's ring shown on LED 1.
        driver.ClickLed(14);
        QTest::keyClick(driver.Grid(), Qt::Key_Up);
        QCoreApplication::processEvents();
        PaintWatch watch;
        change(driver);
        QCoreApplication::processEvents();
        QStringList expected{QStringLiteral("LedGrid")};
        if (!indicators.isEmpty())
            expected.append(QStringLiteral("Image1"));
        watch.painted.sort();
        expected.sort();
        QCOMPARE(watch.painted, expected);
        QCOMPARE(watch.areas.value(QStringLiteral("LedGrid")), SquaresOf(driver, toggles, false));
        QCOMPARE(watch.areas.value(QStringLiteral("Image1")), SquaresOf(driver, indicators, true));
    }

    // An edit of the whole pattern paints the grid once, over the bounds of
    // the toggles it switched, and the picture once.
    void aWholePatternEditPaintsTheGridOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QRect>("bounds");
        const int control = Qt::ControlModifier;
        // The grid is 281 by 233 pixels, its toggles 17 pixels wide and 24
        // apart; LEDs 1 to 9 are lit, the top nine of column 1.
        QTest::newRow("invert") << int(Qt::Key_I) << control << QRect(0, 0, 281, 233);
        QTest::newRow("mirror left-right: columns 1 and 12") << int(Qt::Key_M) << control << QRect(0, 0, 281, 209);
        QTest::newRow("shift right: columns 1 and 2") << int(Qt::Key_Right) << control << QRect(0, 0, 41, 209);
    }
    void aWholePatternEditPaintsTheGridOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QRect, bounds);
        WindowDriver driver;
        Activate(driver.window);
        for (int led = 1; led < 10; ++led)
            driver.ClickLed(led);
        QCoreApplication::processEvents();
        PaintWatch watch;
        QTest::keyClick(&driver.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        watch.painted.sort();
        QCOMPARE(watch.painted, (QStringList{QStringLiteral("Image1"), QStringLiteral("LedGrid")}));
        QCOMPARE(watch.areas.value(QStringLiteral("LedGrid")), QRegion(bounds));
    }

    // A load or a clear paints the grid and the picture once each; the path
    // label only when the path changes, and the program lines only while
    // they are shown. The clicked button, pressed and let go before the
    // window paints, looks as it did and paints nothing.
    void aLoadOrClearPaintsEachViewOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("linesShown");
        QTest::addColumn<QStringList>("painted");
        const QString grid = QStringLiteral("LedGrid");
        const QString picture = QStringLiteral("Image1");
        const QString path = QStringLiteral("Label2");
        // The lines' field (without a name of its own) and its text area.
        const QString lines = QStringLiteral("qt_scrollarea_viewport");
        QTest::newRow("load of another file") << "Command7" << "b.LED" << false << QStringList{picture, path, grid};
        QTest::newRow("load of the same file again") << "Command7" << "a.LED" << false << QStringList{picture, grid};
        QTest::newRow("load with the lines shown")
            << "Command7" << "b.LED" << true << QStringList{QString(), picture, path, grid, lines};
        QTest::newRow("clear") << "Command2" << "" << false << QStringList{picture, grid};
        // The clear hides the lines, which uncovers the picture, the heading
        // above it and the window between.
        QTest::newRow("clear with the lines shown")
            << "Command2" << "" << true
            << QStringList{QStringLiteral("Check121"), QStringLiteral("Form1"), picture, QStringLiteral("Label1"), grid};
    }
    void aLoadOrClearPaintsEachViewOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, linesShown);
        QFETCH(QStringList, painted);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [&folder](const QString& name, const LedPattern& pattern) {
            const QString path = folder.filePath(name);
            QVERIFY(WritePatternFile(path, EncodePattern(pattern).byteList).ok);
        };
        write(QStringLiteral("a.LED"), PatternWith({1, 2, 3, 50}));
        write(QStringLiteral("b.LED"), PatternWith({4, 60, 120}));
        WindowDriver driver;
        Activate(driver.window);
        driver.dialog.openPaths.enqueue(folder.filePath(QStringLiteral("a.LED")));
        driver.Load();
        if (linesShown)
            driver.ShowOrHide();
        // The LEDs differ from the file's, so a load of it again changes them.
        driver.ClickLed(90);
        QCoreApplication::processEvents();
        if (!file.isEmpty())
            driver.dialog.openPaths.enqueue(folder.filePath(file));
        PaintWatch watch;
        driver.Click(button);
        QCoreApplication::processEvents();
        painted.sort();
        watch.painted.sort();
        QVERIFY2(watch.painted == painted, qPrintable(watch.painted.join(QStringLiteral(", "))));
    }

    // A press that the window shows before the release paints the button
    // pressed, and the release paints it raised and runs its command; a
    // press let go off the button runs nothing.
    void aHeldButtonShowsThePressUntilLetGo_data()
    {
        QTest::addColumn<bool>("letGoOn");
        QTest::newRow("let go on the button") << true;
        QTest::newRow("dragged off and let go") << false;
    }
    void aHeldButtonShowsThePressUntilLetGo()
    {
        QFETCH(bool, letGoOn);
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(7);
        auto* clear = driver.Named<CaptionButton>(QStringLiteral("Command2"));
        const QImage raised = clear->grab().toImage();
        QCoreApplication::processEvents();
        QStringList painted;
        {
            PaintWatch watch;
            QTest::mousePress(clear, Qt::LeftButton, {}, clear->rect().center());
            QCoreApplication::processEvents();
            painted = watch.painted;
        }
        QVERIFY(clear->isDown());
        QCOMPARE(painted.count(QStringLiteral("Command2")), 1);
        QVERIFY(clear->grab().toImage() != raised);

        const QPoint at = letGoOn ? clear->rect().center() : clear->rect().bottomRight() + QPoint(20, 20);
        {
            PaintWatch watch;
            if (!letGoOn)
                QTest::mouseMove(clear, at);
            QTest::mouseRelease(clear, Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            painted = watch.painted;
        }
        QVERIFY(!clear->isDown());
        QCOMPARE(painted.count(QStringLiteral("Command2")), 1);
        QCOMPARE(clear->grab().toImage(), raised);
        QCOMPARE(driver.Toggle(7)->isChecked(), !letGoOn);
    }

    // The grid copies its toggles from faces it drew once: on the screen it
    // shows what drawing each toggle afresh shows, pressed and raised, with
    // the focus ring on either.
    void theGridOnScreenIsTheGridDrawnAfresh_data()
    {
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<int>("key");
        QTest::newRow("all raised") << QList<int>{} << 0;
        QTest::newRow("some pressed") << QList<int>{1, 9, 10, 15, 99, 100, 111, 120} << 0;
        QTest::newRow("ring on a raised toggle") << QList<int>{12} << int(Qt::Key_Down);
        QTest::newRow("ring on a pressed toggle") << QList<int>{1, 2} << int(Qt::Key_Down);
        QTest::newRow("all pressed, after an invert") << QList<int>{} << int(Qt::Key_I);
    }
    void theGridOnScreenIsTheGridDrawnAfresh()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(int, key);
        WindowDriver driver;
        Activate(driver.window);
        // The first paint draws; every later one copies.
        driver.ClickLed(50);
        driver.ClickLed(50);
        QCoreApplication::processEvents();
        for (int led : clicked)
            driver.ClickLed(led);
        if (key == Qt::Key_I)
            QTest::keyClick(&driver.window, Qt::Key_I, Qt::ControlModifier);
        else if (key != 0) {
            // Tab from the folder field comes round to the grid.
            driver.Named(QStringLiteral("Text2"))->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), driver.Grid());
            QTest::keyClick(driver.Grid(), Qt::Key(key));
        }
        QCoreApplication::processEvents();
        LedGrid* grid = driver.Grid();
        const QRect place = GeometryInWindow(grid);
        QImage onScreen = driver.window.screen()
                              ->grabWindow(driver.window.winId(), place.x(), place.y(), place.width(), place.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
        QImage drawn = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), drawn.size());
        QCOMPARE(DifferingPixels(onScreen, drawn), 0);
    }

    void showingTheProgramLinesRepaintsNothingBehindThem()
    {
        WindowDriver driver;
        PaintWatch watch;
        driver.ShowOrHide();
        QCoreApplication::processEvents();
        for (const QString& name : watch.painted)
            QVERIFY2(name != QStringLiteral("Form1") && name != QStringLiteral("Image1"), qPrintable(name));
        QVERIFY(watch.painted.contains(QStringLiteral("Text3")) ||
                watch.painted.contains(QStringLiteral("qt_scrollarea_viewport")));
    }

    // Each indicator lies on the middle of an LED of the picture: just beyond
    // each of its four sides the LED shows; between four neighbouring
    // indicators the board shows.
    void eachLedOfThePictureLiesUnderItsIndicator()
    {
        WindowDriver driver;
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        const QImage board = picture->grab().toImage();
        for (int led = 1; led <= LedCount; ++led) {
            const QPoint centre = driver.Shape(led)->Place().center();
            for (QPoint beside : {QPoint(-5, 0), QPoint(5, 0), QPoint(0, -5), QPoint(0, 5)}) {
                const QColor onLed = board.pixelColor(centre + beside);
                QVERIFY2(onLed.red() > onLed.green() + 20, qPrintable(QString::number(led)));
            }
            const QColor between = board.pixelColor(centre + QPoint(8, 8));
            QVERIFY2(between.green() > between.red() + 20, qPrintable(QString::number(led)));
        }
    }

    // The indicators lie over the picture, the shown program lines over both.
    void programLinesCoverThePicture()
    {
        WindowDriver driver;
        driver.ClickLed(45);
        QCOMPARE(driver.ShapeColour(45), Lit);
        driver.ShowOrHide();
        const QColor covered = driver.ShapeColour(45);
        QCOMPARE(covered, driver.Text3Field()->palette().color(QPalette::Base));
        QCOMPARE(driver.ShapeColour(1), Dark);
    }
};

QTEST_MAIN(WindowLook)
#include "test_window_look.moc"
