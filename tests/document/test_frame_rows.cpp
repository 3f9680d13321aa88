// Which rows of the sequence each change tells its views, and undo the
// inverse; and the strip's rows following them, so that a row kept by a
// caller stays on its frame and only the rows changed are repainted.

#include "ClickLed.h"
#include "FrameStripModel.h"
#include "PatternDocument.h"
#include "PatternWith.h"
#include "SequenceFile.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Change = std::function<void(PatternDocument&)>;

// Four frames showing LED 1 to 4, frame `current` (from 0) current.
void MakeFourFrames(PatternDocument& document, std::size_t current)
{
    // The first LED goes on the frame a new document starts with; each later LED first gets a new
    // frame, which becomes current, so frame k lights LED k + 1.
    for (int led = 1; led <= 4; ++led) {
        if (led > 1)
            QVERIFY(document.NewFrame().isEmpty());
        Click(document, led);
    }
    document.ShowFrame(current);
}

// The rows and the current frame the document tells, one entry a signal:
// "inserted 2 1" is one frame put in at row 2, "current 2" frame 2 current.
QStringList Told(PatternDocument& document, const std::function<void()>& change)
{
    QStringList told;
    // One slot per row signal, writing its name and two numbers; the slots hold `told` by
    // reference, so they must not outlive this call.
    const auto rows = [&told](const char* what) {
        return [&told, what](std::size_t a, std::size_t b) { told << QStringLiteral("%1 %2 %3").arg(what).arg(a).arg(b); };
    };
    // Kept so they can be cut after the change; left connected, a later signal would write into
    // this list after it is gone.
    const QList<QMetaObject::Connection> connections{
        QObject::connect(&document, &PatternDocument::FramesInserted, rows("inserted")),
        QObject::connect(&document, &PatternDocument::FramesRemoved, rows("removed")),
        QObject::connect(&document, &PatternDocument::FramesMoved, rows("moved")),
        QObject::connect(&document, &PatternDocument::FramesChanged, rows("changed")),
        QObject::connect(&document, &PatternDocument::CurrentChanged,
                         [&told](std::size_t frame) { told << QStringLiteral("current %1").arg(frame); }),
    };
    change();
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    return told;
}

std::vector<SequenceFrame> TwoFrames()
{
    // Unlike the four frames MakeFourFrames builds: LEDs 50 and 60, lasting 300 and 400 ms.
    return {{PatternWith({50}), 300}, {PatternWith({60}), 400}};
}

} // namespace

Q_DECLARE_METATYPE(Change)

class FrameRowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachChangeTellsItsRows_data()
    {
        // `done` is what the change and its redo tell, `undone` what its undo tells, each row
        // starting from four frames with frame `current` current.
        QTest::addColumn<std::size_t>("current");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QStringList>("undone");

        // An empty returned message means the command was taken, so a refusal fails the row.
        const auto does = [](QString (PatternDocument::*edit)()) -> Change {
            return [edit](PatternDocument& document) { QVERIFY((document.*edit)().isEmpty()); };
        };
        const auto moveTo = [](std::size_t to) -> Change {
            return [to](PatternDocument& document) { QVERIFY(document.MoveFrame(to).isEmpty()); };
        };
        QTest::newRow("new frame") << std::size_t{1} << does(&PatternDocument::NewFrame)
                                   << QStringList{"inserted 2 1", "current 2"} << QStringList{"removed 2 1", "current 1"};
        QTest::newRow("duplicated frame") << std::size_t{1} << does(&PatternDocument::DuplicateFrame)
                                          << QStringList{"inserted 2 1", "current 2"}
                                          << QStringList{"removed 2 1", "current 1"};
        // Row 1 stays current, now holding what was frame 2; undo puts the frame back at row 1.
        QTest::newRow("deleted frame") << std::size_t{1} << does(&PatternDocument::DeleteFrame)
                                       << QStringList{"removed 1 1", "current 1"}
                                       << QStringList{"inserted 1 1", "current 1"};
        // With no row 3 left, the current frame drops to 2.
        QTest::newRow("deleted last frame") << std::size_t{3} << does(&PatternDocument::DeleteFrame)
                                            << QStringList{"removed 3 1", "current 2"}
                                            << QStringList{"inserted 3 1", "current 3"};
        // For a move the numbers are the row left and the row reached, so undo swaps them.
        QTest::newRow("first frame moved to the end") << std::size_t{0} << moveTo(3)
                                                      << QStringList{"moved 0 3", "current 3"}
                                                      << QStringList{"moved 3 0", "current 0"};
        QTest::newRow("last frame moved to the start") << std::size_t{3} << moveTo(0)
                                                       << QStringList{"moved 3 0", "current 0"}
                                                       << QStringList{"moved 0 3", "current 3"};
        // Two neighbours swapped: a move either way is the same.
        QTest::newRow("frame moved to its neighbour") << std::size_t{1} << moveTo(2)
                                                      << QStringList{"moved 1 2", "current 2"}
                                                      << QStringList{"moved 1 2", "current 1"};
        // The two frames go in at row 4, after current frame 3, and the first of them becomes
        // current.
        QTest::newRow("frames inserted after the last")
            << std::size_t{3}
            << Change([](PatternDocument& document) {
                   QVERIFY(document.InsertFrames(QStringLiteral("Bilder"), TwoFrames()).isEmpty());
               })
            << QStringList{"inserted 4 2", "current 4"} << QStringList{"removed 4 2", "current 3"};
        // For a change the numbers are the first and last row, both included; unlike a duration, a
        // click tells no current frame.
        QTest::newRow("an LED clicked") << std::size_t{2} << Change([](PatternDocument& document) { Click(document, 9); })
                                        << QStringList{"changed 2 2"} << QStringList{"changed 2 2"};
        QTest::newRow("a duration")
            << std::size_t{1} << Change([](PatternDocument& document) { QVERIFY(document.SetDuration(500).isEmpty()); })
            << QStringList{"changed 1 1", "current 1"} << QStringList{"changed 1 1", "current 1"};
        QTest::newRow("all durations")
            << std::size_t{1} << Change([](PatternDocument& document) { QVERIFY(document.SetAllDurations(500).isEmpty()); })
            << QStringList{"changed 0 3", "current 1"} << QStringList{"changed 0 3", "current 1"};
        // The export line is part of the sequence, not of a frame, so no row is told.
        QTest::newRow("the export line, no rows")
            << std::size_t{1}
            << Change([](PatternDocument& document) { QVERIFY(document.SetExportLine("Waitms {ms}").isEmpty()); })
            << QStringList{"current 1"} << QStringList{"current 1"};
        // Three rows go from row 1, the one frame left is told changed, and frame 0 becomes
        // current; undo puts them back and returns to frame 2.
        QTest::newRow("a new sequence") << std::size_t{2}
                                        << Change([](PatternDocument& document) { document.NewSequence(); })
                                        << QStringList{"removed 1 3", "changed 0 0", "current 0"}
                                        << QStringList{"inserted 1 3", "changed 0 0", "current 2"};
        // Rows 2 and 3 go and rows 0 and 1 take the loaded frames; undo gives both rows back with
        // frame 2 current.
        QTest::newRow("a sequence file of two frames loaded")
            << std::size_t{2}
            << Change([](PatternDocument& document) {
                   // The folder and its file are removed when the lambda ends, so the file need
                   // only last until LoadSequence returns.
                   QTemporaryDir folder;
                   const QString path = folder.filePath(QStringLiteral("zwei.LEDS"));
                   QVERIFY(WriteSequenceFile(path, Sequence{TwoFrames(), {}}).ok);
                   QVERIFY(document.LoadSequence(path).isEmpty());
               })
            << QStringList{"removed 2 2", "changed 0 1", "current 0"}
            << QStringList{"inserted 2 2", "changed 0 1", "current 2"};
    }

    // Each change is one step that tells its rows, then the current
    // frame; undo tells the rows back, redo the same rows again.
    void eachChangeTellsItsRows()
    {
        QFETCH(std::size_t, current);
        QFETCH(Change, change);
        QFETCH(QStringList, done);
        QFETCH(QStringList, undone);
        PatternDocument document;
        MakeFourFrames(document, current);
        // Counted after the four frames are built, so only the change's own step is compared.
        const int steps = document.Steps().count();

        QCOMPARE(Told(document, [&] { change(document); }), done);
        QCOMPARE(document.Steps().count(), steps + 1);
        // Kept so that redo is checked to rebuild the same frames, not only to send the same
        // signals.
        const Sequence after = document.Frames();
        QCOMPARE(Told(document, [&] { document.Steps().undo(); }), undone);
        QCOMPARE(Told(document, [&] { document.Steps().redo(); }), done);
        QCOMPARE(document.Frames(), after);
    }

    void refusedChangeTellsNothing()
    {
        // A refused command sends nothing: the only frame of a new document cannot be deleted, and
        // a duration of 5 is refused.
        PatternDocument document;
        QCOMPARE(Told(document, [&] { QVERIFY(!document.DeleteFrame().isEmpty()); }), QStringList{});
        QCOMPARE(Told(document, [&] { QVERIFY(!document.SetDuration(5).isEmpty()); }), QStringList{});
    }

    // A row kept while frames are put in, taken out or moved before it stays
    // on its frame; a row of a frame taken out is gone.
    void keptRowsStayOnTheirFrames()
    {
        PatternDocument document;
        MakeFourFrames(document, 0);
        FrameStripModel strip(document, nullptr);
        // A reset would drop every kept row, so the strip must follow by inserting, removing and
        // moving rows; checked at the end.
        QSignalSpy resets(&strip, &QAbstractItemModel::modelReset);
        const QPersistentModelIndex fourth = strip.index(3);
        const QPersistentModelIndex second = strip.index(1);
        // Checks the row the kept index now has, and that this row still shows LED 4.
        const auto fourthShows = [&](int row) {
            QCOMPARE(fourth.row(), row);
            QCOMPARE(strip.Frame(fourth.row()).pattern, PatternWith({4}));
        };

        // With frame 0 current the new frame goes in at row 1, pushing the fourth frame to row 4.
        QVERIFY(document.NewFrame().isEmpty());
        QCOMPARE(strip.rowCount(), 5);
        fourthShows(4);
        QCOMPARE(strip.data(strip.index(4), Qt::DisplayRole).toString(), QStringLiteral("Bild 5 von 5, 200 ms"));
        document.Steps().undo();
        fourthShows(3);

        document.ShowFrame(1);
        // Deleting frame 1 invalidates its kept index and moves the fourth frame up to row 2.
        QVERIFY(document.DeleteFrame().isEmpty());
        QVERIFY(!second.isValid());
        fourthShows(2);
        document.Steps().undo();
        fourthShows(3);

        // After the undo, frame 1 is current again; moving it to row 0 leaves the fourth frame at
        // row 3.
        QVERIFY(document.MoveFrame(0).isEmpty());
        fourthShows(3);
        document.ShowFrame(3);
        // Moving the fourth frame itself takes its kept index along to row 0.
        QVERIFY(document.MoveFrame(0).isEmpty());
        fourthShows(0);
        QCOMPARE(resets.size(), 0);
    }

    // An LED or a duration changed repaints its frame's row alone.
    void aChangedFrameRepaintsItsRowAlone()
    {
        PatternDocument document;
        // Frame 2 is current, so the click and the duration both fall on row 2.
        MakeFourFrames(document, 2);
        FrameStripModel strip(document, nullptr);
        QSignalSpy repainted(&strip, &QAbstractItemModel::dataChanged);
        Click(document, 9);
        QVERIFY(document.SetDuration(700).isEmpty());
        // One dataChanged each, with row 2 as both its first and last index.
        QCOMPARE(repainted.size(), 2);
        for (const QList<QVariant>& rows : repainted) {
            QCOMPARE(rows.at(0).toModelIndex().row(), 2);
            QCOMPARE(rows.at(1).toModelIndex().row(), 2);
        }
        QCOMPARE(strip.data(strip.index(2), Qt::DisplayRole).toString(), QStringLiteral("Bild 3 von 4, 700 ms"));
    }
};

QTEST_GUILESS_MAIN(FrameRowsTest)
#include "test_frame_rows.moc"
