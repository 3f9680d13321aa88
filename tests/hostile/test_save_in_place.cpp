// A pattern file that may be written, in a folder that takes no new file (a
// shared folder whose files the user may change, but not add to): the save
// writes the file in place instead of failing for want of a temporary file
// beside it. A file that may not be written stays as it was.
#include "FolderSnapshot.h"
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Root may add files to any folder, so as root the save runs as this
// unprivileged user ("nobody" on Debian) in a child process.
constexpr uid_t Unprivileged = 65534;
constexpr gid_t UnprivilegedGroup = 65534;

const QByteArray OldBytes = QByteArray(" 1\r\n 2\r\n").append(QByteArray(" 0\r\n").repeated(22)) + "\r\n";
const ByteList NewList{" 5", " 0", " 7"};

struct SaveAnswer {
    WriteOutcome outcome;
    QString cannotDropRoot;  // set when root could not become the unprivileged user
};

// Saves `name` inside `folder` as the unprivileged user: the child enters the
// folder first, so that the folders above it need not be open to that user.
SaveAnswer SaveAsUnprivileged(const QString& folder, const QString& name)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {{}, QStringLiteral("no pipe: %1").arg(std::strerror(errno))};
    const pid_t child = ::fork();
    if (child < 0)
        return {{}, QStringLiteral("no child process: %1").arg(std::strerror(errno))};
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer;
        if (::chdir(QFile::encodeName(folder).constData()) != 0 || ::setgroups(0, nullptr) != 0
            || ::setgid(UnprivilegedGroup) != 0 || ::setuid(Unprivileged) != 0) {
            answer = "drop:" + QByteArray(std::strerror(errno));
        } else {
            const WriteOutcome outcome = WritePatternFile(name, NewList);
            answer = (outcome.ok ? "ok:" : "failed:") + outcome.message.toUtf8();
        }
        const bool sent = ::write(channel[1], answer.constData(), static_cast<size_t>(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    const qsizetype colon = answer.indexOf(':');
    const QString kind = QString::fromUtf8(answer.left(colon));
    const QString text = QString::fromUtf8(answer.mid(colon + 1));
    if (kind == QLatin1String("drop"))
        return {{}, QStringLiteral("root cannot become user %1 here: %2").arg(Unprivileged).arg(text)};
    if (kind != QLatin1String("ok") && kind != QLatin1String("failed"))
        return {{false, QStringLiteral("the saving child process gave no answer")}, {}};
    return {{kind == QLatin1String("ok"), text}, {}};
}

} // namespace

class SaveInPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void savesIntoAFolderThatTakesNoNewFile_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("writable file: written in place") << true;
        QTest::newRow("read-only file: refused, kept") << false;
    }

    void savesIntoAFolderThatTakesNoNewFile()
    {
        QFETCH(bool, fileWritable);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.filePath(QStringLiteral("gesperrt"));
        const QString name = QStringLiteral("muster.LED");
        const QString path = folder + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(folder));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(OldBytes), OldBytes.size());
        }
        const QByteArray nativeFolder = QFile::encodeName(folder);
        const QByteArray nativePath = QFile::encodeName(path);
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            QVERIFY(::chown(nativeFolder.constData(), Unprivileged, UnprivilegedGroup) == 0);
            QVERIFY(::chown(nativePath.constData(), Unprivileged, UnprivilegedGroup) == 0);
        }
        QVERIFY(::chmod(nativePath.constData(), fileWritable ? 0644 : 0444) == 0);
        QVERIFY(::chmod(nativeFolder.constData(), 0555) == 0);

        SaveAnswer answer;
        if (asRoot)
            answer = SaveAsUnprivileged(folder, name);
        else
            answer.outcome = WritePatternFile(path, NewList);
        const auto after = FolderSnapshot(folder);
        QVERIFY(::chmod(nativeFolder.constData(), 0755) == 0);
        if (!answer.cannotDropRoot.isEmpty())
            QSKIP(qPrintable(answer.cannotDropRoot));

        QCOMPARE(answer.outcome.ok, fileWritable);
        if (!fileWritable) {
            QVERIFY2(answer.outcome.message.contains(QStringLiteral("kann nicht geschrieben werden")),
                     qPrintable(answer.outcome.message));
            QVERIFY2(answer.outcome.message.contains(name), qPrintable(answer.outcome.message));
        }
        // Only the pattern file, no temporary file beside it.
        const QMap<QString, QByteArray> expected{{name, fileWritable ? PatternFileBytes(NewList) : OldBytes}};
        QCOMPARE(after, expected);
    }
};

QTEST_GUILESS_MAIN(SaveInPlaceTest)
#include "test_save_in_place.moc"
