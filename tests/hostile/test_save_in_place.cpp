// A folder that takes no new file (a shared folder whose files the user may
// change, but not add to): a writable file there is saved in place instead
// of failing for want of a file beside it, and the old file survives a save
// that does not fit and a kill in the middle. Each refusal names the
// system's reason.
#include "FileSave.h"
#include "FolderSnapshot.h"
#include "FullDevice.h"
#include "PatternFile.h"
#include "RegularFile.h"
#include "SequenceFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Root may add files to any folder, so as root the save runs as this
// unprivileged user ("nobody" on Debian) in a child process.
constexpr uid_t Unprivileged = 65534;
constexpr gid_t UnprivilegedGroup = 65534;
const QString Name = QStringLiteral("folge.LEDS");

const QByteArray OldBytes = QByteArray(" 1\r\n 2\r\n").append(QByteArray(" 0\r\n").repeated(22)) + "\r\n";
const ByteList NewList{" 5", " 0", " 7"};

Sequence Frames(int count)
{
    Sequence sequence;
    sequence.frames.clear();
    for (int index = 0; index < count; ++index) {
        SequenceFrame frame;
        frame.durationMs = 200 + index % 1000;
        for (int led = 0; led < LedCount; led += 1 + index % 3)
            frame.pattern[static_cast<std::size_t>(led)] = true;
        sequence.frames.push_back(frame);
    }
    return sequence;
}

QByteArray Bytes(const Sequence& sequence)
{
    return QByteArray::fromStdString(SequenceFileBytes(sequence));
}

struct Child {
    pid_t pid = -1;
    int answers = -1;        // what the child writes, until it ends
    QString cannotDropRoot;  // set when root could not become the unprivileged user
};

