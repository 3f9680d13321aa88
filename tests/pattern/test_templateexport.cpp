#include "PatternWith.h"
#include "ProgramLines.h"
#include "TemplateExport.h"

#include <QTest>

Q_DECLARE_METATYPE(ExportTemplate)
Q_DECLARE_METATYPE(TemplateBlock)

namespace {

// Frame 1: LEDs 1, 10, 15 and 120 (words 513, 16, 0 ... 0, 512) for 200 ms;
// frame 2: all on (1023 each) for 40 ms.
std::vector<SequenceFrame> TwoFrames()
{
    return {{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 40}};
}

ExportTemplate FrameBlock(std::vector<std::string> frame)
{
    return {{}, std::move(frame), {}};
}

QByteArray Exported(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames)
{
    const TemplateExport exported = ExportWithTemplate(exportTemplate, frames);
    if (!exported.ok)
        return "fault: " + QByteArray::fromStdString(TemplateFaultText(exported.fault));
    return QByteArray::fromStdString(exported.text);
}

} // namespace

class TemplateExportTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachPlaceholder_data()
    {
        QTest::addColumn<ExportTemplate>("exportTemplate");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("number and duration") << FrameBlock({"{n}: {ms}"}) << QByteArray("1: 200\r\n2: 40\r\n");
        QTest::newRow("count everywhere")
            << ExportTemplate{{"{count} Bilder"}, {"{n}/{count}"}, {"Ende nach {count}"}}
            << QByteArray("2 Bilder\r\n1/2\r\n2/2\r\nEnde nach 2\r\n");
        QTest::newRow("first, second and last word")
            << FrameBlock({"{w1} {w2} {w12}"}) << QByteArray("513 16 512\r\n1023 1023 1023\r\n");
        QTest::newRow("all words") << FrameBlock({"[{words}]"})
                                   << QByteArray("[513, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512]\r\n"
                                                 "[1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, "
                                                 "1023, 1023]\r\n");
        QTest::newRow("bytes as a .LED file holds them")
            << ExportTemplate{{}, {"{bytes}"}, {}}
            << QByteArray("1, 2, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2\r\n"
                          "255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 255, 3, "
                          "255, 3, 255, 3\r\n");
        QTest::newRow("program lines")
            << FrameBlock({"{lines}", "Waitms {ms}"})
            << QByteArray::fromStdString(BuildProgramLines(PatternWith({1, 10, 15, 120})) + "\r\nWaitms 200\r\n" +
                                         BuildProgramLines(AllOn()) + "\r\nWaitms 40\r\n");
        QTest::newRow("braces themselves") << FrameBlock({"{{{n}}} }}{{"}) << QByteArray("{1} }{\r\n{2} }{\r\n");
        QTest::newRow("a line without placeholders, and an empty one")
            << FrameBlock({"-", ""}) << QByteArray("-\r\n\r\n-\r\n\r\n");
        QTest::newRow("no block for the frames") << ExportTemplate{{"a"}, {}, {"b"}} << QByteArray("a\r\nb\r\n");
        QTest::newRow("umlauts pass as they are") << FrameBlock({"Größe {n}"})
                                                  << QByteArray("Größe 1\r\nGröße 2\r\n");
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
        QTest::newRow("word in hex, three digits at least") << std::string("{w1:hex} {w2:hex} {w3:hex}")
                                                            << QByteArray("0x201 0x010 0x000");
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
        QTest::newRow("duration and number as few digits as they need")
            << std::string("{ms:hex} {ms:bin} {n:hex} {count:bin}") << QByteArray("0xC8 0b11001000 0x1 0b1");
    }
    void writesNumberForms()
    {
        QFETCH(std::string, line);
        QFETCH(QByteArray, expected);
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

        QTest::newRow("unknown placeholder")
            << FrameBlock({"{lines}", "Waitms {mss}"}) << TemplateBlock::Frame << 2 << 8 << "„{mss}“";
        QTest::newRow("a word past column 12") << FrameBlock({"{w13}"}) << TemplateBlock::Frame << 1 << 1 << "„{w13}“";
        QTest::newRow("word 0") << FrameBlock({"{w0}"}) << TemplateBlock::Frame << 1 << 1 << "„{w0}“";
        QTest::newRow("word with a leading zero") << FrameBlock({"{w01}"}) << TemplateBlock::Frame << 1 << 1 << "„{w01}“";
        QTest::newRow("empty braces") << FrameBlock({"a {}"}) << TemplateBlock::Frame << 1 << 3 << "„{}“";
        QTest::newRow("unknown form") << FrameBlock({"{w3:oct}"}) << TemplateBlock::Frame << 1 << 1 << "„oct“";
        QTest::newRow("a form on the lines") << FrameBlock({"{lines:hex}"}) << TemplateBlock::Frame << 1 << 1
                                             << "„{lines:hex}“";
        QTest::newRow("brace never closed") << FrameBlock({"x", "Waitms {ms"}) << TemplateBlock::Frame << 2 << 8
                                            << "„{“";
        QTest::newRow("closing brace alone") << FrameBlock({"a } b"}) << TemplateBlock::Frame << 1 << 3 << "„}“";
        QTest::newRow("columns count characters, not bytes")
            << FrameBlock({"äöü {x}"}) << TemplateBlock::Frame << 1 << 5 << "„{x}“";
        QTest::newRow("a frame's value in the beginning")
            << ExportTemplate{{"{count}", "{ms}"}, {"{n}"}, {}} << TemplateBlock::Beginning << 2 << 1 << "„{ms}“";
        QTest::newRow("a frame's words in the end")
            << ExportTemplate{{}, {"{n}"}, {"", "", "  {w1}"}} << TemplateBlock::End << 3 << 3 << "„{w1}“";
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
        QVERIFY2(text.contains(QStringLiteral("Zeile %1, Spalte %2:").arg(line).arg(column)), qPrintable(text));
    }

    void aSoundTemplateHasNoFault()
    {
        QVERIFY(!TemplateFaultOf({{"{count} {{x}}"}, {"{n} {ms} {w12:bin} {words:hex} {bytes} {lines}"}, {"}}"}}));
    }

    void anExportLineBecomesTheFrameBlock_data()
    {
        QTest::addColumn<std::string>("exportLine");
        QTest::addColumn<QByteArray>("afterFirstFrame");

        QTest::newRow("duration") << std::string("Waitms {ms}") << QByteArray("Waitms 200");
        QTest::newRow("number") << std::string("' Bild {n}") << QByteArray("' Bild 1");
        QTest::newRow("empty: a blank line") << std::string() << QByteArray();
        QTest::newRow("other braces stay braces") << std::string("x = {a} }{ {{ms}}") << QByteArray("x = {a} }{ {200}");
        QTest::newRow("an unclosed one too") << std::string("{ms") << QByteArray("{ms");
    }
    void anExportLineBecomesTheFrameBlock()
    {
        QFETCH(std::string, exportLine);
        QFETCH(QByteArray, afterFirstFrame);

        const ExportTemplate exportTemplate = TemplateOfExportLine(exportLine);
        QVERIFY(!TemplateFaultOf(exportTemplate));
        const std::vector<SequenceFrame> first{TwoFrames().front()};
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
        QCOMPARE(TemplateOf(sequence), TemplateOfExportLine("Waitms {ms}"));
        const ExportTemplate own{{"a"}, {"{n}"}, {}};
        sequence.exportTemplate = own;
        QCOMPARE(TemplateOf(sequence), own);
    }

    void readsBlocksAsTyped_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line") << QByteArray("{lines}") << QStringList{"{lines}"};
        QTest::newRow("a last line end starts no line") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF and CR") << QByteArray("a\r\nb\rc") << QStringList{"a", "b", "c"};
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

QTEST_APPLESS_MAIN(TemplateExportTest)
#include "test_templateexport.moc"
