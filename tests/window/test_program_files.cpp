// A program for the board or an export, brought into the window: opened
// and dropped, its frames become the sequence after the question before
// replacing the work, as a sequence file does; pasted with more than one
// frame, its frames go after the current one as one undo step.

#include "WindowDriver.h"
#include "form/StatusLine.h"

#include "Encoding.h"
#include "SequenceFile.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Two frames, 250 and 40 ms, in a loop of a board program.
const QByteArray Program("' Herz\r\nDo\r\nLeds(1) = 513\r\nLeds(2) = 16\r\nWaitms 250\r\nLeds(1) = 0\r\nWaitms 40\r\n"
                         "Loop\r\n");

// The strip of frames, once the sequence is shown.
QListView* Strip(const WindowDriver& driver)
{
    QListView* strip = nullptr;
    if (!QTest::qWaitFor([&] {
            strip = driver.main.findChild<QListView*>(QStringLiteral("FrameStrip"));
            return strip != nullptr && strip->isVisible();
        }))
        qFatal("the sequence is not shown");
    return strip;
}

// "Bild 2 von 3, 250 ms" for each frame, as a screen reader hears the strip.
QStringList FramesHeard(const WindowDriver& driver)
{
    QStringList heard;
    const QAbstractItemModel* frames = Strip(driver)->model();
    for (int row = 0; row < frames->rowCount(); ++row)
        heard.append(frames->index(row, 0).data(Qt::AccessibleTextRole).toString());
    return heard;
}

QAction* Action(const WindowDriver& driver, const char* name)
{
    auto* action = driver.window.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr)
        qFatal("no action %s", name);
    return action;
}

QString Note(const WindowDriver& driver)
{
    return driver.Named<StatusLine>(QStringLiteral("StatusLine"))->currentMessage();
}

void Drop(QWidget& target, const QString& path)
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

} // namespace

class ProgramFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString Write(const char* name, const QByteArray& bytes) const
    {
        const QString path = folder_.filePath(QLatin1String(name));
        WriteBytes(path, bytes);
        return path;
    }