// Runs `work` in a child process inside `folder` (entered first, so that the
// folders above it need not be open), as the unprivileged user when root.
// What `work` gives goes back through a pipe.
Child StartInFolder(const QString& folder, const std::function<void(int answers)>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {-1, -1, QStringLiteral("no pipe: %1").arg(std::strerror(errno))};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {-1, -1, QStringLiteral("no child process: %1").arg(std::strerror(errno))};
    if (pid == 0) {
        ::close(channel[0]);
        const bool asRoot = ::geteuid() == 0;
        if (::chdir(QFile::encodeName(folder).constData()) != 0
            || (asRoot && (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedGroup) != 0 || ::setuid(Unprivileged) != 0))) {
            const QByteArray answer = "drop:" + QByteArray(std::strerror(errno));
            ::_exit(::write(channel[1], answer.constData(), size_t(answer.size())) == answer.size() ? 0 : 1);
        }
        work(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    return {pid, channel[0], {}};
}

QByteArray ReadToEnd(Child& child)
{
    QByteArray answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(child.answers, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(child.answers);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (answer.startsWith("drop:"))
        child.cannotDropRoot = QStringLiteral("root cannot become user %1 here: %2").arg(Unprivileged).arg(QString::fromUtf8(answer.mid(5)));
    return answer;
}

void Send(int answers, const QByteArray& answer)
{
    if (::write(answers, answer.constData(), size_t(answer.size())) != answer.size())
        ::_exit(1);
}

// "ok:" or "failed:" and the message.
void SendOutcome(int answers, const WriteOutcome& outcome)
{
    Send(answers, (outcome.ok ? "ok:" : "failed:") + outcome.message.toUtf8());
}

bool WriteOld(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder (and the old file, where there is one) given to the user who
// saves, then closed to new files.
void CloseToNewFiles(const QString& folder, const QString& file, mode_t fileMode)
{
    const QByteArray nativeFolder = QFile::encodeName(folder);
    const QByteArray nativePath = QFile::encodeName(file);
    const bool asRoot = ::geteuid() == 0;
    const bool fileThere = QFile::exists(file);
    if (asRoot) {
        QVERIFY(::chown(nativeFolder.constData(), Unprivileged, UnprivilegedGroup) == 0);
        if (fileThere)
            QVERIFY(::chown(nativePath.constData(), Unprivileged, UnprivilegedGroup) == 0);
    }
    if (fileThere)
        QVERIFY(::chmod(nativePath.constData(), fileMode) == 0);
    QVERIFY(::chmod(nativeFolder.constData(), 0555) == 0);
}

void OpenToNewFiles(const QString& folder)
{
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
}

} // namespace

class SaveInPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void savesIntoAFolderThatTakesNoNewFile_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("writable file: written in place") << true << true;
        QTest::newRow("read-only file: refused, kept") << true << false;
        QTest::newRow("new file: refused") << false << false;
    }

    void savesIntoAFolderThatTakesNoNewFile()
    {
        QFETCH(bool, fileThere);
        QFETCH(bool, fileWritable);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.filePath(QStringLiteral("gesperrt"));
        const QString name = QStringLiteral("muster.LED");
        const QString path = folder + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(folder));
        if (fileThere)
            QVERIFY(WriteOld(path, OldBytes));
        CloseToNewFiles(folder, path, fileWritable ? 0644 : 0444);
        QCOMPARE(SavesInPlace(path), fileThere && fileWritable && ::geteuid() != 0);

        Child child = StartInFolder(folder, [&name](int answers) {
            Send(answers, SavesInPlace(name) ? "in place:" : "beside:");
            SendOutcome(answers, WritePatternFile(name, NewList));
        });
        const QByteArray answer = ReadToEnd(child);
        const auto after = FolderSnapshot(folder);
        OpenToNewFiles(folder);
        if (!child.cannotDropRoot.isEmpty())
            QSKIP(qPrintable(child.cannotDropRoot));

        QCOMPARE(answer.startsWith(fileWritable ? "in place:ok:" : "beside:failed:"), true);
        if (!fileWritable) {
            const QString message = QString::fromUtf8(answer);
            QVERIFY2(message.contains(QStringLiteral("kann nicht geschrieben werden: ") + SystemErrorText(EACCES)), qPrintable(message));
            QVERIFY2(message.contains(name), qPrintable(message));
        }
        // Only the pattern file, no temporary file beside it.
        QMap<QString, QByteArray> expected;
        if (fileThere)
            expected.insert(name, fileWritable ? PatternFileBytes(NewList) : OldBytes);
        QCOMPARE(after, expected);
    }

    // A 10 000-frame sequence over a shorter one with too little space for
    // the difference: refused before any old byte is touched, for want of
    // space, in the system's words.
    void inPlaceSaveThatDoesNotFitKeepsTheOldFile()
    {
        FullDevice device(1024 * 1024);
        if (!device.Unavailable().isEmpty())
            QSKIP(qPrintable(device.Unavailable()));
        QVERIFY(::chmod(QFile::encodeName(device.Path()).constData(), 0755) == 0);
        const QString folder = device.FilePath(QStringLiteral("gesperrt"));
        const QString path = folder + QLatin1Char('/') + Name;
        QVERIFY(QDir().mkpath(folder));
        const QByteArray oldBytes = Bytes(Frames(8000));
        const Sequence longest = Frames(SequenceMaxFrames);
        QVERIFY(WriteOld(path, oldBytes));
        // Half of what the longer file needs beyond the old one stays free.
        struct statvfs space {};
        QCOMPARE(::statvfs(QFile::encodeName(device.Path()).constData(), &space), 0);
        const qint64 free = qint64(space.f_bavail) * qint64(space.f_bsize);
        const qint64 left = (Bytes(longest).size() - oldBytes.size()) / 2;
        QFile filler(device.FilePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(free - left, 'f')), free - left);
        filler.close();
        CloseToNewFiles(folder, path, 0644);

        Child child = StartInFolder(folder, [&longest](int answers) { SendOutcome(answers, WriteSequenceFile(Name, longest)); });
        const QString answer = QString::fromUtf8(ReadToEnd(child));
        const auto after = FolderSnapshot(folder);
        OpenToNewFiles(folder);
        if (!child.cannotDropRoot.isEmpty())
            QSKIP(qPrintable(child.cannotDropRoot));

        QVERIFY2(answer.startsWith(QStringLiteral("failed:")), qPrintable(answer));
        QVERIFY2(answer.endsWith(QStringLiteral("kann nicht geschrieben werden: ") + SystemErrorText(ENOSPC)), qPrintable(answer));
        QCOMPARE(after, (QMap<QString, QByteArray>{{Name, oldBytes}}));
    }

    // Killed while the new bytes of a 10 000-frame sequence are being
    // written in place: the old file is as it was.
    void killDuringAnInPlaceSaveKeepsTheOldFile()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.filePath(QStringLiteral("gesperrt"));
        const QString path = folder + QLatin1Char('/') + Name;
        QVERIFY(QDir().mkpath(folder));
        const QByteArray oldBytes = Bytes(Frames(5000));
        QVERIFY(WriteOld(path, oldBytes));
        CloseToNewFiles(folder, path, 0644);

        const QByteArray newBytes = Bytes(Frames(SequenceMaxFrames));
        Child child = StartInFolder(folder, [&newBytes](int answers) {
            FileSave save(Name);
            if (!save.Open().isEmpty() || !save.InPlace())
                ::_exit(1);
            // Half of the lines, as a writer that takes its time gives them;
            // then the kill.
            const QByteArray half = newBytes.left(newBytes.size() / 2);
            for (qsizetype at = 0; at < half.size(); at += 4096)
                save.Device().write(half.mid(at, 4096));
            Send(answers, "h");
            for (;;)
                ::pause();
        });
        char sign = 0;
        const bool halfway = ::read(child.answers, &sign, 1) == 1 && sign == 'h';
        ::kill(child.pid, SIGKILL);
        ReadToEnd(child);
        const auto after = FolderSnapshot(folder);
        OpenToNewFiles(folder);
        if (!child.cannotDropRoot.isEmpty())
            QSKIP(qPrintable(child.cannotDropRoot));
        QVERIFY2(halfway, "the save did not begin in place");
        QCOMPARE(after, (QMap<QString, QByteArray>{{Name, oldBytes}}));
    }
};

QTEST_GUILESS_MAIN(SaveInPlaceTest)
#include "test_save_in_place.moc"
