// Runs of edits that the history keeps as one step each (a stroke, an
// export line typed key by key, durations typed into one frame or into
// several chosen ones): a run merges only with itself, so two runs one
// after the other are two steps, undone in turn.

#include "ClickLed.h"
#include "PatternDocument.h"

#include <QTest>

#include <functional>

namespace {

// A run of two edits of one kind, with the values `a` and `b` (1 to 9).
using Run = std::function<void(PatternDocument&, int a, int b)>;

struct State {
    Sequence frames;
    std::size_t current;

    bool operator==(const State&) const = default;
};

State Of(const PatternDocument& document)
{
    return {document.Frames(), document.Current()};
}

Run ExportLineTyped()
{
    return [](PatternDocument& document, int a, int b) {
        const std::string line = "W " + std::to_string(a);
        QVERIFY(document.SetExportLine(line).isEmpty());
        QVERIFY(document.SetExportLine(line + std::to_string(b)).isEmpty());
    };
}

Run DurationsOfTwoFrames()
{
    return [](PatternDocument& document, int a, int b) {
        document.Choose({0, 1}, 1);
        QVERIFY(document.SetDuration(1000 * a).isEmpty());
        QVERIFY(document.SetDuration(1000 * a + 10 * b).isEmpty());
    };
}

Run DurationOfOneFrame()
{
    return [](PatternDocument& document, int a, int b) {
        document.Choose({1}, 1);
        QVERIFY(document.SetDuration(1000 * a).isEmpty());
        QVERIFY(document.SetDuration(1000 * a + 10 * b).isEmpty());
    };
}

Run Stroke()
{
    return [](PatternDocument& document, int a, int b) {
        document.BeginStroke(10 * a + 1);
        QVERIFY(document.ContinueStroke(10 * a + 1 + b));
        document.EndStroke();
    };
}

} // namespace

Q_DECLARE_METATYPE(Run)

class MergedStepsTest : public QObject {
    Q_OBJECT

private slots:
    void twoRunsAreTwoSteps_data()
    {
        QTest::addColumn<Run>("first");
        QTest::addColumn<Run>("second");
        const std::pair<const char*, Run> runs[] = {
            {"export line", ExportLineTyped()},
            {"durations of two frames", DurationsOfTwoFrames()},
            {"duration of one frame", DurationOfOneFrame()},
            {"stroke", Stroke()},
        };
        for (const auto& [firstName, first] : runs)
            for (const auto& [secondName, second] : runs)
                if (firstName != secondName)
                    QTest::addRow("%s, then %s", firstName, secondName) << first << second;
    }

    void twoRunsAreTwoSteps()
    {
        QFETCH(Run, first);
        QFETCH(Run, second);
        PatternDocument document;
        QVERIFY(document.NewFrame().isEmpty());
        const int stepsBefore = document.Steps().count();
        const State before = Of(document);

        first(document, 2, 3);
        const State afterFirst = Of(document);
        QCOMPARE(document.Steps().count(), stepsBefore + 1);
        second(document, 4, 5);
        QCOMPARE(document.Steps().count(), stepsBefore + 2);
        const State afterSecond = Of(document);

        document.Steps().undo();
        QCOMPARE(Of(document).frames, afterFirst.frames);
        document.Steps().undo();
        QCOMPARE(Of(document).frames, before.frames);
        QCOMPARE(document.Steps().index(), stepsBefore);
        document.Steps().redo();
        document.Steps().redo();
        QCOMPARE(Of(document).frames, afterSecond.frames);
    }

    // The run as it went wrong in the window: the export line typed, two
    // frames chosen, a duration typed; then the other way round.
    void exportLineAndDurationsKeepTheirNames()
    {
        PatternDocument document;
        QVERIFY(document.NewFrame().isEmpty());
        QVERIFY(document.SetExportLine("W").isEmpty());
        QVERIFY(document.SetExportLine("W {ms}").isEmpty());
        document.Choose({0, 1}, 0);
        QVERIFY(document.SetDuration(40).isEmpty());
        QVERIFY(document.SetDuration(400).isEmpty());
        QVERIFY(document.SetExportLine("W {n}").isEmpty());

        QUndoStack& steps = document.Steps();
        QCOMPARE(steps.count(), 4);
        QCOMPARE(steps.text(1), QStringLiteral("Zeile nach jedem Bild ändern"));
        QCOMPARE(steps.text(2), QStringLiteral("Dauer ändern"));
        QCOMPARE(steps.text(3), QStringLiteral("Zeile nach jedem Bild ändern"));
        steps.undo();
        QCOMPARE(document.Frames().exportLine, std::string("W {ms}"));
        steps.undo();
        QCOMPARE(document.Frames().frames[0].durationMs, FrameDefaultDurationMs);
        QCOMPARE(document.Frames().frames[1].durationMs, FrameDefaultDurationMs);
        QCOMPARE(document.Frames().exportLine, std::string("W {ms}"));
        steps.undo();
        QCOMPARE(document.Frames().exportLine, std::string());
    }

    // The line typed on after another frame was shown is still one step;
    // undone it shows the frame the typing began on, redone the one it
    // ended on.
    void exportLineTypedAcrossFrames()
    {
        PatternDocument document;
        QVERIFY(document.NewFrame().isEmpty());
        QVERIFY(document.SetExportLine("W").isEmpty());
        document.ShowFrame(0);
        QVERIFY(document.SetExportLine("W {n}").isEmpty());
        QCOMPARE(document.Steps().count(), 2);

        document.Steps().undo();
        QCOMPARE(document.Frames().exportLine, std::string());
        QCOMPARE(document.Current(), std::size_t{1});
        document.Steps().redo();
        QCOMPARE(document.Frames().exportLine, std::string("W {n}"));
        QCOMPARE(document.Current(), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(MergedStepsTest)
#include "test_merged_steps.moc"
