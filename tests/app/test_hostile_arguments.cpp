// The zelvan executable given names and texts from outside: a file's control
// characters never reach the terminal, a lone "--" ends the options, a name
// that is not UTF-8 opens, and the files for Qt's own options are looked at
// before Qt reads them.
#include "Encoding.h"
#include "PatternFile.h"
#include "PictureBombs.h"
#include "ProgramLines.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No display of any kind unless `offscreen`: a run that started the window
// then fails; with it, the window starts and runs until it is killed.
Finished Run(const QString& program, const QStringList& arguments, const QString& folder, bool offscreen = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(offscreen ? 5000 : 30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Finished RunZelvan(const QStringList& arguments, const QString& folder, bool offscreen = false)
{
    return Run(QStringLiteral(ZELVAN_EXECUTABLE), arguments, folder, offscreen);
}

// Bytes as they are, whatever the name: QFile would lose a name that is not UTF-8.
bool WriteNative(const QByteArray& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

const LedPattern Pattern{[] {
    LedPattern pattern{};
    pattern[14] = pattern[119] = true;
    return pattern;
}()};

QByteArray PrintedLines()
{
    return QByteArray::fromStdString(BuildProgramLines(Pattern)) + "\r\n";
}

QByteArray FrameLine(const QByteArray& secondWord)
{
    return "200: 1 " + secondWord + " 0 0 0 0 0 0 0 0 0 0\r\n";
}

} // namespace

class HostileArgumentsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QByteArray NativePath(const QByteArray& name) const { return QFile::encodeName(folder_.path()) + '/' + name; }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // What the file or its name holds is quoted in the message with each
    // control character written out: the message is whole (a NUL does not
    // end it) and the terminal is neither retitled nor cleared.
    void printLinesWritesNoControlCharacter_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("bytes");  // null: no file
        QTest::addColumn<QByteArray>("reason");

        QTest::newRow("title, bell, clear and NUL in a frame's word")
            << QByteArray("titel.LEDS")
            << "Zelvan-Bildfolge 1\r\n" + FrameLine(QByteArray("\x1b]0;Titel\x07\x1b[2J\0x", 16))
                   + "Zeile nach jedem Bild:\r\n"
            << QByteArray("Zeile 2: Das Wort „\\x1b]0;Titel\\x07\\x1b[2J\\0x“ für Spalte 2 ist keine ganze Zahl "
                          "von 0 bis 1.023.");
        QTest::newRow("a C1 control and a stray byte in a duration")
            << QByteArray("dauer.LEDS")
            << QByteArray("Zelvan-Bildfolge 1\r\n2\xc2\x9b" "2J\xff: 0 0 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n")
            << QByteArray("Zeile 2: Die Dauer „2\\u009b2J\\xff“ ist keine ganze Zahl von 10 bis 60.000.");
        QTest::newRow("the terminal cleared by the file's name")
            << QByteArray("weg\x1b[2J.LEDS") << QByteArray() << QByteArray("Die Datei gibt es nicht.");
    }

    void printLinesWritesNoControlCharacter()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, reason);

        if (!bytes.isNull())
            QVERIFY(WriteNative(NativePath(name), bytes));
        const Finished run = RunZelvan({QStringLiteral("--print-lines"), QString::fromUtf8(name)}, folder_.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QByteArray shownName = QByteArray(name).replace("\x1b", "\\x1b");
        QCOMPARE(run.err, "Die Bildfolge „" + NativePath(shownName) + "“ kann nicht gelesen werden: " + reason + '\n');
    }

    // Qt's parser quotes an unknown option as it was given.
    void wrongOptionWritesNoControlCharacter()
    {
        const Finished run = RunZelvan({QStringLiteral("--\x1b]0;Titel\x07")}, folder_.path());
        QCOMPARE(run.exitCode, 2);
        const QByteArray firstLine = run.err.left(run.err.indexOf('\n'));
        QVERIFY2(firstLine.startsWith("zelvan: ") && firstLine.contains("\\x1b]0;Titel\\x07"), firstLine.constData());
        QVERIFY2(!run.err.contains('\x1b') && !run.err.contains('\x07'), run.err.constData());
    }

    // After "--" each argument is a file, also one that looks like an option.
    void filesAfterTheOptionsEnd_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a name with a dash")
            << QStringList{QStringLiteral("--print-lines"), QStringLiteral("--"), QStringLiteral("-x.LED")}
            << QByteArray("-x.LED");
        QTest::newRow("the name of an option")
            << QStringList{QStringLiteral("-print-lines"), QStringLiteral("--"), QStringLiteral("--version")}
            << QByteArray("--version");
        QTest::newRow("beside a Qt option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--print-lines"),
                           QStringLiteral("--"), QStringLiteral("-h")}
            << QByteArray("-h");
    }

    void filesAfterTheOptionsEnd()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, name);
        QVERIFY(WriteNative(NativePath(name), PatternFileBytes(EncodePattern(Pattern).byteList)));
        const Finished run = RunZelvan(arguments, folder_.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, PrintedLines());
    }

    // A name from an old Latin-1 folder: the "ä" is the one byte 0xe4, no
    // UTF-8. The shell hands it over as it stands in the folder.
    void nameInLatin1Opens()
    {
        QVERIFY(WriteNative(NativePath("n\xe4me.LED"), PatternFileBytes(EncodePattern(Pattern).byteList)));
        // QTemporaryDir could not remove it.
        const auto removed = qScopeGuard([this] { std::remove(NativePath("n\xe4me.LED").constData()); });
        const Finished run = Run(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --print-lines \"$(printf 'n\\344me.LED')\""),
                                  QStringLiteral(ZELVAN_EXECUTABLE)},
                                 folder_.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, PrintedLines());

        // A name missing so is shown as it stands, its byte written out.
        const Finished missing = Run(QStringLiteral("/bin/sh"),
                                     {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --print-lines \"$(printf 'f\\344hlt.LED')\""),
                                      QStringLiteral(ZELVAN_EXECUTABLE)},
                                     folder_.path());
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err, "Die Musterdatei „" + NativePath("f\\xe4hlt.LED") +
                                  "“ kann nicht gelesen werden: Die Datei gibt es nicht.\n");
    }

    // A file for -stylesheet or -qwindowicon that is no regular file, or
    // over 1 MiB, or that names another file Qt would read on (a style
    // sheet's url(), an SVG icon's <image>), or an icon that unpacks to
    // more than 1 MiB, is refused as a wrong use before Qt reads it, in any
    // spelling the command line takes; the window does not start.
    void qtOptionFilesGuarded_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");

        const QString fifo = folder_.filePath(QStringLiteral("fifo.qss"));
        const QString large = folder_.filePath(QStringLiteral("gross.qss"));
        const QString zero = QStringLiteral("/dev/zero");
        const QString noFile = QStringLiteral("Das ist keine gewöhnliche Datei.");
        const QString tooLarge = QStringLiteral("Die Datei ist größer als 1 MiB.");
        QTest::newRow("FIFO, -stylesheet FILE")
            << QStringList{QStringLiteral("-stylesheet"), fifo} << QStringLiteral("stylesheet") << fifo << noFile;
        QTest::newRow("FIFO, --qwindowicon=FILE")
            << QStringList{QStringLiteral("--qwindowicon=") + fifo} << QStringLiteral("qwindowicon") << fifo << noFile;
        QTest::newRow("/dev/zero, --stylesheet FILE")
            << QStringList{QStringLiteral("--stylesheet"), zero} << QStringLiteral("stylesheet") << zero << noFile;
        QTest::newRow("/dev/zero, -icon=FILE")
            << QStringList{QStringLiteral("-icon=") + zero} << QStringLiteral("icon") << zero << noFile;
        QTest::newRow("2 MiB, -stylesheet=FILE")
            << QStringList{QStringLiteral("-stylesheet=") + large} << QStringLiteral("stylesheet") << large << tooLarge;
        QTest::newRow("2 MiB, -qwindowicon FILE beside others")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-qwindowicon"), large}
            << QStringLiteral("qwindowicon") << large << tooLarge;

        const QString namesFile = QStringLiteral("Das Style Sheet verweist mit url() oder @import auf eine andere "
                                                 "Datei; erlaubt sind nur Ressourcen des Programms (:/…).");
        const QString svgNames = QStringLiteral("Es verweist auf eine andere Datei oder eine Adresse; ein SVG-Bild wird "
                                                "nur gelesen, wenn es alles, was es zeigt, selbst enthält.");
        for (const auto& [name, reason] : {std::pair{"url-fifo.qss", namesFile}, std::pair{"url-versteckt.qss", namesFile},
                                           std::pair{"import.qss", namesFile}})
            QTest::newRow(qPrintable(QStringLiteral("%1, -stylesheet FILE").arg(QLatin1String(name))))
                << QStringList{QStringLiteral("-stylesheet"), folder_.filePath(QLatin1String(name))}
                << QStringLiteral("stylesheet") << folder_.filePath(QLatin1String(name)) << reason;
        const QString fifoIcon = folder_.filePath(QStringLiteral("fifo-bild.svg"));
        QTest::newRow("an SVG whose <image> is a FIFO, -qwindowicon FILE")
            << QStringList{QStringLiteral("-qwindowicon"), fifoIcon} << QStringLiteral("qwindowicon") << fifoIcon << svgNames;
        const QString packed = folder_.filePath(QStringLiteral("bombe.svgz"));
        QTest::newRow("an .svgz that unpacks to 60 MiB, -icon FILE")
            << QStringList{QStringLiteral("-icon"), packed} << QStringLiteral("icon") << packed
            << QStringLiteral("Entpackt wäre sie größer als 1 MiB.");
    }

    void qtOptionFilesGuarded()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, reason);

        const QString fifo = folder_.filePath(QStringLiteral("fifo.qss"));
        if (!QFile::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QFile large(folder_.filePath(QStringLiteral("gross.qss")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(2 * 1024 * 1024));
        large.close();

        const QByteArray fifoName = QFile::encodeName(fifo);
        const std::pair<const char*, QByteArray> files[] = {
            {"url-fifo.qss", "QPushButton { border-image: url(" + fifoName + ") 0 0 0 0; }"},
            // "\75" is the "u" of "url(".
            {"url-versteckt.qss", "QLabel { image: \\75rl(\"" + fifoName + "\"); }"},
            {"import.qss", "@import \"andere.qss\";"},
            {"fifo-bild.svg", SvgNaming(fifoName)},
            {"bombe.svgz", PackedSvg(qint64{60} * 1024 * 1024)},
        };
        for (const auto& [name, bytes] : files)
            QVERIFY(WriteNative(NativePath(name), bytes));

        const Finished run = RunZelvan(options, folder_.path(), true);
        QVERIFY2(run.exitCode == 2, "the window started, or the start hangs");
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("zelvan: Die Datei „%1“ zu -%2 wird nicht gelesen: %3 Mehr mit zelvan --help\n")
                     .arg(file, option, reason));
    }

    // A style sheet may name the program's own resources, and an SVG icon
    // refer inside itself: the window starts (and runs until it is stopped).
    void qtOptionFilesNamingNothingOutsideStart_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("-stylesheet, url() of a resource")
            << QStringLiteral("-stylesheet") << QByteArray("QLabel { image: url(:/nicht/da.png); }");
        QTest::newRow("-qwindowicon, an SVG of its own gradient")
            << QStringLiteral("-qwindowicon")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"10\"><linearGradient "
                          "id=\"g\"/><rect width=\"12\" height=\"10\" fill=\"url(#g)\"/></svg>");
    }

    void qtOptionFilesNamingNothingOutsideStart()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteNative(NativePath("erlaubt"), bytes));
        const Finished run = RunZelvan({option, folder_.filePath(QStringLiteral("erlaubt"))}, folder_.path(), true);
        QVERIFY2(run.exitCode == -1, run.err.constData());
    }
};

QTEST_GUILESS_MAIN(HostileArgumentsTest)
#include "test_hostile_arguments.moc"
