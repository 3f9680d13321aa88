// Editing the pattern as a person does: undo and redo of every change of
// the LEDs, strokes of the mouse across the grid, the context menu with its
// column, row and whole-pattern entries, the program lines copied and
// pasted through the clipboard, and the question before closing.

#include "WindowDriver.h"

#include "Encoding.h"
#include "look/Colours.h"
#include "ParseProgramLines.h"
#include "PatternFile.h"
#include "PatternFileIn.h"
#include "ProgramLines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Drives the pattern window through WindowDriver with QTest key, mouse and context-menu events,
// and judges each result by what is on screen. Shows grabs the window once and checks, for every
// LED, both its toggle's checked state and the pixel colour at the centre of its indicator. The
// data-driven tests carry WindowStep and LedPattern values through QTest columns, which is why
// LedPattern is registered as a metatype here. The expected patterns follow the numbering the
// tests bear out: LED n lies in column (n−1)/10+1 and row (n−1)%10+1, so LED 15 is column 2, row
// 5, and the grid has 12 columns of 10. Menus are found by the object name PatternMenu and their
// entries by object name, so entry texts can be compared on their own.
Q_DECLARE_METATYPE(LedPattern)

namespace {

// The pattern every step of the undo table starts from: four clicks.
const std::initializer_list<int> StartLeds{1, 15, 29, 120};

// A key as the user presses it: to the focused control, or the window.
void Press(WindowDriver& driver, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With no focused widget, the key goes to the window so that its shortcuts still fire;
    // keysWorkWithoutAFocusedControl depends on this fallback.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &driver.window, key, modifiers);
}

void Undo(WindowDriver& driver)
{
    Press(driver, Qt::Key_Z, Qt::ControlModifier);
}

void Redo(WindowDriver& driver)
{
    Press(driver, Qt::Key_Y, Qt::ControlModifier);
}

// The pattern's menu as a right-click at `at` (in `control`) opens it.
QMenu* OpenMenu(WindowDriver& driver, QWidget* control, QPoint at)
{
    // Like a real right-click, the event carries the local point and its global counterpart. The
    // local point decides which LED's column and row the menu names.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    // The menu is looked up after the event has been handled; nullptr means it did not open or is
    // hidden, and tests that expect a menu check this with QVERIFY.
    auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
    if (menu == nullptr || !menu->isVisible())
        return nullptr;
    return menu;
}

QMenu* OpenMenuOnLed(WindowDriver& driver, int led)
{
    return OpenMenu(driver, driver.Grid(), driver.LedCentre(led));
}

QAction* Entry(QMenu* menu, const char* name)
{
    // The lookup goes by objectName, not by text, because texts change with the last step and with
    // the LED under the pointer, for example "Rückgängig: Invertieren".
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    // qFatal ends the whole test run, so a missing entry fails loudly and callers never get a null
    // action.
    qFatal("no menu entry %s", name);
}

// Triggers the entry as a click on it does; the menu closes.
void Choose(QMenu* menu, const char* name)
{
    QAction* action = Entry(menu, name);
    // The menu is hidden before the action runs, which is the order a click on the entry produces.
    menu->hide();
    action->trigger();
}

// The visible entries in order, "|" for a separator.
QStringList Entries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Hidden actions are skipped, so a menu opened between LEDs lists no column or row entries
        // at all.
        if (action->isVisible())
            entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return entries;
}

// Whether every toggle and every indicator on screen show `pattern`.
bool Shows(WindowDriver& driver, const LedPattern& pattern)
{
    // One grab serves all 120 checks; each sample point is the centre of the indicator's shape,
    // mapped into window coordinates.
    const QImage shot = driver.window.grab().toImage();
    for (int led = 1; led <= LedCount; ++led) {
        const QColor shown = shot.pixelColor(GeometryInWindow(driver.Shape(led)).center());
        const bool on = pattern[led - 1];
        // A mismatch in either the toggle state or the drawn colour fails the check, so toggles
        // and indicators must agree with each other as well as with `pattern`.
        if (driver.Toggle(led)->isChecked() != on || shown != (on ? Colours::IndicatorLit : Colours::IndicatorDark))
            return false;
    }
    return true;
}

void ClickLeds(WindowDriver& driver, std::initializer_list<int> leds)
{
    for (int led : leds)
        driver.ClickLed(led);
}

// A stroke of the mouse through the centres of `leds`, the first pressed.
void Stroke(WindowDriver& driver, std::initializer_list<int> leds)
{
    // The list must not be empty, because the first element is read without a check; a single LED
    // gives a plain click.
    const int first = *leds.begin();
    QTest::mousePress(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(first));
    int last = first;
    for (int led : leds) {
        // No move is sent to the starting LED, so the stroke begins with a press alone; later
        // repeats of the first LED are skipped too.
        if (led != first)
            QTest::mouseMove(driver.Grid(), driver.LedCentre(led));
        last = led;
    }
    // The release is sent where the pointer last went, so with {2, 3, 4} it lands on LED 4.
    QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(last));
}

// A stroke pressed on LED `from` and moved to LED `to`, not released.
void StrokeBegun(WindowDriver& driver, int from, int to)
{
    // Without a release the grid stays in the stroke, which lets a test interrupt it or undo it
    // midway.
    QTest::mousePress(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(from));
    QTest::mouseMove(driver.Grid(), driver.LedCentre(to));
}

