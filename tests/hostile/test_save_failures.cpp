// A pattern or sequence file that cannot be written: the write says so with a message
// that names the file, and leaves every file as it was, also for root. What
// is not a regular file is never written or replaced, also through a link.
#include "Encoding.h"
#include "FailingSave.h"
#include "FileSave.h"
#include "FolderSnapshot.h"
#include "PatternFile.h"
#include "PictureExport.h"
#include "RegularFile.h"
#include "SequenceFile.h"

#include <cerrno>
#include <functional>
#include <locale.h>

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every kind of file the program writes, each giving the reason it failed
// or nothing; the export's text and a template go to disk as plain bytes.
const std::vector<std::pair<const char*, std::function<QString(const QString&)>>> Writers = {
    {"pattern", [](const QString& path) { return WritePatternFile(path, {" 1"}).message; }},
    {"sequence", [](const QString& path) { return WriteSequenceFile(path, Sequence{}).message; }},
    {"PNG", [](const QString& path) { return WriteBoardPng(path, LedPattern{}, 1).message; }},
    {"GIF", [](const QString& path) { return WriteAnimationGif(path, Sequence{}.frames, 1).message; }},
    {"bytes", [](const QString& path) { return WriteFileBytes(path, "Leds(1) = 0\r\n"); }},
};

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// What a folder holds, by name; nothing is opened, so a FIFO cannot hold the
// test up.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Everything below a folder, by path from it; links are not followed.
QStringList AllNames(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

// The file type of what the path names, links followed; 0 when nothing.
mode_t TypeAt(const QString& path)
{
    struct stat status {};
    return ::stat(Native(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Where a link points, as written in it; empty for anything else.
QByteArray LinkText(const QString& path)
{
    QByteArray text(4096, '\0');
    const ssize_t length = ::readlink(Native(path).constData(), text.data(), static_cast<size_t>(text.size()));
    return length < 0 ? QByteArray() : text.left(length);
}

using Links = QList<QPair<QString, QString>>;  // each link's name and what it points to, as written

} // namespace

class SaveFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failedWriteChangesNoFile_data() { AddFailingSaveRows(); }

    void failedWriteChangesNoFile()
    {
        QFETCH(FailingSave, place);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray oldBytes = QByteArray(" 1\r\n 2\r\n").append(QByteArray(" 0\r\n").repeated(22)) + "\r\n";
        std::unique_ptr<FullDevice> device;
        const FailingSavePlace target = PrepareFailingSave(place, folder.path(), oldBytes, device);
        if (device && !device->Unavailable().isEmpty())
            QSKIP(qPrintable(device->Unavailable()));
        const auto before = FolderSnapshot(target.folder);

        LedPattern pattern{};
        pattern[14] = pattern[119] = true;
        const WriteOutcome outcome = WritePatternFile(target.path, EncodePattern(pattern).byteList);

        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(target.path)), qPrintable(outcome.message));
        QCOMPARE(FolderSnapshot(target.folder), before);

        // A sequence file goes to disk the same way.
        const WriteOutcome sequenceOutcome = WriteSequenceFile(target.path, Sequence{});
        QVERIFY(!sequenceOutcome.ok);
        QVERIFY2(sequenceOutcome.message.contains(QDir::toNativeSeparators(target.path)), qPrintable(sequenceOutcome.message));
        QCOMPARE(FolderSnapshot(target.folder), before);
    }

    // Every file the program writes, larger than the 64 KiB of the device:
    // the first write goes part-way, the next finds the disk full, and that
    // is the reason given, in German; the old file stays as it was.
    void shortWriteThenFullDiskNamesTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<WriteOutcome(const QString&)>>("save");
        std::vector<SequenceFrame> frames(SequenceMaxFrames);
        for (std::size_t index = 0; index < frames.size(); ++index)
            frames[index].pattern[index % LedCount] = true;
        const Sequence sequence{frames, "Waitms {ms}"};
        const ByteList longList(25, std::string(4000, '1'));
        QTest::newRow(".LED") << QStringLiteral("muster.LED")
                              << std::function([longList](const QString& path) { return WritePatternFile(path, longList); });
        QTest::newRow(".LEDS") << QStringLiteral("folge.LEDS")
                               << std::function([sequence](const QString& path) { return WriteSequenceFile(path, sequence); });
        QTest::newRow("GIF") << QStringLiteral("folge.gif") << std::function([frames](const QString& path) {
            return WriteAnimationGif(path, std::vector<SequenceFrame>(frames.begin(), frames.begin() + 200), 8);
        });
    }

    void shortWriteThenFullDiskNamesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(std::function<WriteOutcome(const QString&)>, save);

        FullDevice device;
        if (!device.Unavailable().isEmpty())
            QSKIP(qPrintable(device.Unavailable()));
        const QString path = device.FilePath(name);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write("alt\r\n"), qint64(5));
        }
        const auto before = FolderSnapshot(device.Path());

        const WriteOutcome outcome = save(path);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.endsWith(QStringLiteral(" kann nicht geschrieben werden: ") + SystemErrorText(ENOSPC)),
                 qPrintable(outcome.message));
        const locale_t german = newlocale(LC_MESSAGES_MASK, "de_DE.UTF-8", locale_t(nullptr));
        if (german != locale_t(nullptr)) {
            freelocale(german);
            QVERIFY2(outcome.message.contains(QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar")),
                     qPrintable(outcome.message));
        }
        QCOMPARE(FolderSnapshot(device.Path()), before);
    }

    // A FIFO or a device is refused before a byte is written, in the words
    // of a load's refusal, and stays what it was; so does every link on the
    // way to it. /dev/null is only looked at.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<Links>("links");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("reason");
        const QString notRegular = NotARegularFileReason();
        QTest::newRow("FIFO") << Links{} << true << notRegular;
        QTest::newRow("link to a FIFO") << Links{{"muster", "rohr"}} << true << notRegular;
        QTest::newRow("link to a character device") << Links{{"muster", "/dev/null"}} << false << notRegular;
        QTest::newRow("link to a link to the device")
            << Links{{"muster", "zwischen"}, {"zwischen", "/dev/null"}} << false << notRegular;
        QTest::newRow("links in a loop") << Links{{"muster", "zwischen"}, {"zwischen", "muster"}} << false
                                         << SystemErrorText(ELOOP);
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(Links, links);
        QFETCH(bool, fifo);
        QFETCH(QString, reason);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fifoPath = folder.filePath(links.isEmpty() ? QStringLiteral("muster") : QStringLiteral("rohr"));
        if (fifo)
            QCOMPARE(::mkfifo(Native(fifoPath).constData(), 0600), 0);
        for (const auto& [name, target] : links)
            QCOMPARE(::symlink(Native(target).constData(), Native(folder.filePath(name)).constData()), 0);
        const QStringList before = Names(folder.path());
        const QString path = folder.filePath(QStringLiteral("muster"));

        for (const auto& [what, write] : Writers) {
            const QString message = write(path);
            QVERIFY2(message.endsWith(reason), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), message)));
            QCOMPARE(Names(folder.path()), before);
            if (fifo)
                QCOMPARE(TypeAt(fifoPath), mode_t(S_IFIFO));
            for (const auto& [name, target] : links)
                QCOMPARE(LinkText(folder.filePath(name)), Native(target));
        }
        QCOMPARE(TypeAt(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    }

    // A link to a file that is not there yet is followed: the save makes the
    // file it names, and the link stays a link.
    void danglingLinkMakesTheFileItNames_data()
    {
        QTest::addColumn<Links>("links");
        QTest::addColumn<QString>("made");
        QTest::newRow("relative") << Links{{"muster.LED", "neu.LED"}} << QStringLiteral("neu.LED");
        QTest::newRow("into a subfolder") << Links{{"muster.LED", "unter/neu.LED"}} << QStringLiteral("unter/neu.LED");
        QTest::newRow("from a subfolder, relative to it")
            << Links{{"muster.LED", "unter/verweis.LED"}, {"unter/verweis.LED", "../neu.LED"}}
            << QStringLiteral("neu.LED");
        QTest::newRow("absolute") << Links{{"muster.LED", "<folder>/unter/neu.LED"}} << QStringLiteral("unter/neu.LED");
    }

    void danglingLinkMakesTheFileItNames()
    {
        QFETCH(Links, links);
        QFETCH(QString, made);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("unter")));
        for (auto& [name, target] : links) {
            target.replace(QStringLiteral("<folder>"), folder.path());
            QCOMPARE(::symlink(Native(target).constData(), Native(folder.filePath(name)).constData()), 0);
        }

        for (const auto& [what, write] : Writers) {
            QVERIFY(QFile::remove(folder.filePath(made)) || !QFile::exists(folder.filePath(made)));
            const QString message = write(folder.filePath(QStringLiteral("muster.LED")));
            QVERIFY2(message.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), message)));
            QCOMPARE(TypeAt(folder.filePath(made)), mode_t(S_IFREG));
            for (const auto& [name, target] : links)
                QCOMPARE(LinkText(folder.filePath(name)), Native(target));
            // The links, the file made and nothing else, no partial file either.
            QStringList expected{QStringLiteral("unter"), made};
            for (const auto& link : links)
                expected.append(link.first);
            expected.sort();
            QCOMPARE(AllNames(folder.path()), expected);
        }
    }

    // The full device must really be full, or its row shows nothing: a file
    // that is not there yet cannot be written either.
    void fullDeviceTakesNoNewFile()
    {
        FullDevice device;
        if (!device.Unavailable().isEmpty())
            QSKIP(qPrintable(device.Unavailable()));
        QVERIFY(WritePatternFile(device.FilePath(QStringLiteral("vorher.LED")), {" 1"}).ok);
        QVERIFY(device.FillUp());
        QVERIFY(!WritePatternFile(device.FilePath(QStringLiteral("neu.LED")), {" 1"}).ok);
        QVERIFY(!QFile::exists(device.FilePath(QStringLiteral("neu.LED"))));
    }
};

QTEST_GUILESS_MAIN(SaveFailureTest)
#include "test_save_failures.moc"
