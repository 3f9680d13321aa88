// The real file dialog: where it starts, the filter the save sets and the
// open keeps, the suffix it proposes. Each dialog is answered by a timer
// while it is open, as a person would answer it.

#include "PatternFileDialog.h"
#include "PatternFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Seen {
    QStringList nameFilters;
    QString folder;
    QString defaultSuffix;
    bool asksBeforeReplacing = false;
};

// Looks at the next dialog that opens, then answers it with `answer`.
void WhenTheDialogOpens(Seen& seen, std::function<void(QFileDialog&)> answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            qFatal("no file dialog opened");
        seen.nameFilters = dialog->nameFilters();
        seen.folder = dialog->directory().absolutePath();
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        answer(*dialog);
    });
}

void Cancel(QFileDialog& dialog)
{
    dialog.reject();
}

} // namespace

class PatternFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsInTheLedsFolderWhenThereIsOne()
    {
        QDir home = QDir::home();
        home.rmdir(QStringLiteral("LEDs"));
        QCOMPARE(DefaultPatternFolder(), QDir::homePath());
        QVERIFY(home.mkdir(QStringLiteral("LEDs")));
        QCOMPARE(DefaultPatternFolder(), home.filePath(QStringLiteral("LEDs")));
        QVERIFY(home.rmdir(QStringLiteral("LEDs")));
    }

    void openKeepsTheFilterOfTheLastSave()
    {
        PatternFileDialog dialog;
        Seen seen;

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseOpenPath(), QString());
        QVERIFY(!seen.nameFilters.join(QString()).contains(QStringLiteral("LED")));
        QCOMPARE(seen.folder, QDir::homePath());

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseSavePath(), QString());
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("*.LED")});
        QCOMPARE(seen.defaultSuffix, QStringLiteral("LED"));
        QVERIFY(seen.asksBeforeReplacing);

        WhenTheDialogOpens(seen, Cancel);
        QCOMPARE(dialog.ChooseOpenPath(), QString());
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("*.LED")});
    }

    // A name typed without the suffix comes back with it, so the dialog's
    // question about replacing was about the file that will be written.
    void typedNameGetsTheSuffix()
    {
        PatternFileDialog dialog;
        Seen seen;
        WhenTheDialogOpens(seen, [](QFileDialog& open) {
            auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("muster"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(dialog.ChooseSavePath(), QDir::home().filePath(QStringLiteral("muster.LED")));
    }

    // The question comes before the suffix-completed file is replaced.
    void asksAboutTheFileThatWouldBeReplaced()
    {
        const QString existing = QDir::home().filePath(QStringLiteral("alt.LED"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        PatternFileDialog dialog;
        Seen seen;
        QString question;
        WhenTheDialogOpens(seen, [&question](QFileDialog& save) {
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("alt"));
            QTimer::singleShot(0, [&question, &save] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr)
                    qFatal("no question about replacing");
                question = box->text();
                box->button(QMessageBox::No)->click();
                QTimer::singleShot(0, &save, &QFileDialog::reject);
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(dialog.ChooseSavePath(), QString());
        QVERIFY2(question.contains(QStringLiteral("alt.LED")), qPrintable(question));
        QVERIFY(QFile::remove(existing));
    }
};

QTEST_MAIN(PatternFileDialogTest)
#include "test_pattern_file_dialog.moc"
