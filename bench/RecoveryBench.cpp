// What keeping the work for recovery costs with the longest sequence: the
// recovery file of 10 000 frames written as the window's writer writes it
// (its bytes, then the save that never destroys the old file, synced), and
// an LED click of the window holding those frames, from the click until
// both its squares are painted, while such writes run one after another
// beside it, against the same click with no write running; and what such
// a write of the window's own costs on the window's thread. Prints rows of
// the table that bench/run heads.
//
//   bench_recovery [REPETITIONS]     1000 clicks by default; a tenth as many writes, at least 20
#include "LongSequence.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "FileSave.h"
#include "PatternDocument.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryQuestion.h"
#include "RecoveryFile.h"
#include "RecoveryWriter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int WriteGoalMs = 2000;  // the time the autosave promises
constexpr double ClickGoalMs = 2;  // an LED click's 99th percentile, as any action
constexpr int WarmUpClicks = 50;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_recovery: %s\n", why);
    std::exit(1);
}

class NoQuestion : public RecoveryQuestion {
public:
    bool AskRestore() override { return false; }
};

double MillisecondsOf(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Row(const char* caption, int repetitions, const std::vector<double>& milliseconds, const char* unit,
         double goal, const char* goalText)
{
    const double p99 = Percentile(milliseconds, 0.99);
    std::printf("| %s: median / 99th percentile (%d repetitions) | %.3f / %.3f %s | | | | %s | %s |\n", caption,
                repetitions, Median(milliseconds), p99, unit, goalText, p99 < goal ? "yes" : "no");
}

// Clicks on the LEDs of the current frame in turn, each until its squares
// are painted.
std::vector<double> Clicks(LedGrid& grid, int repetitions)
{
    std::vector<double> milliseconds;
    for (int repetition = -WarmUpClicks; repetition < repetitions; ++repetition) {
        const int led = (repetition + WarmUpClicks) % LedCount + 1;
        const bool before = grid.Toggle(led)->isChecked();
        const double ms = MillisecondsOf([&] {
            QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.Toggle(led)->Place().center());
            QCoreApplication::processEvents();
        });
        if (grid.Toggle(led)->isChecked() == before)
            Fail("a click did not switch its LED");
        if (repetition >= 0)
            milliseconds.push_back(ms);
    }
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int writes = std::max(20, clicks / 10);
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no temporary folder");

    RecoveredWork work{LongSequence(), SequenceMaxFrames - 1, folder.filePath(QStringLiteral("muster.LED")),
                       folder.filePath(QStringLiteral("folge.LEDS"))};
    const QString written = folder.filePath(QStringLiteral("allein.wiederherstellung"));
    std::vector<double> writeMs;
    for (int repetition = 0; repetition < writes; ++repetition)
        writeMs.push_back(MillisecondsOf([&] {
            if (!WriteFileBytes(written, RecoveryFileBytes(work)).isEmpty())
                Fail("the recovery file was not written");
        }));
    Row("recovery file of 10 000 frames written, its bytes and the synced save", writes, writeMs, "ms", WriteGoalMs,
        "99th percentile under 2 s");

    // The window with as many frames, its own recovery on.
    ScriptedDialog dialog;
    RecordedFailures report;
    MainWindow window(dialog, report);
    NoQuestion question;
    Recovery recovery(window, folder.filePath(QStringLiteral("zustand")), question, report);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the window was not shown");
    recovery.Start();
    // A sequence holds 10 000 frames at most, the window's first one among them.
    const std::vector<SequenceFrame> more(work.frames.frames.begin() + 1, work.frames.frames.end());
    if (!window.Form().Document().InsertFrames(QStringLiteral("Bilder"), more).isEmpty())
        Fail("the frames were refused");
    auto* grid = window.findChild<LedGrid*>(QStringLiteral("LedGrid"));
    if (grid == nullptr)
        Fail("no LED grid");

    // What a write of the window's own takes on its thread, once every 2 s
    // at most: whether the files hold everything, and a copy of the work
    // for the writer.
    PatternDocument& document = window.Form().Document();
    std::vector<double> snapshotMs;
    std::size_t copied = 0;
    for (int repetition = 0; repetition < writes; ++repetition)
        snapshotMs.push_back(MillisecondsOf([&] {
            if (document.Filed())
                Fail("the frames seem saved");
            const RecoveredWork snapshot{document.Frames(), document.Current(), document.File(),
                                         document.SequenceFile()};
            copied += snapshot.frames.frames.size();
        }));
    if (copied != std::size_t(writes) * SequenceMaxFrames)
        Fail("the copies were not whole");
    Row("the window's own part of a recovery write of 10 000 frames, on its thread (the comparison with the files "
        "and the copy)",
        writes, snapshotMs, "ms", 2, "99th percentile under 2 ms");

    const std::vector<double> quiet = Clicks(*grid, clicks);
    std::atomic<bool> writing = true;
    std::atomic<int> writesBeside = 0;
    RecoveryWriter beside(folder.filePath(QStringLiteral("daneben.wiederherstellung")), [](const QString&) {
        Fail("a recovery file beside the window was not written");
    });
    std::thread writer([&] {
        while (writing) {
            beside.Write(work);
            beside.Wait();
            ++writesBeside;
        }
    });
    while (writesBeside == 0)
        std::this_thread::yield();
    const std::vector<double> busy = Clicks(*grid, clicks);
    writing = false;
    writer.join();
    Row("LED click until repainted, 10 000 frames, no recovery write running", clicks, quiet, "ms", ClickGoalMs,
        "99th percentile under 2 ms");
    char caption[200];
    std::snprintf(caption, sizeof caption,
                  "LED click until repainted, 10 000 frames, while recovery files of 10 000 frames are written "
                  "beside it (%d written)",
                  writesBeside.load());
    Row(caption, clicks, busy, "ms", ClickGoalMs, "99th percentile under 2 ms");
    return 0;
}
