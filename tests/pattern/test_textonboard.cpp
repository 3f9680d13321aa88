/*
 * Checks how a text bitmap reaches the LED board. TextOnPattern places it from column 1, down from
 * a given top row, and drops whatever falls off the 12 columns and 10 rows. CentredTopRow picks
 * that row from the text's height. ScrollingText builds frames that bring the text in at the right
 * edge and carry it off at the left. Lit LEDs are compared as lists of LED numbers.
 */
#include "LedLists.h"
#include "TextBitmapFrom.h"
#include "TextOnBoard.h"

#include <QTest>

// Lets a TextBitmap be held in a QTest data column, as placesTheText_data needs.
Q_DECLARE_METATYPE(TextBitmap)

namespace {

// First column ink in its top row, last column ink in its bottom row, so
// either end shows where it is.
const TextBitmap Ends = TextBitmapFrom({
    "#...",
    "..#.",
    "...#",
});

// Column c of the pattern, rows 0 to 9.
QList<bool> ColumnOf(const LedPattern& pattern, int column)
{
    QList<bool> leds;
    for (int row = 0; row < RowCount; ++row)
        leds.append(pattern[LedAt(column, row) - 1]);
    return leds;
}

} // namespace

class TextOnBoardTest : public QObject {
    Q_OBJECT

private slots:
    void placesTheText_data()
    {
        QTest::addColumn<TextBitmap>("text");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<QList<int>>("leds");

        // Bitmap column 0 goes to board column 1 and bitmap row 0 to row 4; the list is in LED
        // number order, so LedAt(2, 5) comes before LedAt(3, 4).
        QTest::newRow("from column 1 on row 4")
            << TextBitmapFrom({"#.#", ".##"}) << 4 << QList<int>{LedAt(1, 4), LedAt(2, 5), LedAt(3, 4), LedAt(3, 5)};
        // The bitmap is 14 wide; its ink that would land in board columns 13 and 14 is dropped.
        QTest::newRow("cut after column 12")
            << TextBitmapFrom({"#..........###"}) << 0 << QList<int>{LedAt(1, 0), LedAt(12, 0)};
        QTest::newRow("cut below row 9") << TextBitmapFrom({"#", "#", "#"}) << 8 << QList<int>{9, 10};
        // Bitmap row 0 would sit on row -1 and is dropped; bitmap row 2 lands on row 1, which is
        // LED 2.
        QTest::newRow("cut above row 0") << TextBitmapFrom({"#", ".", "#"}) << -1 << QList<int>{2};
        QTest::newRow("no text") << TextBitmap{} << 3 << QList<int>{};
    }

    void placesTheText()
    {
        QFETCH(TextBitmap, text);
        QFETCH(int, topRow);
        QFETCH(QList<int>, leds);
        QCOMPARE(LedsOn(TextOnPattern(text, topRow)), leds);
    }

    void centresTheTextOnTheRows_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("topRow");

        // Half of the 10 - height spare rows go above, rounded down: 7 rows leave 3, so 1 goes
        // above. A text taller than the board starts at row 0, not above it.
        QTest::newRow("6 rows") << 6 << 2;
        QTest::newRow("7 rows") << 7 << 1;
        QTest::newRow("8 rows") << 8 << 1;
        QTest::newRow("9 rows") << 9 << 0;
        QTest::newRow("10 rows") << 10 << 0;
        QTest::newRow("taller than the board") << 13 << 0;
    }

    void centresTheTextOnTheRows()
    {
        QFETCH(int, height);
        QFETCH(int, topRow);
        QCOMPARE(CentredTopRow(height), topRow);
    }

    void scrollsInFromTheRightUntilGone()
    {
        // Ends is 4 columns wide, and frame k puts its first column at board column 12 - k. Frame
        // 11 therefore shows it as placed still, and frame 15, with the last column at column 0,
        // is empty: width plus 12 frames.
        const std::vector<SequenceFrame> frames = ScrollingText(Ends, 3, 120);
        QCOMPARE(frames.size(), std::size_t{4 + 12});
        // ScrollingFrameCount gives the same count without building the frames.
        QCOMPARE(ScrollingFrameCount(Ends), 4 + 12);
        for (const SequenceFrame& frame : frames)
            QCOMPARE(frame.durationMs, 120);

        // Only the first column, in column 12.
        QCOMPARE(LedsOn(frames.front().pattern), QList<int>{LedAt(12, 3)});
        QCOMPARE(LedsOn(frames[1].pattern), QList<int>{LedAt(11, 3)});
        // The whole text from column 1, as placed still.
        QCOMPARE(frames[11].pattern, TextOnPattern(Ends, 3));
        // Only the last column, in column 1.
        QCOMPARE(LedsOn(frames[14].pattern), QList<int>{LedAt(1, 5)});
        // Gone.
        QCOMPARE(LedsOn(frames.back().pattern), QList<int>{});
    }

    void eachFrameIsTheLastMovedOneColumnLeft()
    {
        // Wider than the board, so the text fills it for a while.
        const TextBitmap text = TextBitmapFrom({
            "#.##...#.#..###.#..#",
            ".#..##.#..#.#.#..##.",
        });
        const std::vector<SequenceFrame> frames = ScrollingText(text, 0, 50);
        QCOMPARE(frames.size(), std::size_t{20 + 12});
        for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
            for (int column = 1; column < ColumnCount; ++column)
                QCOMPARE(ColumnOf(frames[k + 1].pattern, column), ColumnOf(frames[k].pattern, column + 1));
            // Frame 0 shows text column 0 at board column 12, so frame k + 1 brings in text column
            // k + 1. Past the text's width that column stays dark, and so do the rows below the
            // text's height of 2.
            const int entering = static_cast<int>(k) + 1;
            QList<bool> expected(RowCount, false);
            if (entering < text.width)
                for (int row = 0; row < text.height; ++row)
                    expected[row] = text.At(entering, row);
            QCOMPARE(ColumnOf(frames[k + 1].pattern, ColumnCount), expected);
        }
    }

    void holdsTheFrameDuration_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");

        // Frame durations are held between 10 and 60000 ms: 5 becomes 10 and 70000 becomes 60000.
        QTest::newRow("too short") << 5 << 10;
        QTest::newRow("shortest") << 10 << 10;
        QTest::newRow("longest") << 60000 << 60000;
        QTest::newRow("too long") << 70000 << 60000;
    }

    void holdsTheFrameDuration()
    {
        QFETCH(int, asked);
        QFETCH(int, given);
        for (const SequenceFrame& frame : ScrollingText(Ends, 0, asked))
            QCOMPARE(frame.durationMs, given);
    }
};

// Runs the tests without a QApplication; the moc include is needed because the Q_OBJECT class is
// declared in this source.
QTEST_APPLESS_MAIN(TextOnBoardTest)
#include "test_textonboard.moc"
