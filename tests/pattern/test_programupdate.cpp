#include "BoardProgram.h"
#include "Encoding.h"
#include "ProgramUpdate.h"
#include "Sequence.h"

#include <QTest>

#include <random>

namespace {

// Frames written as "column=word,...@ms", one a list entry; columns not
// named are off.
std::vector<SequenceFrame> FramesOf(const QStringList& texts)
{
    std::vector<SequenceFrame> frames;
    for (const QString& text : texts) {
        // Every text must contain '@', since parts[1] is read without a check; the part before '@'
        // may be empty, as in "@500".
        const QStringList parts = text.split(QLatin1Char('@'));
        SequenceFrame frame;
        // SkipEmptyParts lets an empty column list through; each remaining entry must hold '=', so
        // that pair[1] exists.
        for (const QString& assignment : parts[0].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList pair = assignment.split(QLatin1Char('='));
            // For "1=513,12=512@300", column 1 gets 513 and column 12 gets 512; the word is cast
            // without a check of its range.
            SetColumnWord(frame.pattern, pair[0].toInt(), static_cast<ColumnWord>(pair[1].toInt()));
        }
        frame.durationMs = parts[1].toInt();
        frames.push_back(frame);
    }
    return frames;
}

// The twelve program lines of a frame, as a block written by hand: each
// line with `indentation` and `leds` and ended by `end`.
QByteArray Block(const QString& frame, const QByteArray& end = "\r\n", const QByteArray& indentation = {},
                 const QByteArray& leds = "Leds")
{
    // The "@100" only completes the text for FramesOf; the duration is dropped and only the column
    // words are used.
    const ColumnWords words = ColumnWordsOf(FramesOf({frame + QStringLiteral("@100")}).front().pattern);
    QByteArray block;
    // Lines run from column 1 to ColumnCount, each word taken from index column - 1, so
    // Block("1=513,12=512") starts with "Leds(1) = 513", ends with "Leds(12) = 512", and sets the
    // columns between to 0.
    for (int column = 1; column <= ColumnCount; ++column)
        block += indentation + leds + '(' + QByteArray::number(column) + ") = " + QByteArray::number(words[column - 1]) +
                 end;
    return block;
}

std::string_view View(const QByteArray& bytes)
{
    // The view points into the array's bytes without copying, so it is valid only while the
    // QByteArray lives; passing the size keeps embedded NUL bytes in the view.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A BASIC-style frame around the blocks: a comment, the array declaration and Do before them, and
// Loop and End after; rows expect these lines to come out unchanged.
const QByteArray basicHeader("' Lauflicht\r\nDim Leds(12) As Word\r\nDo\r\n");
const QByteArray basicTrailer("Loop\r\nEnd\r\n");

} // namespace

class ProgramUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a program, the frames as FramesOf texts, the export line, the exact expected
    // text, and whether each frame took the place of one whole block (oneForOne) instead of
    // replacing a span.
    void writesTheFramesInPlace_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QByteArray>("exportLine");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("oneForOne");

        // Written as blocks, these frames read Block("1=513,12=512") with Waitms 300, then
        // Block("2=16") with Waitms 450.
        const QStringList two{QStringLiteral("1=513,12=512@300"), QStringLiteral("2=16@450")};
        // Both blocks assign every column, so the frames go one for one into them: only the words
        // and the pause numbers change, and the counter line between the blocks stays.
        QTest::newRow("a header, code between the blocks and a trailer stay")
            << basicHeader + Block("1=1") + "Waitms 100\r\nZaehler = Zaehler + 1\r\n" + Block("2=2") +
                   "Waitms 100\r\n" + basicTrailer
            << two << QByteArray()
            << basicHeader + Block("1=513,12=512") + "Waitms 300\r\nZaehler = Zaehler + 1\r\n" + Block("2=16") +
                   "Waitms 450\r\n" + basicTrailer
            << true;
        QTest::newRow("LF line ends stay LF")
            << QByteArray("Do\n") + Block("", "\n") + "Waitms 100\n" + Block("", "\n") + "Waitms 100\nLoop\n" << two
            << QByteArray()
            << QByteArray("Do\n") + Block("1=513,12=512", "\n") + "Waitms 300\n" + Block("2=16", "\n") +
                   "Waitms 450\nLoop\n"
            << true;
        QTest::newRow("a program without a line end at its end keeps it so")
            << Block("") + "Waitms 100\r\n" + Block("") + "Waitms 100" << two << QByteArray()
            << Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450" << true;
        // mid(14) drops the generated first line "\tLEDS(1) = 0\r\n", which is 14 bytes, so the
        // hand-written line takes its place; the written "\tLEDS(1) = 7\r\n" is 14 bytes too. The
        // pause number 0100 becomes 250, with its blanks and comment kept.
        QTest::newRow("indentation, letter case, blanks and comments of each line stay")
            << QByteArray("Do\r\n\tLEDS(1)=0 ' oben\r\n") + Block("", "\r\n", "\t", "LEDS").mid(14) +
                   "\tWAITMS   0100 ' Pause\r\nLoop\r\n"
            << QStringList{QStringLiteral("1=7,3=9@250")} << QByteArray()
            << QByteArray("Do\r\n\tLEDS(1)=7 ' oben\r\n") + Block("1=7,3=9", "\r\n", "\t", "LEDS").mid(14) +
                   "\tWAITMS   250 ' Pause\r\nLoop\r\n"
            << true;
        // Column 12 comes first, then unrelated code, then columns 1 to 11: the twelve lines still
        // make one whole block, so it is updated one for one and x = 1 keeps its place.
        QTest::newRow("the lines of a block in another order and code among them stay where they are")
            << QByteArray("Leds(12) = 0\r\nx = 1\r\n") + Block("").left(Block("").indexOf("Leds(12)")) +
                   "Delay 100\r\n"
            << QStringList{QStringLiteral("1=1,12=1000@120")} << QByteArray()
            << QByteArray("Leds(12) = 1000\r\nx = 1\r\n") + Block("1=1").left(Block("1=1").indexOf("Leds(12)")) +
                   "Delay 120\r\n"
            << true;

