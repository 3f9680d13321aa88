/*
 * Checks the compact header writer against its byte counts and its reader. Each case builds a
 * `Sequence`, reduces its frames with `DistinctFramesOf`, and compares three things: the byte
 * counts and size lines from `PlainBoardBytes` and `CompactBoardBytes`, the text
 * `CompactExportText` writes in plain and program-memory form, and what `ReadCompactExport` gives
 * back. Readback is checked on random sequences, on headers edited one string at a time, and on
 * random byte edits. Any refused text must yield no frames.
 */
#include "BoardBytes.h"
#include "CompactExport.h"
#include "ExportFormats.h"
#include "PatternWith.h"

#include <QTest>

#include <random>

// The room the C and Arduino headers take on the board, plain and compact,
// and the compact header: each distinct frame once, read back into the same
// frames and durations.

namespace {

// A pattern for each number below 2^14: LED b + 1 lit for bit b.
LedPattern PatternNumbered(std::size_t number)
{
    LedPattern pattern{};
    for (int bit = 0; bit < 14; ++bit)
        pattern[static_cast<std::size_t>(bit)] = ((number >> bit) & 1u) != 0;
    return pattern;
}

// `frameCount` frames that show `distinctCount` pictures in turn.
Sequence Showing(std::size_t frameCount, std::size_t distinctCount)
{
    Sequence sequence;
    // Starting from an empty frame list keeps the sequence at exactly `frameCount` frames.
    sequence.frames.clear();
    // Pictures repeat every `distinctCount` frames, so frame 7 of Showing(43, 5) shows number 2.
    // Durations cycle through 10, 110, … 610 ms, so two showings of one picture, such as frames 0
    // and 5 (10 and 510 ms), usually differ in duration.
    for (std::size_t frame = 0; frame < frameCount; ++frame)
        sequence.frames.push_back({PatternNumbered(frame % distinctCount), 10 + static_cast<int>(frame % 7) * 100});
    return sequence;
}

LedPattern RandomPattern(std::mt19937& random)
{
    // Each LED is lit with probability 0.3, independently of the others.
    std::bernoulli_distribution on(0.3);
    LedPattern pattern{};
    for (bool& led : pattern)
        led = on(random);
    return pattern;
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

class CompactExportTest : public QObject {
    Q_OBJECT

private slots:
    // Expected sizes follow plain = 26 × frames and compact = 24 × distinct + (index width + 2) ×
    // frames. The index width is 1 byte up to 256 distinct frames and 2 bytes above that.
    void theBoardBytes_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<int>("plainBytes");
        QTest::addColumn<int>("compactBytes");
        QTest::addColumn<QString>("plainLine");
        QTest::addColumn<QString>("compactLine");
        QTest::addColumn<QString>("indexType");

        // Plain: 24 bytes of words and 2 of duration a frame. Compact: 24 a
        // distinct frame, then a frame number and 2 of duration a frame.
        QTest::newRow("one frame") << 1 << 1 << 26 << 27 << "1 Bild: 26 Byte"
                                   << "1 Bild, 1 verschiedenes: 27 Byte statt 26 Byte" << "uint8_t";
        // 5 × 24 = 120, plus 43 × (1 + 2) = 129, gives 249 bytes, against 43 × 26 = 1118 for the
        // plain header.
        QTest::newRow("43 frames of 5 pictures")
            << 43 << 5 << 1118 << 249 << "43 Bilder: 1 118 Byte" << "43 Bilder, 5 verschiedene: 249 Byte statt 1 118 Byte"
            << "uint8_t";
        QTest::newRow("43 frames, all distinct")
            << 43 << 43 << 1118 << 1161 << "43 Bilder: 1 118 Byte"
            << "43 Bilder, 43 verschiedene: 1 161 Byte statt 1 118 Byte" << "uint8_t";
        // 256 distinct frames still fit numbers 0 to 255 in one byte: 256 × 24 + 256 × 3 = 6912.
        QTest::newRow("256 distinct, the last of a byte's numbers")
            << 256 << 256 << 6656 << 6912 << "256 Bilder: 6 656 Byte"
            << "256 Bilder, 256 verschiedene: 6 912 Byte statt 6 656 Byte" << "uint8_t";
        // One more distinct frame needs two-byte numbers, so each frame takes 4 bytes beyond the
        // words: 257 × 24 + 257 × 4 = 7196.
        QTest::newRow("257 distinct, two bytes a number")
            << 257 << 257 << 6682 << 7196 << "257 Bilder: 6 682 Byte"
            << "257 Bilder, 257 verschiedene: 7 196 Byte statt 6 682 Byte" << "uint16_t";
        QTest::newRow("1000 frames of 256 pictures")
            << 1000 << 256 << 26000 << 9144 << "1 000 Bilder: 26 000 Byte"
            << "1 000 Bilder, 256 verschiedene: 9 144 Byte statt 26 000 Byte" << "uint8_t";
        QTest::newRow("1000 frames of 257 pictures")
            << 1000 << 257 << 26000 << 10168 << "1 000 Bilder: 26 000 Byte"
            << "1 000 Bilder, 257 verschiedene: 10 168 Byte statt 26 000 Byte" << "uint16_t";
        // A single picture costs 24 bytes once, then 3 a frame: 24 + 10000 × 3 = 30024.
        QTest::newRow("the most frames, one picture")
            << 10000 << 1 << 260000 << 30024 << "10 000 Bilder: 260 000 Byte"
            << "10 000 Bilder, 1 verschiedenes: 30 024 Byte statt 260 000 Byte" << "uint8_t";
        // With no repeats the compact form is larger: 240000 + 10000 × 4 = 280000, against 260000
        // plain.
        QTest::newRow("the most frames, all distinct")
            << 10000 << 10000 << 260000 << 280000 << "10 000 Bilder: 260 000 Byte"
            << "10 000 Bilder, 10 000 verschiedene: 280 000 Byte statt 260 000 Byte" << "uint16_t";
    }
    void theBoardBytes()
    {
        QFETCH(int, frames);
        QFETCH(int, distinct);
        QFETCH(int, plainBytes);
        QFETCH(int, compactBytes);
        QFETCH(QString, plainLine);
        QFETCH(QString, compactLine);
        QFETCH(QString, indexType);

        const Sequence sequence = Showing(static_cast<std::size_t>(frames), static_cast<std::size_t>(distinct));
        const DistinctFrames found = DistinctFramesOf(sequence.frames);
        // `PatternNumbered` gives a different picture for each number below 2^14, so the distinct
        // count is exactly `distinct`.
        QCOMPARE(found.words.size(), static_cast<std::size_t>(distinct));
        QCOMPARE(found.index.size(), static_cast<std::size_t>(frames));
        QCOMPARE(PlainBoardBytes(sequence.frames.size()), static_cast<std::size_t>(plainBytes));
        QCOMPARE(CompactBoardBytes(sequence.frames.size(), found.words.size()), static_cast<std::size_t>(compactBytes));
        QCOMPARE(QString::fromStdString(PlainBoardBytesText(sequence.frames.size())), plainLine);
        QCOMPARE(QString::fromStdString(CompactBoardBytesText(sequence.frames.size(), found.words.size())),
                 compactLine);
        // Both forms must declare the index array with the same element type that the byte count
        // assumes.
        for (bool programMemory : {false, true})
            QVERIFY(Bytes(CompactExportText(sequence, programMemory))
                        .contains("static const " + indexType.toLatin1() + " zelvan_frame_index[ZELVAN_FRAME_COUNT]"));
    }

    void groupsDigitsByBlanks_data()
    {
        QTest::addColumn<qulonglong>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0ull << "0";
        QTest::newRow("three digits") << 999ull << "999";
        QTest::newRow("four digits") << 1000ull << "1 000";
        QTest::newRow("the example") << 1118ull << "1 118";
        QTest::newRow("six digits") << 260000ull << "260 000";
        QTest::newRow("seven digits") << 1234567ull << "1 234 567";
    }
    void groupsDigitsByBlanks()
    {
        QFETCH(qulonglong, number);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(BlankGrouped(number)), text);
    }

