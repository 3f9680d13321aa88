// A pattern file whose name is not UTF-8 (the Latin-1 "ä" of an old folder,
// the one byte 0xe4) opens in the window, named on the command line or by the
// load command's dialog, or dropped on the window.
#include "WindowDriver.h"

#include "CommandLine.h"
#include "Encoding.h"
#include "FileName.h"
#include "OpenFromCommandLine.h"
#include "PatternFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>

class ForeignFileNamesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QByteArray nativePath_;
    const LedPattern pattern_ = PatternWith({1, 15, 120});

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void init()
    {
        nativePath_ = QFile::encodeName(folder_.path()) + "/n\xe4me.LED";
        const QByteArray bytes = PatternFileBytes(EncodePattern(pattern_).byteList);
        std::FILE* file = std::fopen(nativePath_.constData(), "wb");
        QVERIFY(file != nullptr);
        QCOMPARE(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file), std::size_t(bytes.size()));
        QCOMPARE(std::fclose(file), 0);
    }

    // QTemporaryDir could not remove it.
    void cleanup() { std::remove(nativePath_.constData()); }

    void namedOnTheCommandLine()
    {
        const char* argv[] = {"zelvan", nativePath_.constData()};
        CommandLineParser parser;
        const CommandLine line = parser.Parse(ArgumentsOf(2, argv));
        QCOMPARE(NativeFileName(line.file), nativePath_);

        WindowDriver driver;
        OpenFromCommandLine(driver.window, line.file);
        QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join(QLatin1Char('\n'))));
        QCOMPARE(driver.Pattern(), pattern_);
    }

    void pickedInTheLoadDialog()
    {
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(FileNameFromNative(nativePath_));
        driver.Load();
        QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join(QLatin1Char('\n'))));
        QCOMPARE(driver.Pattern(), pattern_);
    }

    void droppedOnTheWindow()
    {
        WindowDriver driver;
        QMimeData data;
        data.setUrls({QUrl::fromEncoded("file://" + nativePath_.toPercentEncoding("/"))});
        const QPoint at = driver.window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &drop);
        QTRY_COMPARE(driver.Pattern(), pattern_);
        QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join(QLatin1Char('\n'))));
    }

    // A name whose control characters or direction controls the window
    // shows written out, as the messages quote it: under the folder field
    // and in its tooltip once the file is loaded, and in the message when
    // a file of that name is missing. Shown as they are, they would be
    // boxes or would turn the name around.
    void controlsInANameWrittenOut_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");

        QTest::newRow("right-to-left override")
            << QByteArray("muster\u202eDEL.exe.LED") << QStringLiteral("muster\\u202eDEL.exe.LED");
        QTest::newRow("marks and isolates")
            << QByteArray("a\u061cb\u200ec\u200fd\u2066e\u2069.LED")
            << QStringLiteral("a\\u061cb\\u200ec\\u200fd\\u2066e\\u2069.LED");
        QTest::newRow("escape, tab and line feed")
            << QByteArray("\x1b[2Jeins\tzwei\ndrei.LED") << QStringLiteral("\\x1b[2Jeins\\x09zwei\\x0adrei.LED");
        QTest::newRow("DEL and a C1 control")
            << QByteArray("a\x7f" "b\xc2\x9b.LED") << QStringLiteral("a\\x7fb\\u009b.LED");
        QTest::newRow("a byte that is not UTF-8") << QByteArray("n\xe4me.LED") << QStringLiteral("n\\xe4me.LED");
        QTest::newRow("umlauts kept") << QByteArray("Grüße.LED") << QStringLiteral("Grüße.LED");
    }

    void controlsInANameWrittenOut()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QByteArray native = QFile::encodeName(folder_.path()) + '/' + name;
        const QString shownPath = QDir::toNativeSeparators(folder_.path()) + QLatin1Char('/') + shown;
        const QByteArray bytes = PatternFileBytes(EncodePattern(pattern_).byteList);
        std::FILE* file = std::fopen(native.constData(), "wb");
        QVERIFY(file != nullptr);
        const auto removed = qScopeGuard([&native] { std::remove(native.constData()); });
        QCOMPARE(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file), std::size_t(bytes.size()));
        QCOMPARE(std::fclose(file), 0);

        WindowDriver driver;
        driver.dialog.openPaths.enqueue(FileNameFromNative(native));
        driver.Load();
        QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join(QLatin1Char('\n'))));
        QCOMPARE(driver.Pattern(), pattern_);
        QCOMPARE(driver.Label2(), shownPath);
        QCOMPARE(ToolTipAsShown(driver.Named<QLabel>(QStringLiteral("Label2"))), shownPath);

        driver.dialog.openPaths.enqueue(FileNameFromNative(native + ".fehlt"));
        driver.Load();
        QCOMPARE(driver.report.messages,
                 QStringList{QStringLiteral("Die Musterdatei „%1.fehlt“ kann nicht gelesen werden: Die Datei gibt es nicht.")
                                 .arg(shownPath)});
    }

    // A name missing so is quoted with its byte written out.
    void missingNameShownAsItStands()
    {
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(FileNameFromNative(QFile::encodeName(folder_.path()) + "/f\xe4hlt.LED"));
        driver.Load();
        QCOMPARE(driver.report.messages,
                 QStringList{QStringLiteral("Die Musterdatei „%1/f\\xe4hlt.LED“ kann nicht gelesen werden: Die Datei gibt es nicht.")
                                 .arg(QDir::toNativeSeparators(folder_.path()))});
    }
};

QTEST_MAIN(ForeignFileNamesTest)
#include "test_foreign_file_names.moc"
