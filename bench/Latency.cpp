// How long each action of the window takes, from the click until what it
// changed is repainted, in one process with the file dialog answered by the
// benchmark. Prints the median and 99th percentile of each action as rows of
// the table that bench/run heads (measure | Zelvan | window with text only |
// bare QWidget | ratio | goal | met), then, below it, how many paint events
// one repetition causes and what exactly one LED click paints.
//
//   bench_latency [REPETITIONS]     at least 1000, the default
//
// The repetitions of each action are taken in several passes over all
// actions, so a busy moment of the machine does not fall on one action only.
#include "PaintLog.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "Colours.h"
#include "Encoding.h"
#include "Form1.h"
#include "Indicator.h"
#include "LedPattern.h"
#include "PatternFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int LeastRepetitions = 1000;
constexpr int WarmUpRepetitions = 50;
constexpr int Passes = 5;
constexpr double GoalMilliseconds = 2.0;

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "bench_latency: %s\n", qPrintable(why));
    std::exit(1);
}

QAbstractButton& Button(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    if (button == nullptr)
        Fail(QStringLiteral("no control named %1").arg(name));
    return *button;
}

// A click as the user gives it, then every event it caused, the repaint
// included.
void ClickAndSettle(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

struct Action {
    const char* name;
    const char* caption;
    // Untimed: brings the window into the state the action starts from.
    std::function<void(int repetition)> prepare;
    // Timed.
    std::function<void(int repetition)> run;
    // Untimed: whether the repetition did what the action should.
    std::function<bool(int repetition)> done;
    // A floor set by the machine rather than the window is shown beside the
    // actions, without a goal of its own.
    bool isWindowAction = true;
};

struct Measured {
    std::vector<double> milliseconds;
    std::vector<double> paintEvents;
};

void WarmUp(const Action& action)
{
    for (int repetition = 0; repetition < WarmUpRepetitions; ++repetition) {
        action.prepare(repetition);
        action.run(repetition);
    }
}

void Measure(const Action& action, int firstRepetition, int repetitions, PaintLog& paints, Measured& measured)
{
    for (int repetition = firstRepetition; repetition < firstRepetition + repetitions; ++repetition) {
        action.prepare(repetition);
        paints.Clear();
        const auto start = std::chrono::steady_clock::now();
        action.run(repetition);
        const auto end = std::chrono::steady_clock::now();
        if (!action.done(repetition))
            Fail(QStringLiteral("\"%1\" did not do its work").arg(QLatin1String(action.caption)));
        measured.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        measured.paintEvents.push_back(static_cast<double>(paints.Paints().size()));
    }
}

// Two patterns that differ in every LED, so each load switches all 120.
LedPattern Chequered(bool litFirst)
{
    LedPattern pattern{};
    for (int led = 0; led < LedCount; ++led)
        pattern[led] = (led % 2 == 0) == litFirst;
    return pattern;
}

QString WriteFixture(const QTemporaryDir& folder, const QString& name, const LedPattern& pattern)
{
    const QString path = folder.filePath(name);
    if (!WritePatternFile(path, EncodePattern(pattern).byteList).ok)
        Fail(QStringLiteral("cannot write %1").arg(path));
    return path;
}

QString LedName(int repetition)
{
    return QStringLiteral("Check%1").arg(repetition % LedCount + 1);
}

// Whether the screen shows indicator `led` as its toggle says: read from
// what the window last put on the screen, so it holds only once the
// indicator has really been repainted.
bool ScreenShowsIndicator(QWidget& window, int led)
{
    const auto* toggle = window.findChild<QAbstractButton*>(QStringLiteral("Check%1").arg(led));
    const auto* indicator = window.findChild<Indicator*>(QStringLiteral("Shape%1").arg(led));
    if (toggle == nullptr || indicator == nullptr)
        Fail(QStringLiteral("no toggle or indicator for LED %1").arg(led));
    const auto* picture = static_cast<const QWidget*>(indicator->parent());
    const QPoint centre = picture->mapTo(&window, indicator->Place().center());
    const QColor shown =
        window.screen()->grabWindow(window.winId(), centre.x(), centre.y(), 1, 1).toImage().pixelColor(0, 0);
    return shown == (toggle->isChecked() ? Colours::IndicatorLit : Colours::IndicatorDark);
}

// What one LED click repaints, widget by widget with the size of the area,
// so that a click which repaints more than its toggle and indicator shows.
QString PaintedByOneLedClick(QWidget& window, PaintLog& paints)
{
    ClickAndSettle(Button(window, QStringLiteral("Check14")));
    paints.Clear();
    ClickAndSettle(Button(window, QStringLiteral("Check15")));
    QStringList painted;
    for (const PaintLog::Paint& paint : paints.Paints())
        painted.append(QStringLiteral("%1 %2×%3").arg(paint.widget).arg(paint.area.width()).arg(paint.area.height()));
    return painted.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : LeastRepetitions;
    if (repetitions < LeastRepetitions)
        Fail(QStringLiteral("at least %1 repetitions are needed").arg(LeastRepetitions));

    QTemporaryDir folder;
    if (!folder.isValid())
        Fail(QStringLiteral("no temporary folder"));
    const QString patterns[2] = {WriteFixture(folder, QStringLiteral("a.LED"), Chequered(true)),
                                 WriteFixture(folder, QStringLiteral("b.LED"), Chequered(false))};

    ScriptedDialog dialog;
    RecordedFailures failures;
    Form1 window(dialog, failures);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail(QStringLiteral("the window was never exposed"));
    PaintLog paints;

    const auto noPreparation = [](int) {};
    const auto succeeded = [&failures](int) { return failures.last.isEmpty(); };
    QAbstractButton& create = Button(window, QStringLiteral("Command1"));
    QAbstractButton& clear = Button(window, QStringLiteral("Command2"));
    QAbstractButton& save = Button(window, QStringLiteral("Command6"));
    QAbstractButton& load = Button(window, QStringLiteral("Command7"));
    QAbstractButton& showLines = Button(window, QStringLiteral("Check121"));
    auto* text3 = window.findChild<QWidget*>(QStringLiteral("Text3"));
    if (text3 == nullptr)
        Fail(QStringLiteral("no control named Text3"));

    const std::vector<Action> actions{
        {"LED click", "LED toggle click until its indicator is repainted", noPreparation,
         [&](int repetition) { ClickAndSettle(Button(window, LedName(repetition))); },
         [&](int repetition) { return ScreenShowsIndicator(window, repetition % LedCount + 1); }},
        {"create", "create program lines (Command1)", noPreparation, [&](int) { ClickAndSettle(create); },
         [&](int) { return window.List1().size() == 2 * ColumnCount; }},
        {"show/hide", "show or hide program lines (Check121)", noPreparation, [&](int) { ClickAndSettle(showLines); },
         [&](int) { return text3->isVisible() == showLines.isChecked(); }},
        {"clear", "clear a loaded pattern (Command2)",
         [&](int repetition) {
             dialog.openPath = patterns[repetition % 2];
             ClickAndSettle(load);
         },
         [&](int) { ClickAndSettle(clear); }, [&](int) { return window.List1().empty(); }},
        {"load", "load a 25-line file (Command7)", [&](int repetition) { dialog.openPath = patterns[repetition % 2]; },
         [&](int) { ClickAndSettle(load); },
         [&](int) { return failures.last.isEmpty() && window.List1().size() == PatternFileLineCount; }},
        {"save", "save (Command6)", [&](int) { dialog.savePath = folder.filePath(QStringLiteral("saved")); },
         [&](int) { ClickAndSettle(save); }, succeeded},
        // A save waits for the disk to confirm the file; this is that wait
        // and the write alone, without the window.
        {"sync floor", "floor of a save: the same file written and synced to disk, no window", noPreparation,
         [&](int) {
             if (!WritePatternFile(folder.filePath(QStringLiteral("floor.LED")), window.List1()).ok)
                 failures.last = QStringLiteral("cannot write the floor file");
         },
         succeeded, false},
    };

    std::vector<Measured> measured(actions.size());
    for (const Action& action : actions)
        WarmUp(action);
    for (int pass = 0; pass < Passes; ++pass) {
        const int first = pass * repetitions / Passes;
        const int count = (pass + 1) * repetitions / Passes - first;
        for (std::size_t index = 0; index < actions.size(); ++index)
            Measure(actions[index], first, count, paints, measured[index]);
    }

    for (std::size_t index = 0; index < actions.size(); ++index) {
        const double p99 = Percentile(measured[index].milliseconds, 0.99);
        std::printf("| %s: median / 99th percentile (%d repetitions) | %.3f / %.3f ms | | | | ", actions[index].caption,
                    repetitions, Median(measured[index].milliseconds), p99);
        if (actions[index].isWindowAction)
            std::printf("99th percentile under %.0f ms | %s |\n", GoalMilliseconds, p99 < GoalMilliseconds ? "yes" : "no");
        else
            std::printf("none, for comparison | |\n");
    }
    std::printf("\nPaint events in one repetition, median:");
    for (std::size_t index = 0; index < actions.size(); ++index)
        std::printf("%s %s %.0f", index == 0 ? "" : ",", actions[index].name,
                    Median(measured[index].paintEvents));
    std::printf(".\n");

    std::printf("One LED click (Check15, after a click on Check14) paints, in order, of a %d×%d window: %s.\n",
                window.width(), window.height(), qPrintable(PaintedByOneLedClick(window, paints)));
    return 0;
}
