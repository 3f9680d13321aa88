/*
 * Checks the sequence model through its free functions: a new sequence, the edits that return a
 * SequenceEdit, the expansion of {n} and {ms} in an export line, and the program text a whole
 * sequence becomes. Each edit case is a row of a data table that holds a callable, the sequence
 * before, the expected refusal and the expected result, so one slot runs every kind of edit the
 * same way. The helpers Frames and Counted build sequences whose frames differ by LED and
 * duration, so a frame out of place or wrongly timed shows in the comparison. Expected program
 * text is built from BuildProgramLines, except in one row written out by hand.
 */
#include "PatternWith.h"
#include "ProgramLines.h"
#include "Sequence.h"
#include "SequenceDescription.h"

#include <QTest>

#include <climits>
#include <functional>
#include <utility>

namespace {

using Edit = std::function<SequenceEdit(const Sequence&)>;

// Frame k of a table's sequence lights LED `led` (0: all off) for `ms`; each
// frame is told from the others by its LED and its duration.
struct Marked {
    // LED number from 1; 0 names no LED and leaves the frame all off.
    int led;
    // Defaulted so a row can give only the LED when the duration does not matter to it.
    int ms = FrameDefaultDurationMs;
};

// Builds a sequence frame by frame from the list, with the given export line, which is empty
// unless one is passed.
Sequence Frames(std::initializer_list<Marked> frames, std::string exportLine = {})
{
    Sequence sequence;
    // A default Sequence already holds one all-off frame; without clearing it, every built
    // sequence would start with that extra frame.
    sequence.frames.clear();
    for (const Marked& frame : frames)
        sequence.frames.push_back({frame.led == 0 ? LedPattern{} : PatternWith({frame.led}), frame.ms});
    sequence.exportLine = std::move(exportLine);
    return sequence;
}

// `count` frames, frame k (from 1) lighting LED (k - 1) % 120 + 1.
Sequence Counted(std::size_t count)
{
    Sequence sequence;
    // Cleared for the same reason as in Frames, so the frame count is exact.
    sequence.frames.clear();
    for (std::size_t k = 0; k < count; ++k)
        sequence.frames.push_back({PatternWith({static_cast<int>(k % LedCount) + 1}), FrameDefaultDurationMs});
    return sequence;
}

// One frame's program lines plus the line end the sequence text puts after them; BuildProgramLines
// alone ends without one, as the hand-written row below shows.
QByteArray Lines(const LedPattern& pattern)
{
    return QByteArray::fromStdString(BuildProgramLines(pattern) + "\r\n");
}

} // namespace

// Registered so that QTest::addColumn and QFETCH can carry these types; Edit is a std::function,
// which lets a row hold the edit itself.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Sequence)
Q_DECLARE_METATYPE(SequenceRefusal)

class SequenceTest : public QObject {
    Q_OBJECT

private slots:
    void newSequenceIsOneFrameAllOff()
    {
        const Sequence sequence;
        QCOMPARE(sequence.frames.size(), std::size_t(1));
        QCOMPARE(sequence.frames[0].pattern, LedPattern{});
        // The default frame lasts 200 ms, and the rows below write 200 where they mean that
        // default.
        QCOMPARE(sequence.frames[0].durationMs, 200);
        QCOMPARE(sequence.exportLine, std::string());
    }

    void edits_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Sequence>("before");
        QTest::addColumn<SequenceRefusal>("refusal");
        QTest::addColumn<Sequence>("after");  // when refused, `before`

