/*
 * Tests ParseProgramLines, which reads text made of "Leds(column) = word" assignments into twelve
 * optional column words. It also tests the two functions around it: BuildProgramLines, which
 * writes such text, and WithParsedColumns, which lays the parsed columns over an existing pattern.
 * Building and then parsing must give back each pattern, both for three fixed rows and for 500
 * seeded random ones. The tolerance table pins what the parser accepts, and the refusal tables pin
 * the failed line's number, its full text and the German message, including how overlong lines and
 * numbers are quoted in short.
 */
#include "ParseProgramLines.h"
#include "PatternWith.h"
#include "ProgramLines.h"
#include "QuotedExcerpt.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(LedPattern)

namespace {

using Words = QList<int>;  // column 1 to 12; -1 where the text does not name the column

// Flattens the parsed optional words to plain ints, with -1 for a column the text left out, so a
// whole parse compares against one Words list in a single QCOMPARE.
Words WordsOf(const ParsedProgramLines& parsed)
{
    Words words;
    for (const std::optional<ColumnWord>& word : parsed.words)
        words.append(word ? int(*word) : -1);
    return words;
}

// Only the named columns; the rest -1.
Words Named(std::initializer_list<std::pair<int, int>> columnsAndWords)
{
    // Starts with all ColumnCount entries at -1. Columns count from 1, so column 3 lands at index
    // 2, and Named({{3, 7}}) gives -1, -1, 7 and then nine -1.
    Words words(ColumnCount, -1);
    for (auto [column, word] : columnsAndWords)
        words[column - 1] = word;
    return words;
}

ParsedProgramLines Parse(const QByteArray& text)
{
    // The length is passed explicitly, so the view covers every byte of the array, NUL bytes
    // included, instead of stopping at the first NUL.
    return ParseProgramLines(std::string_view(text.constData(), std::size_t(text.size())));
}

LedPattern RandomPattern(std::mt19937& random)
{
    // Each LED is lit with even odds. The pattern is value-initialised first, so every LED starts
    // off before the loop sets it.
    std::bernoulli_distribution on(0.5);
    LedPattern pattern{};
    for (bool& led : pattern)
        led = on(random);
    return pattern;
}

} // namespace

class ParseProgramLinesTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLinesAsBuilt_data()
    {
        QTest::addColumn<LedPattern>("pattern");
        QTest::addColumn<Words>("words");

        // 1023 has all ten bits set, so every column of an all-on pattern reads as 1023.
        QTest::newRow("all off") << LedPattern{} << Words(ColumnCount, 0);
        QTest::newRow("all on") << AllOn() << Words(ColumnCount, 1023);
        // The words show that LED n sits in column (n − 1) / 10 + 1 at bit (n − 1) % 10: LEDs 1
        // and 10 give 1 + 512 = 513 in column 1, LED 15 gives 16 in column 2, and LED 120 gives
        // 512 in column 12.
        QTest::newRow("LEDs 1, 10, 15, 120")
            << PatternWith({1, 10, 15, 120}) << Words{513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512};
    }

    void readsTheLinesAsBuilt()
    {
        QFETCH(LedPattern, pattern);
        QFETCH(Words, words);
        const ParsedProgramLines parsed = ParseProgramLines(BuildProgramLines(pattern));
        QVERIFY2(parsed.ok, parsed.message.c_str());
        QCOMPARE(WordsOf(parsed), words);
        // The base is all on, but the builder writes all twelve columns, so each column is
        // overwritten and the result must equal the pattern whatever the base was; the all-off row
        // turns every LED off.
        QCOMPARE(WithParsedColumns(AllOn(), parsed), pattern);
    }

    void toleratesVariations_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Words>("words");

        QTest::newRow("exact") << QByteArray("Leds(3) = 7") << Named({{3, 7}});
        QTest::newRow("no blanks") << QByteArray("Leds(3)=7") << Named({{3, 7}});
        QTest::newRow("blanks and tabs everywhere")
            << QByteArray(" \t Leds \t( \t3\t ) \t=\t 7 \t") << Named({{3, 7}});
        QTest::newRow("lower case") << QByteArray("leds(3) = 7") << Named({{3, 7}});
        QTest::newRow("upper case") << QByteArray("LEDS(3) = 7") << Named({{3, 7}});
        QTest::newRow("mixed case") << QByteArray("lEdS(3) = 7") << Named({{3, 7}});
        // Leading zeros are read as decimal, not octal, so 0007 is 7.
        QTest::newRow("leading zeros") << QByteArray("Leds(003) = 0007") << Named({{3, 7}});
        // Both ends of both ranges are accepted: columns 1 and 12, words 0 and 1023.
        QTest::newRow("bounds") << QByteArray("Leds(1) = 0\nLeds(12) = 1023") << Named({{1, 0}, {12, 1023}});
        QTest::newRow("LF line ends") << QByteArray("Leds(1) = 1\nLeds(2) = 2\n") << Named({{1, 1}, {2, 2}});
        // A lone CR counts as a line end too, and a line end after the last line is optional.
        QTest::newRow("CR line ends") << QByteArray("Leds(1) = 1\rLeds(2) = 2\r") << Named({{1, 1}, {2, 2}});
        QTest::newRow("mixed line ends")
            << QByteArray("Leds(1) = 1\r\nLeds(2) = 2\rLeds(3) = 3\nLeds(4) = 4") << Named({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        QTest::newRow("apostrophe comment") << QByteArray("Leds(2) = 16 ' LED 15") << Named({{2, 16}});
        // An apostrophe ends the value even with no blank before it, whereas REM glued to the
        // value is refused below.
        QTest::newRow("apostrophe right after value") << QByteArray("Leds(2) = 16'x") << Named({{2, 16}});
        QTest::newRow("REM comment") << QByteArray("Leds(2) = 16 REM LED 15") << Named({{2, 16}});
        QTest::newRow("rem in lower case") << QByteArray("Leds(2) = 16 rem") << Named({{2, 16}});
        QTest::newRow("REM before a colon") << QByteArray("Leds(2) = 16\tRem: x") << Named({{2, 16}});
        // Lines that are not assignments to Leds(...) are skipped, including Dim Leds(12), which
        // has the name and the bracket but no equals sign.
        QTest::newRow("other code passed over")
            << QByteArray("Dim Leds(12)\r\nFor i = 1 To 12\r\nLeds(5) = 9\r\nNext i\r\n") << Named({{5, 9}});
        QTest::newRow("blank lines passed over") << QByteArray("\r\n\r\n  \t\r\nLeds(5) = 9\r\n\r\n") << Named({{5, 9}});
        // The skipped line would be refused if it were read (5.5 is no whole number), so this row
        // and the next two also show that such lines are not parsed.
        QTest::newRow("a name that only starts with Leds") << QByteArray("LedsX(1) = 5.5\nLeds(5) = 9") << Named({{5, 9}});
        QTest::newRow("Leds without a bracket") << QByteArray("Leds = 3\nLeds(5) = 9") << Named({{5, 9}});
        QTest::newRow("commented-out line") << QByteArray("' Leds(1) = 5.5\nLeds(5) = 9") << Named({{5, 9}});
        // A column repeated with the same number is accepted, even when written as 09; only a
        // different value is refused.
        QTest::newRow("same column twice, same value") << QByteArray("Leds(5) = 9\nLeds(5) = 09") << Named({{5, 9}});
    }

    void toleratesVariations()
    {
        QFETCH(QByteArray, text);
        QFETCH(Words, words);
        const ParsedProgramLines parsed = Parse(text);
        QVERIFY2(parsed.ok, parsed.message.c_str());
        QCOMPARE(WordsOf(parsed), words);
        // On success no line is named and no message is set.
        QCOMPARE(parsed.failedLine, 0);
        QVERIFY(parsed.message.empty());
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("lineText");
        QTest::addColumn<QByteArray>("reason");

        QTest::newRow("empty text") << QByteArray() << 0 << QByteArray() << QByteArray("keine Programmzeile");
        QTest::newRow("other code only")
            << QByteArray("Dim x\r\n\r\nx = 5\r\n") << 0 << QByteArray() << QByteArray("keine Programmzeile");
        QTest::newRow("column 0") << QByteArray("Leds(0) = 1") << 1 << QByteArray("Leds(0) = 1")
                                  << QByteArray("Die Spalte 0 liegt nicht zwischen 1 und 12.");
        // Lines count from 1, and the second line fails even though the first one is valid.
        QTest::newRow("column 13") << QByteArray("Leds(1) = 1\r\nLeds(13) = 1") << 2 << QByteArray("Leds(13) = 1")
                                   << QByteArray("Die Spalte 13 liegt nicht");
        // A column too long for any integer type still gets the range message with its digits
        // quoted, not a separate overflow message.
        QTest::newRow("column of twenty digits")
            << QByteArray("Leds(99999999999999999999) = 1") << 1 << QByteArray("Leds(99999999999999999999) = 1")
            << QByteArray("Die Spalte 99999999999999999999 liegt nicht");
        // A minus sign or a fraction makes the column no whole number, which is a different
        // message from an out-of-range one.
        QTest::newRow("negative column") << QByteArray("Leds(-1) = 1") << 1 << QByteArray("Leds(-1) = 1")
                                         << QByteArray("keine ganze Zahl von 1 bis 12");
        QTest::newRow("column with a fraction") << QByteArray("Leds(1.5) = 1") << 1 << QByteArray("Leds(1.5) = 1")
                                                << QByteArray("keine ganze Zahl von 1 bis 12");
        QTest::newRow("empty column") << QByteArray("Leds() = 1") << 1 << QByteArray("Leds() = 1")
                                      << QByteArray("Die Spalte fehlt.");
        QTest::newRow("missing bracket") << QByteArray("\nLeds(4 = 1") << 2 << QByteArray("Leds(4 = 1")
                                         << QByteArray("fehlt die schließende Klammer");
        QTest::newRow("line ends after the column") << QByteArray("Leds(4") << 1 << QByteArray("Leds(4")
                                                    << QByteArray("fehlt die schließende Klammer");
        QTest::newRow("missing equals sign") << QByteArray("Leds(4) 1") << 1 << QByteArray("Leds(4) 1")
                                             << QByteArray("fehlt das Gleichheitszeichen");
        // 1024 is one past the largest ten-bit word.
        QTest::newRow("value 1024") << QByteArray("Leds(4) = 1024") << 1 << QByteArray("Leds(4) = 1024")
                                    << QByteArray("Der Wert 1024 liegt nicht zwischen 0 und 1.023.");
        // This value is one more than the largest 64-bit unsigned integer, so reading it must
        // still end in the range message.
        QTest::newRow("value of twenty digits")
            << QByteArray("Leds(4) = 18446744073709551616") << 1 << QByteArray("Leds(4) = 18446744073709551616")
            << QByteArray("Der Wert 18446744073709551616 liegt nicht");
        QTest::newRow("value with a fraction") << QByteArray("Leds(4) = 5.5") << 1 << QByteArray("Leds(4) = 5.5")
                                               << QByteArray("keine ganze Zahl von 0 bis 1.023");
        // Only decimal digits are accepted; the &H prefix, trailing letters, a sign or a second
        // number all give the whole-number message.
        QTest::newRow("hexadecimal value") << QByteArray("Leds(4) = &H1F") << 1 << QByteArray("Leds(4) = &H1F")
                                           << QByteArray("keine ganze Zahl von 0 bis 1.023");
        QTest::newRow("digits then letters") << QByteArray("Leds(4) = 12abc") << 1 << QByteArray("Leds(4) = 12abc")
                                             << QByteArray("keine ganze Zahl von 0 bis 1.023");
        QTest::newRow("negative value") << QByteArray("Leds(4) = -1") << 1 << QByteArray("Leds(4) = -1")
                                        << QByteArray("keine ganze Zahl von 0 bis 1.023");
        QTest::newRow("two numbers") << QByteArray("Leds(4) = 1 2") << 1 << QByteArray("Leds(4) = 1 2")
                                     << QByteArray("keine ganze Zahl von 0 bis 1.023");
        // REM is a comment only as a word of its own: glued to the value, or as the start of
        // REMARK, it makes the value invalid.
        QTest::newRow("REM glued to the value") << QByteArray("Leds(4) = 5REM") << 1 << QByteArray("Leds(4) = 5REM")
                                                << QByteArray("keine ganze Zahl von 0 bis 1.023");
        QTest::newRow("a word that starts with REM") << QByteArray("Leds(4) = 5 REMARK")
                                                     << 1 << QByteArray("Leds(4) = 5 REMARK")
                                                     << QByteArray("keine ganze Zahl von 0 bis 1.023");
        QTest::newRow("empty value") << QByteArray("Leds(4) =\t") << 1 << QByteArray("Leds(4) =\t")
                                     << QByteArray("fehlt der Wert");
        // A comment right after the equals sign leaves the value empty.
        QTest::newRow("comment instead of value") << QByteArray("Leds(4) = ' 5") << 1 << QByteArray("Leds(4) = ' 5")
                                                  << QByteArray("fehlt der Wert");
        QTest::newRow("same column, other value")
            << QByteArray("x = 1\rLeds(2) = 16\rLeds(3) = 0\rLeds(2) = 17\r") << 4 << QByteArray("Leds(2) = 17")
            << QByteArray("Spalte 2 steht schon in Zeile 2 mit dem Wert 16.");
        QTest::newRow("first fault wins") << QByteArray("Leds(1) = x\nLeds(13) = 1") << 1
                                          << QByteArray("Leds(1) = x") << QByteArray("keine ganze Zahl");
    }

    void refuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QByteArray, lineText);
        QFETCH(QByteArray, reason);

        const ParsedProgramLines parsed = Parse(text);
        QVERIFY(!parsed.ok);
        QCOMPARE(parsed.failedLine, line);
        QCOMPARE(QByteArray::fromStdString(parsed.failedText), lineText);
        const QString message = QString::fromStdString(parsed.message);
        // The reason is only checked as a part of the message, so a row may give just a fragment.
        QVERIFY2(message.contains(QString::fromUtf8(reason)), qPrintable(message));
        // When a line is named, the message must start with its number and its text as VisibleText
        // renders it, inside German quotation marks.
        if (line > 0)
            QVERIFY2(message.startsWith(QStringLiteral("Zeile %1 („%2“): ").arg(line).arg(QString::fromStdString(VisibleText(parsed.failedText)))),
                     qPrintable(message));
    }

    // A line of any length is refused with a message of a few dozen
    // characters: the line and its overlong numbers quoted by their start.
    void quotesALongLineShort_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("message");

        // The 11 characters of "Leds(1) = 3" plus these 199 989 make a line of exactly 200 000.
        const QByteArray xs = QByteArray(199'989, 'x');
        // The quote keeps 40 characters (11 of the assignment and 29 x), then an ellipsis and the
        // full length, with a dot as the thousands separator.
        QTest::newRow("200 000 characters") << "Leds(1) = 3" + xs << 1
                                            << "Zeile 1 („Leds(1) = 3" + QByteArray(29, 'x')
                                                   + "… (200.000 Zeichen)“): Der Wert ist keine ganze Zahl von 0 bis 1.023.";
        QTest::newRow("after good lines") << "Leds(2) = 16\r\n' Kommentar\nLeds(1) = 3" + xs << 3
                                          << "Zeile 3 („Leds(1) = 3" + QByteArray(29, 'x')
                                                 + "… (200.000 Zeichen)“): Der Wert ist keine ganze Zahl von 0 bis 1.023.";
        // Each ä is two bytes in UTF-8, yet the length and the 40-character cut count characters,
        // so the quote keeps 29 whole ä and the count reads 100 000.
        QTest::newRow("umlauts, counted as characters")
            << "Leds(1) = 3" + QByteArray("ä").repeated(99'989) << 1
            << "Zeile 1 („Leds(1) = 3" + QByteArray("ä").repeated(29)
                   + "… (100.000 Zeichen)“): Der Wert ist keine ganze Zahl von 0 bis 1.023.";
        // The line is 5 + 100 000 + 5 = 100 010 characters long. The line quote stops after 40 of
        // them, and the column is quoted separately by its first 40 digits with its own length.
        QTest::newRow("a column of 100 000 digits")
            << "Leds(" + QByteArray(100'000, '7') + ") = 1" << 1
            << "Zeile 1 („Leds(" + QByteArray(35, '7') + "… (100.010 Zeichen)“): Die Spalte " + QByteArray(40, '7')
                   + "… (100.000 Zeichen) liegt nicht zwischen 1 und 12.";
        // "Leds(1) = " is 10 characters, so 30 nines fill out the 40 quoted characters of the
        // line.
        QTest::newRow("a value of 100 000 digits")
            << "Leds(1) = " + QByteArray(100'000, '9') << 1
            << "Zeile 1 („Leds(1) = " + QByteArray(30, '9') + "… (100.010 Zeichen)“): Der Wert " + QByteArray(40, '9')
                   + "… (100.000 Zeichen) liegt nicht zwischen 0 und 1.023.";
        // A line of only 61 characters is already shortened the same way.
        QTest::newRow("61 characters, the first one shortened")
            << "Leds(1) = 3" + QByteArray(50, 'x') << 1
            << "Zeile 1 („Leds(1) = 3" + QByteArray(29, 'x')
                   + "… (61 Zeichen)“): Der Wert ist keine ganze Zahl von 0 bis 1.023.";
    }

    void quotesALongLineShort()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QByteArray, message);

        const ParsedProgramLines parsed = Parse(text);
        QVERIFY(!parsed.ok);
        QCOMPARE(parsed.failedLine, line);
        QCOMPARE(QByteArray::fromStdString(parsed.message), message);
        // The refusal still carries the whole line (the last of each text).
        QCOMPARE(QByteArray::fromStdString(parsed.failedText), text.mid(text.lastIndexOf('\n') + 1));
    }

    // Whatever the pattern, its own lines bring back every column.
    void randomPatternsComeBack()
    {
        // A fixed seed gives the same 500 patterns on every run, so any failure can be repeated.
        std::mt19937 random(20261216);
        for (int round = 0; round < 500; ++round) {
            const LedPattern pattern = RandomPattern(random);
            const ParsedProgramLines parsed = ParseProgramLines(BuildProgramLines(pattern));
            QVERIFY2(parsed.ok, parsed.message.c_str());
            for (const std::optional<ColumnWord>& word : parsed.words)
                QVERIFY(word.has_value());
            // The base is a second random pattern, so the result can only match if every column
            // came from the parsed text; this call also moves the generator on.
            QCOMPARE(WithParsedColumns(RandomPattern(random), parsed), pattern);
        }
    }

    void partialTextKeepsTheOtherColumns()
    {
        // LEDs 1 and 2 are in column 1, 11 in column 2, 55 in column 6 and 120 in column 12; the
        // text names only columns 2 and 12.
        const LedPattern before = PatternWith({1, 2, 11, 55, 120});
        const ParsedProgramLines parsed = Parse("Leds(2) = 512\r\nLeds(12) = 1");
        QVERIFY(parsed.ok);
        // Column 2 becomes LED 20 alone, column 12 LED 111 alone; the rest stays.
        QCOMPARE(WithParsedColumns(before, parsed), PatternWith({1, 2, 20, 55, 111}));
    }
};

// Builds a main that runs the test object without creating an application object.
QTEST_APPLESS_MAIN(ParseProgramLinesTest)
#include "test_parseprogramlines.moc"
