// Frames in bulk in the sequence window, driven as a person drives it:
// chosen by click, Shift, Ctrl and keys; every command on the chosen frames
// and its undo; cut, copy and paste of frames between two windows and as
// the text of a sequence file; "Folge einfügen…" and "Bewegen…".

#include "WindowDriver.h"

#include "look/Colours.h"
#include "SequenceFile.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The main window with its sequence window opened by Ctrl+B, and five
// frames: frame k (from 0) lights LED k + 1 for 110 + 10 k ms.
class FramesDriver : public WindowDriver {
public:
    // The sequence window, found by object name once Ctrl+B has shown it; every InSequence lookup
    // below searches under it.
    QWidget* sequence = nullptr;

    // Builds the five frames as a person would. The sequence starts with one frame, so NewFrame is
    // clicked only from the second frame on, and each frame then gets its LED and its typed
    // duration. Frame 0 lights LED 1 for 110 ms and frame 4 lights LED 5 for 150 ms, which is
    // where the tests' "110 120 130 140 150" comes from.
    FramesDriver()
    {
        Activate(window);
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        sequence = main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        // Every later lookup needs this window, so the run stops here at once with a plain reason.
        if (sequence == nullptr || !QTest::qWaitForWindowExposed(sequence))
            qFatal("Ctrl+B did not show the sequence window");
        Activate(*sequence);
        for (int k = 0; k < 5; ++k) {
            if (k > 0)
                ClickInSequence(QStringLiteral("NewFrame"));
            ClickLed(k + 1);
            TypeDuration(110 + 10 * k);
        }
    }

    // Finds a control by type and object name under the sequence window. When there is none, the
    // run stops with that name, so a renamed control fails plainly and is never used as a null
    // pointer.
    template <typename Control = QWidget>
    Control* InSequence(const QString& name) const
    {
        auto* control = sequence->findChild<Control*>(name);
        if (control == nullptr)
            qFatal("no control named %s in the sequence window", qPrintable(name));
        return control;
    }

    QListView* Strip() const { return InSequence<QListView>(QStringLiteral("FrameStrip")); }
    void ClickInSequence(const QString& name) const
    {
        QTest::mouseClick(InSequence<QAbstractButton>(name), Qt::LeftButton);
    }

    // The whole text is selected first so that the typed digits replace the old value instead of
    // joining it, and Return commits it. The sequence window is activated first so that the box
    // can take the keyboard there.
    void TypeDuration(int ms) const
    {
        auto* box = InSequence<QSpinBox>(QStringLiteral("Duration"));
        Activate(*sequence);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(ms));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // scrollTo brings the row into view first: for a row scrolled out, visualRect gives a point
    // outside the viewport and the click would miss it. The modifiers go with the click, so Shift
    // and Ctrl reach the view's own selection handling.
    void ClickFrame(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QListView* strip = Strip();
        const QModelIndex frame = strip->model()->index(row, 0);
        strip->scrollTo(frame);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, modifiers, strip->visualRect(frame).center());
    }

    // A key typed into the strip, as it has the keyboard after a click.
    void PressInStrip(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        Activate(*sequence);
        // The focus is set each time because earlier steps, such as TypeDuration or a dialog, may
        // have taken the keyboard out of the strip.
        Strip()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Strip(), key, modifiers);
    }

    void Undo() const
    {
        Activate(*sequence);
        // Sent to the sequence window itself rather than to the strip.
        QTest::keyClick(sequence, Qt::Key_Z, Qt::ControlModifier);
    }

    // The frames in the strip by their durations, as its texts say them.
    QString Durations() const
    {
        QStringList durations;
        const QAbstractItemModel* model = Strip()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The accessible text carries the duration after its first ", " and ends in " ms".
            // section(…, 1) keeps everything from the second field on, and removing " ms" then
            // leaves the number, so a text ending ", 120 ms" gives "120".
            QString text = model->index(row, 0).data(Qt::AccessibleTextRole).toString();
            durations << text.section(QStringLiteral(", "), 1).remove(QStringLiteral(" ms"));
        }
        return durations.join(QLatin1Char(' '));
    }

    // The rows the strip shows chosen.
    QList<int> Chosen() const
    {
        QList<int> rows;
        for (const QModelIndex& index : Strip()->selectionModel()->selectedIndexes())
            rows << index.row();
        // selectedIndexes comes in no promised order; a Shift+click back from 3 to 0 may list the
        // rows downwards. Sorting makes comparisons with literal lists exact.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The row of the strip's current index, which is the frame the main window's toggles show, or
    // -1 when there is no current index.
    int Current() const { return Strip()->currentIndex().row(); }

    QString Heard() const
    {
        // The strip's accessible description, as a screen reader reads it; choosing expects "1
        // Bild ausgewählt" or "N Bilder ausgewählt".
        return QAccessible::queryAccessibleInterface(Strip())->text(QAccessible::Description);
    }

    // The LEDs the main window's toggles show lit.
    QList<int> Lit() const
    {
        // Reads every toggle from 1 to LedCount, so the list is in ascending order. After the
        // set-up, with frame k current, it is {k + 1}.
        QList<int> lit;
        for (int led = 1; led <= LedCount; ++led)
            if (Toggle(led)->isChecked())
                lit << led;
        return lit;
    }
};

