#include "FileBytes.h"
#include "PatternWith.h"
#ifdef Q_OS_UNIX
#include "recovery/CloseOnSignal.h"
#endif
#include "recovery/Recovery.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryQuestion.h"
#include "RecoveryFile.h"
#include "SequenceFile.h"
#include "WindowDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

Q_DECLARE_METATYPE(PatternDialog::CloseAnswer)

namespace {

constexpr int WriteWaitMs = 10000;

class FakeRecoveryQuestion : public RecoveryQuestion {
public:
    bool restore = true;
    int asked = 0;

    bool AskRestore() override
    {
        ++asked;
        return restore;
    }
};

// The real window with its recovery in `folder`, started as the program
// starts it; the question answered by `restore`.
class RecoveringWindow : public WindowDriver {
public:
    FakeRecoveryQuestion question;
    Recovery recovery;

    RecoveringWindow(const QString& folder, bool restore = true)
        : recovery(main, folder, question, report)
    {
        question.restore = restore;
        recovery.Start();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        Activate(window);
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window, key, modifiers);
    }
};

// The recovery files in `folder` (the locks beside them not counted).
QStringList RecoveryFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.wiederherstellung")}, QDir::Files);
}

// The work in the one recovery file of `folder`, once it is there.
RecoveredWork WrittenWork(const QString& folder)
{
    if (!QTest::qWaitFor([&] { return RecoveryFiles(folder).size() == 1; }, WriteWaitMs))
        qFatal("no recovery file was written");
    const ParsedRecoveryFile parsed =
        ParseRecoveryFile(FileBytes(QDir(folder).filePath(RecoveryFiles(folder).front())));
    if (!parsed.ok)
        qFatal("the recovery file is broken: %s", qPrintable(parsed.message));
    return parsed.work;
}

// Work a window left in `folder` when it was killed: its file, and no lock
// of a running window.
RecoveredWork LeftWork()
{
    RecoveredWork work;
    work.frames.frames = {{PatternWith({1, 10}), 40}, {PatternWith({15, 120}), 700}, {AllOn(), FrameMaxDurationMs}};
    work.frames.exportLine = "Waitms {ms}";
    work.frames.exportTemplate = ExportTemplate{{"// {count}"}, {"{lines}"}, {"// Ende"}};
    work.current = 1;
    work.file = QStringLiteral("/nirgends/muster.LED");
    work.sequenceFile = QStringLiteral("/nirgends/folge.LEDS");
    return work;
}

