/*
 * Tests the frame editing operations, the normalizing of a choice and the motion frames. Most
 * sequences are written as letters through Letters and read back through LettersOf, so a row
 * states a whole edit as two short strings. Each operation returns a FramesEdit holding whether it
 * was refused, whether it changes anything, the recorded change and the choice to show afterwards.
 * The tests apply that change to a copy of the frames with Redo and take it back with Undo,
 * expecting the letters after and before. Refusal tests use default frames, where only their count
 * and the choice matter.
 */
#include "FrameMotion.h"
#include "FrameOperations.h"
#include "PatternWith.h"

#include <QTest>

#include <functional>

namespace {

// A sequence written as letters: frame 'a' lights LED 1 for 110 ms, 'b'
// LED 2 for 120 ms, and so on; so each frame is told from the others by its
// LEDs and by its duration.
Sequence Letters(const std::string& letters)
{
    Sequence sequence;
    // Cleared so the result holds exactly one frame per letter, whatever a fresh Sequence starts
    // with.
    sequence.frames.clear();
    for (char letter : letters) {
        // 'c' gives k = 3: LED 3 lit for 130 ms; 'a' to 'z' run from 110 to 360 ms.
        const int k = letter - 'a' + 1;
        sequence.frames.push_back({PatternWith({k}), 100 + 10 * k});
    }
    return sequence;
}

// The letters of a sequence as Letters writes them; '?' for any other frame.
std::string LettersOf(const std::vector<SequenceFrame>& frames)
{
    std::string letters;
    for (const SequenceFrame& frame : frames) {
        char letter = '?';
        // Tries every letter 'a' to 'z'; a frame matching none of them keeps '?'.
        for (int k = 1; k <= 26; ++k)
            if (frame == SequenceFrame{PatternWith({k}), 100 + 10 * k})
                letter = static_cast<char>('a' + k - 1);
        letters += letter;
    }
    return letters;
}

using Operation = std::function<FramesEdit(const Sequence&, const FrameChoice&)>;
using Indexes = std::vector<std::size_t>;

FrameChoice Choice(Indexes frames, std::size_t current)
{
    // Builds the FrameChoice from the chosen indexes and the current frame, in that order.
    return {std::move(frames), current};
}

} // namespace

// Registers these types so each can be a QTest column and be fetched; Operation is a
// std::function, so plain operations and lambdas that bind a step, gap or frames fit one column.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(FrameChoice)
Q_DECLARE_METATYPE(SequenceRefusal)
Q_DECLARE_METATYPE(ShiftDirection)
Q_DECLARE_METATYPE(MotionWay)

class FrameOperationsTest : public QObject {
    Q_OBJECT

private slots:
    // Each operation, done and taken back, on the letters of a sequence.
    void operations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("before");
        QTest::addColumn<FrameChoice>("choice");
        QTest::addColumn<QString>("after");  // as before when nothing changes
        // The choice the edit reports for after it is done.
        QTest::addColumn<FrameChoice>("chosenAfter");

        const Operation remove = RemovingFrames;
        const Operation copy = CopyingFrames;
        const Operation reverse = ReversingFrames;
        const Operation pingPong = PingPongFrames;
        // Shifting, moving and inserting take one more argument, bound here so they match
        // Operation.
        const auto shift = [](int step) -> Operation {
            return [step](const Sequence& s, const FrameChoice& c) { return ShiftingFrames(s, c, step); };
        };
        const auto moveTo = [](std::size_t gap) -> Operation {
            return [gap](const Sequence& s, const FrameChoice& c) { return MovingFramesTo(s, c, gap); };
        };
        const auto insert = [](const std::string& letters) -> Operation {
            return [letters](const Sequence& s, const FrameChoice& c) {
                return InsertingFrames(s, c, Letters(letters).frames);
            };
        };

        // In each remove row the single chosen frame afterwards sits at the first removed index,
        // or at the new last frame when that index is past the end: {3, 4} of "abcde" leaves "abc"
        // and frame 2.
        QTest::newRow("remove a run") << remove << "abcde" << Choice({1, 2, 3}, 2) << "ae" << OnlyFrame(1);
        QTest::newRow("remove with gaps") << remove << "abcde" << Choice({0, 2, 4}, 4) << "bd" << OnlyFrame(0);
        QTest::newRow("remove the end") << remove << "abcde" << Choice({3, 4}, 3) << "abc" << OnlyFrame(2);
        // Removing every frame still keeps the first one.
        QTest::newRow("remove all keeps the first") << remove << "abc" << Choice({0, 1, 2}, 1) << "a" << OnlyFrame(0);

        // Copies go right after the last chosen frame and become the choice; the current frame
        // maps to its own copy, so frame 2 becomes frame 4.
        QTest::newRow("copy a run") << copy << "abcd" << Choice({1, 2}, 2) << "abcbcd" << Choice({3, 4}, 4);
        QTest::newRow("copy with gaps") << copy << "abcd" << Choice({0, 2}, 0) << "abcacd" << Choice({3, 4}, 3);