        // Each pause keeps its form and its unit.
        const auto pause = [](const char* name, const QByteArray& before, const QByteArray& after, int ms,
                              const QByteArray& exportLine = {}) {
            // Each pause row is one all-zero block with one pause line, and a single frame with
            // every column off, so only the pause can change.
            QTest::newRow(name) << Block("") + before + "\r\n" << QStringList{QStringLiteral("@%1").arg(ms)}
                                << exportLine << Block("") + after + "\r\n" << true;
        };
        pause("Waitms", "Waitms 100", "Waitms 250", 250);
        // Wait counts seconds, so 3000 ms is written as 3; the leading blanks, the lower case and
        // the comment stay.
        pause("Wait counts whole seconds", "  wait 1 ' Sekunde", "  wait 3 ' Sekunde", 3000);
        pause("Delay", "Delay 100", "Delay 60000", 60000);
        // The blanks inside the parentheses and the comment after the call stay; only 100 becomes
        // 10.
        pause("delay call", "  delay ( 100 ) ;  // warten", "  delay ( 10 ) ;  // warten", 10);
        pause("sleep_ms", "sleep_ms(100)", "sleep_ms(1234)", 1234);
        pause("sleep_ms of utime", "    utime.sleep_ms(100)  # Pause", "    utime.sleep_ms(80)  # Pause", 80);
        // {ms} and {n} take the duration and the frame's number counted from 1, so "Bild 9"
        // becomes "Bild 1" for the only frame.
        pause("the export line, with the frame's number", "  Warte 100 ' Bild 9", "  Warte 700 ' Bild 1", 700,
              "Warte {ms} ' Bild {n}");

