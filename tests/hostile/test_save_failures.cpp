// A pattern or sequence file that cannot be written: the write says so with a message
// that names the file, and leaves every file as it was, also for root.
#include "Encoding.h"
#include "FailingSave.h"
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
