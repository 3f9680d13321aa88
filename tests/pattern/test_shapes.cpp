/*
 * Checks shape drawing, the snapping of a drag's end point and the area fill on the board's LED
 * pattern, a grid of 12 columns and 10 rows. Patterns are compared as text pictures, one row a
 * line with '#' for lit, so a failed row prints the shape; FromPicture reads the same form back to
 * write expected patterns. LEDs are named through LedAt(column, row), with columns from 1 and rows
 * from 0, and a pattern is indexed by LED number minus one. Each shape is given by a first and a
 * last LED; the symmetry test sweeps every box size from the top-left corner.
 */
#include "Shapes.h"
#include "PatternWith.h"

#include <QTest>

#include <cstdlib>

// Registered so these types can be carried in data columns.
Q_DECLARE_METATYPE(LedPattern)
Q_DECLARE_METATYPE(Shape)

namespace {

// The board as text, one line a row from the top, '#' for lit, so that a
// failure shows the shape.
QByteArray Picture(const LedPattern& pattern)
{
    QByteArray text;
    for (int row = 0; row < RowCount; ++row) {
        // LedAt gives an LED number counted from 1, hence the - 1 for the pattern's index.
        for (int column = 1; column <= ColumnCount; ++column)
            text += pattern[LedAt(column, row) - 1] ? '#' : '.';
        // A line end after each row, so the text has (ColumnCount + 1) × RowCount bytes, the form
        // FromPicture reads.
        text += '\n';
    }
    return text;
}

// Reads a picture in that form; each row needs exactly ColumnCount characters and a line end, or
// every later row is read shifted.
LedPattern FromPicture(const char* picture)
{
    LedPattern pattern{};
    for (int row = 0; row < RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            pattern[LedAt(column, row) - 1] = picture[row * (ColumnCount + 1) + column - 1] == '#';
    return pattern;
}

int Lit(const LedPattern& pattern)
{
    int count = 0;
    for (bool on : pattern)
        count += on ? 1 : 0;
    return count;
}

} // namespace

class ShapesTest : public QObject {
    Q_OBJECT

private slots:
    void lineFromFirstToLastLed()
    {
        // LED 1 and LED 120 are opposite corners of the board, as the whole-board ellipse row
        // below shows.
        const LedPattern line = ShapeLeds(Shape::Line, 1, 120);
        // One LED a column, the row never stepping by more than one.
        QCOMPARE(Lit(line), ColumnCount);
        QVERIFY(line[0]);
        QVERIFY(line[119]);
        // Starting from 0, the first column's LED may sit only in row 0 or 1.
        int previousRow = 0;
        for (int column = 1; column <= ColumnCount; ++column) {
            int rows = 0;
            int row = -1;
            // Counts the lit LEDs of this column and keeps the row of the last one found.
            for (int r = 0; r < RowCount; ++r)
                if (line[LedAt(column, r) - 1]) {
                    ++rows;
                    row = r;
                }
            QCOMPARE(rows, 1);
            // Going down 10 rows over 12 columns, the line may drop by at most one row a column
            // and never rise.
            QVERIFY(row - previousRow == 0 || row - previousRow == 1);
            previousRow = row;
        }
    }

    void shapes_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<LedPattern>("leds");

        // With the same first and last LED, an ellipse one LED wide and high is that LED alone.
        QTest::newRow("one LED") << Shape::Ellipse << 15 << 15 << PatternWith({15});
        // The first LED lies right of the last: a line drawn backwards still covers columns 3 to 9
        // of row 2.
        QTest::newRow("line back along a row") << Shape::Line << LedAt(9, 2) << LedAt(3, 2)
                                               << FromPicture("............\n"
                                                              "............\n"
                                                              "..#######...\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n");
        // Up-right diagonal: each step moves one column right and one row up.
        QTest::newRow("diagonal up") << Shape::Line << LedAt(1, 4) << LedAt(5, 0)
                                     << PatternWith({LedAt(1, 4), LedAt(2, 3), LedAt(3, 2), LedAt(4, 1), LedAt(5, 0)});
        // Drawn from the bottom-right corner to the top-left, the outline still covers columns 2
        // to 6 and rows 1 to 4.
        QTest::newRow("rectangle from its bottom right") << Shape::Rectangle << LedAt(6, 4) << LedAt(2, 1)
                                                         << FromPicture("............\n"
                                                                        ".#####......\n"
                                                                        ".#...#......\n"
                                                                        ".#...#......\n"
                                                                        ".#####......\n"
                                                                        "............\n"
                                                                        "............\n"
                                                                        "............\n"
                                                                        "............\n"
                                                                        "............\n");
        // A 2 × 2 box in the board's bottom-right corner, with all four LEDs lit.
        QTest::newRow("filled rectangle") << Shape::FilledRectangle << LedAt(11, 8) << LedAt(12, 9)
                                          << PatternWith({LedAt(11, 8), LedAt(12, 8), LedAt(11, 9), LedAt(12, 9)});
        // The box spans the whole board, and the outline meets each edge without a lit corner.
        QTest::newRow("ellipse of the whole board") << Shape::Ellipse << 1 << 120
                                                    << FromPicture("...######...\n"
                                                                   "..#......#..\n"
                                                                   ".#........#.\n"
                                                                   "#..........#\n"
                                                                   "#..........#\n"
                                                                   "#..........#\n"
                                                                   "#..........#\n"
                                                                   ".#........#.\n"
                                                                   "..#......#..\n"
                                                                   "...######...\n");
        // A 5 × 5 box in columns 1 to 5 and rows 0 to 4; only the corners are left off.
        QTest::newRow("filled circle of five") << Shape::FilledEllipse << LedAt(1, 0) << LedAt(5, 4)
                                               << FromPicture(".###........\n"
                                                              "#####.......\n"
                                                              "#####.......\n"
                                                              "#####.......\n"
                                                              ".###........\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n"
                                                              "............\n");
    }