        // Other than one whole block a frame: the frames replace the span.
        const QByteArray partial("Leds(1) = 5\r\nLeds(2) = 6\r\nWaitms 100\r\nLeds(1) = 7\r\nWaitms 100\r\n");
        // Both blocks assign only some columns, so oneForOne is false: everything from the first
        // assignment to the last pause is replaced by full blocks, written like the program's
        // first assignment and pause.
        QTest::newRow("blocks that do not assign every column are replaced whole")
            << basicHeader + partial + basicTrailer << two << QByteArray()
            << basicHeader + Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450\r\n" +
                   basicTrailer
            << false;
        // One block but three frames: the third frame, all off for 10 ms, is added as a new block
        // and pause before the trailer.
        QTest::newRow("more frames than blocks")
            << basicHeader + Block("") + "Waitms 100\r\n" + basicTrailer
            << two + QStringList{QStringLiteral("@10")} << QByteArray()
            << basicHeader + Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450\r\n" + Block("") +
                   "Waitms 10\r\n" + basicTrailer
            << false;
        // The span runs to the last pause, so the blank line, the comment and the later blocks all
        // go, leaving one block and its pause.
        QTest::newRow("fewer frames than blocks; blank lines and comments between them go too")
            << basicHeader + Block("") + "Waitms 100\r\n\r\n' Bild 2\r\n" + Block("") + "Waitms 100\r\n" +
                   Block("") + "Waitms 100\r\n" + basicTrailer
            << QStringList{QStringLiteral("4=4@500")} << QByteArray()
            << basicHeader + Block("4=4") + "Waitms 500\r\n" + basicTrailer << false;
        // The first assignment gives the indentation, the lower-case name and LF; the first pause
        // gives the delay(...); form and its comment; the closing brace after the last pause
        // stays.
        QTest::newRow("written in the style of the first block and pause, LF kept")
            << QByteArray("void loop() {\n  leds(1) = 0\n  leds(2) = 1\n  delay(100); // warten\n}\n")
            << two << QByteArray()
            << QByteArray("void loop() {\n") + Block("1=513,12=512", "\n", "  ", "leds") +
                   "  delay(300); // warten\n" + Block("2=16", "\n", "  ", "leds") + "  delay(450); // warten\n}\n"
            << false;
        // chopped(2) removes the final CR LF, and the written text likewise ends right after
        // "Waitms 450".
        QTest::newRow("the last pause without a line end at the end of the program")
            << partial.chopped(2) << two << QByteArray()
            << Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450" << false;
        // The span ends at the last pause, so an assignment after it is left as it was.
        QTest::newRow("assignments after the last pause stay")
            << partial + "Leds(3) = 3\r\n" << two << QByteArray()
            << Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450\r\nLeds(3) = 3\r\n" << false;
        // The Waitms before the only block is taken into the span and dropped; the four frames
        // then follow Do as four blocks, each with its pause.
        QTest::newRow("a pause before the first assignment starts the span")
            << QByteArray("Do\r\nWaitms 100\r\n") + Block("") + "Waitms 100\r\nLoop\r\n" << two + two
            << QByteArray()
            << QByteArray("Do\r\n") + Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450\r\n" +
                   Block("1=513,12=512") + "Waitms 300\r\n" + Block("2=16") + "Waitms 450\r\nLoop\r\n"
            << false;
        // With an export line given, each pause is written from it, and {n} numbers the frames 1
        // and 2.
        QTest::newRow("the export line with the number of each frame")
            << Block("") + "Pause 100 ' Bild 1\r\n" << two << QByteArray("Pause {ms} ' Bild {n}")
            << Block("1=513,12=512") + "Pause 300 ' Bild 1\r\n" + Block("2=16") + "Pause 450 ' Bild 2\r\n" << false;
        // Without a pause, the single frame is written as its twelve lines in place of the two
        // assignments, between the untouched x and y lines; no pause line is added for the 200 ms.
        QTest::newRow("no pause and one frame: the lines alone")
            << QByteArray("x = 1\nLeds(1) = 1\nLeds(5) = 2\ny = 2\n") << QStringList{QStringLiteral("3=3@200")}
            << QByteArray() << QByteArray("x = 1\n") + Block("3=3", "\n").chopped(1) + "\ny = 2\n" << false;
        // A whole block with no pause is updated one for one: only the words change, and the 200
        // ms appears nowhere.
        QTest::newRow("no pause and a block of every column: its words, the duration unsaid")
            << Block("") << QStringList{QStringLiteral("5=5@200")} << QByteArray() << Block("5=5") << true;
    }

    void writesTheFramesInPlace()
    {
        QFETCH(QByteArray, program);
        QFETCH(QStringList, frames);
        QFETCH(QByteArray, exportLine);
        QFETCH(QByteArray, written);
        QFETCH(bool, oneForOne);

        const std::vector<SequenceFrame> given = FramesOf(frames);
        // The views point into the fetched arrays, which live until the test ends.
        const ProgramUpdate update = UpdateProgram(View(program), given, View(exportLine));
        QVERIFY2(update.ok, update.message.c_str());
        QCOMPARE(QByteArray::fromStdString(update.text), written);
        QCOMPARE(update.oneForOne, oneForOne);

        // The board shows the frames as they were given.
        const BoardProgram reread = ReadBoardProgram(update.text, View(exportLine));
        QVERIFY(reread.ok);
        QVERIFY(reread.frames == given);
    }

    // A program without a pause says no duration: a frame of any is written.
    void aProgramWithoutPauseTakesAnyDuration()
    {
        // There is one frame and no pause, so 750 ms has nowhere to go and is not asked for; the
        // partial block is written as a full one with CR LF.
        const ProgramUpdate update = UpdateProgram("Leds(2) = 1\r\n", FramesOf({QStringLiteral("2=16@750")}), {});
        QVERIFY2(update.ok, update.message.c_str());
        QCOMPARE(QByteArray::fromStdString(update.text), Block("2=16"));
    }

    void refusesWithoutWriting_data()
    {
        // failedLine counts from 1, and 0 marks a refusal that names no line.
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        const QStringList two{QStringLiteral("1=1@100"), QStringLiteral("2=2@100")};
        QTest::newRow("code in the way, named by its line")
            << QByteArray("Do\r\nLeds(1) = 1\r\nWaitms 100\r\nGosub Taste\r\nLeds(2) = 2\r\nWaitms 100\r\nLoop\r\n")
            << two + two << 4
            << QStringLiteral("Zeile 4 („Gosub Taste“): Hier steht anderer Code zwischen den Blöcken. Da die "
                              "Bilder nicht Block für Block an die Stelle der Blöcke des Programms treten können, "
                              "ersetzen sie alles von Zeile 2 bis Zeile 6; dort dürfen nur Programmzeilen, Pausen, "
                              "Leerzeilen und Kommentare stehen.");
        QTest::newRow("code inside a block that is not whole")
            << QByteArray("Leds(1) = 1\r\nx = 2\r\nLeds(2) = 2\r\nWaitms 100\r\n") << two << 2
            << QStringLiteral("Zeile 2 („x = 2“): Hier steht anderer Code zwischen den Blöcken. Da die Bilder "
                              "nicht Block für Block an die Stelle der Blöcke des Programms treten können, ersetzen "
                              "sie alles von Zeile 1 bis Zeile 4; dort dürfen nur Programmzeilen, Pausen, Leerzeilen "
                              "und Kommentare stehen.");
        // A pause alone is no block, and the refusal names no line.
        QTest::newRow("no block at all")
            << QByteArray("Do\r\n  Waitms 100\r\nLoop\r\n") << two << 0
            << QStringLiteral("Im Programm steht kein Block von Programmzeilen wie „Leds(1) = 0“, an dessen Stelle "
                              "die Bilder treten könnten.");
        QTest::newRow("an empty program") << QByteArray() << two << 0
                                          << QStringLiteral("Im Programm steht kein Block von Programmzeilen wie "
                                                            "„Leds(1) = 0“, an dessen Stelle die Bilder treten "
                                                            "könnten.");
        QTest::newRow("no pause for more than one frame")
            << QByteArray("Leds(1) = 1\r\n") << two << 0
            << QStringLiteral("Im Programm steht keine Pause nach seinen Programmzeilen (etwa „Waitms 200“): Es "
                              "zeigt nur ein Bild, die Bildfolge hat aber 2 Bilder.");
        QTest::newRow("Wait cannot say a part of a second")
            << Block("") + "Wait 1\r\n" << QStringList{QStringLiteral("@1500")} << 13
            << QStringLiteral("Zeile 13 („Wait 1“): Bild 1 dauert 1.500 ms, diese Pause zählt aber in ganzen "
                              "Sekunden. Bitte die Dauer auf ganze Sekunden setzen oder die Pause in Millisekunden "
                              "schreiben (etwa „Waitms“).");
        // The refusal comes from reading the program: column 13 is out of range before any writing
        // starts.
        QTest::newRow("an unsound program line, as reading the program names it")
            << QByteArray("Leds(13) = 1\r\nWaitms 100\r\n") << two << 1
            << QStringLiteral("Zeile 1 („Leds(13) = 1“): Die Spalte 13 liegt nicht zwischen 1 und 12.");
    }

    void refusesWithoutWriting()
    {
        QFETCH(QByteArray, program);
        QFETCH(QStringList, frames);
        QFETCH(int, line);
        QFETCH(QString, message);

        const ProgramUpdate update = UpdateProgram(View(program), FramesOf(frames), {});
        QVERIFY(!update.ok);
        // A refusal leaves the text empty rather than half written.
        QVERIFY(update.text.empty());
        QCOMPARE(update.failedLine, line);
        QCOMPARE(QString::fromStdString(update.message), message);
    }

    // Programs put together from random pieces, and random frames: whatever
    // is written reads back as the frames, and the lines before the first
    // block and after the last pause are the program's own.
    void rereadingGivesTheFrames()
    {
        // A fixed seed makes the 300 rounds the same on every run, so a failure can be repeated.
        std::mt19937 random(20261218);
        // Wait counts whole seconds, and the frame durations below are whole seconds too, so no
        // round is refused for part of a second.
        const std::vector<QByteArray> pauses{"Waitms 100", "  Delay 30", "delay(5);", "\tsleep_ms(70) # kurz",
                                             "Wait 2"};
        // Only "x = x + 1" is code; a blank line or a comment may stand in a replaced span.
        const std::vector<QByteArray> between{"", "' Kommentar", "x = x + 1"};
        int oneForOne = 0;
        int spans = 0;
        int refused = 0;
        for (int round = 0; round < 300; ++round) {
            // Even rounds use CR LF and odd rounds use LF.
            const QByteArray end = round % 2 == 0 ? "\r\n" : "\n";
            QByteArray body;
            const int blocks = std::uniform_int_distribution(1, 5)(random);
            for (int block = 0; block < blocks; ++block) {
                // Each block assigns columns 1 up to a random count, so a block may be whole or
                // partial.
                const int columns = std::uniform_int_distribution(1, ColumnCount)(random);
                for (int column = 1; column <= columns; ++column)
                    body += "Leds(" + QByteArray::number(column) + ") = " +
                            QByteArray::number(std::uniform_int_distribution(0, 1023)(random)) + end;
                // The raw mt19937 output, taken modulo the list size, picks a pause here and a
                // filler line below.
                body += pauses[random() % pauses.size()] + end;
                // Filler goes only between blocks, so the tail follows the last pause directly.
                if (block + 1 < blocks)
                    body += between[random() % between.size()] + end;
            }
            const QByteArray head = "Do" + end;
            const QByteArray tail = "Loop" + end;
            std::vector<SequenceFrame> frames(std::uniform_int_distribution(1, 6)(random));
            for (SequenceFrame& frame : frames) {
                for (int column = 1; column <= ColumnCount; ++column)
                    SetColumnWord(frame.pattern, column,
                                  static_cast<ColumnWord>(std::uniform_int_distribution(0, 1023)(random)));
                // Durations are whole seconds, from 1000 to 60000 ms.
                frame.durationMs = 1000 * std::uniform_int_distribution(1, 60)(random);
            }
            const QByteArray program = head + body + tail;
            const ProgramUpdate update = UpdateProgram(View(program), frames, {});
            if (!update.ok) {
                ++refused;
                // Only other code between the blocks keeps the frames out.
                QVERIFY2(update.failedLine > 0 &&
                             program.split('\n').value(update.failedLine - 1).startsWith("x = x + 1"),
                         update.message.c_str());
                continue;
            }
            const QByteArray text = QByteArray::fromStdString(update.text);
            // Do and Loop lie outside any span, so the written text must keep them at its ends.
            QVERIFY(text.startsWith(head));
            QVERIFY(text.endsWith(tail));
            const BoardProgram reread = ReadBoardProgram(update.text, {});
            QVERIFY(reread.ok);
            QVERIFY(reread.frames == frames);
            // Counts whether the frames went one for one or replaced a span.
            ++(update.oneForOne ? oneForOne : spans);
        }
        // Each way was taken.
        QVERIFY(oneForOne > 0);
        QVERIFY(spans > 0);
        QVERIFY(refused > 0);
    }

    // The longest sequence into a program of as many blocks, one for one and
    // into a program of one block.
    void writesTheLongestSequence()
    {
        Sequence sequence;
        // Each frame lights one column: with twelve columns, index 13 lights column 2 with word 13
        // and lasts FrameMinDurationMs + 13 ms.
        sequence.frames.assign(SequenceMaxFrames, SequenceFrame{});
        for (std::size_t index = 0; index < sequence.frames.size(); ++index) {
            SetColumnWord(sequence.frames[index].pattern, static_cast<int>(index % ColumnCount) + 1,
                          static_cast<ColumnWord>(index % 1024));
            sequence.frames[index].durationMs = FrameMinDurationMs + static_cast<int>(index % 1000);
        }
        // The export line makes each pause a Waitms line with the frame's duration.
        sequence.exportLine = "Waitms {ms}";
        // old keeps the durations and the export line but clears every pattern, so its program has
        // one block per frame and only the words differ.
        Sequence old = sequence;
        for (SequenceFrame& frame : old.frames)
            frame.pattern = LedPattern{};
        // The first program is updated block for block; the second, a single all-zero block with a
        // 1 ms pause, must be replaced as a span.
        for (const std::string& program : {SequenceProgramLines(old), std::string(Block("").toStdString()) + "Waitms 1\r\n"}) {
            const ProgramUpdate update = UpdateProgram(program, sequence.frames, sequence.exportLine);
            QVERIFY2(update.ok, update.message.c_str());
            // Either way, the result must equal exactly what SequenceProgramLines writes for the
            // new sequence.
            QCOMPARE(update.text, SequenceProgramLines(sequence));
        }
    }
};

QTEST_GUILESS_MAIN(ProgramUpdateTest)
#include "test_programupdate.moc"
