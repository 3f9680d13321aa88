// The export dialog driven as a person drives it: opened by Ctrl+E beside
// the window, each format previewed, copied and saved byte for byte, the
// current frame alone, the C and Arduino forms' size on the board and their
// compact form, a template typed with its fault named, taken as the
// sequence's own (one undo step, saved in the file) and kept under a name
// across runs.

#include "WindowDriver.h"

#include "CompactExport.h"
#include "export/PreviewThreads.h"
#include "ExportFormats.h"
#include "look/Colours.h"
#include "SequenceFile.h"
#include "TemplateExport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

Q_DECLARE_METATYPE(ExportFormat)

namespace {

// LEDs 1, 10, 15 and 120 for 250 ms, then LED 60 for 40 ms.
Sequence TwoFrames()
{
    return Sequence{{{PatternWith({1, 10, 15, 120}), 250}, {PatternWith({60}), 40}}, "Waitms {ms}"};
}

// 43 frames that show five pictures (LED 1, 2, ... 5 alone) in turn.
Sequence FivePictures()
{
    Sequence sequence;
    sequence.frames.clear();
    for (int frame = 0; frame < 43; ++frame)
        sequence.frames.push_back({PatternWith({frame % 5 + 1}), 100 + frame});
    return sequence;
}

class ExportDriver : public WindowDriver {
public:
    QTemporaryDir folder;
    QDialog* exportDialog = nullptr;

    explicit ExportDriver(bool withSequence = true)
    {
        if (!folder.isValid())
            qFatal("no temporary folder");
        if (withSequence) {
            const QString path = folder.filePath(QStringLiteral("folge.LEDS"));
            if (!WriteSequenceFile(path, TwoFrames()).ok)
                qFatal("cannot write the sequence");
            window.LoadFile(path);
        }
        Activate(window);
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        exportDialog = window.findChild<QDialog*>(QStringLiteral("ExportDialog"));
        if (exportDialog == nullptr || !QTest::qWaitForWindowExposed(exportDialog))
            qFatal("Ctrl+E did not show the export dialog");
    }

    template <typename Control = QWidget>
    Control* In(const char* name) const
    {
        auto* control = exportDialog->findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr)
            qFatal("no control named %s", name);
        return control;
    }

    void Choose(const char* combo, const QString& text) const
    {
        auto* box = In<QComboBox>(combo);
        const int index = box->findText(text);
        if (index < 0)
            qFatal("no choice %s", qPrintable(text));
        box->setCurrentIndex(index);
    }
    void Press(const char* button) const { QTest::mouseClick(In<QPushButton>(button), Qt::LeftButton); }
    void Click(const char* box) const { QTest::mouseClick(In<QCheckBox>(box), Qt::LeftButton); }
    void Load(const Sequence& sequence)
    {
        const QString path = folder.filePath(QStringLiteral("geladen.LEDS"));
        if (!WriteSequenceFile(path, sequence).ok)
            qFatal("cannot write the sequence");
        window.LoadFile(path);
    }
    void Type(const char* field, const QString& text) const
    {
        auto* edit = In<QPlainTextEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QByteArray Copied() const
    {
        QGuiApplication::clipboard()->clear();
        Press("CopyExport");
        return QGuiApplication::clipboard()->text().toUtf8();
    }
    QString Preview() const { return In<QPlainTextEdit>("ExportPreview")->toPlainText(); }
};

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// The preview's first 1000 lines of a text and its note, as it shows them.
QString PreviewStart(const std::string& text)
{
    return QString::fromStdString(text).split(QStringLiteral("\r\n")).mid(0, 1000).join(QLatin1Char('\n')) +
           QStringLiteral("\n… (nur die ersten 1.000 Zeilen)");
}

// A sequence that the preview needs long to write in full: 200 frames, each
// written through its program lines 50 times.
Sequence Heavy()
{
    std::string fifty;
    for (int times = 0; times < 50; ++times)
        fifty += "{lines}";
    Sequence heavy;
    heavy.frames.assign(200, SequenceFrame{PatternWith({3}), 100});
    heavy.exportTemplate = ExportTemplate{{"' {count} Bilder"}, {fifty, "Waitms {ms}"}, {"' Ende"}};
    return heavy;
}

// The thread that makes previews held, so that a preview asked for stays
// unmade until the holder lets go: the time a preview takes on a busy
// machine, made as long as a test needs.
class PreviewsHeld {
public:
    PreviewsHeld()
    {
        PreviewThreads().start([go = go_] { go->acquire(); });
    }
    ~PreviewsHeld() { LetGo(); }
    PreviewsHeld(const PreviewsHeld&) = delete;
    PreviewsHeld& operator=(const PreviewsHeld&) = delete;

