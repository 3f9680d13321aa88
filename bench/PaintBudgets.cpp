// Which widgets each change repaints, and over what area, against its
// budget: repainting the window behind a control, or the whole grid, on
// every change would make each click cost as much as a whole window. Each
// change in a window of its own, driven as the tests drive it. Prints one
// row a change, as rows of the table bench/run heads, the widgets painted in
// the Zelvan column.
//
//   bench_paints
#include "PaintLog.h"
#include "WindowDriver.h"

#include "PatternFileIn.h"
#include "PatternTransforms.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// What one change painted: each widget's paints and the area of them all.
class Painted {
public:
    explicit Painted(const QList<PaintLog::Paint>& paints)
    {
        for (const PaintLog::Paint& paint : paints) {
            names_.append(paint.widget);
            areas_[paint.widget] += paint.area;
        }
        names_.sort();
    }

    // Exactly these widgets, each as often as it is named.
    bool Are(QStringList names) const
    {
        names.sort();
        return names_ == names;
    }
    int Count(const QString& name) const { return static_cast<int>(names_.count(name)); }
    QRegion Area(const QString& name) const { return areas_.value(name); }
    QString Listed() const { return names_.isEmpty() ? QStringLiteral("nothing") : names_.join(QStringLiteral(", ")); }

private:
    QStringList names_;
    QHash<QString, QRegion> areas_;
};

struct Change {
    const char* caption;
    // Untimed: the window brought into the state the change starts from.
    WindowStep prepare;
    WindowStep run;
    const char* budget;
    std::function<bool(const WindowDriver&, const Painted&)> met;
};

const QString Grid = QStringLiteral("LedGrid");
const QString Picture = QStringLiteral("Image1");
const QString PathField = QStringLiteral("Label2");
// The lines' field (without a name of its own) and its text area.
const QString LinesField = QStringLiteral("Text3>QPlainTextEdit");
const QString LinesText = QStringLiteral("qt_scrollarea_viewport");

void Settle()
{
    QCoreApplication::processEvents();
}

// The squares of `leds` on the grid, or of their indicators on the picture.
QRegion Squares(const WindowDriver& driver, const QList<int>& leds, bool indicators)
{
    QRegion squares;
    for (int led : leds)
        squares += indicators ? driver.Shape(led)->Place() : driver.LedRect(led);
    return squares;
}

// A change of a few LEDs, or of where the keyboard is, paints their squares
// on the grid and on the picture alone.
Change FewLeds(const char* caption, WindowStep run, QList<int> toggles, QList<int> indicators)
{
    const auto prepare = [](WindowDriver& driver) {
        // LED 14 lit, the keyboard's ring shown on LED 1.
        driver.ClickLed(14);
        QTest::keyClick(driver.Grid(), Qt::Key_Up);
    };
    const auto met = [toggles, indicators](const WindowDriver& driver, const Painted& painted) {
        const QStringList widgets = indicators.isEmpty() ? QStringList{Grid} : QStringList{Grid, Picture};
        return painted.Are(widgets) && painted.Area(Grid) == Squares(driver, toggles, false) &&
               painted.Area(Picture) == Squares(driver, indicators, true);
    };
    return {caption, prepare, std::move(run), "its squares alone, once", met};
}

// An edit of the whole pattern paints the grid once, over the bounds of the
// toggles it switched, and the picture once.
Change WholePattern(const char* caption, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    std::function<LedPattern(const LedPattern&)> edit)
{
    // LEDs 1 to 9 lit, the top nine of column 1.
    const auto prepare = [](WindowDriver& driver) {
        for (int led = 1; led < 10; ++led)
            driver.ClickLed(led);
    };
    const auto run = [key, modifiers](WindowDriver& driver) { QTest::keyClick(&driver.window, key, modifiers); };
    const auto met = [edit](const WindowDriver& driver, const Painted& painted) {
        const LedPattern before = PatternWith({1, 2, 3, 4, 5, 6, 7, 8, 9});
        const LedPattern after = edit(before);
        QRect switched;
        for (int led = 1; led <= LedCount; ++led)
            if (before[led - 1] != after[led - 1])
                switched |= driver.LedRect(led);
        return driver.Pattern() == after && painted.Are({Grid, Picture}) && painted.Area(Grid) == QRegion(switched);
    };
    return {caption, prepare, run, "at most 3 paints: the grid once over the switched toggles, the picture once", met};
}

// A load or a clear paints the grid and the picture once each; the path
// label only when the path changes, and the program lines only while they
// are shown. The clicked button, pressed and let go before the window
// paints, paints nothing.
Change LoadOrClear(const QTemporaryDir& folder, const char* caption, const QString& button, const QString& file,
                   bool linesShown, QStringList widgets, const char* budget)
{
    const QString first = folder.filePath(QStringLiteral("a.LED"));
    const QString next = file.isEmpty() ? QString() : folder.filePath(file);
    const auto prepare = [first, next, linesShown](WindowDriver& driver) {
        driver.dialog.openPaths.enqueue(first);
        driver.Load();
        if (linesShown)
            driver.ShowOrHide();
        // The LEDs differ from the file's, so a load of it again changes them.
        driver.ClickLed(90);
        if (!next.isEmpty())
            driver.dialog.openPaths.enqueue(next);
    };
    const auto met = [widgets](const WindowDriver&, const Painted& painted) { return painted.Are(widgets); };
    return {caption, prepare, [button](WindowDriver& driver) { driver.Click(button); }, budget, met};
}

