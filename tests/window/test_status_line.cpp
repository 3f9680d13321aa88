// The status line under the window: the frame on screen, the count and the
// sequence's whole time, the file's name with a mark while closing would
// lose work, and the notes that go by themselves. Form1 above it keeps its
// client area. The strip keeps in sight the frames a command put there.

#include "WindowDriver.h"

#include "form/StatusLine.h"
#include "look/Layout.h"
#include "PatternFileIn.h"

#include <QAction>
#include <QListView>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

StatusLine* Line(const WindowDriver& driver) { return driver.Named<StatusLine>(QStringLiteral("StatusLine")); }

QString Shown(const WindowDriver& driver, const char* part)
{
    return driver.Named<QLabel>(QString::fromLatin1(part))->text();
}

void Trigger(const WindowDriver& driver, const char* action)
{
    driver.Named<QAction>(QString::fromLatin1(action))->trigger();
}

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    // Under Form1, whose place and size stay those of the layout table.
    void underTheClientArea()
    {
        WindowDriver driver;
        StatusLine* line = Line(driver);
        QVERIFY(line->isVisible());
        QCOMPARE(driver.window.size(), ToPixels(ClientAreaTwips).size());
        const QRect form(driver.window.mapTo(&driver.main, QPoint(0, 0)), driver.window.size());
        const QRect status(line->mapTo(&driver.main, QPoint(0, 0)), line->size());
        QVERIFY(status.top() >= form.bottom());
        QVERIFY(status.bottom() < driver.main.height());
        QCOMPARE(line->accessibleName(), QStringLiteral("Statuszeile"));
        // The window still shows its caption.
        QCOMPARE(driver.main.windowTitle(), QStringLiteral("Form1"));
    }

    // "Bild n von m · t s": the current frame, the count and the sum of
    // all durations, with a decimal comma.
    void framesAndTime()
    {
        WindowDriver driver;
        QCOMPARE(Shown(driver, "StatusFrames"), QStringLiteral("Bild 1 von 1 · 0,20 s"));
        Trigger(driver, "ShowSequence");
        auto* duration = driver.Named<QSpinBox>(QStringLiteral("Duration"));
        duration->setValue(1250);
        for (int frame = 2; frame <= 43; ++frame)
            Trigger(driver, "NewFrame");
        QCOMPARE(Shown(driver, "StatusFrames"), QStringLiteral("Bild 43 von 43 · 9,65 s"));
        driver.Named<QListView>(QStringLiteral("FrameStrip"))->setFocus();
        QTest::keyClick(driver.Named<QListView>(QStringLiteral("FrameStrip")), Qt::Key_Home);
        QCOMPARE(Shown(driver, "StatusFrames"), QStringLiteral("Bild 1 von 43 · 9,65 s"));
        Trigger(driver, "Undo");
        QCOMPARE(Shown(driver, "StatusFrames"), QStringLiteral("Bild 42 von 42 · 9,45 s"));
    }

    // The file a save would write, marked while its changes are not in it.
    void fileNameMarkedWhileChanged()
    {
        QTemporaryDir folder;
        WindowDriver driver;
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("Unbenannt"));
        driver.ClickLed(4);
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("Unbenannt *"));
        driver.dialog.savePaths.enqueue(folder.filePath(QStringLiteral("muster")));
        driver.Save();
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("muster.LED"));
        driver.ClickLed(5);
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("muster.LED *"));
        Trigger(driver, "Undo");
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("muster.LED"));
        Trigger(driver, "NewFrame");
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("Unbenannt *"));
        driver.dialog.sequenceSavePaths.enqueue(folder.filePath(QStringLiteral("folge")));
        Trigger(driver, "SaveSequence");
        QCOMPARE(Shown(driver, "StatusFile"), QStringLiteral("folge.LEDS"));
    }

    // A note stands in the line and goes; the frames and the file stay.
    void notesPassThroughTheLine()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        QTest::keyClick(&driver.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Line(driver)->currentMessage(), QStringLiteral("Programmzeilen kopiert"));
        QVERIFY(driver.Named<QLabel>(QStringLiteral("StatusFrames"))->isVisible());
        QVERIFY(driver.Named<QLabel>(QStringLiteral("StatusFile"))->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Line(driver)->currentMessage().isEmpty(), 5000);
    }

    // What was pasted, inserted or moved comes into sight in the strip:
    // every frame it chose, the strip scrolled away from them before.
    void stripShowsWhatCameIn_data()
    {
        QTest::addColumn<WindowStep>("command");
        QTest::newRow("three pasted") << WindowStep([](WindowDriver& driver) {
            auto* strip = driver.Named<QListView>(QStringLiteral("FrameStrip"));
            QTest::keyClick(strip, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(strip, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(strip, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(strip, Qt::Key_End);
            QTest::keyClick(strip, Qt::Key_Left);
            QTest::qWait(50);
            strip->horizontalScrollBar()->setValue(0);
            QTest::keyClick(strip, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::newRow("three inserted") << WindowStep([](WindowDriver& driver) {
            auto* strip = driver.Named<QListView>(QStringLiteral("FrameStrip"));
            QTest::keyClick(strip, Qt::Key_End);
            QTemporaryDir folder;
            QStringList files;
            for (const char* name : {"a.LED", "b.LED", "c.LED"})
                files << PatternFileIn(folder, QString::fromLatin1(name), PatternWith({7}));
            driver.dialog.patternPathLists.enqueue(files);
            QTest::qWait(50);
            strip->horizontalScrollBar()->setValue(0);
            driver.Named<QAction>(QStringLiteral("InsertPatternFiles"))->trigger();
        });
        QTest::newRow("moved to the end") << WindowStep([](WindowDriver& driver) {
            for (int step = 0; step < 29; ++step)
                driver.Named<QAction>(QStringLiteral("MoveFrameRight"))->trigger();
        });
    }
    void stripShowsWhatCameIn()
    {
        QFETCH(WindowStep, command);
        WindowDriver driver;
        Trigger(driver, "ShowSequence");
        for (int frame = 2; frame <= 30; ++frame)
            Trigger(driver, "NewFrame");
        auto* strip = driver.Named<QListView>(QStringLiteral("FrameStrip"));
        strip->setFocus();
        QTest::keyClick(strip, Qt::Key_Home);
        command(driver);
        const auto inSight = [strip] {
            const QModelIndexList chosen = strip->selectionModel()->selectedIndexes();
            // A pixel of the frame's edge may stay under the strip's.
            return !chosen.isEmpty() && std::all_of(chosen.begin(), chosen.end(), [strip](const QModelIndex& frame) {
                return strip->viewport()->rect().contains(strip->visualRect(frame).adjusted(1, 0, -1, 0));
            });
        };
        QTRY_VERIFY(inSight());
    }
};

QTEST_MAIN(StatusLineTest)
#include "test_status_line.moc"
