/*
 * Checks regions, which are rectangles of lit and dark LEDs, as they are cut from a pattern,
 * pasted back, edited, written as text and put on the frames of a sequence. A picture has one line
 * per row, with '#' for lit and '.' for dark. In LedAt and in boxes, columns count from 1 and rows
 * from 0, and boxes hold left, top, right and bottom, all inclusive. Pasting cuts off whatever
 * falls off the board, and the rows on edges and clamping show where those edges lie.
 */
#include "PatternWith.h"
#include "PieceOnFrames.h"
#include "Region.h"

#include <QTest>

#include <optional>
#include <string>

// These declarations let QFETCH and the data columns carry patterns, regions and optional regions.
Q_DECLARE_METATYPE(LedPattern)
Q_DECLARE_METATYPE(Region)
Q_DECLARE_METATYPE(std::optional<Region>)

namespace {

// Dereferences without a check, so every picture passed here must be one that RegionFromPicture
// accepts.
Region RegionFrom(const char* picture) { return *RegionFromPicture(picture); }

// A region that maps onto itself under no shift or mirror.
const char* const Hook = "##.\n"
                         "..#\n";

} // namespace

using RegionEdit = Region (*)(const Region&);
// A row names the region edit it applies through this function pointer type.
Q_DECLARE_METATYPE(RegionEdit)

class RegionTest : public QObject {
    Q_OBJECT

private slots:
    void boxBetweenAnyCorners()
    {
        // The box spans columns 3 to 6 and rows 2 to 4 inclusive, hence 4 columns and 3 rows; any
        // two opposite corners give the same box.
        const BoardBox box{3, 2, 6, 4};
        QCOMPARE(BoxBetween(LedAt(3, 2), LedAt(6, 4)), box);
        QCOMPARE(BoxBetween(LedAt(6, 4), LedAt(3, 2)), box);
        QCOMPARE(BoxBetween(LedAt(3, 4), LedAt(6, 2)), box);
        QCOMPARE(box.Columns(), 4);
        QCOMPARE(box.Rows(), 3);
        QVERIFY(box.Contains(LedAt(6, 4)));
        QVERIFY(!box.Contains(LedAt(7, 4)));
    }

    void regionOfReadsRowsFromTheLeft()
    {
        const LedPattern pattern = PatternWith({LedAt(2, 1), LedAt(3, 1), LedAt(4, 2)});
        // Columns 2 and 3 of row 1 and column 4 of row 2 read, row by row from the left, as "##."
        // and "..#".
        QCOMPARE(RegionPicture(RegionOf(pattern, {2, 1, 4, 2})), std::string(Hook));
    }

    void paste_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<LedPattern>("after");