    void shapes()
    {
        QFETCH(Shape, shape);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(LedPattern, leds);
        QCOMPARE(Picture(ShapeLeds(shape, first, last)), Picture(leds));
    }

    // One row per shape and box size, 2 × 12 × 10 = 240 rows; the size travels in the tag, since
    // the table's only column is the shape.
    void ellipsesAreSymmetricInBothAxes_data()
    {
        QTest::addColumn<Shape>("shape");
        for (Shape shape : {Shape::Ellipse, Shape::FilledEllipse})
            for (int width = 1; width <= ColumnCount; ++width)
                for (int height = 1; height <= RowCount; ++height)
                    QTest::addRow("%s %d x %d", shape == Shape::Ellipse ? "outline" : "filled", width, height)
                        << shape;
    }

    void ellipsesAreSymmetricInBothAxes()
    {
        QFETCH(Shape, shape);
        // Worked: the tag "filled 5 x 3" splits at spaces into "filled", "5", "x", "3", so
        // sections 1 and 3 give width 5 and height 3.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const int width = tag.section(' ', 1, 1).toInt();
        const int height = tag.section(' ', 3, 3).toInt();
        // The box runs from the top-left LED to column `width`, row `height - 1`.
        const LedPattern leds = ShapeLeds(shape, LedAt(1, 0), LedAt(width, height - 1));
        for (int column = 1; column <= width; ++column)
            for (int row = 0; row < height; ++row) {
                const bool on = leds[LedAt(column, row) - 1];
                // Mirrors across the vertical middle: column c must match column width + 1 - c, so
                // for width 5 column 1 pairs with 5 and column 2 with 4.
                QCOMPARE(leds[LedAt(width + 1 - column, row) - 1], on);
                // Mirrors across the horizontal middle: row r must match row height - 1 - r.
                QCOMPARE(leds[LedAt(column, height - 1 - row) - 1], on);
            }
        // It touches every side of its box and leaves the board outside it.
        QVERIFY(leds[LedAt((width + 1) / 2, 0) - 1]);
        // The left side at its middle row is lit too. For height 3 that is row (3 - 1) / 2 = 1;
        // likewise for width 4 the check above looks at column (4 + 1) / 2 = 2.
        QVERIFY(leds[LedAt(1, (height - 1) / 2) - 1]);
        QCOMPARE(Lit(leds) <= width * height, true);
        // Every LED outside the box must stay off.
        for (int led = 1; led <= LedCount; ++led)
            if (ColumnOfLed(led) > width || RowOfLed(led) >= height)
                QVERIFY(!leds[led - 1]);
    }

    void withShapeTakesTheStateGiven()
    {
        const LedPattern before = PatternWith({1, 2, 3, 50});
        // Switching off only touches the shape's LEDs.
        QCOMPARE(WithShape(before, Shape::Line, 1, 2, false), PatternWith({3, 50}));
        // Switching on adds the shape's LEDs to the ones already lit and keeps the rest.
        QCOMPARE(WithShape(before, Shape::Line, 4, 5, true), PatternWith({1, 2, 3, 4, 5, 50}));
    }

    void constrainedLast_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("constrained");

