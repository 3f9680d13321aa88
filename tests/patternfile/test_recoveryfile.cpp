#include "PatternWith.h"
#include "RecoveryFile.h"
#include "SequenceFile.h"

#include <QTest>

Q_DECLARE_METATYPE(RecoveredWork)

namespace {

RecoveredWork Work(std::vector<SequenceFrame> frames, std::size_t current, QString file, QString sequenceFile)
{
    RecoveredWork work;
    work.frames.frames = std::move(frames);
    work.current = current;
    work.file = std::move(file);
    work.sequenceFile = std::move(sequenceFile);
    return work;
}

// A sequence with everything a sequence file carries: frames of their own
// durations, an export line and a template.
RecoveredWork Everything()
{
    RecoveredWork work = Work({{PatternWith({1, 10, 15, 120}), 40}, {AllOn(), FrameMaxDurationMs}, {{}, 10}}, 1,
                              QStringLiteral("/home/anna/muster.LED"), QStringLiteral("/home/anna/folge.LEDS"));
    work.frames.exportLine = "Waitms {ms} ' Bild {n}: Doppelpunkt: |";
    work.frames.exportTemplate = ExportTemplate{{"// {count} Bilder", ""}, {"{lines}", "|"}, {}};
    return work;
}

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT

private slots:
    // What a window writes comes back exactly, and writing that again gives
    // the same bytes.
    void readsBackExactly_data()
    {
        QTest::addColumn<RecoveredWork>("work");
        QTest::newRow("a new window's one frame") << Work({{}}, 0, {}, {});
        QTest::newRow("everything a sequence file holds") << Everything();
        RecoveredWork longest = Work({}, 9999, QStringLiteral("a.LED"), {});
        for (std::size_t k = 0; k < SequenceMaxFrames; ++k)
            longest.frames.frames.push_back({PatternWith({int(k % LedCount) + 1}), int(10 + k % 60000)});
        QTest::newRow("10 000 frames, the last current") << longest;
        // Blanks, line ends, a percent sign, letters beyond ASCII and a
        // character outside the first plane: nothing a name holds is lost.
        QTest::newRow("names of every kind")
            << Work({{}}, 0, QStringLiteral("/tmp/Muster mit Blanks%20\r\nund Zeilen.LED"),
                    QStringLiteral("/home/jürgen/Größe 𝄞 100%.LEDS"));
    }
    void readsBackExactly()
    {
        QFETCH(RecoveredWork, work);
        const QByteArray bytes = RecoveryFileBytes(work);
        const ParsedRecoveryFile parsed = ParseRecoveryFile(bytes);
        QVERIFY2(parsed.ok, qPrintable(parsed.message));
        QVERIFY(parsed.work == work);
        QCOMPARE(RecoveryFileBytes(parsed.work), bytes);
    }

    // The frames are a sequence file's lines, for a person who opens the
    // file to read them.
    void holdsTheSequenceFileAsItIs()
    {
        const RecoveredWork work = Everything();
        const QByteArray bytes = RecoveryFileBytes(work);
        QVERIFY(bytes.startsWith("Zelvan-Wiederherstellung 1\r\nAktuelles Bild: 2\r\n"
                                 "Musterdatei: /home/anna/muster.LED\r\nFolgedatei: /home/anna/folge.LEDS\r\n"));
        QVERIFY(bytes.endsWith(QByteArray::fromStdString(SequenceFileBytes(work.frames))));
    }

    // A file cut short by a power cut, or damaged otherwise, is refused with
    // a reason, never read as some other work.
    void refusesDamage_data()
    {
        const QByteArray whole = RecoveryFileBytes(Everything());
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "erste Zeile";
        QTest::newRow("another file") << QByteArray("Zelvan-Bildfolge 1\r\n") << "erste Zeile";
        QTest::newRow("cut after the names") << whole.left(whole.indexOf("Zelvan-Bildfolge")) << "Bilder";
        QTest::newRow("cut within the frames") << whole.left(whole.indexOf("Zeile nach")) << "Bilder";
        QTest::newRow("no current frame")
            << QByteArray(whole).replace("Aktuelles Bild: 2\r\n", "") << "aktuelle Bild";
        QTest::newRow("a current frame beyond the last")
            << QByteArray(whole).replace("Aktuelles Bild: 2", "Aktuelles Bild: 4") << "„4“";
        QTest::newRow("current frame 0") << QByteArray(whole).replace("Aktuelles Bild: 2", "Aktuelles Bild: 0")
                                         << "„0“";
        QTest::newRow("a frame that is no frame") << QByteArray(whole).replace("40: 513", "40: 5x3") << "Zeile 2";
    }
    void refusesDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const ParsedRecoveryFile parsed = ParseRecoveryFile(bytes);
        QVERIFY(!parsed.ok);
        QVERIFY2(parsed.message.contains(reason), qPrintable(parsed.message));
    }
};

QTEST_APPLESS_MAIN(TestRecoveryFile)
#include "test_recoveryfile.moc"
