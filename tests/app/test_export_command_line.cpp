// The export and the pictures without a window, each case a process of its
// own with no display: the text or file byte for byte as the window's own
// code writes it, and every wrong use with its status.
#include "Encoding.h"
#include "ExportFormats.h"
#include "FileBytes.h"
#include "PatternFile.h"
#include "PictureExport.h"
#include "SequenceFile.h"
#include "TemplateExport.h"
#include "TemplateFile.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No platform and no display of any kind, so that a run which started the
// GUI fails.
Finished Run(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

LedPattern Lit(std::initializer_list<int> leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}

const Sequence Two{{{Lit({1, 10, 15, 120}), 250}, {Lit({60}), 40}}, "Waitms {ms}"};
const ExportTemplate Words{{"// {count}"}, {"{n} {ms}: {words:hex}"}, {"// Ende"}};

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

class ExportCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString sequence_;
    QString pattern_;
    QString template_;
    QString brokenTemplate_;
    QString refused_;
    QString longSequence_;
    QString heavyTemplate_;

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
        QVERIFY(WriteSequenceFile(sequence_, Two).ok);
        QVERIFY(WritePatternFile(pattern_, EncodePattern(Lit({1, 10, 15, 120})).byteList).ok);
        WriteBytes(template_, QByteArray::fromStdString(TemplateBytes(Words)));
        WriteBytes(brokenTemplate_, "Vorlage Anfang:\r\nVorlage je Bild:\r\n| {lines}\r\n| {mss}\r\nVorlage Ende:\r\n");
        WriteBytes(refused_, "Zelvan-Bildfolge 1\r\n");
        // 10 000 frames through 200 times their program lines: some 300 MB.
        longSequence_ = Path("lang.LEDS");
        heavyTemplate_ = Path("schwer.vorlage");
        Sequence longSequence;
        longSequence.frames.assign(SequenceMaxFrames, SequenceFrame{Lit({1}), 100});
        QVERIFY(WriteSequenceFile(longSequence_, longSequence).ok);
        std::string programLines;
        for (int times = 0; times < 200; ++times)
            programLines += "{lines}";
        WriteBytes(heavyTemplate_, QByteArray::fromStdString(TemplateBytes(ExportTemplate{{}, {programLines}, {}})));
    }

    void exports_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");

        Sequence pattern;
        pattern.frames.front().pattern = Lit({1, 10, 15, 120});
        QTest::newRow("a sequence as JSON") << QStringList{"--export", "JSON", sequence_}
                                            << Bytes(ExportText(ExportFormat::Json, Two));
        QTest::newRow("a pattern as C, the name in other letters, value after =")
            << QStringList{"--export=c-array", pattern_} << Bytes(ExportText(ExportFormat::CArray, pattern));
        QTest::newRow("Arduino") << QStringList{"--export", "Arduino", sequence_}
                                 << Bytes(ExportText(ExportFormat::Arduino, Two));
        QTest::newRow("the program lines, as --print-lines gives them")
            << QStringList{"--export", "Programmzeilen", sequence_} << Run({"--print-lines", sequence_}).out;
        QTest::newRow("through a template file") << QStringList{"--export", template_, sequence_}
                                                 << Bytes(ExportWithTemplate(Words, Two.frames).text);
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
        QVERIFY(!expected.isEmpty());
    }

    void writesPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");

        const QString reference = Path("reference");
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
        const qsizetype at = std::max(arguments.indexOf("--gif"), arguments.indexOf("--png"));
        arguments.insert(at + 1, picture);
        const Finished run = Run(arguments + QStringList{file});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(FileBytes(picture), expected);
        QFile::remove(picture);
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errHolds");

        const QString usage = QStringLiteral("--export <FORMAT>");
        QTest::newRow("an unknown format") << QStringList{"--export", "Phyton", sequence_} << 2
                                           << QStringLiteral("Das Format „Phyton“ gibt es nicht");
        QTest::newRow("no file") << QStringList{"--export", "JSON"} << 2 << usage;
        QTest::newRow("two files") << QStringList{"--export", "JSON", sequence_, pattern_} << 2 << usage;
        QTest::newRow("two formats") << QStringList{"--export", "JSON", "--export", "Python", sequence_} << 2 << usage;
        QTest::newRow("export and GIF at once") << QStringList{"--export", "JSON", "--gif", Path("x.gif"), sequence_}
                                                << 2 << QStringLiteral("Nur eine der Optionen");
        QTest::newRow("a scale of 9") << QStringList{"--gif", Path("x.gif"), "--scale", "9", sequence_} << 2
                                      << QStringLiteral("von 1 bis 8");
        QTest::newRow("a scale that is no number") << QStringList{"--png", Path("x.png"), "--scale", "2x", pattern_}
                                                   << 2 << QStringLiteral("von 1 bis 8");
        QTest::newRow("a scale without a picture") << QStringList{"--export", "JSON", "--scale", "2", sequence_} << 2
                                                   << QStringLiteral("--scale gilt nur");
        QTest::newRow("a GIF without its file") << QStringList{"--gif", Path("x.gif")} << 2 << usage;
        QTest::newRow("a missing file") << QStringList{"--export", "JSON", Path("fehlt.LEDS")} << 1
                                        << ReadSequenceFile(Path("fehlt.LEDS")).message;
        QTest::newRow("a refused sequence") << QStringList{"--gif", Path("x.gif"), refused_} << 1
                                            << ReadSequenceFile(refused_).message;
        QTest::newRow("a broken template") << QStringList{"--export", brokenTemplate_, sequence_} << 1
                                           << QStringLiteral("Zeile 4, Spalte 3: Unbekannter Platzhalter „{mss}“");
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
        QVERIFY2(QString::fromUtf8(run.err).contains(errHolds), run.err.constData());
        QVERIFY(!QFile::exists(Path("x.gif")));
        QVERIFY(!QFile::exists(Path("x.png")));
    }
};

QTEST_GUILESS_MAIN(ExportCommandLineTest)
#include "test_export_command_line.moc"
