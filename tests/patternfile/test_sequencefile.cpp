/*
 * Exercises the sequence file format from both sides. SequenceFileBytes and WriteSequenceFile must
 * give exact bytes: a header "Zelvan-Bildfolge 1" (2 when the sequence has a template of its own),
 * one "duration: twelve column words" line per frame, and the export line after the label "Zeile
 * nach jedem Bild:". ParseSequenceFile and ReadSequenceFile must read such text back, also when
 * typed loosely by a person. Refusals are checked for the 1-based failed line and a German message
 * starting "Zeile N: "; for templates the column is checked as well. Limits on file size, frame
 * count, durations and export line length are probed on both sides of each edge.
 */
#include "FileBytes.h"
#include "PatternWith.h"
#include "SequenceDescription.h"
#include "SequenceFile.h"
#include "TemplateExport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Sequence)

namespace {

// The twelve column words of a frame with every LED off, each preceded by one blank, as they
// follow the colon.
const QByteArray AllOffWords = " 0 0 0 0 0 0 0 0 0 0 0 0";


// Passes the bytes with their explicit size, so a NUL byte inside does not end the text early.
ParsedSequenceFile Parse(const QByteArray& bytes)
{
    return ParseSequenceFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QByteArray BytesOf(const Sequence& sequence)
{
    return QByteArray::fromStdString(SequenceFileBytes(sequence));
}

// Leaves exportTemplate unset, so the sequence is written as version 1.
Sequence WithExport(std::vector<SequenceFrame> frames, std::string exportLine)
{
    return Sequence{std::move(frames), std::move(exportLine)};
}

// `count` frames, each of its own pattern and duration, the largest ones
// among them.
Sequence Varied(std::size_t count, std::string exportLine)
{
    Sequence sequence;
    // The clear is needed because a default Sequence already holds one frame, all off for 200 ms,
    // as the "a new sequence" rows show.
    sequence.frames.clear();
    // Every third frame is all on and the others light one LED, cycling through LedCount; even
    // indices last FrameMaxDurationMs and odd ones 10 plus k modulo 1000. For k = 0 to 3 this
    // gives all on for the maximum, LED 2 for 11 ms, LED 3 for the maximum, then all on for 13 ms.
    for (std::size_t k = 0; k < count; ++k) {
        LedPattern pattern = k % 3 == 0 ? AllOn() : PatternWith({static_cast<int>(k % LedCount) + 1});
        sequence.frames.push_back({pattern, k % 2 == 0 ? FrameMaxDurationMs : static_cast<int>(10 + k % 1000)});
    }
    sequence.exportLine = std::move(exportLine);
    return sequence;
}

// A file of the first line, `frames` frame lines and the export line.
QByteArray FileOf(const QByteArray& frames, const QByteArray& exportLine = "Zeile nach jedem Bild:")
{
    // The export line argument includes the label; the default has no text after it, which reads
    // as an empty export line.
    return "Zelvan-Bildfolge 1\r\n" + frames + exportLine + "\r\n";
}

// A version 2 file of one frame, all off, and `rest` after its export line.
QByteArray WithTemplateLines(const QByteArray& rest)
{
    return "Zelvan-Bildfolge 2\r\n200:" + AllOffWords + "\r\nZeile nach jedem Bild: Waitms {ms}\r\n" + rest;
}

Sequence WithTemplate(ExportTemplate exportTemplate)
{
    // Two frames, LED 1 for 200 ms and all on for 40 ms, whose bytes the version 2 row spells out.
    Sequence sequence = WithExport({{PatternWith({1}), 200}, {AllOn(), 40}}, "Waitms {ms}");
    sequence.exportTemplate = std::move(exportTemplate);
    return sequence;
}

} // namespace

class SequenceFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString PathOf(const QString& name) const { return folder.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void writesTheBytes_data()
    {
        QTest::addColumn<Sequence>("sequence");
        QTest::addColumn<QByteArray>("bytes");