// The clear button pressed, or let go, with the mouse.
void Press(WindowDriver& driver)
{
    QTest::mousePress(driver.Button(QStringLiteral("Command2")), Qt::LeftButton);
}
void LetGo(WindowDriver& driver, bool onTheButton)
{
    QAbstractButton* clear = driver.Button(QStringLiteral("Command2"));
    const QPoint at = onTheButton ? clear->rect().center() : clear->rect().bottomRight() + QPoint(20, 20);
    if (!onTheButton)
        QTest::mouseMove(clear, at);
    QTest::mouseRelease(clear, Qt::LeftButton, {}, at);
}
bool ButtonPaintedOnce(const WindowDriver&, const Painted& painted)
{
    return painted.Count(QStringLiteral("Command2")) == 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    PatternFileIn(folder, QStringLiteral("a.LED"), PatternWith({1, 2, 3, 50}));
    PatternFileIn(folder, QStringLiteral("b.LED"), PatternWith({4, 60, 120}));
    const QString clear = QStringLiteral("Command2");
    const QString load = QStringLiteral("Command7");

    const std::vector<Change> changes{
        FewLeds("an LED click", [](WindowDriver& driver) { driver.ClickLed(15); }, {15}, {15}),
        FewLeds("a click on a lit LED", [](WindowDriver& driver) { driver.ClickLed(14); }, {14}, {14}),
        FewLeds("undo of a click (Ctrl+Z)",
                [](WindowDriver& driver) { QTest::keyClick(&driver.window, Qt::Key_Z, Qt::ControlModifier); }, {14},
                {14}),
        FewLeds("the keyboard moved (Right)", [](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Right); },
                {1, 11}, {}),
        FewLeds("an LED switched by the keyboard (Space)",
                [](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Space); }, {1}, {1}),
        WholePattern("invert (Ctrl+I)", Qt::Key_I, Qt::ControlModifier, Inverted),
        WholePattern("mirror left-right (Ctrl+M)", Qt::Key_M, Qt::ControlModifier, MirroredLeftRight),
        WholePattern("shift right (Ctrl+Right)", Qt::Key_Right, Qt::ControlModifier,
                     [](const LedPattern& pattern) { return Shifted(pattern, ShiftDirection::Right); }),
        LoadOrClear(folder, "load of another file", load, QStringLiteral("b.LED"), false, {Grid, Picture, PathField},
                    "the grid, the picture and the path label once each"),
        LoadOrClear(folder, "load of the same file again", load, QStringLiteral("a.LED"), false, {Grid, Picture},
                    "the grid and the picture once each"),
        LoadOrClear(folder, "load with the program lines shown", load, QStringLiteral("b.LED"), true,
                    {Grid, Picture, PathField, LinesField, LinesText},
                    "the grid, the picture, the path label and the lines once each"),
        LoadOrClear(folder, "clear", clear, {}, false, {Grid, Picture}, "the grid and the picture once each"),
        // The clear hides the lines, which uncovers the picture, the heading
        // above it and the window between.
        LoadOrClear(folder, "clear with the program lines shown", clear, {}, true,
                    {Grid, Picture, QStringLiteral("Check121"), QStringLiteral("Form1"), QStringLiteral("Label1")},
                    "the grid, the picture and what the hidden lines uncover once each"),
        {"a button pressed and held", [](WindowDriver&) {}, Press, "the button once", ButtonPaintedOnce},
        {"a held button let go on it", Press, [](WindowDriver& driver) { LetGo(driver, true); }, "the button once",
         ButtonPaintedOnce},
        {"a held button dragged off and let go", Press, [](WindowDriver& driver) { LetGo(driver, false); },
         "the button once", ButtonPaintedOnce},
        {"the program lines shown (Check121)", [](WindowDriver&) {},
         [](WindowDriver& driver) { driver.ShowOrHide(); }, "the lines, nothing behind them",
         [](const WindowDriver&, const Painted& painted) {
             return painted.Count(QStringLiteral("Form1")) == 0 && painted.Count(Picture) == 0 &&
                    painted.Count(LinesText) > 0;
         }},
    };

    for (const Change& change : changes) {
        WindowDriver driver;
        Activate(driver.window);
        change.prepare(driver);
        Settle();
        PaintLog paints;
        change.run(driver);
        Settle();
        const Painted painted(paints.Paints());
        std::printf("| paints of %s | %s | | | | %s | %s |\n", change.caption, qPrintable(painted.Listed()),
                    change.budget, change.met(driver, painted) ? "yes" : "no");
    }
    return 0;
}