    // Frames are alike by their LEDs alone; the distinct ones are numbered
    // as they first show.
    void distinctFramesAreNumberedAsTheyFirstShow()
    {
        const LedPattern a = PatternWith({1, 10, 15, 120});
        const LedPattern b = AllOn();
        const LedPattern c = PatternWith({55});
        // Picture b shows with 200 and 60000 ms and picture a with 10, 10 and 30 ms, yet each is
        // stored once. They are numbered 0, 1, 2 in first-seen order b, a, c.
        const DistinctFrames found = DistinctFramesOf({{b, 200}, {a, 10}, {b, 60000}, {c, 200}, {a, 10}, {a, 30}});
        QCOMPARE(found.words, (std::vector<ColumnWords>{ColumnWordsOf(b), ColumnWordsOf(a), ColumnWordsOf(c)}));
        QCOMPARE(found.index, (std::vector<std::size_t>{0, 1, 0, 2, 1, 1}));
    }

    void theHeaderHoldsEachDistinctFrameOnce()
    {
        Sequence sequence;
        // Expected words: 513 = LED 1 (1) + LED 10 (512) in column 1, 16 = LED 15 in column 2, and
        // 512 = LED 120 in column 12. The empty pattern is all zeros, and frames 1 and 3 share
        // number 0.
        sequence.frames = {{PatternWith({1, 10, 15, 120}), 250}, {LedPattern{}, 40}, {PatternWith({1, 10, 15, 120}), 60000}};
        const QByteArray c = Bytes(CompactExportText(sequence, false));
        QVERIFY(c.contains("#define ZELVAN_FRAME_COUNT 3\r\n#define ZELVAN_DISTINCT_COUNT 2\r\n"
                           "#define ZELVAN_COLUMN_COUNT 12\r\n"));
        QVERIFY(c.contains("[ZELVAN_DISTINCT_COUNT][ZELVAN_COLUMN_COUNT] = {\r\n"
                           "    {513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512},\r\n"
                           "    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},\r\n};\r\n"));
        QVERIFY(c.contains("zelvan_frame_index[ZELVAN_FRAME_COUNT] = {\r\n    0,\r\n    1,\r\n    0,\r\n};\r\n"));
        QVERIFY(c.contains("zelvan_durations_ms[ZELVAN_FRAME_COUNT] = {\r\n    250,\r\n    40,\r\n    60000,\r\n};\r\n"));
        // The plain form puts no array in program memory.
        QVERIFY(!c.contains("PROGMEM"));
        // Every newline must be preceded by a carriage return.
        QCOMPARE(c.count("\r\n"), c.count('\n'));
        QVERIFY(c.endsWith("#endif\r\n"));

        // The Arduino form: every array in program memory, read as the
        // comment says.
        const QByteArray arduino = Bytes(CompactExportText(sequence, true));
        // All three arrays, the distinct words, the numbers and the durations, carry PROGMEM.
        QCOMPARE(arduino.count(" PROGMEM = {"), 3);
        QVERIFY(arduino.contains("pgm_read_byte(&zelvan_frame_index[bild])"));
        // 257 distinct frames make the numbers two bytes wide, so the access example switches to
        // `pgm_read_word`.
        QVERIFY(Bytes(CompactExportText(Showing(257, 257), true)).contains("pgm_read_word(&zelvan_frame_index[bild])"));
    }