        // A default sequence is one frame all off for 200 ms with an empty export line, written
        // with no blank after the label.
        QTest::newRow("a new sequence")
            << Sequence{} << QByteArray("Zelvan-Bildfolge 1\r\n200: 0 0 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n");
        // From these bytes, LED k sits in column (k - 1) / 10 + 1 at bit (k - 1) % 10: LEDs 1 and
        // 10 give 1 + 512 = 513 in column 1, LED 15 gives 16 in column 2, and LED 120 gives 512 in
        // column 12. All on is 1023 in every column.
        QTest::newRow("two frames and an export line")
            << WithExport({{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 60000}}, "Waitms {ms}")
            << QByteArray("Zelvan-Bildfolge 1\r\n"
                          "200: 513 16 0 0 0 0 0 0 0 0 0 512\r\n"
                          "60000: 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023\r\n"
                          "Zeile nach jedem Bild: Waitms {ms}\r\n");
        // One blank follows the label before the text, so an export line that starts with a blank
        // shows two.
        QTest::newRow("export line of blanks and colons")
            << WithExport({{PatternWith({11}), 10}}, " : x:")
            << QByteArray("Zelvan-Bildfolge 1\r\n10: 0 1 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:  : x:\r\n");
        // Each template line is written as "| " plus its text, and an empty one as a lone "|". The
        // start, per-frame and end blocks follow in that order, each under its own label, and the
        // end block's label stands even with no lines under it.
        QTest::newRow("a template of its own: version 2")
            << WithTemplate({{"// {count} Bilder"}, {"{lines}", ""}, {}})
            << QByteArray("Zelvan-Bildfolge 2\r\n"
                          "200: 1 0 0 0 0 0 0 0 0 0 0 0\r\n"
                          "40: 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023\r\n"
                          "Zeile nach jedem Bild: Waitms {ms}\r\n"
                          "Vorlage Anfang:\r\n"
                          "| // {count} Bilder\r\n"
                          "Vorlage je Bild:\r\n"
                          "| {lines}\r\n"
                          "|\r\n"
                          "Vorlage Ende:\r\n");
    }

    void writesTheBytes()
    {
        QFETCH(Sequence, sequence);
        QFETCH(QByteArray, bytes);

        // The in-memory bytes and the file on disk must both match, so the write adds nothing of
        // its own.
        QCOMPARE(BytesOf(sequence), bytes);
        const QString path = PathOf(QStringLiteral("written.LEDS"));
        const WriteOutcome written = WriteSequenceFile(path, sequence);
        QVERIFY2(written.ok, qPrintable(written.message));
        QCOMPARE(FileBytes(path), bytes);
    }

    // Saved and loaded again, a sequence is the same; saved again, so is the file.
    void roundTrip_data()
    {
        QTest::addColumn<Sequence>("sequence");

        QTest::newRow("a new sequence") << Sequence{};
        // SequenceMaxFrames frames and an export line of ExportLineMaxBytes colons: the largest
        // allowed sequence must still read, and colons after the label must not be taken for a
        // frame's colon.
        QTest::newRow("the largest sequence, the longest export line")
            << Varied(SequenceMaxFrames, std::string(ExportLineMaxBytes, ':'));
        // Every frame all on for the longest time gives the longest frame lines, and the digits
        // give the longest export line; roundTrip checks that the file still fits FileMaxBytes.
        Sequence largestFile = Varied(SequenceMaxFrames, std::string(ExportLineMaxBytes, '9'));
        for (SequenceFrame& frame : largestFile.frames)
            frame = {AllOn(), FrameMaxDurationMs};
        QTest::newRow("the largest file: every frame all on, for the longest time") << largestFile;
        QTest::newRow("every LED of its own frame") << [] {
            Sequence sequence;
            sequence.frames.clear();
            // The duration FrameMinDurationMs + led differs for every frame, so a frame read back
            // into the wrong place would show.
            for (int led = 1; led <= LedCount; ++led)
                sequence.frames.push_back({PatternWith({led}), FrameMinDurationMs + led});
            return sequence;
        }();
        // These export lines start or end with blanks, hold only a colon, or repeat the label or
        // the header; each follows the label, so each must come back as text and not be taken for
        // structure.
        const char* const exportLines[] = {"", " ", "  two blanks first", "trailing blank ", ":", "Zeile nach jedem Bild: x",
                                           "\tWaitms {ms} ' Bild {n}", "Zelvan-Bildfolge 1"};
        for (const char* exportLine : exportLines)
            QTest::newRow(qPrintable(QStringLiteral("export line \"%1\"").arg(QString::fromUtf8(exportLine))))
                << WithExport({{PatternWith({2}), 300}, {LedPattern{}, 20}}, exportLine);
        QTest::newRow("an empty template of its own") << WithTemplate({});
        // Template lines that are blank, begin with a bar, or are empty must come back unchanged
        // through the "| " prefix each line gets.
        QTest::newRow("template lines of blanks, bars and braces")
            << WithTemplate({{" ", "  {count}", "|", "| x"}, {"{{{n}}}", "", "", "\t{w12:bin}"}, {"}}", "Ende"}});
        QTest::newRow("the largest sequence with a template")
            << [] {
                   Sequence sequence = Varied(SequenceMaxFrames, "Waitms {ms}");
                   sequence.exportTemplate = ExportTemplate{{"{count}"}, {"{n}: {words:hex}"}, {"end"}};
                   return sequence;
               }();
        // The length 8 keeps the leading NUL in the std::string; the high bytes must pass through
        // as they are.
        QTest::newRow("export line of NUL and high bytes")
            << WithExport({{AllOn(), 99}}, std::string("\0\x80\xff\xe4 {ms}", 8));
    }

