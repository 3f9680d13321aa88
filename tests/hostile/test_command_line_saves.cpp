// The pictures zelvan writes from the command line, when the run is cut
// short, when the disk is full and when the path is no file to replace:
// nothing of the new file is left behind, the old file stays as it was, and standard
// error holds the German message alone.
#include "FileName.h"
#include "FolderSnapshot.h"
#include "FullDevice.h"
#include "PatternFile.h"
#include "RegularFile.h"
#include "SequenceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LongWait = 60000;
const QByteArray OldBytes = "alt";

// Enough frames that the export is seen writing for a while; the tests stop
// it there (SIGSTOP), so that it cannot finish before what they send.
Sequence Long()
{
    Sequence sequence;
    sequence.frames.resize(4000);
    for (std::size_t index = 0; index < sequence.frames.size(); ++index)
        for (std::size_t led = index % 7; led < LedCount; led += 1 + index % 5)
            sequence.frames[index].pattern[led] = true;
    return sequence;
}

struct Finished {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString err;
};

// No platform and no display of any kind, as a script runs it.
void Prepare(QProcess& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
}

Finished WaitFor(QProcess& process)
{
    if (!process.waitForFinished(LongWait))
        return {};
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

Finished Run(const QStringList& arguments)
{
    QProcess process;
    Prepare(process);
    process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
    return WaitFor(process);
}

QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The files in the folder, other than the picture, that the run has open
// and that hold bytes already: the new picture, which has no name in the
// folder until it is complete.
QStringList FilesBeingWritten(const QProcess& process, const QString& folder)
{
    QStringList written;
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(process.processId());
    for (const QFileInfo& descriptor : QDir(descriptors).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = descriptor.symLinkTarget();
        struct stat status {};
        if (target.startsWith(folder + QLatin1Char('/')) && !target.endsWith(QStringLiteral("/bild.gif"))
            && ::stat(QFile::encodeName(descriptor.filePath()).constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_size > 0)
            written.append(target);
    }
    return written;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sends the signal to the run, only while it is running: a process id of 0
// would reach the whole process group, the test's own included.
bool Send(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    return process.state() == QProcess::Running && pid > 0 && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

// Stops the run and waits until it has stopped; false when it ended first.
// The run is left for QProcess to collect when it ends.
bool Stop(const QProcess& process)
{
    if (!Send(process, SIGSTOP))
        return false;
    siginfo_t info {};
    return ::waitid(P_PID, static_cast<id_t>(process.processId()), &info, WSTOPPED | WEXITED | WNOWAIT) == 0
        && info.si_code == CLD_STOPPED;
}

void DefaultSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t TypeAt(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

QString CannotBeWritten(const QString& what, const QString& path, const QString& reason)
{
    return QStringLiteral("%1 %2 kann nicht geschrieben werden: %3\n").arg(what, QuotedFileName(path), reason);
}

} // namespace

class CommandLineSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir inputs_;
    QString sequence_;
    QString pattern_;

    // An export of the long sequence into `folder`, with an old picture
    // there, held stopped once its new picture there holds bytes; where the
    // run has that file, or nothing when it was never seen.
    QString StartLongExport(QProcess& process, const QString& folder)
    {
        if (!WriteFile(QDir(folder).filePath(QStringLiteral("bild.gif")), OldBytes))
            return {};
        Prepare(process);
        // As a shell in the foreground starts it, whatever started the test:
        // a background job of a script has SIGINT ignored. A test that sets
        // a modifier of its own does the same in it.
        if (!process.childProcessModifier())
            process.setChildProcessModifier(DefaultSignals);
        process.start(QStringLiteral(ZELVAN_EXECUTABLE),
                      {QStringLiteral("--gif"), QDir(folder).filePath(QStringLiteral("bild.gif")), sequence_});
        if (!process.waitForStarted(LongWait))
            return {};
        // Looked at once more after the stop: the export was still writing.
        if (!QTest::qWaitFor([&] { return FilesBeingWritten(process, folder).size() == 1; }, LongWait) || !Stop(process))
            return {};
        const QStringList written = FilesBeingWritten(process, folder);
        return written.size() == 1 ? written.front() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(inputs_.isValid());
        sequence_ = inputs_.filePath(QStringLiteral("folge.LEDS"));
        pattern_ = inputs_.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteSequenceFile(sequence_, Long()).ok);
        QVERIFY(WritePatternFile(pattern_, {" 1", " 2"}).ok);
    }

    // Ctrl+C, a kill and a closed terminal in the middle of an export: the
    // program ends by that signal, as the shell expects, with nothing of the
    // new picture left and the old picture as it was.
    void interruptedExportLeavesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void interruptedExportLeavesNothing()
    {
        QFETCH(int, signal);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        QVERIFY(!StartLongExport(process, folder.path()).isEmpty());

        QVERIFY(Send(process, signal));
        QVERIFY(Send(process, SIGCONT));
        const Finished finished = WaitFor(process);

        QCOMPARE(finished.status, QProcess::CrashExit);
        QCOMPARE(finished.code, signal);
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("bild.gif")});
        QCOMPARE(Read(folder.filePath(QStringLiteral("bild.gif"))), OldBytes);
    }

    // Started to ignore a closed terminal (nohup), the export goes on to the
    // end.
    void ignoredHangUpLetsTheExportFinish()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        process.setChildProcessModifier([] {
            DefaultSignals();
            std::signal(SIGHUP, SIG_IGN);
        });
        QVERIFY(!StartLongExport(process, folder.path()).isEmpty());

        QVERIFY(Send(process, SIGHUP));
        QVERIFY(Send(process, SIGCONT));
        const Finished finished = WaitFor(process);

        QCOMPARE(finished.status, QProcess::NormalExit);
        QCOMPARE(finished.code, 0);
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("bild.gif")});
        QVERIFY(Read(folder.filePath(QStringLiteral("bild.gif"))).startsWith("GIF89a"));
    }

    // A kill no program can catch leaves nothing of the new picture either;
    // the next save into the folder goes as usual.
    void killedExportLeavesNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        QVERIFY(!StartLongExport(process, folder.path()).isEmpty());

        QVERIFY(Send(process, SIGKILL));
        QCOMPARE(WaitFor(process).status, QProcess::CrashExit);
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("bild.gif")});
        QCOMPARE(Read(folder.filePath(QStringLiteral("bild.gif"))), OldBytes);

        const Finished next = Run({QStringLiteral("--png"), folder.filePath(QStringLiteral("bild.png")), pattern_});
        QCOMPARE(next.status, QProcess::NormalExit);
        QCOMPARE(next.code, 0);
        QCOMPARE(Names(folder.path()), (QStringList{QStringLiteral("bild.gif"), QStringLiteral("bild.png")}));
        QCOMPARE(Read(folder.filePath(QStringLiteral("bild.gif"))), OldBytes);
    }

    // A save into the folder while another run is still writing there
    // leaves that run's work alone, and both pictures are made.
    void exportInProgressGoesOnBesideAnotherSave()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        QVERIFY(!StartLongExport(process, folder.path()).isEmpty());

        const Finished other = Run({QStringLiteral("--png"), folder.filePath(QStringLiteral("bild.png")), pattern_});
        QCOMPARE(other.code, 0);
        QCOMPARE(Names(folder.path()), (QStringList{QStringLiteral("bild.gif"), QStringLiteral("bild.png")}));
        QCOMPARE(Read(folder.filePath(QStringLiteral("bild.gif"))), OldBytes);

        QVERIFY(Send(process, SIGCONT));
        const Finished finished = WaitFor(process);
        QCOMPARE(finished.status, QProcess::NormalExit);
        QCOMPARE(finished.code, 0);
        QCOMPARE(Names(folder.path()), (QStringList{QStringLiteral("bild.gif"), QStringLiteral("bild.png")}));
        const QByteArray gif = Read(folder.filePath(QStringLiteral("bild.gif")));
        QVERIFY(gif.startsWith("GIF89a"));
        QVERIFY(gif.endsWith(';'));
    }

    // On a full disk the message is the German one alone: no line of the
    // picture libraries' own beside it.
    void fullDiskGivesTheGermanReasonAlone_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("what");
        QTest::newRow("PNG") << QStringLiteral("--png") << QStringLiteral("bild.png") << QStringLiteral("Das Bild");
        QTest::newRow("GIF") << QStringLiteral("--gif") << QStringLiteral("bild.gif") << QStringLiteral("Die Animation");
    }

    void fullDiskGivesTheGermanReasonAlone()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QString, what);

        FullDevice device;
        if (!device.Unavailable().isEmpty())
            QSKIP(qPrintable(device.Unavailable()));
        const QString path = device.FilePath(name);
        QVERIFY(WriteFile(path, OldBytes));
        QVERIFY(device.FillUp());
        const auto before = FolderSnapshot(device.Path());

        const Finished finished = Run({option, path, QStringLiteral("--scale"), QStringLiteral("8"), pattern_});

        QCOMPARE(finished.status, QProcess::NormalExit);
        QCOMPARE(finished.code, 1);
        QCOMPARE(finished.err, CannotBeWritten(what, path, SystemErrorText(ENOSPC)));
        QCOMPARE(FolderSnapshot(device.Path()), before);
    }

    // A FIFO, or a link to a device, is refused as it would be for a load,
    // and stays what it is. The device is /dev/null, and is only looked at.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("what");
        QTest::newRow("PNG onto a FIFO") << QStringLiteral("--png") << true << QStringLiteral("Das Bild");
        QTest::newRow("GIF onto a FIFO") << QStringLiteral("--gif") << true << QStringLiteral("Die Animation");
        QTest::newRow("PNG onto a link to /dev/null") << QStringLiteral("--png") << false << QStringLiteral("Das Bild");
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, option);
        QFETCH(bool, fifo);
        QFETCH(QString, what);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("bild"));
        const QByteArray native = QFile::encodeName(path);
        QCOMPARE(fifo ? ::mkfifo(native.constData(), 0600) : ::symlink("/dev/null", native.constData()), 0);

        const Finished finished = Run({option, path, pattern_});

        QCOMPARE(finished.status, QProcess::NormalExit);
        QCOMPARE(finished.code, 1);
        QCOMPARE(finished.err, CannotBeWritten(what, path, NotARegularFileReason()));
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("bild")});
        QCOMPARE(TypeAt(path), fifo ? mode_t(S_IFIFO) : mode_t(S_IFCHR));
        QCOMPARE(TypeAt(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    }
};

QTEST_GUILESS_MAIN(CommandLineSaveTest)
#include "test_command_line_saves.moc"
