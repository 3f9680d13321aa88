// The real file dialog: where it starts, the filter the save sets and the
// open keeps, the suffix and the file it proposes, and the question before
// closing. Each dialog is answered by a timer while it is open, as a person
// would answer it.

#include "FileBytes.h"
#include "files/PatternFileDialog.h"
#include "files/PatternFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the hook saw in the file dialog it answered, filled in before the answer is given, so a
// test reads it only after its Choose call has returned.
struct Seen {
    QStringList nameFilters;
    QString folder;
    QString defaultSuffix;
    // True when the DontConfirmOverwrite option is off, that is, when the dialog itself asks
    // before a chosen existing file is replaced.
    bool asksBeforeReplacing = false;
};

// Looks at the next dialog that opens, then answers it with `answer`.
void WhenTheDialogOpens(Seen& seen, std::function<void(QFileDialog&)> answer)
{
    // A zero-delay single shot runs when the event loop next turns, which happens inside the modal
    // loop of the dialog the test opens right after this call. Because `seen` is captured by
    // reference, it must outlive that dialog call, as it does on each test's stack.
    QTimer::singleShot(0, [&seen, answer] {
        // Only a QFileDialog counts. Any other active modal widget casts to null and ends the
        // whole run with qFatal, instead of leaving the test hanging in an unanswered dialog.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            qFatal("no file dialog opened");
        // Everything is read before `answer` runs, because answering closes the dialog.
        seen.nameFilters = dialog->nameFilters();
        seen.folder = dialog->directory().absolutePath();
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        answer(*dialog);
    });
}

void Cancel(QFileDialog& dialog)
{
    // Rejecting makes the Choose call return an empty string, which the tests compare with
    // QString().
    dialog.reject();
}

} // namespace

class PatternFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // On Windows the folder text is fixed and the start falls back to the documents folder when
    // that path is no folder. Elsewhere the LEDs folder under home is removed, created and removed
    // again, so the test sees both the missing case and the present case.
    void startsInTheLedsFolderWhenThereIsOne()
    {
#ifdef Q_OS_WIN
        QCOMPARE(PatternFolderText(), QStringLiteral("C:\\LEDs\\"));
        const QString expected = QFileInfo(QStringLiteral("C:\\LEDs\\")).isDir()
                                     ? QStringLiteral("C:\\LEDs\\")
                                     : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(DialogStartFolder(QString()), expected);
#else
        QDir home = QDir::home();
        // The result is not checked because the folder may not be there. QDir::rmdir removes only
        // an empty folder, so a LEDs folder that holds files would make the comparisons below
        // fail.
        home.rmdir(QStringLiteral("LEDs"));
        QCOMPARE(DialogStartFolder(QString()), QDir::homePath());
        // Without the folder, the text shown is the home path in native separators, while the
        // start folder keeps Qt's own separators.
        QCOMPARE(PatternFolderText(), QDir::toNativeSeparators(QDir::homePath()));
        QVERIFY(home.mkdir(QStringLiteral("LEDs")));
        const QString leds = home.filePath(QStringLiteral("LEDs"));
        QCOMPARE(DialogStartFolder(QString()), leds);
        QCOMPARE(PatternFolderText(), QDir::toNativeSeparators(leds));
        QVERIFY(home.rmdir(QStringLiteral("LEDs")));
#endif
    }

    // A folder typed into Text2 is where the dialogs start, when it exists.
    void typedFolderIsTheStart()
    {
        // The folder is made under the system temp folder. mkpath also succeeds when the folder
        // exists already.
        const QString typed = QDir::temp().filePath(QStringLiteral("eigene-muster"));
        QVERIFY(QDir().mkpath(typed));
        // The typed text is given in native separators and comes back exactly as given.
        QCOMPARE(DialogStartFolder(QDir::toNativeSeparators(typed)), QDir::toNativeSeparators(typed));
        QVERIFY(QDir(typed).removeRecursively());
        // Once the folder is gone, and for text made only of blanks, the start is the same as with
        // nothing typed.
        QCOMPARE(DialogStartFolder(QDir::toNativeSeparators(typed)), DialogStartFolder(QString()));
        QCOMPARE(DialogStartFolder(QStringLiteral("   ")), DialogStartFolder(QString()));
    }

    // The order of the three dialogs matters. The first open shows no LED filter, the save sets
    // "*.LED", and the later open on the same PatternFileDialog keeps it, so the filter is state
    // held by that object.
    void openKeepsTheFilterOfTheLastSave()
    {
        PatternFileDialog dialog;
        Seen seen;

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseOpenPath(QDir::homePath()), QString());
        // The filters are joined so that one check covers every filter, however many there are.
        QVERIFY(!seen.nameFilters.join(QString()).contains(QStringLiteral("LED")));
        QCOMPARE(seen.folder, QDir::homePath());

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseSavePath(QDir::homePath(), QString()), QString());
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("*.LED")});
        QCOMPARE(seen.defaultSuffix, QStringLiteral("LED"));
        // The save dialog confirms replacing; asksAboutTheFileThatWouldBeReplaced depends on this.
        QVERIFY(seen.asksBeforeReplacing);

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseOpenPath(QDir::homePath()), QString());
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("*.LED")});
    }

    // "Öffnen…" offers patterns and sequences first, then each alone, then
    // the programs and exports it reads as frames.
    void openOffersProgramsAndExports()
    {
        PatternFileDialog dialog;
        Seen seen;
        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseFileToOpen(QDir::homePath()), QString());
        // The list is compared whole, so the order of the filters and their wording both count.
        QCOMPARE(seen.nameFilters,
                 (QStringList{QStringLiteral("Muster und Bildfolgen (*.LED *.LEDS)"), QStringLiteral("Muster (*.LED)"),
                              QStringLiteral("Bildfolgen (*.LEDS)"),
                              QStringLiteral("Programme und Exporte (*.bas *.txt *.h *.ino *.py *.json)")}));
    }

    // A name typed without the suffix comes back with it, so the dialog's
    // question about replacing was about the file that will be written.
    void typedNameGetsTheSuffix()
    {
        PatternFileDialog dialog;
        Seen seen;
        WhenTheDialogOpens(seen, [](QFileDialog& open) {
            // The name field is found by its object name in the widget-based dialog. findChild
            // gives null if no child has that name.
            auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("muster"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // Only "muster" is typed, and the path comes back as home/muster.LED, because the default
        // suffix LED is added.
        QCOMPARE(dialog.ChooseSavePath(QDir::homePath(), QString()), QDir::home().filePath(QStringLiteral("muster.LED")));
    }

    // Saving again is Return: the file last saved or loaded is proposed.
    void saveProposesTheGivenFile()
    {
        PatternFileDialog dialog;
        Seen seen;
        // The proposed file must fill the name field, so Return alone accepts it unchanged.
        const QString proposed = QDir::home().filePath(QStringLiteral("vorschlag.LED"));
        WhenTheDialogOpens(seen, [](QFileDialog& save) {
            QTest::keyClick(save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        });
        QCOMPARE(dialog.ChooseSavePath(QDir::homePath(), proposed), proposed);
    }

    // Each answer by its button, its Alt letter or Escape, before closing
    // and before the work is replaced.
    void saveQuestionHasThreeAnswers_data()
    {
        QTest::addColumn<bool>("beforeClosing");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");   // pressed with Alt, or alone for Escape
        // The expected CloseAnswer is stored as an int and compared with the returned value cast
        // to int.
        QTest::addColumn<int>("answer");
        // Each of the seven ways runs for both questions, which gives fourteen rows with names
        // such as "closing, Alt+S".
        for (const bool closing : {true, false}) {
            const char* when = closing ? "closing" : "replacing";
            const auto row = [when](const char* how) { return QByteArray(when) + ", " + how; };
            // Button rows click by caption and leave the key at 0. The ampersand in the caption
            // marks the Alt letter.
            QTest::newRow(row("Speichern")) << closing << "&Speichern" << 0 << int(PatternDialog::CloseAnswer::Save);
            QTest::newRow(row("Verwerfen")) << closing << "&Verwerfen" << 0 << int(PatternDialog::CloseAnswer::Discard);
            QTest::newRow(row("Abbrechen")) << closing << "&Abbrechen" << 0 << int(PatternDialog::CloseAnswer::Cancel);
            // Letter rows leave the caption empty and press the letter together with Alt.
            QTest::newRow(row("Alt+S")) << closing << "" << int(Qt::Key_S) << int(PatternDialog::CloseAnswer::Save);
            QTest::newRow(row("Alt+V")) << closing << "" << int(Qt::Key_V) << int(PatternDialog::CloseAnswer::Discard);
            QTest::newRow(row("Alt+A")) << closing << "" << int(Qt::Key_A) << int(PatternDialog::CloseAnswer::Cancel);
            QTest::newRow(row("Escape")) << closing << "" << int(Qt::Key_Escape) << int(PatternDialog::CloseAnswer::Cancel);
        }
    }
    void saveQuestionHasThreeAnswers()
    {
        QFETCH(bool, beforeClosing);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, answer);
        PatternFileDialog dialog;
        QStringList captions;
        QString question;
        // This runs from the event loop once the message box's modal loop is going. captions and
        // question are captured by reference and are read after the Ask call returns.
        QTimer::singleShot(0, [&captions, &question, button, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                qFatal("no question before the work is lost");
            question = box->text();
            // The captions are collected before any answer, because clicking closes the box.
            for (QAbstractButton* each : box->buttons())
                captions.append(each->text());
            if (key == Qt::Key_Escape) {
                // Escape goes to the box with no modifier and must map to Cancel.
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            if (key != 0) {
                // A letter works in the window that has the keyboard.
                box->activateWindow();
                if (!QTest::qWaitForWindowActive(box))
                    qFatal("the question did not take the keyboard");
                // The int from the data row is turned back into a Qt::Key.
                QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
                // Never left waiting: a letter that did nothing cancels.
                QTimer::singleShot(1000, box, [box] { box->reject(); });
                return;
            }
            // This clicks the button whose caption equals the row's caption, ampersand included.
            // If no caption matches, nothing is clicked.
            for (QAbstractButton* each : box->buttons())
                if (each->text() == button)
                    each->click();
        });
        // The row chooses which of the two questions is asked. Both are answered by the same
        // lambda.
        const PatternDialog::CloseAnswer given =
            beforeClosing ? dialog.AskSaveBeforeClosing(true) : dialog.AskSaveBeforeReplacing(true);
        QCOMPARE(int(given), answer);
        // The captions are sorted because the message box lays out its buttons in the platform's
        // order.
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Speichern"),
                                        QStringLiteral("&Verwerfen")}));
        // Both questions share the first line and differ only in the second.
        QCOMPARE(question, beforeClosing ? QStringLiteral("Die Bildfolge wurde seit dem letzten Speichern geändert.\n"
                                                          "Soll sie vor dem Schließen gespeichert werden?")
                                         : QStringLiteral("Die Bildfolge wurde seit dem letzten Speichern geändert.\n"
                                                          "Soll sie vorher gespeichert werden?"));
    }

    // The question comes before the suffix-completed file is replaced.
    void asksAboutTheFileThatWouldBeReplaced()
    {
        const QString existing = QDir::home().filePath(QStringLiteral("alt.LED"));
        // An empty alt.LED gives the dialog an existing file to replace.
        WriteBytes(existing, {});

        PatternFileDialog dialog;
        Seen seen;
        QString question;
        WhenTheDialogOpens(seen, [&question](QFileDialog& save) {
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Only "alt" is typed. The question must still name alt.LED, which shows that the
            // suffix is added before the replace check.
            QTest::keyClicks(name, QStringLiteral("alt"));
            // This timer is queued before Return is pressed, so it fires inside the question's
            // modal loop that Return opens.
            QTimer::singleShot(0, [&question, &save] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr)
                    qFatal("no question about replacing");
                question = box->text();
                // Answering No leaves the file dialog open, so a further zero-delay reject closes
                // it and the Choose call returns empty.
                box->button(QMessageBox::No)->click();
                QTimer::singleShot(0, &save, &QFileDialog::reject);
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(dialog.ChooseSavePath(QDir::homePath(), QString()), QString());
        QVERIFY2(question.contains(QStringLiteral("alt.LED")), qPrintable(question));
        // The removal succeeds only if the file is still there after the refused replace.
        QVERIFY(QFile::remove(existing));
    }

    // The window's own question names the file as plain text.
    void replaceQuestionShowsTheNameAsItStands()
    {
        PatternFileDialog dialog;
        // The format starts as RichText so that the check below shows whether the box really sets
        // PlainText.
        Qt::TextFormat format = Qt::RichText;
        QString question;
        QTimer::singleShot(0, [&format, &question] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                qFatal("no question about replacing");
            format = box->textFormat();
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        // Clicking Yes makes ConfirmReplace return true. The name's tags must appear as they
        // stand, with native separators.
        QVERIFY(dialog.ConfirmReplace(QStringLiteral("ordner/<b>fett</b>.LED")));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(question.contains(QDir::toNativeSeparators(QStringLiteral("ordner/<b>fett</b>.LED"))));
    }
};

QTEST_MAIN(PatternFileDialogTest)
#include "test_pattern_file_dialog.moc"
