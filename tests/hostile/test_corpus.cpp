// Replays the fuzz targets' corpus through their checks, so that every input
// that once broke a check (and was added to the corpus) keeps passing.
#include "BoardProgramCheck.h"
#include "FileBytes.h"
#include "LineValueCheck.h"
#include "PatternFileCheck.h"
#include "ProgramLinesCheck.h"
#include "SequenceFileCheck.h"
#include "TemplateCheck.h"
#include "TemplateReadCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One row a corpus file; a missing or empty folder fails rather than passes.
void AddCorpusRows(const QString& target)
{
    // The column has to be declared before any row is added; every corpus test function shares
    // this single "path" column.
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(ZELVAN_CORPUS_DIR "/") + target);
    // Only plain files are taken, in name order, so the rows come out in the same order on every
    // run.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // A failure here stops the data function before any row is added, so an empty folder makes the
    // test fail instead of passing with zero rows.
    QVERIFY2(!names.isEmpty(), qPrintable("no corpus in " + folder.path()));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

} // namespace

class CorpusTest : public QObject {
    Q_OBJECT

private slots:
    void lineValueCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_readlinevalue")); }

    void lineValueCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        // Each check returns a description of what went wrong, and an empty string means the input
        // passed; the same convention holds for every check below.
        const std::string fault = CheckLineValue(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void patternFileCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_patternfile")); }

    void patternFileCorpus()
    {
        QFETCH(QString, path);
        // Each row gets a fresh folder of its own for the check to work in, and the folder is
        // removed when the row ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string fault = CheckPatternFileBytes(FileBytes(path), folder.path());
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void programLinesCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_programlines")); }

    void programLinesCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        const std::string fault = CheckProgramLinesText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void sequenceFileCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_sequencefile")); }

    void sequenceFileCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        const std::string fault = CheckSequenceFileBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void templateCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_template")); }

    void templateCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        const std::string fault = CheckTemplateFileBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void boardProgramCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_boardprogram")); }

    void boardProgramCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        const std::string fault = CheckBoardProgramBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void templateReadCorpus_data() { AddCorpusRows(QStringLiteral("fuzz_templateread")); }

    void templateReadCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = FileBytes(path);
        const std::string fault = CheckTemplateReadBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    // The reference that the line-value corpus is checked against must itself
    // read the rule right; a few values worked out by hand pin it down.
    void referenceReadsTheRule_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");

        // Leading blanks and tabs are skipped, reading stops at the first character that is not a
        // digit, and a fraction rounds toward minus infinity: -0.5 gives -1, and 2.9 gives 2.
        QTest::newRow("blank and digits") << QByteArray(" 255") << 255;
        QTest::newRow("tabs and plus") << QByteArray("\t +12abc") << 12;
        QTest::newRow("fraction rounds down") << QByteArray(" 2.9") << 2;
        QTest::newRow("negative fraction rounds down") << QByteArray("-0.5") << -1;
        QTest::newRow("negative zero fraction") << QByteArray("-7.000") << -7;
        // A point with no digit after it adds no fraction, so -7.x stays at -7 instead of rounding
        // down to -8.
        QTest::newRow("point alone is no fraction") << QByteArray("-7.x") << -7;
        QTest::newRow("fraction without whole part") << QByteArray(".5") << 0;
        QTest::newRow("negative fraction without whole part") << QByteArray("-.5") << -1;
        QTest::newRow("sign and point only") << QByteArray("-.") << 0;
        QTest::newRow("exponent not read") << QByteArray("1e5") << 1;
        QTest::newRow("hexadecimal not read") << QByteArray("&H10") << 0;
        // Only the low 16 bits are kept, read as a signed value: 65541 is 65536 + 5, so it gives
        // 5, and 32768 wraps to -32768.
        QTest::newRow("low 16 bits") << QByteArray("65541") << 5;
        QTest::newRow("wraps to negative") << QByteArray("32768") << -32768;
        QTest::newRow("below the range") << QByteArray("-32769") << 32767;
        // Rounding -65535.1 down gives -65536, whose low 16 bits are all zero.
        QTest::newRow("carry through nines") << QByteArray("-65535.1") << 0;
        // The digits must be reduced without overflowing: 12345678901234567890 is
        // 0xAB54A98CEB1F0AD2, and its low 16 bits are 0x0AD2, which is 2770.
        QTest::newRow("twenty digits") << QByteArray("12345678901234567890") << 2770;
    }

    void referenceReadsTheRule()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        // The reference's result is converted to int so that it has the same type as the int
        // column it is compared against.
        QCOMPARE(int(ReferenceLineValue(std::string_view(text.constData(), std::size_t(text.size())))), value);
    }
};

QTEST_GUILESS_MAIN(CorpusTest)
#include "test_corpus.moc"
