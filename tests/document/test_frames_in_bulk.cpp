// The commands on several chosen frames, through the document: each is one
// undo step that gives back the frames and the choice as they were, and the
// strip's rows follow them.

#include "ClickLed.h"
#include "FrameStripModel.h"
#include "PatternDocument.h"
#include "PatternWith.h"
#include "SequenceDescription.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Command = std::function<QString(PatternDocument&)>;
using Indexes = std::vector<std::size_t>;

// Frames lighting LED 1 to `count`, frame k lasting 100 + 10 k ms.
void MakeFrames(PatternDocument& document, int count)
{
    // With 5 frames the durations come out 110, 120, 130, 140 and 150 ms, which the undo in
    // durationOfTheChosen expects back.
    for (int led = 1; led <= count; ++led) {
        if (led > 1)
            QVERIFY(document.NewFrame().isEmpty());
        Click(document, led);
        QVERIFY(document.SetDuration(100 + 10 * led).isEmpty());
    }
}

// The frames as the LED each lights ("0" for none), for short comparisons.
QString Shown(const Sequence& sequence)
{
    // The highest lit LED counts, which is the only one for the frames made or pasted in these
    // tests.
    QStringList leds;
    for (const SequenceFrame& frame : sequence.frames) {
        int lit = 0;
        for (int led = 1; led <= LedCount; ++led)
            if (frame.pattern[led - 1])
                lit = led;
        leds << QString::number(lit);
    }
    return leds.join(QLatin1Char(' '));
}

// What the strip shows: each row's text.
QString Rows(const FrameStripModel& strip)
{
    QStringList rows;
    for (int row = 0; row < strip.rowCount(); ++row)
        rows << strip.data(strip.index(row), Qt::DisplayRole).toString();
    return rows.join(QStringLiteral("; "));
}

} // namespace

Q_DECLARE_METATYPE(Command)

class FramesInBulkTest : public QObject {
    Q_OBJECT

private slots:
    // Every row starts from five frames showing "1 2 3 4 5"; `after` is the frames as Shown gives
    // them, `stepName` the text the step gets in the history.
    void commands_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Indexes>("chosen");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Indexes>("chosenAfter");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QString>("stepName");

