/*
 * Opens the pattern file dialogs and the questions around saving, all on Qt's own dialogs. The
 * save dialog sets the filter that later open dialogs reuse, and it appends the pattern suffix
 * itself.
 */
#include "PatternFileDialog.h"

#include "SaveTarget.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The folder a dialog opens in and the file name it proposes; an empty name proposes none.
struct DialogStart {
    QString folder;
    QString proposedFile;
};

// Qt's own dialog everywhere: a native one would add the suffix after its
// own question about replacing, and ask about the wrong file.
QString Choose(QWidget* owner, const QString& title, QFileDialog::AcceptMode mode, const QString& filter,
               const DialogStart& start)
{
    QFileDialog dialog(owner, title, start.folder);
    // Forces Qt's dialog even where the platform has its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The suffix is given without its dot, so a name typed without one gets it appended.
        dialog.setDefaultSuffix(QString::fromLatin1(PatternSuffix).mid(1));  // without its dot
    } else {
        // Open accepts only files that exist; save also accepts new names.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (!start.proposedFile.isEmpty())
        dialog.selectFile(start.proposedFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // An empty selection gives an empty text, the same as a cancel.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString PatternFileDialog::ChooseSavePath(const QString& folder, const QString& proposedFile)
{
    // Stored so that the next open dialog shows the same filter; before the first save it is empty
    // and the open dialog sets none.
    filter_ = QLatin1Char('*') + QString::fromLatin1(PatternSuffix);
    return Choose(owner_, QStringLiteral("Muster speichern"), QFileDialog::AcceptSave, filter_,
                  {folder, proposedFile});
}

QString PatternFileDialog::ChooseOpenPath(const QString& folder)
{
    return Choose(owner_, QStringLiteral("Muster laden"), QFileDialog::AcceptOpen, filter_, {folder, {}});
}

bool PatternFileDialog::ConfirmReplace(const QString& path)
{
    const QString question = QStringLiteral("Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?")
                                 .arg(QDir::toNativeSeparators(path));
    // The name is the user's: shown as it stands, never as markup.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Muster speichern"), question,
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    // Enter answers No, so nothing is replaced without a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

PatternDialog::CloseAnswer PatternFileDialog::AskSaveBeforeClosing()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zelvan"),
                    QStringLiteral("Das Muster wurde seit dem letzten Speichern geändert.\n"
                                   "Soll es vor dem Schließen gespeichert werden?"),
                    QMessageBox::NoButton, owner_);
    QPushButton* save = box.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape means Cancel; any way of closing the box that is neither Save nor Discard also ends
    // as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}
