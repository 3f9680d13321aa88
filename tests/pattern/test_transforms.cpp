/*
 * Checks the pattern edits: inverting, lighting all, shifting with wrap-around, mirroring, and
 * setting one column or row. Each edit is wrapped as an Edit so that one data-driven slot can
 * apply it to a before pattern, compare the result with the expected after, and confirm the input
 * was left unchanged. Further slots check that a full turn of shifts, a shift followed by its
 * opposite, and a mirror done twice each give the pattern back.
 */
#include "PatternTransforms.h"
#include "PatternWith.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(LedPattern)

namespace {

using Edit = std::function<LedPattern(const LedPattern&)>;

// A pattern that maps onto itself under no shift or mirror: LED 1 (column 1,
// row 0), LED 15 (column 2, row 4), LED 29 (column 3, row 8) and LED 120
// (column 12, row 9).
const LedPattern Irregular = PatternWith({1, 15, 29, 120});

// Every LED is lit except the listed ones, which are numbered from 1; this gives the expected
// result of inverting, or of clearing from a full board.
LedPattern AllBut(std::initializer_list<int> leds)
{
    LedPattern pattern = AllOn();
    for (int led : leds)
        pattern[led - 1] = false;
    return pattern;
}

// Binds the direction so a shift fits the one-argument Edit column; Column and Row below bind
// their arguments the same way.
Edit ShiftedBy(ShiftDirection direction)
{
    return [direction](const LedPattern& pattern) { return Shifted(pattern, direction); };
}

Edit Column(int column, bool on)
{
    return [column, on](const LedPattern& pattern) { return WithColumn(pattern, column, on); };
}

Edit Row(int row, bool on)
{
    return [row, on](const LedPattern& pattern) { return WithRow(pattern, row, on); };
}

} // namespace

// Declared after the namespace, once Edit is known, so both types can be held in QTest data
// columns.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(ShiftDirection)

class TransformsTest : public QObject {
    Q_OBJECT

private slots:
    void editsThePattern_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<LedPattern>("before");
        QTest::addColumn<LedPattern>("after");

        const Edit invert = Inverted;
        // AllLit takes no pattern, so the lambda drops its argument to fit Edit.
        const Edit allLit = [](const LedPattern&) { return AllLit(); };
        const Edit leftRight = MirroredLeftRight;
        const Edit topBottom = MirroredTopBottom;

        QTest::newRow("invert empty") << invert << LedPattern{} << AllOn();
        QTest::newRow("invert full") << invert << AllOn() << LedPattern{};
        QTest::newRow("invert some") << invert << Irregular << AllBut({1, 15, 29, 120});

        QTest::newRow("all on from empty") << allLit << LedPattern{} << AllOn();
        QTest::newRow("all on from some") << allLit << Irregular << AllOn();

        // Column 1 comes back at column 12, row 0 at row 9, and the other way.
        QTest::newRow("left") << ShiftedBy(ShiftDirection::Left) << Irregular << PatternWith({111, 5, 19, 110});
        // LED 1 (column 1, row 0) moves to column 2, which is LED 11; LED 120 (column 12, row 9)
        // wraps to column 1, which is LED 10.
        QTest::newRow("right") << ShiftedBy(ShiftDirection::Right) << Irregular << PatternWith({11, 25, 39, 10});
        // Up wraps row 0 to row 9, so LED 1 becomes LED 10, while LED 15 (column 2, row 4) moves
        // to row 3, which is LED 14.
        QTest::newRow("up") << ShiftedBy(ShiftDirection::Up) << Irregular << PatternWith({10, 14, 28, 119});
        QTest::newRow("down") << ShiftedBy(ShiftDirection::Down) << Irregular << PatternWith({2, 16, 30, 111});
        QTest::newRow("left, full") << ShiftedBy(ShiftDirection::Left) << AllOn() << AllOn();
        QTest::newRow("down, empty") << ShiftedBy(ShiftDirection::Down) << LedPattern{} << LedPattern{};

        // Column c goes to column 13 - c with its row kept: LED 29 (column 3, row 8) lands at
        // column 10, which is LED 99.
        QTest::newRow("mirror left-right") << leftRight << Irregular << PatternWith({111, 105, 99, 10});
        QTest::newRow("mirror left-right, full") << leftRight << AllOn() << AllOn();
        // Row r goes to row 9 - r: LED 15 (column 2, row 4) lands at row 5, which is LED 16.
        QTest::newRow("mirror top-bottom") << topBottom << Irregular << PatternWith({10, 16, 22, 111});
        QTest::newRow("mirror top-bottom, empty") << topBottom << LedPattern{} << LedPattern{};

