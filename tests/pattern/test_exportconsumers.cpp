/*
 * Each check writes an export into a temporary folder and runs the external tool it targets: gcc,
 * g++, cc, c++ or python3. A small reader program is compiled or executed there, and its standard
 * output is compared with `Expected`, the per-frame text built from `ColumnWordsOf`. For C headers
 * the readers also print `sizeof` totals, which are checked against the byte counts from
 * `PlainBoardBytes` and `CompactBoardBytes`. A missing tool skips the test rather than failing it,
 * and the JSON case is parsed in-process.
 */
#include "BoardBytes.h"
#include "CompactExport.h"
#include "Encoding.h"
#include "ExportFormats.h"
#include "PatternWith.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

// Each built-in format read back by the program it is written for: the C
// header, plain and compact, compiled as C and as C++ with every warning an
// error, the Python module imported and run by exec, the JSON parsed. All
// must give the words and durations the sequence holds.

namespace {

Sequence ThreeFrames()
{
    Sequence sequence;
    // The durations 10 and 60000 ms are the frame limits.
    sequence.frames = {{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 10}, {PatternWith({55}), 60000}};
    return sequence;
}

// Pictures shown again and again, as a compact header holds them: the three
// frames above and then `extra` frames of as many distinct pictures, each
// shown twice.
Sequence Repeated(int extra)
{
    // The sequence has 5 + 2 × `extra` frames and 3 + `extra` distinct pictures; frame 4 repeats
    // frame 0 and frame 5 shows frame 1's picture for 4000 ms.
    Sequence sequence = ThreeFrames();
    sequence.frames.push_back(sequence.frames[0]);
    sequence.frames.push_back({sequence.frames[1].pattern, 4000});
    // Number n lights LEDs 31–40 by its bits plus LED 120, so every number below 1024 gives a new
    // picture. Its durations 10 + n and 60000 − n stay within 10–60000 ms. For example, extra 297
    // gives 300 distinct pictures in 599 frames.
    for (int number = 0; number < extra; ++number) {
        LedPattern pattern{};
        for (int bit = 0; bit < 10; ++bit)
            pattern[static_cast<std::size_t>(30 + bit)] = ((number >> bit) & 1) != 0;
        pattern[119] = true;
        sequence.frames.push_back({pattern, 10 + number});
        sequence.frames.push_back({pattern, 60000 - number});
    }
    return sequence;
}

// "count" and then per frame "ms: w1 ... w12", as each reader prints it.
QByteArray Expected(const Sequence& sequence)
{
    // The first line is the frame count; each reader prints the length of its array here.
    QByteArray text = QByteArray::number(sequence.frames.size()) + '\n';
    for (const SequenceFrame& frame : sequence.frames) {
        text += QByteArray::number(frame.durationMs) + ':';
        for (ColumnWord word : ColumnWordsOf(frame.pattern))
            text += ' ' + QByteArray::number(word);
        text += '\n';
    }
    return text;
}

// Dividing the array size by one row checks that the header declares exactly as many rows as
// frames. Declarations at the top of the block keep the source valid in both C and C++ under
// -Wpedantic.
constexpr char Reader[] = R"(#include "frames.h"
#include <stdio.h>

int main(void)
{
    int frame;
    int column;
    printf("%d\n", (int)(sizeof zelvan_frames / sizeof zelvan_frames[0]));
    for (frame = 0; frame < ZELVAN_FRAME_COUNT; ++frame) {
        printf("%u:", (unsigned)zelvan_durations_ms[frame]);
        for (column = 0; column < ZELVAN_COLUMN_COUNT; ++column)
            printf(" %u", (unsigned)zelvan_frames[frame][column]);
        printf("\n");
    }
    return 0;
}
)";

// The bytes the arrays take, then as Reader prints them, each frame found
// through its number.
constexpr char CompactReader[] = R"(#include "frames.h"
#include <stdio.h>

int main(void)
{
    int frame;
    int column;
    printf("%u\n", (unsigned)(sizeof zelvan_distinct_frames + sizeof zelvan_frame_index + sizeof zelvan_durations_ms));
    printf("%d\n", (int)(sizeof zelvan_frame_index / sizeof zelvan_frame_index[0]));
    for (frame = 0; frame < ZELVAN_FRAME_COUNT; ++frame) {
        printf("%u:", (unsigned)zelvan_durations_ms[frame]);
        for (column = 0; column < ZELVAN_COLUMN_COUNT; ++column)
            printf(" %u", (unsigned)zelvan_distinct_frames[zelvan_frame_index[frame]][column]);
        printf("\n");
    }
    return (int)(sizeof zelvan_distinct_frames / sizeof zelvan_distinct_frames[0]) == ZELVAN_DISTINCT_COUNT ? 0 : 3;
}
)";

