// How quickly the window answers a step of its zoom: Ctrl+Plus or
// Ctrl+Minus, from the key until the window, its menu bar around Form1 as
// the program shows it, is repainted at its new size,
// up through 150 %, 200 % and 300 % and down again, in one process, first
// with the sequence's dock hidden, then with it shown under the board, on a
// screen large enough for every step; then on a desktop's screen of
// 1920 × 1200, where the dock goes beside the board at 200 % and back under
// it at 150 %, and 300 % does not fit. The first step to each size draws the
// board picture afresh; the first ones, which also load Qt's SVG reader, get
// a row of their own. Prints rows of the table bench/run heads.
//
//   bench_zoom [REPETITIONS]     at least 600, the default

#include "ActivateWindow.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "zoom/WindowZoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int LeastRepetitions = 600;

// Qt's offscreen platform with two screens: one on which the window fits at
// every step, with the dock under the board, and a desktop's.
constexpr char Screens[] = R"({"screens": [
    {"name": "Large", "x": 0, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Desktop", "x": 4000, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})";

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_zoom: %s\n", why);
    std::exit(1);
}

class FailOnReport : public FailureReport {
public:
    void ReportFailure(const QString& message) override { Fail(qPrintable(message)); }
};

// Milliseconds of processor time the window's thread has used.
double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct StepTime {
    double milliseconds;
    double processorMs;
};

// The time of one step of the zoom by its key, and of the repaint; and the
// processor time it took, which a busy machine does not lengthen.
StepTime Step(MainWindow& window, Qt::Key key)
{
    QElapsedTimer timer;
    const double processorBefore = ProcessorMs();
    timer.start();
    QTest::keyClick(&window, key, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, ProcessorMs() - processorBefore};
}

void Row(const char* measure, const std::vector<double>& samples, const char* goal, double limit)
{
    const double p99 = Percentile(samples, 0.99);
    std::printf("| %s: median / 99th percentile (%zu repetitions) | %.3f / %.3f ms | | | | %s | %s |\n", measure,
                samples.size(), Median(samples), p99, goal, p99 < limit ? "yes" : "no");
}

// The rounds of the zoom, 100 % up to `top` and back, until `repetitions`
// steps after the first round are timed, and their rows, for the window as
// it is (`shown` says how).
void MeasureSteps(MainWindow& window, int repetitions, int top, const char* shown)
{
    const auto above = std::count_if(ZoomSteps.begin(), ZoomSteps.end(), [top](int step) { return step > 100 && step <= top; });
    const int stepsOfARound = 2 * static_cast<int>(above);
    std::vector<double> first;
    std::vector<double> steps;
    std::vector<double> processor;
    for (int step = 0; static_cast<int>(steps.size()) < repetitions; ++step) {
        const bool up = step % stepsOfARound < stepsOfARound / 2;
        const Form1& form = window.Form();
        const int before = form.Zoom().Percent();
        const StepTime time = Step(window, up ? Qt::Key_Plus : Qt::Key_Minus);
        if (form.Zoom().Percent() == before || form.width() != form.Zoom().Percent() * 516 / 100)
            Fail("a step did not change the window's size");
        if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
            Fail("a step left the window off its screen");
        if (step < stepsOfARound) {
            first.push_back(time.milliseconds);
        } else {
            steps.push_back(time.milliseconds);
            processor.push_back(time.processorMs);
        }
    }
    std::printf("| first round of the zoom, 100 %% to %d %% and back, %s: slowest step | %.3f ms | | | | "
                "none, for comparison | |\n",
                top, shown, *std::max_element(first.begin(), first.end()));
    const std::string measure = std::string("zoom step, Ctrl+Plus or Ctrl+Minus until repainted, ") + shown;
    Row(measure.c_str(), steps, "99th percentile under 2 ms", 2.0);
    std::printf("| zoom step, %s: processor time of the window's thread, median / 99th percentile | %.3f / %.3f ms "
                "| | | | none, for comparison | |\n",
                shown, Median(processor), Percentile(processor, 0.99));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryFile screensFile;
    if (!screensFile.open() || screensFile.write(Screens) != qint64(sizeof Screens - 1) || !screensFile.flush())
        Fail("cannot write the screens' description");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screensFile.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    const int repetitions = std::max(LeastRepetitions, argc > 1 ? std::atoi(argv[1]) : 0);

    ScriptedDialog dialog;
    FailOnReport report;
    MainWindow window(dialog, report);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the window was not shown");
    Activate(window);
    QCoreApplication::processEvents();
    MeasureSteps(window, repetitions, 300, "the dock hidden");

    const int alone = window.height();
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    if (window.height() <= alone)
        Fail("Ctrl+B did not show the sequence's dock");
    MeasureSteps(window, repetitions, 300, "the dock shown");

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return 0;
    window.windowHandle()->setScreen(screens[1]);
    QCoreApplication::processEvents();
    MeasureSteps(window, repetitions, 200, "the dock shown, beside the board at 200 % on 1920 × 1200");
    return 0;
}
