// The real file dialogs of the picture commands: the open dialog's filter
// and the endings the save dialogs give, with the question before a file
// the dialog did not ask about is replaced. Each dialog is answered by a
// timer while it is open, as a person would answer it.

#include "FileBytes.h"
#include "files/PictureFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Fetches the widget that is modal right now, cast to Dialog. A wrong or missing dialog ends the
// whole run with qFatal, since a QVERIFY inside a timer callback would only return from that
// callback while the test stays blocked in the dialog.
template <typename Dialog>
Dialog* ModalDialog()
{
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
        qFatal("the expected dialog did not open");
    return dialog;
}

// The next file dialog answered with `answer`, after a look at it.
void WhenTheDialogOpens(std::function<void(QFileDialog&)> answer)
{
    // The zero-delay timer fires at the next turn of the event loop, which is the open dialog's
    // own loop, so it must be queued before the call that opens the dialog. The lambda holds its
    // own copy of answer.
    QTimer::singleShot(0, [answer] { answer(*ModalDialog<QFileDialog>()); });
}

// The name typed into the file dialog and Return pressed.
void TypeName(QFileDialog& dialog, const QString& name)
{
    // The lookup finds the field only in Qt's widget-based file dialog, whose name field carries
    // this object name; with any other dialog the field is null.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Clearing drops a proposed name, so the typed text becomes the whole name.
    field->clear();
    QTest::keyClicks(field, name);
    // Return accepts the dialog as its default button would.
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class PictureFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void openOffersEveryPictureQtReads()
    {
        const QString filter = PictureNameFilter();
        // The filter is expected to be one group headed "Bilder (" that lists a "*." pattern for
        // each format QImageReader reports.
        QVERIFY(filter.startsWith(QStringLiteral("Bilder (")));
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            QVERIFY2(filter.contains(QStringLiteral("*.") + QString::fromLatin1(format)), format.constData());
        // PNG and GIF are checked by name, so the test fails even where the reader's list lacks
        // them.
        QVERIFY(filter.contains(QStringLiteral("*.png")) && filter.contains(QStringLiteral("*.gif")));

        PictureFileDialog dialog;
        QStringList filters;
        QString title;
        QString folder;
        // The callback runs inside ChoosePicturePath, so what it reads is captured by reference
        // and compared only after the call returns.
        WhenTheDialogOpens([&](QFileDialog& open) {
            filters = open.nameFilters();
            title = open.windowTitle();
            folder = open.directory().absolutePath();
            open.reject();
        });
        // A cancelled dialog gives an empty string, and the folder passed in is where the dialog
        // opens.
        QCOMPARE(dialog.ChoosePicturePath(QDir::homePath()), QString());
        QCOMPARE(filters, QStringList{filter});
        QCOMPARE(title, QStringLiteral("Bild importieren"));
        QCOMPARE(folder, QDir::homePath());
    }

    void saveGivesTheEnding_data()
    {
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The ending is compared without regard to case, so "bild.PNG" is kept. Any other ending
        // gets the format's ending added, e.g. GIF with "folge.png" becomes "folge.png.gif".
        QTest::newRow("PNG, a plain name") << false << "bild" << "bild.png";
        QTest::newRow("PNG, its ending in capitals") << false << "bild.PNG" << "bild.PNG";
        QTest::newRow("PNG, another ending") << false << "bild.v2" << "bild.v2.png";
        QTest::newRow("GIF, a plain name") << true << "folge" << "folge.gif";
        QTest::newRow("GIF, a PNG's ending") << true << "folge.png" << "folge.png.gif";
    }

    void saveGivesTheEnding()
    {
        QFETCH(bool, gif);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir folder;
        PictureFileDialog dialog;
        QString title;
        WhenTheDialogOpens([&](QFileDialog& save) {
            title = save.windowTitle();
            TypeName(save, typed);
        });
        // The empty second argument proposes no name.
        const QString chosen = gif ? dialog.ChooseGifPath(folder.path(), QString())
                                   : dialog.ChoosePngPath(folder.path(), QString());
        QCOMPARE(chosen, QDir(folder.path()).filePath(written));
        QCOMPARE(title, gif ? QStringLiteral("Folge als GIF speichern") : QStringLiteral("Als Bild speichern"));
    }

    // The dialog asked about "bild.v2"; the file written is "bild.v2.png",
    // so that one is asked about before it is replaced.
    void asksBeforeReplacingTheFileWithTheEndingAdded_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }

    void asksBeforeReplacingTheFileWithTheEndingAdded()
    {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString existing = QDir(folder.path()).filePath(QStringLiteral("bild.v2.png"));
        // Only the name with the ending added exists. "bild.v2" does not, so the file dialog
        // itself has nothing to ask.
        WriteBytes(existing, {});
        PictureFileDialog dialog;
        QString question;
        WhenTheDialogOpens([&](QFileDialog& save) {
            // This inner timer is queued before TypeName presses Return. It fires in the next
            // event loop to run, which is the replace question's, so it can answer that box.
            QTimer::singleShot(0, [&] {
                auto* box = ModalDialog<QMessageBox>();
                question = box->text();
                // Yes makes ChoosePngPath return the existing path, and No makes it return an
                // empty string.
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            TypeName(save, QStringLiteral("bild.v2"));
        });
        QCOMPARE(dialog.ChoosePngPath(folder.path(), QString()), replace ? existing : QString());
        // The question shows the path with native separators.
        QCOMPARE(question, QStringLiteral("Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?")
                               .arg(QDir::toNativeSeparators(existing)));
    }

    void saveProposesTheGivenName()
    {
        QTemporaryDir folder;
        PictureFileDialog dialog;
        WhenTheDialogOpens([](QFileDialog& save) {
            // Return with nothing typed accepts the proposed "muster.png", which already has its
            // ending, so nothing is added.
            QTest::keyClick(save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        });
        QCOMPARE(dialog.ChoosePngPath(folder.path(), QStringLiteral("muster.png")),
                 QDir(folder.path()).filePath(QStringLiteral("muster.png")));
    }
};

QTEST_MAIN(PictureFileDialogTest)
#include "test_picture_file_dialog.moc"