    // Random sequences of repeated pictures, some of more than 256 distinct,
    // read back into the same frames and durations.
    void readsBackWhatItWrote()
    {
        // A fixed seed makes every round reproducible.
        std::mt19937 random(29);
        std::uniform_int_distribution<int> duration(FrameMinDurationMs, FrameMaxDurationMs);
        // Pools of up to 320 pictures let some rounds exceed 256 distinct frames, which exercises
        // both index widths.
        std::uniform_int_distribution<std::size_t> poolSize(1, 320);
        std::uniform_int_distribution<std::size_t> frameCount(1, 700);
        for (int round = 0; round < 40; ++round) {
            std::vector<LedPattern> pool(poolSize(random));
            for (LedPattern& pattern : pool)
                pattern = RandomPattern(random);
            std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
            Sequence sequence;
            sequence.frames.clear();
            for (std::size_t frame = frameCount(random); frame > 0; --frame)
                sequence.frames.push_back({pool[pick(random)], duration(random)});
            for (bool programMemory : {false, true}) {
                const CompactRead read = ReadCompactExport(CompactExportText(sequence, programMemory));
                QVERIFY2(read.ok(), read.fault.c_str());
                // The whole frame list is compared, patterns and durations alike.
                QVERIFY(read.frames == sequence.frames);
            }
        }
    }