        QTest::newRow("column 1 on") << Column(1, true) << LedPattern{} << PatternWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Column 12 is LEDs 111 to 120; LED 120 was already lit, and the list names it once.
        QTest::newRow("column 12 on")
            << Column(12, true) << Irregular << PatternWith({1, 15, 29, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120});
        QTest::newRow("column 1 off") << Column(1, false) << Irregular << PatternWith({15, 29, 120});
        QTest::newRow("column 12 off, full")
            << Column(12, false) << AllOn() << AllBut({111, 112, 113, 114, 115, 116, 117, 118, 119, 120});
        QTest::newRow("column 2 on, full") << Column(2, true) << AllOn() << AllOn();
        // Row 0 is every tenth LED from 1, one in each of the 12 columns.
        QTest::newRow("row 0 on")
            << Row(0, true) << LedPattern{} << PatternWith({1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 111});
        QTest::newRow("row 9 on")
            << Row(9, true) << Irregular << PatternWith({1, 15, 29, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
        QTest::newRow("row 0 off") << Row(0, false) << Irregular << PatternWith({15, 29, 120});
        QTest::newRow("row 9 off, full")
            << Row(9, false) << AllOn() << AllBut({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
        QTest::newRow("row 4 off, empty") << Row(4, false) << LedPattern{} << LedPattern{};
    }

    void editsThePattern()
    {
        QFETCH(Edit, edit);
        QFETCH(LedPattern, before);
        QFETCH(LedPattern, after);
        // The copy shows that the edit returns a new pattern and leaves its argument as it was.
        const LedPattern original = before;
        QCOMPARE(edit(before), after);
        QCOMPARE(before, original);
    }

    void fullTurnOfShiftsGivesBackThePattern_data()
    {
        QTest::addColumn<ShiftDirection>("direction");
        QTest::addColumn<int>("turn");

        // Shifting as many times as there are columns or rows carries every LED round to where it
        // started.
        QTest::newRow("left") << ShiftDirection::Left << ColumnCount;
        QTest::newRow("right") << ShiftDirection::Right << ColumnCount;
        QTest::newRow("up") << ShiftDirection::Up << RowCount;
        QTest::newRow("down") << ShiftDirection::Down << RowCount;
    }

    void fullTurnOfShiftsGivesBackThePattern()
    {
        QFETCH(ShiftDirection, direction);
        QFETCH(int, turn);
        // Irregular matches none of its own partial shifts, so equality can only come at the last
        // step.
        LedPattern pattern = Irregular;
        for (int shift = 1; shift <= turn; ++shift) {
            pattern = Shifted(pattern, direction);
            // Nothing is lost on the way round, and the pattern is back only
            // after the full turn.
            QCOMPARE(std::count(pattern.begin(), pattern.end(), true), 4);
            QCOMPARE(pattern == Irregular, shift == turn);
        }
    }

    void shiftAndItsOppositeGiveBackThePattern_data()
    {
        QTest::addColumn<ShiftDirection>("there");
        QTest::addColumn<ShiftDirection>("back");

        // Each axis is tried in both orders.
        QTest::newRow("left, right") << ShiftDirection::Left << ShiftDirection::Right;
        QTest::newRow("right, left") << ShiftDirection::Right << ShiftDirection::Left;
        QTest::newRow("up, down") << ShiftDirection::Up << ShiftDirection::Down;
        QTest::newRow("down, up") << ShiftDirection::Down << ShiftDirection::Up;
    }

    void shiftAndItsOppositeGiveBackThePattern()
    {
        QFETCH(ShiftDirection, there);
        QFETCH(ShiftDirection, back);
        QCOMPARE(Shifted(Shifted(Irregular, there), back), Irregular);
    }

    void mirroringTwiceGivesBackThePattern()
    {
        // Each mirror undoes itself.
        QCOMPARE(MirroredLeftRight(MirroredLeftRight(Irregular)), Irregular);
        QCOMPARE(MirroredTopBottom(MirroredTopBottom(Irregular)), Irregular);
    }
};

QTEST_APPLESS_MAIN(TransformsTest)
#include "test_transforms.moc"