        const LedPattern base = PatternWith({60});
        // Hook placed at column 5, row 3 lights (5,3) and (6,3) from its first row and (7,4) from
        // its second; LED 60 of the base stays lit.
        QTest::newRow("inside") << 5 << 3 << PatternWith({60, LedAt(5, 3), LedAt(6, 3), LedAt(7, 4)});
        // Half outside: what falls off the board is cut off.
        QTest::newRow("over the right edge") << 11 << 0 << PatternWith({60, LedAt(11, 0), LedAt(12, 0)});
        // Column 0 lies off the board, so the first lit cell of the top row is lost.
        QTest::newRow("over the left edge") << 0 << 0 << PatternWith({60, LedAt(1, 0), LedAt(2, 1)});
        QTest::newRow("over the bottom") << 1 << 9 << PatternWith({60, LedAt(1, 9), LedAt(2, 9)});
        // At row -1 the top row of Hook is off the board, and only its second row lands on row 0,
        // lighting column 12.
        QTest::newRow("over the top") << 10 << -1 << PatternWith({60, LedAt(12, 0)});
        QTest::newRow("wholly outside") << 13 << 0 << base;
    }

    void paste()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(LedPattern, after);
        QCOMPARE(WithRegion(PatternWith({60}), RegionFrom(Hook), left, top), after);
    }

    void pasteReplacesDarkLedsToo()
    {
        // A piece carries its dark LEDs: they switch lit LEDs under it off.
        QCOMPARE(WithRegion(AllOn(), RegionFrom(Hook), 1, 0),
                 [] {
                     LedPattern pattern = AllOn();
                     for (int led : {LedAt(3, 0), LedAt(1, 1), LedAt(2, 1)})
                         pattern[led - 1] = false;
                     return pattern;
                 }());
    }

    void switchBox()
    {
        // Switching column 1, rows 0 to 9, off clears LEDs 1 and 2 but not 15; switching on the
        // single cell (12, 9) lights LED 120.
        QCOMPARE(WithBoxSwitched(PatternWith({1, 2, 15}), {1, 0, 1, 9}, false), PatternWith({15}));
        QCOMPARE(WithBoxSwitched(LedPattern{}, {12, 9, 12, 9}, true), PatternWith({120}));
    }

    void editsOfARegion_data()
    {
        QTest::addColumn<RegionEdit>("edit");
        QTest::addColumn<Region>("after");

        // Shifts wrap inside the region, so "##." shifted left gives "#.#". With two rows, up and
        // down both swap them, as does mirroring top to bottom.
        QTest::newRow("invert") << RegionEdit(RegionInverted) << RegionFrom("..#\n##.\n");
        QTest::newRow("all on") << RegionEdit(RegionLit) << RegionFrom("###\n###\n");
        QTest::newRow("all off") << RegionEdit(RegionDark) << RegionFrom("...\n...\n");
        QTest::newRow("left") << RegionEdit(RegionShiftedLeft) << RegionFrom("#.#\n.#.\n");
        QTest::newRow("right") << RegionEdit(RegionShiftedRight) << RegionFrom(".##\n#..\n");
        QTest::newRow("up") << RegionEdit(RegionShiftedUp) << RegionFrom("..#\n##.\n");
        QTest::newRow("down") << RegionEdit(RegionShiftedDown) << RegionFrom("..#\n##.\n");
        QTest::newRow("mirror left-right") << RegionEdit(RegionMirroredLeftRight) << RegionFrom(".##\n#..\n");
        QTest::newRow("mirror top-bottom") << RegionEdit(RegionMirroredTopBottom) << RegionFrom("..#\n##.\n");
    }

    void editsOfARegion()
    {
        QFETCH(RegionEdit, edit);
        QFETCH(Region, after);
        QCOMPARE(RegionPicture(edit(RegionFrom(Hook))), RegionPicture(after));
    }

    void editWithinLeavesTheRestAlone()
    {
        // Shifting the box of columns 2 to 4 of row 0 wraps inside the box.
        const LedPattern pattern = PatternWith({LedAt(1, 0), LedAt(2, 0), LedAt(5, 0), LedAt(2, 1)});
        QCOMPARE(EditedWithin(pattern, {2, 0, 4, 0}, RegionShiftedLeft),
                 PatternWith({LedAt(1, 0), LedAt(4, 0), LedAt(5, 0), LedAt(2, 1)}));
    }

    void pieceStaysPartlyOnTheBoard()
    {
        // A 3 by 2 piece may sit partly off the board, but its place is clamped so that a cell
        // stays on it: (13, 10) becomes (12, 9), and (-5, -5) becomes (-1, -1), where the piece's
        // last column is 1 and its last row is 0.
        QCOMPARE(PieceKeptOnBoard(3, 2, 5, 4), std::pair(5, 4));
        QCOMPARE(PieceKeptOnBoard(3, 2, 13, 10), std::pair(12, 9));
        QCOMPARE(PieceKeptOnBoard(3, 2, -5, -5), std::pair(-1, -1));
    }

    void pictureFromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<Region>>("region");

        QTest::newRow("LF") << QByteArray("##.\n..#\n") << std::optional(RegionFrom(Hook));
        QTest::newRow("CR LF") << QByteArray("##.\r\n..#\r\n") << std::optional(RegionFrom(Hook));
        QTest::newRow("no end after the last") << QByteArray("##.\n..#") << std::optional(RegionFrom(Hook));
        // The largest picture accepted is the whole board, twelve columns by ten rows.
        QTest::newRow("whole board") << QByteArray(QByteArray("############\n").repeated(10))
                                     << std::optional(Region{12, 10, std::vector<bool>(120, true)});
        QTest::newRow("empty") << QByteArray() << std::optional<Region>();
        QTest::newRow("rows of two lengths") << QByteArray("##.\n.#\n") << std::optional<Region>();
        QTest::newRow("other characters") << QByteArray("#x.\n") << std::optional<Region>();
        // A blank line is refused rather than read as the end of the picture or as an empty row.
        QTest::newRow("a blank line") << QByteArray("#\n\n#\n") << std::optional<Region>();
        QTest::newRow("program lines") << QByteArray("Leds(1) = 3\r\n") << std::optional<Region>();
        QTest::newRow("wider than the board") << QByteArray("#############\n") << std::optional<Region>();
        QTest::newRow("taller than the board") << QByteArray(QByteArray("#\n").repeated(11))
                                               << std::optional<Region>();
    }

    void pictureFromText()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<Region>, region);
        QCOMPARE(RegionFromPicture(text.toStdString()), region);
    }

    void placedRegionRoundTrip()
    {
        const PlacedRegion placed{RegionFrom(Hook), 10, 8};
        const std::string text = PlacedRegionText(placed);
        // The place is written as column and row counted from 1, so row 8 appears as 9, with the
        // picture after it.
        QCOMPARE(text, std::string("10 9\n##.\n..#\n"));
        QCOMPARE(PlacedRegionFromText(text), std::optional(placed));
    }

    void placedRegionRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no place") << QByteArray("##.\n..#\n");
        // Column and row in the text count from 1, so 0 is refused for either.
        QTest::newRow("column 0") << QByteArray("0 1\n#\n");
        QTest::newRow("row 0") << QByteArray("1 0\n#\n");
        // A three-cell row starting at column 11 would reach column 13, and it is refused even
        // though that last cell is dark.
        QTest::newRow("past the right edge") << QByteArray("11 1\n##.\n");
        // Two rows starting at text row 10 would need an eleventh row.
        QTest::newRow("past the bottom") << QByteArray("1 10\n#\n#\n");
        // Leading zeros that make the number long are refused, even though its value is 1.
        QTest::newRow("a long number") << QByteArray("00000000001 1\n#\n");
        QTest::newRow("a sign") << QByteArray("-1 1\n#\n");
        QTest::newRow("nothing after the place") << QByteArray("1 1\n");
    }

    void placedRegionRefused()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(PlacedRegionFromText(text.toStdString()), std::optional<PlacedRegion>());
    }

    void pieceOnEveryFrameOrTheFramesNamed()
    {
        Sequence sequence;
        sequence.frames = {{PatternWith({120}), 100}, {LedPattern{}, 300}, {AllOn(), 500}};
        const Region dot = RegionFrom("#.\n");
        // An empty frame list puts the dot on every frame: its lit cell lights LED 1, and its dark
        // cell switches off column 2 of row 0, which shows only on the fully lit third frame.
        const SequenceEdit all = WithPieceOnFrames(sequence, dot, 1, 0, {});
        QVERIFY(all.ok());
        QCOMPARE(all.sequence.frames[0], (SequenceFrame{PatternWith({1, 120}), 100}));
        QCOMPARE(all.sequence.frames[1], (SequenceFrame{PatternWith({1}), 300}));
        QCOMPARE(all.sequence.frames[2].pattern, WithBoxSwitched(AllOn(), {2, 0, 2, 0}, false));

        // Frames are named by index from 0, so {1} changes only the second frame.
        const SequenceEdit second = WithPieceOnFrames(sequence, dot, 1, 0, {1});
        QCOMPARE(second.sequence.frames[0], sequence.frames[0]);
        QCOMPARE(second.sequence.frames[1].pattern, PatternWith({1}));

        // Index 3 does not exist among three frames, so the whole edit is refused and the sequence
        // comes back unchanged, even though index 1 was valid.
        const SequenceEdit outside = WithPieceOnFrames(sequence, dot, 1, 0, {1, 3});
        QCOMPARE(outside.refusal, SequenceRefusal::NoSuchFrame);
        QCOMPARE(outside.sequence, sequence);
    }
};

QTEST_APPLESS_MAIN(RegionTest)
#include "test_region.moc"
