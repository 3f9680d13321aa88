// What the window looks like: where each control stands, its caption, that
// every caption fits, and the colours on screen, read back from a grab of
// the window under a style (Fusion) that lightens palette colours.

#include "WindowDriver.h"

#include "Encoding.h"
#include "form/CaptionButton.h"
#include "PatternFile.h"
#include "PatternFileIn.h"
#include "ProgramLines.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QPalette>
#include <QStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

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

// The pixels the screen shows where `control` stands in the window.
QImage OnScreen(const WindowDriver& driver, const QWidget* control)
{
    const QRect place(control->mapTo(&driver.main, QPoint(0, 0)), control->size());
    return driver.main.screen()
        ->grabWindow(driver.main.winId(), place.x(), place.y(), place.width(), place.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels of `control` drawn afresh.
QImage Drawn(QWidget* control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel differs where the sizes do.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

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
        QCOMPARE(driver.main.windowHandle()->icon().availableSizes(), QList<QSize>{QSize(64, 64)});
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
        QTest::addColumn<QString>("longest");
        QTest::newRow("Label3") << "Label3" << QStringLiteral("Zelvan für die LEDs der Dravik-Platine");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("LED-Anzeige auf der Platine");
        // The folder field with the longest text it starts with anywhere;
        // a longer path scrolls in it.
        QTest::newRow("Text2") << "Text2" << QStringLiteral("C:\\LEDs\\");
    }
    void labelsAndFieldsHoldTheirText()
    {
        QFETCH(QString, name);
        QFETCH(QString, longest);
        WindowDriver driver;
        QWidget* control = driver.Named(name);
        control->setProperty("text", longest);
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

    // A change of a few LEDs, or of where the keyboard is, shows on the
    // screen: the grid and the picture there are what drawing them afresh
    // gives. (Which squares it repaints is a figure of the benchmarks.)
    void aChangeShowsOnScreen_data()
    {
        QTest::addColumn<WindowStep>("change");
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("click") << WindowStep([](WindowDriver& driver) { driver.ClickLed(15); }) << QList<int>{14, 15};
        QTest::newRow("click on a lit LED") << WindowStep([](WindowDriver& driver) { driver.ClickLed(14); })
                                            << QList<int>{};
        QTest::newRow("undo of a click") << WindowStep([](WindowDriver& driver) {
            QTest::keyClick(&driver.window, Qt::Key_Z, Qt::ControlModifier);
        }) << QList<int>{};
        QTest::newRow("keyboard move") << WindowStep([](WindowDriver& driver) {
            QTest::keyClick(driver.Grid(), Qt::Key_Right);
        }) << QList<int>{14};
        QTest::newRow("Space") << WindowStep([](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Space); })
                               << QList<int>{1, 14};
    }
    void aChangeShowsOnScreen()
    {
        QFETCH(WindowStep, change);
        QFETCH(QList<int>, lit);
        WindowDriver driver;
        Activate(driver.window);
        // LED 14 lit, the keyboard's ring shown on LED 1.
        driver.ClickLed(14);
        QTest::keyClick(driver.Grid(), Qt::Key_Up);
        QCoreApplication::processEvents();
        change(driver);
        QCoreApplication::processEvents();
        QCOMPARE(driver.Pattern(), PatternWith(lit));
        QCOMPARE(DifferingPixels(OnScreen(driver, driver.Grid()), Drawn(driver.Grid())), 0);
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        QCOMPARE(DifferingPixels(OnScreen(driver, picture), Drawn(picture)), 0);
    }

    // An edit of the whole pattern shows on the screen, on the grid and on
    // the picture.
    void aWholePatternEditShowsOnScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("lit");
        const int control = Qt::ControlModifier;
        // LEDs 1 to 9 are lit, the top nine of column 1.
        QList<int> unlitBefore;
        for (int led = 10; led <= LedCount; ++led)
            unlitBefore.append(led);
        QTest::newRow("invert") << int(Qt::Key_I) << control << unlitBefore;
        QTest::newRow("mirror left-right: to column 12")
            << int(Qt::Key_M) << control << QList<int>{111, 112, 113, 114, 115, 116, 117, 118, 119};
        QTest::newRow("shift right: to column 2")
            << int(Qt::Key_Right) << control << QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19};
    }
    void aWholePatternEditShowsOnScreen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, lit);
        WindowDriver driver;
        Activate(driver.window);
        for (int led = 1; led < 10; ++led)
            driver.ClickLed(led);
        QCoreApplication::processEvents();
        QTest::keyClick(&driver.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(driver.Pattern(), PatternWith(lit));
        QCOMPARE(DifferingPixels(OnScreen(driver, driver.Grid()), Drawn(driver.Grid())), 0);
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        QCOMPARE(DifferingPixels(OnScreen(driver, picture), Drawn(picture)), 0);
    }

    // A load or a clear shows on the screen: the grid, the picture, the path
    // label and, while shown, the program lines. The clicked button, pressed
    // and let go before the window paints, looks as it did.
    void aLoadOrClearShowsOnScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("linesShown");
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<QString>("path");
        const QList<int> a{1, 2, 3, 50};
        const QList<int> b{4, 60, 120};
        QTest::newRow("load of another file") << "Command7" << "b.LED" << false << b << "b.LED";
        QTest::newRow("load of the same file again") << "Command7" << "a.LED" << false << a << "a.LED";
        QTest::newRow("load with the lines shown") << "Command7" << "b.LED" << true << b << "b.LED";
        QTest::newRow("clear") << "Command2" << "" << false << QList<int>{} << "a.LED";
        QTest::newRow("clear with the lines shown") << "Command2" << "" << true << QList<int>{} << "a.LED";
    }
    void aLoadOrClearShowsOnScreen()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, linesShown);
        QFETCH(QList<int>, lit);
        QFETCH(QString, path);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PatternFileIn(folder, QStringLiteral("a.LED"), PatternWith({1, 2, 3, 50}));
        PatternFileIn(folder, QStringLiteral("b.LED"), PatternWith({4, 60, 120}));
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
        QWidget* clicked = driver.Named(button);
        const QImage raised = Drawn(clicked);
        driver.Click(button);
        QCoreApplication::processEvents();

        QCOMPARE(driver.Pattern(), PatternWith(lit));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(folder.filePath(path)));
        // A clear hides the lines.
        const bool linesStayShown = linesShown && button == QStringLiteral("Command7");
        QCOMPARE(driver.Text3()->isVisible(), linesStayShown);
        if (linesStayShown)
            QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith(lit)));
        // The lines, shown, cover the picture.
        QWidget* covering = driver.Named(linesStayShown ? QStringLiteral("Text3") : QStringLiteral("Image1"));
        for (QWidget* view : {static_cast<QWidget*>(driver.Grid()), driver.Named(QStringLiteral("Label2")), covering})
            QVERIFY2(DifferingPixels(OnScreen(driver, view), Drawn(view)) == 0, qPrintable(view->objectName()));
        QCOMPARE(OnScreen(driver, clicked), raised);
        QCOMPARE(Drawn(clicked), raised);
    }

    // A press that the window shows before the release shows the button
    // pressed on the screen, and the release shows it raised and runs its
    // command; a press let go off the button runs nothing.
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
        const QImage raised = Drawn(clear);
        QCoreApplication::processEvents();
        QTest::mousePress(clear, Qt::LeftButton, {}, clear->rect().center());
        QCoreApplication::processEvents();
        QVERIFY(clear->isDown());
        const QImage pressed = Drawn(clear);
        QVERIFY(pressed != raised);
        QCOMPARE(OnScreen(driver, clear), pressed);

        const QPoint at = letGoOn ? clear->rect().center() : clear->rect().bottomRight() + QPoint(20, 20);
        if (!letGoOn)
            QTest::mouseMove(clear, at);
        QTest::mouseRelease(clear, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QVERIFY(!clear->isDown());
        QCOMPARE(Drawn(clear), raised);
        QCOMPARE(OnScreen(driver, clear), raised);
        QCOMPARE(driver.Toggle(7)->isChecked(), !letGoOn);
    }

    // The grid copies its toggles from faces it drew once: on the screen it
    // shows what drawing each toggle afresh shows, pressed and raised, with
    // the focus ring on either.
    void theGridOnScreenIsTheGridDrawnAfresh_data()
    {
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<WindowStep>("then");
        const WindowStep nothing = [](WindowDriver&) {};
        // Tab from the last button comes round to the grid, and the ring
        // moves down.
        const WindowStep ringDown = [](WindowDriver& driver) {
            driver.Named(QStringLiteral("Command7"))->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), driver.Grid());
            QTest::keyClick(driver.Grid(), Qt::Key_Down);
        };
        QTest::newRow("all raised") << QList<int>{} << nothing;
        QTest::newRow("some pressed") << QList<int>{1, 9, 10, 15, 99, 100, 111, 120} << nothing;
        QTest::newRow("ring on a raised toggle") << QList<int>{12} << ringDown;
        QTest::newRow("ring on a pressed toggle") << QList<int>{1, 2} << ringDown;
        QTest::newRow("all pressed, after an invert") << QList<int>{} << WindowStep([](WindowDriver& driver) {
            QTest::keyClick(&driver.window, Qt::Key_I, Qt::ControlModifier);
        });
    }
    void theGridOnScreenIsTheGridDrawnAfresh()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(WindowStep, then);
        WindowDriver driver;
        Activate(driver.window);
        // The first paint draws; every later one copies.
        driver.ClickLed(50);
        driver.ClickLed(50);
        QCoreApplication::processEvents();
        for (int led : clicked)
            driver.ClickLed(led);
        then(driver);
        QCoreApplication::processEvents();
        QCOMPARE(DifferingPixels(OnScreen(driver, driver.Grid()), Drawn(driver.Grid())), 0);
    }

    // Shown, the program lines are on the screen. (That nothing behind them
    // repaints is a figure of the benchmarks.)
    void showingTheProgramLinesPutsThemOnScreen()
    {
        WindowDriver driver;
        driver.ClickLed(15);
        driver.Create();
        QCoreApplication::processEvents();
        driver.ShowOrHide();
        QCoreApplication::processEvents();
        QWidget* lines = driver.Named(QStringLiteral("Text3"));
        QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith({15})));
        QCOMPARE(DifferingPixels(OnScreen(driver, lines), Drawn(lines)), 0);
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
