/*
 * Checks that ExportText turns a Sequence into each export format's text, that formats are found
 * by their names, and that FrameAlone cuts one frame out. Every test exports the same two-frame
 * sequence from TwoFrames through Exported and compares bytes with literals. The first frame's
 * words are 513, 16, nine zeros and 512, so each format shows how it writes twelve column words
 * and a duration. Line endings are checked by walking ExportFormatNames, so each named format is
 * covered.
 */
#include "ExportFormats.h"
#include "PatternWith.h"

#include <QTest>

// Lets ExportFormat itself be a QTest data column fetched with QFETCH, as the C array and
// line-ending tests do.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// Frame 1: LEDs 1, 10, 15 and 120 (words 513, 16, 0 ... 0, 512) for 200 ms;
// frame 2: all off for 60 000 ms.
Sequence TwoFrames()
{
    Sequence sequence;
    // The second frame is the empty LedPattern, which the formats below write as twelve zero
    // words.
    sequence.frames = {{PatternWith({1, 10, 15, 120}), 200}, {LedPattern{}, 60000}};
    sequence.exportLine = "Waitms {ms}";
    return sequence;
}

// Wraps the std::string from ExportText in a QByteArray so results compare directly with byte
// literals and can be searched with contains and startsWith.
QByteArray Exported(ExportFormat format, const Sequence& sequence)
{
    return QByteArray::fromStdString(ExportText(format, sequence));
}

} // namespace

class ExportFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void findsFormatsByTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        // Formats are kept as int so that -1 can stand for a name that finds no format.
        QTest::addColumn<int>("format");

        QTest::newRow("as shown") << "Programmzeilen" << static_cast<int>(ExportFormat::ProgramLines);
        QTest::newRow("any letter case") << "c-array" << static_cast<int>(ExportFormat::CArray);
        QTest::newRow("JSON") << "json" << static_cast<int>(ExportFormat::Json);
        // "C" begins the CArray name in some letter case yet finds nothing, so a prefix of a name
        // is not enough.
        QTest::newRow("unknown") << "C" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void findsFormatsByTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const std::optional<ExportFormat> found = ExportFormatNamed(name.toStdString());
        // A missing result maps to -1, matching the rows that expect no format.
        QCOMPARE(found ? static_cast<int>(*found) : -1, format);
        // A found format's own name must begin with the given one, ignoring case; this ties NameOf
        // back to ExportFormatNamed, as "c-array" does for CArray.
        if (found)
            QVERIFY(QString::fromUtf8(NameOf(*found).data()).startsWith(name, Qt::CaseInsensitive));
    }

    void programLinesAreTheSequencesOwn()
    {
        const Sequence sequence = TwoFrames();
        QCOMPARE(Exported(ExportFormat::ProgramLines, sequence),
                 QByteArray::fromStdString(SequenceProgramLines(sequence)));
        // One line per column word, counted from Leds(1): the first frame's words 513 and 16 open
        // the text.
        QVERIFY(Exported(ExportFormat::ProgramLines, sequence).startsWith("Leds(1) = 513\r\nLeds(2) = 16\r\n"));
    }

    void byteListGivesEachFramesNumbers()
    {
        // Each word is written as two bytes, low byte first: 513 gives 1 2, 16 gives 16 0 and 512
        // gives 0 2, so twelve words make 24 numbers per frame.
        QCOMPARE(Exported(ExportFormat::ByteList, TwoFrames()),
                 QByteArray("Bild 1, 200 ms: 1 2 16 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2\r\n"
                            "Bild 2, 60000 ms: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"));
    }

    void cArrayHoldsWordsDurationsAndCount_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QByteArray>("memory");
        QTest::newRow("C") << ExportFormat::CArray << QByteArray();
        // The Arduino row expects " PROGMEM" between each array's declarator and " = {".
        QTest::newRow("Arduino") << ExportFormat::Arduino << QByteArray(" PROGMEM");
    }
    void cArrayHoldsWordsDurationsAndCount()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QByteArray, memory);
        const QByteArray text = Exported(format, TwoFrames());
        // The frame count is a macro that sizes both arrays below.
        QVERIFY(text.contains("#define ZELVAN_FRAME_COUNT 2\r\n"));
        QVERIFY(text.contains("static const uint16_t zelvan_frames[ZELVAN_FRAME_COUNT][ZELVAN_COLUMN_COUNT]" +
                              memory + " = {\r\n"
                                       "    {513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512},\r\n"
                                       "    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},\r\n"
                                       "};\r\n"));
        QVERIFY(text.contains("static const uint16_t zelvan_durations_ms[ZELVAN_FRAME_COUNT]" + memory +
                              " = {\r\n    200,\r\n    60000,\r\n};\r\n"));
        // Plain C output must not mention PROGMEM anywhere.
        QCOMPARE(text.contains("PROGMEM"), !memory.isEmpty());
    }

    void pythonIsAModuleOfFrames()
    {
        const QByteArray text = Exported(ExportFormat::Python, TwoFrames());
        // The first line is a comment whose text is not checked; the slice below starts after its
        // CRLF.
        QVERIFY(text.startsWith("# "));
        QCOMPARE(text.sliced(text.indexOf("\r\n") + 2),
                 QByteArray("frames = [\r\n"
                            "    {\"ms\": 200, \"words\": [513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512]},\r\n"
                            "    {\"ms\": 60000, \"words\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]},\r\n"
                            "]\r\n"));
    }

    void jsonIsTheBoardAndItsFrames()
    {
        // The board size, 12 columns of 10 rows, comes first, and unlike the Python list the JSON
        // array has no comma after its last frame.
        QCOMPARE(Exported(ExportFormat::Json, TwoFrames()),
                 QByteArray("{\r\n"
                            "  \"columns\": 12,\r\n"
                            "  \"rows\": 10,\r\n"
                            "  \"frames\": [\r\n"
                            "    {\"ms\": 200, \"words\": [513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512]},\r\n"
                            "    {\"ms\": 60000, \"words\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}\r\n"
                            "  ]\r\n"
                            "}\r\n"));
    }

    void everyLineEndsWithCrLf_data()
    {
        QTest::addColumn<ExportFormat>("format");
        for (const ExportFormatName& named : ExportFormatNames)
            QTest::newRow(named.name.data()) << named.format;
    }
    void everyLineEndsWithCrLf()
    {
        QFETCH(ExportFormat, format);
        const QByteArray text = Exported(format, TwoFrames());
        QVERIFY(text.endsWith("\r\n"));
        // Every LF and every CR must belong to a CRLF pair, so no bare line end of either kind is
        // left.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        QCOMPARE(text.count('\r'), text.count("\r\n"));
    }

    void theCurrentFrameAloneKeepsTheExportLine()
    {
        const Sequence sequence = TwoFrames();
        // Frame 1 is the all-off frame, which is why its program lines begin with Leds(1) = 0.
        const Sequence alone = FrameAlone(sequence, 1);
        QCOMPARE(alone.frames.size(), std::size_t{1});
        QCOMPARE(alone.frames.front(), sequence.frames[1]);
        QCOMPARE(alone.exportLine, sequence.exportLine);
        QVERIFY(Exported(ExportFormat::ProgramLines, alone).startsWith("Leds(1) = 0\r\n"));
    }
};

QTEST_APPLESS_MAIN(ExportFormatsTest)
#include "test_exportformats.moc"
