// The window without a mouse: accessible names for screen readers, the
// tooltips, the grid as one Tab stop among the commands, the keys that move
// inside the grid and Space to switch an LED.

#include "WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

// Returns the control's accessible Name text, or an empty string when no accessible interface is
// found, so a comparison then fails on the value instead of dereferencing null.
QString AccessibleName(QObject* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// The named control that has the focus: a field without a name of its own
// inside a named panel counts as the panel, and the grid as its focused
// LED's toggle.
QString FocusedName()
{
    // May be null when the window is not active; the loop below then ends at once and the result
    // is an empty string.
    QWidget* focused = QApplication::focusWidget();
    // The grid takes the focus as a single widget, so the keyboard's LED is reported by that LED's
    // toggle name, for example "Check12", and tests can name grid positions as if each toggle held
    // the focus.
    if (const auto* grid = qobject_cast<const LedGrid*>(focused))
        return grid->Toggle(grid->FocusedLed())->objectName();
    // Climbs parents until one has an object name, so an unnamed inner field of a named panel
    // reports the panel.
    while (focused != nullptr && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return focused == nullptr ? QString() : focused->objectName();
}

} // namespace

// Every slot builds its own WindowDriver, and the keyboard slots call Activate first so that focus
// changes and key clicks reach the window.
class WindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Checks both names for each LED from 1 to LedCount, then that the toggle's checked state and
    // the indicator's description follow a click.
    void ledTogglesAreNamedForScreenReaders()
    {
        WindowDriver driver;
        for (int led = 1; led <= LedCount; ++led) {
            QCOMPARE(AccessibleName(driver.Toggle(led)), QStringLiteral("LED %1").arg(led));
            QCOMPARE(AccessibleName(driver.Shape(led)), QStringLiteral("Anzeige LED %1").arg(led));
        }
        // The interface is fetched before the click and queried after it, so the checked state is
        // read as it is now.
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(driver.Toggle(15));
        QVERIFY(!toggle->state().checked);
        driver.ClickLed(15);
        QVERIFY(toggle->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(driver.Shape(15))->text(QAccessible::Description),
                 QStringLiteral("an"));
    }

    // The toggles are painted by the grid, which presents them to a screen
    // reader as its children, in the order of the LEDs, each where it is
    // painted.
    void togglesAreTheGridsChildren()
    {
        WindowDriver driver;
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(driver.Grid());
        // One accessible child per LED; child index is the LED number minus one, as the loop below
        // checks for the first, a middle and the last LED.
        QCOMPARE(grid->childCount(), LedCount);
        for (int led : {1, 15, 120}) {
            QAccessibleInterface* toggle = grid->child(led - 1);
            QCOMPARE(toggle->object(), driver.Toggle(led));
            QCOMPARE(toggle->parent(), grid);
            QCOMPARE(grid->indexOfChild(toggle), led - 1);
            QCOMPARE(toggle->role(), QAccessible::Button);
            QVERIFY(toggle->state().checkable);
            // The child's rectangle is in global coordinates: the LED's 17 x 17 square, its
            // top-left mapped out of the grid.
            QCOMPARE(toggle->rect(), QRect(driver.Grid()->mapToGlobal(driver.LedRect(led).topLeft()), QSize(17, 17)));
            const QPoint centre = driver.Grid()->mapToGlobal(driver.LedCentre(led));
            QCOMPARE(grid->childAt(centre.x(), centre.y()), toggle);
        }
        // Index LedCount is one past the last child and must give null.
        QCOMPARE(grid->child(LedCount), nullptr);
        // Two pixels below and right of LED 1's square is the grey gap between toggles, which
        // belongs to no child.
        const QPoint between = driver.Grid()->mapToGlobal(driver.LedRect(1).bottomRight() + QPoint(2, 2));
        QCOMPARE(grid->childAt(between.x(), between.y()), nullptr);
    }

    // A screen reader switches an LED by the toggle's action, as a click
    // does: its state, its indicator and the undo history follow.
    void screenReaderActionsSwitchTheLed_data()
    {
        QTest::addColumn<QString>("action");
        // Both action names must switch the LED; each row checks that the toggle offers its action
        // before using it.
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    }
    void screenReaderActionsSwitchTheLed()
    {
        QFETCH(QString, action);
        WindowDriver driver;
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(driver.Toggle(15));
        QVERIFY(toggle->actionInterface()->actionNames().contains(action));
        // The same action done twice turns the LED on and then off again, so it toggles rather
        // than only setting.
        toggle->actionInterface()->doAction(action);
        QVERIFY(toggle->state().checked);
        QCOMPARE(driver.Pattern(), PatternWith({15}));
        QCOMPARE(driver.ShapeColour(15), QColor(255, 0, 0));
        toggle->actionInterface()->doAction(action);
        QVERIFY(!toggle->state().checked);
        QCOMPARE(driver.Pattern(), LedPattern{});
    }

    // A screen reader finds the keyboard's LED as the grid's focused child.
    void screenReadersFindTheKeyboardsLed()
    {
        WindowDriver driver;
        Activate(driver.window);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(driver.Grid());
        // Command7 is the last Tab stop in the order checked by theGridIsOneTabStop, so one Tab
        // from there wraps into the grid.
        driver.Named(QStringLiteral("Command7"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(grid->focusChild(), nullptr);
        QVERIFY(!grid->child(0)->state().focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Entering by Tab puts the keyboard on LED 1, the grid's child 0.
        QCOMPARE(grid->focusChild(), grid->child(0));
        QVERIFY(grid->child(0)->state().focused);
        // Right moves by a whole column of ten LEDs: LED 1 to LED 11, which is child 10.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(grid->focusChild(), grid->child(10));
        QVERIFY(grid->child(10)->state().focused);
        QVERIFY(!grid->child(0)->state().focused);
    }

    // The indicators are painted by the picture, which presents them to a
    // screen reader as its children, in the order of the LEDs.
    void indicatorsAreThePicturesChildren()
    {
        WindowDriver driver;
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(driver.Named(QStringLiteral("Image1")));
        QCOMPARE(picture->childCount(), LedCount);
        for (int led : {1, 15, 120}) {
            QAccessibleInterface* indicator = picture->child(led - 1);
            QCOMPARE(indicator->object(), driver.Shape(led));
            QCOMPARE(indicator->parent(), picture);
            QCOMPARE(picture->indexOfChild(indicator), led - 1);
            // Each indicator is a 9 x 9 square at its shape's place in the window, mapped to
            // global coordinates.
            QCOMPARE(indicator->rect(), QRect(driver.window.mapToGlobal(GeometryInWindow(driver.Shape(led)).topLeft()),
                                              QSize(9, 9)));
        }
        QCOMPARE(picture->child(LedCount), nullptr);
        const QPoint onIndicator15 = driver.window.mapToGlobal(GeometryInWindow(driver.Shape(15)).center());
        // The centre of indicator 15 hits child 14, again LED number minus one.
        QCOMPARE(picture->childAt(onIndicator15.x(), onIndicator15.y()), picture->child(14));
    }

    void everyOtherControlHasAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("Programmzeilen aus Muster erstellen");
        QTest::newRow("Command2") << "Command2"
                                  << QStringLiteral("Programmzeilen und Muster") + QString(25, QLatin1Char(' ')) +
                                         QStringLiteral("löschen");
        // The two spaces before "Muster" are part of the expected name too.
        QTest::newRow("Check121") << "Check121" << QStringLiteral("Programmzeilen für  Muster anzeigen");
        QTest::newRow("Command6") << "Command6" << QStringLiteral("Muster speichern");
        QTest::newRow("Command7") << "Command7" << QStringLiteral("Muster laden");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("LED-Anzeige auf der Platine");
        // Label2's name is whatever StartFolderText() gives, so the row follows the folder the
        // window starts in.
        QTest::newRow("Label2") << "Label2" << StartFolderText();
        QTest::newRow("Label3") << "Label3" << QStringLiteral("Zelvan für die LEDs der Dravik-Platine");
        QTest::newRow("Text2") << "Text2" << QStringLiteral("Musterordner");
        QTest::newRow("Text3") << "Text3" << QStringLiteral("Programmzeilen");
        QTest::newRow("Image1") << "Image1" << QStringLiteral("Bild der Platine");
    }
    void everyOtherControlHasAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        WindowDriver driver;
        QCOMPARE(AccessibleName(driver.Named(name)), accessibleName);
    }

    void toolTipsTellTheBitOfEachLed_data()
    {
        QTest::addColumn<int>("led");
        QTest::addColumn<QString>("tip");
        // LED n lies in column (n - 1) / 10 + 1 at bit (n - 1) % 10, worth 2 to that power: LED 15
        // is column 2, bit 4, value 16; LED 120 is column 12, bit 9, value 512.
        QTest::newRow("top left") << 1 << "LED 1: Spalte 1, Bit 0, Wert 1";
        // Bits 7 and 8 sit on either side of the low byte's end, so both sides of that boundary
        // are covered.
        QTest::newRow("low byte's last") << 8 << "LED 8: Spalte 1, Bit 7, Wert 128";
        QTest::newRow("high part") << 9 << "LED 9: Spalte 1, Bit 8, Wert 256";
        QTest::newRow("LED 15") << 15 << "LED 15: Spalte 2, Bit 4, Wert 16";
        QTest::newRow("bottom right") << 120 << "LED 120: Spalte 12, Bit 9, Wert 512";
    }
    void toolTipsTellTheBitOfEachLed()
    {
        QFETCH(int, led);
        QFETCH(QString, tip);
        WindowDriver driver;
        QCOMPARE(driver.Toggle(led)->toolTip(), tip);
        // Shown when the pointer rests anywhere on the toggle's square, and
        // gone over the grey between the toggles.
        for (QPoint at : {driver.LedCentre(led), driver.LedRect(led).topLeft(), driver.LedRect(led).bottomRight()}) {
            // A tooltip event at a grid-local point and its global twin, sent straight to the grid
            // as the pointer resting there would; the centre and both corners of the square are
            // tried, so the square counts as inclusive at each edge.
            QHelpEvent hover(QEvent::ToolTip, at, driver.Grid()->mapToGlobal(at));
            QApplication::sendEvent(driver.Grid(), &hover);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip);
        }
        const QPoint between = driver.LedRect(1).bottomRight() + QPoint(2, 2);
        QHelpEvent hover(QEvent::ToolTip, between, driver.Grid()->mapToGlobal(between));
        QApplication::sendEvent(driver.Grid(), &hover);
        // QTRY_VERIFY keeps re-checking, processing events, until the tooltip is gone or its
        // timeout passes.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void commandsTellWhatTheyDo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("Die zwölf Programmzeilen aus dem Muster schreiben");
        QTest::newRow("Check121") << "Check121"
                                  << QStringLiteral("Programmzeilen über dem Bild der Platine zeigen oder verbergen");
        // The save and load tips name their shortcuts, Ctrl+S and Ctrl+O.
        QTest::newRow("Command6") << "Command6" << QStringLiteral("Muster speichern (Strg+S)");
        QTest::newRow("Command7") << "Command7" << QStringLiteral("Muster laden (Strg+O)");
        QTest::newRow("Command2") << "Command2"
                                  << QStringLiteral("Alle LEDs ausschalten und die Programmzeilen leeren");
        QTest::newRow("Text2") << "Text2"
                               << QStringLiteral("Ordner, in dem die Dialoge zum Speichern und Laden beginnen");
    }
    void commandsTellWhatTheyDo()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        WindowDriver driver;
        QCOMPARE(driver.Named(name)->toolTip(), tip);
    }

    // Tab stops once at the grid, on the LED the keyboard was on last, then
    // goes through the commands in the order of use and the text fields.
    void theGridIsOneTabStop_data()
    {
        // Key codes are kept as plain ints in the list and turned back into Qt::Key when typed.
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("focusedInGrid");
        QTest::newRow("at start") << QList<int>{} << "Check1";
        // From LED 1: Right to 11, Down to 12, Down to 13.
        QTest::newRow("after moving inside") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down} << "Check13";
        // End goes to the row's last column, LED 111, and Down then gives 112.
        QTest::newRow("in the last column") << QList<int>{Qt::Key_End, Qt::Key_Down} << "Check112";
    }
    void theGridIsOneTabStop()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QString, focusedInGrid);
        WindowDriver driver;
        Activate(driver.window);
        // An activated window starts with the focus in the grid on LED 1.
        QCOMPARE(FocusedName(), QStringLiteral("Check1"));
        for (int key : moves)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(FocusedName(), focusedInGrid);
        // Then as a person reads the rows under the picture and the grid:
        // "löschen", "erstellen", the folder field; "anzeigen", "speichern",
        // "laden".
        for (const char* name : {"Command2", "Command1", "Text2", "Check121", "Command6", "Command7"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedName(), QString::fromLatin1(name));
        }
        // After Command7 the Tab wraps back to the grid, onto the LED the keyboard left, not to
        // LED 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), focusedInGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QStringLiteral("Command2"));
        // Backtab retraces: from Command2 into the grid, then from the grid back round to
        // Command7.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedName(), focusedInGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedName(), QStringLiteral("Command7"));
        // None of the Tabs or moves switched an LED.
        QCOMPARE(driver.Pattern(), LedPattern{});
    }

    void shownProgramLinesAreReachedToo()
    {
        WindowDriver driver;
        Activate(driver.window);
        // Shows the program lines, which adds Text3 to the Tab order.
        driver.ShowOrHide();
        // Over the picture, the lines come right after the grid.
        driver.Grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // With the lines shown, Tab from the grid reaches Text3 before Command2.
        QCOMPARE(FocusedName(), QStringLiteral("Text3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QStringLiteral("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedName(), QStringLiteral("Text3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Backtab from Text3 returns to the grid, still on LED 1.
        QCOMPARE(FocusedName(), QStringLiteral("Check1"));
    }

    void keysMoveInsideTheGrid_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        // Modifiers travel as ints in the data and are turned back with Qt::KeyboardModifiers when
        // the key is sent.
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        // Up and Down step one LED within a column; Left and Right step ten, one column.
        QTest::newRow("up") << 15 << int(Qt::Key_Up) << none << 14;
        QTest::newRow("down") << 15 << int(Qt::Key_Down) << none << 16;
        QTest::newRow("left") << 15 << int(Qt::Key_Left) << none << 5;
        QTest::newRow("right") << 15 << int(Qt::Key_Right) << none << 25;
        // LED 10 is the bottom of column 1 and LED 11 the top of column 2, so neither key wraps
        // into the next column.
        QTest::newRow("down at the bottom") << 10 << int(Qt::Key_Down) << none << 10;
        QTest::newRow("up at the top") << 11 << int(Qt::Key_Up) << none << 11;
        // LED 7 is in column 1 and LED 117 in column 12, so the move is refused at either edge.
        QTest::newRow("left at the left edge") << 7 << int(Qt::Key_Left) << none << 7;
        QTest::newRow("right at the right edge") << 117 << int(Qt::Key_Right) << none << 117;
        // LED 101 is in column 11, and Right reaches the last column at 111.
        QTest::newRow("right into the last column") << 101 << int(Qt::Key_Right) << none << 111;
        // Home and End keep the row: LED 45 is row 4, so Home gives 5 and End gives 115.
        QTest::newRow("Home: first of the row") << 45 << int(Qt::Key_Home) << none << 5;
        QTest::newRow("End: last of the row") << 45 << int(Qt::Key_End) << none << 115;
        QTest::newRow("End on the last column") << 120 << int(Qt::Key_End) << none << 120;
        // With Ctrl, Home and End go to the grid's first and last LED whatever the row.
        QTest::newRow("Ctrl+Home: LED 1") << 78 << int(Qt::Key_Home) << control << 1;
        QTest::newRow("Ctrl+End: LED 120") << 78 << int(Qt::Key_End) << control << 120;
        QTest::newRow("Ctrl+End from LED 1") << 1 << int(Qt::Key_End) << control << 120;
    }
    void keysMoveInsideTheGrid()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        WindowDriver driver;
        Activate(driver.window);
        // There by the keyboard, as a person would get there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        // Reaches the start LED from LED 1 by keys: one Right per column before its own, one Down
        // per row; for LED 15, one Right and four Downs, which the check below confirms as
        // Check15.
        for (int column = 1; column < ColumnOfLed(from); ++column)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        for (int row = 0; row < RowOfLed(from); ++row)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(FocusedName(), QStringLiteral("Check%1").arg(from));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FocusedName(), QStringLiteral("Check%1").arg(to));
        // Moving about the grid never switches an LED.
        QCOMPARE(driver.Pattern(), LedPattern{});
    }

    void spaceSwitchesTheFocusedLed()
    {
        WindowDriver driver;
        Activate(driver.window);
        // From LED 1, Right gives LED 11 and Down LED 12.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(FocusedName(), QStringLiteral("Check12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(driver.Pattern(), PatternWith({12}));
        QCOMPARE(driver.ShapeColour(12), QColor(255, 0, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(driver.Pattern(), LedPattern{});
        // Switched off, the indicator goes back to the dark red (64, 0, 0) rather than to the
        // background.
        QCOMPARE(driver.ShapeColour(12), QColor(64, 0, 0));
    }

    // A click switches the LED but leaves the keyboard where it was, so only
    // the clicked toggle and its indicator change on screen.
    void aClickLeavesTheFocusWhereItWas()
    {
        WindowDriver driver;
        Activate(driver.window);
        // The click lands on LED 77 while the keyboard is on LED 1; the keyboard's place must not
        // follow the click.
        driver.ClickLed(77);
        QCOMPARE(FocusedName(), QStringLiteral("Check1"));
        QVERIFY(driver.Toggle(77)->isChecked());
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, each data function before
// its test.
QTEST_MAIN(WindowKeyboard)
#include "test_window_keyboard.moc"
