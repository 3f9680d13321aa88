// Any text read as frames: each export, the compact header too, gives the
// frames it was written from; a program for the board gives its frames and
// durations, the line its pauses are written with, and how many lines it
// passed over; a text without frames is refused so that it may be read
// otherwise, one with a broken line is refused naming it.
#include "CompactExport.h"
#include "Encoding.h"
#include "ExportFormats.h"
#include "PatternWith.h"
#include "ProgramOrExport.h"
#include "Sequence.h"

#include <QTest>

namespace {

using Frames = std::vector<SequenceFrame>;

} // namespace

Q_DECLARE_METATYPE(Frames)

class ProgramOrExportTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        // exportLine is the line handed to the reader, and writtenWith is the line it must report
        // back.
        QTest::addColumn<QByteArray>("exportLine");
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<QByteArray>("writtenWith");
        QTest::addColumn<int>("passedOver");
        QTest::addColumn<QByteArray>("note");

        // Do and Loop are passed over, and each Waitms closes a frame with its pause. The second
        // frame only sets column 1 to 0, so column 2's 16 carries over and LED 15 stays lit.
        QTest::newRow("a program of two frames, its loop passed over")
            << QByteArray("Do\r\nLeds(1) = 513\r\nLeds(2) = 16\r\nWaitms 250\r\nLeds(1) = 0\r\nWaitms 40\r\nLoop\r\n")
            << QByteArray() << Frames{{PatternWith({1, 10, 15}), 250}, {PatternWith({15}), 40}}
            << QByteArray("Waitms {ms}") << 2 << QByteArray("2 Zeilen übergangen");
        // With no pause in the text, the frame gets the default duration and the given export line
        // is reported unchanged.
        QTest::newRow("one frame without a pause: the default duration, the export line kept")
            << QByteArray("Leds(12) = 512\n") << QByteArray("Waitms {ms}")
            << Frames{{PatternWith({120}), FrameDefaultDurationMs}} << QByteArray("Waitms {ms}") << 0 << QByteArray();
        // The function header and the closing brace are the two lines passed over; delay(500);
        // gives 500 ms and the line delay({ms});.
        QTest::newRow("delay() in a loop becomes its export line")
            << QByteArray("void loop() {\n  Leds(1) = 1\n  delay(500);\n}\n") << QByteArray()
            << Frames{{PatternWith({1}), 500}} << QByteArray("delay({ms});") << 2 << QByteArray("2 Zeilen übergangen");
        QTest::newRow("MicroPython's sleep_ms")
            << QByteArray("Leds(1) = 1\nsleep_ms(30)\nLeds(1) = 2\nsleep_ms(30)\n") << QByteArray()
            << Frames{{PatternWith({1}), 30}, {PatternWith({2}), 30}} << QByteArray("sleep_ms({ms})") << 0
            << QByteArray();
        // Wait 2 is read in seconds as 2000 ms, yet it does not replace the given export line.
        QTest::newRow("pauses in seconds keep the export line given")
            << QByteArray("Leds(1) = 1\nWait 2\n") << QByteArray("Waitms {ms} ' {n}")
            << Frames{{PatternWith({1}), 2000}} << QByteArray("Waitms {ms} ' {n}") << 0 << QByteArray();
        QTest::newRow("the sequence's own export line")
            << QByteArray("Leds(1) = 1\nPause 70 ' 1\n") << QByteArray("Pause {ms} ' {n}")
            << Frames{{PatternWith({1}), 70}} << QByteArray("Pause {ms} ' {n}") << 0 << QByteArray();
        // The comment line is passed over; with an empty export line given and no pause in the
        // text, the reported line stays empty.
        QTest::newRow("one line passed over")
            << QByteArray("' Herz\nLeds(1) = 1\n") << QByteArray() << Frames{{PatternWith({1}), FrameDefaultDurationMs}}
            << QByteArray() << 1 << QByteArray("1 Zeile übergangen");
    }
    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, exportLine);
        QFETCH(Frames, frames);
        QFETCH(QByteArray, writtenWith);
        QFETCH(int, passedOver);
        QFETCH(QByteArray, note);

        const ProgramOrExport read = ReadProgramOrExport(text.toStdString(), exportLine.toStdString());
        QVERIFY2(read.ok, read.message.c_str());
        QCOMPARE(read.frames.size(), frames.size());
        for (std::size_t index = 0; index < frames.size(); ++index) {
            QCOMPARE(ColumnWordsOf(read.frames[index].pattern), ColumnWordsOf(frames[index].pattern));
            QCOMPARE(read.frames[index].durationMs, frames[index].durationMs);
        }
        QCOMPARE(QByteArray::fromStdString(read.exportLine), writtenWith);
        QCOMPARE(read.linesPassedOver, std::size_t(passedOver));
        QCOMPARE(QByteArray::fromStdString(read.note), note);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("failedLine");
        QTest::addColumn<QString>("says");

        QTest::newRow("no assignment: no such text at all") << QByteArray("Do\nWaitms 100\nLoop\n") << 0
                                                            << QStringLiteral("keine Programmzeile");
        QTest::newRow("an empty text") << QByteArray() << 0 << QStringLiteral("keine Programmzeile");
        QTest::newRow("a pattern file's numbers") << QByteArray(" 1\r\n 0\r\n") << 0
                                                  << QStringLiteral("keine Programmzeile");
        QTest::newRow("a word beyond ten bits, naming its line")
            << QByteArray("Leds(1) = 1\nWaitms 10\nLeds(2) = 1024\n") << 3 << QStringLiteral("Zeile 3");
    }
    void refuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, failedLine);
        QFETCH(QString, says);

        const ProgramOrExport read = ReadProgramOrExport(text.toStdString(), "Waitms {ms}");
        QVERIFY(!read.ok);
        // A refusal carries no frames, not even those read before the broken line.
        QVERIFY(read.frames.empty());
        QCOMPARE(read.failedLine, failedLine);
        QVERIFY2(QString::fromStdString(read.message).contains(says), read.message.c_str());
    }

    // What the window's copy and the export of program lines write reads
    // back as the same frames, and is written again with the same line.
    void programLinesOfASequenceReadBack()
    {
        const Sequence sequence{{{PatternWith({1, 10, 15, 120}), 250}, {PatternWith({60}), 40}, {{}, 10}},
                                "Waitms {ms} ' Bild {n}"};
        // An empty note means no line was passed over, so everything SequenceProgramLines writes
        // must be read as frames or pauses.
        const ProgramOrExport read = ReadProgramOrExport(SequenceProgramLines(sequence), sequence.exportLine);
        QVERIFY2(read.ok, read.message.c_str());
        QCOMPARE(read.frames, sequence.frames);
        QCOMPARE(read.exportLine, sequence.exportLine);
        QCOMPARE(read.note, std::string());
    }

    // Every export reads back as the frames it was written from, whatever
    // the export line: it is the text read, not the sequence's own.
    void exportsReadBack_data()
    {
        QTest::addColumn<QString>("form");
        // One row for each named export format, plus the two compact forms, which
        // CompactExportText writes instead.
        for (const ExportFormatName& format : ExportFormatNames)
            QTest::newRow(format.name.data()) << QString::fromUtf8(format.name);
        QTest::newRow("C-Array kompakt") << QStringLiteral("C-Array kompakt");
        QTest::newRow("Arduino kompakt") << QStringLiteral("Arduino kompakt");
    }
    void exportsReadBack()
    {
        QFETCH(QString, form);
        // The third frame repeats the first pattern, so a frame equal to an earlier one must come
        // back as a frame of its own.
        const Sequence sequence{{{PatternWith({1, 10, 15, 120}), 250}, {PatternWith({60}), 40}, {PatternWith({1, 10, 15, 120}), 10}},
                                "Waitms {ms}"};
        std::string text;
        // The compact forms are told apart by their suffix, and the Arduino one by its prefix;
        // every other name comes from ExportFormatNames, so looking it up finds a format.
        if (form.endsWith(QStringLiteral(" kompakt")))
            text = CompactExportText(sequence, form.startsWith(QStringLiteral("Arduino")));
        else
            text = ExportText(*ExportFormatNamed(form.toStdString()), sequence);
        const ProgramOrExport read = ReadProgramOrExport(text, sequence.exportLine);
        QVERIFY2(read.ok, read.message.c_str());
        QCOMPARE(read.frames, sequence.frames);
        QCOMPARE(read.exportLine, sequence.exportLine);
    }

    void passedOverNote()
    {
        // Zero lines passed over give no note; one line takes the singular Zeile, and more take
        // the plural Zeilen.
        QCOMPARE(PassedOverNote(0), std::string());
        QCOMPARE(PassedOverNote(1), std::string("1 Zeile übergangen"));
        QCOMPARE(PassedOverNote(12), std::string("12 Zeilen übergangen"));
    }
};

QTEST_APPLESS_MAIN(ProgramOrExportTest)
#include "test_programorexport.moc"
