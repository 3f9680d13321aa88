/*
 * Tests the 24-entry byte list and the 12 column words that `EncodePattern` makes from a
 * `LedPattern`, and their inverse `DecodeByteList`. A column's ten LEDs map as follows: LEDs 1–8
 * are bits 0–7 of an even entry, and LEDs 9 and 10 are values 1 and 2 of the next entry. The word
 * is high × 256 + low. Decoding is also tested on malformed lists, and random canonical lists must
 * survive a decode-and-encode round.
 */
#include "Encoding.h"
#include "PatternWith.h"

#include <QTest>

#include <random>

// These declarations let the custom types be QTest data columns.
Q_DECLARE_METATYPE(LedPattern)
Q_DECLARE_METATYPE(ByteList)
Q_DECLARE_METATYPE(ColumnWords)

namespace {

// 24 entries of " 0" with the given entries replaced.
ByteList ZerosExcept(std::initializer_list<std::pair<int, const char*>> entries)
{
    // Entry 2k is column k+1's low byte and entry 2k+1 its high part, each written with a leading
    // blank.
    ByteList list(24, " 0");
    for (auto [index, text] : entries)
        list[static_cast<std::size_t>(index)] = text;
    return list;
}

// Columns are given from 1, as in the row names, so column 1 fills slot 0.
ColumnWords WordsExcept(std::initializer_list<std::pair<int, ColumnWord>> words)
{
    ColumnWords all{};
    for (auto [column, word] : words)
        all[static_cast<std::size_t>(column - 1)] = word;
    return all;
}

} // namespace

class EncodingTest : public QObject {
    Q_OBJECT

private slots:
    void encodesSamplePatterns_data()
    {
        QTest::addColumn<LedPattern>("pattern");
        QTest::addColumn<ByteList>("byteList");
        QTest::addColumn<ColumnWords>("words");

        QTest::newRow("all off") << LedPattern{} << ZerosExcept({}) << ColumnWords{};
        // Fully lit columns are " 255" and " 3", which is word 3 × 256 + 255 = 1023.
        ByteList allOnList;
        for (int column = 0; column < 12; ++column) {
            allOnList.push_back(" 255");
            allOnList.push_back(" 3");
        }
        ColumnWords allOnWords;
        allOnWords.fill(3 * 256 + 255);
        QTest::newRow("all on") << AllOn() << allOnList << allOnWords;
        // LEDs 9 and 10 are values 1 and 2 of the high entry, so their words are 256 and 512.
        QTest::newRow("LED 9 is value 1 of the high part")
            << PatternWith({9}) << ZerosExcept({{1, " 1"}}) << WordsExcept({{1, 256}});
        QTest::newRow("LED 10 is value 2 of the high part")
            << PatternWith({10}) << ZerosExcept({{1, " 2"}}) << WordsExcept({{1, 512}});
        QTest::newRow("LED 1 is bit 0") << PatternWith({1}) << ZerosExcept({{0, " 1"}}) << WordsExcept({{1, 1}});
        QTest::newRow("LED 8 is bit 7") << PatternWith({8}) << ZerosExcept({{0, " 128"}}) << WordsExcept({{1, 128}});
        // Column 2 holds LEDs 11–20, so LED 15 is its bit 4: entry 2 reads " 16" and the word is
        // 16.
        QTest::newRow("LED 15 is bit 4 of column 2")
            << PatternWith({15}) << ZerosExcept({{2, " 16"}}) << WordsExcept({{2, 16}});
        QTest::newRow("LED 111 is bit 0 of column 12")
            << PatternWith({111}) << ZerosExcept({{22, " 1"}}) << WordsExcept({{12, 1}});
        // LED 120 is LED 10 of column 12, so entry 23 is " 2" and word 12 is 512. Entry 3 is
        // listed as " 0" to show column 2's high part stays zero.
        QTest::newRow("LEDs 1, 10, 15, 120")
            << PatternWith({1, 10, 15, 120})
            << ZerosExcept({{0, " 1"}, {1, " 2"}, {2, " 16"}, {3, " 0"}, {23, " 2"}})
            << WordsExcept({{1, 513}, {2, 16}, {12, 512}});
    }