        // Each maker binds its arguments into an Edit, so a row stores the edit together with its
        // arguments and edits() only calls it on the fetched sequence.
        const auto allDurations = [](int ms) -> Edit { return [ms](const Sequence& s) { return WithAllDurations(s, ms); }; };
        const auto patternsAfter = [](std::size_t i, std::vector<LedPattern> patterns) -> Edit {
            return [i, patterns](const Sequence& s) { return WithPatternsAfter(s, i, patterns); };
        };
        const auto framesAfter = [](std::size_t i, std::vector<SequenceFrame> frames) -> Edit {
            return [i, frames](const Sequence& s) { return WithFramesAfter(s, i, frames); };
        };
        const auto exportLine = [](std::string line) -> Edit {
            return [line](const Sequence& s) { return WithExportLine(s, line); };
        };
        const SequenceRefusal none = SequenceRefusal::None;
        // Each frame of `three` has its own LED and its own duration, and the sequence has an
        // export line, so an edit that reorders, retimes or drops the line is caught.
        const Sequence three = Frames({{1, 300}, {2, 400}, {3, 500}}, "Waitms {ms}");
        const Sequence one = Frames({{7, 900}});
        // Holds the most frames a sequence may have, so any insertion into it must be refused.
        const Sequence full = Counted(SequenceMaxFrames);

        QTest::newRow("all durations") << allDurations(1000) << three << none
                                       << Frames({{1, 1000}, {2, 1000}, {3, 1000}}, "Waitms {ms}");
        QTest::newRow("all durations, shortest") << allDurations(10) << one << none << Frames({{7, 10}});
        // The rows mark the accepted range: 10 ms is taken, while 9 ms (in a frames row below), 0,
        // negatives and INT_MAX are refused; 60000 ms is taken as a frame duration.
        QTest::newRow("all durations zero") << allDurations(0) << three << SequenceRefusal::DurationOutOfRange << three;
        QTest::newRow("all durations negative") << allDurations(-200) << three << SequenceRefusal::DurationOutOfRange << three;
        QTest::newRow("all durations of the largest int")
            << allDurations(INT_MAX) << three << SequenceRefusal::DurationOutOfRange << three;

        // The index names the frame the new ones follow. After frame 0 the two patterns become
        // frames 1 and 2, each at the default 200 ms, and the old frames 1 and 2 move to 3 and 4.
        QTest::newRow("patterns after the first, each of the default duration")
            << patternsAfter(0, {PatternWith({50}), AllOn()}) << three << none
            << Sequence{{{PatternWith({1}), 300}, {PatternWith({50}), 200}, {AllOn(), 200}, {PatternWith({2}), 400},
                         {PatternWith({3}), 500}},
                        "Waitms {ms}"};
        // An empty list is no refusal; the sequence comes back unchanged.
        QTest::newRow("no patterns") << patternsAfter(1, {}) << three << none << three;
        // Index 3 lies past the last frame of three (index 2), so the edit is refused with
        // NoSuchFrame.
        QTest::newRow("patterns after no frame")
            << patternsAfter(3, {AllOn()}) << three << SequenceRefusal::NoSuchFrame << three;
        // Two frames below the maximum: inserting two frames reaches the maximum exactly and is
        // taken, while inserting three would pass it and is refused whole.
        Sequence oneShort = Counted(SequenceMaxFrames - 2);
        Sequence filled = oneShort;
        // The expected result: the two new frames land right after frame 0, each at the default
        // duration.
        filled.frames.insert(filled.frames.begin() + 1, {{LedPattern{}, 200}, {AllOn(), 200}});
        QTest::newRow("patterns up to the largest sequence")
            << patternsAfter(0, {LedPattern{}, AllOn()}) << oneShort << none << filled;
        QTest::newRow("patterns one beyond the largest sequence, none put in")
            << patternsAfter(0, {LedPattern{}, AllOn(), LedPattern{}}) << oneShort << SequenceRefusal::TooManyFrames
            << oneShort;

        // framesAfter keeps each given duration instead of the default; index 2 appends the frames
        // after the last one.
        QTest::newRow("frames after the last, keeping their durations")
            << framesAfter(2, {{AllOn(), 10}, {PatternWith({9}), 60000}}) << three << none
            << Sequence{{{PatternWith({1}), 300}, {PatternWith({2}), 400}, {PatternWith({3}), 500}, {AllOn(), 10},
                         {PatternWith({9}), 60000}},
                        "Waitms {ms}"};
        // One bad duration refuses the whole list, so the first frame, whose duration is valid, is
        // not put in either.
        QTest::newRow("frames with one duration too short, none put in")
            << framesAfter(0, {{AllOn(), 200}, {AllOn(), 9}}) << three << SequenceRefusal::DurationOutOfRange << three;
        QTest::newRow("frames into a full sequence")
            << framesAfter(0, {{AllOn(), 200}}) << full << SequenceRefusal::TooManyFrames << full;

