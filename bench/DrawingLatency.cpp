// How fast the drawing tools answer: a shape's preview following the
// pointer, from the mouse move until the board picture has painted it, and
// a fill, both the pure fill of the pattern core and a click of the fill
// tool until the window has repainted. Prints rows of the table that
// bench/run heads.
//
//   bench_drawing [REPETITIONS]     at least 1000, the default
#include "ActivateWindow.h"
#include "PaintLog.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "board/Indicator.h"
#include "form/Form1.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "Shapes.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int LeastRepetitions = 1000;
constexpr int WarmUpRepetitions = 50;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_drawing: %s\n", why);
    std::exit(1);
}

template <typename Child>
Child& Named(QWidget& window, const QString& name)
{
    auto* child = window.findChild<Child*>(name);
    if (child == nullptr)
        Fail("a control is missing");
    return *child;
}

// The milliseconds of each repetition of `run`, named `what`, after `prepare` (untimed);
// `done` (untimed) must hold after each.
std::vector<double> Timed(const char* what, int repetitions, const std::function<void(int)>& prepare,
                          const std::function<void(int)>& run, const std::function<bool(int)>& done)
{
    std::vector<double> milliseconds;
    for (int repetition = -WarmUpRepetitions; repetition < repetitions; ++repetition) {
        prepare(repetition);
        const auto start = std::chrono::steady_clock::now();
        run(repetition);
        const auto end = std::chrono::steady_clock::now();
        if (!done(repetition)) {
            std::fprintf(stderr, "bench_drawing: %s: repetition %d did not do its work\n", what, repetition);
            std::exit(1);
        }
        if (repetition >= 0)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return milliseconds;
}

// An LED for each repetition, the warm-up's too.
int LedOf(int repetition)
{
    return (repetition % LedCount + LedCount) % LedCount + 1;
}

// `p99Goal` 0: none, for comparison.
void Row(const char* caption, int repetitions, const std::vector<double>& milliseconds, const char* goal,
         double p99Goal)
{
    const double p99 = Percentile(milliseconds, 0.99);
    std::printf("| %s: median / 99th percentile (%d repetitions) | %.4f / %.4f ms | | | | %s | %s |\n", caption,
                repetitions, Median(milliseconds), p99, goal, p99Goal <= 0 ? "" : p99 < p99Goal ? "yes" : "no");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : LeastRepetitions;
    if (repetitions < LeastRepetitions)
        Fail("at least 1000 repetitions are needed");

    ScriptedDialog dialog;
    RecordedFailures failures;
    Form1 window(dialog, failures);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the window was never exposed");
    Activate(window);
    PaintLog paints;

    auto& grid = Named<LedGrid>(window, QStringLiteral("LedGrid"));
    auto& picture = Named<QWidget>(window, QStringLiteral("Image1"));
    const auto centre = [&grid](int led) { return grid.Toggle(led)->Place().center(); };

    // The ellipse pressed on LED 1 and dragged to the far corner of a box
    // that changes every repetition: each move changes the preview.
    Named<QAction>(window, QStringLiteral("ToolEllipse")).trigger();
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(1));
    const auto cornerOf = [](int repetition) { return LedAt((repetition & 1) == 0 ? 12 : 11, 9); };
    const std::vector<double> preview = Timed(
        "preview", repetitions, [&](int) { paints.Clear(); },
        [&](int repetition) {
            QMouseEvent move(QEvent::MouseMove, centre(cornerOf(repetition)), QPointF(), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&grid, &move);
            picture.repaint();
        },
        [&](int repetition) {
            const LedPattern expected = ShapeLeds(Shape::Ellipse, 1, cornerOf(repetition));
            bool painted = false;
            for (const PaintLog::Paint& paint : paints.Paints())
                painted = painted || paint.widget == QStringLiteral("Image1");
            const int led = LedAt(12, 4);
            return painted && Named<Indicator>(window, QStringLiteral("Shape%1").arg(led)).IsLit() == expected[led - 1];
        });
    QTest::keyClick(&grid, Qt::Key_Escape);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(120));

    // The worst fill: the whole empty board, every LED switched.
    LedPattern filled{};
    const std::vector<double> pureFill = Timed(
        "pure fill", repetitions, [](int) {}, [&](int repetition) { filled = Filled(LedPattern{}, LedOf(repetition)); },
        [&](int) { return filled[0] && filled[LedCount - 1]; });

    // The fill tool clicked on the grid: the whole board switched and
    // repainted, then back.
    Named<QAction>(window, QStringLiteral("ToolFill")).trigger();
    const std::vector<double> windowFill = Timed(
        "fill tool", repetitions, [](int) {},
        [&](int repetition) {
            QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(LedOf(repetition)));
            QCoreApplication::processEvents();
        },
        [&](int repetition) { return grid.Toggle(1)->isChecked() == ((repetition & 1) == 0); });

    Row("shape preview following the pointer, from the mouse move to the board picture's paint", repetitions,
        preview, "99th percentile under 2 ms", 2.0);
    Row("fill of the whole empty board, pattern core", repetitions, pureFill, "none, for comparison", 0);
    Row("fill tool clicked on the grid until repainted, the whole board switched", repetitions, windowFill,
        "99th percentile under 2 ms", 2.0);
    return 0;
}
