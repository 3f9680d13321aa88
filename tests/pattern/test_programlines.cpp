/*
 * Tests BuildProgramLines, which writes one "Leds(column) = word" line for each column from 1 to
 * 12, joined by CRLF with no line end after the last, each word holding its column's ten LEDs as
 * bits.
 */
#include "PatternWith.h"
#include "ProgramLines.h"

#include <QTest>

Q_DECLARE_METATYPE(LedPattern)

namespace {

QByteArray Lines(std::initializer_list<int> words)
{
    QByteArray text;
    int column = 1;
    for (int word : words) {
        if (column > 1)
            text += "\r\n";
        text += "Leds(" + QByteArray::number(column++) + ") = " + QByteArray::number(word);
    }
    return text;
}

} // namespace

class ProgramLinesTest : public QObject {
    Q_OBJECT

private slots:
    void buildsTheLinesByteForByte_data()
    {
        QTest::addColumn<LedPattern>("pattern");
        QTest::addColumn<QByteArray>("lines");

        QTest::newRow("all off") << LedPattern{} << Lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("all on")
            << AllOn() << Lines({1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023});
        // LED 15 is the fifth LED of column 2, which is bit 4, hence 16.
        QTest::newRow("LED 15") << PatternWith({15}) << Lines({0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("LEDs 1, 10, 15, 120")
            << PatternWith({1, 10, 15, 120}) << Lines({513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512});
        QTest::newRow("LED 120") << PatternWith({120}) << Lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512});
    }

    void buildsTheLinesByteForByte()
    {
        QFETCH(LedPattern, pattern);
        QFETCH(QByteArray, lines);
        QCOMPARE(QByteArray::fromStdString(BuildProgramLines(pattern)), lines);
    }

    void allOffLinesAreExact()
    {
        // Written out in full once, so the expected text does not share code with the builder.
        const char* expected =
            "Leds(1) = 0\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\nLeds(6) = 0\r\n"
            "Leds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\nLeds(11) = 0\r\nLeds(12) = 0";
        const std::string lines = BuildProgramLines(LedPattern{});
        QCOMPARE(lines, std::string(expected));
        // Twelve lines with no trailing line end contain eleven LFs.
        QCOMPARE(std::count(lines.begin(), lines.end(), '\n'), 11);
    }
};

QTEST_APPLESS_MAIN(ProgramLinesTest)
#include "test_programlines.moc"
