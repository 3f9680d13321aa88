// The export and the pictures without a window, each case a process of its
// own with no display: the text or file byte for byte as the window's own
// code writes it, and every wrong use with its status.
#include "CompactExport.h"
#include "Encoding.h"
#include "ExportFormats.h"
#include "FileBytes.h"
#include "PatternFile.h"
#include "PatternWith.h"
#include "PictureExport.h"
#include "SequenceFile.h"
#include "TemplateExport.h"
#include "TemplateFile.h"
#include "export/NamedTemplates.h"

#include <QDir>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one child run. When the child does not finish normally it stays at exitCode -1 with
// both streams empty, so any comparison against an expected status or text then fails.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No platform and no display of any kind, so that a run which started the
// GUI fails.
Finished Run(const QStringList& arguments)
{
    // Starts from the test process's own environment and drops only the three display variables.
    // The child therefore still gets XDG_CONFIG_HOME, which initTestCase sets before any data
    // function calls Run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The program started is the path in ZELVAN_EXECUTABLE.
    process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
    // waitForFinished takes milliseconds, so a child gets 60 seconds. A child still running after
    // that, or one that crashed, gives back the default Finished instead of partial output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// LED numbers are 1-based: Lit({1, 10}) sets indices 0 and 9. Callers pass numbers from 1 up to
// the pattern's size.
LedPattern Lit(std::initializer_list<int> leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}

// Two frames: LEDs 1, 10, 15 and 120 for 250, then LED 60 for 40, with the export line "Waitms
// {ms}". Every expected output in this file is derived from this value by the library code, never
// spelled out by hand.
const Sequence Two{{{Lit({1, 10, 15, 120}), 250}, {Lit({60}), 40}}, "Waitms {ms}"};
// Head, per-frame line and tail of a template. It is used as a file, as a sequence's own template
// and as a named template kept in the settings.
const ExportTemplate Words{{"// {count}"}, {"{n} {ms}: {words:hex}"}, {"// Ende"}};

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

// Each case runs the real program with Run and compares its standard output, standard error, exit
// status or written file with what the library code linked into this test produces for the same
// input.
class ExportCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Paths inside folder_, all set once in initTestCase and only read afterwards by the data
    // functions and the cases.
    QString sequence_;
    QString pattern_;
    QString template_;
    QString brokenTemplate_;
    QString refused_;
    QString longSequence_;
    QString heavyTemplate_;
    QString program_;
    QString brokenProgram_;
    QString withTemplate_;

    // Every path lies inside the temporary folder, which is removed with the test object, so files
    // left by one case can still be seen by later ones.
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        sequence_ = Path("folge.LEDS");
        pattern_ = Path("muster.LED");
        template_ = Path("worte.vorlage");
        brokenTemplate_ = Path("kaputt.vorlage");
        refused_ = Path("kaputt.LEDS");
        // The files written here are the inputs; their contents come from the same values (Two,
        // Words) that the expected outputs are computed from.
        QVERIFY(WriteSequenceFile(sequence_, Two).ok);
        QVERIFY(WritePatternFile(pattern_, EncodePattern(Lit({1, 10, 15, 120})).byteList).ok);
        // TemplateBytes turns Words into file text, so the program reads back the very template
        // the expected text is built from.
        WriteBytes(template_, QByteArray::fromStdString(TemplateBytes(Words)));
        // The fourth CRLF line is "| {mss}". Its brace sits in column 3 after "| ", which is why
        // refuses expects "Zeile 4, Spalte 3" for this file.
        WriteBytes(brokenTemplate_, "Vorlage Anfang:\r\nVorlage je Bild:\r\n| {lines}\r\n| {mss}\r\nVorlage Ende:\r\n");
        // A header line alone. The text expected for it is taken from ReadSequenceFile itself at
        // the "a refused sequence" row.
        WriteBytes(refused_, "Zelvan-Bildfolge 1\r\n");
        // 10 000 frames through 200 times their program lines: some 300 MB.
        longSequence_ = Path("lang.LEDS");
        heavyTemplate_ = Path("schwer.vorlage");
        Sequence longSequence;
        // Every frame lights LED 1 for 100, so the size of the export comes only from the frame
        // count and the heavy template.
        longSequence.frames.assign(SequenceMaxFrames, SequenceFrame{Lit({1}), 100});
        QVERIFY(WriteSequenceFile(longSequence_, longSequence).ok);
        std::string programLines;
        for (int times = 0; times < 200; ++times)
            programLines += "{lines}";
        WriteBytes(heavyTemplate_, QByteArray::fromStdString(TemplateBytes(ExportTemplate{{}, {programLines}, {}})));

        // The frames of Two as a program for the board, in a loop.
        program_ = Path("programm.bas");
        // The frame lines of Two wrapped in two more lines. programConverts expects exactly two
        // lines passed over for this file.
        WriteBytes(program_, "Do\r\n" + Bytes(SequenceProgramLines(Two)) + "Loop\r\n");
        brokenProgram_ = Path("kaputt.bas");
        // Its third line is the one refuses and failedOutputKeepsTheOldFile expect to be reported
        // ("Zeile 3").
        WriteBytes(brokenProgram_, "Leds(1) = 1\r\nWaitms 10\r\nLeds(1) = 1024\r\n");
        withTemplate_ = Path("eigen.LEDS");
        // Two with Words as its own template. For this file "Folge" gives the Words export, while
        // sequence_ gives the one from its export line.
        Sequence own = Two;
        own.exportTemplate = Words;
        QVERIFY(WriteSequenceFile(withTemplate_, own).ok);

        // A template kept in the window under a name, in the settings the
        // program reads.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path("einstellungen")));
        // Set before Keep so the template is stored under these names. The child inherits
        // XDG_CONFIG_HOME through Run and so can find "Wörter" as a format name.
        QCoreApplication::setOrganizationName(QStringLiteral("Zelvan"));
        QCoreApplication::setApplicationName(QStringLiteral("zelvan"));
        // "Wörter" then appears last in the list of known names in the unknown-format message, and
        // programConverts exports through it.
        NamedTemplates().Keep(QStringLiteral("Wörter"), Words);
    }

    void exports_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");

        // The C-array text expected for the pattern file is that of a one-frame sequence whose
        // first frame carries the file's LEDs.
        Sequence pattern;
        pattern.frames.front().pattern = Lit({1, 10, 15, 120});
        QTest::newRow("a sequence as JSON") << QStringList{"--export", "JSON", sequence_}
                                            << Bytes(ExportText(ExportFormat::Json, Two));
        QTest::newRow("a pattern as C, the name in other letters, value after =")
            << QStringList{"--export=c-array", pattern_} << Bytes(ExportText(ExportFormat::CArray, pattern));
        QTest::newRow("Arduino") << QStringList{"--export", "Arduino", sequence_}
                                 << Bytes(ExportText(ExportFormat::Arduino, Two));
        // Here the expected bytes are a second run of the program with --print-lines, so the two
        // command forms are checked against each other rather than against a library call.
        QTest::newRow("the program lines, as --print-lines gives them")
            << QStringList{"--export", "Programmzeilen", sequence_} << Run({"--print-lines", sequence_}).out;
        QTest::newRow("through a template file") << QStringList{"--export", template_, sequence_}
                                                 << Bytes(ExportWithTemplate(Words, Two.frames).text);
        QTest::newRow("compact C") << QStringList{"--export", "C-Array", "--kompakt", sequence_}
                                   << Bytes(CompactExportText(Two, false));
        QTest::newRow("compact Arduino, the name in other letters")
            << QStringList{"--kompakt", "--export=arduino", sequence_} << Bytes(CompactExportText(Two, true));
        // "--" ends the options, so whatever follows is taken as the file even though it stands
        // after the format.
        QTest::newRow("the file after a lone --") << QStringList{"--export", "Python", "--", sequence_}
                                                  << Bytes(ExportText(ExportFormat::Python, Two));
    }
    void exports()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const Finished run = Run(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
        // If a Run in the data function had failed, expected would be empty and the empty output
        // would still compare equal, so an empty expectation is rejected.
        QVERIFY(!expected.isEmpty());
    }

    void writesPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");

        // Name under which the library writes the reference picture for each row.
        const QString reference = Path("reference");
        // Reads the reference back and deletes it so the next row can reuse the name. A failed
        // write yields empty bytes, which writesPictures rejects at its first check.
        const auto written = [&](const WriteOutcome& outcome) {
            const QByteArray bytes = outcome.ok ? FileBytes(reference) : QByteArray();
            QFile::remove(reference);
            return bytes;
        };
        QTest::newRow("the sequence as GIF") << QStringList{"--gif"} << sequence_
                                             << written(WriteAnimationGif(reference, Two.frames, 1));
        QTest::newRow("the sequence as GIF at 3x") << QStringList{"--scale", "3", "--gif"} << sequence_
                                                   << written(WriteAnimationGif(reference, Two.frames, 3));
        QTest::newRow("a pattern as PNG at 2x") << QStringList{"--png", "--scale=2"} << pattern_
                                                << written(WriteBoardPng(reference, Lit({1, 10, 15, 120}), 2));
        QTest::newRow("a sequence's first frame as PNG") << QStringList{"--png"} << sequence_
                                                         << written(WriteBoardPng(reference, Two.frames[0].pattern, 1));
    }
    void writesPictures()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        QVERIFY(!expected.isEmpty());

        // The picture's name is the value of --gif or --png, wherever it stands.
        const QString picture = Path("bild");
        QStringList arguments = options;
        // indexOf gives -1 for the option that is absent, so max picks the one present. For
        // example, {"--png", "--scale=2"} becomes {"--png", bild, "--scale=2"}.
        const qsizetype at = std::max(arguments.indexOf("--gif"), arguments.indexOf("--png"));
        arguments.insert(at + 1, picture);
        // The input file always goes last, after the picture's name and the other options.
        const Finished run = Run(arguments + QStringList{file});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The picture must match the library's file byte for byte, including the scale given in
        // either "--scale 3" or "--scale=2" form.
        QCOMPARE(FileBytes(picture), expected);
        // Removed so the next row starts without a picture of that name.
        QFile::remove(picture);
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Across the rows, a wrong use of options exits with 2, and an input or output that cannot
        // be read, parsed or written exits with 1.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errHolds");

        // A shared prefix for no file, two files and two formats. Each is checked by containment
        // only.
        const QString exportUse = QStringLiteral("Zu --export gehören ein Format und genau eine");
        // The list of known names ends with "Wörter", the template kept in initTestCase.
        QTest::newRow("an unknown format, the names there are listed")
            << QStringList{"--export", "Phyton", sequence_} << 2
            << QStringLiteral("Das Format „Phyton“ gibt es nicht, auch keine Vorlage dieses Namens; bekannt sind "
                              "Programmzeilen, Byte-Liste, C-Array, Arduino, Python, JSON, Folge und Wörter.");
        QTest::newRow("no file") << QStringList{"--export", "JSON"} << 2 << exportUse;
        QTest::newRow("two files") << QStringList{"--export", "JSON", sequence_, pattern_} << 2 << exportUse;
        QTest::newRow("two formats") << QStringList{"--export", "JSON", "--export", "Python", sequence_} << 2
                                     << exportUse;
        QTest::newRow("an output for a picture") << QStringList{"--png", Path("x.png"), "-o", Path("x.txt"), pattern_}
                                                 << 2 << QStringLiteral("--output gilt nur für --export und --print-lines.");
        QTest::newRow("two outputs") << QStringList{"--export", "JSON", "-o", Path("x.txt"), "--output", Path("y.txt"),
                                                    sequence_}
                                     << 2 << QStringLiteral("Zu --output gehört genau ein Dateiname.");
        // The row expects status 1 and names the failing line of the program.
        QTest::newRow("a broken program, naming its line")
            << QStringList{"--export", "JSON", brokenProgram_} << 1 << QStringLiteral("Zeile 3");
        QTest::newRow("export and GIF at once") << QStringList{"--export", "JSON", "--gif", Path("x.gif"), sequence_}
                                                << 2 << QStringLiteral("Nur eine der Optionen");
        QTest::newRow("a scale of 9") << QStringList{"--gif", Path("x.gif"), "--scale", "9", sequence_} << 2
                                      << QStringLiteral("von 1 bis 8");
        QTest::newRow("a scale that is no number") << QStringList{"--png", Path("x.png"), "--scale", "2x", pattern_}
                                                   << 2 << QStringLiteral("von 1 bis 8");
        QTest::newRow("a scale without a picture") << QStringList{"--export", "JSON", "--scale", "2", sequence_} << 2
                                                   << QStringLiteral("--scale gilt nur");
        const QString compactOnly = QStringLiteral("--kompakt gilt nur für --export C-Array und --export Arduino.");
        QTest::newRow("JSON compact") << QStringList{"--export", "JSON", "--kompakt", sequence_} << 2 << compactOnly;
        QTest::newRow("a template compact") << QStringList{"--kompakt", "--export", template_, sequence_} << 2
                                            << compactOnly;
        QTest::newRow("a GIF compact") << QStringList{"--gif", Path("x.gif"), "--kompakt", sequence_} << 2
                                       << compactOnly;
        QTest::newRow("a GIF without its file") << QStringList{"--gif", Path("x.gif")} << 2
                                                << QStringLiteral("Zu --gif gehören der Name des Bildes");
        // The expected text comes from ReadSequenceFile, so the row follows whatever wording that
        // reader uses.
        QTest::newRow("a missing file") << QStringList{"--export", "JSON", Path("fehlt.LEDS")} << 1
                                        << ReadSequenceFile(Path("fehlt.LEDS")).message;
        QTest::newRow("a refused sequence") << QStringList{"--gif", Path("x.gif"), refused_} << 1
                                            << ReadSequenceFile(refused_).message;
        QTest::newRow("a broken template") << QStringList{"--export", brokenTemplate_, sequence_} << 1
                                           << QStringLiteral("Zeile 4, Spalte 3: Unbekannter Platzhalter „{mss}“");
        // Besides the message, refuses checks that standard output stays empty, so nothing of the
        // oversized text reaches it.
        QTest::newRow("an export past its bound, nothing of it written")
            << QStringList{"--export", heavyTemplate_, longSequence_} << 1
            << QStringLiteral("Der Export wäre größer als 256 MiB und wird nicht geschrieben");
        QTest::newRow("a picture into a missing folder")
            << QStringList{"--png", Path("fehlt/x.png"), pattern_} << 1 << QStringLiteral("kann nicht geschrieben werden");
    }
    void refuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errHolds);
        const Finished run = Run(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        // The whole standard error is passed as the failure message, so a mismatch shows what the
        // program said.
        QVERIFY2(QString::fromUtf8(run.err).contains(errHolds), run.err.constData());
        // A wrong use is one line, not the whole help.
        if (exitCode == 2) {
            // A status of 2 allows exactly one line of error text, and that line ends with the
            // pointer to --help.
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY2(run.err.endsWith(" Mehr mit zelvan --help\n"), run.err.constData());
        }
        // None of the output names used in the rows exist after a refused run.
        for (const char* name : {"x.gif", "x.png", "x.txt", "y.txt"})
            QVERIFY(!QFile::exists(Path(name)));
    }

    // The output goes into the file --output names, nothing to standard
    // output; a file already there is replaced whole.
    void writesIntoTheOutputFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        // -o stands last and the output path is appended by writesIntoTheOutputFile, so the option
        // gets its value from the next argument.
        QTest::newRow("an export, -o") << QStringList{"--export", "JSON", sequence_, "-o"}
                                       << Bytes(ExportText(ExportFormat::Json, Two));
        QTest::newRow("the program lines, --output") << QStringList{"--print-lines", sequence_, "--output"}
                                                     << Run({"--print-lines", sequence_}).out;
        // "folge" in small letters selects the "Folge" template. Two has no own template, so the
        // expectation comes from TemplateOf(Two).
        QTest::newRow("through the sequence's template, named in small letters")
            << QStringList{"--export", "folge", sequence_, "--output"}
            << Bytes(ExportWithTemplate(TemplateOf(Two), Two.frames).text);
    }
    void writesIntoTheOutputFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        QVERIFY(!expected.isEmpty());
        const QString output = Path("ausgabe.txt");
        // Old content different from any expectation. Comparing the whole file then shows it was
        // replaced, not appended to or left alone.
        WriteBytes(output, "alt\r\n");
        const Finished run = Run(arguments + QStringList{output});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(FileBytes(output), expected);
        QFile::remove(output);
    }

    // An export that fails, or that cannot go where --output says, leaves
    // the file there as it was.
    void failedOutputKeepsTheOldFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errHolds");
        QTest::newRow("a broken template") << QStringList{"--export", brokenTemplate_, sequence_}
                                           << QStringLiteral("Unbekannter Platzhalter");
        QTest::newRow("a missing file") << QStringList{"--print-lines", Path("fehlt.bas")}
                                        << QStringLiteral("fehlt.bas");
        QTest::newRow("a broken program") << QStringList{"--export", "JSON", brokenProgram_}
                                          << QStringLiteral("Zeile 3");
    }
    void failedOutputKeepsTheOldFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, errHolds);
        const QString output = Path("alt.json");
        // Content no export would produce, so any write to the file shows up in the final
        // comparison.
        const QByteArray old("{\"alt\": true}\n");
        WriteBytes(output, old);
        const Finished run = Run(arguments + QStringList{"-o", output});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(errHolds), run.err.constData());
        QCOMPARE(FileBytes(output), old);
        // Nothing left beside it either.
        const QStringList files = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        // filter matches by substring, so any leftover name containing "alt.json" would make this
        // list longer than the file itself.
        QCOMPARE(files.filter(QStringLiteral("alt.json")), QStringList{"alt.json"});
    }

    void outputIntoAMissingFolderFails()
    {
        const QString output = Path("fehlt/aus.json");
        // The folder "fehlt" is never created, so the output cannot be opened.
        const Finished run = Run({"--export", "JSON", sequence_, "-o", output});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        // The message starts with the output path in „“ quotes and continues after the colon with
        // the reason.
        QVERIFY2(run.err.startsWith("Die Ausgabe „" + output.toUtf8() + "“ kann nicht geschrieben werden: "),
                 run.err.constData());
        // Nothing is created at the path, either.
        QVERIFY(!QFile::exists(output));
    }

    // A program for the board converts to any form, as a sequence of its
    // frames; the lines it passed over are noted on standard error.
    void programConverts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("to JSON") << QStringList{"--export", "JSON", program_}
                                 << Bytes(ExportText(ExportFormat::Json, Two));
        QTest::newRow("to its program lines again") << QStringList{"--print-lines", program_}
                                                    << Run({"--print-lines", sequence_}).out;
        QTest::newRow("to a template kept in the window")
            << QStringList{"--export", "Wörter", program_} << Bytes(ExportWithTemplate(Words, Two.frames).text);
    }
    void programConverts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const Finished run = Run(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
        // The note names the file by its name alone, not its full path, and the exported text
        // still goes only to standard output.
        QCOMPARE(run.err, QByteArray("programm.bas: 2 Zeilen übergangen\n"));
    }

    // Read as the board runs it: a column not assigned again keeps its word
    // in the frames after, and each pause ends a frame.
    void programKeepsAColumnsWord()
    {
        const QString program = Path("lauflicht.bas");
        // The first pause ends a frame with column 2 at 16 and column 1 at 1. Column 2 is not
        // assigned again, so the second frame keeps 16 there with column 1 at 2.
        WriteBytes(program, "Leds(2) = 16\r\nLeds(1) = 1\r\nWaitms 100\r\nLeds(1) = 2\r\nWaitms 50\r\n");
        const Finished run = Run({"--print-lines", program});
        QCOMPARE(run.exitCode, 0);
        // The expected frames read column 2's word 16 as LED 15, and column 1's words 1 and 2 as
        // LEDs 1 and 2.
        const Sequence expected{{{PatternWith({1, 15}), 100}, {PatternWith({2, 15}), 50}}, "Waitms {ms}"};
        QCOMPARE(run.out, Bytes(SequenceProgramLines(expected)));
    }

    // An export in any form, saved under any name, converts to any other:
    // written as JSON again it is the JSON of the frames it came from.
    void exportConverts_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("compact");
        // One row per entry in ExportFormatNames, plus the two compact forms added by hand below.
        for (const ExportFormatName& format : ExportFormatNames)
            QTest::newRow(format.name.data()) << QString::fromUtf8(format.name) << false;
        QTest::newRow("C-Array kompakt") << QStringLiteral("C-Array") << true;
        QTest::newRow("Arduino kompakt") << QStringLiteral("Arduino") << true;
    }
    void exportConverts()
    {
        QFETCH(QString, format);
        QFETCH(bool, compact);
        QStringList written{"--export", format, sequence_};
        if (compact)
            written.insert(2, QStringLiteral("--kompakt"));
        const Finished exported = Run(written);
        QCOMPARE(exported.exitCode, 0);
        const QString file = Path("export.txt");
        // The exported text is saved as an ordinary file, and the second run must recognise it as
        // input from its content.
        WriteBytes(file, exported.out);
        const Finished converted = Run({"--export", "JSON", file});
        QCOMPARE(converted.err, QByteArray());
        QCOMPARE(converted.exitCode, 0);
        // Every form must carry enough to rebuild Two, so that JSON written from it equals the
        // JSON written directly from Two.
        QCOMPARE(converted.out, Bytes(ExportText(ExportFormat::Json, Two)));
    }

    // "Folge" is the sequence file's own template, or what its export line
    // makes of one.
    void sequenceTemplate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        // The sequence file carries Words as its own template.
        QTest::newRow("its own template") << withTemplate_ << Bytes(ExportWithTemplate(Words, Two.frames).text);
        // The sequence file has no own template, so the template comes from its export line.
        QTest::newRow("its export line") << sequence_ << Bytes(ExportWithTemplate(TemplateOf(Two), Two.frames).text);
    }
    void sequenceTemplate()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        const Finished run = Run({"--export", "Folge", file});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
};

// GUI-less main: the test process itself creates no GUI application, only the children it starts.
QTEST_GUILESS_MAIN(ExportCommandLineTest)
#include "test_export_command_line.moc"
