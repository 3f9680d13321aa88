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

// Each built-in format read back by the program it is written for: the C
// header compiled as C and as C++ with every warning an error, the Python
// module imported and run by exec, the JSON parsed. All must give the words and durations
// the sequence holds.

namespace {

Sequence ThreeFrames()
{
    Sequence sequence;
    sequence.frames = {{PatternWith({1, 10, 15, 120}), 200}, {AllOn(), 10}, {PatternWith({55}), 60000}};
    return sequence;
}

// "count" and then per frame "ms: w1 ... w12", as each reader prints it.
QByteArray Expected(const Sequence& sequence)
{
    QByteArray text = QByteArray::number(sequence.frames.size()) + '\n';
    for (const SequenceFrame& frame : sequence.frames) {
        text += QByteArray::number(frame.durationMs) + ':';
        for (ColumnWord word : ColumnWordsOf(frame.pattern))
            text += ' ' + QByteArray::number(word);
        text += '\n';
    }
    return text;
}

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

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray errors;
};

Run Started(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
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
        const Run compiled = Started(found, {"-Wall", "-Wextra", "-Wpedantic", "-Werror", "-x", language,
                                             folder.filePath("reader.src"), "-o", program});
        QVERIFY2(compiled.status == 0, compiled.errors.constData());
        QVERIFY2(compiled.errors.isEmpty(), compiled.errors.constData());

        const Run read = Started(program, {});
        QCOMPARE(read.status, 0);
        QCOMPARE(read.out, Expected(sequence));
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
        QCOMPARE(board.value("columns").toInt(), 12);
        QCOMPARE(board.value("rows").toInt(), 10);
        const QJsonArray frames = board.value("frames").toArray();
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

QTEST_APPLESS_MAIN(ExportConsumersTest)
#include "test_exportconsumers.moc"
