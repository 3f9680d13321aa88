// What a template writes, read back: every built-in format and the user's
// own templates give back the frames and durations they were written from,
// for random sequences from one frame to the most a sequence holds; a text
// that leaves the template is refused at its line and column.

#include "ExportFormats.h"
#include "PatternWith.h"
#include "TemplateExport.h"
#include "TemplateReadBack.h"

#include <QTest>

#include <random>

// Checks that export and read-back undo each other. RandomFrames builds reproducible frames,
// ExportText or ExportWithTemplate writes them, and ReadBackWithTemplates, ReadBackWithTemplate or
// ReadBackBuiltIn must return the same frames. Each data-driven slot gets its rows from its _data
// partner, which QtTest runs first, and ExportTemplate is registered as a metatype so rows can
// carry it. Refused readings are checked for the line, column and reason they report, and
// unreadable templates for the note from ReadBackNote. The test slots share no state; each builds
// its own sequence or frames.
Q_DECLARE_METATYPE(ExportTemplate)

namespace {

// Random frames, the same on every run: each LED on or off alike, each
// duration anywhere within the limits, the limits themselves included.
std::vector<SequenceFrame> RandomFrames(std::size_t count, unsigned seed)
{
    // The LED draws and the duration draw come from one engine in turn, so the pattern size
    // decides which numbers each duration receives.
    std::mt19937 random(seed);
    // uniform_int_distribution includes both bounds, so either limit can also turn up
    // mid-sequence.
    std::uniform_int_distribution<int> duration(FrameMinDurationMs, FrameMaxDurationMs);
    std::bernoulli_distribution on(0.5);
    // count must be at least 1, because front() and back() below are undefined on an empty vector;
    // Sizes starts at 1 for this reason.
    std::vector<SequenceFrame> frames(count);
    for (std::size_t index = 0; index < count; ++index) {
        for (bool& led : frames[index].pattern)
            led = on(random);
        frames[index].durationMs = duration(random);
    }
    // Every sequence carries both limits, even a one-frame one, where back() writes last and its
    // single frame ends with FrameMaxDurationMs.
    frames.front().durationMs = FrameMinDurationMs;
    frames.back().durationMs = FrameMaxDurationMs;
    return frames;
}

// The sizes cover a frame that is both first and last, two and three frames, a medium run, and the
// largest sequence allowed.
constexpr std::size_t Sizes[] = {1, 2, 3, 250, SequenceMaxFrames};

// The frame lines fill the middle part, while the first and last parts stay empty, so nothing is
// written before or after the frames.
ExportTemplate FrameOnly(std::vector<std::string> frame)
{
    return {{}, std::move(frame), {}};
}

// Joins twelve placeholders with single spaces, putting no space before the first; for example,
// form ":hex" gives "{w1:hex} {w2:hex} … {w12:hex}".
std::string EachWord(std::string_view form)
{
    std::string words;
    for (int column = 1; column <= 12; ++column)
        words += (column > 1 ? " " : "") + ("{w" + std::to_string(column)) + std::string(form) + "}";
    return words;
}

// Where a reading stopped, for a failed comparison.
QByteArray Said(const TemplateReading& reading)
{
    // The temporary QByteArray lives to the end of the QVERIFY2 expression, so its constData()
    // stays valid for the message.
    return QByteArray::fromStdString(TemplateReadingText(reading));
}

} // namespace

class TemplateReadBackTest : public QObject {
    Q_OBJECT

private slots:
    void everyBuiltInFormatReadsBack_data()
    {
        // The format is held as an int column and cast back to ExportFormat in the test itself.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("frames");
        // Each named format is paired with each size, giving rows named like "<name>, 250".
        for (const ExportFormatName& named : ExportFormatNames)
            for (std::size_t size : Sizes)
                QTest::addRow("%s, %zu", named.name.data(), size) << static_cast<int>(named.format)
                                                                  << static_cast<int>(size);
    }
    void everyBuiltInFormatReadsBack()
    {
        QFETCH(int, format);
        QFETCH(int, frames);
        Sequence sequence;
        // Every row gets its own seed; for example, format 2 with 250 frames gives 2 * 7919 + 250
        // = 16088.
        sequence.frames = RandomFrames(static_cast<std::size_t>(frames), static_cast<unsigned>(format * 7919 + frames));
        // The export line holds {ms}; without it ProgramLines cannot be read back, as
        // programLinesWithoutDurationsAreNotTried checks.
        sequence.exportLine = "Waitms {ms} ' Bild {n}";
        const auto exportFormat = static_cast<ExportFormat>(format);
        const std::string text = ExportText(exportFormat, sequence);

        // The text is first read with the format's own templates, so the format is known in
        // advance.
        const TemplateReading reading =
            ReadBackWithTemplates(BuiltInTemplates(exportFormat, sequence.exportLine), text);
        QVERIFY2(reading.ok, Said(reading).constData());
        QVERIFY(reading.frames == sequence.frames);

        // ReadBackBuiltIn is not told the format and must recognise it from the text alone, then
        // report the same format and frames.
        const std::optional<BuiltInReading> found = ReadBackBuiltIn(text, sequence.exportLine);
        QVERIFY(found.has_value());
        QCOMPARE(static_cast<int>(found->format), format);
        QVERIFY(found->frames == sequence.frames);
    }