    void roundTrip()
    {
        QFETCH(Sequence, sequence);

        const QString path = PathOf(QStringLiteral("round.LEDS"));
        const WriteOutcome written = WriteSequenceFile(path, sequence);
        QVERIFY2(written.ok, qPrintable(written.message));
        const QByteArray bytes = FileBytes(path);
        // Even the largest rows must fit the read limit, or the read below would refuse the file
        // just written.
        QVERIFY(bytes.size() <= FileMaxBytes);

        const SequenceReadOutcome read = ReadSequenceFile(path);
        QVERIFY2(read.ok, qPrintable(read.message));
        COMPARE_SEQUENCES(read.sequence, sequence);

        // Writing what was read must reproduce the file byte for byte.
        QVERIFY(WriteSequenceFile(path, read.sequence).ok);
        QCOMPARE(FileBytes(path), bytes);
    }

    void readsAsAPersonWrites_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Sequence>("sequence");

        const Sequence two = WithExport({{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 40}}, "Waitms {ms}");
        const QByteArray frames = "200: 513 16 0 0 0 0 0 0 0 0 0 512\r\n"
                                  "40: 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023\r\n";
        // The same file, with every line end turned into CR LF, LF alone or CR alone, must read
        // the same.
        const std::pair<const char*, QByteArray> lineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
        for (const auto& [name, lineEnd] : lineEnds) {
            QByteArray text = FileOf(frames, "Zeile nach jedem Bild: Waitms {ms}");
            text.replace("\r\n", lineEnd);
            QTest::newRow(name) << text << two;
        }
        QTest::newRow("mixed line ends")
            << QByteArray("Zelvan-Bildfolge 1\n200: 513 16 0 0 0 0 0 0 0 0 0 512\r"
                          "40: 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023\r\n"
                          "Zeile nach jedem Bild: Waitms {ms}\n")
            << two;
        // chopped(2) removes the final CR LF, leaving the export line without a line end.
        QTest::newRow("no line end after the last line")
            << FileOf(frames, "Zeile nach jedem Bild: Waitms {ms}").chopped(2) << two;
        // Blanks and tabs around the header, the duration, the colon and the words are skipped,
        // and leading zeros are allowed: 0200, 0512 and 001023 read as 200, 512 and 1023.
        QTest::newRow("blanks, tabs and leading zeros")
            << QByteArray(" \tZelvan-Bildfolge \t1 \r\n"
                          "\t0200 :513\t 16  0 0 0 0 0 0 0 0 0 0512 \t\r\n"
                          "40:1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 001023\r\n"
                          "Zeile nach jedem Bild: Waitms {ms}\r\n")
            << two;
        // The label needs no blank after it; the text begins right after the colon.
        QTest::newRow("no blank after the label") << FileOf("10:" + AllOffWords + "\r\n", "Zeile nach jedem Bild:Waitms {ms}")
                                                  << WithExport({{LedPattern{}, 10}}, "Waitms {ms}");
        // Only one blank after the label is dropped, so "  x " gives " x " and its trailing blank
        // is kept.
        QTest::newRow("of two blanks after the label, one is the text's")
            << FileOf("10:" + AllOffWords + "\r\n", "Zeile nach jedem Bild:  x ")
            << WithExport({{LedPattern{}, 10}}, " x ");
        // Columns 2, 4, ..., 12 lit in every row give words alternating 0 and 1023, the lowest and
        // highest allowed; the export line is empty because FileOf adds no text.
        QTest::newRow("the shortest and longest durations, the lowest and highest words")
            << FileOf("10: 0 1023 0 1023 0 1023 0 1023 0 1023 0 1023\r\n60000:" + AllOffWords + "\r\n")
            << WithExport({{[] {
                               LedPattern pattern{};
                               for (int column = 2; column <= ColumnCount; column += 2)
                                   for (int row = 0; row < RowCount; ++row)
                                       pattern[LedAt(column, row) - 1] = true;
                               return pattern;
                           }(),
                            10},
                           {LedPattern{}, 60000}},
                          "");
    }