        QTest::newRow("reverse all") << reverse << "abcde" << Choice({0, 1, 2, 3, 4}, 1) << "edcba"
                                     << Choice({0, 1, 2, 3, 4}, 3);
        // Only the chosen slots 0, 2 and 3 trade frames, a, c, d becoming d, c, a; the current
        // index follows 'a' from 0 to 3.
        QTest::newRow("reverse with gaps") << reverse << "abcde" << Choice({0, 2, 3}, 0) << "dbcae"
                                           << Choice({0, 2, 3}, 3);
        QTest::newRow("reverse one") << reverse << "abc" << OnlyFrame(1) << "abc" << OnlyFrame(1);

        QTest::newRow("ping-pong of one") << pingPong << "abc" << OnlyFrame(1) << "abc" << OnlyFrame(1);
        QTest::newRow("ping-pong of two") << pingPong << "abc" << Choice({0, 1}, 0) << "abc" << Choice({0, 1}, 0);
        // The way back is the chosen frames in reverse without both ends, inserted after the last
        // chosen frame, so one or two chosen frames change nothing; for {0, 1, 3, 4} of "abcdef"
        // it is "db", giving "abcdedbf" with the new frames chosen too.
        QTest::newRow("ping-pong of three") << pingPong << "abcx" << Choice({0, 1, 2}, 0) << "abcbx"
                                            << Choice({0, 1, 2, 3}, 0);
        QTest::newRow("ping-pong of n with gaps") << pingPong << "abcdef" << Choice({0, 1, 3, 4}, 3) << "abcdedbf"
                                                  << Choice({0, 1, 3, 4, 5, 6}, 3);

        // Each chosen frame moves one place and the frame it passes jumps to the other side: {1,
        // 2} of "abcde" gives "adbce".
        QTest::newRow("right, a run") << shift(1) << "abcde" << Choice({1, 2}, 1) << "adbce" << Choice({2, 3}, 2);
        QTest::newRow("right, with gaps") << shift(1) << "abcdef" << Choice({0, 2, 3}, 3) << "baecdf"
                                          << Choice({1, 3, 4}, 4);
        // When any chosen frame already sits at the edge it moves toward, nothing moves, not even
        // the others.
        QTest::newRow("right, at the end") << shift(1) << "abc" << Choice({0, 2}, 0) << "abc" << Choice({0, 2}, 0);
        QTest::newRow("left, with gaps") << shift(-1) << "abcdef" << Choice({1, 3, 4}, 1) << "badecf"
                                         << Choice({0, 2, 3}, 0);
        QTest::newRow("left, at the start") << shift(-1) << "abc" << Choice({0, 1}, 1) << "abc" << Choice({0, 1}, 1);

        // Gaps count from 0 before the first frame to the frame count after the last; the chosen
        // frames land there in their order and stay chosen.
        QTest::newRow("drag a run to the front") << moveTo(0) << "abcde" << Choice({2, 3}, 3) << "cdabe"
                                                 << Choice({0, 1}, 1);
        QTest::newRow("drag with gaps to the end") << moveTo(5) << "abcde" << Choice({0, 2}, 2) << "bdeac"
                                                   << Choice({3, 4}, 4);
        // Gap 4 lies before 'e' in "abcdef", so 'a' and 'f' land between 'd' and 'e'.
        QTest::newRow("drag with gaps inside") << moveTo(4) << "abcdef" << Choice({0, 5}, 0) << "bcdafe"
                                               << Choice({3, 4}, 3);
        // A gap at the edge of or inside the chosen run leaves the order as it was.
        QTest::newRow("drag into its own place") << moveTo(2) << "abcd" << Choice({1, 2}, 1) << "abcd"
                                                 << Choice({1, 2}, 1);