    void refusesWhatIsNoCompactExport_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");

        const QString lists = "Kein kompakter Export: Die verschiedenen Bilder, ihre Nummern und die Dauern stehen "
                              "nicht je als Liste von Zahlen darin.";
        const QString counts = "Kein kompakter Export: Die Zahl der Bilder fehlt oder liegt nicht zwischen 1 und 10.000.";
        const QString lengths = "Die Listen des kompakten Exports sind nicht so lang, wie seine Zahlen der Bilder sagen.";
        // Each row replaces every occurrence of `from` with `to` in the plain header of the
        // three-frame sequence, then expects exactly `fault`.
        QTest::newRow("no frame count") << QByteArray("#define ZELVAN_FRAME_COUNT 3") << QByteArray() << counts;
        QTest::newRow("no frames") << QByteArray("FRAME_COUNT 3") << QByteArray("FRAME_COUNT 0") << counts;
        QTest::newRow("too many frames") << QByteArray("FRAME_COUNT 3") << QByteArray("FRAME_COUNT 10001") << counts;
        // 0x201 is 513 written in hex. The reader does not take it as part of a number list.
        QTest::newRow("a word in hex") << QByteArray("{513,") << QByteArray("{0x201,") << lists;
        QTest::newRow("a list never closed") << QByteArray("    60000,\r\n};") << QByteArray("    60000,") << lists;
        // Renaming the array everywhere makes the numbers list unfindable, because the reader
        // locates arrays by name.
        QTest::newRow("no frame numbers") << QByteArray("zelvan_frame_index") << QByteArray("frame_index") << lists;
        QTest::newRow("a frame number too few") << QByteArray("    1,\r\n    0,\r\n}") << QByteArray("    1,\r\n}")
                                                << lengths;
        // The added duration 5 is also below 10 ms, yet the length fault is reported, so lengths
        // are checked before values.
        QTest::newRow("a duration too many") << QByteArray("    60000,\r\n") << QByteArray("    60000,\r\n    5,\r\n")
                                             << lengths;
        QTest::newRow("a distinct frame too many")
            << QByteArray("DISTINCT_COUNT 2") << QByteArray("DISTINCT_COUNT 3") << lengths;
        // Dropping 16 leaves that row with 11 words, while the list and count lengths stay
        // consistent.
        QTest::newRow("eleven words") << QByteArray("{513, 16, ") << QByteArray("{513, ")
                                      << "Ein verschiedenes Bild hat nicht genau zwölf Spaltenwörter.";
        // 1023 is the largest ten-bit word; 1024 needs an eleventh bit.
        QTest::newRow("a word of eleven bits") << QByteArray("{513,") << QByteArray("{1024,")
                                               << "Ein Spaltenwort ist größer als 1.023.";
        // The numbers become 0, 1, 2, but only two distinct frames exist. The message counts
        // frames from 1, so the third frame is "Bild 3".
        QTest::newRow("a number past the distinct frames")
            << QByteArray("    1,\r\n    0,\r\n}") << QByteArray("    1,\r\n    2,\r\n}")
            << "Die Nummer von Bild 3 zeigt auf kein verschiedenes Bild.";
        QTest::newRow("too short a duration") << QByteArray("    40,") << QByteArray("    9,")
                                              << "Die Dauer eines Bildes liegt zwischen 10 und 60.000 ms.";
        QTest::newRow("too long a duration") << QByteArray("    60000,") << QByteArray("    60001,")
                                             << "Die Dauer eines Bildes liegt zwischen 10 und 60.000 ms.";
    }
    void refusesWhatIsNoCompactExport()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        Sequence sequence;
        sequence.frames = {{PatternWith({1, 10, 15, 120}), 250}, {LedPattern{}, 40}, {PatternWith({1, 10, 15, 120}), 60000}};
        QByteArray text = Bytes(CompactExportText(sequence, false));
        QVERIFY(text.contains(from));
        text.replace(from, to);
        const CompactRead read = ReadCompactExport(text.toStdString());
        QCOMPARE(QString::fromStdString(read.fault), fault);
        // A refusal returns no partial frames.
        QVERIFY(read.frames.empty());
    }

    // A header changed by hand, byte by byte: read as the frames it now
    // says or refused whole, never a frame outside a sequence's limits.
    void aChangedHeaderIsReadOrRefusedWhole()
    {
        Sequence sequence;
        sequence.frames = {{PatternWith({1, 10, 15, 120}), 250}, {AllOn(), 10}, {PatternWith({1, 10, 15, 120}), 60000}};
        const std::string original = CompactExportText(sequence, true);
        // Edits draw only on digits and characters from the header's own syntax, so they produce
        // near-valid numbers, lists and lines rather than foreign text.
        const std::string alphabet = "0123456789{},; =[]\r\n-x#";
        std::mt19937 random(5);
        std::uniform_int_distribution<std::size_t> changes(1, 4);
        std::uniform_int_distribution<int> kind(0, 2);
        int read = 0;
        for (int round = 0; round < 3000; ++round) {
            std::string text = original;
            // The emptiness check keeps the position range 0 to size − 1 valid.
            for (std::size_t change = changes(random); change > 0 && !text.empty(); --change) {
                const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
                const char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
                // Kind 0 overwrites a character, 1 inserts one, and 2 erases one.
                switch (kind(random)) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, 1, c);
                    break;
                default:
                    text.erase(at, 1);
                }
            }
            const CompactRead outcome = ReadCompactExport(text);
            if (!outcome.ok()) {
                QVERIFY(outcome.frames.empty());
                continue;
            }
            ++read;
            // Whatever is read must stay within a sequence's limits: at least one frame and at
            // most `SequenceMaxFrames`.
            QVERIFY(!outcome.frames.empty() && outcome.frames.size() <= SequenceMaxFrames);
            for (const SequenceFrame& frame : outcome.frames)
                QVERIFY(frame.durationMs >= FrameMinDurationMs && frame.durationMs <= FrameMaxDurationMs);
            Sequence again;
            again.frames = outcome.frames;
            // Writing the read frames again and reading them back must give the same frames, so
            // whatever is accepted is itself exportable.
            QVERIFY(ReadCompactExport(CompactExportText(again, false)).frames == outcome.frames);
        }
        // Most changes fall in comments and names, or change a number.
        QVERIFY(read > 0);
    }

    void thePlainHeaderIsNoCompactOne()
    {
        // The plain C, Arduino and JSON exports of the same frames are all refused as compact
        // headers.
        for (ExportFormat format : {ExportFormat::CArray, ExportFormat::Arduino, ExportFormat::Json})
            QVERIFY(!ReadCompactExport(ExportText(format, Showing(3, 2))).ok());
        QVERIFY(!ReadCompactExport("").ok());
    }
};

// No application object is created, and the .moc include supplies the code that Q_OBJECT needs for
// a class defined in this .cpp.
QTEST_APPLESS_MAIN(CompactExportTest)
#include "test_compactexport.moc"