        // Worked: the drag spans 6 columns (2 to 7) and 3 rows (1 to 3), so the square takes the
        // longer side, 6, and ends at row 1 + 5 = 6.
        QTest::newRow("square grows to the longer side")
            << Shape::Rectangle << LedAt(2, 1) << LedAt(7, 3) << LedAt(7, 6);
        // Worked: the drag is 11 columns wide, but from row 1 only 9 rows remain, so the square
        // shrinks to 9 × 9 and ends at column 10, row 9.
        QTest::newRow("square kept on the board") << Shape::Rectangle << LedAt(2, 1) << LedAt(12, 2) << LedAt(10, 9);
        // Worked: a drag up and left over 2 columns and 5 rows becomes a 5 × 5 box ending at
        // column 2, row 2.
        QTest::newRow("circle up and left") << Shape::Ellipse << LedAt(6, 6) << LedAt(5, 2) << LedAt(2, 2);
        // A line snaps to level, upright or diagonal; 8 columns across and 2 rows down is nearest
        // level, so the row stays 5.
        QTest::newRow("line nearly flat") << Shape::Line << LedAt(1, 5) << LedAt(9, 7) << LedAt(9, 5);
        // 1 column across and 9 rows up is nearest upright, so the column stays 4.
        QTest::newRow("line nearly upright") << Shape::Line << LedAt(4, 9) << LedAt(5, 0) << LedAt(4, 0);
        // 4 columns across and 3 rows down is nearest the diagonal, which takes 4 rows down and so
        // ends at row 4.
        QTest::newRow("line near the diagonal") << Shape::Line << LedAt(1, 0) << LedAt(5, 3) << LedAt(5, 4);
        // The diagonal down and left from column 10, row 2 would run 9 columns, but it meets the
        // bottom row 9 after 7, so it ends at column 3.
        QTest::newRow("diagonal cut at the edge") << Shape::Line << LedAt(10, 2) << LedAt(1, 9) << LedAt(3, 9);
    }

    void constrainedLast()
    {
        QFETCH(Shape, shape);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, constrained);
        QCOMPARE(ConstrainedLast(shape, first, last), constrained);
    }

    void fill_data()
    {
        QTest::addColumn<LedPattern>("before");
        QTest::addColumn<int>("led");
        QTest::addColumn<LedPattern>("after");

        // LEDs that touch only at a corner are not one area: a diagonal
        // line bounds a fill.
        const char* diagonal = "#...........\n"
                               ".#..........\n"
                               "..#.........\n"
                               "...#........\n"
                               "....#.......\n"
                               ".....#......\n"
                               "......#.....\n"
                               ".......#....\n"
                               "........#...\n"
                               ".........#..\n";
        // The fill from the bottom-left LED spreads through every dark LED below the diagonal and
        // lights them; the diagonal's corner contacts do not let it pass above.
        QTest::newRow("below a diagonal") << FromPicture(diagonal) << LedAt(1, 9)
                                          << FromPicture("#...........\n"
                                                         "##..........\n"
                                                         "###.........\n"
                                                         "####........\n"
                                                         "#####.......\n"
                                                         "######......\n"
                                                         "#######.....\n"
                                                         "########....\n"
                                                         "#########...\n"
                                                         "##########..\n");
        // A fill that starts on a lit LED switches off its area; this LED has no lit neighbour at
        // its sides, so only it goes dark.
        QTest::newRow("a lit diagonal LED alone") << FromPicture(diagonal) << LedAt(5, 4)
                                                  << FromPicture("#...........\n"
                                                                 ".#..........\n"
                                                                 "..#.........\n"
                                                                 "...#........\n"
                                                                 "............\n"
                                                                 ".....#......\n"
                                                                 "......#.....\n"
                                                                 ".......#....\n"
                                                                 "........#...\n"
                                                                 ".........#..\n");
        // The fill turns the area of the chosen LED to the opposite state: a dark board lights
        // fully, and a fully lit board goes dark.
        QTest::newRow("empty board") << LedPattern{} << 60 << AllOn();
        QTest::newRow("full board") << AllOn() << 1 << LedPattern{};
        // Inside a rectangle's outline the fill stops at its sides, which gives the filled
        // rectangle.
        QTest::newRow("inside a ring") << ShapeLeds(Shape::Rectangle, LedAt(3, 2), LedAt(7, 6)) << LedAt(5, 4)
                                       << ShapeLeds(Shape::FilledRectangle, LedAt(3, 2), LedAt(7, 6));
    }

    void fill()
    {
        QFETCH(LedPattern, before);
        QFETCH(int, led);
        QFETCH(LedPattern, after);
        // Compared as pictures, so a failure prints both boards.
        QCOMPARE(Picture(Filled(before, led)), Picture(after));
    }
};

// Runs without any application object.
QTEST_APPLESS_MAIN(ShapesTest)
#include "test_shapes.moc"
