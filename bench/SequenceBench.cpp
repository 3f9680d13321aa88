// What a long sequence costs: a sequence of 10 000 frames saved and loaded
// through the document, and the memory it takes over a sequence of one
// frame. Prints rows of the table that bench/run heads.
//
//   bench_sequence_file [REPETITIONS]     30 by default
#include "LongSequence.h"
#include "Statistics.h"

#include "PatternDocument.h"
#include "Sequence.h"
#include "SequenceFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A file loaded or saved, as any file of the window.
constexpr int LoadSaveGoalMs = 16;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_sequence_file: %s\n", why);
    std::exit(1);
}

std::vector<double> Timed(int repetitions, const std::function<void()>& run)
{
    std::vector<double> milliseconds;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        run();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                   .count());
    }
    return milliseconds;
}

void Row(const char* caption, int repetitions, const std::vector<double>& milliseconds)
{
    const double p99 = Percentile(milliseconds, 0.99);
    std::printf("| %s: median / 99th percentile (%d repetitions) | %.1f / %.1f ms | | | | under %d ms | %s |\n", caption,
                repetitions, Median(milliseconds), p99, LoadSaveGoalMs, p99 < LoadSaveGoalMs ? "yes" : "no");
}

// The heap in use, counted by the C library: unlike the resident pages it
// does not hide what reuses memory freed before.
long HeapInUseKiB()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no temporary folder");
    const QString path = folder.filePath(QStringLiteral("lang.LEDS"));
    if (!WriteSequenceFile(path, LongSequence()).ok)
        Fail("the long sequence could not be written");

    // Each load is a new document, as a person opening the file meets it.
    Row("10 000-frame sequence loaded", repetitions, Timed(repetitions, [&] {
            PatternDocument document;
            if (!document.LoadSequence(path).isEmpty())
                Fail("the long sequence could not be read");
        }));

    PatternDocument document;
    if (!document.LoadSequence(path).isEmpty())
        Fail("the long sequence could not be read");
    const QString copy = folder.filePath(QStringLiteral("kopie.LEDS"));
    Row("10 000-frame sequence saved", repetitions, Timed(repetitions, [&] {
            if (!document.SaveSequence(copy).isEmpty())
                Fail("the long sequence could not be saved");
        }));

    // A fresh document of one frame, then the long sequence read into it:
    // the sequence itself, and the step that lets the load be undone.
    PatternDocument fresh;
    const long empty = HeapInUseKiB();
    if (!fresh.LoadSequence(path).isEmpty())
        Fail("the long sequence could not be read");
    std::printf("| memory of a 10 000-frame sequence over one of one frame, its undo step included | %+ld KiB "
                "| | | | none, for comparison | |\n",
                HeapInUseKiB() - empty);
    // A frame deleted from it (the sequence is full): the step keeps that
    // frame, not the sequence.
    const long loaded = HeapInUseKiB();
    if (!fresh.DeleteFrame().isEmpty())
        Fail("no frame deleted");
    std::printf("| memory of one deleted frame's undo step in a 10 000-frame sequence | %+ld KiB | | | | none, for comparison "
                "| |\n",
                HeapInUseKiB() - loaded);
    return 0;
}
