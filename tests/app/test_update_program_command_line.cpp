// The frames of a file written into the board's program from the shell,
// each case a process of its own with no display: the program's blocks get
// the frames, every other line stays byte for byte, and a program the
// frames cannot go into stays as it was.
#include "BoardProgram.h"
#include "Encoding.h"
#include "FileBytes.h"
#include "PatternFile.h"
#include "SequenceFile.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults stand for a run that timed out or did not exit normally: an exit code of -1 matches
// none of the codes 0, 1 or 2 the tests expect, so such a run fails every comparison.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No platform and no display of any kind, so that a run which started the
// GUI fails.
Finished Run(const QStringList& arguments)
{
    // The test's own environment is copied so that paths and locale stay as they are; only the
    // three display variables are dropped.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
    // A run that takes over a minute or crashes yields the default Finished, with empty output and
    // exit code -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// LEDs are counted from 1 here. Lit({7, 120}) sets pattern[6] and pattern[119].
LedPattern Lit(std::initializer_list<int> leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}

// A frame's twelve lines as a program writes them: each after `indentation`.
QByteArray Block(const LedPattern& pattern, const QByteArray& indentation = "  ")
{
    const ColumnWords words = ColumnWordsOf(pattern);
    QByteArray block;
    // Columns are numbered from 1 in the written line but indexed from 0 in the words, so column 1
    // prints words[0].
    for (int column = 1; column <= ColumnCount; ++column)
        block += indentation + "Leds(" + QByteArray::number(column) + ") = " + QByteArray::number(words[column - 1]) +
                 "\r\n";
    return block;
}

// Two frames: LEDs 1, 10, 15 and 120 for 250 ms, then LED 60 for 40 ms. The pause line that
// follows each frame is written from "Waitms {ms}", filled with the frame's duration.
const Sequence Two{{{Lit({1, 10, 15, 120}), 250}, {Lit({60}), 40}}, "Waitms {ms}"};

// A program with a header, code between its two blocks and a trailer.
const QByteArray header("' Lauflicht fuer die Platine\r\n$regfile = \"m8def.dat\"\r\nDim Leds(12) As Word\r\nDo\r\n");
const QByteArray between("  Gosub Zeige\r\n  Incr Runde\r\n");
const QByteArray trailer("Loop\r\nZeige:\r\n  Return\r\nEnd\r\n");
// Both blocks start out with all LEDs off. The code between them makes two separate blocks, one
// for each of Two's frames.
const QByteArray program = header + Block({}) + "  Waitms 100\r\n" + between + Block({}) + "  Waitms 100\r\n" + trailer;

} // namespace

class UpdateProgramCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Written once in initTestCase and only read by the tests, so every case may use them.
    QString sequence_;
    QString pattern_;

    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        sequence_ = Path("folge.LEDS");
        pattern_ = Path("muster.LED");
        QVERIFY(WriteSequenceFile(sequence_, Two).ok);
        QVERIFY(WritePatternFile(pattern_, EncodePattern(Lit({7, 120})).byteList).ok);
    }

    void writesTheBlocksAndKeepsTheRest()
    {
        const QString path = Path("lauflicht.bas");
        WriteBytes(path, program);
        const Finished run = Run({QStringLiteral("--update-program"), path, sequence_});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // The report goes to stderr and stdout stays empty, which the line above checks.
        QVERIFY2(run.err.contains("2 Bilder in das Programm"), run.err.constData());

        const QByteArray written = FileBytes(path);
        // The pauses take the frames' durations, 250 and 40. The indentation and CRLF endings of
        // the original lines are kept.
        QCOMPARE(written, header + Block(Two.frames[0].pattern) + "  Waitms 250\r\n" + between +
                              Block(Two.frames[1].pattern) + "  Waitms 40\r\n" + trailer);
        // Line by line: only the blocks' and pauses' lines differ.
        const QList<QByteArray> before = program.split('\n');
        const QList<QByteArray> after = written.split('\n');
        // The same count of lines shows that the update neither adds nor drops a line.
        QCOMPARE(after.size(), before.size());
        for (qsizetype line = 0; line < before.size(); ++line) {
            // The block and pause lines are indented, so they are recognised after trimming.
            const QByteArray trimmed = before[line].trimmed();
            if (!trimmed.startsWith("Leds(") && !trimmed.startsWith("Waitms"))
                QCOMPARE(after[line], before[line]);
        }
        // Reading the result back with the same export line must give the same frames, durations
        // included.
        const BoardProgram reread =
            ReadBoardProgram(std::string_view(written.constData(), std::size_t(written.size())), Two.exportLine);
        QVERIFY(reread.ok);
        QVERIFY(reread.frames == Two.frames);
        // Nothing left beside it.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")),
                 QStringList());
    }

    // The sketch has LF endings and a block of only two lines. The result has all twelve lines
    // with LF, and its pause reads 200.
    void writesAPatternAsOneFrame()
    {
        const QString path = Path("muster.ino");
        const QByteArray sketch = QByteArray("void loop() {\n") + "  Leds(1) = 5\n  Leds(2) = 6\n  delay(100);\n}\n";
        WriteBytes(path, sketch);
        const Finished run = Run({QStringLiteral("--update-program"), path, pattern_});
        QCOMPARE(run.exitCode, 0);
        // Block writes CRLF, so it is converted to match the sketch's LF endings.
        QByteArray block = Block(Lit({7, 120})).replace("\r\n", "\n");
        QCOMPARE(FileBytes(path), QByteArray("void loop() {\n") + block + "  delay(200);\n}\n");
    }

    void refusesAndKeepsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("errHolds");

        QTest::newRow("code in the way")
            << header + Block({}) + "  Waitms 100\r\n" + between + "  Leds(1) = 3\r\n  Waitms 100\r\n" + trailer
            << QStringList{QStringLiteral("bleibt, wie es war"), QStringLiteral("Zeile 18 („  Gosub Zeige“)"),
                           QStringLiteral("anderer Code")};
        // Without any "Leds(" line there is nowhere for the frames to go.
        QTest::newRow("no block")
            << header + trailer
            << QStringList{QStringLiteral("bleibt, wie es war"), QStringLiteral("kein Block von Programmzeilen")};
    }
    void refusesAndKeepsTheProgram()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, errHolds);
        const QString path = Path("kaputt.bas");
        WriteBytes(path, bytes);
        const Finished run = Run({QStringLiteral("--update-program"), path, sequence_});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromUtf8(run.err);
        for (const QString& part : errHolds)
            QVERIFY2(err.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + err));
        // A refused update must leave the file identical to what was written.
        QCOMPARE(FileBytes(path), bytes);
    }

    // Both the input and the program are missing in turn; neither case may change or create a
    // file.
    void aFileThatCannotBeReadWritesNothing()
    {
        const QString path = Path("bleibt.bas");
        WriteBytes(path, program);
        const Finished run = Run({QStringLiteral("--update-program"), path, Path("fehlt.LEDS")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("fehlt.LEDS"), run.err.constData());
        QCOMPARE(FileBytes(path), program);

        const Finished noProgram = Run({QStringLiteral("--update-program"), Path("fehlt.bas"), sequence_});
        QCOMPARE(noProgram.exitCode, 1);
        QVERIFY2(noProgram.err.contains("fehlt.bas"), noProgram.err.constData());
        // A missing program is reported, not created empty.
        QVERIFY(!QFileInfo::exists(Path("fehlt.bas")));
    }

    // Here p.bas does not exist. The expected exit code 2 rather than 1 shows that the arguments
    // are checked before any file is read.
    void wrongUses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errHolds");
        const QString program = QStringLiteral("p.bas");
        QTest::newRow("no file") << QStringList{"--update-program", program}
                                 << QStringLiteral("Zu --update-program gehören ein Programm und genau eine");
        QTest::newRow("two files") << QStringList{"--update-program", program, sequence_, pattern_}
                                   << QStringLiteral("Zu --update-program gehören ein Programm und genau eine");
        QTest::newRow("with --export") << QStringList{"--update-program", program, "--export", "JSON", sequence_}
                                       << QStringLiteral("Nur eine der Optionen");
    }
    void wrongUses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, errHolds);
        const Finished run = Run(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(errHolds), run.err.constData());
    }

    // The help goes to stdout with exit code 0, unlike the error reports.
    void theHelpNamesIt()
    {
        const Finished run = Run({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("--update-program <PROGRAMM>"), run.out.constData());
    }
};

// No QApplication is needed, since every case only starts the executable as a separate process.
QTEST_GUILESS_MAIN(UpdateProgramCommandLineTest)
#include "test_update_program_command_line.moc"
