// How quickly the sequence's dock answers with a sequence as large as a
// file may hold, 9 999 frames, so that one more can be added: opening it from a file, a click on a frame of
// the strip until the main window shows it, moving a frame and adding one,
// a frame shown while playing, and the dock shown and hidden (Ctrl+B) with
// the window growing and shrinking around it. Each from the action until everything it
// changed is repainted, in one process. Prints one row a measure, as the
// rows of the table bench/run heads.
//
//   bench_sequence_window [REPETITIONS]     at least 200, the default

#include "ActivateWindow.h"
#include "FakePlayClock.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "files/FailureReport.h"
#include "files/PatternDialog.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "SequenceFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int LeastRepetitions = 200;
constexpr int FirstOpenings = 5;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_sequence_window: %s\n", why);
    std::exit(1);
}

class FailOnReport : public FailureReport {
public:
    void ReportFailure(const QString& message) override { Fail(qPrintable(message)); }
};

// Frames that differ from their neighbours, so each one shown repaints.
Sequence LargestSequence()
{
    Sequence sequence;
    sequence.frames.resize(SequenceMaxFrames - 1);
    for (std::size_t frame = 0; frame < sequence.frames.size(); ++frame)
        for (int led = 0; led < LedCount; ++led)
            sequence.frames[frame].pattern[led] = (frame + static_cast<std::size_t>(led)) % 3 == 0;
    return sequence;
}

double MsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The time of `action` and the repaint of everything it changed.
double Timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return MsSince(timer);
}

void Row(const char* measure, const std::vector<double>& samples, const char* goal, double limit)
{
    const double p99 = Percentile(samples, 0.99);
    std::printf("| %s: median / 99th percentile (%zu repetitions) | %.3f / %.3f ms | | | | %s | %s |\n", measure,
                samples.size(), Median(samples), p99, goal, p99 < limit ? "yes" : "no");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(LeastRepetitions, std::atoi(argv[1])) : LeastRepetitions;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gross.LEDS"));
    if (!WriteSequenceFile(path, LargestSequence()).ok)
        Fail("cannot write the sequence file");

    ScriptedDialog dialog;
    FailOnReport report;
    // Its alarm goes off when the benchmark says.
    FakePlayClock clock;

    // The first opening makes the window, its model and its strip.
    std::vector<double> firstOpenings;
    for (int run = 0; run < FirstOpenings; ++run) {
        MainWindow main(dialog, report, clock);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            Fail("the window was not shown");
        firstOpenings.push_back(Timed([&] { main.Form().LoadFile(path); }));
    }

    MainWindow main(dialog, report, clock);
    Form1& window = main.Form();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        Fail("the window was not shown");
    window.LoadFile(path);
    QCoreApplication::processEvents();
    auto* strip = main.findChild<QListView*>(QStringLiteral("FrameStrip"));
    auto* sequence = main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
    if (strip == nullptr || sequence == nullptr || strip->model()->rowCount() != int(SequenceMaxFrames) - 1)
        Fail("the sequence's dock does not show the file");

    std::vector<double> loads;
    std::vector<double> clicks;
    std::vector<double> moves;
    std::vector<double> newFrames;
    std::vector<double> played;
    const auto clickFrame = [strip](int row) {
        const QModelIndex frame = strip->model()->index(row, 0);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(frame).center());
    };
    Activate(*sequence);
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        clickFrame(1);
        clicks.push_back(Timed([&] { clickFrame(2); }));
        moves.push_back(Timed([&] { QTest::keyClick(strip, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier); }));
        newFrames.push_back(Timed([&] { QTest::keyClick(strip, Qt::Key_N, Qt::ControlModifier); }));
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(strip, Qt::Key_F5);
        played.push_back(Timed([&] { clock.AdvanceTo(clock.Alarm()); }));
        QTest::keyClick(strip, Qt::Key_F5);
        if (repetition % 20 == 0)
            loads.push_back(Timed([&] { window.LoadFile(path); }));
    }

    // Ctrl+B from the grid hides the dock, and again shows it: each until
    // the window has its new size and is repainted.
    std::vector<double> shown;
    std::vector<double> hidden;
    QWidget* grid = window.findChild<QWidget*>(QStringLiteral("LedGrid"));
    grid->setFocus();
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        hidden.push_back(Timed([&] { QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier); }));
        if (sequence->isVisible())
            Fail("Ctrl+B did not hide the dock");
        grid->setFocus();
        shown.push_back(Timed([&] { QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier); }));
        if (!sequence->isVisible())
            Fail("Ctrl+B did not show the dock");
        grid->setFocus();
    }

    Row("open a sequence file of 9 999 frames, the sequence window made", firstOpenings,
        "99th percentile under 16 ms", 16);
    Row("load a sequence file of 9 999 frames, the window open", loads, "99th percentile under 16 ms", 16);
    Row("click a frame of 9 999 in the strip until the main window shows it", clicks,
        "99th percentile under 2 ms", 2);
    Row("move a frame of 9 999 (Ctrl+Shift+Right)", moves, "99th percentile under 2 ms", 2);
    Row("add the 10 000th frame (Ctrl+N)", newFrames, "99th percentile under 2 ms", 2);
    Row("next frame shown while playing 9 999 frames", played, "99th percentile under 2 ms", 2);
    Row("show the dock of 9 999 frames (Ctrl+B), the window grown", shown, "99th percentile under 2 ms", 2);
    Row("hide the dock (Ctrl+B), the window shrunk back", hidden, "99th percentile under 2 ms", 2);
    return 0;
}
