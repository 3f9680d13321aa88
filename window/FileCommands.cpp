/*
 * Carries the save, load and close commands from the user through PatternDialog to
 * PatternDocument, and passes any failure text to FailureReport. folderTyped_ records whether the
 * folder field was edited since the document's file last changed. Save uses this flag to move the
 * proposed file name into that folder. The dialogs open in the folder that StartFolder derives
 * from the field.
 */
#include "FileCommands.h"

#include "FailureReport.h"
#include "PatternDialog.h"
#include "PatternDocument.h"
#include "PatternFolder.h"
#include "SaveTarget.h"
#include "SequenceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

FileCommands::FileCommands(PatternDocument& document, PatternDialog& dialog, FailureReport& report,
                           QLineEdit& folderField, QObject* parent)
    : QObject(parent), document_(document), dialog_(dialog), report_(report), folderField_(folderField)
{
    // textEdited fires only for edits by the user, so setting the field from code leaves the flag
    // as it is.
    connect(&folderField_, &QLineEdit::textEdited, this, [this] { folderTyped_ = true; });
    // A typed folder counts only until the document's file changes, for example by a save or a
    // load.
    connect(&document_, &PatternDocument::FileChanged, this, [this] { folderTyped_ = false; });
}

QString FileCommands::StartFolder() const
{
    return DialogStartFolder(folderField_.text());
}

bool FileCommands::Save()
{
    // The dialog takes the mouse: a stroke ends here.
    document_.EndStroke();
    // The last file is proposed, in the folder typed since when there is one.
    QString proposed = document_.File();
    const QString folder = StartFolder();
    // For example, a last file of HERZ.LED with a typed folder D:/b proposes D:/b/HERZ.LED, using
    // the folder as StartFolder returns it.
    if (folderTyped_ && !proposed.isEmpty())
        proposed = QDir(folder).filePath(QFileInfo(proposed).fileName());
    const QString chosen = dialog_.ChooseSavePath(folder, proposed);
    // An empty path means the dialog was cancelled. Returning false lets MayClose keep the window
    // open.
    if (chosen.isEmpty())
        return false;
    const SaveTarget target = SaveTargetFor(chosen);
    // The replace question is asked here only when SaveTargetFor added a suffix and that file
    // exists. A refusal aborts the save.
    if (target.suffixAdded && QFileInfo::exists(target.path) && !dialog_.ConfirmReplace(target.path))
        return false;
    const QString failure = document_.Save(target.path);
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return false;
    }
    return true;
}

void FileCommands::Load()
{
    document_.ForgetByteList();
    const QString path = dialog_.ChooseOpenPath(StartFolder());
    if (!path.isEmpty())
        LoadFile(path);
}

void FileCommands::LoadFile(const QString& path)
{
    // A sequence read as a pattern would show a wrong pattern.
    if (IsSequenceFileName(path)) {
        report_.ReportFailure(QStringLiteral("„%1“ ist eine Bildfolge. Das Fenster öffnet nur Musterdateien (.LED); "
                                             "die Programmzeilen einer Bildfolge gibt „zelvan --print-lines“ aus.")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Load returns failure text, which is empty on success.
    const QString failure = document_.Load(path);
    if (!failure.isEmpty())
        report_.ReportFailure(failure);
}

bool FileCommands::MayClose()
{
    // Unlike CloseGuard, this asks the document whether its pattern is filed. After a Save answer,
    // the window closes only if the save was written.
    if (document_.Filed())
        return true;
    switch (dialog_.AskSaveBeforeClosing()) {
    case PatternDialog::CloseAnswer::Save:
        return Save();
    case PatternDialog::CloseAnswer::Discard:
        return true;
    case PatternDialog::CloseAnswer::Cancel:
        break;
    }
    return false;
}
