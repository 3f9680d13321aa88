// Which widgets each change repaints, and how many pixels: figures beside
// the actions' times, with no budget of their own. Each change in a window
// of its own, driven as the tests drive it. Prints one row a change, as rows
// of the table bench/run heads, the widgets painted in the Zelvan column.
//
//   bench_paints
#include "PaintLog.h"
#include "WindowDriver.h"

#include "PatternFileIn.h"

#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// What one change painted: each widget's paints, in the order of their
// names, and the pixels of them all.
QString Listed(const QList<PaintLog::Paint>& paints)
{
    QStringList names;
    QRegion area;
    for (const PaintLog::Paint& paint : paints) {
        names.append(paint.widget);
        area += paint.area;
    }
    if (names.isEmpty())
        return QStringLiteral("nothing");
    names.sort();
    qint64 pixels = 0;
    for (const QRect& rect : area)
        pixels += qint64(rect.width()) * rect.height();
    return QStringLiteral("%1 (%2 px)").arg(names.join(QStringLiteral(", "))).arg(pixels);
}

struct Change {
    const char* caption;
    // Untimed: the window brought into the state the change starts from.
    WindowStep prepare;
    WindowStep run;
};

void Settle()
{
    QCoreApplication::processEvents();
}

// A few LEDs switched, or the keyboard moved, from LED 14 lit and the
// keyboard's ring shown on LED 1.
Change FewLeds(const char* caption, WindowStep run)
{
    const auto prepare = [](WindowDriver& driver) {
        driver.ClickLed(14);
        QTest::keyClick(driver.Grid(), Qt::Key_Up);
    };
    return {caption, prepare, std::move(run)};
}

// An edit of the whole pattern, from the top nine LEDs of column 1 lit.
Change WholePattern(const char* caption, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const auto prepare = [](WindowDriver& driver) {
        for (int led = 1; led < 10; ++led)
            driver.ClickLed(led);
    };
    return {caption, prepare, [key, modifiers](WindowDriver& driver) { QTest::keyClick(&driver.window, key, modifiers); }};
}

// A load or a clear by its button, after a load of a.LED (and the program
// lines shown where asked) and an LED switched, so a load of it again
// changes the LEDs.
Change LoadOrClear(const QTemporaryDir& folder, const char* caption, const QString& button, const QString& file,
                   bool linesShown)
{
    const QString first = folder.filePath(QStringLiteral("a.LED"));
    const QString next = file.isEmpty() ? QString() : folder.filePath(file);
    const auto prepare = [first, next, linesShown](WindowDriver& driver) {
        driver.dialog.openPaths.enqueue(first);
        driver.Load();
        if (linesShown)
            driver.ShowOrHide();
        driver.ClickLed(90);
        if (!next.isEmpty())
            driver.dialog.openPaths.enqueue(next);
    };
    return {caption, prepare, [button](WindowDriver& driver) { driver.Click(button); }};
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
        FewLeds("an LED click", [](WindowDriver& driver) { driver.ClickLed(15); }),
        FewLeds("a click on a lit LED", [](WindowDriver& driver) { driver.ClickLed(14); }),
        FewLeds("undo of a click (Ctrl+Z)",
                [](WindowDriver& driver) { QTest::keyClick(&driver.window, Qt::Key_Z, Qt::ControlModifier); }),
        FewLeds("the keyboard moved (Right)", [](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Right); }),
        FewLeds("an LED switched by the keyboard (Space)",
                [](WindowDriver& driver) { QTest::keyClick(driver.Grid(), Qt::Key_Space); }),
        WholePattern("invert (Ctrl+I)", Qt::Key_I, Qt::ControlModifier),
        WholePattern("mirror left-right (Ctrl+M)", Qt::Key_M, Qt::ControlModifier),
        WholePattern("shift right (Ctrl+Right)", Qt::Key_Right, Qt::ControlModifier),
        LoadOrClear(folder, "load of another file", load, QStringLiteral("b.LED"), false),
        LoadOrClear(folder, "load of the same file again", load, QStringLiteral("a.LED"), false),
        LoadOrClear(folder, "load with the program lines shown", load, QStringLiteral("b.LED"), true),
        LoadOrClear(folder, "clear", clear, {}, false),
        LoadOrClear(folder, "clear with the program lines shown", clear, {}, true),
        {"a button pressed and held", [](WindowDriver&) {}, Press},
        {"a held button let go on it", Press, [](WindowDriver& driver) { LetGo(driver, true); }},
        {"a held button dragged off and let go", Press, [](WindowDriver& driver) { LetGo(driver, false); }},
        {"the program lines shown (Check121)", [](WindowDriver&) {},
         [](WindowDriver& driver) { driver.ShowOrHide(); }},
    };

    for (const Change& change : changes) {
        WindowDriver driver;
        Activate(driver.window);
        change.prepare(driver);
        Settle();
        PaintLog paints;
        change.run(driver);
        Settle();
        std::printf("| paints of %s | %s | | | | none, for comparison | |\n", change.caption,
                    qPrintable(Listed(paints.Paints())));
    }
    return 0;
}