        // Wraps a command without arguments so its message is returned and compared, empty meaning
        // the command was taken.
        const auto call = [](QString (PatternDocument::*command)()) -> Command {
            return [command](PatternDocument& document) { return (document.*command)(); };
        };
        // Frames 1 and 3 go; the choice shrinks to row 1, which now holds what was frame 2.
        QTest::newRow("delete") << call(&PatternDocument::DeleteFrame) << Indexes{1, 3} << 3 << "1 3 5"
                                << Indexes{1} << 1 << "Bilder löschen";
        QTest::newRow("cut") << call(&PatternDocument::CutFrames) << Indexes{0, 1} << 0 << "3 4 5" << Indexes{0} << 0
                             << "Bilder ausschneiden";
        // Copies of frames 0 and 2 go in after the last chosen row; the copies are chosen, and the
        // copy of the current frame, at row 4, becomes current.
        QTest::newRow("duplicate") << call(&PatternDocument::DuplicateFrame) << Indexes{0, 2} << 2
                                   << "1 2 3 1 3 4 5" << Indexes{3, 4} << 4 << "Bilder duplizieren";
        // The chosen rows are reversed in place and the current frame goes with its frame, from
        // row 1 to row 3.
        QTest::newRow("reverse") << call(&PatternDocument::ReverseFrames) << Indexes{1, 2, 3} << 1 << "1 4 3 2 5"
                                 << Indexes{1, 2, 3} << 3 << "Umkehren";
        // The chosen run is followed by itself backwards without its ends: 1 2 3, then 2; the
        // added row joins the choice.
        QTest::newRow("ping-pong") << call(&PatternDocument::PingPongFrames) << Indexes{0, 1, 2} << 0
                                   << "1 2 3 2 4 5" << Indexes{0, 1, 2, 3} << 0 << "Hin und zurück";
        // Each chosen frame swaps with its right neighbour, and the choice moves with them.
        QTest::newRow("right") << Command([](PatternDocument& d) { return d.ShiftFrames(1); }) << Indexes{0, 2} << 0
                               << "2 1 4 3 5" << Indexes{1, 3} << 1 << "Bilder verschieben";
        // The chosen block 4 5 moves left past 3; the choice and the current frame go one row
        // left.
        QTest::newRow("left") << Command([](PatternDocument& d) { return d.ShiftFrames(-1); }) << Indexes{3, 4} << 4
                              << "1 2 4 5 3" << Indexes{2, 3} << 3 << "Bilder verschieben";
        // The chosen frames go to the front in their old order, the current one, LED 3, to row 0.
        QTest::newRow("dragged to the front") << Command([](PatternDocument& d) { return d.MoveFramesTo(0); })
                                              << Indexes{2, 4} << 2 << "3 5 1 2 4" << Indexes{0, 1} << 0
                                              << "Bilder verschieben";
        // The pasted frames go in after row 0 and become the choice, the first of them current.
        QTest::newRow("pasted") << Command([](PatternDocument& d) {
            return d.InsertFrames(QStringLiteral("Bilder einfügen"), {{PatternWith({9}), 90}, {PatternWith({8}), 80}});
        }) << Indexes{0, 4} << 0 << "1 9 8 2 3 4 5" << Indexes{1, 2} << 1 << "Bilder einfügen";
    }

    void commands()
    {
        QFETCH(Command, command);
        QFETCH(Indexes, chosen);
        QFETCH(int, current);
        QFETCH(QString, after);
        QFETCH(Indexes, chosenAfter);
        QFETCH(int, currentAfter);
        QFETCH(QString, stepName);

        PatternDocument document;
        MakeFrames(document, 5);
        // Made before the choice and the command, so its rows must follow every signal; Rows
        // compares its text before and after.
        FrameStripModel strip(document, nullptr);
        document.Choose(chosen, std::size_t(current));
        const Sequence before = document.Frames();
        const FrameChoice choiceBefore = document.Chosen();
        const QString rowsBefore = Rows(strip);
        const int steps = document.Steps().count();

        QCOMPARE(command(document), QString());
        QCOMPARE(Shown(document.Frames()), after);
        QCOMPARE(document.Steps().count(), steps + 1);
        // The new step sits at index `steps`, the count before the command.
        QCOMPARE(document.Steps().text(steps), stepName);
        QVERIFY(document.Chosen() == (FrameChoice{chosenAfter, std::size_t(currentAfter)}));
        // The pattern shown must be that of the new current frame, not the one shown before.
        QCOMPARE(document.Pattern(), document.Frames().frames[std::size_t(currentAfter)].pattern);
        const Sequence done = document.Frames();
        const QString rowsDone = Rows(strip);
        QCOMPARE(strip.rowCount(), int(done.frames.size()));

        // Undo must give back the frames, the choice and the strip's text as they were before the
        // command.
        document.Steps().undo();
        COMPARE_SEQUENCES(document.Frames(), before);
        QVERIFY(document.Chosen() == choiceBefore);
        QCOMPARE(Rows(strip), rowsBefore);
        document.Steps().redo();
        COMPARE_SEQUENCES(document.Frames(), done);
        QCOMPARE(Rows(strip), rowsDone);
    }

    // The duration of every chosen frame; the arrows held on it are one step.
    void durationOfTheChosen()
    {
        PatternDocument document;
        MakeFrames(document, 4);
        // Frame 1 is left out, so it keeps its 120 ms.
        document.Choose({0, 2, 3}, 2);
        const int steps = document.Steps().count();
        // Three durations typed in a row merge into one step.
        for (int ms : {300, 310, 320})
            QVERIFY(document.SetDuration(ms).isEmpty());
        QCOMPARE(document.Steps().count(), steps + 1);
        const auto durations = [&] {
            QList<int> ms;
            for (const SequenceFrame& frame : document.Frames().frames)
                ms << frame.durationMs;
            return ms;
        };
        QCOMPARE(durations(), (QList<int>{320, 120, 320, 320}));
        document.Steps().undo();
        // Undo restores each frame's own duration, not one shared value.
        QCOMPARE(durations(), (QList<int>{110, 120, 130, 140}));
    }

    // Every frame chosen and deleted: the first stays.
    void deletingEveryFrameKeepsOne()
    {
        PatternDocument document;
        MakeFrames(document, 3);
        document.Choose({0, 1, 2}, 1);
        // Deleting all three is taken, but frame 0 stays with LED 1.
        QVERIFY(document.DeleteFrame().isEmpty());
        QCOMPARE(Shown(document.Frames()), QStringLiteral("1"));
        QCOMPARE(document.Pattern(), PatternWith({1}));
    }

    void refusedChangesNothing()
    {
        PatternDocument document;
        MakeFrames(document, 3);
        Sequence full;
        // With the three frames made, these empty frames fill the sequence to SequenceMaxFrames
        // exactly.
        full.frames.assign(SequenceMaxFrames - 3, SequenceFrame{});
        document.Choose({0, 1, 2}, 0);
        const int steps = document.Steps().count();
        QCOMPARE(document.InsertFrames(QStringLiteral("Bilder einfügen"), full.frames), QString());
        // Chosen again, since the paste chose the pasted frames.
        document.Choose({0, 1, 2}, 0);
        // Duplicating three more frames would pass the maximum, so it is refused with this message
        // and the count stays.
        QCOMPARE(document.DuplicateFrame(), QStringLiteral("Eine Bildfolge hat höchstens 10.000 Bilder."));
        QCOMPARE(document.Frames().frames.size(), SequenceMaxFrames);
        QVERIFY(!document.SetDuration(5).isEmpty());
        // Only the paste made a step; both refused commands made none.
        QCOMPARE(document.Steps().count(), steps + 1);
    }

    // Choosing follows the rules of a click and shows the current frame,
    // without a step.
    void choosingIsNoStep()
    {
        PatternDocument document;
        MakeFrames(document, 4);
        const int steps = document.Steps().count();
        QSignalSpy shown(&document, &PatternDocument::PatternChanged);
        QSignalSpy chosen(&document, &PatternDocument::ChosenChanged);
        // Row 3 is not among the chosen, so the choice comes back with row 1 current and the
        // pattern of frame 1, LED 2.
        document.Choose({0, 1}, 3);
        QVERIFY(document.Chosen() == (FrameChoice{{0, 1}, 1}));
        QCOMPARE(document.Pattern(), PatternWith({2}));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(chosen.size(), 1);
        // The same choice again sends no further ChosenChanged.
        document.Choose({0, 1}, 1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(document.Steps().count(), steps);
        // Showing one frame, as the player does, chooses it alone.
        document.ShowFrame(3);
        QVERIFY(document.Chosen() == OnlyFrame(3));
    }
};

QTEST_GUILESS_MAIN(FramesInBulkTest)
#include "test_frames_in_bulk.moc"
