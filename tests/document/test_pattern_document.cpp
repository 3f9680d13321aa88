// The pattern document on its own, without a window: which byte list a save
// writes, what a failed load or save changes, what the close question
// compares, a refused paste, strokes as undo steps, and when the program
// lines are out of date.

#include "ClickLed.h"
#include "Encoding.h"
#include "FileBytes.h"
#include "PatternDocument.h"
#include "PatternFile.h"
#include "PatternWith.h"
#include "ProgramLines.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class PatternDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // A save after an undo writes what is on screen, not the byte list of
    // the create before it.
    void saveAfterUndoWritesThePatternShown()
    {
        QTemporaryDir folder;
        PatternDocument document;
        Click(document, 1);
        Click(document, 2);
        document.CreateLines();
        document.Steps().undo();
        const QString path = folder.filePath(QStringLiteral("muster.LED"));
        QVERIFY(document.Save(path).isEmpty());
        QCOMPARE(FileBytes(path), PatternFileBytes(EncodePattern(PatternWith({1})).byteList));
        QCOMPARE(document.List1(), EncodePattern(PatternWith({1})).byteList);
        QVERIFY(document.LinesCurrent());
        QVERIFY(document.Filed());
        QCOMPARE(document.File(), path);
    }

    // While the byte list describes the LEDs, a save writes it unchanged,
    // bytes and all.
    void saveKeepsALoadedFileByteForByte()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("alt.LED"));
        const QByteArray bytes("  1\r\n0\r\n007\r\n\r\n");
        WriteBytes(path, bytes);
        PatternDocument document;
        QVERIFY(document.Load(path).isEmpty());
        const QString copy = folder.filePath(QStringLiteral("neu.LED"));
        QVERIFY(document.Save(copy).isEmpty());
        QCOMPARE(FileBytes(copy), PatternFileBytes(document.List1()));
        QCOMPARE(document.List1(), SplitPatternLines(bytes));
    }

    void failedLoadChangesNothingButTheByteList()
    {
        QTemporaryDir folder;
        PatternDocument document;
        Click(document, 7);
        document.CreateLines();
        QSignalSpy files(&document, &PatternDocument::FileChanged);
        QSignalSpy lines(&document, &PatternDocument::LinesWritten);
        const QString failure = document.Load(folder.filePath(QStringLiteral("fehlt.LED")));
        QVERIFY(!failure.isEmpty());
        QVERIFY(document.List1().empty());
        QCOMPARE(document.Pattern(), PatternWith({7}));
        QCOMPARE(document.File(), QString());
        QCOMPARE(files.count(), 0);
        QCOMPARE(lines.count(), 0);
        QCOMPARE(document.Steps().count(), 1);
    }

    void failedSaveChangesNothing()
    {
        QTemporaryDir folder;
        PatternDocument document;
        Click(document, 7);
        const QString path = folder.filePath(QStringLiteral("fehlt/muster.LED"));
        QSignalSpy lines(&document, &PatternDocument::LinesWritten);
        QVERIFY(!document.Save(path).isEmpty());
        QVERIFY(document.List1().empty());
        QCOMPARE(document.File(), QString());
        QVERIFY(!document.Filed());
        QCOMPARE(lines.count(), 0);
        QVERIFY(!QFile::exists(path));
    }

    // The close question compares the LEDs with the file's, so stepping
    // back to the file's pattern counts as unchanged.
    void filedComparesWithTheFilesPattern()
    {
        QTemporaryDir folder;
        PatternDocument document;
        QVERIFY(document.Filed());
        Click(document, 3);
        QVERIFY(!document.Filed());
        QVERIFY(document.Save(folder.filePath(QStringLiteral("a.LED"))).isEmpty());
        QVERIFY(document.Filed());
        Click(document, 4);
        QVERIFY(!document.Filed());
        document.Steps().undo();
        QVERIFY(document.Filed());
        document.Clear();
        QVERIFY(!document.Filed());
    }

    void refusedPasteChangesNothing()
    {
        PatternDocument document;
        Click(document, 9);
        const QString refusal = document.Paste("Leds(13) = 5");
        QVERIFY(refusal.startsWith(QStringLiteral("Zeile 1")));
        QCOMPARE(document.Pattern(), PatternWith({9}));
        QCOMPARE(document.Steps().count(), 1);
        QVERIFY(document.Paste("Leds(2) = 1").isEmpty());
        QCOMPARE(document.Pattern(), PatternWith({9, 11}));
        QCOMPARE(document.Steps().undoText(), QStringLiteral("Programmzeilen einfügen"));
    }

    // However long, a stroke is one step, named after its LEDs.
    void strokeIsOneStep()
    {
        PatternDocument document;
        document.BeginStroke(21);
        QCOMPARE(document.Steps().undoText(), QStringLiteral("LED 21 einschalten"));
        for (int led = 22; led <= 30; ++led)
            QVERIFY(document.ContinueStroke(led));
        // Passing an LED twice, or one already in the stroke's state, is nothing.
        QVERIFY(document.ContinueStroke(25));
        document.EndStroke();
        QCOMPARE(document.Steps().count(), 1);
        QCOMPARE(document.Steps().undoText(), QStringLiteral("LEDs einschalten"));
        QCOMPARE(document.Pattern(), PatternWith({21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
        document.Steps().undo();
        QCOMPARE(document.Pattern(), LedPattern{});
    }

    // Whatever comes between ends the stroke, and the stroke's step stays whole.
    void anotherStepEndsTheStroke()
    {
        PatternDocument document;
        document.BeginStroke(1);
        QVERIFY(document.ContinueStroke(2));
        document.Apply(QStringLiteral("Invertieren"), [](const LedPattern& pattern) {
            LedPattern inverted = pattern;
            for (bool& on : inverted)
                on = !on;
            return inverted;
        });
        QVERIFY(!document.ContinueStroke(3));
        QCOMPARE(document.Steps().count(), 2);
        document.Steps().undo();
        QCOMPARE(document.Pattern(), PatternWith({1, 2}));

        // An undo mid-stroke takes the stroke back, and it goes no further.
        document.BeginStroke(50);
        QVERIFY(document.ContinueStroke(51));
        document.Steps().undo();
        QVERIFY(!document.ContinueStroke(52));
        QCOMPARE(document.Pattern(), PatternWith({1, 2}));
    }

    // The lines are out of date while the LEDs differ from the pattern
    // they were written from.
    void linesCurrentFollowsTheLeds()
    {
        PatternDocument document;
        QSignalSpy current(&document, &PatternDocument::LinesCurrentChanged);
        QVERIFY(document.LinesCurrent());
        Click(document, 15);
        QVERIFY(!document.LinesCurrent());
        document.CreateLines();
        QVERIFY(document.LinesCurrent());
        Click(document, 16);
        QVERIFY(!document.LinesCurrent());
        document.Steps().undo();
        QVERIFY(document.LinesCurrent());
        document.Clear();
        QVERIFY(document.LinesCurrent());
        QCOMPARE(current.last().first().toBool(), true);
    }
};

QTEST_GUILESS_MAIN(PatternDocumentTest)
#include "test_pattern_document.moc"