        QTest::newRow("export line") << exportLine("' Bild {n}: {ms} ms") << one << none
                                     << Frames({{7, 900}}, "' Bild {n}: {ms} ms");
        QTest::newRow("export line emptied") << exportLine("") << three << none
                                             << Frames({{1, 300}, {2, 400}, {3, 500}});
        // A LF and a lone CR both count as a line end and are refused.
        QTest::newRow("export line with a LF") << exportLine("Waitms 1\nWaitms 2") << three
                                               << SequenceRefusal::LineEndInExportLine << three;
        QTest::newRow("export line ending in a CR") << exportLine("Waitms 1\r") << three
                                                    << SequenceRefusal::LineEndInExportLine << three;
        // 1000 bytes is the longest export line taken; 1001 is refused.
        QTest::newRow("export line of the most bytes") << exportLine(std::string(1000, 'x')) << one << none
                                                       << Frames({{7, 900}}, std::string(1000, 'x'));
        QTest::newRow("export line one byte too long") << exportLine(std::string(1001, 'x')) << one
                                                       << SequenceRefusal::ExportLineTooLong << one;
    }

    void edits()
    {
        QFETCH(Edit, edit);
        QFETCH(Sequence, before);
        QFETCH(SequenceRefusal, refusal);
        QFETCH(Sequence, after);

        // A copy of the input, used below to check that the edit left `before` untouched and
        // returned its result separately.
        const Sequence original = before;
        const SequenceEdit edited = edit(before);
        QCOMPARE(edited.refusal, refusal);
        // ok() must agree with the refusal being None.
        QCOMPARE(edited.ok(), refusal == SequenceRefusal::None);
        // On refusal the expected `after` is the input itself, so a refused edit must hand back
        // the sequence unchanged.
        COMPARE_SEQUENCES(edited.sequence, after);
        COMPARE_SEQUENCES(before, original);
    }

    void exportLineAfter_data()
    {
        QTest::addColumn<QByteArray>("exportLine");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("duration") << QByteArray("Waitms {ms}") << 3 << 250 << QByteArray("Waitms 250");
        QTest::newRow("number and duration") << QByteArray("' Bild {n}: {ms} ms") << 12 << 60000
                                             << QByteArray("' Bild 12: 60000 ms");
        QTest::newRow("each one several times") << QByteArray("{ms}{ms}-{n}{n}") << 7 << 10 << QByteArray("1010-77");
        // Worked: in "{{ms}}" the inner {ms} becomes 300 and the outer braces stay, giving
        // "{300}"; a doubled brace is no escape here.
        QTest::newRow("braces inside and around") << QByteArray("{{ms}} {{n}}") << 2 << 300 << QByteArray("{300} {2}");
        // Only the exact lowercase {ms} and {n} are replaced; any other text in braces passes
        // through as it is.
        QTest::newRow("other braces stay") << QByteArray("{MS} {N} {m} {ms {n {nms} {}") << 1 << 200
                                           << QByteArray("{MS} {N} {m} {ms {n {nms} {}");
        // 10000 is the number of the longest sequence's last frame, as the largest-sequence test
        // below shows.
        QTest::newRow("the largest number") << QByteArray("{n}") << 10000 << 200 << QByteArray("10000");
        QTest::newRow("empty") << QByteArray("") << 1 << 200 << QByteArray("");
        // The explicit length 6 keeps the NUL byte inside the data; a byte above 127 and a NUL
        // must pass through unchanged.
        QTest::newRow("bytes kept") << QByteArray("\xe4\x00{ms}", 6) << 1 << 20 << QByteArray("\xe4\x00" "20", 4);
    }

    void exportLineAfter()
    {
        QFETCH(QByteArray, exportLine);
        QFETCH(int, number);
        QFETCH(int, durationMs);
        QFETCH(QByteArray, line);
        // Compared as byte arrays, so a NUL or a byte that is not valid UTF-8 counts in the
        // comparison.
        QCOMPARE(QByteArray::fromStdString(ExportLineAfter(exportLine.toStdString(), number, durationMs)), line);
    }

    void programLines_data()
    {
        QTest::addColumn<Sequence>("sequence");
        QTest::addColumn<QByteArray>("lines");

        // Written out in full once, so the expected text shares no code with the builder.
        // Written out in full once, so the expected text shares no code with the builder.
        QTest::newRow("two frames, export line after each, the last included")
            << Sequence{{{PatternWith({1, 10, 15, 120}), 400}, {AllOn(), 200}}, "Waitms {ms}"}
            << QByteArray("Leds(1) = 513\r\nLeds(2) = 16\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 512\r\n"
                          "Waitms 400\r\n"
                          "Leds(1) = 1023\r\nLeds(2) = 1023\r\nLeds(3) = 1023\r\nLeds(4) = 1023\r\n"
                          "Leds(5) = 1023\r\nLeds(6) = 1023\r\nLeds(7) = 1023\r\nLeds(8) = 1023\r\n"
                          "Leds(9) = 1023\r\nLeds(10) = 1023\r\nLeds(11) = 1023\r\nLeds(12) = 1023\r\n"
                          "Waitms 200\r\n");
        // With an export line, the line follows the frame's own lines, after the last frame too.
        QTest::newRow("one frame: its lines and its export line")
            << Frames({{15, 900}}, "Waitms {ms}") << Lines(PatternWith({15})) + "Waitms 900\r\n";
        // An empty export line and a single frame give no blank line, since no frame follows.
        QTest::newRow("one frame, empty export line: its lines only")
            << Frames({{15, 900}}) << Lines(PatternWith({15}));
        // With an empty export line the frames are parted by one blank line each.
        QTest::newRow("empty export line: a blank line between frames, none after the last")
            << Frames({{1}, {2}, {3}}) << Lines(PatternWith({1})) + "\r\n" + Lines(PatternWith({2})) + "\r\n" +
                                              Lines(PatternWith({3}));
        // Each frame's line takes its own number, counting from 1, and its own duration; frames 1
        // and 3 have the same pattern and differ only in these.
        QTest::newRow("each export line of its own frame")
            << Frames({{0, 10}, {5, 60000}, {0, 200}}, "' Bild {n}, {ms} ms")
            << Lines(LedPattern{}) + "' Bild 1, 10 ms\r\n" + Lines(PatternWith({5})) + "' Bild 2, 60000 ms\r\n" +
                   Lines(LedPattern{}) + "' Bild 3, 200 ms\r\n";
    }

    void programLines()
    {
        QFETCH(Sequence, sequence);
        QFETCH(QByteArray, lines);
        QCOMPARE(QByteArray::fromStdString(SequenceProgramLines(sequence)), lines);
    }

    // Thirteen lines a frame, the last one's pause included, however long the sequence.
    void programLinesOfTheLargestSequence()
    {
        // The longest sequence, with an export line that uses both placeholders.
        Sequence sequence = Counted(SequenceMaxFrames);
        sequence.exportLine = "Waitms {ms} ' {n}";
        const std::string lines = SequenceProgramLines(sequence);
        // Worked: each frame gives 12 Leds lines and one export line, so there are 13 ×
        // SequenceMaxFrames line ends in all; a missing or extra line anywhere changes the count.
        QCOMPARE(std::count(lines.begin(), lines.end(), '\n'), std::ptrdiff_t(13 * SequenceMaxFrames));
        // Worked: the last frame, k = 9999, lights LED 9999 % 120 + 1 = 40, which is 10000 %
        // LedCount, and its number is 10000.
        QVERIFY(lines.ends_with(BuildProgramLines(PatternWith({10000 % LedCount})) + "\r\nWaitms 200 ' 10000\r\n"));
        // The frame before it carries number 9999, so the numbers run on to the end.
        QVERIFY(lines.find("Waitms 200 ' 9999\r\n") != std::string::npos);
    }
};

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(SequenceTest)
#include "test_sequence.moc"
