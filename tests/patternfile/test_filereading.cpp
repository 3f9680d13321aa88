// Which way a file opened is read: by its name a sequence file, by its lines
// a pattern file, a program or an export as its frames, and any other text
// as leniently as a pattern file ever was.
#include "Encoding.h"
#include "FileBytes.h"
#include "FileReading.h"
#include "PatternFile.h"
#include "PatternWith.h"
#include "SequenceFile.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(FileRead::As)

namespace {

const QByteArray Program("' Herz\r\nDo\r\nLeds(1) = 513\r\nLeds(2) = 16\r\nWaitms 250\r\nLeds(1) = 0\r\nWaitms 40\r\nLoop\r\n");

} // namespace

class FileReadingTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void readsAsItsNameAndTextSay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileRead::As>("as");
        QTest::addColumn<int>("frames");  // as frames or a sequence
        QTest::addColumn<QString>("note");

        const QByteArray pattern = PatternFileBytes(EncodePattern(PatternWith({15})).byteList);
        QTest::newRow("a program") << "herz.bas" << Program << FileRead::As::Frames << 2
                                   << "herz.bas: 3 Zeilen übergangen";
        QTest::newRow("a program of any other name, .LED too")
            << "herz.LED" << Program << FileRead::As::Frames << 2 << "herz.LED: 3 Zeilen übergangen";
        QTest::newRow("a program without a pause: one frame, nothing to note")
            << "muster.txt" << QByteArray("Leds(2) = 16\n") << FileRead::As::Frames << 1 << QString();
        QTest::newRow("a pattern file") << "muster.LED" << pattern << FileRead::As::Pattern << 0 << QString();
        QTest::newRow("a pattern file named as a text") << "muster.txt" << pattern << FileRead::As::Pattern << 0
                                                        << QString();
        QTest::newRow("neither: leniently as a pattern file, with its doubt")
            << "notiz.h" << QByteArray("#define HELL 1\n") << FileRead::As::Pattern << 0
            << "notiz.h: 1 von 1 Zeile ist keine Zahl; die Datei hat 1 Zeile statt 25";
        QTest::newRow("a sequence file by its name")
            << "folge.LEDS" << QByteArray::fromStdString(SequenceFileBytes({{{PatternWith({1}), 20}, {{}, 30}}, ""}))
            << FileRead::As::Sequence << 2 << QString();
    }
    void readsAsItsNameAndTextSay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(FileRead::As, as);
        QFETCH(int, frames);
        QFETCH(QString, note);

        QVERIFY(folder_.isValid());
        WriteBytes(Path(name), bytes);
        const FileRead read = ReadAnyFile(Path(name), "Waitms {ms}");
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.as, as);
        QCOMPARE(read.note, note);
        if (as == FileRead::As::Pattern) {
            QCOMPARE(read.byteList, ReadPatternFile(Path(name)).byteList);
            return;
        }
        QCOMPARE(read.sequence.frames.size(), std::size_t(frames));
    }

    void programGivesItsFramesAndPauses()
    {
        QVERIFY(folder_.isValid());
        WriteBytes(Path("lauf.py"), Program);
        const FileRead read = ReadAnyFile(Path("lauf.py"), {});
        QVERIFY(read.ok);
        const std::vector<SequenceFrame> expected{{PatternWith({1, 10, 15}), 250}, {PatternWith({15}), 40}};
        QCOMPARE(read.sequence.frames, expected);
        QCOMPARE(read.sequence.exportLine, std::string("Waitms {ms}"));
    }

    // A program with a broken line is refused, naming the file and the
    // line, rather than read as a pattern of whatever numbers it holds.
    void brokenProgramIsRefused()
    {
        QVERIFY(folder_.isValid());
        WriteBytes(Path("kaputt.bas"), "Leds(1) = 1\r\nWaitms 10\r\nLeds(13) = 1\r\n");
        const FileRead read = ReadAnyFile(Path("kaputt.bas"), {});
        QVERIFY(!read.ok);
        QVERIFY2(read.message.contains(QStringLiteral("kaputt.bas")), qPrintable(read.message));
        QVERIFY2(read.message.contains(QStringLiteral("Zeile 3")), qPrintable(read.message));
    }

    // The program lines of the most frames a sequence may have run to some
    // 2 MB: read as the frames they are. A text as large that is no program
    // is held to a pattern file's limit, and refused as a pattern file is.
    void largestProgramIsRead()
    {
        QVERIFY(folder_.isValid());
        Sequence largest{std::vector<SequenceFrame>(SequenceMaxFrames, SequenceFrame{PatternWith({1, 120}), 30}),
                         "Waitms {ms}"};
        const std::string lines = SequenceProgramLines(largest);
        QVERIFY(qint64(lines.size()) > FileMaxBytes);
        WriteBytes(Path("alle.bas"), QByteArray::fromStdString(lines));
        const FileRead read = ReadAnyFile(Path("alle.bas"), {});
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.as, FileRead::As::Frames);
        QCOMPARE(read.sequence, largest);

        WriteBytes(Path("gross.txt"), QByteArray(int(FileMaxBytes) + 10, 'x'));
        const FileRead large = ReadAnyFile(Path("gross.txt"), {});
        QVERIFY(!large.ok);
        QCOMPARE(large.message, ReadPatternFile(Path("gross.txt")).message);
    }

    void missingFileIsRefusedAsAPatternFile()
    {
        QVERIFY(folder_.isValid());
        const FileRead read = ReadAnyFile(Path("fehlt.bas"), {});
        QVERIFY(!read.ok);
        QCOMPARE(read.as, FileRead::As::Pattern);
        QCOMPARE(read.message, ReadPatternFile(Path("fehlt.bas")).message);
    }

    void programNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("program");
        for (const char* name : {"a.bas", "a.TXT", "a.h", "a.ino", "a.Py", "a.json"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name : {"a.LED", "a.LEDS", "a.png", "a.hpp", "bas", "a.json.bak"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void programNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, program);
        QCOMPARE(IsProgramFileName(name), program);
    }
};

QTEST_GUILESS_MAIN(FileReadingTest)
#include "test_filereading.moc"