void Leave(const QString& folder, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    WriteBytes(QDir(folder).filePath(QStringLiteral("fenster-1.wiederherstellung")), bytes);
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    // $XDG_STATE_HOME, else ~/.local/state; a relative one is no state
    // folder.
    void keepsFilesInTheStateFolder_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/var/tmp/zustand") << "/var/tmp/zustand/Zelvan/zelvan";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/Zelvan/zelvan";
        QTest::newRow("relative") << QByteArray("zustand") << QDir::homePath() + "/.local/state/Zelvan/zelvan";
    }
    void keepsFilesInTheStateFolder()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_STATE_HOME");
        QCoreApplication::setOrganizationName(QStringLiteral("Zelvan"));
        QCoreApplication::setApplicationName(QStringLiteral("zelvan"));
        if (state.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", state);
        const QString found = RecoveryFolder();
        qputenv("XDG_STATE_HOME", before);
        QCOMPARE(found, folder);
    }

    // LEDs switched on two frames are in the file by the timer alone, the
    // current frame and all, and nothing was asked of the user.
    void writesChangesByItself()
    {
        QTemporaryDir state;
        RecoveringWindow window(state.path());
        window.ClickLed(15);
        window.Press(Qt::Key_N);
        window.ClickLed(120);
        window.ClickLed(7);
        const RecoveredWork work = WrittenWork(state.path());
        QCOMPARE(work.frames.frames.size(), std::size_t(2));
        QCOMPARE(work.frames.frames[0].pattern, PatternWith({15}));
        QCOMPARE(work.frames.frames[1].pattern, PatternWith({7, 120}));
        QCOMPARE(work.current, std::size_t(1));
        QCOMPARE(window.question.asked, 0);
        QVERIFY(window.report.messages.isEmpty());
    }

    // A file whose window is gone is offered; restored, every frame comes
    // back with its duration, export line, template, the current frame and
    // the files it came from, and closing asks before it is lost.
    void restoresWorkOfAWindowGone()
    {
        QTemporaryDir state;
        const RecoveredWork left = LeftWork();
        Leave(state.path(), RecoveryFileBytes(left));
        RecoveringWindow window(state.path(), true);
        QCOMPARE(window.question.asked, 1);
        QCOMPARE(window.Pattern(), PatternWith({15, 120}));
        QCOMPARE(window.Label2(), QDir::toNativeSeparators(left.file));

        window.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        QVERIFY(!window.main.close());
        QCOMPARE(window.dialog.closeQuestions, 1);
        QVERIFY(window.dialog.lastQuestionAboutSequence);

        // Saved as closing would save it, through the dialog: the sequence,
        // every frame of it.
        const QString saved = state.filePath(QStringLiteral("gerettet.LEDS"));
        window.dialog.sequenceSavePaths.enqueue(saved);
        window.Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.dialog.lastProposedFile, left.sequenceFile);
        QCOMPARE(FileBytes(saved), QByteArray::fromStdString(SequenceFileBytes(left.frames)));
    }

    // The current frame comes back as it was, shown in the window.
    void restoresTheCurrentFrame_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
    }
    void restoresTheCurrentFrame()
    {
        QFETCH(int, current);
        QTemporaryDir state;
        RecoveredWork left = LeftWork();
        left.current = std::size_t(current);
        Leave(state.path(), RecoveryFileBytes(left));
        RecoveringWindow window(state.path(), true);
        QCOMPARE(window.Pattern(), left.frames.frames[std::size_t(current)].pattern);
    }

    // Discarded, the work is gone: the file too, and the next start asks
    // nothing.
    void discardAsksNothingNextTime()
    {
        QTemporaryDir state;
        Leave(state.path(), RecoveryFileBytes(LeftWork()));
        {
            RecoveringWindow window(state.path(), false);
            QCOMPARE(window.question.asked, 1);
            QCOMPARE(window.Pattern(), LedPattern{});
            QTRY_VERIFY(RecoveryFiles(state.path()).isEmpty());
        }
        RecoveringWindow next(state.path());
        QCOMPARE(next.question.asked, 0);
    }

    // A file that cannot be read is kept, under another name, with its
    // bytes as they were; it is reported once and never asked about.
    void keepsABrokenFileAside()
    {
        QTemporaryDir state;
        const QByteArray broken = RecoveryFileBytes(LeftWork()).left(120);
        Leave(state.path(), broken);
        {
            RecoveringWindow window(state.path());
            QCOMPARE(window.question.asked, 0);
            QCOMPARE(window.report.messages.size(), 1);
            QVERIFY2(window.report.messages.front().contains(QStringLiteral("kann nicht gelesen werden")),
                     qPrintable(window.report.messages.front()));
            const QStringList aside = QDir(state.path()).entryList({QStringLiteral("*.unlesbar-*")}, QDir::Files);
            QCOMPARE(aside.size(), 1);
            QCOMPARE(FileBytes(state.filePath(aside.front())), broken);
        }
        RecoveringWindow next(state.path());
        QCOMPARE(next.question.asked, 0);
        QVERIFY(next.report.messages.isEmpty());
    }

    // Where no recovery file can be kept, the window says so once and goes
    // on as before.
    void reportsOnceWhereNoFileCanBeKept()
    {
        QTemporaryDir state;
        WriteBytes(state.filePath(QStringLiteral("datei")), "keine Ordner");
        RecoveringWindow window(state.filePath(QStringLiteral("datei/zustand")));
        window.ClickLed(15);
        window.Press(Qt::Key_N);
        window.ClickLed(16);
        QTest::qWait(2500);
        QCOMPARE(window.report.messages.size(), 1);
        QVERIFY2(window.report.messages.front().contains(QStringLiteral("gehen verloren")),
                 qPrintable(window.report.messages.front()));
        QCOMPARE(window.Pattern(), PatternWith({16}));
    }

    // Two windows at once: the second is not offered the first's file, and
    // each keeps its own work in a file of its own.
    void twoWindowsKeepTheirOwnFiles()
    {
        QTemporaryDir state;
        RecoveringWindow first(state.path());
        first.ClickLed(1);
        WrittenWork(state.path());
        RecoveringWindow second(state.path());
        QCOMPARE(second.question.asked, 0);
        second.ClickLed(2);
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles(state.path()).size(), 2, WriteWaitMs);
        QList<LedPattern> kept;
        for (const QString& name : RecoveryFiles(state.path()))
            kept.append(ParseRecoveryFile(FileBytes(state.filePath(name))).work.frames.frames.front().pattern);
        QVERIFY(kept.contains(PatternWith({1})));
        QVERIFY(kept.contains(PatternWith({2})));
    }

    // A window killed leaves its lock behind; the next start sees that its
    // window is gone and offers its file.
    void offersTheFileOfAKilledWindow()
    {
        QTemporaryDir state;
        const QString folder = state.filePath(QStringLiteral("Zelvan/zelvan"));
        QProcess killed;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
        killed.setProcessEnvironment(environment);
        killed.start(QStringLiteral(ZELVAN_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(killed.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(folder).filePath(QStringLiteral("fenster-1.lock"))), WriteWaitMs);
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("fenster-1.lock"))));
        Leave(folder, RecoveryFileBytes(LeftWork()));

        RecoveringWindow window(folder, true);
        QCOMPARE(window.question.asked, 1);
        QCOMPARE(window.Pattern(), PatternWith({15, 120}));
    }

    // A save that holds everything takes the file away; one that holds
    // less (one frame saved as a pattern of two) leaves it.
    void goesWithASaveThatHoldsEverything_data()
    {
        QTest::addColumn<bool>("twoFrames");
        QTest::addColumn<bool>("asSequence");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a pattern saved") << false << false << false;
        QTest::newRow("a sequence saved") << true << true << false;
        QTest::newRow("one frame of two saved as a pattern") << true << false << true;
    }
    void goesWithASaveThatHoldsEverything()
    {
        QFETCH(bool, twoFrames);
        QFETCH(bool, asSequence);
        QFETCH(bool, kept);
        QTemporaryDir state;
        RecoveringWindow window(state.path());
        window.ClickLed(15);
        if (twoFrames) {
            window.Press(Qt::Key_N);
            window.ClickLed(16);
        }
        WrittenWork(state.path());
        if (asSequence) {
            window.dialog.sequenceSavePaths.enqueue(state.filePath(QStringLiteral("folge.LEDS")));
            window.Press(Qt::Key_S);
        } else {
            window.dialog.savePaths.enqueue(state.filePath(QStringLiteral("muster")));
            window.Save();
        }
        QVERIFY(window.report.messages.isEmpty());
        if (kept) {
            QTest::qWait(500);
            QCOMPARE(RecoveryFiles(state.path()).size(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(RecoveryFiles(state.path()).isEmpty(), WriteWaitMs);
        }
    }

    // Closing: discarded, the file goes; cancelled, the window and its file
    // stay.
    void goesWithAClose_data()
    {
        QTest::addColumn<PatternDialog::CloseAnswer>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("discarded") << PatternDialog::CloseAnswer::Discard << false;
        QTest::newRow("cancelled") << PatternDialog::CloseAnswer::Cancel << true;
    }
    void goesWithAClose()
    {
        QFETCH(PatternDialog::CloseAnswer, answer);
        QFETCH(bool, kept);
        QTemporaryDir state;
        RecoveringWindow window(state.path());
        window.ClickLed(15);
        WrittenWork(state.path());
        window.dialog.closeAnswer = answer;
        QCOMPARE(window.main.close(), !kept);
        QCOMPARE(window.dialog.closeQuestions, 1);
        QCOMPARE(RecoveryFiles(state.path()).size(), kept ? 1 : 0);
    }

#ifdef Q_OS_UNIX
    // SIGTERM writes the file at once and then asks as closing does;
    // cancelled, the window stays with its work kept.
    void signalKeepsTheWorkAndAsks()
    {
        QTemporaryDir state;
        class SeeingDialog : public FakePatternDialog {
        public:
            QString folder;
            QStringList filesWhenAsked;
            CloseAnswer AskSaveBeforeClosing(bool aboutSequence) override
            {
                filesWhenAsked = RecoveryFiles(folder);
                return FakePatternDialog::AskSaveBeforeClosing(aboutSequence);
            }
        } dialog;
        dialog.folder = state.path();
        RecordingReport report;
        MainWindow main(dialog, report);
        FakeRecoveryQuestion question;
        Recovery recovery(main, state.path(), question, report);
        CloseOnSignal endBySignal(main, [&recovery] { recovery.WriteNow(); });
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        recovery.Start();
        QTest::mouseClick(main.findChild<QWidget*>(QStringLiteral("LedGrid")), Qt::LeftButton, {},
                          main.findChild<LedToggle*>(QStringLiteral("Check15"))->Place().center());
        QVERIFY(RecoveryFiles(state.path()).isEmpty());
        std::raise(SIGTERM);
        QTRY_COMPARE(dialog.closeQuestions, 1);
        QCOMPARE(dialog.filesWhenAsked.size(), 1);
        QVERIFY(main.isVisible());
        const ParsedRecoveryFile parsed = ParseRecoveryFile(FileBytes(state.filePath(dialog.filesWhenAsked.front())));
        QCOMPARE(parsed.work.frames.frames.front().pattern, PatternWith({15}));
    }
#endif
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