// The bytes of the plain header's arrays.
constexpr char PlainSize[] = R"(#include "frames.h"
#include <stdio.h>

int main(void)
{
    printf("%u\n", (unsigned)(sizeof zelvan_frames + sizeof zelvan_durations_ms));
    return 0;
}
)";

// The module as a file of the program that imports it, or as text run by
// exec; either way its `frames` are printed.
constexpr char PythonImport[] = R"(import sys
sys.path.insert(0, sys.argv[1])
from frames import frames
)";
constexpr char PythonExec[] = R"(import sys
names = {}
exec(sys.stdin.read(), names)
frames = names["frames"]
)";
constexpr char PythonPrint[] = R"(print(len(frames))
for frame in frames:
    print(str(frame["ms"]) + ":", " ".join(str(word) for word in frame["words"]))
)";

// The status is −1 unless the process exits normally.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray errors;
};

Run Started(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    // Closing the write channel ends the child's standard input; the exec script reads until that
    // end.
    process.write(input);
    process.closeWriteChannel();
    // The wait gives up after 60 seconds.
    process.waitForFinished(60000);
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

bool Written(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Returns true only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class ExportConsumersTest : public QObject {
    Q_OBJECT

private slots:
    void theHeaderCompilesAndHoldsTheFrames_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("format");
        // The same reader source is compiled as C with gcc and as C++ with g++.
        for (const auto& [compiler, language] : {std::pair{"gcc", "c"}, std::pair{"g++", "c++"}}) {
            QTest::addRow("C-Array, %s", compiler) << compiler << language << static_cast<int>(ExportFormat::CArray);
            QTest::addRow("Arduino, %s", compiler) << compiler << language << static_cast<int>(ExportFormat::Arduino);
        }
    }
    void theHeaderCompilesAndHoldsTheFrames()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, language);
        QFETCH(int, format);
        const QString found = QStandardPaths::findExecutable(compiler);
        if (found.isEmpty())
            QSKIP("the compiler is not installed");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Sequence sequence = ThreeFrames();
        QVERIFY(Written(folder.filePath("frames.h"),
                        QByteArray::fromStdString(ExportText(static_cast<ExportFormat>(format), sequence))));
        QVERIFY(Written(folder.filePath("reader.src"), Reader));
        const QString program = folder.filePath("reader");
        // -x is needed because the .src extension names no language. -Werror turns warnings into
        // failures, and the empty-stderr check below rejects any remaining diagnostic output.
        const Run compiled = Started(found, {"-Wall", "-Wextra", "-Wpedantic", "-Werror", "-x", language,
                                             folder.filePath("reader.src"), "-o", program});
        QVERIFY2(compiled.status == 0, compiled.errors.constData());
        QVERIFY2(compiled.errors.isEmpty(), compiled.errors.constData());

        const Run read = Started(program, {});
        QCOMPARE(read.status, 0);
        QCOMPARE(read.out, Expected(sequence));
    }

    // Compiled under each standard the header is written for, the compact
    // header gives the frames and takes on the board what the size line says.
    void theCompactHeaderCompilesAndHoldsTheFrames_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("programMemory");
        QTest::addColumn<int>("extra");
        for (const auto& [compiler, language, standard] :
             {std::tuple{"cc", "c", "c99"}, std::tuple{"cc", "c", "c11"}, std::tuple{"c++", "c++", "c++17"}}) {
            for (bool programMemory : {false, true}) {
                const char* form = programMemory ? "Arduino" : "C-Array";
                QTest::addRow("%s, %s, byte numbers", form, standard)
                    << compiler << language << standard << programMemory << 3;
                QTest::addRow("%s, %s, 300 distinct", form, standard)
                    << compiler << language << standard << programMemory << 297;
            }
        }
    }
    void theCompactHeaderCompilesAndHoldsTheFrames()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, language);
        QFETCH(QString, standard);
        QFETCH(bool, programMemory);
        QFETCH(int, extra);
        const QString found = QStandardPaths::findExecutable(compiler);
        if (found.isEmpty())
            QSKIP("the compiler is not installed");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Sequence sequence = Repeated(extra);
        QVERIFY(Written(folder.filePath("frames.h"), QByteArray::fromStdString(CompactExportText(sequence, programMemory))));
        QVERIFY(Written(folder.filePath("reader.src"), CompactReader));
        const QString program = folder.filePath("reader");
        const Run compiled = Started(found, {"-std=" + standard, "-Wall", "-Wextra", "-Wpedantic", "-Werror", "-x",
                                             language, folder.filePath("reader.src"), "-o", program});
        QVERIFY2(compiled.status == 0, compiled.errors.constData());
        QVERIFY2(compiled.errors.isEmpty(), compiled.errors.constData());

        const Run read = Started(program, {});
        // Exit status 0 also shows that the distinct array has `ZELVAN_DISTINCT_COUNT` rows, since
        // the reader returns 3 otherwise.
        QCOMPARE(read.status, 0);
        const std::size_t distinct = DistinctFramesOf(sequence.frames).words.size();
        QCOMPARE(distinct, static_cast<std::size_t>(3 + extra));
        // The first printed line, the arrays' total `sizeof`, must equal the compact size the size
        // line reports.
        QCOMPARE(read.out, QByteArray::number(CompactBoardBytes(sequence.frames.size(), distinct)) + '\n' +
                               Expected(sequence));
    }

    void thePlainHeaderTakesWhatTheSizeLineSays_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("C-Array") << static_cast<int>(ExportFormat::CArray);
        QTest::addRow("Arduino") << static_cast<int>(ExportFormat::Arduino);
    }
    void thePlainHeaderTakesWhatTheSizeLineSays()
    {
        QFETCH(int, format);
        const QString found = QStandardPaths::findExecutable("cc");
        if (found.isEmpty())
            QSKIP("the compiler is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // 40 extra pictures give 85 frames, so the plain arrays should take 85 × 26 = 2210 bytes.
        const Sequence sequence = Repeated(40);
        QVERIFY(Written(folder.filePath("frames.h"),
                        QByteArray::fromStdString(ExportText(static_cast<ExportFormat>(format), sequence))));
        QVERIFY(Written(folder.filePath("size.c"), PlainSize));
        const QString program = folder.filePath("size");
        const Run compiled = Started(found, {"-std=c99", "-Wall", "-Wextra", "-Werror", folder.filePath("size.c"),
                                             "-o", program});
        QVERIFY2(compiled.status == 0, compiled.errors.constData());
        const Run read = Started(program, {});
        QCOMPARE(read.status, 0);
        QCOMPARE(read.out, QByteArray::number(PlainBoardBytes(sequence.frames.size())) + '\n');
    }

    void pythonModuleGivesTheFrames_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::newRow("import") << true;
        QTest::newRow("exec") << false;
    }
    void pythonModuleGivesTheFrames()
    {
        QFETCH(bool, imported);
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Sequence sequence = ThreeFrames();
        const QByteArray module = QByteArray::fromStdString(ExportText(ExportFormat::Python, sequence));
        QVERIFY(Written(folder.filePath("frames.py"), module));
        const QByteArray script = QByteArray(imported ? PythonImport : PythonExec) + PythonPrint;
        // With import, -B keeps Python from writing bytecode into the folder, and the folder path
        // arrives as argv[1]. With exec, the module text arrives on standard input.
        const Run read = imported ? Started(python, {"-B", "-c", script, folder.path()})
                                  : Started(python, {"-c", script}, module);
        QVERIFY2(read.status == 0, read.errors.constData());
        QCOMPARE(read.out, Expected(sequence));
    }

    void jsonParses()
    {
        const Sequence sequence = ThreeFrames();
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(ExportText(ExportFormat::Json, sequence)), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject board = document.object();
        // The board is 12 columns of 10 LEDs.
        QCOMPARE(board.value("columns").toInt(), 12);
        QCOMPARE(board.value("rows").toInt(), 10);
        const QJsonArray frames = board.value("frames").toArray();
        // The parsed frames are rebuilt in `Expected`'s layout so a single comparison covers
        // count, durations and words.
        QByteArray read = QByteArray::number(frames.size()) + '\n';
        for (const QJsonValue& frame : frames) {
            read += QByteArray::number(frame.toObject().value("ms").toInt()) + ':';
            for (const QJsonValue& word : frame.toObject().value("words").toArray())
                read += ' ' + QByteArray::number(word.toInt());
            read += '\n';
        }
        QCOMPARE(read, Expected(sequence));
    }
};

// No application object is created, and the .moc include supplies the code that Q_OBJECT needs for
// a class defined in this .cpp.
QTEST_APPLESS_MAIN(ExportConsumersTest)
#include "test_exportconsumers.moc"