    void encodesSamplePatterns()
    {
        QFETCH(LedPattern, pattern);
        QFETCH(ByteList, byteList);
        QFETCH(ColumnWords, words);

        const EncodedPattern encoded = EncodePattern(pattern);
        QCOMPARE(encoded.byteList, byteList);
        QCOMPARE(encoded.words, words);
        // Decoding the encoded list must restore the pattern exactly.
        QCOMPARE(DecodeByteList(encoded.byteList), pattern);
    }

    void decodesMalformedLists_data()
    {
        QTest::addColumn<ByteList>("byteList");
        QTest::addColumn<LedPattern>("pattern");

        QTest::newRow("empty list") << ByteList{} << LedPattern{};
        QTest::newRow("empty texts") << ByteList(24, "") << LedPattern{};
        // 300 = 256 + 44, and 44 = 32 + 8 + 4, which gives bits 2, 3, 5 and so LEDs 3, 4, 6.
        QTest::newRow("low byte 300 sets bits 2, 3, 5 and ignores bit 8")
            << ByteList{" 300"} << PatternWith({3, 4, 6});
        QTest::newRow("high part 7 sets both high LEDs") << ByteList{" 0", " 7"} << PatternWith({9, 10});
        // -1 has every bit set; only the high part's two bits are used.
        QTest::newRow("high part -1 sets both high LEDs") << ByteList{" 0", "-1"} << PatternWith({9, 10});
        QTest::newRow("low byte -1 sets all eight low LEDs")
            << ByteList{"-1"} << PatternWith({1, 2, 3, 4, 5, 6, 7, 8});
        // Leading digits are read and the rest ignored: 12 = 8 + 4, which lights LEDs 3 and 4.
        QTest::newRow("digits before letters") << ByteList{"12abc"} << PatternWith({3, 4});
        QTest::newRow("fraction rounds down") << ByteList{" 2.9"} << PatternWith({2});
        QTest::newRow("letters only") << ByteList{"abc", "xyz"} << LedPattern{};

        // Ten entries of 255 fully light columns 1–5, since a high entry of 255 keeps only its two
        // LED bits. That is LEDs 1 to 50.
        ByteList ten(10, " 255");
        LedPattern firstFiveColumns{};
        std::fill(firstFiveColumns.begin(), firstFiveColumns.begin() + 50, true);
        QTest::newRow("10 entries decode columns 1 to 5 only") << ten << firstFiveColumns;

        ByteList long30 = EncodePattern(PatternWith({1, 120})).byteList;
        long30.resize(30, " 255");
        QTest::newRow("entries past 24 are ignored") << long30 << PatternWith({1, 120});
    }

    void decodesMalformedLists()
    {
        QFETCH(ByteList, byteList);
        QFETCH(LedPattern, pattern);
        QCOMPARE(DecodeByteList(byteList), pattern);
    }

    void decodingGivesEveryLedAState()
    {
        // A list that switches column 1 fully on, then one that is empty:
        // the second decode must not keep anything of the first.
        const LedPattern lit = DecodeByteList({" 255", " 3"});
        QCOMPARE(lit, PatternWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(DecodeByteList({" 0", " 0"}), LedPattern{});
    }

    void canonicalListsSurviveDecodeAndEncode()
    {
        // A fixed seed makes every round reproducible.
        std::mt19937 random(20261215);
        for (int round = 0; round < 500; ++round) {
            ByteList list;
            for (int column = 0; column < 12; ++column) {
                // Only canonical lists are tested (low 0–255, high 0–3, leading blank). Malformed
                // lists such as " 300" would not encode back to the same text.
                list.push_back(' ' + std::to_string(random() % 256));
                list.push_back(' ' + std::to_string(random() % 4));
            }
            QCOMPARE(EncodePattern(DecodeByteList(list)).byteList, list);
        }
    }

    void entryPastTheEndIsEmpty()
    {
        const ByteList list{" 1"};
        QCOMPARE(EntryAt(list, 0), std::string(" 1"));
        QCOMPARE(EntryAt(list, 1), std::string());
        // Any position past the end yields an empty entry, including on an empty list.
        QCOMPARE(EntryAt(ByteList{}, 23), std::string());
    }
};

QTEST_APPLESS_MAIN(EncodingTest)
#include "test_encoding.moc"
