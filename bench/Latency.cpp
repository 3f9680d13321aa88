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
#include "ActivateWindow.h"
#include "PaintLog.h"
#include "PatternFileIn.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "board/Indicator.h"
#include "Encoding.h"
#include "form/Form1.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"
#include "look/Colours.h"
#include "ParseProgramLines.h"
#include "PatternFile.h"
#include "PatternTransforms.h"
#include "ProgramLines.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr int LeastRepetitions = 1000;
constexpr int WarmUpRepetitions = 50;
constexpr int Passes = 5;
// What an action must reach: a 99th percentile under 2 ms, which a board
// ten times slower still answers within a frame; a file loaded or saved
// (which waits for the disk) under 16 ms. The floor of a save, the same file written and synced without the
// window, is for comparison.
enum class Goal { Responsive, File, None };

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

LedGrid& Grid(QWidget& window)
{
    auto* grid = window.findChild<LedGrid*>(QStringLiteral("LedGrid"));
    if (grid == nullptr)
        Fail(QStringLiteral("no LED grid"));
    return *grid;
}

QPoint LedCentre(LedGrid& grid, int led)
{
    return grid.Toggle(led)->Place().center();
}

// A click on the toggle of LED `led`, then every event it caused.
void ClickLedAndSettle(LedGrid& grid, int led)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, LedCentre(grid, led));
    QCoreApplication::processEvents();
}

// A key as the user presses it on the window, then every event it caused.
void KeyAndSettle(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(&window, key, modifiers);
    QCoreApplication::processEvents();
}

// A stroke from LED `top` of a column to LED `bottom` in one move.
void StrokeDownAndSettle(LedGrid& grid, int top, int bottom)
{
    QTest::mousePress(&grid, Qt::LeftButton, {}, LedCentre(grid, top));
    QTest::mouseMove(&grid, LedCentre(grid, bottom));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, LedCentre(grid, bottom));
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
    // actions with Goal::None.
    Goal goal = Goal::Responsive;
};

struct Measured {
    std::vector<double> milliseconds;
    std::vector<double> paintEvents;
};

