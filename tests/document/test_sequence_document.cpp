// The sequence held by the pattern document, without a window: the LEDs on
// screen are the current frame's, undo goes back to the frame it changed,
// the sequence's own edits are steps, files change nothing when refused, and
// the close question looks at the sequence once there is more than a
// pattern to keep.

#include "ClickLed.h"
#include "Encoding.h"
#include "FileBytes.h"
#include "PatternDocument.h"
#include "PatternFile.h"
#include "PatternWith.h"
#include "SequenceFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A document of three frames showing LED 1, 2 and 3, the last one current.
void MakeThreeFrames(PatternDocument& document)
{
    // Each NewFrame must return an empty message and gives an empty frame that becomes current, so
    // the three clicks land in frames 0, 1 and 2. A failing QVERIFY here returns only from this
    // helper, and the calling test goes on.
    Click(document, 1);
    QVERIFY(document.NewFrame().isEmpty());
    Click(document, 2);
    QVERIFY(document.NewFrame().isEmpty());
    Click(document, 3);
}

// Drops the durations so that a comparison looks at the LEDs of each frame alone, in frame order.
std::vector<LedPattern> PatternsOf(const Sequence& sequence)
{
    std::vector<LedPattern> patterns;
    for (const SequenceFrame& frame : sequence.frames)
        patterns.push_back(frame.pattern);
    return patterns;
}

// Writes the file through the program's own encoder and writer, so it is a pattern file the
// document accepts when reading it back.
void WritePattern(const QString& path, const LedPattern& pattern)
{
    QVERIFY(WritePatternFile(path, EncodePattern(pattern).byteList).ok);
}

} // namespace

class SequenceDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // ShowFrame must put frame 0's LEDs on screen with exactly one PatternChanged. The next click
    // must change that frame only: frame 0 becomes {1, 5} while frame 2 keeps {3}.
    void editsChangeTheCurrentFrame()
    {
        PatternDocument document;
        MakeThreeFrames(document);
        QCOMPARE(document.Current(), std::size_t{2});
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1}), PatternWith({2}), PatternWith({3})}));
        // The spy starts after the frames are built, so only the switch to frame 0 is counted.
        QSignalSpy shown(&document, &PatternDocument::PatternChanged);
        document.ShowFrame(0);
        QCOMPARE(document.Pattern(), PatternWith({1}));
        QCOMPARE(shown.size(), 1);
        Click(document, 5);
        QCOMPARE(document.Frames().frames[0].pattern, PatternWith({1, 5}));
        QCOMPARE(document.Frames().frames[2].pattern, PatternWith({3}));
    }

    // The user sees what is undone: the frame it changed becomes current.
    void undoGoesBackToTheFrameItChanged()
    {
        PatternDocument document;
        MakeThreeFrames(document);
        document.ShowFrame(0);
        Click(document, 7);
        document.ShowFrame(2);
        // The spy starts after the switch to frame 2, so the one CurrentChanged counted comes from
        // the undo moving back to frame 0.
        QSignalSpy current(&document, &PatternDocument::CurrentChanged);
        document.Steps().undo();
        QCOMPARE(document.Current(), std::size_t{0});
        QCOMPARE(document.Pattern(), PatternWith({1}));
        QCOMPARE(current.size(), 1);
        document.ShowFrame(1);
        // Frame 1 is current before the redo, yet the redo again makes frame 0 current, because
        // frame 0 is the one the step changed.
        document.Steps().redo();
        QCOMPARE(document.Current(), std::size_t{0});
        QCOMPARE(document.Pattern(), PatternWith({1, 7}));
    }

    // Switching frames is no step; every edit of the sequence is one.
    void sequenceEditsAreStepsAndShowingIsNot()
    {
        PatternDocument document;
        MakeThreeFrames(document);
        // The baseline is whatever count the setup left, so only the steps added below are
        // counted.
        const int steps = document.Steps().count();
        document.ShowFrame(0);
        document.ShowFrame(1);
        QCOMPARE(document.Steps().count(), steps);

        // From frame 1, {1},{2},{3} becomes {1},{2},{2},{3} with the copy current at 2. Moving it
        // to 0 gives {2},{1},{2},{3}, and deleting it gives {1},{2},{3} again, in three steps.
        QVERIFY(document.DuplicateFrame().isEmpty());
        QCOMPARE(document.Current(), std::size_t{2});
        QVERIFY(document.MoveFrame(0).isEmpty());
        QCOMPARE(document.Current(), std::size_t{0});
        QVERIFY(document.DeleteFrame().isEmpty());
        QCOMPARE(document.Steps().count(), steps + 3);
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1}), PatternWith({2}), PatternWith({3})}));

        // The three undos take back the delete, the move and the duplicate in that order, ending
        // on frame 1, where the duplicate started.
        for (int step = 0; step < 3; ++step)
            document.Steps().undo();
        QCOMPARE(document.Current(), std::size_t{1});
        QCOMPARE(document.Frames().frames.size(), std::size_t{3});
    }

    // With one frame left, DeleteFrame must refuse with a message. The frame, its LEDs and the
    // single step from the click stay as they were.
    void lastFrameCannotGo()
    {
        PatternDocument document;
        Click(document, 4);
        QVERIFY(!document.DeleteFrame().isEmpty());
        QCOMPARE(document.Frames().frames.size(), std::size_t{1});
        QCOMPARE(document.Pattern(), PatternWith({4}));
        QCOMPARE(document.Steps().count(), 1);
    }

    // Holding a spin box's arrow is one step for the frame.
    void durationsOfOneFrameAreOneStep()
    {
        // NewFrame is step 1. The three durations of frame 1 merge into step 2, and frame 0's
        // duration is step 3 because it is another frame. The refused 5 ms must add no step, or
        // the first undo below would take it back instead of the 50.
        PatternDocument document;
        QVERIFY(document.NewFrame().isEmpty());
        for (int ms : {210, 220, 230})
            QVERIFY(document.SetDuration(ms).isEmpty());
        QCOMPARE(document.Steps().count(), 2);
        document.ShowFrame(0);
        QVERIFY(document.SetDuration(50).isEmpty());
        QCOMPARE(document.Steps().count(), 3);
        QVERIFY(!document.SetDuration(5).isEmpty());
        document.Steps().undo();
        // The first undo resets frame 0's 50 ms to the default.
        QCOMPARE(document.Frames().frames[0].durationMs, FrameDefaultDurationMs);
        document.Steps().undo();
        // The second undo takes back all three durations of frame 1 at once and makes that frame
        // current again.
        QCOMPARE(document.Frames().frames[1].durationMs, FrameDefaultDurationMs);
        QCOMPARE(document.Current(), std::size_t{1});
    }

    void sequenceFileRoundTrip()
    {
        // The reader shows LED 60 before the load, so after the undo below LED 60 shows that the
        // load was a single step. After the load the reader's frames equal the writer's, frame 0
        // is current and the document counts as filed.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.LEDS"));
        PatternDocument document;
        MakeThreeFrames(document);
        QVERIFY(document.SetExportLine("Waitms {ms}").isEmpty());
        QVERIFY(document.SaveSequence(path).isEmpty());
        QCOMPARE(document.SequenceFile(), path);

        PatternDocument reader;
        Click(reader, 60);
        QVERIFY(reader.LoadSequence(path).isEmpty());
        QCOMPARE(reader.Frames(), document.Frames());
        QCOMPARE(reader.Current(), std::size_t{0});
        QCOMPARE(reader.Pattern(), PatternWith({1}));
        QVERIFY(reader.Filed());
        // The load is a step: undone, the LED before it is back.
        reader.Steps().undo();
        QCOMPARE(reader.Pattern(), PatternWith({60}));
    }

    void refusedSequenceFileChangesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kaputt.LEDS"));
        WriteBytes(path, "Zelvan-Bildfolge 1\r\n5: 0 0 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n");
        PatternDocument document;
        MakeThreeFrames(document);
        const Sequence before = document.Frames();
        const QString refusal = document.LoadSequence(path);
        QVERIFY(refusal.contains(QStringLiteral("Zeile 2")));
        QCOMPARE(document.Frames(), before);
        QCOMPARE(document.Current(), std::size_t{2});
        QVERIFY(document.SequenceFile().isEmpty());
    }

    // All of the pattern files or none, after the current frame.
    void patternFilesInsertedAllOrNone()
    {
        // One missing file among three refuses the whole insert, so the document still has one
        // frame. Two readable files go in after frame 0, the first inserted becomes current at 1,
        // and one undo removes both.
        QTemporaryDir folder;
        const QString a = folder.filePath(QStringLiteral("a.LED"));
        const QString b = folder.filePath(QStringLiteral("b.LED"));
        WritePattern(a, PatternWith({10}));
        WritePattern(b, PatternWith({20}));
        PatternDocument document;
        Click(document, 1);
        QVERIFY(!document.InsertPatternFiles({a, folder.filePath(QStringLiteral("fehlt.LED")), b}).isEmpty());
        QCOMPARE(document.Frames().frames.size(), std::size_t{1});

        QVERIFY(document.InsertPatternFiles({a, b}).isEmpty());
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1}), PatternWith({10}), PatternWith({20})}));
        QCOMPARE(document.Current(), std::size_t{1});
        document.Steps().undo();
        QCOMPARE(document.Frames().frames.size(), std::size_t{1});
    }

    void insertBeyondTheLimitIsRefused()
    {
        // The document already holds one frame, so SequenceMaxFrames more would pass the limit by
        // one and is refused. One fewer fills it exactly: 1 + (SequenceMaxFrames − 1) frames.
        PatternDocument document;
        const std::vector<SequenceFrame> frames(SequenceMaxFrames, SequenceFrame{PatternWith({1}), 20});
        QVERIFY(!document.InsertFrames(QStringLiteral("Bilder"), frames).isEmpty());
        QCOMPARE(document.Frames().frames.size(), std::size_t{1});
        QVERIFY(document.InsertFrames(QStringLiteral("Bilder"),
                                      std::vector<SequenceFrame>(frames.begin(), frames.end() - 1))
                    .isEmpty());
        QCOMPARE(document.Frames().frames.size(), SequenceMaxFrames);
    }

    // A sequence of one plain frame is kept by a pattern file as before;
    // more than that needs a sequence file.
    void closeQuestionLooksAtTheSequence()
    {
        // A single frame with the default duration saves as a pattern file, so the .LED save files
        // it. A second frame, or a duration of 500 ms on the only frame, needs a sequence file and
        // makes the document unfiled until the .LEDS save.
        QTemporaryDir folder;
        PatternDocument document;
        Click(document, 2);
        QVERIFY(!document.SavesAsSequence());
        QVERIFY(document.Save(folder.filePath(QStringLiteral("a.LED"))).isEmpty());
        QVERIFY(document.Filed());

        QVERIFY(document.NewFrame().isEmpty());
        QVERIFY(document.SavesAsSequence());
        QVERIFY(!document.Filed());
        document.Steps().undo();
        QVERIFY(document.Filed());

        QVERIFY(document.SetDuration(500).isEmpty());
        QVERIFY(!document.Filed());
        QVERIFY(document.SaveSequence(folder.filePath(QStringLiteral("b.LEDS"))).isEmpty());
        QVERIFY(document.Filed());
        Click(document, 3);
        QVERIFY(!document.Filed());
    }

    // Whatever plays the sequence hears of every change before it is made,
    // and of no mere switch of frames.
    void editingIsAnnounced()
    {
        // ShowFrame must not emit Editing. The click, the undo and NewFrame must each emit it
        // exactly once.
        PatternDocument document;
        MakeThreeFrames(document);
        QSignalSpy editing(&document, &PatternDocument::Editing);
        document.ShowFrame(0);
        QCOMPARE(editing.size(), 0);
        Click(document, 9);
        QCOMPARE(editing.size(), 1);
        document.Steps().undo();
        QCOMPARE(editing.size(), 2);
        QVERIFY(document.NewFrame().isEmpty());
        QCOMPARE(editing.size(), 3);
    }

    // The piece goes onto every frame, or onto the frames chosen when there
    // are several; one step either way.
    void pieceOnEveryFrameOrTheChosen()
    {
        // The 1×1 piece placed at (12, 9) lands on LED 120 and at (1, 9) on LED 10, as the
        // expected patterns show. With no frames chosen it goes on all three frames; after
        // Choose({0, 2}, 2) it goes only on frames 0 and 2. Each paste is one step, so one undo
        // restores every frame.
        PatternDocument document;
        MakeThreeFrames(document);
        const Region dot{1, 1, {true}};
        QVERIFY(document.PastePieceOnFrames(dot, 12, 9).isEmpty());
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1, 120}), PatternWith({2, 120}), PatternWith({3, 120})}));
        document.Steps().undo();
        document.Choose({0, 2}, 2);
        QVERIFY(document.PastePieceOnFrames(dot, 1, 9).isEmpty());
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1, 10}), PatternWith({2}), PatternWith({3, 10})}));
        document.Steps().undo();
        QCOMPARE(PatternsOf(document.Frames()),
                 (std::vector<LedPattern>{PatternWith({1}), PatternWith({2}), PatternWith({3})}));
    }
};

QTEST_MAIN(SequenceDocumentTest)
#include "test_sequence_document.moc"
