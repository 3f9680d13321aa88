// What the user brought in (pasted lines, file names) shown as the user
// brought it: never taken for rich text, and a pasted line of any length
// quoted short.
#include "WindowDriver.h"

#include "files/MessageBoxReport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void PasteIntoWindow(Form1& window, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
}

// What a message box showed while it was open.
struct ShownBox {
    bool shown = false;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Runs `open`, which opens a modal message box, and closes the box once it
// is up, keeping what it showed.
ShownBox WhileBoxIsOpen(const std::function<void()>& open)
{
    ShownBox seen;
    auto* watch = new QTimer;
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [&seen, watch] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {true, box->textFormat(), box->text()};
        watch->stop();
        box->reject();
    });
    watch->start();
    open();
    delete watch;
    return seen;
}

// A pasted program line with `length` characters: a value followed by `filler`.
QString LongLine(int length, QChar filler)
{
    const QString start = QStringLiteral("Leds(1) = 3");
    return start + QString(length - start.size(), filler);
}

// A window whose failures are shown in real message boxes.
struct WindowWithMessageBoxes {
    FakePatternDialog dialog;
    MessageBoxReport report;
    Form1 window{dialog, report};

    WindowWithMessageBoxes()
    {
        report.SetOwner(&window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        Activate(window);
    }
};

} // namespace

class MessageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsTheMessageAsPlainText_data()
    {
        QTest::addColumn<QString>("message");

        QTest::newRow("bold tags") << QStringLiteral("Zeile 1 („Leds(<b>1</b>) = 3“): Die Spalte fehlt.");
        QTest::newRow("a tag first") << QStringLiteral("<i>muster</i>.LED kann nicht gelesen werden");
        QTest::newRow("an entity") << QStringLiteral("Zeile 2 („Leds(1) = &amp;“): kein Wert");
        QTest::newRow("plain") << QStringLiteral("Die Musterdatei kann nicht gelesen werden.");
    }

    void messageBoxShowsTheMessageAsPlainText()
    {
        QFETCH(QString, message);
        QWidget owner;
        owner.show();
        MessageBoxReport report;
        report.SetOwner(&owner);

        const ShownBox box = WhileBoxIsOpen([&] { report.ReportFailure(message); });
        QVERIFY(box.shown);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.text, message);
    }

    // The paste's refusal goes from the parser through the window to the
    // box unchanged, tags and all, and a line of any length arrives short.
    void refusedPasteShowsItsLineAsPasted_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");

        QTest::newRow("tags in the line") << QStringLiteral("Leds(<b>1</b>) = 3")
                                          << QStringLiteral("Leds(<b>1</b>) = 3");
        QTest::newRow("200 000 characters")
            << LongLine(200'000, QLatin1Char('x'))
            << QStringLiteral("Leds(1) = 3") + QString(29, QLatin1Char('x')) + QStringLiteral("… (200.000 Zeichen)");
        QTest::newRow("umlauts, counted as characters")
            << LongLine(100'000, QChar(0x00E4))
            << QStringLiteral("Leds(1) = 3") + QString(29, QChar(0x00E4)) + QStringLiteral("… (100.000 Zeichen)");
    }

    void refusedPasteShowsItsLineAsPasted()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, quoted);
        WindowWithMessageBoxes driver;

        const ShownBox box = WhileBoxIsOpen([&] { PasteIntoWindow(driver.window, pasted); });
        QVERIFY(box.shown);
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY2(box.text.startsWith(QStringLiteral("Zeile 1 („%1“): ").arg(quoted)), qPrintable(box.text.left(300)));
        for (int led = 1; led <= LedCount; ++led)
            QVERIFY(!driver.window.findChild<LedToggle*>(QStringLiteral("Check%1").arg(led))->isChecked());
    }

    // Through the report seam: the window reports the parser's message, whose
    // quote is short, and changes nothing.
    void refusedLongPasteReportsAShortMessage_data()
    {
        QTest::addColumn<QString>("pasted");

        QTest::newRow("200 000 characters") << LongLine(200'000, QLatin1Char('x'));
        QTest::newRow("2 000 000 characters") << LongLine(2'000'000, QLatin1Char('x'));
        QTest::newRow("a long line after good ones")
            << QStringLiteral("Leds(2) = 16\r\n") + LongLine(200'000, QLatin1Char('x'));
        QTest::newRow("a column of 100 000 digits")
            << QStringLiteral("Leds(") + QString(100'000, QLatin1Char('7')) + QStringLiteral(") = 1");
        QTest::newRow("a value of 100 000 digits")
            << QStringLiteral("Leds(1) = ") + QString(100'000, QLatin1Char('9'));
    }

    void refusedLongPasteReportsAShortMessage()
    {
        QFETCH(QString, pasted);
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);

        PasteIntoWindow(driver.window, pasted);
        QCOMPARE(driver.report.messages.size(), 1);
        const QString message = driver.report.messages.first();
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
        QVERIFY2(message.contains(QStringLiteral("… (")), qPrintable(message));
        QCOMPARE(driver.Pattern(), PatternWith({15}));
    }

    void pathLabelShowsAFileNameAsPlainText_data()
    {
        QTest::addColumn<QString>("fileName");

        // A folder "<i>muster<" with the file "i>.LED" in it.
        QTest::newRow("italic tags") << QStringLiteral("<i>muster</i>.LED");
        QTest::newRow("a bold tag") << QStringLiteral("<b>fett.LED");
        QTest::newRow("an entity") << QStringLiteral("a&amp;b.LED");
        QTest::newRow("a line break tag") << QStringLiteral("eins<br>zwei.LED");
        QTest::newRow("two blanks") << QStringLiteral("zwei  Blanks.LED");
    }

    void pathLabelShowsAFileNameAsPlainText()
    {
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(fileName);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        WriteBytes(path, QByteArray(" 1\r\n 0\r\n").repeated(12) + QByteArray("\r\n"));
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        driver.Load();
        QCOMPARE(driver.report.messages, QStringList());
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));

        auto* label2 = driver.Named<QLabel>(QStringLiteral("Label2"));
        QCOMPARE(label2->textFormat(), Qt::PlainText);
        // A tooltip is rich text or plain text by Qt's guess; this one is
        // always rich, and reads the path exactly.
        QVERIFY2(Qt::mightBeRichText(label2->toolTip()), qPrintable(label2->toolTip()));
        QCOMPARE(ToolTipAsShown(label2), QDir::toNativeSeparators(path));
    }
};

QTEST_MAIN(MessageTextsTest)
#include "test_message_texts.moc"
