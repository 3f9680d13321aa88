/*
 * Checks how pattern files are written and read. The rows expect every write to hold exactly 25 CR
 * LF lines, padded with empty lines or cut after the 25th entry, and every read to split the file
 * at any line end into raw byte strings. A read followed by a write must give back the same bytes.
 * A read that meets a missing file, a directory or a file over FileMaxBytes fails with the native
 * path and a German reason in its message, and a failed write leaves alone whatever stands at the
 * path. All files go into one temporary folder, which initTestCase checks.
 */
#include "Encoding.h"
#include "FileBytes.h"
#include "PatternFile.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ByteList)

class PatternFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Every test file goes under the temporary folder, which QTemporaryDir removes along with the
    // test object.
    QString PathOf(const QString& name) const { return folder.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void writesTwentyFiveLines_data()
    {
        QTest::addColumn<ByteList>("byteList");
        QTest::addColumn<QByteArray>("bytes");

        // Each missing entry becomes an empty line, so an empty list gives 25 CR LF pairs, 50
        // bytes.
        QTest::newRow("empty list: 25 empty lines") << ByteList{} << QByteArray("\r\n").repeated(25);
        // The expected bytes hold 24 lines of " 0" and an empty 25th line.
        QTest::newRow("all off: 24 lines of 0 and an empty one")
            << EncodePattern(LedPattern{}).byteList << QByteArray(" 0\r\n").repeated(24) + "\r\n";
        // Entries "1" to "30" with no blanks: the write keeps "1" to "25" and drops 26 to 30
        // without failing.
        ByteList thirty;
        for (int i = 1; i <= 30; ++i)
            thirty.push_back(std::to_string(i));
        QByteArray first25;
        for (int i = 1; i <= 25; ++i)
            first25 += QByteArray::number(i) + "\r\n";
        QTest::newRow("only the first 25 entries") << thirty << first25;
    }

    void writesTwentyFiveLines()
    {
        QFETCH(ByteList, byteList);
        QFETCH(QByteArray, bytes);

        const QString path = PathOf("written.LED");
        const WriteOutcome outcome = WritePatternFile(path, byteList);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(FileBytes(path), bytes);
        if (byteList.empty())
            QCOMPARE(bytes.size(), 50);
    }

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ByteList>("byteList");

        // Zero bytes give no lines at all, while a lone CR LF gives one empty line: a line end
        // closes the line before it and never opens an empty one after the last.
        QTest::newRow("zero bytes") << QByteArray() << ByteList{};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << ByteList{""};
        QTest::newRow("CR LF line ends") << QByteArray(" 1\r\n 2\r\n") << ByteList{" 1", " 2"};
        QTest::newRow("lone CR line ends") << QByteArray(" 1\r 2\r") << ByteList{" 1", " 2"};
        QTest::newRow("lone LF line ends") << QByteArray(" 1\n 2\n") << ByteList{" 1", " 2"};
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\rc\nd") << ByteList{"a", "b", "c", "d"};
        // Only CR then LF joins into one line end, so LF followed by CR ends two lines and leaves
        // an empty line between a and b.
        QTest::newRow("LF then CR is two line ends") << QByteArray("a\n\rb") << ByteList{"a", "", "b"};
        QTest::newRow("no line end after the last line") << QByteArray(" 1\r\n 2") << ByteList{" 1", " 2"};
        QTest::newRow("empty line before the last line end")
            << QByteArray(" 1\r\n\r\n") << ByteList{" 1", ""};
        // The explicit length 10 keeps the NUL inside the QByteArray, and the length 3 keeps it in
        // the expected std::string; bytes above 0x7F come back unchanged rather than decoded as
        // text.
        QTest::newRow("NUL and high bytes stay bytes")
            << QByteArray("a\0b\r\n\x80\xff\xe4\r\n", 10)
            << ByteList{std::string("a\0b", 3), "\x80\xff\xe4"};
    }

    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ByteList, byteList);

        const QString path = PathOf("read.LED");
        WriteBytes(path, bytes);
        const ReadOutcome outcome = ReadPatternFile(path);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.byteList, byteList);
    }

    void readThenWriteKeepsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // The bytes as a create writes them: three entries, then 21 lines of " 0" and an empty
        // line, 25 lines in all.
        QTest::newRow("written after a create") << QByteArray(" 1\r\n 2\r\n 16\r\n").append(QByteArray(" 0\r\n").repeated(21)) + "\r\n";
        QByteArray everyByte;
        for (int line = 0; line < 25; ++line) {
            for (int byte = 0; byte < 256; ++byte)
                if (byte != '\r' && byte != '\n' && (byte + line) % 5 == 0)
                    everyByte += char(byte);
            everyByte += "\r\n";
        }
        QTest::newRow("every byte but the line ends, NUL included") << everyByte;
    }

    void readThenWriteKeepsTheBytes()
    {
        QFETCH(QByteArray, bytes);

        const QString original = PathOf("original.LED");
        const QString copy = PathOf("copy.LED");
        WriteBytes(original, bytes);
        const ReadOutcome read = ReadPatternFile(original);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.byteList.size(), std::size_t(25));
        QVERIFY(WritePatternFile(copy, read.byteList).ok);
        QCOMPARE(FileBytes(copy), bytes);
    }

    void refusesWhatIsNotAPatternFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        const QString missing = QStringLiteral("Die Datei gibt es nicht.");
        QTest::newRow("missing file") << QString("missing.LED") << missing;
        QTest::newRow("file in a missing folder") << QString("no-such-folder/muster.LED") << missing;
        QTest::newRow("directory") << QString("a-folder.LED") << QStringLiteral("Das ist keine gewöhnliche Datei.");
        QTest::newRow("over 1 MiB") << QString("large.LED") << QStringLiteral("Die Datei ist größer als 1 MiB.");
    }

    void refusesWhatIsNotAPatternFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);

        // The folder and the oversized file are made again for each row; mkpath also returns true
        // when the folder already exists.
        QVERIFY(QDir(folder.path()).mkpath("a-folder.LED"));
        // One byte over FileMaxBytes, so the file is refused for its size, not for its lines.
        WriteBytes(PathOf("large.LED"), QByteArray(FileMaxBytes + 1, '1'));

        const ReadOutcome outcome = ReadPatternFile(PathOf(name));
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.byteList.empty());
        // The message shows the path with native separators, so the comparison converts it too.
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(PathOf(name))), qPrintable(outcome.message));
        QVERIFY2(outcome.message.contains(reason), qPrintable(outcome.message));
    }

    void readsAFileOfExactlyOneMiB()
    {
        const QString path = PathOf("limit.LED");
        // Exactly FileMaxBytes bytes with no line end read as one entry: the limit itself is
        // allowed.
        WriteBytes(path, QByteArray(FileMaxBytes, '7'));
        const ReadOutcome outcome = ReadPatternFile(path);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.byteList.size(), std::size_t(1));
    }

    void failedWriteLeavesTheOldFile()
    {
        // The target's folder is gone: nothing can be written, and a file of
        // the same name elsewhere is no business of the write.
        const QString path = PathOf("gone/muster.LED");
        const WriteOutcome outcome = WritePatternFile(path, {" 1"});
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(path)), qPrintable(outcome.message));

        // A directory standing where the file should go stays a directory.
        const QString folderTarget = PathOf("target-is-folder.LED");
        // A directory with content stands at the target; after the failed write it and its
        // subfolder must still be there.
        QVERIFY(QDir(folder.path()).mkpath("target-is-folder.LED/inside"));
        QVERIFY(!WritePatternFile(folderTarget, {" 1"}).ok);
        QVERIFY(QFileInfo(folderTarget + "/inside").isDir());
    }

    void writeReplacesAnOldFileWhole()
    {
        const QString path = PathOf("replaced.LED");
        WriteBytes(path, QByteArray(4000, 'x'));
        QVERIFY(WritePatternFile(path, {" 5"}).ok);
        // The 4000 old bytes are gone entirely: only the new 25 lines remain, with no tail of x
        // behind them.
        QCOMPARE(FileBytes(path), QByteArray(" 5\r\n") + QByteArray("\r\n").repeated(24));
    }
};

QTEST_GUILESS_MAIN(PatternFileTest)
#include "test_patternfile.moc"