private slots:
    // "Öffnen…" takes a program: after the question, its frames are the
    // sequence, the first of them on the grid, in no file of their own.
    void openedProgramBecomesTheSequence()
    {
        QVERIFY(folder_.isValid());
        const QString sequence =
            Write("alt.LEDS", QByteArray::fromStdString(SequenceFileBytes({{{PatternWith({7}), 100}, {{}, 100}}, ""})));
        const QString program = Write("herz.bas", Program);
        WindowDriver driver;
        Activate(driver.window);
        driver.dialog.openPaths.enqueue(sequence);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(FramesHeard(driver).size(), 2);
        Activate(driver.window);
        driver.ClickLed(50);

        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
        driver.dialog.openPaths.enqueue(program);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.dialog.replacingQuestions, 1);
        QVERIFY(driver.dialog.lastQuestionAboutSequence);
        QCOMPARE(FramesHeard(driver),
                 (QStringList{QStringLiteral("Bild 1 von 2, 250 ms"), QStringLiteral("Bild 2 von 2, 40 ms")}));
        QCOMPARE(driver.Pattern(), PatternWith({1, 10, 15}));
        QVERIFY(driver.report.messages.isEmpty());
        QVERIFY(!Note(driver).isEmpty());
        QCOMPARE(Note(driver), QStringLiteral("herz.bas: 3 Zeilen übergangen"));
        QVERIFY2(Action(driver, "Undo")->text().contains(QStringLiteral("Folge laden")),
                 qPrintable(Action(driver, "Undo")->text()));

        // Nothing to lose: the program holds the frames, so opening another
        // file asks nothing. A save asks for a name, proposing neither the
        // program nor the old sequence.
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        QCOMPARE(driver.dialog.lastProposedFile, QString());
        driver.dialog.openPaths.enqueue(sequence);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.dialog.replacingQuestions, 1);
        QCOMPARE(driver.Pattern(), PatternWith({7}));
    }

    // The question's cancel keeps the work; a program refused asks nothing
    // and says which line is at fault.
    void cancelledOrRefusedProgramChangesNothing()
    {
        QVERIFY(folder_.isValid());
        const QString program = Write("herz.py", Program);
        const QString broken = Write("kaputt.txt", "Leds(1) = 1\nWaitms 10\nLeds(1) = 4096\n");
        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        QTest::mouseClick(driver.main.findChild<QAbstractButton*>(QStringLiteral("NewFrame")), Qt::LeftButton);
        Activate(driver.window);
        driver.ClickLed(3);

        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        driver.dialog.openPaths.enqueue(program);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.dialog.replacingQuestions, 1);
        QCOMPARE(FramesHeard(driver).size(), 2);
        QCOMPARE(driver.Pattern(), PatternWith({3}));

        driver.dialog.openPaths.enqueue(broken);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.dialog.replacingQuestions, 1);
        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY2(driver.report.messages.front().contains(QStringLiteral("kaputt.txt")) &&
                     driver.report.messages.front().contains(QStringLiteral("Zeile 3")),
                 qPrintable(driver.report.messages.front()));
        QCOMPARE(FramesHeard(driver).size(), 2);
        QCOMPARE(driver.Pattern(), PatternWith({3}));
    }

    // A program dropped onto the window opens as "Öffnen…" opens it, once
    // the drop has returned.
    void droppedProgramOpens()
    {
        QVERIFY(folder_.isValid());
        const QString program = Write("lauf.txt", Program);
        WindowDriver driver;
        Drop(driver.window, program);
        QTRY_COMPARE(driver.Pattern(), PatternWith({1, 10, 15}));
        QCOMPARE(FramesHeard(driver),
                 (QStringList{QStringLiteral("Bild 1 von 2, 250 ms"), QStringLiteral("Bild 2 von 2, 40 ms")}));
        QCOMPARE(driver.dialog.openDialogs, 0);
        QCOMPARE(driver.dialog.replacingQuestions, 0);
    }

    // The lines of a pattern file in a file of a program's name are a
    // pattern, loaded as ever.
    void patternLinesInATextAreAPattern()
    {
        QVERIFY(folder_.isValid());
        const QString text = Write("muster.txt", PatternFileBytes(EncodePattern(PatternWith({15})).byteList));
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(text);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({15}));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(text));
        QVERIFY(driver.main.findChild<QListView*>(QStringLiteral("FrameStrip")) == nullptr);
    }

    // Ctrl+V of a program with two frames puts them after the current
    // frame, as one undo step; one frame pastes onto the LEDs as ever.
    void pastedProgramOfTwoFramesGoesAfterTheCurrentFrame()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(2);
        // A new frame, moved before the first: the current frame has one after it.
        QTest::keyClick(&driver.window, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&driver.window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        driver.ClickLed(3);

        QGuiApplication::clipboard()->setText(QString::fromLatin1(Program));
        QTest::keyClick(&driver.window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver.Pattern(), PatternWith({1, 10, 15}));
        QVERIFY(driver.report.messages.isEmpty());
        // Shown since Ctrl+N made a second frame.
        QCOMPARE(FramesHeard(driver), (QStringList{QStringLiteral("Bild 1 von 4, 200 ms"),
                                                   QStringLiteral("Bild 2 von 4, 250 ms"),
                                                   QStringLiteral("Bild 3 von 4, 40 ms"),
                                                   QStringLiteral("Bild 4 von 4, 200 ms")}));
        QVERIFY2(Action(driver, "Undo")->text().contains(QStringLiteral("Programmzeilen einfügen")),
                 qPrintable(Action(driver, "Undo")->text()));

        QTest::keyClick(&driver.window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FramesHeard(driver).size(), 2);
        QCOMPARE(driver.Pattern(), PatternWith({3}));

        // One frame, from the grid's menu: onto the LEDs of the current
        // frame, no frame more.
        QGuiApplication::clipboard()->setText(QStringLiteral("Leds(12) = 512\r\nWaitms 300\r\n"));
        const QPoint onLed = driver.LedCentre(50);
        QContextMenuEvent event(QContextMenuEvent::Mouse, onLed, driver.Grid()->mapToGlobal(onLed));
        QApplication::sendEvent(driver.Grid(), &event);
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
        QVERIFY(menu != nullptr && menu->isVisible());
        QAction* paste = nullptr;
        for (QAction* entry : menu->actions())
            if (entry->objectName() == QStringLiteral("PasteLines"))
                paste = entry;
        QVERIFY(paste != nullptr);
        menu->hide();
        paste->trigger();
        QCOMPARE(FramesHeard(driver).size(), 2);
        QCOMPARE(driver.Pattern(), PatternWith({3, 120}));
    }
};

QTEST_MAIN(ProgramFilesTest)
#include "test_program_files.moc"