    void LetGo()
    {
        if (held_) {
            held_ = false;
            go_->release();
        }
    }

private:
    std::shared_ptr<QSemaphore> go_ = std::make_shared<QSemaphore>();
    bool held_ = true;
};

} // namespace

class ExportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideTheWindowOnce()
    {
        ExportDriver driver;
        QVERIFY(driver.exportDialog->isVisible());
        QVERIFY(!driver.exportDialog->isModal());
        QVERIFY(!driver.exportDialog->frameGeometry().intersects(driver.window.frameGeometry()));
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(driver.window.findChildren<QDialog*>(QStringLiteral("ExportDialog")).size(), 1);
    }

    void copiesEachFormat_data()
    {
        QTest::addColumn<ExportFormat>("format");
        for (const ExportFormatName& named : ExportFormatNames)
            QTest::newRow(named.name.data()) << named.format;
    }
    void copiesEachFormat()
    {
        QFETCH(ExportFormat, format);
        ExportDriver driver;
        driver.Choose("ExportFormat", QString::fromUtf8(NameOf(format).data()));
        const std::string expected = ExportText(format, TwoFrames());
        QCOMPARE(driver.Copied(), Bytes(expected));
        // The preview shows a line a paragraph.
        QTRY_COMPARE(driver.Preview(), QString::fromStdString(expected).replace("\r\n", "\n"));
    }

    void theCurrentFrameAlone()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("JSON"));
        driver.Choose("ExportRange", QStringLiteral("aktuelles Bild"));
        QCOMPARE(driver.Copied(), Bytes(ExportText(ExportFormat::Json, FrameAlone(TwoFrames(), 0))));
        driver.Choose("ExportRange", QStringLiteral("ganze Folge"));
        QCOMPARE(driver.Copied(), Bytes(ExportText(ExportFormat::Json, TwoFrames())));
    }

    // The preview shows the first 1000 lines and says that more follow; the
    // copy holds them all.
    void aLongExportIsPreviewedByItsStart()
    {
        ExportDriver driver(false);
        Sequence long_;
        long_.frames.assign(200, SequenceFrame{PatternWith({7}), 100});
        const QString path = driver.folder.filePath(QStringLiteral("lang.LEDS"));
        QVERIFY(WriteSequenceFile(path, long_).ok);
        driver.window.LoadFile(path);
        const std::string expected = ExportText(ExportFormat::ProgramLines, long_);
        QCOMPARE(driver.Copied(), Bytes(expected));
        QTRY_COMPARE(driver.Preview(), PreviewStart(expected));
    }

    // The board and the dialog answer at once while a preview is still being
    // made; the preview then shows the newest state alone, never one that a
    // later change has overtaken; the export is whole.
    void theWindowAnswersWhileAPreviewIsMade()
    {
        ExportDriver driver(false);
        const QString path = driver.folder.filePath(QStringLiteral("schwer.LEDS"));
        QVERIFY(WriteSequenceFile(path, Heavy()).ok);
        driver.window.LoadFile(path);
        driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
        QTRY_COMPARE(driver.Preview(), PreviewStart(ExportWithTemplate(*Heavy().exportTemplate, Heavy().frames).text));

        PreviewsHeld held;
        const QString before = driver.Preview();
        driver.ClickLed(9);
        QVERIFY(driver.Toggle(9)->isChecked());
        QCOMPARE(driver.ShapeColour(9), Colours::IndicatorLit);
        QCoreApplication::processEvents();
        QCOMPARE(driver.Preview(), before);
        // Typed while the preview is unmade; a brace left open on the way
        // empties it, as any broken template does.
        driver.Type("TemplateEnd", QStringLiteral("' Ende nach {count}"));
        QCOMPARE(driver.In<QPlainTextEdit>("TemplateEnd")->toPlainText(), QStringLiteral("' Ende nach {count}"));
        QVERIFY(!driver.In<QLabel>("TemplateFault")->isVisible());

        // The export, meanwhile, is whole and of the newest state.
        Sequence now = Heavy();
        now.frames.front().pattern = PatternWith({3, 9});
        ExportTemplate typed = *now.exportTemplate;
        typed.end = {"' Ende nach {count}"};
        const std::string whole = ExportWithTemplate(typed, now.frames).text;
        const QString file = driver.folder.filePath(QStringLiteral("export.txt"));
        driver.dialog.exportPaths.enqueue(file);
        driver.Press("SaveExport");
        QCOMPARE(FileBytes(file), Bytes(whole));
        QCOMPARE(Bytes(whole).count("\r\n"), 1 + 200 * (50 * 11 + 2) + 1);

        QStringList shown;
        QObject::connect(driver.In<QPlainTextEdit>("ExportPreview"), &QPlainTextEdit::textChanged,
                         [&] { shown.append(driver.Preview()); });
        held.LetGo();
        QTRY_COMPARE(driver.Preview(), PreviewStart(whole));
        QCoreApplication::processEvents();
        PreviewThreads().waitForDone();
        QCoreApplication::processEvents();
        shown.removeDuplicates();
        QCOMPARE(shown, QStringList{PreviewStart(whole)});
    }

    // Closed while its preview is being made, the dialog goes at once.
    void theDialogClosesWhileAPreviewIsMade()
    {
        ExportDriver driver;
        PreviewsHeld held;
        driver.ClickLed(5);
        QCoreApplication::processEvents();
        QPointer<QDialog> dialog = driver.exportDialog;
        driver.Press("CloseExport");
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(driver.Toggle(5)->isChecked());
        held.LetGo();
        PreviewThreads().waitForDone();
    }

    // 10 000 frames through 200 times their program lines would be some
    // 300 MB: the preview shows their start, the copy and the save are
    // refused by the bound's name, and nothing is written.
    void anExportPastItsBoundIsRefused()
    {
        ExportDriver driver(false);
        std::string twoHundred;
        for (int times = 0; times < 200; ++times)
            twoHundred += "{lines}";
        Sequence huge;
        huge.frames.assign(SequenceMaxFrames, SequenceFrame{PatternWith({1}), 100});
        huge.exportTemplate = ExportTemplate{{}, {twoHundred}, {}};
        const QString path = driver.folder.filePath(QStringLiteral("riesig.LEDS"));
        QVERIFY(WriteSequenceFile(path, huge).ok);
        driver.window.LoadFile(path);
        driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
        QTRY_VERIFY(driver.Preview().endsWith(QStringLiteral("\n… (nur die ersten 1.000 Zeilen)")));
        QCOMPARE(driver.Preview().count(QLatin1Char('\n')), 1000);

        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        driver.Press("CopyExport");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        const QString file = driver.folder.filePath(QStringLiteral("riesig.txt"));
        driver.dialog.exportPaths.enqueue(file);
        driver.Press("SaveExport");
        QVERIFY(!QFile::exists(file));
        const QString refusal = QStringLiteral("Der Export wäre größer als 256 MiB und wird nicht geschrieben; so viel "
                                               "nimmt kein Programm der Platine auf.");
        QCOMPARE(driver.report.messages, QStringList({refusal, refusal}));
    }

    // The size line says what the C form's data takes on the board; checked,
    // "kompakt" writes each of the five pictures once and says how much less
    // that takes; the current frame alone is one frame.
    void theSizeLineAndTheCompactForm()
    {
        ExportDriver driver(false);
        driver.Load(FivePictures());
        driver.Choose("ExportFormat", QStringLiteral("C-Array"));
        auto* size = driver.In<QLabel>("BoardBytes");
        auto* compact = driver.In<QCheckBox>("ExportCompact");
        QVERIFY(size->isVisible());
        QCOMPARE(size->text(), QStringLiteral("43 Bilder: 1 118 Byte"));
        QVERIFY(compact->isEnabled());
        QVERIFY(!compact->isChecked());
        QCOMPARE(compact->text().remove(QLatin1Char('&')), QStringLiteral("kompakt"));

        driver.Click("ExportCompact");
        QVERIFY(compact->isChecked());
        QTRY_COMPARE(size->text(), QStringLiteral("43 Bilder, 5 verschiedene: 249 Byte statt 1 118 Byte"));
        const std::string c = CompactExportText(FivePictures(), false);
        QCOMPARE(driver.Copied(), Bytes(c));
        QTRY_COMPARE(driver.Preview(), QString::fromStdString(c).replace("\r\n", "\n"));

        driver.Choose("ExportFormat", QStringLiteral("Arduino"));
        QTRY_COMPARE(size->text(), QStringLiteral("43 Bilder, 5 verschiedene: 249 Byte statt 1 118 Byte"));
        QCOMPARE(driver.Copied(), Bytes(CompactExportText(FivePictures(), true)));
        const QString path = driver.folder.filePath(QStringLiteral("kompakt.h"));
        driver.dialog.exportPaths.enqueue(path);
        driver.Press("SaveExport");
        QCOMPARE(driver.dialog.lastProposedFile, QStringLiteral("geladen.h"));
        QCOMPARE(FileBytes(path), Bytes(CompactExportText(FivePictures(), true)));
        const CompactRead read = ReadCompactExport(FileBytes(path).toStdString());
        QVERIFY(read.frames == FivePictures().frames);

        driver.Choose("ExportRange", QStringLiteral("aktuelles Bild"));
        QTRY_COMPARE(size->text(), QStringLiteral("1 Bild, 1 verschiedenes: 27 Byte statt 26 Byte"));
        driver.Choose("ExportRange", QStringLiteral("ganze Folge"));

        // Unchecked, the plain form again.
        driver.Click("ExportCompact");
        QCOMPARE(size->text(), QStringLiteral("43 Bilder: 1 118 Byte"));
        QCOMPARE(driver.Copied(), Bytes(ExportText(ExportFormat::Arduino, FivePictures())));
    }

    // The size follows the sequence as it changes, by a file or an LED.
    void theSizeLineFollowsTheSequence()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("C-Array"));
        driver.Click("ExportCompact");
        auto* size = driver.In<QLabel>("BoardBytes");
        QTRY_COMPARE(size->text(), QStringLiteral("2 Bilder, 2 verschiedene: 54 Byte statt 52 Byte"));
        driver.Load(FivePictures());
        QTRY_COMPARE(size->text(), QStringLiteral("43 Bilder, 5 verschiedene: 249 Byte statt 1 118 Byte"));
        // LED 1 switched off on the first frame: a sixth picture, all dark.
        driver.ClickLed(1);
        QTRY_COMPARE(size->text(), QStringLiteral("43 Bilder, 6 verschiedene: 273 Byte statt 1 118 Byte"));
    }

    // The other forms have no size on the board and no compact form: a
    // checked box leaves them as they are.
    void onlyTheBoardArraysAreCompact_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("Programmzeilen") << QStringLiteral("Programmzeilen");
        QTest::newRow("Byte-Liste") << QStringLiteral("Byte-Liste");
        QTest::newRow("Python") << QStringLiteral("Python");
        QTest::newRow("JSON") << QStringLiteral("JSON");
        QTest::newRow("Vorlage der Folge") << QStringLiteral("Vorlage der Folge");
    }
    void onlyTheBoardArraysAreCompact()
    {
        QFETCH(QString, format);
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("C-Array"));
        driver.Click("ExportCompact");
        driver.Choose("ExportFormat", format);
        QVERIFY(!driver.In<QCheckBox>("ExportCompact")->isEnabled());
        QVERIFY(!driver.In<QLabel>("BoardBytes")->isVisible());
        const std::optional<ExportFormat> builtIn = ExportFormatNamed(format.toStdString());
        QCOMPARE(driver.Copied(), Bytes(builtIn ? ExportText(*builtIn, TwoFrames())
                                                : ExportWithTemplate(TemplateOf(TwoFrames()), TwoFrames().frames).text));
    }

    void thePreviewFollowsTheLeds()
    {
        ExportDriver driver(false);
        driver.Choose("ExportFormat", QStringLiteral("Python"));
        driver.ClickLed(2);
        Sequence lit;
        lit.frames.front().pattern = PatternWith({2});
        QCOMPARE(driver.Copied(), Bytes(ExportText(ExportFormat::Python, lit)));
        QTRY_VERIFY(driver.Preview().contains(QStringLiteral("\"words\": [2, 0,")));
    }

    void savesTheFile()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("C-Array"));
        const QString path = driver.folder.filePath(QStringLiteral("folge.h"));
        WriteBytes(path, "alt");
        driver.dialog.exportPaths.enqueue(path);
        driver.Press("SaveExport");
        QCOMPARE(driver.dialog.lastProposedFile, QStringLiteral("folge.h"));
        QCOMPARE(driver.dialog.lastFolder, driver.folder.path());
        QCOMPARE(FileBytes(path), Bytes(ExportText(ExportFormat::CArray, TwoFrames())));
        QVERIFY(driver.report.messages.isEmpty());
        QCOMPARE(QDir(driver.folder.path()).entryList(QDir::Files).size(), 2);

        // Cancelled, nothing is written.
        driver.Choose("ExportFormat", QStringLiteral("JSON"));
        driver.Press("SaveExport");
        QCOMPARE(FileBytes(path), Bytes(ExportText(ExportFormat::CArray, TwoFrames())));
        QCOMPARE(driver.dialog.lastProposedFile, QStringLiteral("folge.json"));
    }

    void aFailedSaveIsReported()
    {
        ExportDriver driver;
        const QString path = driver.folder.filePath(QStringLiteral("fehlt/folge.txt"));
        driver.dialog.exportPaths.enqueue(path);
        driver.Press("SaveExport");
        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY2(driver.report.messages.front().contains(QStringLiteral("kann nicht geschrieben werden")),
                 qPrintable(driver.report.messages.front()));
        QVERIFY(!QFile::exists(path));
    }

    void aBrokenTemplateIsNamedAndNothingExported()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
        // The sequence's export line, as a template.
        QCOMPARE(driver.In<QPlainTextEdit>("TemplateFrame")->toPlainText(), QStringLiteral("{lines}\nWaitms {ms}"));
        QCOMPARE(driver.Copied(), Bytes(ExportWithTemplate(TemplateOf(TwoFrames()), TwoFrames().frames).text));

        driver.Type("TemplateFrame", QStringLiteral("{n}: {w13}"));
        auto* fault = driver.In<QLabel>("TemplateFault");
        QVERIFY(fault->isVisible());
        QVERIFY2(fault->text().contains(QStringLiteral("Zeile 1, Spalte 6")), qPrintable(fault->text()));
        QVERIFY(fault->text().contains(QStringLiteral("„{w13}“")));
        QVERIFY(!driver.In<QPushButton>("CopyExport")->isEnabled());
        QVERIFY(!driver.In<QPushButton>("SaveExport")->isEnabled());
        QVERIFY(!driver.In<QPushButton>("TakeTemplate")->isEnabled());
        QCOMPARE(driver.Preview(), QString());

        QTest::keyClick(driver.In<QPlainTextEdit>("TemplateFrame"), Qt::Key_Backspace);
        QTest::keyClick(driver.In<QPlainTextEdit>("TemplateFrame"), Qt::Key_Backspace);
        QTest::keyClicks(driver.In<QPlainTextEdit>("TemplateFrame"), QStringLiteral("2:hex}"));
        QVERIFY(!fault->isVisible());
        QCOMPARE(driver.Copied(), QByteArray("1: 0x200\r\n2: 0x000\r\n"));
    }

    void aTemplateWhoseTextCannotBeReadBackSaysWhy()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
        auto* note = driver.In<QLabel>("TemplateReadBack");
        // The program lines with the export line's {ms} carry every frame.
        QVERIFY(!note->isVisible());

        driver.Type("TemplateFrame", QStringLiteral("{ms}: {w1} {w2}"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("Spalte 3, 4, 5, 6, 7, 8, 9, 10, 11, 12")),
                 qPrintable(note->text()));
        // A template that can be read back is still exported.
        QVERIFY(driver.In<QPushButton>("CopyExport")->isEnabled());

        driver.Type("TemplateFrame", QStringLiteral("{words}"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("{ms}")), qPrintable(note->text()));

        driver.Type("TemplateFrame", QStringLiteral("{ms} ms: {words:hex}"));
        QVERIFY(!note->isVisible());

        // A broken template says what is broken, not what cannot be read.
        driver.Type("TemplateFrame", QStringLiteral("{ms} {w13}"));
        QVERIFY(driver.In<QLabel>("TemplateFault")->isVisible());
        QVERIFY(!note->isVisible());
    }

    void aTemplateTakenIsOneStepAndSavedWithTheSequence()
    {
        ExportDriver driver;
        driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
        driver.Type("TemplateBeginning", QStringLiteral("// {count}"));
        driver.Type("TemplateFrame", QStringLiteral("{ms} {words}"));
        driver.Press("TakeTemplate");
        auto* undo = driver.window.findChild<QAction*>(QStringLiteral("Undo"));
        QVERIFY(undo != nullptr);
        QVERIFY2(undo->text().contains(QStringLiteral("Exportvorlage ändern")), qPrintable(undo->text()));
        QVERIFY(!driver.In<QPushButton>("TakeTemplate")->isEnabled());

        const QString saved = driver.folder.filePath(QStringLiteral("mit-vorlage.LEDS"));
        driver.dialog.sequenceSavePaths.enqueue(saved);
        driver.window.findChild<QAction*>(QStringLiteral("SaveSequence"))->trigger();
        QCOMPARE(FileBytes(saved),
                 QByteArray("Zelvan-Bildfolge 2\r\n250: 513 16 0 0 0 0 0 0 0 0 0 512\r\n"
                            "40: 0 0 0 0 0 512 0 0 0 0 0 0\r\nZeile nach jedem Bild: Waitms {ms}\r\n"
                            "Vorlage Anfang:\r\n| // {count}\r\nVorlage je Bild:\r\n| {ms} {words}\r\nVorlage Ende:\r\n"));

        // Undone, the fields show the export line's template again.
        undo->trigger();
        QTRY_COMPARE(driver.In<QPlainTextEdit>("TemplateFrame")->toPlainText(), QStringLiteral("{lines}\nWaitms {ms}"));
        QCOMPARE(driver.In<QPlainTextEdit>("TemplateBeginning")->toPlainText(), QString());
    }

    void aKeptTemplateLastsAcrossRuns()
    {
        {
            ExportDriver driver;
            driver.Choose("ExportFormat", QStringLiteral("Vorlage der Folge"));
            driver.Type("TemplateFrame", QStringLiteral("{n}={w1:bin}"));
            QVERIFY(!driver.In<QPushButton>("KeepTemplate")->isEnabled());
            QTest::keyClicks(driver.In<QLineEdit>("TemplateName"), QStringLiteral("Bits"));
            driver.Press("KeepTemplate");
            QCOMPARE(driver.In<QComboBox>("ExportFormat")->currentText(), QStringLiteral("Vorlage „Bits“"));
        }
        ExportDriver again;
        again.Choose("ExportFormat", QStringLiteral("Vorlage „Bits“"));
        QCOMPARE(again.In<QPlainTextEdit>("TemplateFrame")->toPlainText(), QStringLiteral("{n}={w1:bin}"));
        QCOMPARE(again.Copied(), QByteArray("1=0b1000000001\r\n2=0b0000000000\r\n"));
    }
};

QTEST_MAIN(ExportDialogTest)
#include "test_export_dialog.moc"
