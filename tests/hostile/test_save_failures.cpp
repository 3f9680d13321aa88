// A pattern or sequence file that cannot be written: the write says so with a message
// that names the file, and leaves every file as it was, also for root.
#include "Encoding.h"
#include "FailingSave.h"
#include "FolderSnapshot.h"
#include "PatternFile.h"
#include "SequenceFile.h"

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
