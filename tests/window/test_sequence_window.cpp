// The sequence's controls in the dock "Bildfolge", driven as a person drives
// them: shown from the main window, docked, floated and docked back, frames added, duplicated, deleted and moved through
// its buttons, keys and strip, the main window following the current frame,
// undo across frames, playing by a clock the test advances, the previous
// frame on the board picture, the program lines of the whole sequence, and
// sequence files opened, dropped and saved on closing.

#include "WindowDriver.h"

#include "Encoding.h"
#include "look/Colours.h"
#include "look/Layout.h"
#include "PatternFile.h"
#include "look/WindowPlacement.h"
#include "SequenceDescription.h"
#include "SequenceFile.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// A key as the user presses it in `place` (Form1 or the sequence's
// controls): to its focused control; the keyboard is put there first when
// it is elsewhere, as a click there would.
void Press(QWidget& place, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Activate(place);
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || (focused != &place && !place.isAncestorOf(focused))) {
        place.setFocus(Qt::MouseFocusReason);
        focused = &place;
    }
    QTest::keyClick(focused, key, modifiers);
}

// Where the sequence's dock floats and whether it does, as kept across runs.
QSettings KeptSettings()
{
    return QSettings();
}

// The main window with the sequence's dock shown by Ctrl+B.
class SequenceDriver : public WindowDriver {
public:
    QWidget* sequence = nullptr;
    // For the files a test writes.
    QTemporaryDir folder;

    SequenceDriver()
    {
        Press(window, Qt::Key_B, Qt::ControlModifier);
        sequence = main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        if (sequence == nullptr || !QTest::qWaitForWindowExposed(sequence->window()) || !sequence->isVisible())
            qFatal("Ctrl+B did not show the sequence");
        // Shown, it takes the keyboard.
        if (!sequence->isAncestorOf(QApplication::focusWidget()))
            qFatal("the sequence shown did not take the keyboard");
    }

    QDockWidget* Dock() const { return main.findChild<QDockWidget*>(QStringLiteral("SequenceDock")); }

    template <typename Control = QWidget>
    Control* InSequence(const QString& name) const
    {
        auto* control = sequence->findChild<Control*>(name);
        if (control == nullptr)
            qFatal("no control named %s in the sequence window", qPrintable(name));
        return control;
    }

    QListView* Strip() const { return InSequence<QListView>(QStringLiteral("FrameStrip")); }
    QSpinBox* Duration() const { return InSequence<QSpinBox>(QStringLiteral("Duration")); }
    QAbstractButton* SequenceButton(const QString& name) const { return InSequence<QAbstractButton>(name); }
    void ClickInSequence(const QString& name) const { QTest::mouseClick(SequenceButton(name), Qt::LeftButton); }

    int Frames() const { return Strip()->model()->rowCount(); }
    int CurrentFrame() const { return Strip()->currentIndex().row(); }
    QString FrameText(int row) const
    {
        return Strip()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
    }

    void ClickFrame(int row) const
    {
        QListView* strip = Strip();
        const QModelIndex frame = strip->model()->index(row, 0);
        strip->scrollTo(frame);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(frame).center());
    }

    // Types a duration for the current frame, over what the field holds,
    // and confirms it with Enter.
    void TypeDuration(int ms) const
    {
        TypeOnly(*Duration(), QString::number(ms));
        QTest::keyClick(Duration(), Qt::Key_Return);
    }

    void TypeExportLine(const QString& line) const
    {
        TypeOnly(*ExportLine(), line);
        QTest::keyClick(ExportLine(), Qt::Key_Return);
    }

    QLineEdit* ExportLine() const { return InSequence<QLineEdit>(QStringLiteral("ExportLine")); }

    // Types `text` into `field` over what it holds, and nothing more: the
    // field keeps the keyboard.
    void TypeOnly(QWidget& field, const QString& text) const
    {
        Activate(*sequence);
        field.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, text);
    }

    // Adds frames after the current one, each with its LEDs clicked on the
    // main window's grid and its duration typed.
    void AddFrames(const QList<std::pair<std::initializer_list<int>, int>>& frames) const
    {
        for (const auto& [leds, ms] : frames) {
            ClickInSequence(QStringLiteral("NewFrame"));
            for (int led : leds)
                ClickLed(led);
            TypeDuration(ms);
        }
    }

    // Every frame's lit LEDs ("2 3") as the main window's toggles show them
    // once the frame is clicked in the strip.
    QStringList PatternsShown() const
    {
        QStringList shown;
        for (int row = 0; row < Frames(); ++row) {
            ClickFrame(row);
            QStringList lit;
            for (int led = 1; led <= LedCount; ++led)
                if (Toggle(led)->isChecked())
                    lit.append(QString::number(led));
            shown.append(lit.join(QLatin1Char(' ')));
        }
        return shown;
    }

    bool Playing() const { return SequenceButton(QStringLiteral("Play"))->text() == QStringLiteral("Anhalten"); }
};

// A sequence of frames 2 and 3 after an empty frame 1, as AddFrames makes it.
Sequence ThreeFrames()
{
    Sequence sequence;
    sequence.frames = {SequenceFrame{LedPattern{}, FrameDefaultDurationMs}, SequenceFrame{PatternWith({1, 2}), 100},
                       SequenceFrame{PatternWith({2, 3}), 300}};
    return sequence;
}

QString WriteSequence(const QTemporaryDir& folder, const QString& name, const Sequence& sequence)
{
    const QString path = folder.filePath(name);
    WriteBytes(path, QByteArray::fromStdString(SequenceFileBytes(sequence)));
    return path;
}

void DropFile(QWidget& target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
}

// Something done to the two windows, as a row of a test's table.
using TwoWindowsAction = std::function<void(SequenceDriver&)>;

} // namespace

Q_DECLARE_METATYPE(TwoWindowsAction)
Q_DECLARE_METATYPE(LedPattern)

class SequenceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // No test starts from a dock that another left floating.
    void init() { KeptSettings().clear(); }
    void cleanup() { KeptSettings().clear(); }

    // Nothing of the sequence's controls exists until they are first shown,
    // while their keys in the main window work from the start.
    void madeOnlyWhenFirstOpened()
    {
        WindowDriver driver;
        QVERIFY(driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow")) == nullptr);
        QVERIFY(driver.main.findChild<QListView*>() == nullptr);
        auto* play = driver.window.findChild<QAction*>(QStringLiteral("Play"));
        QVERIFY(play != nullptr);
        QCOMPARE(play->shortcut(), QKeySequence(Qt::Key_F5));

        // F5 plays the one frame there is, and stops after its time.
        Press(driver.window, Qt::Key_F5);
        QVERIFY(driver.clock.AlarmSet());
        QCOMPARE(play->text(), QStringLiteral("Anhalten"));
        driver.clock.AdvanceBy(FrameDefaultDurationMs);
        QCOMPARE(play->text(), QStringLiteral("Abspielen"));
        QVERIFY(driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow")) == nullptr);
    }

    void opensFromTheContextMenu()
    {
        WindowDriver driver;
        Activate(driver.window);
        const QPoint at = driver.LedCentre(15);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, driver.Grid()->mapToGlobal(at));
        QApplication::sendEvent(driver.Grid(), &event);
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
        QVERIFY(menu != nullptr && menu->isVisible());
        QAction* entry = menu->actions().constLast();
        QCOMPARE(entry->objectName(), QStringLiteral("ShowSequence"));
        QCOMPARE(entry->text(), QStringLiteral("Bildfolge anzeigen"));
        menu->hide();
        entry->trigger();
        auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(sequence != nullptr);
        QVERIFY(sequence->isVisible());
        QCOMPARE(sequence->window(), &driver.main);
        QVERIFY(entry->isChecked());
    }

    // Shown, the dock stands under the board across the whole window, which
    // grows to hold it; hidden by Ctrl+B or its close button, the window is
    // as it always was, and shown again the dock has the same frames.
    void dockedUnderTheBoard()
    {
        WindowDriver driver;
        const QSize alone = driver.main.size();
        auto* show = driver.window.findChild<QAction*>(QStringLiteral("ShowSequence"));
        QVERIFY(!show->isChecked());
        Press(driver.window, Qt::Key_B, Qt::ControlModifier);
        auto* dock = driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"));
        QVERIFY(dock->isVisible());
        QVERIFY(show->isChecked());
        QCOMPARE(dock->windowTitle(), QStringLiteral("Bildfolge"));
        QCOMPARE(driver.main.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QVERIFY(QTest::qWaitFor([&] { return driver.main.height() > alone.height(); }));
        QVERIFY(dock->geometry().top() > driver.window.geometry().bottom());
        QCOMPARE(driver.main.width(), alone.width());
        QCOMPARE(dock->width(), driver.window.width());
        QCOMPARE(driver.main.statusBar()->geometry().top(), dock->geometry().bottom() + 1);
        QCOMPARE(driver.main.height(), driver.main.statusBar()->geometry().bottom() + 1);
        QCOMPARE(driver.window.size(), ToPixels(ClientAreaTwips).size());

        QTest::mouseClick(driver.main.findChild<QAbstractButton*>(QStringLiteral("NewFrame")), Qt::LeftButton);
        Press(driver.window, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!dock->isVisible());
        QVERIFY(!show->isChecked());
        QVERIFY(QTest::qWaitFor([&] { return driver.main.size() == alone; }));

        Press(driver.window, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(dock->isVisible());
        QCOMPARE(driver.main.findChild<QListView*>(QStringLiteral("FrameStrip"))->model()->rowCount(), 2);
        QVERIFY(dock->close());
        QVERIFY(!show->isChecked());
        QVERIFY(QTest::qWaitFor([&] { return driver.main.size() == alone; }));
    }

    // Floated, the dock is a window of its own beside the main window, which
    // shrinks back; docked again, it stands under the board.
    void floatedAndDockedBack()
    {
        SequenceDriver driver;
        QDockWidget* dock = driver.Dock();
        const int docked = driver.main.height();
        dock->setFloating(true);
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        QVERIFY(dock->isWindow());
        QVERIFY(QTest::qWaitFor([&] { return driver.main.height() < docked; }));
        QCOMPARE(driver.main.height(),
                 driver.main.menuBar()->height() + driver.window.height() + driver.main.statusBar()->height());
        // The main window's keys work there too.
        Press(*driver.sequence, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 2);
        Press(*driver.sequence, Qt::Key_Delete);
        QCOMPARE(driver.Frames(), 1);

        dock->setFloating(false);
        QVERIFY(!dock->isWindow());
        QVERIFY(QTest::qWaitFor([&] { return driver.main.height() == docked; }));
        QVERIFY(dock->geometry().top() > driver.window.geometry().bottom());
    }

    // A window beside the main one is placed where it covers none of it.
    void placementLeavesTheMainWindowFree_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1600, 900);
        QTest::newRow("right") << QRect(100, 50, 500, 400) << QPoint(608, 50);
        QTest::newRow("left") << QRect(1000, 50, 500, 400) << QPoint(492, 50);
        QTest::newRow("below") << QRect(500, 50, 600, 400) << QPoint(500, 458);
        QTest::newRow("above") << QRect(500, 450, 600, 400) << QPoint(500, 142);
        QTest::newRow("right, top kept on the screen") << QRect(100, 700, 500, 150) << QPoint(608, 600);
    }
    void placementLeavesTheMainWindowFree()
    {
        QFETCH(QRect, main);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1600, 900);
        const QSize size(500, 300);
        const QPoint placed = PlaceBeside(main, size, screen);
        QCOMPARE(placed, expected);
        QVERIFY(!QRect(placed, size).intersects(main));
        QVERIFY(screen.contains(QRect(placed, size)));
    }

    // Floating or docked, and where it floats, is kept for the next run;
    // the dock is hidden at start all the same.
    void placementKeptAcrossRuns()
    {
        QRect floated;
        {
            SequenceDriver driver;
            driver.Dock()->setFloating(true);
            QVERIFY(QTest::qWaitForWindowExposed(driver.Dock()));
            driver.Dock()->move(driver.Dock()->pos() + QPoint(30, 20));
            floated = driver.Dock()->geometry();
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            QVERIFY(driver.main.close());
        }
        {
            WindowDriver driver;
            auto* dock = driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"));
            QVERIFY(!dock->isVisible());
            Press(driver.window, Qt::Key_B, Qt::ControlModifier);
            QVERIFY(dock->isFloating());
            QCOMPARE(dock->geometry(), floated);
            dock->setFloating(false);
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            QVERIFY(driver.main.close());
        }
        WindowDriver driver;
        Press(driver.window, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"))->isFloating());
    }

    // A floating place kept by an earlier version, before the window's
    // state was kept whole, is where the sequence floats at its first
    // showing; from then on the window's state holds it.
    void anEarlierFloatingPlaceIsTaken()
    {
        KeptSettings().setValue(QStringLiteral("Bildfolge/schwebend"), true);
        KeptSettings().setValue(QStringLiteral("Bildfolge/Ort"), QRect(120, 140, 600, 400));
        {
            WindowDriver driver;
            Press(driver.window, Qt::Key_B, Qt::ControlModifier);
            auto* dock = driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"));
            QVERIFY(dock->isFloating());
            QCOMPARE(dock->geometry(), QRect(120, 140, 600, 400));
            dock->setFloating(false);
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            QVERIFY(driver.main.close());
        }
        WindowDriver driver;
        Press(driver.window, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"))->isFloating());
    }

    void framesAreAddedDuplicatedAndDeleted_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("buttons") << false;
        QTest::newRow("keys") << true;
    }
    void framesAreAddedDuplicatedAndDeleted()
    {
        QFETCH(bool, byKeys);
        SequenceDriver driver;
        const auto command = [&](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            if (byKeys)
                Press(*driver.sequence, key, modifiers);
            else
                driver.ClickInSequence(QString::fromLatin1(name));
        };
        driver.ClickLed(4);
        command("NewFrame", Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 2);
        QCOMPARE(driver.CurrentFrame(), 1);
        QCOMPARE(driver.Pattern(), LedPattern{});
        driver.ClickLed(5);
        command("DuplicateFrame", Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 3);
        QCOMPARE(driver.CurrentFrame(), 2);
        QCOMPARE(driver.FrameText(2), QStringLiteral("Bild 3 von 3, 200 ms"));
        QCOMPARE(driver.PatternsShown(), (QStringList{"4", "5", "5"}));

        driver.ClickFrame(0);
        command("DeleteFrame", Qt::Key_Delete, Qt::NoModifier);
        QCOMPARE(driver.Frames(), 2);
        QCOMPARE(driver.CurrentFrame(), 0);
        QCOMPARE(driver.Pattern(), PatternWith({5}));
        command("DeleteFrame", Qt::Key_Delete, Qt::NoModifier);
        QCOMPARE(driver.Frames(), 1);

        // The last frame stays.
        QVERIFY(!driver.SequenceButton(QStringLiteral("DeleteFrame"))->isEnabled());
        Press(*driver.sequence, Qt::Key_Delete);
        QCOMPARE(driver.Frames(), 1);
        QCOMPARE(driver.Pattern(), PatternWith({5}));
        QVERIFY(driver.report.messages.isEmpty());
    }

    // The main window's keys keep their meaning in the sequence's controls:
    // Ctrl+S saves what closing would save, wherever the keyboard is.
    void keysOfTheMainWindowKeepTheirMeaning()
    {
        QTemporaryDir folder;
        SequenceDriver driver;
        driver.ClickLed(8);
        driver.dialog.savePaths.enqueue(folder.filePath(QStringLiteral("muster")));
        driver.dialog.sequenceSavePaths.enqueue(folder.filePath(QStringLiteral("folge")));
        Press(*driver.sequence, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileBytes(folder.filePath(QStringLiteral("muster.LED"))),
                 PatternFileBytes(EncodePattern(PatternWith({8})).byteList));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("folge.LEDS"))));
        driver.ClickInSequence(QStringLiteral("DuplicateFrame"));
        Press(driver.window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("folge.LEDS"))));
        driver.ClickInSequence(QStringLiteral("DeleteFrame"));
        // The frame commands' keys work in the whole window; Delete deletes
        // a frame only where the frames are.
        Press(driver.window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 2);
        Press(driver.window, Qt::Key_Delete);
        QCOMPARE(driver.Frames(), 2);
        Press(*driver.sequence, Qt::Key_Delete);
        QCOMPARE(driver.Frames(), 1);
        QCOMPARE(driver.Pattern(), PatternWith({8}));
        Press(*driver.sequence, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 2);
        // A focused text field keeps Delete.
        auto* field = driver.InSequence<QLineEdit>(QStringLiteral("ExportLine"));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("b"));
        QCOMPARE(driver.Frames(), 2);
    }

    void commandsShowTheirKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("new") << "NewFrame" << "Neues Bild (Ctrl+N)";
        QTest::newRow("duplicate") << "DuplicateFrame" << "Bild duplizieren (Ctrl+D)";
        QTest::newRow("delete") << "DeleteFrame" << "Bild löschen (Del)";
        QTest::newRow("play") << "Play" << "Abspielen (F5)";
        QTest::newRow("copy") << "CopySequenceLines" << "Programmzeilen der Folge kopieren (Ctrl+Shift+C)";
        QTest::newRow("save") << "SaveSequence" << "Folge speichern…";
        QTest::newRow("load") << "LoadSequence" << "Folge laden…";
        QTest::newRow("all durations") << "AllDurations" << "Dauer für alle Bilder";
        QTest::newRow("new sequence") << "NewSequence" << "Neue Folge";
        QTest::newRow("insert") << "InsertPatternFiles" << "Musterdateien als Bilder einfügen…";
    }
    void commandsShowTheirKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        SequenceDriver driver;
        QAbstractButton* button = driver.SequenceButton(name);
        // The keys as this system writes them.
        QString expected = toolTip;
        for (const char* key : {"Ctrl+Shift+C", "Ctrl+N", "Ctrl+D", "Ctrl+S", "Ctrl+O", "Del", "F5"})
            expected.replace(QString::fromLatin1(key),
                             QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText));
        QCOMPARE(button->toolTip(), expected);
        QCOMPARE(button->text(), toolTip.section(QStringLiteral(" ("), 0, 0));
    }

    // A click on a frame, or the arrow keys in the strip, make it current,
    // and the main window shows it at once.
    void mainWindowShowsTheCurrentFrame()
    {
        SequenceDriver driver;
        driver.ClickLed(9);
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.ClickFrame(1);
        QCOMPARE(driver.Pattern(), PatternWith({1, 2}));
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorLit);
        QCOMPARE(driver.Duration()->value(), 100);
        driver.ClickFrame(0);
        QCOMPARE(driver.Pattern(), PatternWith({9}));
        QCOMPARE(driver.Duration()->value(), FrameDefaultDurationMs);

        driver.Strip()->setFocus(Qt::TabFocusReason);
        Press(*driver.sequence, Qt::Key_Right);
        QCOMPARE(driver.CurrentFrame(), 1);
        Press(*driver.sequence, Qt::Key_Right);
        QCOMPARE(driver.Pattern(), PatternWith({2, 3}));
        QCOMPARE(driver.Duration()->value(), 300);
        Press(*driver.sequence, Qt::Key_Left);
        QCOMPARE(driver.Pattern(), PatternWith({1, 2}));
    }

    void durationsAreSetForOneOrAll()
    {
        SequenceDriver driver;
        driver.ClickInSequence(QStringLiteral("NewFrame"));
        driver.TypeDuration(150);
        QCOMPARE(driver.FrameText(1), QStringLiteral("Bild 2 von 2, 150 ms"));
        QCOMPARE(driver.FrameText(0), QStringLiteral("Bild 1 von 2, 200 ms"));
        driver.ClickFrame(0);
        QCOMPARE(driver.Duration()->value(), 200);
        driver.TypeDuration(40);
        driver.ClickInSequence(QStringLiteral("AllDurations"));
        QCOMPARE(driver.FrameText(1), QStringLiteral("Bild 2 von 2, 40 ms"));
        // One undo takes back the durations for all, one more the typed one
        // (from the strip: the spin box's text keeps Ctrl+Z).
        driver.Strip()->setFocus(Qt::TabFocusReason);
        Press(*driver.sequence, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.FrameText(1), QStringLiteral("Bild 2 von 2, 150 ms"));
        QCOMPARE(driver.FrameText(0), QStringLiteral("Bild 1 von 2, 40 ms"));
        Press(*driver.sequence, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.FrameText(0), QStringLiteral("Bild 1 von 2, 200 ms"));
        QCOMPARE(driver.Duration()->value(), 200);
    }

    // What is typed counts before Return: a button pressed right after
    // uses it (the buttons take no focus, so the field never finishes
    // editing), and the typing is one undo step.
    void typedValuesCountBeforeReturn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("clipboard");

        const QString lines = QString::fromStdString(BuildProgramLines(LedPattern{}));
        QTest::newRow("duration, then for all")
            << "Duration" << "700" << "AllDurations"
            << QStringList{QStringLiteral("Bild 1 von 2, 700 ms"), QStringLiteral("Bild 2 von 2, 700 ms")}
            << QString();
        QTest::newRow("export line, then copied")
            << "ExportLine" << "Waitms {ms}" << "CopySequenceLines"
            << QStringList{QStringLiteral("Bild 1 von 2, 200 ms"), QStringLiteral("Bild 2 von 2, 200 ms")}
            << lines + QStringLiteral("\r\nWaitms 200\r\n") + lines + QStringLiteral("\r\nWaitms 200\r\n");
    }
    void typedValuesCountBeforeReturn()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        QFETCH(QString, clipboard);
        SequenceDriver driver;
        driver.ClickInSequence(QStringLiteral("NewFrame"));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        driver.TypeOnly(*driver.InSequence(field), typed);
        driver.ClickInSequence(button);
        QCOMPARE((QStringList{driver.FrameText(0), driver.FrameText(1)}), frames);
        if (!clipboard.isEmpty())
            QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // A run of typing in a field is one undo step, which the undo command
    // names.
    void aRunOfTypingIsOneStep_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stepName");
        QTest::newRow("duration") << "Duration" << "7000" << "Dauer ändern";
        QTest::newRow("export line") << "ExportLine" << "Waitms {ms}" << "Zeile nach jedem Bild ändern";
    }
    void aRunOfTypingIsOneStep()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stepName);
        SequenceDriver driver;
        driver.ClickInSequence(QStringLiteral("NewFrame"));
        driver.TypeOnly(*driver.InSequence(field), typed);
        auto* undo = driver.window.findChild<QAction*>(QStringLiteral("Undo"));
        QVERIFY(undo->text().contains(stepName));
        QCOMPARE(driver.FrameText(1), field == QStringLiteral("Duration") ? QStringLiteral("Bild 2 von 2, 7.000 ms")
                                                                          : QStringLiteral("Bild 2 von 2, 200 ms"));
        // From the strip: the field's text keeps Ctrl+Z for itself.
        driver.Strip()->setFocus(Qt::TabFocusReason);
        Press(*driver.sequence, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.FrameText(1), QStringLiteral("Bild 2 von 2, 200 ms"));
        QCOMPARE(driver.Duration()->value(), 200);
        QCOMPARE(driver.ExportLine()->text(), QString());
        // The step before the typing is the new frame's.
        QCOMPARE(driver.Frames(), 2);
        QVERIFY(undo->text().contains(QStringLiteral("Neues Bild")));
    }

    // Tab goes as a person reads: the strip, then each row left to right;
    // a command that cannot apply now is passed over. From the last one it
    // goes on into the board above, in the same window.
    void tabGoesInReadingOrder()
    {
        SequenceDriver driver;
        driver.ClickInSequence(QStringLiteral("NewFrame"));
        driver.Strip()->setFocus(Qt::TabFocusReason);
        const QStringList expected{
            QStringLiteral("NewFrame"),        QStringLiteral("DuplicateFrame"), QStringLiteral("DeleteFrame"),
            QStringLiteral("MoveFrameLeft"),   QStringLiteral("ReverseFrames"),  QStringLiteral("PingPongFrames"),
            QStringLiteral("InsertSequence"),  QStringLiteral("MoveMotion"),
            QStringLiteral("Duration"),        QStringLiteral("AllDurations"),
            QStringLiteral("Play"),            QStringLiteral("Loop"),           QStringLiteral("OnionSkin"),
            QStringLiteral("ExportLine"),      QStringLiteral("CopySequenceLines"), QStringLiteral("SaveSequence"),
            QStringLiteral("LoadSequence"),    QStringLiteral("NewSequence"),    QStringLiteral("InsertPatternFiles"),
            QStringLiteral("LedGrid")};
        QStringList visited;
        for (qsizetype step = 0; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            while (focused != nullptr && focused->objectName().isEmpty())
                focused = focused->parentWidget();
            visited.append(focused == nullptr ? QString() : focused->objectName());
        }
        QCOMPARE(visited, expected);
    }

    void framesMoveByKeys()
    {
        SequenceDriver driver;
        driver.ClickLed(1);
        driver.AddFrames({{{2}, 200}, {{3}, 200}});
        driver.ClickFrame(0);
        Press(*driver.sequence, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.CurrentFrame(), 1);
        Press(*driver.sequence, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.CurrentFrame(), 2);
        // Already last: nothing moves.
        Press(*driver.sequence, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.CurrentFrame(), 2);
        QCOMPARE(driver.Pattern(), PatternWith({1}));
        QCOMPARE(driver.PatternsShown(), (QStringList{"2", "3", "1"}));
        driver.ClickFrame(1);
        Press(*driver.sequence, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.CurrentFrame(), 0);
        QCOMPARE(driver.PatternsShown(), (QStringList{"3", "2", "1"}));
        QVERIFY(driver.report.messages.isEmpty());
    }

    // The drop as the strip gets it, with the data its own drag carries
    // (the model's for the frame clicked): onto the left half of a frame it
    // goes before it, onto the right half after it; past the last frame,
    // last. Qt's drag itself cannot be driven here: without a display the
    // drag ends as soon as it starts.
    void droppedFrameGoesIntoTheNearestGap_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("onto");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first before the third") << 0 << 2 << false << QList<int>{2, 1, 3, 4};
        QTest::newRow("first after the third") << 0 << 2 << true << QList<int>{2, 3, 1, 4};
        QTest::newRow("last before the first") << 3 << 0 << false << QList<int>{4, 1, 2, 3};
        QTest::newRow("second onto itself") << 1 << 1 << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("second past the last") << 1 << -1 << false << QList<int>{1, 3, 4, 2};
    }
    void droppedFrameGoesIntoTheNearestGap()
    {
        QFETCH(int, dragged);
        QFETCH(int, onto);
        QFETCH(bool, rightHalf);
        QFETCH(QList<int>, order);
        SequenceDriver driver;
        driver.ClickLed(1);
        driver.AddFrames({{{2}, 200}, {{3}, 200}, {{4}, 200}});
        QListView* strip = driver.Strip();
        QAbstractItemModel* model = strip->model();
        driver.ClickFrame(dragged);
        std::unique_ptr<QMimeData> data(model->mimeData(strip->selectionModel()->selectedIndexes()));
        QVERIFY(data != nullptr);
        QPoint at;
        if (onto < 0) {
            const QRect last = strip->visualRect(model->index(3, 0));
            at = QPoint(last.right() + 20, last.center().y());
            QVERIFY(strip->viewport()->rect().contains(at));
        } else {
            const QRect target = strip->visualRect(model->index(onto, 0));
            at = QPoint(rightHalf ? target.right() - 2 : target.left() + 2, target.center().y());
        }
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip->viewport(), &drop);
        QVERIFY(drop.isAccepted());

        QStringList expected;
        for (int led : order)
            expected.append(QString::number(led));
        QCOMPARE(driver.PatternsShown(), expected);
        QVERIFY(driver.report.messages.isEmpty());
    }

    // Undo of a change on frame 1 while frame 2 is current goes back to
    // frame 1, from either window.
    void undoGoesBackToTheFrameChanged_data()
    {
        QTest::addColumn<bool>("inSequenceWindow");
        QTest::newRow("main window") << false;
        QTest::newRow("sequence window") << true;
    }
    void undoGoesBackToTheFrameChanged()
    {
        QFETCH(bool, inSequenceWindow);
        SequenceDriver driver;
        driver.ClickInSequence(QStringLiteral("NewFrame"));
        driver.ClickLed(30);
        driver.ClickFrame(0);
        driver.ClickLed(7);
        driver.ClickFrame(1);
        QCOMPARE(driver.Pattern(), PatternWith({30}));
        QWidget& window = inSequenceWindow ? *driver.sequence : static_cast<QWidget&>(driver.window);
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.CurrentFrame(), 0);
        QCOMPARE(driver.Pattern(), LedPattern{});
        Press(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({7}));
        Press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.Pattern(), PatternWith({7}));
        QCOMPARE(driver.PatternsShown(), (QStringList{"7", "30"}));
    }

    // Played from frame 1 (200, 100 and 300 ms): each frame starts at the
    // start plus the durations before it, on the toggles and in the strip.
    void framesAreShownOnTheirDeadlines_data()
    {
        QTest::addColumn<bool>("looping");
        QTest::newRow("once") << false;
        QTest::newRow("endlessly") << true;
    }
    void framesAreShownOnTheirDeadlines()
    {
        QFETCH(bool, looping);
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.ClickFrame(0);
        if (looping)
            QTest::mouseClick(driver.InSequence<QCheckBox>(QStringLiteral("Loop")), Qt::LeftButton);
        QVERIFY(!driver.Playing());
        driver.ClickInSequence(QStringLiteral("Play"));
        QVERIFY(driver.Playing());
        const qint64 start = driver.clock.NowMs();

        const auto at = [&](qint64 ms, int frame, const LedPattern& pattern) {
            driver.clock.AdvanceTo(start + ms);
            QCOMPARE(driver.CurrentFrame(), frame);
            QCOMPARE(driver.Pattern(), pattern);
        };
        at(199, 0, LedPattern{});
        at(200, 1, PatternWith({1, 2}));
        QCOMPARE(driver.ShapeColour(2), Colours::IndicatorLit);
        // Woken 30 ms late: frame 3 still starts at 300, not 30 ms later.
        at(330, 2, PatternWith({2, 3}));
        QCOMPARE(driver.clock.Alarm(), start + 600);
        at(599, 2, PatternWith({2, 3}));
        at(600, looping ? 0 : 2, looping ? LedPattern{} : PatternWith({2, 3}));
        QCOMPARE(driver.Playing(), looping);
        if (looping) {
            at(800, 1, PatternWith({1, 2}));
            at(1200, 0, LedPattern{});
        }
    }

    // An alarm that wakes after several frames' times shows the frame whose
    // time it is, not the ones it missed; a loop passes over whole rounds.
    void aLateWakeShowsTheFrameWhoseTimeItIs_data()
    {
        QTest::addColumn<bool>("looping");
        QTest::addColumn<qint64>("wokenAt");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("stillPlaying");
        QTest::newRow("from frame 1 into frame 3") << false << qint64(350) << 2 << true;
        QTest::newRow("past the end, once") << false << qint64(5000) << 2 << false;
        QTest::newRow("rounds later, endlessly") << true << qint64(10 * 600 + 250) << 1 << true;
    }
    void aLateWakeShowsTheFrameWhoseTimeItIs()
    {
        QFETCH(bool, looping);
        QFETCH(qint64, wokenAt);
        QFETCH(int, shown);
        QFETCH(bool, stillPlaying);
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.ClickFrame(0);
        if (looping)
            QTest::mouseClick(driver.InSequence<QCheckBox>(QStringLiteral("Loop")), Qt::LeftButton);
        QSignalSpy madeCurrent(driver.Strip()->selectionModel(), &QItemSelectionModel::currentChanged);
        Press(driver.window, Qt::Key_F5);
        const qint64 start = driver.clock.NowMs();
        driver.clock.AdvanceTo(start + wokenAt);
        QCOMPARE(madeCurrent.size(), 1);
        QCOMPARE(driver.CurrentFrame(), shown);
        QCOMPARE(driver.Playing(), stillPlaying);
        if (stillPlaying)
            QVERIFY(driver.clock.Alarm() > start + wokenAt);
    }

    void playingStopsAtAnyEdit_data()
    {
        QTest::addColumn<TwoWindowsAction>("edit");
        QTest::addColumn<bool>("switchesLed50");
        QTest::newRow("toggle click") << TwoWindowsAction([](SequenceDriver& driver) { driver.ClickLed(50); }) << true;
        QTest::newRow("board picture click") << TwoWindowsAction([](SequenceDriver& driver) {
            QTest::mouseClick(driver.Named(QStringLiteral("Image1")), Qt::LeftButton, {},
                              driver.Shape(50)->Place().center());
        }) << true;
        QTest::newRow("undo") << TwoWindowsAction([](SequenceDriver& driver) {
            Press(driver.window, Qt::Key_Z, Qt::ControlModifier);
        }) << false;
        QTest::newRow("F5 again") << TwoWindowsAction([](SequenceDriver& driver) { Press(*driver.sequence, Qt::Key_F5); })
                                  << false;
    }
    void playingStopsAtAnyEdit()
    {
        QFETCH(TwoWindowsAction, edit);
        QFETCH(bool, switchesLed50);
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.ClickFrame(0);
        Press(driver.window, Qt::Key_F5);
        const qint64 start = driver.clock.NowMs();
        driver.clock.AdvanceTo(start + 200);
        QCOMPARE(driver.CurrentFrame(), 1);
        QVERIFY(driver.Playing());
        edit(driver);
        QVERIFY(!driver.Playing());
        QVERIFY(!driver.clock.AlarmSet());
        const int stoppedOn = driver.CurrentFrame();
        driver.clock.AdvanceTo(start + 2000);
        QCOMPARE(driver.CurrentFrame(), stoppedOn);
        if (switchesLed50)
            QCOMPARE(driver.Pattern(), PatternWith({1, 2, 50}));
    }

    // The LEDs lit in the frame before and off in this one are shown in a
    // dim red on the board picture while "Vorheriges Bild zeigen" is on;
    // the toggles stay as they are.
    void previousFrameShownOnTheBoardPicture()
    {
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        auto* onion = driver.InSequence<QCheckBox>(QStringLiteral("OnionSkin"));
        QVERIFY(!onion->isChecked());
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorDark);

        QTest::mouseClick(onion, Qt::LeftButton);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorGhost);
        QCOMPARE(driver.ShapeColour(2), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(3), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(4), Colours::IndicatorDark);
        QVERIFY(driver.Shape(1)->IsGhost());
        QCOMPARE(driver.Pattern(), PatternWith({2, 3}));

        // Every edit: LED 1 lit shows lit, switched off again its ghost.
        driver.ClickLed(1);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorLit);
        driver.ClickLed(1);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorGhost);
        // Frame 2 follows an empty frame 1: nothing ghosted.
        driver.ClickFrame(1);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorLit);
        QCOMPARE(driver.ShapeColour(3), Colours::IndicatorDark);
        // Frame 1 has no frame before it, not even the last one.
        driver.ClickFrame(0);
        for (int led : {1, 2, 3})
            QCOMPARE(driver.ShapeColour(led), Colours::IndicatorDark);
        driver.ClickFrame(2);
        QTest::mouseClick(onion, Qt::LeftButton);
        QCOMPARE(driver.ShapeColour(1), Colours::IndicatorDark);
        QVERIFY(!driver.Shape(1)->IsGhost());
    }

    void ghostColourStandsBetweenLitAndDark()
    {
        const auto grey = [](const QColor& colour) { return qGray(colour.rgb()); };
        QVERIFY(grey(Colours::IndicatorDark) + 20 < grey(Colours::IndicatorGhost));
        QVERIFY(grey(Colours::IndicatorGhost) + 20 < grey(Colours::IndicatorLit));
        QVERIFY(Colours::IndicatorGhost.red() > Colours::IndicatorGhost.green());
    }

    // The whole sequence's lines on the clipboard, from the button or
    // Ctrl+Shift+C in either window, with the export line typed.
    void sequenceLinesAreCopied_data()
    {
        QTest::addColumn<QString>("exportLine");
        QTest::addColumn<TwoWindowsAction>("copy");
        const auto keyIn = [](QWidget& window) { Press(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); };
        QTest::newRow("no export line, button") << "" << TwoWindowsAction([](SequenceDriver& driver) {
            driver.ClickInSequence(QStringLiteral("CopySequenceLines"));
        });
        QTest::newRow("export line, main window's key")
            << "Waitms {ms} ' Bild {n}" << TwoWindowsAction([keyIn](SequenceDriver& driver) { keyIn(driver.window); });
        QTest::newRow("export line, sequence window's key")
            << "Pause" << TwoWindowsAction([keyIn](SequenceDriver& driver) { keyIn(*driver.sequence); });
    }
    void sequenceLinesAreCopied()
    {
        QFETCH(QString, exportLine);
        QFETCH(TwoWindowsAction, copy);
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        if (!exportLine.isEmpty())
            driver.TypeExportLine(exportLine);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        copy(driver);
        Sequence expected = ThreeFrames();
        expected.exportLine = exportLine.toStdString();
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), SequenceProgramLines(expected));
    }

    void refusedExportLineIsReported()
    {
        SequenceDriver driver;
        driver.TypeExportLine(QString(ExportLineMaxBytes + 1, QLatin1Char('x')));
        QCOMPARE(driver.report.messages,
                 QStringList{QString::fromStdString(RefusalText(SequenceRefusal::ExportLineTooLong))});
        // The field shows the longest line the sequence took on the way.
        QCOMPARE(driver.ExportLine()->text(), QString(ExportLineMaxBytes, QLatin1Char('x')));
    }

    // The close question of the main window asks about the sequence, and
    // "Speichern" writes it as a .LEDS file; the sequence window closes with
    // the main window.
    void closingAsksAboutTheSequence()
    {
        QTemporaryDir folder;
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.dialog.sequenceSavePaths.enqueue(folder.filePath(QStringLiteral("folge")));
        // Cancelled, the window stays with its dock.
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        QVERIFY(!driver.main.close());
        QVERIFY(driver.sequence->isVisible());
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Save;
        QVERIFY(driver.main.close());
        QCOMPARE(driver.dialog.closeQuestions, 2);
        // The dock goes with the window, so the program ends.
        QVERIFY(!driver.sequence->isVisible());
        QVERIFY(driver.dialog.lastQuestionAboutSequence);
        QCOMPARE(FileBytes(folder.filePath(QStringLiteral("folge.LEDS"))),
                 QByteArray::fromStdString(SequenceFileBytes(ThreeFrames())));
    }

    // A new sequence, or a file opened over a changed sequence, asks first
    // as closing does; cancelled, nothing changes.
    void askedBeforeTheSequenceIsLost_data()
    {
        QTest::addColumn<TwoWindowsAction>("replace");
        QTest::addColumn<int>("framesAfter");
        QTest::addColumn<LedPattern>("shownAfter");
        QTest::newRow("Neue Folge") << TwoWindowsAction([](SequenceDriver& driver) {
            driver.ClickInSequence(QStringLiteral("NewSequence"));
        }) << 1 << LedPattern{};
        QTest::newRow("Folge laden") << TwoWindowsAction([](SequenceDriver& driver) {
            Sequence other;
            other.frames = {SequenceFrame{PatternWith({9}), 500}};
            driver.dialog.sequenceOpenPaths.enqueue(WriteSequence(driver.folder, QStringLiteral("andere.LEDS"), other));
            driver.ClickInSequence(QStringLiteral("LoadSequence"));
        }) << 1 << PatternWith({9});
        QTest::newRow("Muster laden") << TwoWindowsAction([](SequenceDriver& driver) {
            const QString path = driver.folder.filePath(QStringLiteral("muster.LED"));
            WriteBytes(path, PatternFileBytes(EncodePattern(PatternWith({4})).byteList));
            driver.dialog.openPaths.enqueue(path);
            driver.Load();
        }) << 3 << PatternWith({4});
        QTest::newRow("a sequence file dropped") << TwoWindowsAction([](SequenceDriver& driver) {
            DropFile(driver.window, WriteSequence(driver.folder, QStringLiteral("fallen.LEDS"), Sequence{}));
            QTest::qWait(0);
        }) << 1 << LedPattern{};
    }
    void askedBeforeTheSequenceIsLost()
    {
        QFETCH(TwoWindowsAction, replace);
        QFETCH(int, framesAfter);
        QFETCH(LedPattern, shownAfter);
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        replace(driver);
        QTRY_COMPARE(driver.dialog.replacingQuestions, 1);
        QVERIFY(driver.dialog.lastQuestionAboutSequence);
        QCOMPARE(driver.Frames(), 3);
        QCOMPARE(driver.Pattern(), PatternWith({2, 3}));

        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
        replace(driver);
        QTRY_COMPARE(driver.dialog.replacingQuestions, 2);
        QTRY_COMPARE(driver.Pattern(), shownAfter);
        QCOMPARE(driver.Frames(), framesAfter);
        QVERIFY(driver.report.messages.isEmpty());
    }

    // "Speichern" in the question saves the sequence first.
    void theQuestionSavesFirst()
    {
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Save;
        const QString path = driver.folder.filePath(QStringLiteral("folge"));
        driver.dialog.sequenceSavePaths.enqueue(path);
        driver.ClickInSequence(QStringLiteral("NewSequence"));
        QCOMPARE(FileBytes(path + QStringLiteral(".LEDS")), QByteArray::fromStdString(SequenceFileBytes(ThreeFrames())));
        QCOMPARE(driver.Frames(), 1);
        // Saved, the new sequence asks nothing more.
        driver.ClickInSequence(QStringLiteral("NewSequence"));
        QCOMPARE(driver.dialog.replacingQuestions, 1);
    }

    void savedAndLoadedThroughItsKeys()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.LEDS"));
        SequenceDriver driver;
        driver.AddFrames({{{1, 2}, 100}, {{2, 3}, 300}});
        driver.dialog.sequenceSavePaths.enqueue(path);
        Press(*driver.sequence, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileBytes(path), QByteArray::fromStdString(SequenceFileBytes(ThreeFrames())));

        driver.ClickInSequence(QStringLiteral("NewSequence"));
        QCOMPARE(driver.Frames(), 1);
        QCOMPARE(driver.Pattern(), LedPattern{});
        driver.dialog.openPaths.enqueue(path);
        Press(*driver.sequence, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 3);
        QCOMPARE(driver.CurrentFrame(), 0);
        QCOMPARE(driver.FrameText(2), QStringLiteral("Bild 3 von 3, 300 ms"));
        QVERIFY(driver.report.messages.isEmpty());
    }

    void patternFilesAreInsertedAsFrames()
    {
        QTemporaryDir folder;
        QStringList paths;
        for (int led : {10, 2}) {
            paths.append(folder.filePath(QStringLiteral("muster%1.LED").arg(led)));
            WriteBytes(paths.back(), PatternFileBytes(EncodePattern(PatternWith({led})).byteList));
        }
        SequenceDriver driver;
        driver.ClickLed(1);
        driver.dialog.patternPathLists.enqueue(paths);
        driver.ClickInSequence(QStringLiteral("InsertPatternFiles"));
        QCOMPARE(driver.Frames(), 3);
        QCOMPARE(driver.CurrentFrame(), 1);
        QCOMPARE(driver.PatternsShown(), (QStringList{"1", "2", "10"}));
    }

    // A sequence file dropped on either window opens the sequence window on
    // its frame 1.
    void droppedSequenceFileShowsTheWindow_data()
    {
        QTest::addColumn<bool>("ontoSequenceWindow");
        QTest::newRow("onto the main window") << false;
        QTest::newRow("onto the sequence window") << true;
    }
    void droppedSequenceFileShowsTheWindow()
    {
        QFETCH(bool, ontoSequenceWindow);
        QTemporaryDir folder;
        Sequence sequence = ThreeFrames();
        sequence.frames.front().pattern = PatternWith({77});
        const QString path = WriteSequence(folder, QStringLiteral("gezogen.leds"), sequence);
        WindowDriver driver;
        QWidget* target = &driver.window;
        if (ontoSequenceWindow) {
            Press(driver.window, Qt::Key_B, Qt::ControlModifier);
            target = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
            QVERIFY(target != nullptr);
            QVERIFY(driver.main.findChild<QDockWidget*>(QStringLiteral("SequenceDock"))->close());
        }
        DropFile(*target, path);
        QTRY_COMPARE(driver.Pattern(), PatternWith({77}));
        auto* shown = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        auto* strip = shown->findChild<QListView*>(QStringLiteral("FrameStrip"));
        QCOMPARE(strip->model()->rowCount(), 3);
        QCOMPARE(strip->currentIndex().row(), 0);
        QVERIFY(driver.report.messages.isEmpty());
    }

    // The strip is a view of a model: no widget per frame, however many.
    void manyFramesAreNoWidgets()
    {
        QTemporaryDir folder;
        Sequence sequence;
        sequence.frames.assign(SequenceMaxFrames, SequenceFrame{PatternWith({5}), 50});
        WindowDriver driver;
        const int widgetsBefore = QApplication::allWidgets().size();
        driver.window.LoadFile(WriteSequence(folder, QStringLiteral("viele.LEDS"), sequence));
        auto* strip = driver.main.findChild<QListView*>(QStringLiteral("FrameStrip"));
        QVERIFY(strip != nullptr);
        QCOMPARE(strip->model()->rowCount(), int(SequenceMaxFrames));
        QVERIFY(strip->uniformItemSizes());
        QVERIFY(QApplication::allWidgets().size() - widgetsBefore < 100);
        strip->setCurrentIndex(strip->model()->index(int(SequenceMaxFrames) - 1, 0));
        QCOMPARE(strip->model()->index(int(SequenceMaxFrames) - 1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Bild 10.000 von 10.000, 50 ms"));
        QVERIFY(strip->viewport()->rect().intersects(strip->visualRect(strip->currentIndex())));
    }
};

QTEST_MAIN(SequenceWindowTest)
#include "test_sequence_window.moc"