// Judged too, though not counted: an action's judgement may clear what its
// run left for the actions after.
void WarmUp(const Action& action)
{
    for (int repetition = 0; repetition < WarmUpRepetitions; ++repetition) {
        action.prepare(repetition);
        action.run(repetition);
        action.done(repetition);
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

// Two irregular patterns, about half their LEDs on, that every edit of the
// whole pattern changes in many LEDs.
LedPattern Scattered(unsigned seed)
{
    LedPattern pattern{};
    for (int led = 0; led < LedCount; ++led) {
        seed = seed * 1103515245u + 12345u;
        pattern[led] = (seed >> 16) & 1u;
    }
    return pattern;
}

int LedOf(int repetition)
{
    return repetition % LedCount + 1;
}

// Whether the screen shows indicator `led` as its toggle says: read from
// what the window last put on the screen, so it holds only once the
// indicator has really been repainted.
bool ScreenShowsIndicator(QWidget& window, int led)
{
    const auto* toggle = window.findChild<LedToggle*>(QStringLiteral("Check%1").arg(led));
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
    ClickLedAndSettle(Grid(window), 14);
    paints.Clear();
    ClickLedAndSettle(Grid(window), 15);
    QStringList painted;
    for (const PaintLog::Paint& paint : paints.Paints()) {
        const QRect bounds = paint.area.boundingRect();
        painted.append(QStringLiteral("%1 %2×%3").arg(paint.widget).arg(bounds.width()).arg(bounds.height()));
    }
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
    const QString patterns[2] = {PatternFileIn(folder, QStringLiteral("a.LED"), Chequered(true)),
                                 PatternFileIn(folder, QStringLiteral("b.LED"), Chequered(false))};

    const LedPattern scattered[2] = {Scattered(1), Scattered(2)};
    const QString scatteredFiles[2] = {PatternFileIn(folder, QStringLiteral("c.LED"), scattered[0]),
                                       PatternFileIn(folder, QStringLiteral("d.LED"), scattered[1])};

    ScriptedDialog dialog;
    RecordedFailures failures;
    Form1 window(dialog, failures);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail(QStringLiteral("the window was never exposed"));
    Activate(window);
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
    LedGrid& grid = Grid(window);
    std::array<const LedToggle*, LedCount> toggles{};
    for (int led = 1; led <= LedCount; ++led)
        toggles[led - 1] = grid.Toggle(led);
    const auto shown = [&toggles] {
        LedPattern pattern{};
        for (int led = 0; led < LedCount; ++led)
            pattern[led] = toggles[led]->isChecked();
        return pattern;
    };

    const QString longLine = QStringLiteral("Leds(1) = 3") + QString(200'000 - 11, QLatin1Char('x'));
    const QString longLineRefusal = QString::fromStdString(ParseProgramLines(longLine.toStdString()).message);

    // The menu is built once it first opens; its entry for all LEDs on is
    // the only way to that edit.
    QContextMenuEvent openMenu(QContextMenuEvent::Mouse, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&grid, &openMenu);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
    auto* allOn = window.findChild<QAction*>(QStringLiteral("AllOn"));
    if (menu == nullptr || allOn == nullptr)
        Fail(QStringLiteral("the context menu did not open"));
    QCoreApplication::processEvents();
    QTest::keyClick(menu, Qt::Key_Escape);
    Activate(window);

    // The edits of the whole pattern each start from a loaded irregular
    // pattern, and must give what the pattern core gives.
    LedPattern before{};
    const auto loadScattered = [&](int repetition) {
        dialog.openPath = scatteredFiles[repetition % 2];
        ClickAndSettle(load);
        before = shown();
    };
    const auto edit = [&](const char* name, const char* caption, std::function<void()> run,
                          std::function<LedPattern(const LedPattern&)> expected) {
        return Action{name, caption, loadScattered, [run](int) { run(); },
                      [&, expected](int) { return shown() == expected(before); }};
    };
    const auto byKey = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [&window, key, modifiers] { KeyAndSettle(window, key, modifiers); };
    };
    const auto shiftedTo = [](ShiftDirection direction) {
        return [direction](const LedPattern& pattern) { return Shifted(pattern, direction); };
    };

    const std::vector<Action> actions{
        {"LED click", "LED toggle click until its indicator is repainted", noPreparation,
         [&](int repetition) { ClickLedAndSettle(grid, LedOf(repetition)); },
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
         [&](int) { return failures.last.isEmpty() && window.List1().size() == PatternFileLineCount; },
         Goal::File},
        {"undo", "undo of an LED click (Ctrl+Z)",
         [&](int repetition) {
             ClickLedAndSettle(grid, LedOf(repetition));
             before = shown();
         },
         [&](int) { KeyAndSettle(window, Qt::Key_Z); },
         [&](int repetition) {
             const int led = repetition % LedCount;
             return toggles[led]->isChecked() != before[led] && ScreenShowsIndicator(window, led + 1);
         }},
        {"redo", "redo of an LED click (Ctrl+Y)",
         [&](int repetition) {
             ClickLedAndSettle(grid, LedOf(repetition));
             before = shown();
             KeyAndSettle(window, Qt::Key_Z);
         },
         [&](int) { KeyAndSettle(window, Qt::Key_Y); },
         [&](int repetition) { return shown() == before && ScreenShowsIndicator(window, repetition % LedCount + 1); }},
        {"stroke", "stroke down a whole column in one mouse move", noPreparation,
         [&](int repetition) {
             const int column = repetition % ColumnCount;
             StrokeDownAndSettle(grid, column * RowCount + 1, column * RowCount + RowCount);
         },
         [&](int repetition) {
             const int top = repetition % ColumnCount * RowCount;
             for (int row = 0; row < RowCount; ++row)
                 if (toggles[top + row]->isChecked() != toggles[top]->isChecked())
                     return false;
             return ScreenShowsIndicator(window, top + RowCount);
         }},
        edit("invert", "invert (Ctrl+I)", byKey(Qt::Key_I, Qt::ControlModifier), Inverted),
        edit("all on", "all on (menu entry)",
             [&] {
                 allOn->trigger();
                 QCoreApplication::processEvents();
             },
             [](const LedPattern&) { return AllLit(); }),
        edit("left", "shift left (Ctrl+Left)", byKey(Qt::Key_Left, Qt::ControlModifier),
             shiftedTo(ShiftDirection::Left)),
        edit("right", "shift right (Ctrl+Right)", byKey(Qt::Key_Right, Qt::ControlModifier),
             shiftedTo(ShiftDirection::Right)),
        edit("up", "shift up (Ctrl+Up)", byKey(Qt::Key_Up, Qt::ControlModifier), shiftedTo(ShiftDirection::Up)),
        edit("down", "shift down (Ctrl+Down)", byKey(Qt::Key_Down, Qt::ControlModifier),
             shiftedTo(ShiftDirection::Down)),
        edit("mirror left-right", "mirror left-right (Ctrl+M)", byKey(Qt::Key_M, Qt::ControlModifier),
             MirroredLeftRight),
        edit("mirror top-bottom", "mirror top-bottom (Ctrl+Shift+M)",
             byKey(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier), MirroredTopBottom),
        {"paste", "paste of twelve program lines (Ctrl+V)",
         [&](int repetition) {
             loadScattered(repetition);
             QGuiApplication::clipboard()->setText(QString::fromStdString(BuildProgramLines(scattered[(repetition + 1) % 2])));
         },
         [&](int) { KeyAndSettle(window, Qt::Key_V); },
         [&](int repetition) { return shown() == scattered[(repetition + 1) % 2]; }},
        // One pasted line of 200 000 characters, refused: until the window
        // has reported it. Its failure is cleared once judged, for the
        // actions after that judge by the last one.
        {"refused long paste", "refused paste of one 200 000-character line (Ctrl+V), until reported",
         [&](int) {
             if (QGuiApplication::clipboard()->text() != longLine)
                 QGuiApplication::clipboard()->setText(longLine);
         },
         [&](int) { KeyAndSettle(window, Qt::Key_V); },
         [&](int) {
             const bool reported = failures.last == longLineRefusal;
             failures.last.clear();
             return reported;
         }},
        {"copy", "copy of the program lines (Ctrl+C)", loadScattered, [&](int) { KeyAndSettle(window, Qt::Key_C); },
         [&](int) { return QGuiApplication::clipboard()->text().toStdString() == BuildProgramLines(shown()); }},
        {"save", "save (Command6)", [&](int) { dialog.savePath = folder.filePath(QStringLiteral("saved")); },
         [&](int) { ClickAndSettle(save); }, succeeded, Goal::File},
        // A save waits for the disk to confirm the file; this is that wait
        // and the write alone, without the window.
        {"sync floor", "floor of a save: the same file written and synced to disk, no window", noPreparation,
         [&](int) {
             if (!WritePatternFile(folder.filePath(QStringLiteral("floor.LED")), window.List1()).ok)
                 failures.last = QStringLiteral("cannot write the floor file");
         },
         succeeded, Goal::None},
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
        const double median = Median(measured[index].milliseconds);
        const double p99 = Percentile(measured[index].milliseconds, 0.99);
        std::printf("| %s: median / 99th percentile (%d repetitions) | %.3f / %.3f ms | | | | ", actions[index].caption,
                    repetitions, median, p99);
        const auto row = [](const char* goal, bool met) { std::printf("%s | %s |\n", goal, met ? "yes" : "no"); };
        switch (actions[index].goal) {
        case Goal::Responsive:
            row("99th percentile under 2 ms", p99 < 2.0);
            break;
        case Goal::File:
            row("99th percentile under 16 ms", p99 < 16.0);
            break;
        case Goal::None:
            std::printf("none, for comparison | |\n");
            break;
        }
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
