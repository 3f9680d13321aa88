// The tools of the "Zeichnen" menu on the grid and the board picture, as a
// person uses them: shapes dragged with the mouse or the keyboard, the
// preview on the picture, the fill, the selection with its clipboard and
// the floating piece, each change one undo step.

#include "WindowDriver.h"

#include "PatternFileIn.h"
#include "PatternTransforms.h"
#include "Region.h"
#include "SequenceFile.h"
#include "Shapes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

// Registers LedPattern with Qt's meta-type system so QVariant, and with it QTest's data tables and
// comparisons, can hold the 120-LED patterns these tests compare.
Q_DECLARE_METATYPE(LedPattern)

namespace {

// The clipboard format a copied region carries beside its plain text; selectionCopiedAndCut reads
// its bytes after Ctrl+C and checks that it is gone once Ctrl+C copies the program lines instead.
constexpr char RegionType[] = "application/x-de.zelvan.led-region";

// Found by object name through Named, so a renamed picture stops the run with qFatal rather than
// handing back null.
QWidget* Picture(WindowDriver& driver) { return driver.Named(QStringLiteral("Image1")); }

// Place() is given in the picture's own coordinates, which is what QTest's mouse calls on the
// picture expect.
QPoint ShapeCentre(WindowDriver& driver, int led) { return driver.Shape(led)->Place().center(); }

// Where LED `led` is on `area`, the grid or the picture.
QPoint CentreOn(WindowDriver& driver, QWidget* area, int led)
{
    // Any area other than the grid is taken for the picture, so a third widget passed here would
    // get the picture's coordinates.
    return area == driver.Grid() ? driver.LedCentre(led) : ShapeCentre(driver, led);
}

void ChooseTool(WindowDriver& driver, const char* name)
{
    // Triggering the action is what choosing the tool from the menu does; Named stops the run if
    // no action bears that name.
    driver.Named<QAction>(QString::fromLatin1(name))->trigger();
}

// Pressed on `from`, moved over the LEDs to `to`, not released.
void DragBegun(WindowDriver& driver, QWidget* area, int from, int to, Qt::KeyboardModifiers modifiers = {})
{
    // The press lands on the centre of LED `from` in the area's own coordinates, so the same
    // helper serves the grid and the picture.
    QTest::mousePress(area, Qt::LeftButton, {}, CentreOn(driver, area, from));
    // A move with the button held, through the LED whose number is halfway between the ends: from
    // 1 to 120 that is LED 60. It makes the widget see a drag in progress before the final
    // position.
    QTest::mouseMove(area, CentreOn(driver, area, (from + to) / 2));
    // The last move is built by hand because QTest::mouseMove sends no keyboard modifiers; this
    // event carries `modifiers` (Shift in shiftMakesSquaresAndStraightLines) with the left button
    // still held, and the global position the widget may map from.
    QMouseEvent move(QEvent::MouseMove, CentreOn(driver, area, to), area->mapToGlobal(CentreOn(driver, area, to)),
                     Qt::NoButton, Qt::LeftButton, modifiers);
    // Sent straight to the area, so it is delivered at once, before the release that follows.
    QApplication::sendEvent(area, &move);
}

void Drag(WindowDriver& driver, QWidget* area, int from, int to, Qt::KeyboardModifiers modifiers = {})
{
    DragBegun(driver, area, from, to, modifiers);
    // The release carries the same modifiers, so the end point is worked out under Shift just as
    // during the move.
    QTest::mouseRelease(area, Qt::LeftButton, modifiers, CentreOn(driver, area, to));
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to whichever widget has the focus, the grid or the picture, so the tests put the
    // focus where they want the key to act before calling this.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// What the board picture's indicators show.
LedPattern Shown(WindowDriver& driver)
{
    // Reads the indicators rather than the toggles, so it also sees shapes still being dragged and
    // pieces still floating, which driver.Pattern() does not.
    LedPattern shown{};
    for (int led = 1; led <= LedCount; ++led)
        shown[led - 1] = driver.Shape(led)->IsLit();
    return shown;
}

// The Undo action's text names the last step taken, so comparing it tells which step was recorded,
// or, if unchanged, that none was.
QString UndoText(WindowDriver& driver) { return driver.Named<QAction>(QStringLiteral("Undo"))->text(); }

QString Heard(QWidget* widget)
{
    // The accessible description, what a screen reader announces for the widget; the tests read
    // the current tool and the selection's size from it.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Sent through Key, so it goes to the focused widget like any other key.
void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }

} // namespace

// One slot per behaviour; each slot builds its own WindowDriver, so every case starts from a
// fresh, empty window.
class DrawingToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Clears the clipboard before each test so a region or text left by one test is not pasted by
    // the next.
    void init() { QApplication::clipboard()->clear(); }

