// The partial file a save writes beside its target: found by its name, kept
// while a save holds it, removed by the next save into the folder once its
// writer is gone, and taken away on request while a save is in progress.
#include "FileSave.h"
#include "PatternFile.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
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

QStringList PartialFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".zelvan-save-*.part")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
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

// A file of the partial files' kind as a save that is still running holds it.
class HeldByARunningSave {
public:
    explicit HeldByARunningSave(const QString& path)
        : descriptor_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600))
    {
        locked_ = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) == 0;
    }
    ~HeldByARunningSave()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    bool Locked() const { return locked_; }

private:
    int descriptor_;
    bool locked_ = false;
};

enum class Entry { File, HeldFile, Folder, LinkToFile, Fifo };

} // namespace

Q_DECLARE_METATYPE(Entry)

class PartialSaveTest : public QObject {
    Q_OBJECT

private slots:
    // While a save is written exactly one partial file stands beside the
    // target, of the kind the clean-up knows; none is left after it.
    void aSaveInProgressHasOnePartialFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WriteFile(target, OldBytes));
        {
            FileSave save(target);
            QCOMPARE(save.Open(), QString());
            QCOMPARE(PartialFiles(folder.path()).size(), 1);
            save.Device().write(" 3\r\n");
            QCOMPARE(save.Commit(), QString());
        }
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Read(target), QByteArray(" 3\r\n"));
    }

    // Which entries of a folder the next save removes: only regular files
    // with a partial file's name that no save holds.
    void leftPartialFilesAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a save cut short") << QStringLiteral(".zelvan-save-Ab12Cd.part") << Entry::File << true;
        QTest::newRow("held by a running save") << QStringLiteral(".zelvan-save-Ef34Gh.part") << Entry::HeldFile << false;
        QTest::newRow("without the dot") << QStringLiteral("zelvan-save-Ab12Cd.part") << Entry::File << false;
        QTest::newRow("another ending") << QStringLiteral(".zelvan-save-Ab12Cd.tmp") << Entry::File << false;
        QTest::newRow("nothing between") << QStringLiteral(".zelvan-save-.part") << Entry::File << false;
        QTest::newRow("the user's own file") << QStringLiteral("muster.LED.part") << Entry::File << false;
        QTest::newRow("a folder") << QStringLiteral(".zelvan-save-Ab12Cd.part") << Entry::Folder << false;
        QTest::newRow("a link to a file") << QStringLiteral(".zelvan-save-Ab12Cd.part") << Entry::LinkToFile << false;
        QTest::newRow("a FIFO") << QStringLiteral(".zelvan-save-Ab12Cd.part") << Entry::Fifo << false;
    }

    void leftPartialFilesAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(Entry, entry);
        QFETCH(bool, removed);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(name);
        const QString linked = folder.filePath(QStringLiteral("verlinkt.LED"));
        std::unique_ptr<HeldByARunningSave> held;
        switch (entry) {
        case Entry::File:
            QVERIFY(WriteFile(path, "halb"));
            break;
        case Entry::HeldFile:
            held = std::make_unique<HeldByARunningSave>(path);
            QVERIFY(held->Locked());
            break;
        case Entry::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Entry::LinkToFile:
            QVERIFY(WriteFile(linked, OldBytes));
            QVERIFY(QFile::link(linked, path));
            break;
        case Entry::Fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        }
        const QStringList before = Names(folder.path());

        QVERIFY(WritePatternFile(folder.filePath(QStringLiteral("muster.LED")), {" 1"}).ok);

        QStringList expected = before;
        if (removed)
            expected.removeOne(name);
        expected.append(QStringLiteral("muster.LED"));
        expected.sort();
        QCOMPARE(Names(folder.path()), expected);
        if (entry == Entry::LinkToFile) {
            QCOMPARE(QFileInfo(path).symLinkTarget(), linked);
            QCOMPARE(Read(linked), OldBytes);
        }
    }

    // What a signal handler calls: every save in progress loses its partial
    // file, fails, and leaves its old file as it was.
    void removePartialSaveTakesAwayEverySaveInProgress()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        const QString firstTarget = first.filePath(QStringLiteral("muster.LED"));
        const QString secondTarget = second.filePath(QStringLiteral("folge.LEDS"));
        QVERIFY(WriteFile(firstTarget, OldBytes));
        FileSave firstSave(firstTarget);
        FileSave secondSave(secondTarget);
        QCOMPARE(firstSave.Open(), QString());
        QCOMPARE(secondSave.Open(), QString());
        firstSave.Device().write(" 5\r\n");
        secondSave.Device().write("neu");

        RemovePartialSave();

        QCOMPARE(Names(first.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Names(second.path()), QStringList());
        QVERIFY(!firstSave.Commit().isEmpty());
        QVERIFY(!secondSave.Commit().isEmpty());
        QCOMPARE(Read(firstTarget), OldBytes);
        QCOMPARE(Names(first.path()), QStringList{QStringLiteral("muster.LED")});
        QCOMPARE(Names(second.path()), QStringList());
    }

    // A save that is done is no longer taken away: its file stays.
    void removePartialSaveLeavesFinishedSaves()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(WritePatternFile(target, {" 7"}).ok);
        RemovePartialSave();
        QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("muster.LED")});
        QVERIFY(Read(target).startsWith(" 7\r\n"));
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

QTEST_GUILESS_MAIN(PartialSaveTest)
#include "test_partial_saves.moc"
