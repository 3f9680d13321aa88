#include "FileBytes.h"
#include "PatternWith.h"
#include "RecoveryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

RecoveredWork WorkWith(int led)
{
    RecoveredWork work;
    work.frames.frames = {{PatternWith({led}), 200}};
    return work;
}

} // namespace

class TestRecoveryWriter : public QObject {
    Q_OBJECT

private slots:
    // What is asked last is what the disk holds, however the asks follow
    // one another: a removal never finds an earlier write landing after it.
    void theLastAskWins_data()
    {
        QTest::addColumn<QList<int>>("asks");  // an LED written, 0 for a removal
        QTest::addColumn<int>("left");         // the LED in the file, 0 for no file
        QTest::newRow("writes") << QList<int>{1, 2, 3} << 3;
        QTest::newRow("writes, then removed") << QList<int>{1, 2, 0} << 0;
        QTest::newRow("removed, then written") << QList<int>{1, 0, 4} << 4;
    }
    void theLastAskWins()
    {
        QFETCH(QList<int>, asks);
        QFETCH(int, left);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fenster-1.wiederherstellung"));
        QStringList failures;
        QMutex guard;
        RecoveryWriter writer(path, [&](const QString& failure) {
            const QMutexLocker lock(&guard);
            failures.append(failure);
        });
        for (int round = 0; round < 50; ++round)
            for (int ask : asks) {
                if (ask == 0)
                    writer.Remove();
                else
                    writer.Write(WorkWith(ask));
            }
        writer.Wait();
        QVERIFY(failures.isEmpty());
        if (left == 0) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        const ParsedRecoveryFile parsed = ParseRecoveryFile(FileBytes(path));
        QVERIFY2(parsed.ok, qPrintable(parsed.message));
        QVERIFY(parsed.work == WorkWith(left));
        // Nothing is left beside it by the saves.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    // A write that fails is told, naming the file and the reason.
    void tellsAFailure()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fehlt/fenster-1.wiederherstellung"));
        QStringList failures;
        QMutex guard;
        {
            RecoveryWriter writer(path, [&](const QString& failure) {
                const QMutexLocker lock(&guard);
                failures.append(failure);
            });
            writer.Write(WorkWith(1));
        }
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.front().contains(QStringLiteral("kann nicht geschrieben werden")), qPrintable(failures.front()));
        QVERIFY(failures.front().contains(QStringLiteral("fenster-1.wiederherstellung")));
    }
};

QTEST_APPLESS_MAIN(TestRecoveryWriter)
#include "test_recovery_writer.moc"