// A move of the mouse to the centre of LED `to`, as the grid gets it with
// `buttons` held.
void SendMove(WindowDriver& driver, int to, Qt::MouseButtons buttons)
{
    // Built by hand so that the held buttons are exactly `buttons` and no button changes: the grid
    // sees a pure drag move, with no press before it.
    QMouseEvent move(QEvent::MouseMove, driver.LedCentre(to), driver.Grid()->mapToGlobal(driver.LedCentre(to)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(driver.Grid(), &move);
}

void SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// Converts the window's byte list, held as std::string entries, into a QStringList so that
// QCOMPARE can print differences.
QStringList List1(const WindowDriver& driver)
{
    QStringList entries;
    for (const std::string& entry : driver.window.List1())
        entries.append(QString::fromStdString(entry));
    return entries;
}

} // namespace

// Each test builds its own WindowDriver, so no undo history or pattern carries over between tests.
class WindowEditing : public QObject {
    Q_OBJECT

private slots:
    // Each row gives one step and the pattern it should leave when applied to StartLeds.
    void eachStepIsUndoneAndRedone_data()
    {
        QTest::addColumn<WindowStep>("step");
        QTest::addColumn<LedPattern>("after");

        // Key and modifiers are captured by value because the step runs later, inside the test
        // function.
        const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            return WindowStep([key, modifiers](WindowDriver& driver) { Press(driver, key, modifiers); });
        };
        // The menu is opened on LED `led`, so that LED's column and row decide what the column and
        // row entries act on.
        const auto menuOnLed = [](int led, const char* entry) {
            return WindowStep([led, entry](WindowDriver& driver) { Choose(OpenMenuOnLed(driver, led), entry); });
        };
        // The temporary folder is created inside the step and `how` runs while it still exists, so
        // the queued file is present when the open happens and is removed afterwards.
        const auto load = [](const WindowStep& how) {
            return WindowStep([how](WindowDriver& driver) {
                QTemporaryDir folder;
                driver.dialog.openPaths.enqueue(PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({3, 50})));
                how(driver);
            });
        };

        // A click on LED 2 adds it to StartLeds.
        QTest::newRow("click") << WindowStep([](WindowDriver& driver) { driver.ClickLed(2); })
                               << PatternWith({1, 2, 15, 29, 120});
        // Space on the focused toggle of LED 2 has the same effect as the click row above.
        QTest::newRow("Space on a toggle") << WindowStep([](WindowDriver& driver) {
            driver.Grid()->FocusLed(2);
            Press(driver, Qt::Key_Space);
        }) << PatternWith({1, 2, 15, 29, 120});
        // The stroke starts on LED 2, which is off, so it switches on 2, 3 and 4.
        QTest::newRow("stroke") << WindowStep([](WindowDriver& driver) { Stroke(driver, {2, 3, 4}); })
                                << PatternWith({1, 2, 3, 4, 15, 29, 120});
        // LED 15 is in column 2, so LEDs 11–20 come on next to 1, 29 and 120.
        QTest::newRow("column on") << menuOnLed(15, "ColumnOn")
                                   << PatternWith({1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29, 120});
        // Column 2 holds only 15 among StartLeds, so only 15 goes off.
        QTest::newRow("column off") << menuOnLed(15, "ColumnOff") << PatternWith({1, 29, 120});
        // LED 15 is in row 5, so row 5 of all twelve columns comes on: 5, 15, …, 115.
        QTest::newRow("row on") << menuOnLed(15, "RowOn")
                                << PatternWith({1, 5, 15, 25, 29, 35, 45, 55, 65, 75, 85, 95, 105, 115, 120});
        // LED 1 is in row 1, and no other start LED is, so only 1 goes off.
        QTest::newRow("row off") << menuOnLed(1, "RowOff") << PatternWith({15, 29, 120});
        // Inversion: all 120 LEDs on except the four that were lit.
        QTest::newRow("invert") << key(Qt::Key_I, Qt::ControlModifier) << [] {
            LedPattern pattern = AllOn();
            for (int led : StartLeds)
                pattern[led - 1] = false;
            return pattern;
        }();
        // LED 60 only opens the menu; all on and all off ignore which LED it was opened on.
        QTest::newRow("all on") << menuOnLed(60, "AllOn") << AllOn();
        QTest::newRow("all off") << menuOnLed(60, "AllOff") << LedPattern{};
        // A shift left moves each LED one column back and wraps column 1 to column 12: 1→111,
        // 15→5, 29→19, 120→110.
        QTest::newRow("left") << key(Qt::Key_Left, Qt::ControlModifier) << PatternWith({111, 5, 19, 110});
        // A shift right wraps column 12 to column 1: 1→11, 15→25, 29→39, 120→10.
        QTest::newRow("right") << key(Qt::Key_Right, Qt::ControlModifier) << PatternWith({11, 25, 39, 10});
        // A shift up wraps inside a column, from row 1 to row 10: 1→10, 15→14, 29→28, 120→119.
        QTest::newRow("up") << key(Qt::Key_Up, Qt::ControlModifier) << PatternWith({10, 14, 28, 119});
        // A shift down wraps row 10 to row 1: 1→2, 15→16, 29→30, 120→111.
        QTest::newRow("down") << key(Qt::Key_Down, Qt::ControlModifier) << PatternWith({2, 16, 30, 111});
        // Column c becomes column 13−c and the row stays: 1→111, 15→105, 29→99, 120→10.
        QTest::newRow("mirror left-right") << key(Qt::Key_M, Qt::ControlModifier) << PatternWith({111, 105, 99, 10});
        // Row r becomes row 11−r and the column stays: 1→10, 15→16, 29→22, 120→111.
        QTest::newRow("mirror top-bottom")
            << key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier) << PatternWith({10, 16, 22, 111});
        QTest::newRow("clear") << WindowStep([](WindowDriver& driver) { driver.Clear(); }) << LedPattern{};
        // Both load rows read the same file of LEDs 3 and 50; the whole pattern is replaced, so
        // none of StartLeds survives.
        QTest::newRow("load, button") << load([](WindowDriver& driver) { driver.Load(); }) << PatternWith({3, 50});
        QTest::newRow("load, Ctrl+O") << load(key(Qt::Key_O, Qt::ControlModifier)) << PatternWith({3, 50});
        // LoadFile is called directly, as a path given on the command line would be, with no
        // dialog involved.
        QTest::newRow("load, command line") << WindowStep([](WindowDriver& driver) {
            QTemporaryDir folder;
            driver.window.LoadFile(PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({3, 50})));
        }) << PatternWith({3, 50});
        // Column 1 gets the value 2, which is bit 1 and so LED 2; LED 1 in the same column goes
        // off, while the columns the line does not name keep 15, 29 and 120.
        QTest::newRow("paste") << WindowStep([](WindowDriver& driver) {
            SetClipboard(QStringLiteral("Leds(1) = 2"));
            Press(driver, Qt::Key_V, Qt::ControlModifier);
        }) << PatternWith({2, 15, 29, 120});
    }

    void eachStepIsUndoneAndRedone()
    {
        QFETCH(WindowStep, step);
        QFETCH(LedPattern, after);
        WindowDriver driver;
        Activate(driver.window);
        // Each of the four clicks is its own undo step, and all of them come before the step under
        // test.
        ClickLeds(driver, StartLeds);
        const LedPattern start = PatternWith(StartLeds);

        step(driver);
        QVERIFY(Shows(driver, after));
        // One undo takes back exactly the step, whatever kind it was.
        Undo(driver);
        QVERIFY(Shows(driver, start));
        // The clicks before it are steps of their own, and the chain of
        // redo leads back through all of them.
        Undo(driver);
        // The second undo takes back the click on 120, the last of the four.
        QVERIFY(Shows(driver, PatternWith({1, 15, 29})));
        Redo(driver);
        QVERIFY(Shows(driver, start));
        // Ctrl+Shift+Z is a second key for redo, here replaying the step.
        Press(driver, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Shows(driver, after));
        // At the end of the redo chain a further redo leaves the pattern as it is.
        Redo(driver);
        QVERIFY(Shows(driver, after));
    }

    // Undo changes only the LEDs: the byte list and program lines made by Create stay as they
    // were, and the next Create builds from the undone, empty pattern.
    void undoLeavesTheLinesAndTheByteList()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        driver.Create();
        const QStringList list1 = List1(driver);
        const QString lines = driver.Text3Lines();
        Undo(driver);
        QVERIFY(Shows(driver, LedPattern{}));
        QCOMPARE(List1(driver), list1);
        QCOMPARE(driver.Text3Lines(), lines);
        driver.Create();
        QCOMPARE(driver.PanelText(), BuildProgramLines(LedPattern{}));
    }

    // Clearing an empty pattern switches no LED: nothing to undo, but the
    // byte list and the lines are still cleared.
    // Unlike the clear command, all off leaves the lines and the byte list.
    void allOffKeepsTheLines()
    {
        WindowDriver driver;
        Activate(driver.window);
        // Both LEDs are lit first, so all off really switches something and counts as a step.
        ClickLeds(driver, {1, 15});
        driver.Create();
        const QString lines = driver.Text3Lines();
        const QStringList bytes = List1(driver);
        // The menu is opened on LED 1, but all off ignores which LED it was opened on.
        Choose(OpenMenuOnLed(driver, 1), "AllOff");
        QVERIFY(Shows(driver, LedPattern{}));
        QCOMPARE(driver.Text3Lines(), lines);
        QCOMPARE(List1(driver), bytes);
    }

    // Lines made from an earlier pattern are shown greyed, with a tooltip,
    // until the next create, load or clear; stepping back to their pattern
    // makes them current again.
    void staleLinesLookOutOfDate()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        driver.Create();
        // The lines panel is shown before the field's colour and tooltip are read.
        driver.ShowOrHide();
        ProgramLinesPanel* panel = driver.Text3();
        // The text colour of freshly made lines, kept to compare against the stale state.
        const QColor current = driver.Text3Field()->palette().color(QPalette::Text);
        QVERIFY(panel->toolTip().isEmpty());

        // Any change of the LEDs after Create makes the lines stale: a different colour and a
        // tooltip naming the create command.
        driver.ClickLed(16);
        QVERIFY(!panel->IsCurrent());
        QVERIFY(driver.Text3Field()->palette().color(QPalette::Text) != current);
        QVERIFY(driver.Text3Field()->toolTip().contains(QStringLiteral("„Programmzeilen aus Muster erstellen“")));
        // Undo returns to the pattern the lines were made from, so they become current again
        // without a new Create.
        Undo(driver);
        QVERIFY(panel->IsCurrent());
        QCOMPARE(driver.Text3Field()->palette().color(QPalette::Text), current);

        driver.ClickLed(16);
        driver.Create();
        QVERIFY(panel->IsCurrent());
        QVERIFY(driver.Text3Field()->toolTip().isEmpty());
        // LED 17 makes the lines stale again, and Clear makes them current once more.
        driver.ClickLed(17);
        driver.Clear();
        QVERIFY(panel->IsCurrent());
    }

    void clearOfAnEmptyPatternIsNoStep()
    {
        WindowDriver driver;
        // Create on an empty pattern, then Clear: the byte list ends up empty and the lines field
        // holds a single space.
        driver.Create();
        driver.Clear();
        QVERIFY(driver.window.List1().empty());
        QCOMPARE(driver.Text3Lines(), QStringLiteral(" "));
        // Opened on the board picture at (10, 10), the menu shows whether Clear left any step
        // behind; Undo stays disabled because it did not.
        QMenu* menu = OpenMenu(driver, driver.Named(QStringLiteral("Image1")), QPoint(10, 10));
        QVERIFY(menu != nullptr);
        QVERIFY(!Entry(menu, "Undo")->isEnabled());
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    void plainClickSwitchesOneLed()
    {
        WindowDriver driver;
        // No Activate here: a mouse click reaches the grid without the window being active.
        driver.ClickLed(15);
        QVERIFY(Shows(driver, PatternWith({15})));
        driver.ClickLed(15);
        QVERIFY(Shows(driver, LedPattern{}));
    }

    // A quick double click as X sends it: press, release, the double click
    // in place of the second press, release. It is two clicks, two steps.
    void doubleClickSwitchesTwice()
    {
        WindowDriver driver;
        Activate(driver.window);
        // All four events land on the centre of LED 37.
        const QPoint on37 = driver.LedCentre(37);
        QTest::mousePress(driver.Grid(), Qt::LeftButton, {}, on37);
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, on37);
        // The double click stands in for the second press and switches the LED back off as a
        // second step, so one undo gives {37} and the next gives the empty pattern.
        QTest::mouseDClick(driver.Grid(), Qt::LeftButton, {}, on37);
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, on37);
        QVERIFY(Shows(driver, LedPattern{}));
        Undo(driver);
        QVERIFY(Shows(driver, PatternWith({37})));
        Undo(driver);
        QVERIFY(Shows(driver, LedPattern{}));
    }

    // A popup or a dialog that takes the mouse mid-stroke keeps the release
    // from the toggle. The stroke still ends as one step of its own.
    void interruptedStrokeIsOneStep_data()
    {
        // Each row interrupts a stroke that is still held, in a different way.
        QTest::addColumn<WindowStep>("interrupt");
        QTest::newRow("right-click") << WindowStep([](WindowDriver& driver) {
            const QPoint on43 = driver.LedCentre(43);
            // A right-button press while the left is still held, then the context-menu event that
            // opens the menu; Escape closes it again.
            QTest::mousePress(driver.Grid(), Qt::RightButton, {}, on43);
            QContextMenuEvent event(QContextMenuEvent::Mouse, on43, driver.Grid()->mapToGlobal(on43));
            QApplication::sendEvent(driver.Grid(), &event);
            auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
            if (menu == nullptr || !menu->isVisible())
                qFatal("the menu did not open");
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::newRow("save dialog") << WindowStep([](WindowDriver& driver) {
            // Ctrl+S with no queued path opens the save dialog; saveDialogs counts how often it
            // was opened.
            Press(driver, Qt::Key_S, Qt::ControlModifier);
            if (driver.dialog.saveDialogs != 1)
                qFatal("the save dialog did not open");
        });
    }

    void interruptedStrokeIsOneStep()
    {
        QFETCH(WindowStep, interrupt);
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(5);
        // The stroke is pressed on LED 41 and moved to 43, passing 42, so 41, 42 and 43 are on
        // when the interruption comes.
        StrokeBegun(driver, 41, 43);
        interrupt(driver);
        QVERIFY(Shows(driver, PatternWith({5, 41, 42, 43})));

        // The stroke is over: a move with the button held changes nothing.
        SendMove(driver, 45, Qt::LeftButton);
        QVERIFY(Shows(driver, PatternWith({5, 41, 42, 43})));

        // The next press is a stroke of its own, from where the LEDs stand.
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(41));
        driver.ClickLed(70);
        QVERIFY(Shows(driver, PatternWith({5, 41, 42, 43, 70})));
        // Three undos take back the click on 70, the whole interrupted stroke, and the click on 5,
        // one step each.
        Undo(driver);
        QVERIFY(Shows(driver, PatternWith({5, 41, 42, 43})));
        Undo(driver);
        QVERIFY(Shows(driver, PatternWith({5})));
        Undo(driver);
        QVERIFY(Shows(driver, LedPattern{}));
    }

    // Undo while the button is still held takes the stroke back whole, and
    // the stroke goes no further.
    void undoMidStrokeTakesTheStrokeBack()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(5);
        StrokeBegun(driver, 41, 43);
        // Undo while the button is still down takes back 41–43 at once and ends the stroke.
        Undo(driver);
        QVERIFY(Shows(driver, PatternWith({5})));
        // The move to 45 and the release after the undo switch nothing, because the stroke has
        // ended.
        QTest::mouseMove(driver.Grid(), driver.LedCentre(45));
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(45));
        QVERIFY(Shows(driver, PatternWith({5})));
        // Redo brings back the stroke as far as it went before the undo: 41, 42 and 43.
        Redo(driver);
        QVERIFY(Shows(driver, PatternWith({5, 41, 42, 43})));
    }

    // The board picture takes clicks and strokes as the grid does.
    void strokeOnTheBoardPicture()
    {
        WindowDriver driver;
        Activate(driver.window);
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        // Positions come from the shapes' own places, given in the picture's coordinates, not from
        // the grid.
        const auto at = [&driver](int led) { return driver.Shape(led)->Place().center(); };
        QTest::mouseClick(picture, Qt::LeftButton, {}, at(120));
        QVERIFY(Shows(driver, PatternWith({120})));
        // From LED 1 to LED 31 along row 1 the stroke passes 11 and 21, columns 2 and 3.
        QTest::mousePress(picture, Qt::LeftButton, {}, at(1));
        QTest::mouseMove(picture, at(31));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, at(31));
        QVERIFY(Shows(driver, PatternWith({1, 11, 21, 31, 120})));
        Undo(driver);
        QVERIFY(Shows(driver, PatternWith({120})));
        // Between the indicators' squares lies no LED.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(Shows(driver, PatternWith({120})));
    }


    void strokeSwitchesEveryLedItPasses()
    {
        WindowDriver driver;
        Activate(driver.window);
        // The stroke goes down column 1 and then along row 1 of column 3 (21, 22, 23); every LED
        // it passes comes on.
        Stroke(driver, {1, 11, 21, 22, 23});
        QVERIFY(Shows(driver, PatternWith({1, 11, 21, 22, 23})));
        // One stroke is one step.
        Undo(driver);
        QVERIFY(Shows(driver, LedPattern{}));
        // After undoing the only step, Undo is disabled and Redo names the stroke.
        QMenu* menu = OpenMenuOnLed(driver, 1);
        QVERIFY(!Entry(menu, "Undo")->isEnabled());
        QCOMPARE(Entry(menu, "Redo")->text(), QStringLiteral("Wiederholen: LEDs einschalten"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // One mouse move from LED 1 to LED 10 crosses the whole column.
    void fastSweepSkipsNoLed()
    {
        WindowDriver driver;
        // A single move event from LED 1 to LED 10 is enough: the LEDs between the two points, 2
        // to 9, are switched as well.
        QTest::mousePress(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(1));
        QTest::mouseMove(driver.Grid(), driver.LedCentre(10));
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(10));
        QVERIFY(Shows(driver, PatternWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    }

    // A stroke from a lit LED switches off, and an LED that is off already
    // stays off on the way.
    void strokeFromLitLedSwitchesOff()
    {
        WindowDriver driver;
        // 1, 3 and 6 are lit, and the stroke starts on 1, which is lit, so every LED it passes
        // ends up off: 1 and 3 go off, 2 and 4 stay off, and 6 is not touched.
        ClickLeds(driver, {1, 3, 6});
        Stroke(driver, {1, 2, 3, 4});
        QVERIFY(Shows(driver, PatternWith({6})));
    }

    void menuOffersItsEntriesInOrder()
    {
        WindowDriver driver;
        Activate(driver.window);
        // LED 15 is column 2, row 5, which the entry texts below name.
        QMenu* menu = OpenMenuOnLed(driver, 15);
        QVERIFY(menu != nullptr);
        // The transforms and the clipboard and tools groups appear in every menu; only the top
        // part changes with the pointer and with the history.
        const QStringList transforms{QStringLiteral("Invertieren"),
                                     QStringLiteral("Alle einschalten"),
                                     QStringLiteral("Alle ausschalten"),
                                     QStringLiteral("Nach links verschieben"),
                                     QStringLiteral("Nach rechts verschieben"),
                                     QStringLiteral("Nach oben verschieben"),
                                     QStringLiteral("Nach unten verschieben"),
                                     QStringLiteral("Spiegeln links–rechts"),
                                     QStringLiteral("Spiegeln oben–unten")};
        const QString line = QStringLiteral("|");
        // The lines through the clipboard, then the drawing tools, text and
        // pictures, and the sequence window.
        const QStringList lines{QStringLiteral("Programmzeilen kopieren"),
                                QStringLiteral("Programmzeilen einfügen"),
                                line,
                                QStringLiteral("Zeichnen"),
                                QStringLiteral("Text schreiben…"),
                                QStringLiteral("Bild importieren…"),
                                QStringLiteral("Als Bild speichern…"),
                                QStringLiteral("Folge als GIF speichern…"),
                                QStringLiteral("Bildfolge anzeigen")};
        // With no history yet, Undo and Redo carry only their bare names.
        QCOMPARE(Entries(menu), QStringList({QStringLiteral("Rückgängig"), QStringLiteral("Wiederholen"), line,
                                             QStringLiteral("Spalte 2 einschalten"),
                                             QStringLiteral("Spalte 2 ausschalten"),
                                             QStringLiteral("Zeile 5 einschalten"),
                                             QStringLiteral("Zeile 5 ausschalten"), line})
                                    + transforms + QStringList{line} + lines);
        QVERIFY(!Entry(menu, "Undo")->isEnabled());
        QVERIFY(!Entry(menu, "Redo")->isEnabled());
        // These shortcuts are the same keys the undo table sends, so the menu and the keyboard run
        // the same actions.
        QCOMPARE(Entry(menu, "Invert")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(Entry(menu, "ShiftDown")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Down));
        QCOMPARE(Entry(menu, "MirrorTopBottom")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        QCOMPARE(Entry(menu, "CopyLines")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(Entry(menu, "PasteLines")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(Entry(menu, "ShowSequence")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());

        // The grey between the toggles and the picture have no column or row.
        driver.ClickLed(15);
        Press(driver, Qt::Key_I, Qt::ControlModifier);
        LedGrid* grid = driver.Grid();
        // Two pixels below and to the right of LED 1's rectangle lies grey between the toggles,
        // where LedAt reports 0.
        const QPoint between = driver.LedRect(1).bottomRight() + QPoint(2, 2);
        QCOMPARE(grid->LedAt(between), 0);
        menu = OpenMenu(driver, grid, between);
        QVERIFY(menu != nullptr);
        // With no LED under the pointer, the column and row entries and their separator are
        // hidden.
        QCOMPARE(Entries(menu),
                 QStringList({QStringLiteral("Rückgängig: Invertieren"), QStringLiteral("Wiederholen"), line})
                     + transforms + QStringList{line} + lines);
        QVERIFY(Entry(menu, "Undo")->isEnabled());
        // Undo from the menu takes back the inversion and leaves the click on 15.
        Choose(menu, "Undo");
        QVERIFY(Shows(driver, PatternWith({15})));

        // On the picture, the LED under the pointer has its column and row.
        QWidget* picture = driver.Named(QStringLiteral("Image1"));
        // LED 12 is column 2, row 2; after the undo, Undo names the click and Redo names the
        // inversion.
        menu = OpenMenu(driver, picture, driver.Shape(12)->Place().center());
        QVERIFY(menu != nullptr);
        QCOMPARE(Entry(menu, "Undo")->text(), QStringLiteral("Rückgängig: LED 15 einschalten"));
        QCOMPARE(Entry(menu, "Redo")->text(), QStringLiteral("Wiederholen: Invertieren"));
        QVERIFY(Entry(menu, "Redo")->isEnabled());
        QCOMPARE(Entry(menu, "ColumnOn")->text(), QStringLiteral("Spalte 2 einschalten"));
        QCOMPARE(Entry(menu, "RowOff")->text(), QStringLiteral("Zeile 2 ausschalten"));
        QTest::keyClick(menu, Qt::Key_Escape);
        // A point between the indicators on the picture hides the column and row entries, just as
        // on the grid.
        menu = OpenMenu(driver, picture, QPoint(2, 2));
        QVERIFY(menu != nullptr);
        QVERIFY(!Entry(menu, "ColumnOn")->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    void menuOpensFromTheKeyboard_data()
    {
        // Key and modifiers are stored as plain ints and converted back in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void menuOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowDriver driver;
        Activate(driver.window);
        // The focused LED, 120, is column 12, row 10, which the menu's entries name.
        driver.Grid()->FocusLed(120);
        QTest::keyClick(driver.Grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
        QVERIFY(menu != nullptr && menu->isVisible());
        QCOMPARE(Entry(menu, "RowOn")->text(), QStringLiteral("Zeile 10 einschalten"));
        // Column 12 holds LEDs 111–120.
        Choose(menu, "ColumnOn");
        QVERIFY(Shows(driver, PatternWith({111, 112, 113, 114, 115, 116, 117, 118, 119, 120})));
    }

    // Under X the menu key reaches the focused control as a context-menu
    // event from the keyboard, not as a key press, at the control's middle;
    // the menu is the focused LED's.
    void menuKeyAsContextMenuEvent()
    {
        WindowDriver driver;
        Activate(driver.window);
        LedGrid* grid = driver.Grid();
        grid->FocusLed(120);
        // The position is the centre of the focused LED's cursor rectangle, as a keyboard
        // context-menu event would place it.
        const QPoint middle = grid->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, grid->mapToGlobal(middle));
        QApplication::sendEvent(grid, &event);
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
        QVERIFY(menu != nullptr && menu->isVisible());
        QCOMPARE(Entry(menu, "ColumnOn")->text(), QStringLiteral("Spalte 12 einschalten"));
        Choose(menu, "RowOn");
        // Row 10 is LED 10 of each of the twelve columns.
        QVERIFY(Shows(driver, PatternWith({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120})));
    }

    // The save writes what the toggles show, also after an undo.
    void saveAfterUndoWritesTheToggles()
    {
        WindowDriver driver;
        Activate(driver.window);
        QTemporaryDir folder;
        driver.ClickLed(15);
        driver.ClickLed(20);
        // Create records 15 and 20 in the lines and byte list; the undo then switches 20 off
        // again.
        driver.Create();
        Undo(driver);
        const QString path = folder.filePath(QStringLiteral("muster"));
        // The path is queued without an extension; the file is read back with ".LED" appended.
        driver.dialog.savePaths.enqueue(path);
        driver.Save();
        const ReadOutcome read = ReadPatternFile(path + QStringLiteral(".LED"));
        QVERIFY(read.ok);
        // The file holds the toggles, {15}, not the byte list Create made before the undo.
        QCOMPARE(DecodeByteList(read.byteList), PatternWith({15}));
    }

    void closeQuestionIsAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("pathChosen");
        QTest::addColumn<bool>("closes");

        // pathChosen decides whether the save dialog gets a path; without one the save is
        // cancelled and the window stays open.
        QTest::newRow("save") << int(PatternDialog::CloseAnswer::Save) << true << true;
        QTest::newRow("save, dialog cancelled") << int(PatternDialog::CloseAnswer::Save) << false << false;
        QTest::newRow("discard") << int(PatternDialog::CloseAnswer::Discard) << false << true;
        QTest::newRow("cancel") << int(PatternDialog::CloseAnswer::Cancel) << false << false;
    }

    void closeQuestionIsAnswered()
    {
        QFETCH(int, answer);
        QFETCH(bool, pathChosen);
        QFETCH(bool, closes);
        WindowDriver driver;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("muster"));
        driver.ClickLed(15);
        // The unsaved click on 15 makes close ask exactly once; the answer was set beforehand.
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer(answer);
        if (pathChosen)
            driver.dialog.savePaths.enqueue(path);

        // close() returns whether the window accepted closing, and visibility must agree with
        // that.
        QCOMPARE(driver.window.close(), closes);
        QCOMPARE(driver.dialog.closeQuestions, 1);
        QCOMPARE(driver.window.isVisible(), !closes);
        // A file exists only when a path was given; it holds LED 15.
        QCOMPARE(QFileInfo::exists(path + QStringLiteral(".LED")), pathChosen);
        if (pathChosen)
            QCOMPARE(DecodeByteList(ReadPatternFile(path + QStringLiteral(".LED")).byteList), PatternWith({15}));
        // Whenever the window stays open, the pattern is unchanged.
        if (!closes)
            QVERIFY(Shows(driver, PatternWith({15})));
    }

    void closeAsksNothingWhenAFileHoldsTheLeds_data()
    {
        QTest::addColumn<WindowStep>("before");

        QTest::newRow("nothing switched") << WindowStep([](WindowDriver&) {});
        // Undo back to the starting pattern counts as nothing switched.
        QTest::newRow("switched back by undo") << WindowStep([](WindowDriver& driver) {
            driver.ClickLed(15);
            Undo(driver);
        });
        QTest::newRow("loaded") << WindowStep([](WindowDriver& driver) {
            QTemporaryDir folder;
            // Loading makes the file the holder of the LEDs, so closing asks nothing.
            driver.window.LoadFile(PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({3, 50})));
        });
        // After a save, a change and its undo return the LEDs to what the saved file holds.
        QTest::newRow("saved, switched, undone") << WindowStep([](WindowDriver& driver) {
            QTemporaryDir folder;
            driver.ClickLed(7);
            driver.dialog.savePaths.enqueue(folder.filePath(QStringLiteral("muster")));
            driver.Save();
            driver.ClickLed(8);
            Undo(driver);
        });
    }

    void closeAsksNothingWhenAFileHoldsTheLeds()
    {
        QFETCH(WindowStep, before);
        WindowDriver driver;
        Activate(driver.window);
        before(driver);
        QVERIFY(driver.window.close());
        // In every row close succeeds at once, without any question.
        QCOMPARE(driver.dialog.closeQuestions, 0);
    }

    void ctrlQClosesAsTheCloseButtonDoes()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        // Ctrl+Q asks like the close button: Cancel keeps the window, Discard closes it, and each
        // press asks once.
        Press(driver, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(driver.dialog.closeQuestions, 1);
        QVERIFY(driver.window.isVisible());
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
        Press(driver, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(driver.dialog.closeQuestions, 2);
        QVERIFY(!driver.window.isVisible());
    }

    void copiedLinesComeBackByPaste()
    {
        WindowDriver driver;
        Activate(driver.window);
        // The clipboard is emptied first, so text left over from earlier cannot make the
        // comparison pass.
        SetClipboard(QString());
        ClickLeds(driver, {1, 10, 15, 120});
        Press(driver, Qt::Key_C, Qt::ControlModifier);
        // As the create command makes them, and on the clipboard byte for byte.
        QCOMPARE(driver.window.List1(), EncodePattern(PatternWith({1, 10, 15, 120})).byteList);
        QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith({1, 10, 15, 120})));
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
                 BuildProgramLines(PatternWith({1, 10, 15, 120})));

        // Clear empties the pattern, and paste rebuilds all four LEDs from the copied lines, with
        // no message reported.
        driver.Clear();
        Press(driver, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Shows(driver, PatternWith({1, 10, 15, 120})));
        QCOMPARE(driver.report.messages, QStringList());

        // The menu's entries do the same.
        driver.Clear();
        SetClipboard(QString());
        // LED 60 alone, copied through the menu entry, then pasted back through the other entry.
        driver.ClickLed(60);
        Choose(OpenMenuOnLed(driver, 60), "CopyLines");
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), BuildProgramLines(PatternWith({60})));
        driver.Clear();
        Choose(OpenMenuOnLed(driver, 1), "PasteLines");
        QVERIFY(Shows(driver, PatternWith({60})));
        // A paste is an undo step of its own, named after the entry.
        QMenu* menu = OpenMenuOnLed(driver, 1);
        QCOMPARE(Entry(menu, "Undo")->text(), QStringLiteral("Rückgängig: Programmzeilen einfügen"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // Lines out of a larger program: comments and other code are passed
    // over, and columns the text does not name keep their LEDs.
    void pasteOfPartOfAProgram()
    {
        WindowDriver driver;
        Activate(driver.window);
        // LED 50 is in column 5 and LED 1 in column 1; neither column is named in the text, so
        // both keep their LEDs.
        ClickLeds(driver, {1, 111, 50});
        // Lines end in CRLF, LF and CR by turns, a trailing comment follows one assignment, and
        // the name and spacing vary in the other; the other lines are passed over.
        SetClipboard(QStringLiteral("' Herz, Teil 1\r\nDim i As Integer\nREM die zweite Spalte\n"
                                    "Leds(2) = 16 ' LED 15\r\n\tleds ( 12 )=512\rFor i = 1 To 12\n"));
        Press(driver, Qt::Key_V, Qt::ControlModifier);
        // Leds(2) = 16 is bit 4 of column 2 and so LED 15; leds(12) = 512 is bit 9 of column 12
        // and so LED 120, which drops 111 from that column.
        QVERIFY(Shows(driver, PatternWith({1, 15, 50, 120})));
        QCOMPARE(driver.report.messages, QStringList());
    }

    void refusedPasteChangesNothing_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("no program line") << QStringLiteral("Dim i As Integer\r\nNext i");
        QTest::newRow("empty") << QString();
        // One bad line refuses the whole text, even though Leds(1) = 1 before it is valid.
        QTest::newRow("column 13") << QStringLiteral("Leds(1) = 1\r\nLeds(13) = 1");
        QTest::newRow("column 0") << QStringLiteral("Leds(0) = 1");
        // A column has ten LEDs, so 1024 would need an eleventh bit.
        QTest::newRow("value 1024") << QStringLiteral("Leds(3) = 1024");
        QTest::newRow("fraction") << QStringLiteral("Leds(3) = 2.5");
        QTest::newRow("hexadecimal") << QStringLiteral("Leds(3) = &H10");
        QTest::newRow("negative") << QStringLiteral("Leds(3) = -1");
        QTest::newRow("same column twice") << QStringLiteral("Leds(4) = 1\nLeds(4) = 2");
    }

    void refusedPasteChangesNothing()
    {
        QFETCH(QString, text);
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        driver.Create();
        // Create after 15 and then a click on 16 leave stale lines, a byte list and a label, all
        // of which a refused paste must leave alone.
        driver.ClickLed(16);
        const QStringList list1 = List1(driver);
        const QString lines = driver.Text3Lines();
        const QString label2 = driver.Label2();
        SetClipboard(text);

        Press(driver, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Shows(driver, PatternWith({15, 16})));
        QCOMPARE(List1(driver), list1);
        QCOMPARE(driver.Text3Lines(), lines);
        QCOMPARE(driver.Label2(), label2);
        // The text is parsed independently so that the expected message comes from the parser
        // itself rather than from a copy of its wording.
        const ParsedProgramLines parsed = ParseProgramLines(text.toStdString());
        QVERIFY(!parsed.ok);
        QVERIFY(!parsed.message.empty());
        // Exactly one message is reported, and it is the parser's own.
        QCOMPARE(driver.report.messages, QStringList{QString::fromStdString(parsed.message)});
        // No step: the last one is still the click.
        QMenu* menu = OpenMenuOnLed(driver, 1);
        // The last step is still the click on 16, so the refused paste added no step.
        QCOMPARE(Entry(menu, "Undo")->text(), QStringLiteral("Rückgängig: LED 16 einschalten"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // A text field with the focus keeps its own Ctrl+Z, Ctrl+C and Ctrl+V.
    void textFieldKeepsItsKeys()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        auto* text2 = driver.Named<QLineEdit>(QStringLiteral("Text2"));
        // The field's starting text, whatever the driver put there, serves as the baseline.
        const QString folder = text2->text();
        text2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(text2, Qt::Key_End);
        QTest::keyClicks(text2, QStringLiteral("xy"));
        QCOMPARE(text2->text(), folder + QStringLiteral("xy"));

        // Ctrl+Z in the field undoes the typing there; the pattern keeps LED 15.
        QTest::keyClick(text2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text2->text(), folder);
        QVERIFY(Shows(driver, PatternWith({15})));

        text2->selectAll();
        // Ctrl+C copies the field's selected text, and the window's byte list stays empty because
        // no lines were made.
        QTest::keyClick(text2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), folder);
        QVERIFY(driver.window.List1().empty());

        SetClipboard(QStringLiteral("Leds(1) = 1"));
        QTest::keyClick(text2, Qt::Key_End);
        // The program line is pasted as plain text into the field, so it switches no LED and
        // reports nothing.
        QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text2->text(), folder + QStringLiteral("Leds(1) = 1"));
        QVERIFY(Shows(driver, PatternWith({15})));
        QCOMPARE(driver.report.messages, QStringList());
    }

    void keysWorkWithoutAFocusedControl()
    {
        WindowDriver driver;
        Activate(driver.window);
        // The menu is opened and closed once before the test clears the focus.
        QTest::keyClick(OpenMenuOnLed(driver, 3), Qt::Key_Escape);
        driver.ClickLed(15);
        // With no focused widget, Press sends Ctrl+Z to the window.
        if (QApplication::focusWidget() != nullptr)
            QApplication::focusWidget()->clearFocus();
        QVERIFY(QApplication::focusWidget() == nullptr);
        Undo(driver);
        QVERIFY(Shows(driver, LedPattern{}));
    }

    void ledClickTakesTheFocusFromATextField_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::newRow("Text2") << false;
        QTest::newRow("Text3") << true;
    }

    // After a click on an LED the keys act on the pattern again.
    void ledClickTakesTheFocusFromATextField()
    {
        QFETCH(bool, lines);
        WindowDriver driver;
        Activate(driver.window);
        if (lines)
            driver.ShowOrHide();
        // The Text3 row shows the lines panel first, so that its field can take the focus.
        QWidget* field = lines ? static_cast<QWidget*>(driver.Text3Field())
                               : driver.Named<QLineEdit>(QStringLiteral("Text2"));
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(field->hasFocus());
        driver.ClickLed(15);
        // The click moves the focus to LED 15's toggle, so Ctrl+Z undoes the click rather than
        // editing the field.
        QCOMPARE(driver.FocusedLed(), 15);
        Undo(driver);
        // The lines lie over the indicators; hidden again, they show them.
        if (lines)
            driver.ShowOrHide();
        QVERIFY(Shows(driver, LedPattern{}));
    }
};

QTEST_MAIN(WindowEditing)
#include "test_window_editing.moc"
