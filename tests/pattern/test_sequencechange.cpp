// The change kept for undo: whatever the edit, redone on the sequence before
// it gives the sequence after, undone gives the one before, and it keeps no
// more frames than the edit touched.
#include "PatternWith.h"
#include "SequenceChange.h"

#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(Sequence)

namespace {

// Frame k lights LED leds[k] (0: all off) for 200 ms.
Sequence Frames(std::vector<int> leds, std::string exportLine = {})
{
    Sequence sequence;
    sequence.frames.clear();
    for (int led : leds)
        sequence.frames.push_back({led == 0 ? LedPattern{} : PatternWith({led}), FrameDefaultDurationMs});
    sequence.exportLine = std::move(exportLine);
    return sequence;
}

Sequence WithDurations(Sequence sequence, int ms)
{
    for (SequenceFrame& frame : sequence.frames)
        frame.durationMs = ms;
    return sequence;
}

} // namespace

class SequenceChangeTest : public QObject {
    Q_OBJECT

private slots:
    void redoAndUndo_data()
    {
        QTest::addColumn<Sequence>("before");
        QTest::addColumn<Sequence>("after");
        QTest::addColumn<int>("kept");  // frames held by the change, removed and inserted

        QTest::newRow("nothing") << Frames({1, 2, 3}) << Frames({1, 2, 3}) << 0;
        QTest::newRow("inserted in the middle") << Frames({1, 2, 3}) << Frames({1, 9, 2, 3}) << 1;
        QTest::newRow("inserted at the end") << Frames({1, 2}) << Frames({1, 2, 9}) << 1;
        QTest::newRow("inserted at the start") << Frames({1, 2}) << Frames({9, 1, 2}) << 1;
        // The same frame twice: the shared start and end must not overlap.
        QTest::newRow("duplicated") << Frames({1, 2}) << Frames({1, 1, 2}) << 1;
        QTest::newRow("duplicated, all alike") << Frames({4, 4, 4}) << Frames({4, 4, 4, 4}) << 1;
        QTest::newRow("deleted") << Frames({1, 2, 3}) << Frames({1, 3}) << 1;
        QTest::newRow("deleted, all alike") << Frames({0, 0}) << Frames({0}) << 1;
        QTest::newRow("moved forward") << Frames({1, 2, 3, 4}) << Frames({2, 3, 1, 4}) << 6;
        QTest::newRow("one frame changed") << Frames({1, 2, 3}) << Frames({1, 5, 3}) << 2;
        QTest::newRow("every duration") << Frames({1, 2}) << WithDurations(Frames({1, 2}), 40) << 4;
        QTest::newRow("export line only") << Frames({1}) << Frames({1}, "Waitms {ms}") << 0;
        QTest::newRow("replaced by a new sequence") << Frames({1, 2, 3}) << Sequence{} << 4;
    }

    void redoAndUndo()
    {
        QFETCH(Sequence, before);
        QFETCH(Sequence, after);
        QFETCH(int, kept);
        const SequenceChange change = ChangeBetween(before, after);
        QCOMPARE(static_cast<int>(change.removed.size() + change.inserted.size()), kept);
        Sequence sequence = before;
        Redo(sequence, change);
        QVERIFY(sequence == after);
        Undo(sequence, change);
        QVERIFY(sequence == before);
    }
};

QTEST_MAIN(SequenceChangeTest)
#include "test_sequencechange.moc"
