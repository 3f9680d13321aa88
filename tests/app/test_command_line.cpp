// The zelvan executable's command line, each case a process of its own: the
// printed program lines byte for byte, help, version and every wrong use with
// its exit status.
#include "Encoding.h"
#include "FileBytes.h"
#include "PatternFile.h"
#include "SequenceFile.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <locale.h>
#include <unistd.h>

namespace {

// The default, with exitCode -1 and empty output, is what Run returns for a run that timed out or
// crashed. Any expected exit code then fails.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The window's runs show it offscreen. `withoutDisplay`: no platform and no
// display of any kind, so that a run which started the GUI fails.
QProcessEnvironment Environment(bool withoutDisplay)
{
    // Starts from the test's own environment, so paths and locale carry over to the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inserted first, then removed again when withoutDisplay is set, along with DISPLAY and
    // WAYLAND_DISPLAY.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (withoutDisplay)
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    return environment;
}

// Starts ZELVAN_EXECUTABLE, a path set when the test is built, and waits up to 30 seconds.
Finished Run(const QStringList& arguments, bool withoutDisplay)
{
    QProcess process;
    process.setProcessEnvironment(Environment(withoutDisplay));
    process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
    // A timeout or a crash gives the default Finished; the process object then ends it when it
    // goes out of scope.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Each case starts the program as a separate process. initTestCase writes every fixture file into
// one temporary folder, which the data functions use through the fields below.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Every fixture file lives in this folder, which is removed with the test object.
    QTemporaryDir folder_;
    // A pattern with LEDs 1, 10, 15 and 120 switched on.
    QString saved_;
    QString allOff_;
    // Never created, so reading it must fail.
    QString missing_;
    QString sequence_;
    QString lowerCaseSequence_;
    // A sequence whose only frame lasts 5 ms; runs_data expects status 1 and the reader's own
    // message for it.
    QString refusedSequence_;
    // Pattern bytes under a lower-case ".leds" name, which is read as a sequence and refused.
    QString patternNamedAsSequence_;
    // Never created.
    QString missingSequence_;
    QString olderSequence_;
    // Plain text that is no pattern file at all.
    QString noPattern_;


private slots:
    void initTestCase()
    {
        // Every path below depends on the folder existing.
        QVERIFY(folder_.isValid());
        saved_ = folder_.filePath(QStringLiteral("saved.LED"));
        allOff_ = folder_.filePath(QStringLiteral("all-off.LED"));
        missing_ = folder_.filePath(QStringLiteral("missing.LED"));
        LedPattern pattern{};
        // LEDs count from 1 and indices from 0. The expected lines put ten LEDs in each value:
        // LEDs 1 and 10 give 1 + 512 = 513 in Leds(1), LED 15 gives 16 in Leds(2), and LED 120
        // gives 512 in Leds(12).
        for (int led : {1, 10, 15, 120})
            pattern[led - 1] = true;
        QVERIFY(WritePatternFile(saved_, EncodePattern(pattern).byteList).ok);
        QVERIFY(WritePatternFile(allOff_, EncodePattern(LedPattern{}).byteList).ok);

        sequence_ = folder_.filePath(QStringLiteral("folge.LEDS"));
        lowerCaseSequence_ = folder_.filePath(QStringLiteral("klein.Leds"));
        refusedSequence_ = folder_.filePath(QStringLiteral("kaputt.LEDS"));
        patternNamedAsSequence_ = folder_.filePath(QStringLiteral("muster.leds"));
        missingSequence_ = folder_.filePath(QStringLiteral("missing.LEDS"));
        // Two frames of 250 and 40 ms. In the printed lines, {ms} becomes the delay and {n} the
        // frame number counted from 1, as in "Waitms 250 ' 1".
        const Sequence two{{{pattern, 250}, {LedPattern{}, 40}}, "Waitms {ms} ' {n}"};
        QVERIFY(WriteSequenceFile(sequence_, two).ok);
        // Written by hand with LF line ends and a ".Leds" name: one 10 ms frame whose first and
        // last values are 1 and 1023, and "x" as the line after each frame.
        WriteBytes(lowerCaseSequence_, "Zelvan-Bildfolge 1\n10: 1 0 0 0 0 0 0 0 0 0 0 1023\nZeile nach jedem Bild: x\n");
        noPattern_ = folder_.filePath(QStringLiteral("hallo.LED"));
        WriteBytes(noPattern_, "hallo welt\n");
        // The bytes of a file saved while the last frame had no export line.
        olderSequence_ = folder_.filePath(QStringLiteral("aelter.LEDS"));
        // Two frames of 400 and 200 ms with CRLF line ends; its export line has no {n}, so it
        // prints as "Waitms 400".
        WriteBytes(olderSequence_, "Zelvan-Bildfolge 1\r\n400: 1 0 0 0 0 0 0 0 0 0 0 0\r\n200: 2 0 0 0 0 0 0 0 0 0 0 0\r\n"
                                   "Zeile nach jedem Bild: Waitms {ms}\r\n");
        WriteBytes(refusedSequence_, "Zelvan-Bildfolge 1\r\n5: 0 0 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n");
        // Written by the pattern writer, but under a ".leds" name.
        QVERIFY(WritePatternFile(patternNamedAsSequence_, EncodePattern(pattern).byteList).ok);
    }

    // exactOut as a null QByteArray() skips the comparison, while QByteArray("") demands empty
    // standard output. The error-path rows use the latter.
    void runs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withoutDisplay");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("exactOut");     // compared when not null
        QTest::addColumn<QStringList>("outHolds");
        QTest::addColumn<QStringList>("errHolds");    // standard error must be empty when this is

        // Searched for in the help after whitespace is simplified, as runs does with every
        // outHolds part.
        const QString usage = QStringLiteral("--print-lines <DATEI.LED|DATEI.LEDS>");
        const QString moreHelp = QStringLiteral("Mehr mit zelvan --help");
        QTest::newRow("print a saved file")
            << QStringList{QStringLiteral("--print-lines"), saved_} << true << 0
            << QByteArray("Leds(1) = 513\r\nLeds(2) = 16\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 512\r\n")
            << QStringList() << QStringList();
        QTest::newRow("print the all-off file, value after =")
            << QStringList{QStringLiteral("--print-lines=") + allOff_} << true << 0
            << QByteArray("Leds(1) = 0\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n")
            << QStringList() << QStringList();
        QTest::newRow("print a sequence")
            << QStringList{QStringLiteral("--print-lines"), sequence_} << true << 0
            << QByteArray("Leds(1) = 513\r\nLeds(2) = 16\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 512\r\n"
                          "Waitms 250 ' 1\r\n"
                          "Leds(1) = 0\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n"
                          "Waitms 40 ' 2\r\n")
            << QStringList() << QStringList();
        // A file that is plainly no pattern still prints all-off lines with status 0; the note
        // about it goes to standard error.
        QTest::newRow("print a file that is plainly no pattern file: its note, and still status 0")
            << QStringList{QStringLiteral("--print-lines"), noPattern_} << true << 0
            << QByteArray("Leds(1) = 0\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n")
            << QStringList()
            << QStringList{QStringLiteral("hallo.LED: 1 von 1 Zeile ist keine Zahl; die Datei hat 1 Zeile statt 25\n")};
        // Each frame's line is printed with its delay alone, since the file's line has no {n}.
        QTest::newRow("print a sequence saved before the last frame had its line")
            << QStringList{QStringLiteral("--print-lines"), olderSequence_} << true << 0
            << QByteArray("Leds(1) = 1\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n"
                          "Waitms 400\r\n"
                          "Leds(1) = 2\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n"
                          "Waitms 200\r\n")
            << QStringList() << QStringList();
        QTest::newRow("print a sequence of one frame, named in other letters, value after =")
            << QStringList{QStringLiteral("--print-lines=") + lowerCaseSequence_} << true << 0
            << QByteArray("Leds(1) = 1\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 1023\r\n"
                          "x\r\n")
            << QStringList() << QStringList();
        // The expected text comes from the reader itself, so this row follows the reader's
        // wording, with one trailing newline added.
        QTest::newRow("print a refused sequence")
            << QStringList{QStringLiteral("--print-lines"), refusedSequence_} << true << 1 << QByteArray("")
            << QStringList() << QStringList{ReadSequenceFile(refusedSequence_).message + QLatin1Char('\n')};
        QTest::newRow("print a pattern file named as a sequence")
            << QStringList{QStringLiteral("--print-lines"), patternNamedAsSequence_} << true << 1 << QByteArray("")
            << QStringList() << QStringList{QStringLiteral("Zeile 1: Das ist keine Bildfolge")};
        QTest::newRow("print a missing sequence")
            << QStringList{QStringLiteral("--print-lines"), missingSequence_} << true << 1 << QByteArray("")
            << QStringList() << QStringList{ReadSequenceFile(missingSequence_).message + QLatin1Char('\n')};
        QTest::newRow("print a missing file")
            << QStringList{QStringLiteral("--print-lines"), missing_} << true << 1 << QByteArray("")
            << QStringList() << QStringList{ReadPatternFile(missing_).message + QLatin1Char('\n')};
        // A null exactOut, so only the listed parts are looked for in the help.
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << true << 0 << QByteArray()
                              << QStringList{usage, QStringLiteral("Gibt die zwölf Programmzeilen der Musterdatei aus, "
                                                                   "bei einer Bildfolge (.LEDS) die jedes ihrer Bilder, "
                                                                   "ohne das Fenster zu öffnen."),
                                             QStringLiteral("[DATEI.LED|DATEI.LEDS]"),
                                             QStringLiteral("Beispiele: zelvan --export JSON -o folge.json folge.LEDS"),
                                             QStringLiteral("Rückgabewerte:"), QStringLiteral("Falscher Aufruf: 2.")}
                              << QStringList();
        QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << true << 0 << QByteArray()
                                    << QStringList{usage} << QStringList();
        // The version this build was configured with, from git where it was built from a checkout.
        const QByteArray version = QByteArrayLiteral("zelvan " ZELVAN_VERSION "\n");
        // Compared byte for byte, including the trailing newline.
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << true << 0 << version
                                 << QStringList() << QStringList();
        QTest::newRow("short version") << QStringList{QStringLiteral("-v")} << true << 0 << version
                                       << QStringList() << QStringList();
        QTest::newRow("unknown long option")
            << QStringList{QStringLiteral("--bunt")} << true << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: "), QStringLiteral("bunt"), moreHelp};
        // Run with the offscreen platform, where a window could open. Status 2 within the
        // 30-second wait shows the wrong use was refused before any window started.
        QTest::newRow("unknown short option")
            << QStringList{QStringLiteral("-x")} << false << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: "), QStringLiteral("x"), moreHelp};
        // Also run with the offscreen platform: a window that opened would keep the run going
        // until the wait ran out.
        QTest::newRow("two files for the window")
            << QStringList{saved_, allOff_} << false << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: Das Fenster lädt höchstens eine Musterdatei."), moreHelp};
        QTest::newRow("print without a file")
            << QStringList{QStringLiteral("--print-lines")} << true << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: "), QStringLiteral("--print-lines"), moreHelp};
        QTest::newRow("print with a second file")
            << QStringList{QStringLiteral("--print-lines"), saved_, allOff_} << true << 2 << QByteArray("")
            << QStringList() << QStringList{QStringLiteral("Zu --print-lines gehört genau eine Musterdatei."), moreHelp};
        // Qt's options and their values are skipped. The final "--print-lines" is the value of
        // -qwindowtitle, so exactly one file is named.
        QTest::newRow("print among Qt's options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--style=fusion"),
                           QStringLiteral("-reverse"), QStringLiteral("--print-lines"), allOff_,
                           QStringLiteral("-qwindowtitle"), QStringLiteral("--print-lines")}
            << true << 0
            << QByteArray("Leds(1) = 0\r\nLeds(2) = 0\r\nLeds(3) = 0\r\nLeds(4) = 0\r\nLeds(5) = 0\r\n"
                          "Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\nLeds(10) = 0\r\n"
                          "Leds(11) = 0\r\nLeds(12) = 0\r\n")
            << QStringList() << QStringList();
        // --platform takes "offscreen" as its value, so --help still shows the help.
        QTest::newRow("help beside a Qt option")
            << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("--help")} << true
            << 0 << QByteArray() << QStringList{usage} << QStringList();
        // "-reverse" takes no value, so "=ja" is a wrong use whose message names the option.
        QTest::newRow("a Qt switch given a value")
            << QStringList{QStringLiteral("-reverse=ja"), saved_} << true << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: "), QStringLiteral("reverse"), moreHelp};
        // --platform comes last and has no value to take.
        QTest::newRow("a Qt option without its value")
            << QStringList{saved_, QStringLiteral("--platform")} << true << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("zelvan: "), QStringLiteral("platform"), moreHelp};
        // Two --print-lines options, each with a file, count as a second file.
        QTest::newRow("print two files")
            << QStringList{QStringLiteral("--print-lines"), saved_, QStringLiteral("--print-lines"), allOff_} << true
            << 2 << QByteArray("") << QStringList()
            << QStringList{QStringLiteral("Zu --print-lines gehört genau eine Musterdatei.")};
    }

    void runs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withoutDisplay);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, exactOut);
        QFETCH(QStringList, outHolds);
        QFETCH(QStringList, errHolds);

        // The exit-code check below shows standard error when it fails.
        const Finished run = Run(arguments, withoutDisplay);
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(err)));
        // Null means not compared; empty means nothing may be printed.
        if (!exactOut.isNull())
            QCOMPARE(run.out, exactOut);
        // The help wraps its sentences where it likes.
        for (const QString& part : outHolds)
            QVERIFY2(QString::fromUtf8(run.out).simplified().contains(part),
                     qPrintable(part + QStringLiteral(" not in:\n") + run.out));
        // An empty errHolds demands that nothing at all is written to standard error.
        if (errHolds.isEmpty())
            QCOMPARE(err, QString());
        // A wrong use is one line, not the whole help.
        if (exitCode == 2) {
            // Exactly one line, ending with the pointer to --help, checked next.
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
            QVERIFY2(err.endsWith(QStringLiteral(" Mehr mit zelvan --help\n")), qPrintable(err));
        }
        for (const QString& part : errHolds)
            QVERIFY2(err.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + err));
    }

    // Each of Qt's own options is taken with one dash or two, its value as
    // the next argument or after "=", beside printing the lines; --help-all
    // lists it, --help does not.
    void qtOptions_data()
    {
        // Each row is named after the option it tests.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value"); // empty for a switch
        // Converts both C strings to the columns' QString type.
        const auto row = [](const char* name, const char* value) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(value);
        };
        row("platform", "offscreen");
        row("platformpluginpath", "plugins");
        row("platformtheme", "gtk3");
        row("plugin", "evdevmouse");
        row("qwindowgeometry", "600x400+10+10");
        row("qwindowicon", "zelvan.svg");
        row("qwindowtitle", "Zelvan");
        row("reverse", "");
        row("session", "1234");
        row("style", "fusion");
        row("stylesheet", "zelvan.qss");
        row("widgetcount", "");
        row("testability", "");
        row("qmljsdebugger", "port:3768");
        row("display", ":0");
        row("geometry", "600x400");
        row("title", "Zelvan");
        row("icon", "zelvan.svg");
        row("name", "zelvan");
        row("visual", "33");
        row("nograb", "");
        row("dograb", "");
    }

    void qtOptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);

        // Reference output from a run without Qt options, which every form below must reproduce
        // byte for byte.
        const QByteArray allOffLines = Run({QStringLiteral("--print-lines"), allOff_}, true).out;
        QVERIFY(allOffLines.startsWith("Leds(1) = 0\r\n"));
        // A switch is tried only as -name and --name.
        QList<QStringList> forms{{QLatin1Char('-') + name}, {QStringLiteral("--") + name}};
        if (!value.isEmpty()) {
            // An option with a value is tried in four forms: one or two dashes, with the value as
            // the next argument or after "=".
            forms = {{QLatin1Char('-') + name, value}, {QStringLiteral("--") + name, value},
                     {QLatin1Char('-') + name + QLatin1Char('=') + value},
                     {QStringLiteral("--") + name + QLatin1Char('=') + value}};
        }
        for (const QStringList& form : forms) {
            const Finished run = Run(form + QStringList{QStringLiteral("--print-lines"), allOff_}, true);
            QVERIFY2(run.exitCode == 0, qPrintable(form.join(QLatin1Char(' ')) + QStringLiteral(": ") + run.err));
            QCOMPARE(run.out, allOffLines);
        }

        // The help-all text lists a switch as "--name " and an option with a value as "--name <",
        // as in "--platform <".
        const QString listed = QStringLiteral("--") + name + (value.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" <"));
        const Finished all = Run({QStringLiteral("--help-all")}, true);
        QCOMPARE(all.exitCode, 0);
        QVERIFY2(QString::fromUtf8(all.out).contains(listed), all.out.constData());
        const Finished help = Run({QStringLiteral("--help")}, true);
        // The plain help must not list Qt's options.
        QVERIFY2(!QString::fromUtf8(help.out).contains(listed), help.out.constData());
    }

    // Qt's options reach the window's application object: without any
    // display, only a platform given on the command line lets the window
    // start, and it then runs until it is closed.
    void windowTakesQtsOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Qt's option is given before the file.
        QTest::newRow("one dash") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), saved_};
        // Here it is given after the file.
        QTest::newRow("two dashes") << QStringList{saved_, QStringLiteral("--platform"), QStringLiteral("offscreen")};
        QTest::newRow("value after =") << QStringList{QStringLiteral("--platform=offscreen"), saved_};
        QTest::newRow("among the others")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--reverse"),
                           QStringLiteral("-qwindowtitle"), QStringLiteral("Muster"), QStringLiteral("--widgetcount"),
                           QStringLiteral("-qwindowgeometry=600x400+0+0"), QStringLiteral("--platform=offscreen"),
                           QStringLiteral("-session"), QStringLiteral("1234"), QStringLiteral("-nograb"),
                           QStringLiteral("-display"), QStringLiteral(":99"), QStringLiteral("-name"),
                           QStringLiteral("zelvan"), saved_};
    }

    void windowTakesQtsOptions()
    {
        QFETCH(QStringList, arguments);
        // No display of any kind; XDG_RUNTIME_DIR points at the test's folder, which exists.
        QProcessEnvironment environment = Environment(true);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted());
        // Still running after three seconds counts as a started window; an early end fails and
        // shows standard error.
        QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
        // Killed and waited for, so no window process outlives the case.
        process.kill();
        QVERIFY(process.waitForFinished());
    }

    // Help, version and lines that cannot be written, here into a device
    // that is always full, fail alike: status 1 and the reason in German on
    // standard error.
    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");

        // Compared exactly, including the trailing newline.
        const QString help = QStringLiteral("Die Hilfe konnte nicht ausgegeben werden.\n");
        const QString version = QStringLiteral("Die Version konnte nicht ausgegeben werden.\n");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << help;
        // Its text is longer than a buffer, so the failure must also be caught when it only shows
        // at a later write.
        QTest::newRow("help with Qt's options, longer than a buffer")
            << QStringList{QStringLiteral("--help-all")} << help;
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("short version") << QStringList{QStringLiteral("-v")} << version;
        QTest::newRow("lines") << QStringList{QStringLiteral("--print-lines"), saved_}
                               << QStringLiteral("Die Programmzeilen konnten nicht ausgegeben werden.\n");
    }

    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // Writing to /dev/full always fails with "no space left on device".
        const QString full = QStringLiteral("/dev/full");
        if (!QFile::exists(full))
            QSKIP("No device that is always full here");
        QProcess process;
        process.setProcessEnvironment(Environment(true));
        // Only standard output goes to the device; standard error is still read by the test.
        process.setStandardOutputFile(full);
        process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitCode() == 1, qPrintable(QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(err)));
        QCOMPARE(err, reason);
    }

    // Where the window would need X11 or Wayland and no display is named,
    // the program says so in German and names what runs without one, with
    // status 1, rather than let Qt abort with its own words; a platform that
    // needs no display, from the environment or the command line, still
    // starts the window.
    void windowWithoutADisplay_data()
    {
        // Empty leaves QT_QPA_PLATFORM unset, because Environment(true) has already removed it.
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, unset when empty
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("starts");

        QTest::newRow("xcb") << QStringLiteral("xcb") << QStringList{saved_} << false;
        QTest::newRow("xcb, no file") << QStringLiteral("xcb") << QStringList() << false;
        QTest::newRow("wayland") << QStringLiteral("wayland") << QStringList{saved_} << false;
        // With no platform named, Qt chooses its default, which needs a display here.
        QTest::newRow("the desktop's own") << QString() << QStringList{saved_} << false;
        // A list separated by ";", whose entry carries an option after ":".
        QTest::newRow("a list, with options") << QStringLiteral("wayland;xcb:nograb") << QStringList{saved_} << false;
        // The command line wins over the environment in both directions.
        QTest::newRow("xcb on the command line over offscreen")
            << QStringLiteral("offscreen") << QStringList{QStringLiteral("--platform=xcb"), saved_} << false;
        QTest::newRow("offscreen on the command line over xcb")
            << QStringLiteral("xcb") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), saved_}
            << true;
        // A later entry of the list that needs no display is enough.
        QTest::newRow("offscreen after xcb in a list") << QStringLiteral("xcb;offscreen") << QStringList{saved_} << true;
    }

    void windowWithoutADisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        QFETCH(bool, starts);

        QProcessEnvironment environment = Environment(true);
        // A Wayland socket handed down by the test's own environment is removed too.
        environment.remove(QStringLiteral("WAYLAND_SOCKET"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZELVAN_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted());
        // A started window counts as success and is killed after three seconds.
        if (starts) {
            QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
            process.kill();
            QVERIFY(process.waitForFinished());
            return;
        }
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1,
                 qPrintable(QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(err)));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY2(err.startsWith(QStringLiteral("zelvan: Es wurde keine Anzeige gefunden")), qPrintable(err));
        // The message names both commands that run without a display.
        for (const char* needsNone : {"--print-lines", "--export"})
            QVERIFY2(err.contains(QLatin1String(needsNone)), qPrintable(err));
        // One line only, ending with a newline.
        QVERIFY2(err.count(QLatin1Char('\n')) == 1 && err.endsWith(QLatin1Char('\n')), qPrintable(err));
    }

    // A release's version, or one that grows with each commit of a checkout
    // for dpkg too: the last tag's or the project's, the count of commits
    // and the commit.
    void versionForm()
    {
        // The version line alone, with status 0.
        const Finished run = Run({QStringLiteral("--version")}, true);
        QCOMPARE(run.exitCode, 0);
        // Three dot-separated numbers, optionally followed by "+git", the commit count, a dot and
        // at least seven lower-case hex digits, then one newline.
        static const QRegularExpression form(QStringLiteral("^zelvan [0-9]+\\.[0-9]+\\.[0-9]+(\\+git[0-9]+\\.[0-9a-f]{7,})?\n$"));
        QVERIFY2(form.match(QString::fromUtf8(run.out)).hasMatch(), run.out.constData());
    }

    // Qt's own texts of the help (its headings and the built-in options) are
    // German too where Qt's German translation is installed.
    void helpInQtsGermanTexts()
    {
        // Qt's own folder of translations, where qtbase_de.qm is expected.
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(translations + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation is not installed");
        const Finished run = Run({QStringLiteral("--help")}, true);
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        for (const char* heading : {"Aufruf:", "Optionen:", "Argumente:"})
            QVERIFY2(help.contains(QString::fromUtf8(heading)), qPrintable(help));
        // "Displays" begins Qt's English text of its built-in help option, which must be absent.
        QVERIFY2(!help.contains(QStringLiteral("Displays")), qPrintable(help));
    }

    // Under a German locale the reasons the system gives come in German, from
    // the C library's translations, when the lines are printed too.
    void systemErrorsInGerman_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("asAnotherUser");
        QTest::addColumn<QString>("reason");
        QTest::newRow("under a file, not a folder")
            << saved_ + QStringLiteral("/muster.LED") << false << QStringLiteral("Ist kein Verzeichnis");
        QTest::newRow("in a folder closed to the user") << saved_ << true << QStringLiteral("Keine Berechtigung");
        // For a missing file the program uses its own sentence instead of the system's.
        QTest::newRow("missing, in the program's own words") << missing_ << false << QStringLiteral("Die Datei gibt es nicht.");
    }

    void systemErrorsInGerman()
    {
        QFETCH(QString, file);
        QFETCH(bool, asAnotherUser);
        QFETCH(QString, reason);

        // Only probes whether the locale exists; it is freed again at once.
        const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t(nullptr));
        if (german == locale_t(nullptr))
            QSKIP("The locale de_DE.UTF-8 is not generated (setup.sh test generates it)");
        freelocale(german);
        // The file that holds the C library's German messages.
        if (!QFile::exists(QStringLiteral("/usr/share/locale/de/LC_MESSAGES/libc.mo")))
            QSKIP("The C library's German texts are not installed (libc-l10n)");

        QProcessEnvironment environment = Environment(true);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        // LANGUAGE is removed because it can take precedence over LC_ALL when GNU gettext looks up
        // messages.
        environment.remove(QStringLiteral("LANGUAGE"));
        QString program = QStringLiteral(ZELVAN_EXECUTABLE);
        QStringList arguments{QStringLiteral("--print-lines"), file};
        // The folder is open to its owner only; another user may not look in.
        if (asAnotherUser) {
            // Only root may switch to another user.
            if (geteuid() != 0)
                QSKIP("Only root can run the program as another user here");
            // setpriv runs the program with user and group id 65534 and no supplementary groups.
            arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), program} + arguments;
            program = QStringLiteral("setpriv");
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // On failure, for example when setpriv cannot be started, the process error is shown.
        QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitCode() == 1, qPrintable(err));
        // The reason follows ": ", after the file named in the message.
        QVERIFY2(err.contains(QStringLiteral(": ") + reason), qPrintable(err));
    }

    // A file named from the working folder is reported by its whole path, as
    // the window shows it after the file dialog.
    void relativePathFromTheWorkingFolder()
    {
        QProcess process;
        process.setProcessEnvironment(Environment(true));
        process.setWorkingDirectory(folder_.path());
        // A relative name, resolved from the working folder set just above.
        process.start(QStringLiteral(ZELVAN_EXECUTABLE), {QStringLiteral("--print-lines"), QStringLiteral("missing.LED")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        // The same message as for the absolute path, so the report names the whole path.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), ReadPatternFile(missing_).message + QLatin1Char('\n'));
    }

    // The message box about a file that cannot be read waits for the user:
    // the program neither ends nor crashes.
    void windowStaysOpenOnAMissingFile()
    {
        QProcess process;
        // Keeps the offscreen platform, so the window and its message box open without a display.
        process.setProcessEnvironment(Environment(false));
        process.start(QStringLiteral(ZELVAN_EXECUTABLE), {missing_});
        QVERIFY(process.waitForStarted());
        // Still running after three seconds shows the program is waiting on the box.
        QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
        process.kill();
        QVERIFY(process.waitForFinished());
    }
};

// The test itself needs no GUI; every run of the program is a separate child process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