    void readsAsAPersonWrites()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Sequence, sequence);

        const ParsedSequenceFile parsed = Parse(bytes);
        QVERIFY2(parsed.ok, parsed.message.c_str());
        COMPARE_SEQUENCES(parsed.sequence, sequence);
        QCOMPARE(parsed.failedLine, 0);
        QCOMPARE(parsed.message, std::string());
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const QByteArray frame = "200:" + AllOffWords + "\r\n";
        // Each row gives the 1-based line that must be blamed and a piece of the German reason.
        QTest::newRow("an empty file") << QByteArray() << 1 << QStringLiteral("Die Datei ist leer");
        // A pattern file begins with " 0", so its first line is not the header.
        QTest::newRow("a pattern file") << QByteArray(" 0\r\n").repeated(24) + "\r\n" << 1
                                        << QStringLiteral("Das ist keine Bildfolge");
        QTest::newRow("another first line") << "Zelvan-Bildfolge\r\n" + frame + "Zeile nach jedem Bild:\r\n" << 1
                                            << QStringLiteral("Das ist keine Bildfolge");
        QTest::newRow("first line in other letters") << "zelvan-bildfolge 1\r\n" + frame + "Zeile nach jedem Bild:\r\n"
                                                     << 1 << QStringLiteral("Das ist keine Bildfolge");
        // Only versions 1 and 2 are read, so version 3 is refused on its header line.
        QTest::newRow("another version") << "Zelvan-Bildfolge 3\r\n" + frame + "Zeile nach jedem Bild:\r\n" << 1
                                         << QStringLiteral("Version „3“");
        QTest::newRow("version 2 without its template") << WithTemplateLines("") << 4
                                                         << QStringLiteral("die Zeile „Vorlage Anfang:“");
        QTest::newRow("version 2, the blocks out of order")
            << WithTemplateLines("Vorlage je Bild:\r\nVorlage Anfang:\r\nVorlage Ende:\r\n") << 4
            << QStringLiteral("die Zeile „Vorlage Anfang:“");
        QTest::newRow("version 2 without its end")
            << WithTemplateLines("Vorlage Anfang:\r\nVorlage je Bild:\r\n| {lines}\r\n") << 7
            << QStringLiteral("die Zeile „Vorlage Ende:“");
        QTest::newRow("version 2, a line without its bar")
            << WithTemplateLines("Vorlage Anfang:\r\nVorlage je Bild:\r\n{lines}\r\nVorlage Ende:\r\n") << 6
            << QStringLiteral("die Zeile „Vorlage Ende:“");
        QTest::newRow("version 2, a line after the template")
            << WithTemplateLines("Vorlage Anfang:\r\nVorlage je Bild:\r\nVorlage Ende:\r\n| x\r\nx\r\n") << 8
            << QStringLiteral("nur Zeilen der Vorlage");
        QTest::newRow("the first line only") << QByteArray("Zelvan-Bildfolge 1\r\n") << 2
                                             << QStringLiteral("Die letzte Zeile „Zeile nach jedem Bild: …“ fehlt.");
        QTest::newRow("no frame") << FileOf("") << 2 << QStringLiteral("kein Bild");
        QTest::newRow("no last line") << "Zelvan-Bildfolge 1\r\n" + frame + frame << 4
                                      << QStringLiteral("Die letzte Zeile „Zeile nach jedem Bild: …“ fehlt.");
        QTest::newRow("a line after the last") << FileOf(frame) + frame << 4 << QStringLiteral("steht nichts mehr");
        QTest::newRow("an empty line after the last") << FileOf(frame) + "\r\n" << 4
                                                      << QStringLiteral("steht nichts mehr");
        QTest::newRow("an empty line between frames") << FileOf(frame + "\r\n" + frame) << 3
                                                      << QStringLiteral("Die Zeile ist leer");
        QTest::newRow("a line of blanks") << FileOf(frame + " \t \r\n") << 3 << QStringLiteral("Die Zeile ist leer");
        QTest::newRow("no colon") << FileOf("200" + AllOffWords + "\r\n") << 2 << QStringLiteral("Doppelpunkt");
        // The duration is the text before the colon; an empty, fractional or signed duration is
        // not a whole number and is quoted as written.
        QTest::newRow("no duration") << FileOf(":" + AllOffWords + "\r\n") << 2 << QStringLiteral("Die Dauer „“ ist keine ganze Zahl");
        QTest::newRow("a fraction of a duration") << FileOf("200.5:" + AllOffWords + "\r\n") << 2
                                                  << QStringLiteral("Die Dauer „200.5“ ist keine ganze Zahl");
        QTest::newRow("a negative duration") << FileOf(frame + "-200:" + AllOffWords + "\r\n") << 3
                                             << QStringLiteral("Die Dauer „-200“ ist keine ganze Zahl");
        // Durations outside 10 to 60,000 ms are refused with the range message.
        QTest::newRow("duration 0") << FileOf("0:" + AllOffWords + "\r\n") << 2 << QStringLiteral("liegt nicht zwischen 10 und 60.000 ms");
        QTest::newRow("duration 9") << FileOf("9:" + AllOffWords + "\r\n") << 2 << QStringLiteral("Die Dauer „9“ ms liegt nicht");
        QTest::newRow("duration 60001") << FileOf(frame + "60001:" + AllOffWords + "\r\n") << 3
                                        << QStringLiteral("Die Dauer „60001“ ms liegt nicht");
        // Twenty digits exceed a signed 64-bit integer, yet the row expects the range message
        // rather than a number error.
        QTest::newRow("a duration of twenty digits") << FileOf("10000000000000000200:" + AllOffWords + "\r\n") << 2
                                                     << QStringLiteral("liegt nicht zwischen 10 und 60.000 ms");
        // Word errors name the column by its 1-based position and quote the word as split at
        // blanks, so a second colon or a comma stays inside the word.
        QTest::newRow("a word that is no number") << FileOf("200: 0 0 x 0 0 0 0 0 0 0 0 0\r\n") << 2
                                                  << QStringLiteral("Das Wort „x“ für Spalte 3 ist keine ganze Zahl");
        QTest::newRow("a negative word") << FileOf("200: 0 0 0 0 0 0 0 0 0 0 0 -1\r\n") << 2
                                         << QStringLiteral("Das Wort „-1“ für Spalte 12");
        QTest::newRow("a second colon") << FileOf("200: 0 0 0 0 0 0: 0 0 0 0 0 0\r\n") << 2
                                        << QStringLiteral("Das Wort „0:“ für Spalte 6");
        QTest::newRow("two words run together by a comma") << FileOf("200: 0,0 0 0 0 0 0 0 0 0 0 0\r\n") << 2
                                                           << QStringLiteral("Das Wort „0,0“ für Spalte 1");
        // 1023 is the highest word, so 1024 is refused with the allowed range in German number
        // format.
        QTest::newRow("word 1024") << FileOf("200: 0 1024 0 0 0 0 0 0 0 0 0 0\r\n") << 2
                                   << QStringLiteral("Das Wort „1024“ für Spalte 2 liegt nicht zwischen 0 und 1.023.");
        // Exactly twelve words are needed, and the message gives the count found; 11, 13 and 0 are
        // each refused.
        QTest::newRow("eleven words") << FileOf("200: 0 0 0 0 0 0 0 0 0 0 0\r\n") << 2
                                      << QStringLiteral("Das Bild hat 11 Spaltenwörter statt 12.");
        QTest::newRow("thirteen words") << FileOf(frame + frame + "200:" + AllOffWords + " 0\r\n") << 4
                                        << QStringLiteral("Das Bild hat 13 Spaltenwörter statt 12.");
        QTest::newRow("no words") << FileOf("200:\r\n") << 2 << QStringLiteral("Das Bild hat 0 Spaltenwörter statt 12.");
        // The label must match exactly and begin the line; otherwise the line is read as a frame,
        // and its text before the colon is refused as a duration.
        QTest::newRow("a label in other letters") << FileOf(frame, "zeile nach jedem Bild:") << 3
                                                  << QStringLiteral("Die Dauer „zeile nach jedem Bild“");
        QTest::newRow("a blank before the label") << FileOf(frame, " Zeile nach jedem Bild:") << 3
                                                  << QStringLiteral("Die Dauer „Zeile nach jedem Bild“");
        QTest::newRow("an export line one byte too long")
            << FileOf(frame, "Zeile nach jedem Bild: " + QByteArray(ExportLineMaxBytes + 1, 'x')) << 3
            << QStringLiteral("höchstens 1.000 Bytes");
        QTest::newRow("10 001 frames") << FileOf(frame.repeated(SequenceMaxFrames + 1)) << 10002
                                       << QStringLiteral("höchstens 10.000 Bilder");
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);

        const ParsedSequenceFile parsed = Parse(bytes);
        QVERIFY(!parsed.ok);
        QCOMPARE(parsed.failedLine, line);
        const QString message = QString::fromStdString(parsed.message);
        // Line numbers are grouped the German way, so 10002 must appear as "10.002".
        QVERIFY2(message.startsWith(QStringLiteral("Zeile %1: ").arg(QLocale(QLocale::German).toString(line))), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        // Every message must stay under 300 characters, whatever long input it quotes.
        QVERIFY2(message.size() < 300, qPrintable(message));
    }

    // A broken placeholder is named by the file's line and column.
    void refusesABrokenTemplateByLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reason");

        // Columns count from the bar of the file line: in "| Waitms {mss}" the brace is the 10th
        // character.
        QTest::newRow("unknown placeholder in the frame block")
            << WithTemplateLines("Vorlage Anfang:\r\nVorlage je Bild:\r\n| {lines}\r\n| Waitms {mss}\r\nVorlage Ende:\r\n")
            << 7 << 10 << QStringLiteral("„{mss}“");
        QTest::newRow("a bar without its blank")
            << WithTemplateLines("Vorlage Anfang:\r\n|{ms}\r\nVorlage je Bild:\r\nVorlage Ende:\r\n") << 5 << 2
            << QStringLiteral("„{ms}“");
        QTest::newRow("a brace never closed in the end")
            << WithTemplateLines("Vorlage Anfang:\r\nVorlage je Bild:\r\nVorlage Ende:\r\n|\r\n| ä {\r\n") << 8 << 5
            << QStringLiteral("„{“");
    }
    void refusesABrokenTemplateByLineAndColumn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, reason);

        const ParsedSequenceFile parsed = Parse(bytes);
        QVERIFY(!parsed.ok);
        QCOMPARE(parsed.failedLine, line);
        const QString message = QString::fromStdString(parsed.message);
        // Unlike other refusals, a template error starts with both the line and the column.
        QVERIFY2(message.startsWith(QStringLiteral("Zeile %1, Spalte %2: ").arg(line).arg(column)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    // A file of the first version has no template of its own: its export
    // line is what the export writes after each frame's program lines.
    void aFirstVersionFileExportsItsExportLine()
    {
        const ParsedSequenceFile parsed = Parse(FileOf("200:" + AllOffWords + "\r\n", "Zeile nach jedem Bild: Waitms {ms}"));
        QVERIFY2(parsed.ok, parsed.message.c_str());
        QVERIFY(!parsed.sequence.exportTemplate);
        // For a version 1 file, TemplateOf gives empty start and end blocks and, for each frame,
        // the frame's lines followed by the export line.
        QCOMPARE(TemplateOf(parsed.sequence), (ExportTemplate{{}, {"{lines}", "Waitms {ms}"}, {}}));
    }

    // The largest file read is 1 MiB, whatever it holds; one byte more is refused before any line is looked at.
    void sizeLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");

        const QByteArray rest = ":" + AllOffWords + "\r\nZeile nach jedem Bild:\r\n";
        const QByteArray head = "Zelvan-Bildfolge 1\r\n";
        // Zeros between the header and "200" pad the duration so the whole file is exactly
        // FileMaxBytes, and the leading zeros still read as 200.
        const QByteArray padded = head + QByteArray(FileMaxBytes - head.size() - rest.size() - 3, '0') + "200" + rest;
        QCOMPARE(padded.size(), FileMaxBytes);
        QTest::newRow("1 MiB") << padded << true;
        // One more zero before the header makes the file a byte too large; it is refused with
        // failedLine 0, since no line is looked at.
        QTest::newRow("1 MiB and a byte") << "0" + padded << false;
    }

    void sizeLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);

        const ParsedSequenceFile parsed = Parse(bytes);
        QCOMPARE(parsed.ok, taken);
        if (taken) {
            // The padded file reads as a default sequence: one all-off frame of 200 ms and an
            // empty export line.
            COMPARE_SEQUENCES(parsed.sequence, Sequence{});
        } else {
            QCOMPARE(parsed.failedLine, 0);
            QCOMPARE(QString::fromStdString(parsed.message), TooLargeReason());
        }

        const QString path = PathOf(QStringLiteral("large.LEDS"));
        // The same bytes also go through ReadSequenceFile, whose message must end with the
        // parser's reason.
        WriteBytes(path, bytes);
        const SequenceReadOutcome read = ReadSequenceFile(path);
        QCOMPARE(read.ok, taken);
        if (!taken)
            QVERIFY2(read.message.endsWith(QStringLiteral(": ") + TooLargeReason()), qPrintable(read.message));
    }

    // A file that cannot be read or written is named with the reason.
    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderAtPath");
        QTest::addColumn<QByteArray>("bytes");  // null: no file is put there
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing") << QStringLiteral("fehlt.LEDS") << false << QByteArray()
                                 << QStringLiteral("Die Datei gibt es nicht.");
        QTest::newRow("a folder") << QStringLiteral("ordner.LEDS") << true << QByteArray()
                                  << QStringLiteral("Das ist keine gewöhnliche Datei.");
        QTest::newRow("refused line") << QStringLiteral("kaputt.LEDS") << false << FileOf("5:" + AllOffWords + "\r\n")
                                      << QStringLiteral("Zeile 2: Die Dauer „5“ ms liegt nicht zwischen 10 und 60.000 ms.");
    }

    void failuresNameTheFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, folderAtPath);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);

        const QString path = PathOf(name);
        // Depending on the row, a folder stands at the path, a file of the given bytes does, or
        // nothing does.
        if (folderAtPath)
            QVERIFY(QDir(folder.path()).mkpath(name));
        else if (!bytes.isNull())
            WriteBytes(path, bytes);
        const SequenceReadOutcome read = ReadSequenceFile(path);
        QVERIFY(!read.ok);
        // The whole message is fixed: the native path in German quotes, then the reason, which for
        // a refused line keeps its "Zeile N: " prefix.
        QCOMPARE(read.message, QStringLiteral("Die Bildfolge „%1“ kann nicht gelesen werden: %2")
                                   .arg(QDir::toNativeSeparators(path), reason));
        // A failed read gives back a default sequence, not a partly read one.
        COMPARE_SEQUENCES(read.sequence, Sequence{});
    }

    void sequenceFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sequence");

        // Only the last suffix counts, compared without regard to case; a folder named .LEDS, or
        // LEDS without a dot, does not make a sequence file.
        QTest::newRow(".LEDS") << QStringLiteral("/home/a/folge.LEDS") << true;
        QTest::newRow(".leds") << QStringLiteral("folge.leds") << true;
        QTest::newRow(".lEdS") << QStringLiteral("folge.lEdS") << true;
        QTest::newRow("a name of more dots") << QStringLiteral("folge.v2.LEDS") << true;
        QTest::newRow(".LED") << QStringLiteral("muster.LED") << false;
        QTest::newRow(".LEDS then .LED") << QStringLiteral("muster.LEDS.LED") << false;
        QTest::newRow("in a folder named .LEDS") << QStringLiteral("folge.LEDS/muster.LED") << false;
        QTest::newRow("LEDS without a dot") << QStringLiteral("MUSTERLEDS") << false;
    }

    void sequenceFileNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, sequence);
        QCOMPARE(IsSequenceFileName(path), sequence);
    }

    void failedWriteNamesTheFile()
    {
        const QString path = PathOf(QStringLiteral("kein-ordner/folge.LEDS"));
        const WriteOutcome written = WriteSequenceFile(path, Sequence{});
        QVERIFY(!written.ok);
        QVERIFY2(written.message.startsWith(QStringLiteral("Die Bildfolge „%1“ kann nicht geschrieben werden: ")
                                                .arg(QDir::toNativeSeparators(path))),
                 qPrintable(written.message));
        // The failed write must leave no file at the path.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(SequenceFileTest)
#include "test_sequencefile.moc"