using Drive = std::function<void(FramesDriver&)>;

// The initializer_list is copied into a QList inside the lambda because its backing array lives
// only until this call returns, while the Drive runs later, in the test slot.
Drive Clicks(std::initializer_list<std::pair<int, Qt::KeyboardModifiers>> clicks)
{
    return [clicks = QList<std::pair<int, Qt::KeyboardModifiers>>(clicks)](FramesDriver& driver) {
        for (const auto& [row, modifiers] : clicks)
            driver.ClickFrame(row, modifiers);
    };
}

// Frames 1 to 3 (from 0) chosen: a click on 1, Shift+click on 3.
void ChooseMiddle(FramesDriver& driver)
{
    // The plain click makes row 1 the anchor, so the Shift+click spans rows 1, 2 and 3 and leaves
    // row 3 current.
    driver.ClickFrame(1);
    driver.ClickFrame(3, Qt::ShiftModifier);
}

// Returns the path so that it can be queued for the fake dialog. A failed open or a short write
// stops the run.
QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// Lets a Drive travel through QTest's data columns and come back out by QFETCH.
Q_DECLARE_METATYPE(Drive)

class FramesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the clicks or keys, the rows expected chosen (in ascending order, as Chosen
    // returns them) and the row expected current.
    void choosing_data()
    {
        QTest::addColumn<Drive>("drive");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("current");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("a click chooses one") << Clicks({{1, none}, {3, none}}) << QList<int>{3} << 3;
        QTest::newRow("Shift+click a run") << Clicks({{1, none}, {3, Qt::ShiftModifier}}) << QList<int>{1, 2, 3} << 3;
        QTest::newRow("Shift+click back") << Clicks({{3, none}, {0, Qt::ShiftModifier}}) << QList<int>{0, 1, 2, 3}
                                          << 0;
        QTest::newRow("Ctrl+click adds") << Clicks({{0, none}, {2, Qt::ControlModifier}, {4, Qt::ControlModifier}})
                                         << QList<int>{0, 2, 4} << 4;
        // The Ctrl+click on row 2 drops it from the run 1 to 3, leaving {1, 3}, and the current
        // row is expected to move to 1.
        QTest::newRow("Ctrl+click removes")
            << Clicks({{1, none}, {3, Qt::ShiftModifier}, {2, Qt::ControlModifier}}) << QList<int>{1, 3} << 1;
        // The Ctrl+click unchooses row 3, which was current, and row 2 is then expected to be
        // current.
        QTest::newRow("Ctrl+click removes the current")
            << Clicks({{1, none}, {3, Qt::ShiftModifier}, {3, Qt::ControlModifier}}) << QList<int>{1, 2} << 2;
        // A Ctrl+click on the only chosen frame leaves it chosen, so this click cannot leave the
        // strip with nothing chosen.
        QTest::newRow("Ctrl+click keeps the last one")
            << Clicks({{2, none}, {2, Qt::ControlModifier}}) << QList<int>{2} << 2;
        // From row 1, two Shift+Right presses extend the run to row 3, which becomes current.
        QTest::newRow("Shift+arrows") << Drive([](FramesDriver& driver) {
            driver.ClickFrame(1);
            driver.PressInStrip(Qt::Key_Right, Qt::ShiftModifier);
            driver.PressInStrip(Qt::Key_Right, Qt::ShiftModifier);
        }) << QList<int>{1, 2, 3} << 3;
        // With rows 1 to 3 chosen and row 3 current, Left without Shift moves to row 2 and chooses
        // it alone.
        QTest::newRow("an arrow alone") << Drive([](FramesDriver& driver) {
            ChooseMiddle(driver);
            driver.PressInStrip(Qt::Key_Left);
        }) << QList<int>{2} << 2;
        // Ctrl+A chooses all five frames but keeps row 2 current.
        QTest::newRow("Ctrl+A") << Drive([](FramesDriver& driver) {
            driver.ClickFrame(2);
            driver.PressInStrip(Qt::Key_A, Qt::ControlModifier);
        }) << QList<int>{0, 1, 2, 3, 4} << 2;
    }

    // What is chosen the strip shows and a screen reader hears; the main
    // window shows the current frame.
    void choosing()
    {
        QFETCH(Drive, drive);
        QFETCH(QList<int>, chosen);
        QFETCH(int, current);
        // Each row gets its own driver, so the rows share no frames and no history.
        FramesDriver driver;
        drive(driver);
        QCOMPARE(driver.Chosen(), chosen);
        QCOMPARE(driver.Current(), current);
        // Frame k lights LED k + 1, so the main window showing the current frame means exactly LED
        // current + 1 is lit; with row 3 current that is {4}.
        QCOMPARE(driver.Lit(), QList<int>{current + 1});
        QCOMPARE(driver.Heard(), chosen.size() == 1 ? QStringLiteral("1 Bild ausgewählt")
                                                    : QStringLiteral("%1 Bilder ausgewählt").arg(chosen.size()));
    }

    // Every row starts from rows 1 to 3 (120, 130 and 140 ms) chosen, and gives the durations
    // after the command and the rows chosen then.
    void commands_data()
    {
        QTest::addColumn<Drive>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("chosenAfter");

        const auto click = [](const char* name) -> Drive {
            return [name](FramesDriver& driver) { driver.ClickInSequence(QString::fromLatin1(name)); };
        };
        // Deleting rows 1 to 3 leaves 110 and 150; the 150 frame, now at row 1, is chosen.
        QTest::newRow("Bild löschen") << click("DeleteFrame") << "110 150" << QList<int>{1};
        QTest::newRow("Delete") << Drive([](FramesDriver& driver) { driver.PressInStrip(Qt::Key_Delete); })
                                << "110 150" << QList<int>{1};
        // Copies of 120, 130 and 140 go in after the last chosen row, and the copies, at rows 4 to
        // 6, are the ones chosen.
        QTest::newRow("Bild duplizieren") << click("DuplicateFrame") << "110 120 130 140 120 130 140 150"
                                          << QList<int>{4, 5, 6};
        // The run moves one place right, past the 150 frame, and stays chosen at rows 2 to 4;
        // Ctrl+Shift+Left below moves it past 110 to rows 0 to 2.
        QTest::newRow("Ctrl+Shift+Right") << Drive([](FramesDriver& driver) {
            driver.PressInStrip(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        }) << "110 150 120 130 140" << QList<int>{2, 3, 4};
        QTest::newRow("Ctrl+Shift+Left") << Drive([](FramesDriver& driver) {
            driver.PressInStrip(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        }) << "120 130 140 110 150" << QList<int>{0, 1, 2};
        // With three frames chosen, the typed 500 goes into each of them.
        QTest::newRow("Dauer") << Drive([](FramesDriver& driver) { driver.TypeDuration(500); })
                               << "110 500 500 500 150" << QList<int>{1, 2, 3};
        // Only the chosen run is reversed; 110 and 150 stay where they are.
        QTest::newRow("Umkehren") << click("ReverseFrames") << "110 140 130 120 150" << QList<int>{1, 2, 3};
        // The run is followed by its way back without repeating its ends: 120 130 140, then 130.
        // That makes four chosen rows, 1 to 4.
        QTest::newRow("Hin und zurück") << click("PingPongFrames") << "110 120 130 140 130 150"
                                        << QList<int>{1, 2, 3, 4};
        // The drop is made without a real drag. The model's mime data for the chosen rows is sent,
        // as a drag-enter and then a drop, straight to the viewport at a point 2 pixels inside row
        // 0. The result is expected to equal Ctrl+Shift+Left.
        QTest::newRow("dragged to the front") << Drive([](FramesDriver& driver) {
            QListView* strip = driver.Strip();
            // The unique_ptr owns the mime data, because both events only borrow it.
            std::unique_ptr<QMimeData> data(strip->model()->mimeData(strip->selectionModel()->selectedIndexes()));
            const QPoint at = strip->visualRect(strip->model()->index(0, 0)).topLeft() + QPoint(2, 2);
            QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(strip->viewport(), &enter);
            QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(strip->viewport(), &drop);
            QVERIFY(drop.isAccepted());
        }) << "120 130 140 110 150" << QList<int>{0, 1, 2};
        // Ctrl+X removes the frames as a delete does; its clipboard side is checked in
        // cutAndPastedBetweenTwoWindows.
        QTest::newRow("Bilder ausschneiden") << Drive([](FramesDriver& driver) {
            driver.PressInStrip(Qt::Key_X, Qt::ControlModifier);
        }) << "110 150" << QList<int>{1};
    }

    // Each command on frames 1 to 3, then one Ctrl+Z that takes it back
    // whole, with the frames chosen as they were.
    void commands()
    {
        QFETCH(Drive, command);
        QFETCH(QString, after);
        QFETCH(QList<int>, chosenAfter);
        FramesDriver driver;
        ChooseMiddle(driver);
        command(driver);
        QCOMPARE(driver.Durations(), after);
        QCOMPARE(driver.Chosen(), chosenAfter);
        QVERIFY(driver.report.messages.isEmpty());
        // A single Ctrl+Z must bring back all five durations and the choice of rows 1 to 3. So
        // each command, even 500 typed over three frames or a drop, counts as one step in the
        // history.
        driver.Undo();
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));
        QCOMPARE(driver.Chosen(), (QList<int>{1, 2, 3}));
    }

    // Frames cut in one window and pasted in another after its current
    // frame, with their LEDs and durations; each window undoes its own.
    void cutAndPastedBetweenTwoWindows()
    {
        // Rows 1 and 2 (120 and 130) are cut, leaving 110 140 150.
        FramesDriver from;
        from.ClickFrame(1);
        from.ClickFrame(2, Qt::ShiftModifier);
        from.PressInStrip(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(from.Durations(), QStringLiteral("110 140 150"));

        // A second driver with its own window and history; only the clipboard joins the two.
        FramesDriver to;
        to.ClickFrame(0);
        // The frames are pasted after the current frame 0, so the copies of 120 and 130 become
        // rows 1 and 2 and are chosen. The toggles show the first copy, which lit LED 2 in the
        // first window, so LEDs travel with the frames.
        to.PressInStrip(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(to.Durations(), QStringLiteral("110 120 130 120 130 140 150"));
        QCOMPARE(to.Chosen(), (QList<int>{1, 2}));
        QCOMPARE(to.Lit(), QList<int>{2});
        // Row 2 holds the copy of the first window's frame 2, which lit LED 3.
        to.ClickFrame(2);
        QCOMPARE(to.Lit(), QList<int>{3});

        // Each undo takes back its own window's step only: the paste in the second window, then
        // the cut in the first.
        to.Undo();
        QCOMPARE(to.Durations(), QStringLiteral("110 120 130 140 150"));
        from.Undo();
        QCOMPARE(from.Durations(), QStringLiteral("110 120 130 140 150"));
        QVERIFY(from.report.messages.isEmpty() && to.report.messages.isEmpty());
    }

    // On the clipboard as the text of a sequence file, which a person may
    // edit before pasting it back.
    void copiedAsTextAndPastedFromText()
    {
        FramesDriver driver;
        driver.ClickFrame(0);
        // Ctrl+C on frame 0 puts a one-frame sequence file's text, with CRLF line ends, on the
        // clipboard and leaves the frames untouched.
        driver.PressInStrip(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Zelvan-Bildfolge 1\r\n110: 1 0 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n"));
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));

        // The text pasted back uses bare LF line ends and carries its own line after each frame,
        // so the reader is expected to accept both of these.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Zelvan-Bildfolge 1\n40: 1023 0 0 0 0 0 0 0 0 0 0 1023\n60: 0 0 0 0 0 1 0 0 0 0 0 0\n"
                           "Zeile nach jedem Bild: Waitms {ms}\n"));
        // Row 4 is the last frame, so the two pasted frames go at the end. Lit then shows the
        // first pasted frame, which becomes current.
        driver.ClickFrame(4);
        driver.PressInStrip(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150 40 60"));
        QCOMPARE(driver.Lit(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 111, 112, 113, 114, 115, 116, 117, 118,
                                           119, 120}));
        // The export line is the sequence's own still.
        QGuiApplication::clipboard()->clear();
        // Copying after the paste still ends in an empty line after each frame, so a paste takes
        // the frames and not the pasted text's "Waitms {ms}" line.
        driver.ClickFrame(0);
        driver.PressInStrip(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Zeile nach jedem Bild:\r\n")));
    }

    // A text that is no sequence is refused with the reason, and nothing
    // changes, not even the history.
    void textThatIsNoSequenceIsRefused()
    {
        FramesDriver driver;
        driver.ClickFrame(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("Leds(1) = 5"));
        // The Undo action's text, when the window has one, names the last step; it must read the
        // same after the refused paste.
        auto* undo = driver.sequence->findChild<QAction*>(QStringLiteral("Undo"));
        const QString lastStep = undo != nullptr ? undo->text() : QString();
        driver.PressInStrip(Qt::Key_V, Qt::ControlModifier);
        // Exactly one message, giving both the clipboard reason and the reader's line-1 reason.
        QCOMPARE(driver.report.messages,
                 QStringList{QStringLiteral("Die Zwischenablage hält keine Bildfolge: Zeile 1: Das ist keine "
                                            "Bildfolge: Die erste Zeile lautet nicht „Zelvan-Bildfolge 1“.")});
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));
        if (undo != nullptr)
            QCOMPARE(undo->text(), lastStep);
        // Ctrl+Z then takes back the set-up's last step, the 150 typed into frame 4, and the frame
        // shows 200 again. This proves that the refused paste put no step ahead of it.
        driver.Undo();
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 200"));
    }

    // Outside the strip the keys keep their meaning: the main window's
    // Ctrl+C copies the program lines.
    void clipboardKeysActOnFramesInTheStripAlone()
    {
        FramesDriver driver;
        // Frame 0 becomes current, so the grid shows its pattern.
        driver.ClickFrame(0);
        QGuiApplication::clipboard()->clear();
        // The keyboard taken from the strip to the grid, in the same window.
        Activate(driver.window);
        // The grid in the main window gets the keyboard. Ctrl+C there must give program lines, not
        // sequence text, so the strip's clipboard keys act only while the strip holds the
        // keyboard.
        driver.Grid()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(driver.Grid(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Leds(1) = 1")));
    }

    void sequenceFileInsertedAfterTheCurrentFrame()
    {
        QTemporaryDir folder;
        FramesDriver driver;
        // Two dark frames of 70 and 80 ms, written in the sequence file format and queued for the
        // fake open dialog.
        Sequence inserted;
        inserted.frames = {{LedPattern{}, 70}, {LedPattern{}, 80}};
        driver.dialog.sequenceOpenPaths.enqueue(
            Write(folder, QStringLiteral("zwei.LEDS"), QByteArray::fromStdString(SequenceFileBytes(inserted))));
        // With row 1 current, the inserted frames go in at rows 2 and 3 and are chosen. One undo
        // removes both.
        driver.ClickFrame(1);
        driver.ClickInSequence(QStringLiteral("InsertSequence"));
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 70 80 130 140 150"));
        QCOMPARE(driver.Chosen(), (QList<int>{2, 3}));
        driver.Undo();
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));

        // A file holding only the first line is refused with one message naming the file, and the
        // frames stay as they were.
        driver.dialog.sequenceOpenPaths.enqueue(Write(folder, QStringLiteral("kaputt.LEDS"), "Zelvan-Bildfolge 1\r\n"));
        driver.ClickInSequence(QStringLiteral("InsertSequence"));
        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY(driver.report.messages.front().contains(QStringLiteral("kaputt.LEDS")));
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));
    }

    // "Bewegen…" previews the motion on the board picture, inserts it after
    // the current frame, and leaves the picture to the current frame.
    void motionPreviewedAndInserted()
    {
        FramesDriver driver;
        driver.ClickFrame(0);
        driver.ClickInSequence(QStringLiteral("MoveMotion"));
        auto* dialog = driver.window.findChild<QDialog*>(QStringLiteral("MotionDialog"));
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QWidget* picture = driver.Named<QWidget>(QStringLiteral("Image1"));
        // The dialog must not cover the board picture Image1, so that the preview stays in sight.
        QVERIFY(!dialog->frameGeometry().intersects(QRect(picture->mapToGlobal(QPoint()), picture->size())));
        // The first frame of "Nach links", round the edges: LED 1 in column 12.
        QCOMPARE(driver.ShapeColour(111), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorDark);

        // One Down press selects "Nach rechts", and the preview redraws at once with LED 11 lit.
        auto* direction = dialog->findChild<QComboBox*>(QStringLiteral("MotionDirection"));
        direction->setFocus();
        QTest::keyClick(direction, Qt::Key_Down);  // "Nach rechts"
        QCOMPARE(direction->currentText(), QStringLiteral("Nach rechts"));
        QCOMPARE(driver.ShapeColour(11), Colours::IndicatorLit);
        // The whole text is selected so that "50" replaces the old duration.
        auto* duration = dialog->findChild<QSpinBox*>(QStringLiteral("MotionDuration"));
        duration->selectAll();
        QTest::keyClicks(duration, QStringLiteral("50"));
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("InsertMotion")), Qt::LeftButton);

        // The motion goes in after frame 0 as eleven frames of 50 ms. The first of them, row 1,
        // becomes current, and the picture now shows that frame rather than a preview.
        QCOMPARE(driver.Durations(), QStringLiteral("110 50 50 50 50 50 50 50 50 50 50 50 120 130 140 150"));
        QCOMPARE(driver.Current(), 1);
        QCOMPARE(driver.Lit(), QList<int>{11});
        QCOMPARE(driver.ShapeColour(11), Colours::IndicatorLit);
        // One undo removes all eleven frames.
        driver.Undo();
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));
    }

    void motionCancelledChangesNothing()
    {
        FramesDriver driver;
        driver.ClickFrame(0);
        driver.ClickInSequence(QStringLiteral("MoveMotion"));
        auto* dialog = driver.window.findChild<QDialog*>(QStringLiteral("MotionDialog"));
        QVERIFY(dialog != nullptr && QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        // After Cancel, no frame is added, and the picture shows frame 0 again: LED 1 lit and the
        // preview's LED 111 dark.
        QCOMPARE(driver.Durations(), QStringLiteral("110 120 130 140 150"));
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(111), Colours::IndicatorDark);
    }
};

QTEST_MAIN(FramesWindowTest)
#include "test_frames_window.moc"
