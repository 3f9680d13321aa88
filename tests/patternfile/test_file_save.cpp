// A save beside its target: nothing of it shows in the folder until it is
// complete, it then takes the old file's place with the old file's
// permissions, through any link to it, and a save that fails or is given up
// leaves the old file as it was and nothing beside it.
#include "FileSave.h"
#include "PatternFile.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray OldBytes = " 1\r\n 2\r\n";

// What a folder holds, by name, dot files included; nothing is opened, so a
// FIFO among them cannot hold the test up.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The permission bits of what the path names, links followed; lstat() for
// the link itself.
mode_t ModeAt(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(0);
}

bool IsLink(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Files of this process may grow to `bytes` at most while it lives; a
// longer write fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    bool Set() const { return set_; }

private:
    rlimit before_ {};
    void (*signalBefore_)(int) = nullptr;
    bool set_ = false;
};

} // namespace

class FileSaveTest : public QObject {
    Q_OBJECT

private slots:
    // While a save is written the folder holds the old file alone, as it
    // was; once committed, the new bytes and nothing beside them.
    void aSaveInProgressShowsNothingBesideTheTarget()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        {
            FileSave save(target);
            QCOMPARE(save.Open(), QString());
            save.Device().write(" 3\r\n");
            QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
            QCOMPARE(Read(target), OldBytes);
            QCOMPARE(save.Commit(), QString());
        }
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Read(target), QByteArray(" 3\r\n"));
    }

    // A save given up before its commit, as a cancelled export is.
    void aSaveGivenUpLeavesTheOldFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        {
            FileSave save(target);
            QCOMPARE(save.Open(), QString());
            save.Device().write(" 3\r\n");
        }
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Read(target), OldBytes);
    }

    void oldFilesPermissionsAreKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("only the owner's") << 0600;
        QTest::newRow("the group may read") << 0640;
        QTest::newRow("the group may write") << 0664;
        QTest::newRow("read only for everyone") << 0444;
        QTest::newRow("executable") << 0755;
    }

    void oldFilesPermissionsAreKept()
    {
        QFETCH(int, mode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(mode)), 0);
        // A file its owner may not write is saved beside it all the same by
        // root only; anyone else is told why not.
        const bool writable = (mode & 0200) != 0 || ::geteuid() == 0;

        const WriteOutcome outcome = WritePatternFile(target, {" 9"});

        QCOMPARE(outcome.ok, writable);
        QCOMPARE(ModeAt(target), static_cast<mode_t>(mode));
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Read(target).startsWith(" 9\r\n"), writable);
    }

    // A new file gets what the user's umask leaves of read and write for all.
    void aNewFileGetsTheUsualPermissions()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const mode_t mask = ::umask(027);
        const QString message = WriteFileBytes(folder.filePath(QStringLiteral("neu.txt")), "Leds(1) = 0\r\n");
        ::umask(mask);
        QCOMPARE(message, QString());
        QCOMPARE(ModeAt(folder.filePath(QStringLiteral("neu.txt"))), mode_t(0640));
    }

    // The file a link names gets the bytes, with its own permissions; the
    // link stays a link, also where it leads through another.
    void aLinkIsFollowed_data()
    {
        QTest::addColumn<QStringList>("links");  // each a link to the next, the last to the file
        QTest::newRow("one link") << QStringList{QStringLiteral("muster.LED")};
        QTest::newRow("a link to a link") << QStringList{QStringLiteral("muster.LED"), QStringLiteral("zwischen.LED")};
    }

    void aLinkIsFollowed()
    {
        QFETCH(QStringList, links);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("echt")));
        const QString file = folder.filePath(QStringLiteral("echt/datei.LED"));
        QVERIFY(WriteFile(file, OldBytes));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        QStringList targets = links.mid(1);
        targets.append(QStringLiteral("echt/datei.LED"));
        for (qsizetype at = 0; at < links.size(); ++at)
            QCOMPARE(::symlink(QFile::encodeName(targets[at]).constData(),
                               QFile::encodeName(folder.filePath(links[at])).constData()),
                     0);

        QVERIFY(WritePatternFile(folder.filePath(links.front()), {" 9"}).ok);

        for (qsizetype at = 0; at < links.size(); ++at) {
            QVERIFY(IsLink(folder.filePath(links[at])));
            QCOMPARE(QFile::symLinkTarget(folder.filePath(links[at])), folder.filePath(targets[at]));
        }
        QVERIFY(Read(file).startsWith(" 9\r\n"));
        QCOMPARE(ModeAt(file), mode_t(0640));
        QCOMPARE(Names(folder.filePath(QStringLiteral("echt"))), QStringList{QStringLiteral("datei.LED")});
    }

    // A write the system refuses part-way (here: longer than this process
    // may make a file) gives its reason and leaves the old file whole.
    void aFailedWriteLeavesTheOldFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        QString message;
        {
            const FileSizeLimit limit(1024);
            QVERIFY(limit.Set());
            message = WriteFileBytes(target, QByteArray(4096, '1'));
        }
        QCOMPARE(message, SystemErrorText(EFBIG));
        QCOMPARE(Read(target), OldBytes);
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
    }

    // A FIFO put at the path while the new bytes were written is not
    // replaced by them.
    void fifoPutInPlaceDuringTheSaveStays()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        {
            FileSave save(target);
            QCOMPARE(save.Open(), QString());
            save.Device().write(" 3\r\n");
            QVERIFY(QFile::remove(target));
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            QCOMPARE(save.Commit(), NotARegularFileReason());
        }
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
    }
};

QTEST_GUILESS_MAIN(FileSaveTest)
#include "test_file_save.moc"