    void programLinesWithoutDurationsAreNotTried()
    {
        Sequence sequence;
        sequence.frames = RandomFrames(3, 1);
        // An empty export line and one with a fixed wait both lack {ms}.
        for (const std::string& exportLine : {std::string(), std::string("Waitms 100")}) {
            sequence.exportLine = exportLine;
            // Such a template carries a note, so it cannot be read back.
            QVERIFY(ReadBackNote(BuiltInTemplates(ExportFormat::ProgramLines, exportLine)).has_value());
            // ReadBackBuiltIn must find no format here, so a ProgramLines text without durations
            // is not recognised as built-in text.
            QVERIFY(!ReadBackBuiltIn(ExportText(ExportFormat::ProgramLines, sequence), exportLine));
        }
    }

    void userTemplatesReadBack_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        // The rows vary the number forms (decimal, hex, bin), the word order, the {lines},
        // {between} and {bytes} placeholders, and the head and tail parts.
        QTest::newRow("twelve words") << FrameOnly({"{ms}: " + EachWord("")});
        QTest::newRow("twelve words, hex") << ExportTemplate{{"{count} Bilder"}, {"{n} {ms:hex} " + EachWord(":hex")},
                                                             {"Ende"}};
        QTest::newRow("twelve words, bin") << FrameOnly({"[{ms:bin}]", EachWord(":bin")});
        QTest::newRow("words out of order") << FrameOnly({"{w12} {w3} {w1} {w2} {w4} {w5} {w6} {w7} {w8} {w9} "
                                                          "{w10} {w11} / {ms}"});
        QTest::newRow("lines") << FrameOnly({"{lines}", "Waitms {ms}"});
        QTest::newRow("lines and between") << ExportTemplate{{"Do"}, {"{lines}", "Waitms {ms}", "{between}"},
                                                             {"Loop"}};
        QTest::newRow("bytes") << FrameOnly({"{ms} ms: {bytes}"});
        QTest::newRow("bytes, hex") << ExportTemplate{{"data = [ # {count}"}, {"  ({ms:hex}, [{bytes:hex}])"
                                                                              "{between:,}"},
                                                      {"]"}};
        QTest::newRow("bytes, bin") << FrameOnly({"{ms:bin}", "{bytes:bin}"});
        // Each frame's duration and part of its LED state are written twice across the two lines.
        QTest::newRow("values twice") << FrameOnly({"{ms} {words}", "{n}: {ms} {w5:hex} {bytes}"});
    }
    void userTemplatesReadBack()
    {
        QFETCH(ExportTemplate, exportTemplate);
        // Every template in this list must carry no note, because the loop below expects it to
        // read back.
        QVERIFY(!ReadBackNote(exportTemplate).has_value());
        for (std::size_t size : Sizes) {
            // Using the size as the seed keeps each size's frames fixed between runs.
            const std::vector<SequenceFrame> frames = RandomFrames(size, static_cast<unsigned>(size));
            const TemplateExport written = ExportWithTemplate(exportTemplate, frames);
            QVERIFY(written.ok);
            const TemplateReading reading = ReadBackWithTemplate(exportTemplate, written.text);
            QVERIFY2(reading.ok, Said(reading).constData());
            // The message names the size, since one row runs every size.
            QVERIFY2(reading.frames == frames, qPrintable(QString::number(size)));
        }
    }

    void anyLineEndReads()
    {
        const ExportTemplate exportTemplate = FrameOnly({"{lines}", "Waitms {ms}"});
        const std::vector<SequenceFrame> frames = RandomFrames(4, 9);
        // This text is written with "\r\n" line ends, which the loop below rewrites.
        std::string text = ExportWithTemplate(exportTemplate, frames).text;
        for (std::string_view end : {"\n", "\r"}) {
            std::string changed;
            for (std::size_t at = 0; at < text.size(); ++at) {
                // Each "\r\n" pair becomes one end; ++at skips the pair's '\n' so it is not copied
                // as well.
                if (text.compare(at, 2, "\r\n") == 0) {
                    changed += end;
                    ++at;
                } else {
                    changed += text[at];
                }
            }
            const TemplateReading reading = ReadBackWithTemplate(exportTemplate, changed);
            QVERIFY2(reading.ok, Said(reading).constData());
            QVERIFY(reading.frames == frames);
        }
    }

    void durationsAreHeldToTheLimits()
    {
        const ExportTemplate exportTemplate = FrameOnly({"{ms}: {words}"});
        // Every line carries the same words, so only the durations differ between the four frames.
        const std::string zeros = ": 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1023\r\n";
        const TemplateReading reading =
            ReadBackWithTemplate(exportTemplate, "0" + zeros + "9" + zeros + "60001" + zeros + "99999999999999" + zeros);
        QVERIFY2(reading.ok, Said(reading).constData());
        QCOMPARE(reading.frames.size(), std::size_t{4});
        QCOMPARE(reading.frames[0].durationMs, FrameMinDurationMs);
        QCOMPARE(reading.frames[1].durationMs, FrameMinDurationMs);
        QCOMPARE(reading.frames[2].durationMs, FrameMaxDurationMs);
        QCOMPARE(reading.frames[3].durationMs, FrameMaxDurationMs);
        QVERIFY(reading.frames[0].pattern == PatternWith({111, 112, 113, 114, 115, 116, 117, 118, 119, 120}));
    }

    void moreFramesThanASequenceHoldsAreRefused_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<int>("line");
        QTest::newRow("frames end where the block no longer fits") << FrameOnly({"{ms}: {words}"}) << 10001;
        QTest::newRow("frames apart by a comma") << ExportTemplate{{"["}, {"{ms}: {words}{between:,}"}, {"]"}}
                                                 << 10002;
    }
    void moreFramesThanASequenceHoldsAreRefused()
    {
        QFETCH(ExportTemplate, exportTemplate);
        QFETCH(int, line);
        // This is one frame more than a sequence may hold.
        const std::vector<SequenceFrame> frames = RandomFrames(SequenceMaxFrames + 1, 5);
        const TemplateReading reading = ReadBackWithTemplate(exportTemplate, ExportWithTemplate(exportTemplate, frames).text);
        QVERIFY(!reading.ok);
        // A refused reading keeps no frames, not even those read before the error.
        QVERIFY(reading.frames.empty());
        QCOMPARE(reading.line, line);
        QCOMPARE(reading.column, 1);
        QVERIFY2(reading.reason.find("höchstens 10.000 Bilder") != std::string::npos, reading.reason.c_str());
    }

    void aTextThatLeavesTheTemplateIsRefusedWhereItDoes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reason");
        const auto json = static_cast<int>(ExportFormat::Json);
        const auto bytes = static_cast<int>(ExportFormat::ByteList);
        const auto c = static_cast<int>(ExportFormat::CArray);
        const auto python = static_cast<int>(ExportFormat::Python);
        // Frame 1: words 513, 16, 0 ... 0, 512 for 200 ms; frame 2: all off for 60 000 ms.
        QTest::newRow("a word too large") << json << QByteArray("[513,") << QByteArray("[1024,") << 5 << 27
                                          << "Die Zahl „1024“ für {words} ist größer als 1.023.";
        QTest::newRow("a word missing") << json << QByteArray("0, 512]") << QByteArray("512]") << 5 << 63
                                        << "Die Vorlage erwartet hier „, “";
        QTest::newRow("the comma between frames missing") << json << QByteArray("512]},") << QByteArray("512]}")
                                                          << 6 << 3 << "Die Vorlage erwartet hier „]“";
        QTest::newRow("a comma after the last frame") << json << QByteArray("0]}\r\n") << QByteArray("0]},\r\n") << 7
                                                      << 3 << "Die Vorlage erwartet hier „  {\"ms\": “";
        QTest::newRow("a frame out of its turn") << bytes << QByteArray("Bild 2") << QByteArray("Bild 3") << 2 << 6
                                                 << "Hier steht Bild 3, an dieser Stelle folgt aber Bild 2.";
        QTest::newRow("a high part past 3") << bytes << QByteArray("ms: 1 2 16") << QByteArray("ms: 1 4 16") << 1
                                            << 19 << "Die Zahl „4“ für {b2} ist größer als 3.";
        QTest::newRow("text after the end") << bytes << QByteArray("0 0\r\n") << QByteArray("0 0\r\nmehr") << 3 << 1
                                            << "Nach dem Ende der Vorlage steht noch „mehr“.";
        QTest::newRow("a count that is not the frames'") << c << QByteArray("COUNT 2") << QByteArray("COUNT 3")
                                                         << 7 << 28 << "die Zahl der Bilder 3, der Text hält aber 2";
        // Replacing with an empty array deletes the whole line, so the tail "};" turns up where a
        // duration was expected.
        QTest::newRow("a duration missing") << c << QByteArray("    60000,\r\n") << QByteArray() << 17 << 1
                                            << "Die Vorlage erwartet hier „    “, im Text steht „};“";
        QTest::newRow("the line end of the last line") << python << QByteArray("]\r\n") << QByteArray("]") << 5 << 2
                                                       << "das Ende der Zeile, der Text endet hier";
        QTest::newRow("letters after a word") << python << QByteArray("16, 0") << QByteArray("16, 0ä") << 3 << 37
                                              << "„, “, im Text steht „ä, 0";
    }
    void aTextThatLeavesTheTemplateIsRefusedWhereItDoes()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, reason);
        Sequence sequence;
        // These frames match the comment above the rows, and every row's "from" text is taken from
        // their export.
        sequence.frames = {{PatternWith({1, 10, 15, 120}), 200}, {LedPattern{}, 60000}};
        QByteArray text = QByteArray::fromStdString(ExportText(static_cast<ExportFormat>(format), sequence));
        // This guards the replace: indexOf would return -1 if "from" were missing, and only its
        // first occurrence is replaced.
        QVERIFY(text.contains(from));
        text.replace(text.indexOf(from), from.size(), to);

        const TemplateReading reading =
            ReadBackWithTemplates(BuiltInTemplates(static_cast<ExportFormat>(format), {}), text.toStdString());
        QVERIFY(!reading.ok);
        QVERIFY(reading.frames.empty());
        QVERIFY2(QString::fromStdString(reading.reason).contains(reason), reading.reason.c_str());
        QCOMPARE(reading.line, line);
        QCOMPARE(reading.column, column);
        // Text errors carry the prefix "Text, Zeile <line>, Spalte <column>: ", built from the
        // same line and column.
        QVERIFY(TemplateReadingText(reading).starts_with("Text, Zeile " + std::to_string(line) + ", Spalte " +
                                                         std::to_string(column) + ": "));
        // Called with the text alone, ReadBackBuiltIn must also reject the changed text.
        QVERIFY(!ReadBackBuiltIn(text.toStdString()).has_value());
    }

    void aTemplateThatCannotBeReadBackSaysWhy_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<QString>("note");
        QTest::newRow("no duration") << FrameOnly({"{words}"}) << "ohne {ms}";
        QTest::newRow("words missing") << FrameOnly({"{ms} {w1} {w2} {w4} {b5} {b6} {b7}"})
                                       << "(Spalte 5, 6, 7, 8, 9, 10, 11, 12)";
        // substr(5) drops "{w1} ", leaving "{w2} … {w12}", so adding {b1} supplies only half of
        // word 1.
        QTest::newRow("half a word") << FrameOnly({"{ms} " + EachWord("").substr(5) + " {b1}"}) << "(Spalte 1)";
        QTest::newRow("numbers run together") << FrameOnly({"{ms}{words}"}) << "{ms} und {words} stehen ohne Text";
        QTest::newRow("a digit after a number") << FrameOnly({"{ms}0 {words}"}) << "Nach {ms} folgt gleich eine Ziffer";
        QTest::newRow("a hex digit after a hex number") << FrameOnly({"{ms:hex}A {words}"}) << "Nach {ms:hex} folgt";
        QTest::newRow("run together in the last frame") << FrameOnly({"{ms}{between:,}{words}"}) << "stehen ohne Text";
        // {w13} goes past the twelve words EachWord writes, so the template itself is broken.
        QTest::newRow("a broken template") << FrameOnly({"{ms} {words} {w13}"}) << "fehlerhaft";
    }
    void aTemplateThatCannotBeReadBackSaysWhy()
    {
        QFETCH(ExportTemplate, exportTemplate);
        QFETCH(QString, note);
        const std::optional<std::string> said = ReadBackNote(exportTemplate);
        QVERIFY(said.has_value());
        QVERIFY2(QString::fromStdString(*said).contains(note), said->c_str());
        const TemplateReading reading = ReadBackWithTemplate(exportTemplate, "");
        QVERIFY(!reading.ok);
        QCOMPARE(reading.line, 0);
        QCOMPARE(reading.reason, *said);
        QCOMPARE(TemplateReadingText(reading), *said);
    }

    void anEmptyTextIsNoFrame()
    {
        // A readable template needs at least one frame, so an empty text fails at its very start.
        const TemplateReading reading = ReadBackWithTemplate(FrameOnly({"{ms}: {words}"}), "");
        QVERIFY(!reading.ok);
        QCOMPARE(reading.line, 1);
        QCOMPARE(reading.column, 1);
        QVERIFY(!ReadBackBuiltIn("").has_value());
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object; the moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_APPLESS_MAIN(TemplateReadBackTest)
#include "test_templatereadback.moc"
