/*
 * Implements PatternDialog with Qt's QFileDialog and QMessageBox. Each chooser fills a DialogStart
 * with the folder, the proposed name and the suffix a save appends, and ChooseFiles runs the modal
 * dialog and returns the selected paths. The pattern open dialog uses filter_, which the pattern
 * save chooser sets. Questions are message boxes, either plain-text yes/no or with German buttons
 * mapped to CloseAnswer.
 */
#include "files/PatternFileDialog.h"

#include "FileName.h"
#include "FileReading.h"
#include "SaveTarget.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct DialogStart {
    QString folder;
    QString proposedFile;
    // Defaults to the pattern suffix; the export chooser passes an empty one.
    const char* suffix = PatternSuffix;
};

// Qt's own dialog everywhere: a native one would add the suffix after its
// own question about replacing, and ask about the wrong file.
QStringList ChooseFiles(QWidget* owner, const QString& title, QFileDialog::AcceptMode mode,
                        QFileDialog::FileMode openMode, const QString& filter, const DialogStart& start)
{
    QFileDialog dialog(owner, title, start.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // Example: ".LED" becomes "LED", which Qt appends when the typed name has no suffix; an
        // empty suffix appends nothing.
        dialog.setDefaultSuffix(QString::fromLatin1(start.suffix).mid(1));  // without its dot
    } else {
        dialog.setFileMode(openMode);
    }
    // Without a filter the dialog lists all files.
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (!start.proposedFile.isEmpty())
        dialog.selectFile(start.proposedFile);
    // A cancel gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString Choose(QWidget* owner, const QString& title, QFileDialog::AcceptMode mode, const QString& filter,
               const DialogStart& start)
{
    // value(0) turns an empty list into an empty text, the cancel result callers expect.
    return ChooseFiles(owner, title, mode, QFileDialog::ExistingFile, filter, start).value(0);
}

QString FilterOf(const char* suffix)
{
    return QLatin1Char('*') + QString::fromLatin1(suffix);
}

} // namespace

QString PatternFileDialog::ChooseSavePath(const QString& folder, const QString& proposedFile)
{
    filter_ = FilterOf(PatternSuffix);
    return Choose(owner_, QStringLiteral("Muster speichern"), QFileDialog::AcceptSave, filter_,
                  {folder, proposedFile});
}

QString PatternFileDialog::ChooseOpenPath(const QString& folder)
{
    return Choose(owner_, QStringLiteral("Muster laden"), QFileDialog::AcceptOpen, filter_, {folder, {}});
}

QString PatternFileDialog::ChooseFileToOpen(const QString& folder)
{
    QStringList programs;
    // Example: were the suffixes ".bas" and ".py", the last filter would read "Programme und
    // Exporte (*.bas *.py)".
    for (const QString& suffix : ProgramFileSuffixes())
        programs.append(QLatin1Char('*') + suffix);
    const QString filters =
        QStringLiteral("Muster und Bildfolgen (%1 %2);;Muster (%1);;Bildfolgen (%2);;Programme und Exporte (%3)")
            .arg(FilterOf(PatternSuffix), FilterOf(SequenceSuffix), programs.join(QLatin1Char(' ')));
    return Choose(owner_, QStringLiteral("Öffnen"), QFileDialog::AcceptOpen, filters, {folder, {}});
}

bool PatternFileDialog::ConfirmReplace(const QString& path)
{
    const QString question = QStringLiteral("Die Datei %1 gibt es schon.\nSoll sie ersetzt werden?").arg(QuotedFileName(path));
    // The name is the user's: shown as it stands, never as markup.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Muster speichern"), question,
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    // No is the default button, so Enter alone does not replace the file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString PatternFileDialog::ChooseSequenceSavePath(const QString& folder, const QString& proposedFile)
{
    return Choose(owner_, QStringLiteral("Folge speichern"), QFileDialog::AcceptSave, FilterOf(SequenceSuffix),
                  {folder, proposedFile, SequenceSuffix});
}

QString PatternFileDialog::ChooseSequenceOpenPath(const QString& folder)
{
    return Choose(owner_, QStringLiteral("Folge laden"), QFileDialog::AcceptOpen, FilterOf(SequenceSuffix),
                  {folder, {}});
}

QStringList PatternFileDialog::ChoosePatternPaths(const QString& folder)
{
    return ChooseFiles(owner_, QStringLiteral("Musterdateien als Bilder einfügen"), QFileDialog::AcceptOpen,
                       QFileDialog::ExistingFiles, FilterOf(PatternSuffix), {folder, {}});
}

QString PatternFileDialog::ChooseExportPath(const QString& folder, const QString& proposedFile)
{
    return Choose(owner_, QStringLiteral("Export speichern"), QFileDialog::AcceptSave, QStringLiteral("Alle Dateien (*)"),
                  {folder, proposedFile, ""});
}

QString PatternFileDialog::ChooseProgramPath(const QString& folder)
{
    // The board's programs are BASIC, C and Python; a file of any name may be one.
    return Choose(owner_, QStringLiteral("In Programm schreiben"), QFileDialog::AcceptOpen,
                  QStringLiteral("Programme (*.bas *.BAS *.c *.cpp *.h *.ino *.py *.txt);;Alle Dateien (*)"),
                  {folder, {}});
}

PatternDialog::CloseAnswer PatternFileDialog::AskSaveBeforeClosing(bool aboutSequence)
{
    // Example: for a pattern the box asks "Soll es vor dem Schließen gespeichert werden?".
    return AskSaveFirst(aboutSequence, QStringLiteral("vor dem Schließen"));
}

PatternDialog::CloseAnswer PatternFileDialog::AskSaveBeforeReplacing(bool aboutSequence)
{
    return AskSaveFirst(aboutSequence, QStringLiteral("vorher"));
}

// "Soll sie <before> gespeichert werden?"
PatternDialog::CloseAnswer PatternFileDialog::AskSaveFirst(bool aboutSequence, const QString& before)
{
    // The pronoun follows the noun's gender: "sie" for the Bildfolge, "es" for the Muster.
    const QString changed = aboutSequence ? QStringLiteral("Die Bildfolge wurde seit dem letzten Speichern geändert.")
                                          : QStringLiteral("Das Muster wurde seit dem letzten Speichern geändert.");
    const QString question = (aboutSequence ? QStringLiteral("Soll sie %1 gespeichert werden?")
                                            : QStringLiteral("Soll es %1 gespeichert werden?"))
                                 .arg(before);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zelvan"), changed + QLatin1Char('\n') + question,
                    QMessageBox::NoButton, owner_);
    QPushButton* save = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape presses Abbrechen; Enter presses Speichern.
    box.setEscapeButton(cancel);
    box.exec();
    // Each answer is matched by the button clicked; any other way the box is left counts as
    // Cancel.
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}
