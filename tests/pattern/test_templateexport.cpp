/*
 * Checks the template export. An ExportTemplate holds a beginning, a frame block and an end, and
 * ExportWithTemplate writes the beginning once, the frame block once for each frame and the end
 * once, replacing placeholders such as {n}, {ms}, {count}, {wN}, {bN}, {words}, {bytes}, {lines}
 * and {between:...}. A faulty template is refused with a TemplateFault naming its block, line and
 * column, and an export larger than its bound is refused with no text. The preview path writes
 * only a start bounded by lines and bytes, which must equal StartOf applied to the whole export.
 * Further slots cover size texts, a sequence's export line turned into a template, and how typed
 * text splits into lines.
 */
#include "PatternWith.h"
#include "ProgramLines.h"
#include "TemplateExport.h"

#include <QLocale>
#include <QTest>

#include <cstdint>
#include <limits>

// Registered so these types can be carried in data columns.
Q_DECLARE_METATYPE(ExportTemplate)
Q_DECLARE_METATYPE(TemplateBlock)

namespace {

// Frame 1: LEDs 1, 10, 15 and 120 (words 513, 16, 0 ... 0, 512) for 200 ms;
// frame 2: all on (1023 each) for 40 ms.
std::vector<SequenceFrame> TwoFrames()
{
    // Worked: with 12 words of 10 LEDs each, LEDs 1 and 10 are bits 0 and 9 of word 1, giving 1 +
    // 512 = 513; LED 15 is bit 4 of word 2, giving 16; LED 120 is bit 9 of word 12, giving 512.
    return {{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 40}};
}

// A template with only a frame block; the beginning and the end are empty.
ExportTemplate FrameBlock(std::vector<std::string> frame)
{
    return {{}, std::move(frame), {}};
}

// Folds a refusal into the result as "fault: " followed by the fault's text, so a row compares a
// single byte string whether the export worked or not.
QByteArray Exported(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames)
{
    const TemplateExport exported = ExportWithTemplate(exportTemplate, frames);
    if (!exported.ok)
        return "fault: " + QByteArray::fromStdString(TemplateFaultText(exported.fault));
    return QByteArray::fromStdString(exported.text);
}

// Frames of many durations, numbers and words, so that every placeholder
// is written with one, two and more digits.
std::vector<SequenceFrame> VariedFrames(std::size_t count)
{
    std::vector<SequenceFrame> frames;
    for (std::size_t index = 0; index < count; ++index) {
        LedPattern pattern{};
        for (std::size_t led = 0; led < pattern.size(); ++led)
            pattern[led] = (led * 7 + index * 13) % (index % 5 + 2) == 0;
        // Worked: durations are 10 + (index × 997) % 59991, so they run from 10 up to at most 10 +
        // 59990 = 60000 ms.
        frames.push_back({pattern, static_cast<int>(10 + (index * 997) % 59991)});
    }
    return frames;
}

// The largest size_t, used as a byte or line bound that no export reaches.
constexpr std::size_t NoBound = std::numeric_limits<std::size_t>::max();

} // namespace

class TemplateExportTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachPlaceholder_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<QByteArray>("expected");

        // Each output line, the last included, ends in CR LF; {n} counts frames from 1.
        QTest::newRow("number and duration") << FrameBlock({"{n}: {ms}"}) << QByteArray("1: 200\r\n2: 40\r\n");
        // {count} is the number of frames and may stand in any of the three blocks.
        QTest::newRow("count everywhere")
            << ExportTemplate{{"{count} Bilder"}, {"{n}/{count}"}, {"Ende nach {count}"}}
            << QByteArray("2 Bilder\r\n1/2\r\n2/2\r\nEnde nach 2\r\n");
        // {wN} is word N of the frame, from 1 to 12.
        QTest::newRow("first, second and last word")
            << FrameBlock({"{w1} {w2} {w12}"}) << QByteArray("513 16 512\r\n1023 1023 1023\r\n");
        QTest::newRow("all words") << FrameBlock({"[{words}]"})
                                   << QByteArray("[513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512]\r\n"
                                                 "[1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, "
                                                 "1023, 1023]\r\n");
        // Each frame gives 24 bytes, each word as its low byte and then its high part: 513 gives
        // 1, 2; 16 gives 16, 0; 512 gives 0, 2; 1023 gives 255, 3.
        QTest::newRow("bytes as a .LED file holds them")
            << ExportTemplate{{}, {"{bytes}"}, {}}
            << QByteArray("1, 2, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2\r\n"
                          "255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, "
                          "255, 3, 255, 3\r\n");
        // {lines} expands to the frame's BuildProgramLines text, which carries its own inner line
        // ends.
        QTest::newRow("program lines")
            << FrameBlock({"{lines}", "Waitms {ms}"})
            << QByteArray::fromStdString(BuildProgramLines(PatternWith({1, 10, 15, 120})) + "\r\nWaitms 200\r\n" +
                                         BuildProgramLines(AllOn()) + "\r\nWaitms 40\r\n");
        // Worked: "{{" writes "{" and "}}" writes "}", so "{{{n}}}" gives "{1}" and " }}{{" gives
        // " }{".
        QTest::newRow("braces themselves") << FrameBlock({"{{{n}}} }}{{"}) << QByteArray("{1} }{\r\n{2} }{\r\n");
        QTest::newRow("a line without placeholders, and an empty one")
            << FrameBlock({"-", ""}) << QByteArray("-\r\n\r\n-\r\n\r\n");
        // With no frame block the frames write nothing, while the beginning and the end still
        // appear.
        QTest::newRow("no block for the frames") << ExportTemplate{{"a"}, {}, {"b"}} << QByteArray("a\r\nb\r\n");
        // Text outside placeholders passes through byte for byte, non-ASCII included.
        QTest::newRow("umlauts pass as they are") << FrameBlock({"Größe {n}"})
                                                  << QByteArray("Größe 1\r\nGröße 2\r\n");
        QTest::newRow("single bytes, low byte and high part of each column")
            << FrameBlock({"{b1} {b2} {b3} {b24}"}) << QByteArray("1 2 16 2\r\n255 3 255 3\r\n");
        // {between:,} writes its text after every frame except the last.
        QTest::newRow("a comma between frames, none after the last")
            << ExportTemplate{{"["}, {"  {n}{between:,}"}, {"]"}} << QByteArray("[\r\n  1,\r\n  2\r\n]\r\n");
        // A line that holds only {between} writes a blank line between frames and vanishes after
        // the last one.
        QTest::newRow("a line between frames, none after the last")
            << FrameBlock({"{n}", "{between}"}) << QByteArray("1\r\n\r\n2\r\n");
        // Several between placeholders on one line still make a line that exists only between
        // frames.
        QTest::newRow("a line of text between frames")
            << FrameBlock({"{n}", "{between:---}{between:+}"}) << QByteArray("1\r\n---+\r\n2\r\n");
        // Next to other text, the line stays after the last frame too, only without the between
        // text.
        QTest::newRow("between beside other text is no line of its own")
            << FrameBlock({"{n}", "{between:;} -"}) << QByteArray("1\r\n; -\r\n2\r\n -\r\n");
    }
    void writesEachPlaceholder()
    {
        QFETCH(ExportTemplate, exportTemplate);
        QFETCH(QByteArray, expected);
        QCOMPARE(Exported(exportTemplate, TwoFrames()), expected);
    }

    void writesNumberForms_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("decimal said") << std::string("{w1:dec}") << QByteArray("513");
        // Worked: 513 is 0x201, and 16 is 0x10, padded to three digits as 0x010.
        QTest::newRow("word in hex, three digits at least") << std::string("{w1:hex} {w2:hex} {w3:hex}")
                                                            << QByteArray("0x201 0x010 0x000");
        // 16 written as ten binary digits, one for each LED of the word.
        QTest::newRow("word in binary, ten digits") << std::string("{w2:bin}") << QByteArray("0b0000010000");
        QTest::newRow("bytes in hex, two digits")
            << std::string("{bytes:hex}")
            << QByteArray("0x01, 0x02, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, "
                          "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02");
        QTest::newRow("bytes in binary, eight digits")
            << std::string("{bytes:bin}")
            << QByteArray("0b00000001, 0b00000010, 0b00010000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, "
                          "0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, "
                          "0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, 0b00000000, "
                          "0b00000000, 0b00000000, 0b00000010");
        QTest::newRow("words in hex") << std::string("{words:hex}")
                                      << QByteArray("0x201, 0x010, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, "
                                                    "0x000, 0x000, 0x000, 0x200");
        // Worked: 200 ms is 0xC8 and 0b11001000; n = 1 and count = 1 take a single digit with no
        // padding.
        QTest::newRow("duration and number as few digits as they need")
            << std::string("{ms:hex} {ms:bin} {n:hex} {count:bin}") << QByteArray("0xC8 0b11001000 0x1 0b1");
    }
    void writesNumberForms()
    {
        QFETCH(std::string, line);
        QFETCH(QByteArray, expected);
        // Only the first frame, so each expanded line appears once before its CR LF.
        const std::vector<SequenceFrame> first{TwoFrames().front()};
        QCOMPARE(Exported(FrameBlock({line}), first), expected + "\r\n");
    }

    void namesTheFaultWithLineAndColumn_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<TemplateBlock>("block");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("named");

        // Line and column count from 1 within the block: {mss} starts at the 8th character of the
        // block's second line.
        QTest::newRow("unknown placeholder")
            << FrameBlock({"{lines}", "Waitms {mss}"}) << TemplateBlock::Frame << 2 << 8 << "„{mss}“";
        // Words exist only from 1 to 12 and bytes from 1 to 24, and a leading zero is refused as
        // well.
        QTest::newRow("a word past column 12") << FrameBlock({"{w13}"}) << TemplateBlock::Frame << 1 << 1 << "„{w13}“";
        QTest::newRow("word 0") << FrameBlock({"{w0}"}) << TemplateBlock::Frame << 1 << 1 << "„{w0}“";
        QTest::newRow("a byte past the 24th") << FrameBlock({"{b25}"}) << TemplateBlock::Frame << 1 << 1 << "„{b25}“";
        // {between} belongs to the frame block; in the end block it is a fault.
        QTest::newRow("what stands between frames in the end")
            << ExportTemplate{{}, {"{n}"}, {"{between:,}"}} << TemplateBlock::End << 1 << 1 << "„{between:,}“";
        QTest::newRow("word with a leading zero") << FrameBlock({"{w01}"}) << TemplateBlock::Frame << 1 << 1 << "„{w01}“";
        // The column points at the opening brace: in "a {}" it is column 3.
        QTest::newRow("empty braces") << FrameBlock({"a {}"}) << TemplateBlock::Frame << 1 << 3 << "„{}“";
        // For an unknown form the reason names the form itself rather than the whole placeholder.
        QTest::newRow("unknown form") << FrameBlock({"{w3:oct}"}) << TemplateBlock::Frame << 1 << 1 << "„oct“";
        QTest::newRow("a form on the lines") << FrameBlock({"{lines:hex}"}) << TemplateBlock::Frame << 1 << 1
                                             << "„{lines:hex}“";
        QTest::newRow("brace never closed") << FrameBlock({"x", "Waitms {ms"}) << TemplateBlock::Frame << 2 << 8
                                            << "„{“";
        QTest::newRow("closing brace alone") << FrameBlock({"a } b"}) << TemplateBlock::Frame << 1 << 3 << "„}“";
        // Worked: ä, ö, ü and the space are four characters but seven bytes, so {x} is reported at
        // column 5.
        QTest::newRow("columns count characters, not bytes")
            << FrameBlock({"äöü {x}"}) << TemplateBlock::Frame << 1 << 5 << "„{x}“";
        // {count} may stand in the beginning but a frame's {ms} may not; the fault lies on the
        // block's second line.
        QTest::newRow("a frame's value in the beginning")
            << ExportTemplate{{"{count}", "{ms}"}, {"{n}"}, {}} << TemplateBlock::Beginning << 2 << 1 << "„{ms}“";
        QTest::newRow("a frame's words in the end")
            << ExportTemplate{{}, {"{n}"}, {"", "", "  {w1}"}} << TemplateBlock::End << 3 << 3 << "„{w1}“";
        // Only the first fault is reported: the frame block's first line comes before its second
        // line and before the end block.
        QTest::newRow("the first fault of several")
            << ExportTemplate{{"ok"}, {"{a}", "{b}"}, {"{c}"}} << TemplateBlock::Frame << 1 << 1 << "„{a}“";
    }
    void namesTheFaultWithLineAndColumn()
    {
        QFETCH(ExportTemplate, exportTemplate);
        QFETCH(TemplateBlock, block);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, named);

        // TemplateFaultOf judges the template alone, without frames; the export below must refuse
        // with the same fault.
        const std::optional<TemplateFault> fault = TemplateFaultOf(exportTemplate);
        QVERIFY(fault.has_value());
        QCOMPARE(fault->block, block);
        QCOMPARE(fault->line, line);
        QCOMPARE(fault->column, column);
        QVERIFY2(QString::fromStdString(fault->reason).contains(named), fault->reason.c_str());

        const TemplateExport exported = ExportWithTemplate(exportTemplate, TwoFrames());
        QVERIFY(!exported.ok);
        QCOMPARE(exported.fault, *fault);
        const QString text = QString::fromStdString(TemplateFaultText(*fault));
        // The fault text carries the line and the column in its German wording.
        QVERIFY2(text.contains(QStringLiteral("Zeile %1, Spalte %2:").arg(line).arg(column)), qPrintable(text));
    }

    // The size is reckoned before the export is written: an export of exactly
    // the bound is written whole, one a byte larger not at all.
    void refusesAnExportPastItsBound_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");

        QTest::newRow("program lines") << FrameBlock({"{lines}", "Waitms {ms}"});
        QTest::newRow("every number form")
            << ExportTemplate{{"// {count} {count:hex} {count:bin}"},
                              {"{n} {n:hex} {n:bin} {ms} {ms:hex} {ms:bin}", "{w1} {w7:hex} {w12:bin}",
                               "{words} {words:hex} {words:bin}", "{bytes} {bytes:hex} {bytes:bin}"},
                              {"// Ende {count:bin}", ""}};
        QTest::newRow("one placeholder many times") << FrameBlock({"{w3:hex}{w3:hex}{w3:hex},{lines}{lines}"});
        QTest::newRow("text alone, braces and umlauts") << ExportTemplate{{"Größe {{"}, {"}} ä"}, {"Ende"}};
        QTest::newRow("only a beginning and an end") << ExportTemplate{{"{count}"}, {}, {"{count:hex}"}};
        QTest::newRow("single bytes and what stands between frames")
            << FrameBlock({"{b1:hex} {b24:bin}{between:, }", "{between:-}", "{between}"});
    }
    void refusesAnExportPastItsBound()
    {
        QFETCH(ExportTemplate, exportTemplate);
        // 120 frames of varied values; the size of the unbounded export then serves as the exact
        // bound.
        const std::vector<SequenceFrame> frames = VariedFrames(120);
        const TemplateExport whole = ExportWithTemplate(exportTemplate, frames, NoBound);
        QVERIFY(whole.ok);
        const std::size_t size = whole.text.size();

        // At exactly the bound the export is written and equals the unbounded one.
        const TemplateExport atTheBound = ExportWithTemplate(exportTemplate, frames, size);
        QVERIFY(atTheBound.ok);
        QCOMPARE(atTheBound.text, whole.text);

        // One byte less: refused as too large, with no text at all.
        const TemplateExport past = ExportWithTemplate(exportTemplate, frames, size - 1);
        QVERIFY(!past.ok);
        QVERIFY(past.tooLarge);
        QVERIFY(past.text.empty());
        const QString refusal = QString::fromStdString(ExportRefusalText(past, size - 1));
        // The refusal states the bound with German digit grouping, as QLocale writes it, for
        // example 1.000 for a thousand.
        QVERIFY2(refusal.contains(QStringLiteral("größer als %1 Byte").arg(QLocale(QLocale::German).toString(qulonglong{size - 1}))), qPrintable(refusal));
    }

    // 10 000 frames of 200 times their program lines would be some 300 MB:
    // refused at once, by the bound's own name.
    void theBoundOfEveryExportIs256MiB()
    {
        // One template line holding {lines} 200 times.
        const std::string line = [] {
            std::string repeated;
            for (int times = 0; times < 200; ++times)
                repeated += "{lines}";
            return repeated;
        }();
        // SequenceMaxFrames default frames suffice, since only the size of the export matters
        // here.
        const std::vector<SequenceFrame> frames(SequenceMaxFrames);
        const TemplateExport refused = ExportWithTemplate(FrameBlock({line}), frames);
        QVERIFY(!refused.ok);
        QVERIFY(refused.tooLarge);
        QVERIFY(refused.text.empty());
        const QString text = QString::fromStdString(ExportRefusalText(refused));
        QCOMPARE(text, QStringLiteral("Der Export wäre größer als 256 MiB und wird nicht geschrieben; so viel nimmt "
                                      "kein Programm der Platine auf."));
        // ExportTooLargeText gives the same text as a refusal made under the default bound.
        QCOMPARE(QString::fromStdString(ExportTooLargeText()), text);

        // A broken template is named by its fault, not by the bound.
        const TemplateExport broken = ExportWithTemplate(FrameBlock({line + "{x}"}), frames);
        // The fault comes first: this template would also pass the bound, yet it is not marked
        // tooLarge, and the refusal names {x}.
        QVERIFY(!broken.tooLarge);
        QVERIFY(QString::fromStdString(ExportRefusalText(broken)).contains(QStringLiteral("„{x}“")));
    }

    void namesSizesAsPeopleReadThem_data()
    {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        // Whole MiB are written as MiB and whole KiB as KiB; anything else is written in bytes
        // with German grouping.
        QTest::newRow("the export's bound") << qulonglong{ExportMaxBytes} << QStringLiteral("256 MiB");
        QTest::newRow("a mebibyte") << qulonglong{1024 * 1024} << QStringLiteral("1 MiB");
        QTest::newRow("kibibytes") << qulonglong{3 * 1024} << QStringLiteral("3 KiB");
        QTest::newRow("bytes") << qulonglong{1000} << QStringLiteral("1.000 Byte");
        // One byte past a MiB is no longer whole, so the size is written as 1.048.577 Byte.
        QTest::newRow("past a mebibyte, not whole") << qulonglong{1024 * 1024 + 1} << QStringLiteral("1.048.577 Byte");
        // Past 1000 MiB the unit stays MiB, with grouping: 1.025 MiB.
        QTest::newRow("a thousand mebibytes and more") << qulonglong{1025} * 1024 * 1024 << QStringLiteral("1.025 MiB");
    }
    void namesSizesAsPeopleReadThem()
    {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SizeText(bytes)), text);
    }

    // The preview's start is the whole export's start, cut at a line end or
    // at a character, and says whether anything follows.
    void writesOnlyTheStartAPreviewShows_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<qulonglong>("mostLines");
        QTest::addColumn<qulonglong>("mostBytes");
        QTest::addColumn<bool>("cut");

        // Each frame writes 12 program lines and one Waitms line, 13 in all.
        const ExportTemplate lines = FrameBlock({"{lines}", "Waitms {ms}"});
        QTest::newRow("the first 1000 lines") << lines << qulonglong{1000} << qulonglong{NoBound} << true;
        // Worked: 100 frames of 13 lines make 1300 line ends, so a bound of 1300 takes the whole
        // export and 1299 cuts it.
        QTest::newRow("all lines, no more than the bound") << lines << qulonglong{13 * 100} << qulonglong{NoBound}
                                                           << false;
        QTest::newRow("one line past the bound") << lines << qulonglong{13 * 100 - 1} << qulonglong{NoBound} << true;
        // A bound of 4321 bytes cuts well before 1000 lines are reached.
        QTest::newRow("the bytes") << lines << qulonglong{1000} << qulonglong{4321} << true;
        // Wide lines reach 2000 bytes long before 1000 lines.
        QTest::newRow("long lines, by their bytes")
            << FrameBlock({"{words:bin} "}) << qulonglong{1000} << qulonglong{2000} << true;
        // Each umlaut takes two bytes, so a bound of 8 bytes can fall inside one; the start must
        // stop before that character.
        QTest::newRow("never inside a character")
            << ExportTemplate{{"ä"}, {"ö{n}ü"}, {}} << qulonglong{1000} << qulonglong{8} << true;
    }
    void writesOnlyTheStartAPreviewShows()
    {
        QFETCH(ExportTemplate, exportTemplate);
        QFETCH(qulonglong, mostLines);
        QFETCH(qulonglong, mostBytes);
        QFETCH(bool, cut);

        const std::vector<SequenceFrame> frames = VariedFrames(100);
        const std::string whole = ExportWithTemplate(exportTemplate, frames, NoBound).text;
        // ExportStartWithTemplate writes only the start, which must equal the whole export cut by
        // StartOf.
        const ExportStart start = ExportStartWithTemplate(exportTemplate, frames, mostLines, mostBytes);
        QCOMPARE(start.cut, cut);
        QCOMPARE(start, StartOf(whole, mostLines, mostBytes));
        QVERIFY(whole.starts_with(start.text));
        QVERIFY(start.text.size() <= mostBytes);
        QVERIFY(static_cast<qulonglong>(std::count(start.text.begin(), start.text.end(), '\n')) <= mostLines);
        if (!cut)
            QCOMPARE(start.text, whole);
        // Cut only where a character ends.
        QVERIFY(QString::fromUtf8(start.text).toUtf8().toStdString() == start.text);
    }

    void aStartCutShortByLinesOrBytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qulonglong>("mostLines");
        QTest::addColumn<qulonglong>("mostBytes");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("cut");

        QTest::newRow("whole") << QByteArray("a\nb\n") << qulonglong{2} << qulonglong{10} << QByteArray("a\nb\n")
                               << false;
        // The line bound cuts after the last line end it allows, so "c" is dropped.
        QTest::newRow("up to the last line end taken") << QByteArray("a\nb\nc") << qulonglong{2} << qulonglong{10}
                                                       << QByteArray("a\nb\n") << true;
        // A byte bound of exactly the text's length takes it all, so nothing is cut.
        QTest::newRow("exactly the bytes") << QByteArray("abcd") << qulonglong{5} << qulonglong{4}
                                           << QByteArray("abcd") << false;
        QTest::newRow("a byte past them") << QByteArray("abcde") << qulonglong{5} << qulonglong{4}
                                          << QByteArray("abcd") << true;
        // The last two bytes form one character; with only 3 bytes allowed it is dropped whole,
        // which leaves "ab".
        QTest::newRow("a character kept whole or not at all")
            << QByteArray("ab\xc3\xa4") << qulonglong{5} << qulonglong{3} << QByteArray("ab") << true;
        // A line bound of 0 allows not even a line that has no end.
        QTest::newRow("no lines at all") << QByteArray("x") << qulonglong{0} << qulonglong{10} << QByteArray()
                                         << true;
        // Empty text under zero bounds is not cut, since nothing was left out.
        QTest::newRow("nothing") << QByteArray() << qulonglong{0} << qulonglong{0} << QByteArray() << false;
    }
    void aStartCutShortByLinesOrBytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(qulonglong, mostLines);
        QFETCH(qulonglong, mostBytes);
        QFETCH(QByteArray, start);
        QFETCH(bool, cut);
        const ExportStart taken = StartOf(text.toStdString(), mostLines, mostBytes);
        QCOMPARE(QByteArray::fromStdString(taken.text), start);
        QCOMPARE(taken.cut, cut);
    }

    // A preview asked to stop writes no further, however long the export.
    void aStartAskedToStopEndsEarly()
    {
        std::stop_source stop;
        // The stop is requested before the call, so the preview must check the token before it
        // writes even the first frame.
        stop.request_stop();
        const std::vector<SequenceFrame> frames(SequenceMaxFrames);
        const ExportStart start = ExportStartWithTemplate(FrameBlock({"{lines}"}), frames, NoBound, NoBound,
                                                          stop.get_token());
        QVERIFY(start.text.empty());
    }

    void aSoundTemplateHasNoFault()
    {
        // A sound template: {count} and doubled braces in the beginning and the end, and every
        // kind of frame placeholder in the frame block.
        QVERIFY(!TemplateFaultOf({{"{count} {{x}}"}, {"{n} {ms} {w12:bin} {words:hex} {bytes} {lines}"}, {"}}"}}));
    }

    void anExportLineBecomesTheFrameBlock_data()
    {
        QTest::addColumn<std::string>("exportLine");
        QTest::addColumn<QByteArray>("afterFirstFrame");

        QTest::newRow("duration") << std::string("Waitms {ms}") << QByteArray("Waitms 200");
        QTest::newRow("number") << std::string("' Bild {n}") << QByteArray("' Bild 1");
        QTest::newRow("empty: a blank line") << std::string() << QByteArray();
        // An export line keeps its other braces as text, so unknown names and stray braces are no
        // fault; only {ms} and {n} are replaced, and "{{ms}}" gives "{200}".
        QTest::newRow("other braces stay braces") << std::string("x = {a} }{ {{ms}}") << QByteArray("x = {a} }{ {200}");
        // An unclosed brace passes through as text too.
        QTest::newRow("an unclosed one too") << std::string("{ms") << QByteArray("{ms");
    }
    void anExportLineBecomesTheFrameBlock()
    {
        QFETCH(std::string, exportLine);
        QFETCH(QByteArray, afterFirstFrame);

        // TemplateOfExportLine makes a frame block of the frame's program lines followed by the
        // export line.
        const ExportTemplate exportTemplate = TemplateOfExportLine(exportLine);
        QVERIFY(!TemplateFaultOf(exportTemplate));
        const std::vector<SequenceFrame> first{TwoFrames().front()};
        // Worked: one frame writes its program lines, CR LF, then the expanded line and CR LF; an
        // empty export line therefore gives a blank line.
        QCOMPARE(Exported(exportTemplate, first),
                 QByteArray::fromStdString(BuildProgramLines(first.front().pattern)) + "\r\n" + afterFirstFrame +
                     "\r\n");
        // The line as the sequence's program lines write it after a frame.
        QCOMPARE(QByteArray::fromStdString(ExportLineAfter(exportLine, 1, 200)), afterFirstFrame);
    }

    void aSequenceWithoutItsOwnTemplateTakesItsExportLine()
    {
        Sequence sequence;
        sequence.exportLine = "Waitms {ms}";
        // With no template of its own, TemplateOf derives one from the export line.
        QCOMPARE(TemplateOf(sequence), TemplateOfExportLine("Waitms {ms}"));
        const ExportTemplate own{{"a"}, {"{n}"}, {}};
        sequence.exportTemplate = own;
        // Once set, the sequence's own template is used instead of the export line.
        QCOMPARE(TemplateOf(sequence), own);
    }

    void readsBlocksAsTyped_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("lines");

        // Empty text gives no lines at all, not a single empty one.
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line") << QByteArray("{lines}") << QStringList{"{lines}"};
        // A final line end starts no empty last line.
        QTest::newRow("a last line end starts no line") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // LF, CR LF and a lone CR each end a line.
        QTest::newRow("CR LF and CR") << QByteArray("a\r\nb\rc") << QStringList{"a", "b", "c"};
        // Blank lines inside the text are kept.
        QTest::newRow("blank lines kept") << QByteArray("\n\nx") << QStringList{"", "", "x"};
    }
    void readsBlocksAsTyped()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, lines);
        QStringList read;
        for (const std::string& line : TemplateLines(typed.toStdString()))
            read.append(QString::fromStdString(line));
        QCOMPARE(read, lines);
    }
};

// Runs without any application object.
QTEST_APPLESS_MAIN(TemplateExportTest)
#include "test_templateexport.moc"
