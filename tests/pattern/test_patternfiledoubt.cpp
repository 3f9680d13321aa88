// The note on a file that is plainly no pattern file: what it says for the
// files a person may open by mistake, and that every file a pattern is
// saved to, whatever its LEDs, gets none.

#include "Encoding.h"
#include "PatternFileDoubt.h"
#include "PatternWith.h"

#include <QTest>

#include <string>

namespace {

ByteList Lines(std::initializer_list<const char*> lines)
{
    return ByteList(lines.begin(), lines.end());
}

// The 25 lines a save writes for `list`: its entries, then empty lines.
ByteList AsSaved(ByteList list)
{
    list.resize(25);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(ByteList)

class PatternFileDoubtTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatIsWrong_data()
    {
        QTest::addColumn<ByteList>("lines");
        QTest::addColumn<QString>("doubt");

        ByteList text = AsSaved(EncodePattern(PatternWith({1})).byteList);
        for (std::size_t at : {0, 5, 7})
            text[at] = "Leds(1) = 1";
        QTest::newRow("three of 25 lines are no numbers") << text << "3 von 25 Zeilen sind keine Zahlen";
        QTest::newRow("hallo welt") << Lines({"hallo welt"})
                                    << "1 von 1 Zeile ist keine Zahl; die Datei hat 1 Zeile statt 25";
        QTest::newRow("an empty file") << ByteList{} << "Die Datei ist leer";
        QTest::newRow("three lines of numbers") << Lines({" 1", " 2", " 3"}) << "Die Datei hat 3 Zeilen statt 25";
        ByteList withNul = AsSaved(EncodePattern(LedPattern{}).byteList);
        withNul[3] = std::string(" 0\0", 3);
        QTest::newRow("a NUL byte") << withNul << "Die Datei enthält Nullbytes";
        const ByteList binary{"\x89PNG", std::string("\x1a\0\0\0", 4)};
        QTest::newRow("a picture's bytes")
            << binary << "Die Datei enthält Nullbytes; 2 von 2 Zeilen sind keine Zahlen; die Datei hat 2 Zeilen statt 25";
        ByteList longer = AsSaved({});
        longer.resize(30, " 0");
        QTest::newRow("30 lines") << longer << "Die Datei hat 30 Zeilen statt 25";
    }
    void saysWhatIsWrong()
    {
        QFETCH(ByteList, lines);
        QFETCH(QString, doubt);
        QCOMPARE(QString::fromStdString(PatternFileDoubt(lines)), doubt);
    }

    // What the load reads leniently and a person or an old tool writes.
    void takesWhatPatternFilesHold_data()
    {
        QTest::addColumn<ByteList>("lines");
        QTest::newRow("24 lines, no empty 25th") << EncodePattern(PatternWith({120})).byteList;
        QTest::newRow("signs, fractions, blanks and tabs")
            << AsSaved(Lines({"+1", "-1", " 2.9", "\t3", "  .5", "-.5", "12abc", "   "}));
        QTest::newRow("25 empty lines, as a save before any create writes") << AsSaved({});
    }
    void takesWhatPatternFilesHold()
    {
        QFETCH(ByteList, lines);
        QCOMPARE(QString::fromStdString(PatternFileDoubt(lines)), QString());
    }

    void noSavedPatternGetsANote()
    {
        for (int led = 1; led <= LedCount; ++led) {
            QCOMPARE(PatternFileDoubt(AsSaved(EncodePattern(PatternWith({led})).byteList)), std::string());
            QCOMPARE(PatternFileDoubt(AsSaved(EncodePattern(PatternWith({1, led, 120})).byteList)), std::string());
        }
        QCOMPARE(PatternFileDoubt(AsSaved(EncodePattern(AllOn()).byteList)), std::string());
    }
};

QTEST_GUILESS_MAIN(PatternFileDoubtTest)
#include "test_patternfiledoubt.moc"