        // New frames go right after the current frame, not after the last chosen one, and become
        // the choice.
        QTest::newRow("insert after the current") << insert("xy") << "abc" << Choice({0, 2}, 0) << "axybc"
                                                  << Choice({1, 2}, 1);
        QTest::newRow("insert after the last") << insert("x") << "ab" << OnlyFrame(1) << "abx" << OnlyFrame(2);
        QTest::newRow("insert nothing") << insert("") << "ab" << OnlyFrame(0) << "ab" << OnlyFrame(0);
    }

    void operations()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, before);
        QFETCH(FrameChoice, choice);
        QFETCH(QString, after);
        QFETCH(FrameChoice, chosenAfter);

        const Sequence sequence = Letters(before.toStdString());
        const FramesEdit edit = operation(sequence, choice);
        // ok is required even of rows that change nothing.
        QVERIFY(edit.ok());
        // An edit reports a change exactly when the letters differ.
        QCOMPARE(edit.changes, after != before);
        QVERIFY(edit.after == chosenAfter);

        std::vector<SequenceFrame> frames = sequence.frames;
        // Only a changing edit's record is applied; forward then back on a copy shows the record
        // alone carries the edit and its reversal.
        if (edit.changes)
            Redo(frames, edit.change);
        QCOMPARE(QString::fromStdString(LettersOf(frames)), after);
        if (edit.changes)
            Undo(frames, edit.change);
        QCOMPARE(QString::fromStdString(LettersOf(frames)), before);
    }

    void refusals_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<FrameChoice>("choice");
        QTest::addColumn<SequenceRefusal>("refusal");

        const Operation remove = RemovingFrames;
        const Operation copy = CopyingFrames;
        const Operation pingPong = PingPongFrames;
        // Durations just outside the range named in the rows below.
        const Operation tooShort = [](const Sequence& s, const FrameChoice& c) { return SettingDurations(s, c, 9); };
        const Operation tooLong = [](const Sequence& s, const FrameChoice& c) {
            return SettingDurations(s, c, 60001);
        };
        const Operation insertTooShort = [](const Sequence& s, const FrameChoice& c) {
            return InsertingFrames(s, c, {SequenceFrame{LedPattern{}, 5}});
        };
        // With three frames the gaps run 0 to 3, so gap 4 is refused.
        const Operation pastTheEnd = [](const Sequence& s, const FrameChoice& c) { return MovingFramesTo(s, c, 4); };

        QTest::newRow("the only frame") << remove << 1 << OnlyFrame(0) << SequenceRefusal::LastFrame;
        QTest::newRow("a frame not there") << copy << 3 << OnlyFrame(3) << SequenceRefusal::NoSuchFrame;
        QTest::newRow("a gap not there") << pastTheEnd << 3 << OnlyFrame(0) << SequenceRefusal::NoSuchFrame;
        // Two copies on 9999 frames would make 10 001 and are refused, while on 9998 they make
        // exactly 10 000 and are accepted.
        QTest::newRow("copies beyond 10 000") << copy << 9999 << Choice({0, 1}, 0) << SequenceRefusal::TooManyFrames;
        QTest::newRow("copies to 10 000") << copy << 9998 << Choice({0, 1}, 0) << SequenceRefusal::None;
        // Three chosen frames add one frame on the way back, 10 001 in all.
        QTest::newRow("round trip beyond 10 000") << pingPong << 10000 << Choice({0, 1, 2}, 0)
                                                  << SequenceRefusal::TooManyFrames;
        QTest::newRow("duration below 10 ms") << tooShort << 2 << OnlyFrame(0) << SequenceRefusal::DurationOutOfRange;
        QTest::newRow("duration above 60 000 ms") << tooLong << 2 << OnlyFrame(0)
                                                  << SequenceRefusal::DurationOutOfRange;
        QTest::newRow("frame of 5 ms") << insertTooShort << 2 << OnlyFrame(0) << SequenceRefusal::DurationOutOfRange;
    }

    void refusals()
    {
        QFETCH(Operation, operation);
        QFETCH(int, frameCount);
        QFETCH(FrameChoice, choice);
        QFETCH(SequenceRefusal, refusal);

        Sequence sequence;
        sequence.frames.assign(static_cast<std::size_t>(frameCount), SequenceFrame{});
        const FramesEdit edit = operation(sequence, choice);
        QCOMPARE(edit.refusal, refusal);
        // A refused edit must change nothing; accepted rows check only the refusal.
        if (refusal != SequenceRefusal::None)
            QVERIFY(!edit.changes);
    }

    // Durations of every chosen frame, one number each to take back.
    void durations()
    {
        const Sequence sequence = Letters("abcd");
        // 'c' already lasts 130 ms, so frames 0 and 3 change while the unchosen frame 1 keeps 120
        // ms.
        const FramesEdit edit = SettingDurations(sequence, Choice({0, 2, 3}, 2), 130);
        QVERIFY(edit.changes);
        std::vector<SequenceFrame> frames = sequence.frames;
        Redo(frames, edit.change);
        QCOMPARE(frames[0].durationMs, 130);
        QCOMPARE(frames[1].durationMs, 120);
        QCOMPARE(frames[2].durationMs, 130);
        QCOMPARE(frames[3].durationMs, 130);
        // Undo brings back each frame's own duration, so the letters match again.
        Undo(frames, edit.change);
        QCOMPARE(QString::fromStdString(LettersOf(frames)), QStringLiteral("abcd"));

        // Setting a frame to the duration it already has is no change.
        QVERIFY(!SettingDurations(sequence, OnlyFrame(2), 130).changes);
    }

    void normalized_data()
    {
        QTest::addColumn<Indexes>("frames");
        QTest::addColumn<int>("current");
        QTest::addColumn<FrameChoice>("choice");

        QTest::newRow("kept") << Indexes{1, 3} << 3 << Choice({1, 3}, 3);
        QTest::newRow("sorted, once each") << Indexes{3, 1, 3} << 1 << Choice({1, 3}, 1);
        QTest::newRow("none: the current alone") << Indexes{} << 2 << OnlyFrame(2);
        // The choice stays and the nearest chosen frame becomes current: 4 is one away from 3, 0
        // is three away.
        QTest::newRow("current not chosen: the nearest") << Indexes{0, 4} << 3 << Choice({0, 4}, 4);
        // From 2 both are two away, and the earlier one wins.
        QTest::newRow("as near: the earlier") << Indexes{0, 4} << 2 << Choice({0, 4}, 0);
        // Index 7 lies beyond the five frames and is dropped, as is the current 7, so the
        // remaining frame 2 is chosen alone.
        QTest::newRow("beyond the frames") << Indexes{2, 7} << 7 << OnlyFrame(2);
    }

    void normalized()
    {
        QFETCH(Indexes, frames);
        QFETCH(int, current);
        QFETCH(FrameChoice, choice);
        // Every row normalizes against five frames.
        QVERIFY(Normalized(frames, static_cast<std::size_t>(current), 5) == choice);
    }

    // Motion of LED 1 (column 1, row 0) and of LED 12 (column 2, row 1):
    // the lit LEDs of each frame.
    void motion_data()
    {
        QTest::addColumn<ShiftDirection>("direction");
        QTest::addColumn<MotionWay>("way");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("frame");  // from 0
        QTest::addColumn<QList<int>>("lit");

        using D = ShiftDirection;
        using W = MotionWay;
        // The first frame is already one step out: LED 1 in column 2 is LED 11, LED 12 in column 3
        // is LED 22.
        QTest::newRow("right round: first") << D::Right << W::RoundTheEdges << 11 << 0 << QList<int>{11, 22};
        // Round the edges, 11 frames give the shifts 1 to 11 on 12 columns; at 11, LED 12 wraps to
        // column 1, row 1, which is LED 2.
        QTest::newRow("right round: last") << D::Right << W::RoundTheEdges << 11 << 10 << QList<int>{111, 2};
        QTest::newRow("left round: first") << D::Left << W::RoundTheEdges << 11 << 0 << QList<int>{111, 2};
        QTest::newRow("down round: last") << D::Down << W::RoundTheEdges << 9 << 8 << QList<int>{10, 11};
        QTest::newRow("up round: first") << D::Up << W::RoundTheEdges << 9 << 0 << QList<int>{10, 11};
        // Across, 23 frames carry the pattern out at the right edge and back in from the left.
        QTest::newRow("right across: first") << D::Right << W::Across << 23 << 0 << QList<int>{11, 22};
        QTest::newRow("right across: one gone") << D::Right << W::Across << 23 << 10 << QList<int>{111};
        // From frame 11 the board stays dark until the pattern re-enters; the last frame shows
        // only LED 12 one column short of its place, LED 2, with LED 1 still off the board.
        QTest::newRow("right across: dark") << D::Right << W::Across << 23 << 11 << QList<int>{};
        QTest::newRow("right across: beyond the left edge") << D::Right << W::Across << 23 << 12 << QList<int>{};
        QTest::newRow("right across: last") << D::Right << W::Across << 23 << 22 << QList<int>{2};
        QTest::newRow("left across: first") << D::Left << W::Across << 23 << 0 << QList<int>{2};
        QTest::newRow("left across: last") << D::Left << W::Across << 23 << 22 << QList<int>{11, 22};
        // The 10 rows work the same way: 19 frames across, 9 round the edges.
        QTest::newRow("down across: dark") << D::Down << W::Across << 19 << 9 << QList<int>{};
        // One row up, LED 1 goes to row 1 (LED 2) and LED 12 to row 2 (LED 13).
        QTest::newRow("up across: last") << D::Up << W::Across << 19 << 18 << QList<int>{2, 13};
    }

    void motion()
    {
        QFETCH(ShiftDirection, direction);
        QFETCH(MotionWay, way);
        QFETCH(int, count);
        QFETCH(int, frame);
        QFETCH(QList<int>, lit);

        // Every frame must take the 70 ms given here.
        const std::vector<SequenceFrame> frames = MotionFrames(PatternWith({1, 12}), direction, way, 70);
        QCOMPARE(int(frames.size()), count);
        QCOMPARE(frames[static_cast<std::size_t>(frame)].pattern, PatternWith(lit));
        for (const SequenceFrame& each : frames)
            QCOMPARE(each.durationMs, 70);
    }
};

QTEST_APPLESS_MAIN(FrameOperationsTest)
#include "test_frameoperations.moc"
