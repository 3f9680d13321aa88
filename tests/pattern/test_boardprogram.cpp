/*
 * Tests ReadBoardProgram, which reads program text the way the board runs it: assignments set
 * words of a twelve-column array, and each pause line closes a frame that shows the current words
 * for the pause's duration. Frame builds the expected frames and FramesOf the read ones, both in
 * the same "words@ms" text form, so frames compare as strings. Refusals are also checked against
 * ParseProgramLines on the same text. Further tests cover the SequenceMaxFrames limit, where each
 * pause and assignment stands, and reading back the lines SequenceProgramLines writes.
 */
#include "BoardProgram.h"
#include "Encoding.h"
#include "ParseProgramLines.h"
#include "PatternWith.h"
#include "Sequence.h"

#include <QLocale>
#include <QTest>

#include <random>

namespace {

// A frame as a line of text: its twelve words, "@" and its duration.
QString Frame(std::initializer_list<std::pair<int, ColumnWord>> columnsAndWords, int durationMs)
{
    // Zero-initialised, so any column the list leaves out is 0; Frame({{1, 5}, {2, 6}}, 300) gives
    // "5,6" followed by ten zeros and "@300".
    ColumnWords words{};
    for (auto [column, word] : columnsAndWords)
        words[column - 1] = word;
    QStringList texts;
    for (ColumnWord word : words)
        texts.append(QString::number(word));
    return texts.join(QLatin1Char(',')) + QLatin1Char('@') + QString::number(durationMs);
}

// Goes through ColumnWordsOf on each frame's pattern, so a wrong LED shows up in a failed QCOMPARE
// as a wrong word in a named column.
QStringList FramesOf(const BoardProgram& program)
{
    QStringList frames;
    for (const SequenceFrame& frame : program.frames) {
        const ColumnWords words = ColumnWordsOf(frame.pattern);
        QStringList texts;
        for (ColumnWord word : words)
            texts.append(QString::number(word));
        frames.append(texts.join(QLatin1Char(',')) + QLatin1Char('@') + QString::number(frame.durationMs));
    }
    return frames;
}

// Views are built with explicit sizes, so the byte arrays need no terminator; the default empty
// exportLine passes an empty view.
BoardProgram Read(const QByteArray& text, const QByteArray& exportLine = {})
{
    return ReadBoardProgram(std::string_view(text.constData(), std::size_t(text.size())),
                            std::string_view(exportLine.constData(), std::size_t(exportLine.size())));
}

// Each LED is on with probability one half, drawn from the caller's generator so that a fixed seed
// repeats the same patterns.
LedPattern RandomPattern(std::mt19937& random)
{
    std::bernoulli_distribution on(0.5);
    LedPattern pattern{};
    for (bool& led : pattern)
        led = on(random);
    return pattern;
}

// Frames, each lighting its own LED, written with a "Waitms {ms}" after each.
std::string ProgramOfFrames(std::size_t count)
{
    // Clearing first leaves exactly `count` frames; index % LedCount wraps the lit LED back to 1
    // after LedCount frames.
    Sequence sequence;
    sequence.frames.clear();
    for (std::size_t index = 0; index < count; ++index)
        sequence.frames.push_back({PatternWith({static_cast<int>(index % LedCount) + 1}), 100});
    // Every frame's 100 ms pause is written through this export line.
    sequence.exportLine = "Waitms {ms}";
    return SequenceProgramLines(sequence);
}

} // namespace

class BoardProgramTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheBoardRunsIt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("exportLine");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("passedOver");

        // Column 2 is assigned only before the first pause, yet the second frame still holds 6
        // there: words persist across frames.
        QTest::newRow("a column not assigned again keeps its word")
            << QByteArray("Leds(1) = 5\r\nLeds(2) = 6\r\nWaitms 300\r\nLeds(1) = 7\r\nWaitms 400\r\n") << QByteArray()
            << QStringList{Frame({{1, 5}, {2, 6}}, 300), Frame({{1, 7}, {2, 6}}, 400)} << 0;
        QTest::newRow("a column twice before a pause: the later word")
            << QByteArray("Leds(1) = 5\r\nLeds(3) = 1\r\nLeds(1) = 9\r\nWaitms 100\r\n") << QByteArray()
            << QStringList{Frame({{1, 9}, {3, 1}}, 100)} << 0;
        // Text with no pause still gives one frame, and the last line is read even though no line
        // end follows it.
        QTest::newRow("no pause: one frame of the default duration")
            << QByteArray("Leds(12) = 1023\r\nLeds(1) = 1") << QByteArray()
            << QStringList{Frame({{1, 1}, {12, 1023}}, FrameDefaultDurationMs)} << 0;
        // The first frame is all zeros at 1000 ms, which shows that Wait counts in seconds.
        QTest::newRow("a pause before any assignment shows all off")
            << QByteArray("Wait 1\r\nLeds(4) = 8\r\nWaitms 50\r\n") << QByteArray()
            << QStringList{Frame({}, 1000), Frame({{4, 8}}, 50)} << 0;
        QTest::newRow("two pauses in a row show the same array twice")
            << QByteArray("Leds(2) = 3\nWaitms 100\nWaitms 200\n") << QByteArray()
            << QStringList{Frame({{2, 3}}, 100), Frame({{2, 3}}, 200)} << 0;

        // Each pause form, as programs write it.
        const QByteArray block("Leds(1) = 1\r\n");
        // Each row is one assignment followed by one pause line, so the program has exactly one
        // frame and that frame's duration is what the pause line gave.
        const auto pause = [&](const char* name, const QByteArray& line, int ms) {
            QTest::newRow(name) << block + line + "\r\n" << QByteArray() << QStringList{Frame({{1, 1}}, ms)} << 0;
        };
        pause("Waitms", "Waitms 300", 300);
        pause("Waitms in capitals, indented, with a comment", "\t  WAITMS\t300 ' kurz", 300);
        pause("Waitms with REM", "waitms 300 rem warten", 300);
        pause("Waitms with leading zeros", "Waitms 0450", 450);
        pause("Wait counts seconds", "Wait 2", 2000);
        pause("wait in small letters", "  wait 3   ", 3000);
        pause("Delay", "Delay 150", 150);
        pause("delay call", "delay(250);", 250);
        pause("delay call with blanks and a comment", "    delay ( 250 ) ;  // warten", 250);
        pause("delay call without semicolon", "delay(250)", 250);
        pause("sleep_ms", "sleep_ms(120)", 120);
        pause("sleep_ms with semicolon and comment", "  sleep_ms(120); // Pause", 120);
        pause("sleep_ms of a module", "    time.sleep_ms(80)  # Pause", 80);
        pause("sleep_ms of utime", "utime.sleep_ms(80)", 80);

        // Durations held to the frame's limits.
        pause("a short pause held to 10 ms", "Waitms 3", FrameMinDurationMs);
        pause("Waitms 0", "Waitms 0", FrameMinDurationMs);
        pause("a long pause held to 60 s", "Waitms 60001", FrameMaxDurationMs);
        pause("a minute of Wait is the longest", "Wait 60", FrameMaxDurationMs);
        pause("Wait beyond a minute", "Wait 61", FrameMaxDurationMs);
        // Twenty digits are more than a 64-bit unsigned value holds, so an over-long number must
        // still come out at the longest duration.
        pause("twenty digits", "delay(99999999999999999999);", FrameMaxDurationMs);
        pause("Wait of twenty digits", "Wait 99999999999999999999", FrameMaxDurationMs);

        // The sequence's own export line.
        const auto exported = [&](const char* name, const QByteArray& exportLine, const QByteArray& line, int ms) {
            QTest::newRow(name) << block + line + "\r\n" << exportLine << QStringList{Frame({{1, 1}}, ms)} << 0;
        };
        exported("export line", "Pause {ms}", "Pause 300", 300);
        exported("export line with a frame number", "Warte {ms} ' Bild {n}", "Warte 450 ' Bild 7", 450);
        exported("export line: other blanks and indentation", "  Warte {ms}  ' Bild {n} ", "\tWarte\t450 ' Bild 7",
                 450);
        exported("export line: a comment after it", "Pause {ms}", "Pause 300 ' warten", 300);
        // "0120" matches 120, because both {ms} places are compared by value, not by text.
        exported("export line: {ms} twice, the same", "Dauer({ms}, {ms})", "Dauer(120, 0120)", 120);
        exported("export line: held to the limits", "Pause {ms}", "Pause 5", FrameMinDurationMs);
        exported("export line: a brace of its own", "{Pause} {ms}", "{Pause} 300", 300);

        // Lines that are no pause.
        const auto passedOver = [&](const char* name, const QByteArray& exportLine, const QByteArray& line) {
            QTest::newRow(name) << block + line + "\r\n" << exportLine
                                << QStringList{Frame({{1, 1}}, FrameDefaultDurationMs)} << 1;
        };
        passedOver("Waitms without a blank", {}, "Waitms300");
        passedOver("Waitms and more", {}, "Waitms 300x");
        passedOver("Waitms without a number", {}, "Waitms");
        passedOver("Wait with a fraction", {}, "Wait 1.5");
        passedOver("Waitus", {}, "Waitus 300");
        passedOver("a negative delay", {}, "delay(-5);");
        // Waitms is matched in any letter case, but a delay call in capitals is not read as one.
        passedOver("delay in capitals is no C", {}, "DELAY(300);");
        passedOver("delay call and more", {}, "delay(300); x = 1;");
        passedOver("a pause in a comment", {}, "' Waitms 300");
        passedOver("export line in other letters", "Pause {ms}", "pause 300");
        passedOver("export line without a number", "Pause {ms}", "Pause ");
        passedOver("export line: {ms} twice, not the same", "Dauer({ms}, {ms})", "Dauer(120, 130)");
        // A template with no {ms} cannot give a duration, so even a line equal to it is passed
        // over.
        passedOver("export line without {ms}", "Pause 300", "Pause 300");

        // The seven passed-over lines are $regfile, Dim, Do, Gosub, the empty line, the ' comment
        // and Loop. The Dim line is not taken as an assignment.
        QTest::newRow("lines passed over are counted")
            << QByteArray("$regfile = \"m8def.dat\"\r\nDim Leds(12) As Word\r\nDo\r\n  Leds(1) = 1\r\n"
                          "  Gosub Zeigen\r\n  Waitms 100\r\n\r\n' Ende\r\nLoop\r\n")
            << QByteArray() << QStringList{Frame({{1, 1}}, 100)} << 7;
        // Both assignments after the last pause are counted among the passed-over lines, which
        // makes 2.
        QTest::newRow("assignments after the last pause are in no frame")
            << QByteArray("Leds(1) = 1\r\nWaitms 100\r\nLeds(1) = 2\r\nLeds(2) = 2\r\n") << QByteArray()
            << QStringList{Frame({{1, 1}}, 100)} << 2;
        // Letter case, blanks, leading zeros and both ' and REM comments are accepted in
        // assignments.
        QTest::newRow("assignments as pasted program lines are read")
            << QByteArray("  leds ( 3 ) = 0007 ' Spalte drei\r\nLEDS(4)=8 REM vier\r\nWaitms 10") << QByteArray()
            << QStringList{Frame({{3, 7}, {4, 8}}, 10)} << 0;

        // Each '_' is replaced by one of three line ends, and all three give the same frames. The
        // second frame keeps column 1's 1 from before the first pause.
        const QByteArray program("Leds(1) = 1_Waitms 100_Leds(2) = 2_Wait 1_");
        QTest::newRow("CR LF") << QByteArray(program).replace('_', "\r\n") << QByteArray()
                               << QStringList{Frame({{1, 1}}, 100), Frame({{1, 1}, {2, 2}}, 1000)} << 0;
        QTest::newRow("LF") << QByteArray(program).replace('_', "\n") << QByteArray()
                            << QStringList{Frame({{1, 1}}, 100), Frame({{1, 1}, {2, 2}}, 1000)} << 0;
        QTest::newRow("CR") << QByteArray(program).replace('_', "\r") << QByteArray()
                            << QStringList{Frame({{1, 1}}, 100), Frame({{1, 1}, {2, 2}}, 1000)} << 0;
    }

    // On success the program must also leave failedLine at 0 and its message empty.
    void readsAsTheBoardRunsIt()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, exportLine);
        QFETCH(QStringList, frames);
        QFETCH(int, passedOver);
        const BoardProgram program = Read(text, exportLine);
        QVERIFY2(program.ok, program.message.c_str());
        QCOMPARE(FramesOf(program), frames);
        QCOMPARE(int(program.linesPassedOver), passedOver);
        QCOMPARE(program.failedLine, 0);
        QVERIFY(program.message.empty());
    }

    // An assignment is refused as the same line pasted alone is.
    void refusesAsPastedLinesAre_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("failedLine");
        QTest::addColumn<QString>("message");

        // failedLine counts every line from 1, including the Do line, and the message quotes the
        // failing line as written.
        QTest::newRow("column 13")
            << QByteArray("Do\r\nLeds(1) = 1\r\nWaitms 100\r\nLeds(13) = 1\r\nWaitms 100\r\n") << 4
            << QString::fromUtf8("Zeile 4 („Leds(13) = 1“): Die Spalte 13 liegt nicht zwischen 1 und 12.");
        QTest::newRow("column 0")
            << QByteArray("Leds(0) = 1\nWaitms 100\n") << 1
            << QString::fromUtf8("Zeile 1 („Leds(0) = 1“): Die Spalte 0 liegt nicht zwischen 1 und 12.");
        // Ten bits per column allow at most 1023; the message writes the limit with a German
        // thousands dot.
        QTest::newRow("value 1024")
            << QByteArray("Leds(1) = 1\nWaitms 100\nLeds(2) = 1024\n") << 3
            << QString::fromUtf8("Zeile 3 („Leds(2) = 1024“): Der Wert 1024 liegt nicht zwischen 0 und 1.023.");
        QTest::newRow("a word of another array")
            << QByteArray("Leds(1) = Muster(1)\rWaitms 100\r") << 1
            << QString::fromUtf8("Zeile 1 („Leds(1) = Muster(1)“): Der Wert ist keine ganze Zahl von 0 bis 1.023.");
        // A // comment is not accepted after an assignment, while ' and REM are.
        QTest::newRow("a C comment after an assignment")
            << QByteArray("Leds(1) = 1 // eins\r\n") << 1
            << QString::fromUtf8("Zeile 1 („Leds(1) = 1 // eins“): Der Wert ist keine ganze Zahl von 0 bis 1.023.");
        // With no assignment at all, failedLine is 0 and the message speaks of the whole text.
        QTest::newRow("no assignment")
            << QByteArray("Do\r\nWaitms 100\r\nLoop\r\n") << 0
            << QString::fromUtf8("Der Text enthält keine Programmzeile wie „Leds(1) = 0“.");
        QTest::newRow("empty") << QByteArray() << 0
                               << QString::fromUtf8("Der Text enthält keine Programmzeile wie „Leds(1) = 0“.");
    }

    // Comparing with ParseProgramLines on the same text means the board reader refuses an
    // assignment with the same line, text and message as the pasted-lines reader.
    void refusesAsPastedLinesAre()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, failedLine);
        QFETCH(QString, message);
        const BoardProgram program = Read(text, "Waitms {ms}");
        QVERIFY(!program.ok);
        QVERIFY(program.frames.empty());
        QCOMPARE(program.failedLine, failedLine);
        QCOMPARE(QString::fromStdString(program.message), message);
        const ParsedProgramLines pasted =
            ParseProgramLines(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(program.failedLine, pasted.failedLine);
        QCOMPARE(program.failedText, pasted.failedText);
        QCOMPARE(program.message, pasted.message);
    }

    void holdsAtMostTheFramesOfASequence()
    {
        // The test expects each frame to take ColumnCount assignment lines plus one pause line.
        const std::string full = ProgramOfFrames(SequenceMaxFrames);
        const BoardProgram program = ReadBoardProgram(full, "Waitms {ms}");
        QVERIFY2(program.ok, program.message.c_str());
        QCOMPARE(program.frames.size(), SequenceMaxFrames);
        QCOMPARE(program.frames.back().pattern, PatternWith({int((SequenceMaxFrames - 1) % LedCount) + 1}));

        // The extra assignment is accepted; the pause after it is refused because it would end
        // frame SequenceMaxFrames + 1. lines counts up to that pause: with 10 000 frames of 13
        // lines each it is 130 002.
        const BoardProgram beyond = ReadBoardProgram(full + "Leds(1) = 0\r\n  Waitms 10\r\n", "Waitms {ms}");
        QVERIFY(!beyond.ok);
        const int lines = int(SequenceMaxFrames) * (ColumnCount + 1) + 2;
        QCOMPARE(beyond.failedLine, lines);
        QCOMPARE(beyond.failedText, std::string("  Waitms 10"));
        // The line number is formatted in the German locale, so 130002 appears as 130.002.
        QCOMPARE(QString::fromStdString(beyond.message),
                 QStringLiteral("Zeile %1 („  Waitms 10“): Diese Pause beendet Bild 10.001. Eine Bildfolge hat "
                                "höchstens 10.000 Bilder.")
                     .arg(QLocale(QLocale::German).toString(lines)));
    }

    // What a writer needs to put a sequence back in place.
    void keepsWhereEachPieceStands()
    {
        // The lines mix LF, CRLF and CR ends, blank and comment lines, and three pause forms; the
        // trailing numbers are each line's number.
        const BoardProgram program = Read("Do\n"                 // 1
                                          "  Leds(1) = 1\n"      // 2
                                          "  ' zwei\n"           // 3
                                          "  Leds(2) = 2\r\n"    // 4
                                          "\tWaitms 100\r\n"     // 5
                                          "  Wait 2\n"           // 6
                                          "    Leds(3) = 3\r"    // 7
                                          "    delay(70);\r\n"   // 8
                                          "Leds(4) = 4\n"        // 9
                                          "Loop",                // 10
                                          "Waitms {ms}");
        QVERIFY2(program.ok, program.message.c_str());
        // Lf ends five of the nine ended lines, including the first.
        QCOMPARE(program.lineEnd, LineEnd::Lf);

        QCOMPARE(program.pauses.size(), std::size_t(3));
        QCOMPARE(program.pauses[0], (ProgramPause{5, PauseForm::ExportLine, "\t", LineEnd::CrLf, 100}));
        QCOMPARE(program.pauses[1], (ProgramPause{6, PauseForm::Wait, "  ", LineEnd::Lf, 2000}));
        QCOMPARE(program.pauses[2], (ProgramPause{8, PauseForm::DelayCall, "    ", LineEnd::CrLf, 70}));

        QCOMPARE(program.blocks.size(), std::size_t(4));
        QCOMPARE(program.blocks[0],
                 (ProgramBlock{{{2, 1, 1}, {4, 2, 2}}, "  ", LineEnd::CrLf}));
        QCOMPARE(program.blocks[1], ProgramBlock{});
        QCOMPARE(program.blocks[2], (ProgramBlock{{{7, 3, 3}}, "    ", LineEnd::Cr}));
        // After the last pause: in no frame, but still where it stands.
        QCOMPARE(program.blocks[3], (ProgramBlock{{{9, 4, 4}}, "", LineEnd::Lf}));
        QCOMPARE(program.frames.size(), std::size_t(3));
        // The four passed-over lines are Do, the ' comment, the assignment after the last pause
        // and Loop.
        QCOMPARE(program.linesPassedOver, std::size_t(4));
    }

    void readsBackTheSequencesProgramLines_data()
    {
        QTest::addColumn<QByteArray>("exportLine");
        QTest::newRow("Waitms") << QByteArray("Waitms {ms}");
        QTest::newRow("delay call with frame number") << QByteArray("  delay({ms}); // Bild {n}");
        QTest::newRow("own export line") << QByteArray("Anzeigen {n}, {ms}");
    }

    // Fifty random frames with durations in the allowed range, written with each export line and
    // read back, must equal the sequence exactly. Every pause must be recognised as the export
    // line form, even for "Waitms {ms}", which also fits the Waitms form.
    void readsBackTheSequencesProgramLines()
    {
        QFETCH(QByteArray, exportLine);
        std::mt19937 random(17);
        std::uniform_int_distribution<int> duration(FrameMinDurationMs, FrameMaxDurationMs);
        Sequence sequence;
        sequence.frames.clear();
        for (int frame = 0; frame < 50; ++frame)
            sequence.frames.push_back({RandomPattern(random), duration(random)});
        sequence.exportLine = exportLine.toStdString();

        const BoardProgram program = ReadBoardProgram(SequenceProgramLines(sequence), sequence.exportLine);
        QVERIFY2(program.ok, program.message.c_str());
        QCOMPARE(program.frames, sequence.frames);
        QCOMPARE(program.linesPassedOver, std::size_t(0));
        for (const ProgramPause& pause : program.pauses)
            QCOMPARE(pause.form, PauseForm::ExportLine);
    }
};

// Runs without a GUI application, since ReadBoardProgram needs no window.
QTEST_GUILESS_MAIN(BoardProgramTest)
#include "test_boardprogram.moc"
