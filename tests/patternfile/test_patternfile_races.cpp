// A FIFO put at a pattern file's path, also in the moment between a look at
// the path and the opening of it, is refused at once: a read never waits in
// open() for a writer that does not come, which would freeze the window.
#include "PatternFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
// Far longer than any read of a small file takes.
constexpr auto Patience = std::chrono::seconds(1);
constexpr int SwappedReads = 20000;

const QString NotRegular = QStringLiteral("Das ist keine gewöhnliche Datei.");

// A reader that waits in open() on the FIFO goes on once a writer has come
// and gone; this frees a read that would otherwise keep the test forever.
void ReleaseReader(const QByteArray& fifo)
{
    const int descriptor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0)
        ::close(descriptor);
}

// Runs `read` in a thread of its own and waits while `progress` moves on at
// least once a second; false when it stood still. Then `givenUp` is set and
// the hung read is freed before the return.
template <typename Read>
bool FinishesInTime(const QByteArray& fifo, const std::atomic<int>& progress, std::atomic<bool>& givenUp, Read read)
{
    std::atomic<bool> done{false};
    std::thread reader([&] {
        read();
        done = true;
    });
    int seen = -1;
    auto since = Clock::now();
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (progress != seen) {
            seen = progress;
            since = Clock::now();
        } else if (Clock::now() - since > Patience) {
            break;
        }
    }
    const bool inTime = done;
    givenUp = true;
    while (!done) {
        ReleaseReader(fifo);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    return inTime;
}

} // namespace

class PatternFileRaceTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QByteArray NativePath(const QString& name) const { return QFile::encodeName(folder.filePath(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(::mkfifo(NativePath("fifo.LED").constData(), 0600) == 0);
        QFile regular(folder.filePath("regular.LED"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        QVERIFY(regular.write(" 1\r\n 2\r\n") == 8);
    }

    void fifoIsRefusedAtOnce()
    {
        const QString path = folder.filePath("fifo.LED");
        const std::atomic<int> noProgress{0};
        std::atomic<bool> givenUp{false};
        ReadOutcome outcome;
        QVERIFY2(FinishesInTime(NativePath("fifo.LED"), noProgress, givenUp, [&] { outcome = ReadPatternFile(path); }),
                 "reading a FIFO waited for a writer");
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(path)), qPrintable(outcome.message));
        QVERIFY2(outcome.message.contains(NotRegular), qPrintable(outcome.message));
    }

    // Another process keeps putting the regular file and the FIFO in turn at
    // the path while it is read again and again: each read gives the file's
    // lines or refuses the FIFO, and none waits.
    void fifoSwappedInWhileReadingIsRefused()
    {
        const QString path = folder.filePath("swapped.LED");
        const QByteArray target = NativePath("swapped.LED");
        const QByteArray spare = NativePath("spare");
        const QByteArray regular = NativePath("regular.LED");
        const QByteArray fifo = NativePath("fifo.LED");
        QVERIFY(::link(regular.constData(), target.constData()) == 0);

        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            while (!stop) {
                for (const QByteArray* next : {&fifo, &regular}) {
                    if (::link(next->constData(), spare.constData()) == 0)
                        ::rename(spare.constData(), target.constData());
                }
            }
        });

        std::atomic<int> reads{0};
        std::vector<QString> wrongAnswers;
        int refused = 0;
        std::atomic<bool> givenUp{false};
        const bool inTime = FinishesInTime(fifo, reads, givenUp, [&] {
            for (; reads < SwappedReads && !givenUp; ++reads) {
                const ReadOutcome outcome = ReadPatternFile(path);
                if (outcome.ok && outcome.byteList == ByteList{" 1", " 2"})
                    continue;
                if (!outcome.ok && outcome.message.contains(NotRegular)
                    && outcome.message.contains(QDir::toNativeSeparators(path))) {
                    ++refused;
                    continue;
                }
                wrongAnswers.push_back(outcome.ok ? QStringLiteral("lines read from the FIFO") : outcome.message);
            }
        });
        stop = true;
        swapper.join();

        QVERIFY2(inTime, qPrintable(QStringLiteral("read %1 of %2 waited for a writer on the FIFO swapped in")
                                        .arg(reads)
                                        .arg(SwappedReads)));
        QVERIFY2(wrongAnswers.empty(), qPrintable(wrongAnswers.empty() ? QString() : wrongAnswers.front()));
        // Both kinds of file were met, or the swapping showed nothing.
        QVERIFY(refused > 0);
        QVERIFY(refused < SwappedReads);
    }
};

QTEST_GUILESS_MAIN(PatternFileRaceTest)
#include "test_patternfile_races.moc"