    // Rows: the tool's action name, whether to drag on the picture instead of the grid, the
    // expected shape and the Undo text it should leave.
    void shapeDraggedIsOneStep_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("undo");

        // Shape is stored as an int in the table and turned back with Shape(shape) in the test.
        const int line = static_cast<int>(Shape::Line);
        QTest::newRow("line on the grid") << "ToolLine" << false << line << "Rückgängig: Linie";
        QTest::newRow("line on the picture") << "ToolLine" << true << line << "Rückgängig: Linie";
        QTest::newRow("rectangle") << "ToolRectangle" << false << int(Shape::Rectangle) << "Rückgängig: Rechteck";
        QTest::newRow("filled rectangle on the picture")
            << "ToolFilledRectangle" << true << int(Shape::FilledRectangle) << "Rückgängig: Gefülltes Rechteck";
        QTest::newRow("ellipse on the picture") << "ToolEllipse" << true << int(Shape::Ellipse)
                                                << "Rückgängig: Ellipse";
        QTest::newRow("filled ellipse") << "ToolFilledEllipse" << false << int(Shape::FilledEllipse)
                                        << "Rückgängig: Gefüllte Ellipse";
    }

    void shapeDraggedIsOneStep()
    {
        QFETCH(QString, tool);
        QFETCH(bool, onPicture);
        QFETCH(int, shape);
        QFETCH(QString, undo);
        WindowDriver driver;
        ChooseTool(driver, tool.toLatin1().constData());
        QWidget* area = onPicture ? Picture(driver) : static_cast<QWidget*>(driver.Grid());
        // Drags from LED (2,1) to (9,7) and compares against ShapeLeds for the same ends, the
        // program's own shape computation.
        Drag(driver, area, LedAt(2, 1), LedAt(9, 7));
        const LedPattern drawn = ShapeLeds(Shape(shape), LedAt(2, 1), LedAt(9, 7));
        QCOMPARE(driver.Pattern(), drawn);
        // Toggles and indicators must agree once the drag is over: the preview has been laid down.
        QCOMPARE(Shown(driver), drawn);
        QCOMPARE(UndoText(driver), undo);
        // A single Undo clears everything, which shows the whole drag was recorded as one step.
        Undo();
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(Shown(driver), LedPattern{});
    }

    // An outline drawn side by side, each side from the end of the one
    // before: the corners stay lit.
    void shapesSwitchOnAtFirstWhateverTheirFirstLed()
    {
        WindowDriver driver;
        ChooseTool(driver, "ToolLine");
        // Each line starts on the lit end of the one before; if a shape started on a lit LED
        // switched off, the corners would go dark.
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(4, 0));
        Drag(driver, driver.Grid(), LedAt(4, 0), LedAt(4, 3));
        Drag(driver, Picture(driver), LedAt(4, 3), LedAt(1, 3));
        // The three lines cover the top, right and bottom sides of the rectangle from (1,0) to
        // (4,3); of its left side only the corners at rows 0 and 3 get lit, so rows 1 and 2 are
        // taken out.
        LedPattern outline = ShapeLeds(Shape::Rectangle, LedAt(1, 0), LedAt(4, 3));
        for (int row = 1; row < 3; ++row)
            outline[LedAt(1, row) - 1] = false;
        QCOMPARE(driver.Pattern(), outline);
        QCOMPARE(Shown(driver), outline);
        // Across lit LEDs too: nothing goes off.
        ChooseTool(driver, "ToolFilledRectangle");
        // The filled rectangle from (4,0) to (6,1) starts on a lit corner and covers lit LEDs; the
        // whole box ends lit.
        Drag(driver, driver.Grid(), LedAt(4, 0), LedAt(6, 1));
        QCOMPARE(driver.Pattern(), WithBoxSwitched(outline, {4, 0, 6, 1}, true));
    }

    // X on the grid or the picture, or the menu's entries, choose the state
    // the shapes and the fill draw in; the menu checks it and the pointer
    // shows it.
    void drawingStateChosenByXAndTheMenu_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("X") << true;
        QTest::newRow("menu") << false;
    }
    void drawingStateChosenByXAndTheMenu()
    {
        QFETCH(bool, byKey);
        WindowDriver driver;
        auto* on = driver.Named<QAction>(QStringLiteral("DrawOn"));
        auto* off = driver.Named<QAction>(QStringLiteral("DrawOff"));
        QCOMPARE(on->text(), QStringLiteral("Einschalten"));
        QCOMPARE(off->text(), QStringLiteral("Ausschalten"));
        QVERIFY(on->isChecked() && !off->isChecked());
        // X stands beside the state it would choose.
        QCOMPARE(off->shortcut(), QKeySequence(Qt::Key_X));
        QVERIFY(on->shortcut().isEmpty());
        ChooseTool(driver, "ToolRectangle");
        // The pointer picture while drawing on, kept to show the pointer changes with the state.
        const QImage drawingOn = driver.Grid()->cursor().pixmap().toImage();
        QVERIFY(!drawingOn.isNull());
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(6, 5));
        const LedPattern ring = ShapeLeds(Shape::Rectangle, LedAt(1, 0), LedAt(6, 5));
        QCOMPARE(driver.Pattern(), ring);

        if (byKey) {
            // Puts the keyboard on the grid so Key sends X there.
            driver.Grid()->FocusLed(1);
            Key(Qt::Key_X);
        } else {
            off->trigger();
        }
        QVERIFY(off->isChecked() && !on->isChecked());
        QCOMPARE(on->shortcut(), QKeySequence(Qt::Key_X));
        QVERIFY(off->shortcut().isEmpty());
        QVERIFY(driver.Grid()->cursor().pixmap().toImage() != drawingOn);
        // Both areas show the same pointer for the same tool and state.
        QCOMPARE(Picture(driver)->cursor().pixmap().toImage(), driver.Grid()->cursor().pixmap().toImage());
        // A line across the ring switches off, from its lit corner as from
        // a dark LED.
        ChooseTool(driver, "ToolLine");
        // Row 0 is the ring's lit top side; with off chosen, the whole line goes dark although it
        // starts on a lit corner.
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(6, 0));
        QCOMPARE(driver.Pattern(), WithBoxSwitched(ring, {1, 0, 6, 0}, false));
        // From dark (3,2) inside the ring down to (3,5) on its bottom side: only (3,5) was lit, so
        // it is the only LED that changes.
        Drag(driver, Picture(driver), LedAt(3, 2), LedAt(3, 5));
        LedPattern cut = WithBoxSwitched(ring, {1, 0, 6, 0}, false);
        cut[LedAt(3, 5) - 1] = false;
        QCOMPARE(driver.Pattern(), cut);

        // And back.
        if (byKey) {
            // Now X is pressed on the picture, showing it works there as on the grid.
            Picture(driver)->setFocus();
            Key(Qt::Key_X);
        } else {
            on->trigger();
        }
        QVERIFY(on->isChecked());
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(2, 0));
        // With on chosen again, the line along row 0 from (1,0) to (2,0) lights both LEDs.
        cut[LedAt(1, 0) - 1] = cut[LedAt(2, 0) - 1] = true;
        QCOMPARE(driver.Pattern(), cut);
    }

    // The fill gives the area the chosen state; an area in that state
    // already is left alone, with no step.
    void fillDrawsInTheChosenState()
    {
        WindowDriver driver;
        ChooseTool(driver, "ToolFilledRectangle");
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(3, 2));
        const LedPattern block = driver.Pattern();
        ChooseTool(driver, "ToolFill");
        // The click falls inside a block already lit while on is chosen: nothing changes and the
        // Undo text still names the rectangle, so no step was added.
        QTest::mouseClick(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(LedAt(2, 1)));
        QCOMPARE(driver.Pattern(), block);
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: Gefülltes Rechteck"));
        driver.Named<QAction>(QStringLiteral("DrawOff"))->trigger();
        // With off chosen, a click on a dark area at (8,8) changes nothing.
        QTest::mouseClick(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(LedAt(8, 8)));
        QCOMPARE(driver.Pattern(), block);
        // Through the picture, the fill switches the lit block off and records a step named
        // Füllen.
        QTest::mouseClick(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, LedAt(2, 1)));
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: Füllen"));
    }

    // The pen switches its first LED whatever the state chosen, and the
    // stroke follows it.
    void penKeepsItsWayWhateverTheState()
    {
        WindowDriver driver;
        driver.Named<QAction>(QStringLiteral("DrawOff"))->trigger();
        // With off chosen the pen still lights the dark LED it starts on, and the stroke lights
        // the rest.
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(3, 0));
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(1, 0), LedAt(2, 0), LedAt(3, 0)}));
        // Starting on the lit (3,0), the stroke switches off both (3,0) and (2,0), leaving (1,0).
        Drag(driver, driver.Grid(), LedAt(3, 0), LedAt(2, 0));
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(1, 0)}));
    }

    void pictureAloneShowsTheShapeWhileDragging()
    {
        WindowDriver driver;
        ChooseTool(driver, "ToolRectangle");
        // Button still held: only the indicators show the rectangle, the toggles stay dark until
        // release.
        DragBegun(driver, driver.Grid(), LedAt(1, 0), LedAt(3, 2));
        QCOMPARE(Shown(driver), ShapeLeds(Shape::Rectangle, LedAt(1, 0), LedAt(3, 2)));
        QCOMPARE(driver.Pattern(), LedPattern{});
        // The preview follows the pointer.
        QMouseEvent move(QEvent::MouseMove, driver.LedCentre(LedAt(2, 1)), QPointF(), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Moving back to (2,1) shrinks the preview to the new end.
        QApplication::sendEvent(driver.Grid(), &move);
        QCOMPARE(Shown(driver), ShapeLeds(Shape::Rectangle, LedAt(1, 0), LedAt(2, 1)));
        // Release at (2,1) lays down the rectangle as last previewed.
        QTest::mouseRelease(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(LedAt(2, 1)));
        QCOMPARE(driver.Pattern(), ShapeLeds(Shape::Rectangle, LedAt(1, 0), LedAt(2, 1)));
    }

    void escapeOrRightClickDropsTheShape_data()
    {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("Escape") << false;
        QTest::newRow("right-click") << true;
    }

    void escapeOrRightClickDropsTheShape()
    {
        QFETCH(bool, rightClick);
        WindowDriver driver;
        ChooseTool(driver, "ToolEllipse");
        // An ellipse over the whole board, from LED 1 to 120, left unreleased.
        DragBegun(driver, Picture(driver), 1, 120);
        QVERIFY(Shown(driver) != LedPattern{});
        // A right press while the left button is held, or Escape, drops the shape being dragged.
        if (rightClick)
            QTest::mousePress(Picture(driver), Qt::RightButton, Qt::NoModifier, ShapeCentre(driver, 120));
        else
            Key(Qt::Key_Escape);
        // The left release that follows must not lay the dropped shape down.
        QTest::mouseRelease(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, 120));
        QCOMPARE(Shown(driver), LedPattern{});
        QCOMPARE(driver.Pattern(), LedPattern{});
        // Undo stays disabled: dropping a shape records no step.
        QVERIFY(!driver.Named<QAction>(QStringLiteral("Undo"))->isEnabled());
        if (rightClick) {
            // The right press must not open the pattern's context menu either; null is accepted,
            // as the menu may never have been made.
            auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
            QVERIFY(menu == nullptr || !menu->isVisible());
        }
    }

    // From (2,1), Shift evens the sides: the square to (7,3) has 5 across and 2 down, so it grows
    // to 5 down and ends at (7,6); the circle to (5,6), 3 across and 5 down, ends at (7,6); (6,5)
    // is already at 45 degrees; to (10,2), 8 across and 1 down, the line snaps level to (10,1).
    void shiftMakesSquaresAndStraightLines_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("drawnTo");
        QTest::newRow("square") << "ToolRectangle" << int(Shape::Rectangle) << LedAt(7, 3) << LedAt(7, 6);
        QTest::newRow("circle") << "ToolEllipse" << int(Shape::Ellipse) << LedAt(5, 6) << LedAt(7, 6);
        QTest::newRow("line at 45 degrees") << "ToolLine" << int(Shape::Line) << LedAt(6, 5) << LedAt(6, 5);
        QTest::newRow("level line") << "ToolLine" << int(Shape::Line) << LedAt(10, 2) << LedAt(10, 1);
    }

    void shiftMakesSquaresAndStraightLines()
    {
        QFETCH(QString, tool);
        QFETCH(int, shape);
        QFETCH(int, to);
        QFETCH(int, drawnTo);
        WindowDriver driver;
        ChooseTool(driver, tool.toLatin1().constData());
        Drag(driver, driver.Grid(), LedAt(2, 1), to, Qt::ShiftModifier);
        QCOMPARE(driver.Pattern(), ShapeLeds(Shape(shape), LedAt(2, 1), drawnTo));
    }

    void shapeByKeyboard()
    {
        WindowDriver driver;
        driver.Grid()->FocusLed(1);
        // R chooses the rectangle by key, with the keyboard on LED 1.
        Key(Qt::Key_R);
        QVERIFY(driver.Named<QAction>(QStringLiteral("ToolRectangle"))->isChecked());
        // Space begins the shape at LED 1; three Rights and two Downs move its end to (4,2).
        Key(Qt::Key_Space);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            Key(key);
        QCOMPARE(Shown(driver), ShapeLeds(Shape::Rectangle, 1, LedAt(4, 2)));
        QCOMPARE(driver.Pattern(), LedPattern{});
        // The second Space lays the rectangle down.
        Key(Qt::Key_Space);
        QCOMPARE(driver.Pattern(), ShapeLeds(Shape::Rectangle, 1, LedAt(4, 2)));
        // Escape drops a shape begun by Space.
        Key(Qt::Key_Space);
        Key(Qt::Key_Left);
        Key(Qt::Key_Escape);
        // Ctrl+Z then undoes the first rectangle, leaving nothing: the shape begun and dropped by
        // Escape added no step.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), LedPattern{});
    }

    void fillIsOneStep()
    {
        WindowDriver driver;
        ChooseTool(driver, "ToolRectangle");
        Drag(driver, driver.Grid(), LedAt(3, 2), LedAt(7, 6));
        const LedPattern ring = driver.Pattern();
        // F chooses the fill through the focused widget, which the earlier grid drag left with the
        // keyboard.
        Key(Qt::Key_F);
        // A click at (5,4), inside the ring from (3,2) to (7,6), fills the inside: together they
        // make the filled rectangle.
        QTest::mouseClick(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, LedAt(5, 4)));
        QCOMPARE(driver.Pattern(), ShapeLeds(Shape::FilledRectangle, LedAt(3, 2), LedAt(7, 6)));
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: Füllen"));
        Undo();
        QCOMPARE(driver.Pattern(), ring);
        // Outside the ring every dark LED goes on; the inside is apart.
        QTest::mouseClick(driver.Grid(), Qt::LeftButton, {}, driver.LedCentre(1));
        QCOMPARE(driver.Pattern(), WithBoxSwitched(AllOn(), {4, 3, 6, 5}, false));
    }

    void toolIsCheckedAndShownByThePointer()
    {
        WindowDriver driver;
        auto* pen = driver.Named<QAction>(QStringLiteral("ToolPen"));
        QVERIFY(pen->isChecked());
        // The pen keeps the ordinary arrow pointer; the other tools draw their own.
        QCOMPARE(driver.Grid()->cursor().shape(), Qt::ArrowCursor);
        driver.Grid()->FocusLed(1);
        // Shift+E chooses the filled ellipse, and the pen's check goes, as only one tool is
        // checked at a time.
        Key(Qt::Key_E, Qt::ShiftModifier);
        QVERIFY(driver.Named<QAction>(QStringLiteral("ToolFilledEllipse"))->isChecked());
        QVERIFY(!pen->isChecked());
        // The shapes and the fill draw their own pointers, each its own.
        QCOMPARE(driver.Grid()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(Picture(driver)->cursor().shape(), Qt::BitmapCursor);
        const QImage shapePointer = Picture(driver)->cursor().pixmap().toImage();
        QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Gefüllte Ellipse"));
        Key(Qt::Key_F);
        QCOMPARE(Picture(driver)->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(Picture(driver)->cursor().pixmap().toImage() != shapePointer);
        // The selection tool uses Qt's move pointer rather than a drawn one.
        Key(Qt::Key_A);
        QCOMPARE(Picture(driver)->cursor().shape(), Qt::SizeAllCursor);
        Key(Qt::Key_F);
        QCOMPARE(Heard(Picture(driver)), QStringLiteral("Werkzeug: Füllen"));
        // The keys of the tools are shown beside their entries in the menu.
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("DrawContextMenu"));
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->title(), QStringLiteral("Zeichnen"));
        QStringList entries;
        // Each entry's text with its shortcut as text; entries without a shortcut end in a bare
        // space, as in Einschalten while X belongs to Ausschalten.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char(' ') + action->shortcut().toString();
        QCOMPARE(entries, QStringList({"Stift S", "Linie L", "Rechteck R", "Gefülltes Rechteck Shift+R",
                                       "Ellipse E", "Gefüllte Ellipse Shift+E", "Füllen F", "Auswahl A",
                                       "Einschalten ", "Ausschalten X", "Alles auswählen Ctrl+A", "Auswahl ausschneiden Ctrl+X",
                                       "Auswahl ausschalten Del", "In alle Bilder einfügen "}));
    }

    // The dashed selection, or a piece floating, belongs to the work it was
    // made on: another file opened or a new sequence takes it away, and
    // the edits act on the whole pattern again.
    void selectionGoesWithTheWork_data()
    {
        // Each row replaces the work shown with another file or a new sequence.
        QTest::addColumn<WindowStep>("replace");
        QTest::newRow("pattern by Ctrl+O") << WindowStep([](WindowDriver& driver) {
            // The folder lives only as long as the step, so the pattern file must be read before
            // the step returns.
            QTemporaryDir folder;
            // The fake dialog answers the next Open with this path, a file holding LED 1 alone.
            driver.dialog.openPaths.enqueue(PatternFileIn(folder, QStringLiteral("m.LED"), PatternWith({1})));
            driver.Grid()->setFocus();
            Key(Qt::Key_O, Qt::ControlModifier);
        });
        QTest::newRow("pattern by its button") << WindowStep([](WindowDriver& driver) {
            QTemporaryDir folder;
            driver.dialog.openPaths.enqueue(PatternFileIn(folder, QStringLiteral("m.LED"), PatternWith({1})));
            driver.Load();
        });
        QTest::newRow("sequence") << WindowStep([](WindowDriver& driver) {
            QTemporaryDir folder;
            Sequence two;
            two.frames = {SequenceFrame{PatternWith({1}), 100}, SequenceFrame{PatternWith({2}), 100}};
            const QString path = folder.filePath(QStringLiteral("f.LEDS"));
            WriteBytes(path, QByteArray::fromStdString(SequenceFileBytes(two)));
            driver.dialog.openPaths.enqueue(path);
            // The fake dialog answers the save question with Discard, since the test left unsaved
            // edits before replacing the work.
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            driver.Named<QAction>(QStringLiteral("Open"))->trigger();
        });
        QTest::newRow("new sequence") << WindowStep([](WindowDriver& driver) {
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            driver.Named<QAction>(QStringLiteral("NewSequence"))->trigger();
        });
    }
    void selectionGoesWithTheWork()
    {
        QFETCH(WindowStep, replace);
        // Run once with a plain dashed selection and once with a piece pasted and still floating.
        for (const bool floating : {false, true}) {
            WindowDriver driver;
            // A lit LED at (12,9), outside the 3 × 3 selection, so the later inversion shows
            // whether it acted on the whole pattern.
            driver.ClickLed(LedAt(12, 9));
            ChooseTool(driver, "ToolSelect");
            Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(3, 2));
            QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl, Auswahl 3 × 3"));
            if (floating) {
                Key(Qt::Key_C, Qt::ControlModifier);
                Key(Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl, Eingefügt 3 × 3"));
            }
            replace(driver);
            // The announcement no longer names a selection or a piece.
            QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl"));
            const LedPattern opened = driver.Pattern();
            QCOMPARE(Shown(driver), opened);
            driver.Grid()->setFocus();
            Key(Qt::Key_I, Qt::ControlModifier);
            QCOMPARE(driver.Pattern(), Inverted(opened));
        }
    }

    void penStillStrokes()
    {
        WindowDriver driver;
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(3, 0));
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(1, 0), LedAt(2, 0), LedAt(3, 0)}));
    }

    void selectionCopiedAndCut()
    {
        WindowDriver driver;
        driver.ClickLed(LedAt(2, 1));
        driver.ClickLed(LedAt(5, 3));
        driver.ClickLed(120);
        ChooseTool(driver, "ToolSelect");
        // Dragged backwards from (5,3) to (2,1): the selection is the same box, 4 across and 3
        // down.
        Drag(driver, driver.Grid(), LedAt(5, 3), LedAt(2, 1));
        QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl, Auswahl 4 × 3"));
        Key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // One row per line, # lit and . dark: (2,1) top left and (5,3) bottom right.
        QCOMPARE(data->text(), QStringLiteral("#...\n....\n...#\n"));
        // The region format holds the same rows after a first line of its own.
        QCOMPARE(data->data(QString::fromLatin1(RegionType)), QByteArray("2 2\n#...\n....\n...#\n"));
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({120}));
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: Ausschneiden"));
        Undo();
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(2, 1), LedAt(5, 3), 120}));
        // Delete also switches the selection off, without copying, after Ctrl+X was undone.
        Key(Qt::Key_Delete);
        QCOMPARE(driver.Pattern(), PatternWith({120}));
        Undo();
        // Escape selects nothing; Ctrl+C then copies the program lines.
        Key(Qt::Key_Escape);
        QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl"));
        Key(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Leds(1) = 0\r\nLeds(2) = 2\r\n")));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(RegionType)));
    }

    void editsActOnTheSelectionAlone()
    {
        WindowDriver driver;
        driver.Grid()->FocusLed(1);
        // A chooses the selection tool; Space at LED 1, Right, Down, Space marks the 2 × 2 box of
        // LEDs 1, 2, 11 and 12.
        Key(Qt::Key_A);
        Key(Qt::Key_Space);
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        Key(Qt::Key_Space);
        QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl, Auswahl 2 × 2"));
        Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({1, 2, 11, 12}));
        // With every LED selected by Ctrl+A, Ctrl+M moves the four lit LEDs from columns 1 and 2
        // into columns 11 and 12.
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({111, 112, 101, 102}));
    }

    // Where the keyboard is on the grid or on the picture, Ctrl+A chooses all
    // the LEDs and the key switches them off as one step; with nothing
    // chosen the key leaves the LEDs and the history as they are.
    void selectionKeysOnGridAndPicture_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("undo");
        for (const bool picture : {false, true}) {
            const char* area = picture ? "picture" : "grid";
            // addRow formats the row name, giving four rows: each key on the grid and on the
            // picture.
            QTest::addRow("Ctrl+X on the %s", area) << picture << int(Qt::Key_X) << int(Qt::ControlModifier)
                                                    << QStringLiteral("Rückgängig: Ausschneiden");
            QTest::addRow("Delete on the %s", area) << picture << int(Qt::Key_Delete) << int(Qt::NoModifier)
                                                    << QStringLiteral("Rückgängig: Auswahl ausschalten");
        }
    }

    void selectionKeysOnGridAndPicture()
    {
        QFETCH(bool, onPicture);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, undo);
        WindowDriver driver;
        driver.ClickLed(5);
        driver.ClickLed(120);
        QWidget* area = onPicture ? Picture(driver) : static_cast<QWidget*>(driver.Grid());
        // Focus is set directly so the key goes to the chosen area; the check below confirms it
        // took.
        area->setFocus(Qt::OtherFocusReason);
        QVERIFY(area->hasFocus());
        const QString before = UndoText(driver);
        // With nothing selected the key must change neither the LEDs nor the Undo text.
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(driver.Pattern(), PatternWith({5, 120}));
        QCOMPARE(UndoText(driver), before);
        // Ctrl+A selects all the LEDs, so the same key now switches both lit LEDs off as one step.
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(UndoText(driver), undo);
        // The focus stays where it was after the step.
        QVERIFY(area->hasFocus());
    }

    void pastedPieceFloatsUntilPlaced()
    {
        WindowDriver driver;
        driver.ClickLed(LedAt(1, 0));
        driver.ClickLed(LedAt(2, 1));
        ChooseTool(driver, "ToolSelect");
        Drag(driver, driver.Grid(), LedAt(1, 0), LedAt(2, 1));
        // Cut first, so the pasted piece is the only thing lit once laid down.
        Key(Qt::Key_X, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        // At its old place, shown on the picture before it is laid down.
        QCOMPARE(Shown(driver), PatternWith({LedAt(1, 0), LedAt(2, 1)}));
        // Until laid down, the piece is only on the indicators; the toggles stay as the cut left
        // them.
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(Heard(driver.Grid()), QStringLiteral("Werkzeug: Auswahl, Eingefügt 2 × 2"));
        // Two Rights and a Down move the piece 2 across and 1 down: (1,0) to (3,1), (2,1) to
        // (4,2).
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        QCOMPARE(Shown(driver), PatternWith({LedAt(3, 1), LedAt(4, 2)}));
        // Return lays the piece down as one step named Einfügen.
        Key(Qt::Key_Return);
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(3, 1), LedAt(4, 2)}));
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: Einfügen"));
        Undo();
        QCOMPARE(driver.Pattern(), LedPattern{});
        // A second Undo takes back the cut as well, bringing back the original LEDs.
        Undo();
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(1, 0), LedAt(2, 1)}));
    }

    void pieceDraggedOverTheEdgeIsCutOff()
    {
        WindowDriver driver;
        QApplication::clipboard()->setText(QStringLiteral("##\n#.\n"));
        // Text in the # and . rows pastes as a floating piece too.
        Key(Qt::Key_V, Qt::ControlModifier);
        // A text picture floats at the top left; dragged by one of its LEDs.
        QCOMPARE(Shown(driver), PatternWith({1, 11, 2}));
        // Pressed on LED 11, the piece's (2,0), and dragged to (12,9): the piece moves 10 across
        // and 9 down, so its (1,1) would land at (11,10), below the board.
        QTest::mousePress(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, 11));
        QMouseEvent move(QEvent::MouseMove, ShapeCentre(driver, LedAt(12, 9)), QPointF(), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Picture(driver), &move);
        QTest::mouseRelease(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, LedAt(12, 9)));
        QCOMPARE(Shown(driver), PatternWith({LedAt(11, 9), LedAt(12, 9)}));
        // A click elsewhere lays it down; only what is on the board stays.
        QTest::mouseClick(Picture(driver), Qt::LeftButton, {}, ShapeCentre(driver, 1));
        QCOMPARE(driver.Pattern(), PatternWith({LedAt(11, 9), LedAt(12, 9)}));
        QCOMPARE(driver.Shape(1)->IsLit(), false);
    }

    void escapeDropsThePiece()
    {
        WindowDriver driver;
        QApplication::clipboard()->setText(QStringLiteral("###\n"));
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(driver), PatternWith({1, 11, 21}));
        // Escape drops the floating piece without laying it down and without a step, so Undo stays
        // disabled.
        Key(Qt::Key_Escape);
        QCOMPARE(Shown(driver), LedPattern{});
        QCOMPARE(driver.Pattern(), LedPattern{});
        QVERIFY(!driver.Named<QAction>(QStringLiteral("Undo"))->isEnabled());
    }

    void programLinesStillPaste()
    {
        WindowDriver driver;
        // Text in the program-lines form still pastes as a pattern, not as a floating piece.
        QApplication::clipboard()->setText(QStringLiteral("Leds(1) = 1\r\n"));
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({1}));
    }

    void pieceOnEveryFrameIsOneStep()
    {
        WindowDriver driver;
        driver.ClickLed(120);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        // A new frame is added and becomes the current one, empty, while the first frame keeps LED
        // 120.
        driver.Named<QAction>(QStringLiteral("NewFrame"))->trigger();
        QApplication::clipboard()->setText(QStringLiteral("#.\n.#\n"));
        // The piece with LED (1,0) and (2,1), that is LEDs 1 and 12, goes onto every frame as a
        // single step.
        driver.Named<QAction>(QStringLiteral("PasteOnAllFrames"))->trigger();
        QCOMPARE(driver.Pattern(), PatternWith({1, 12}));
        QCOMPARE(UndoText(driver), QStringLiteral("Rückgängig: In alle Bilder einfügen"));
        auto* strip = driver.Named<QListView>(QStringLiteral("FrameStrip"));
        const QRect first = strip->visualRect(strip->model()->index(0, 0));
        // Back on the first frame, the pasted LEDs join its LED 120.
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(driver.Pattern(), PatternWith({1, 12, 120}));
        // Undone, every frame is as before, the new one current again.
        driver.Named<QAction>(QStringLiteral("Undo"))->trigger();
        QCOMPARE(driver.Pattern(), LedPattern{});
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(driver.Pattern(), PatternWith({120}));
    }

    void selectionMarkReadsOnLitAndDarkLeds()
    {
        WindowDriver driver;
        driver.ClickLed(1);
        driver.Grid()->FocusLed(1);
        // A first key shows the keyboard's place, before the grab.
        Key(Qt::Key_Escape);
        const QImage before = driver.window.grab().toImage();
        Key(Qt::Key_A, Qt::ControlModifier);
        const QImage after = driver.window.grab().toImage();
        // Around LED 1, which is lit, and LED 120, which is dark, on the grid
        // and on the picture: the mark brings black and white both.
        for (int led : {1, 120}) {
            for (const QRect& square : {GeometryInWindow(driver.Shape(led)), GeometryInWindow(driver.Toggle(led))}) {
                bool black = false;
                bool white = false;
                // Five pixels around each LED's square, where the selection mark is drawn.
                const QRect around = square.adjusted(-5, -5, 5, 5);
                for (int x = around.left(); x <= around.right(); ++x)
                    for (int y = around.top(); y <= around.bottom(); ++y) {
                        const QColor colour = after.pixelColor(x, y);
                        // Only pixels the selection changed count.
                        if (colour == before.pixelColor(x, y))
                            continue;
                        black = black || colour == QColor(Qt::black);
                        white = white || colour == QColor(Qt::white);
                    }
                // Both colours must appear, so the mark stays visible on a lit LED and on a dark
                // one alike.
                QVERIFY2(black && white, qPrintable(QStringLiteral("LED %1").arg(led)));
            }
        }
        Key(Qt::Key_Escape);
        // Escape removes the selection, and the window must look exactly as before it.
        QCOMPARE(driver.window.grab().toImage(), before);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(DrawingToolsTest)
#include "test_drawing_tools.moc"
