/*
 * Carries the file commands from dialog to document. Most commands first end any stroke, ask
 * through PatternDialog, hand the path to PatternDocument and report a non-empty failure text
 * through FailureReport. Pattern and sequence files that load or save go through Remember, which
 * sets the start folder, adds the recent entry and emits FileUsed. Saves share SaveThrough and
 * WriteTo. The start folder follows lastFolder_ until the folder field is edited, and folderTyped_
 * keeps that mark until a file is used again. MayReplace and MayClose put the save question before
 * work is replaced or the window closes.
 */
#include "files/FileCommands.h"

#include "files/FailureReport.h"
#include "files/PatternDialog.h"
#include "files/PatternFolder.h"
#include "files/RecentFiles.h"
#include "FileName.h"
#include "FileReading.h"
#include "FileSave.h"
#include "PatternDocument.h"
#include "SaveTarget.h"
#include "SequenceFile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLineEdit>

#include <algorithm>

namespace {

QString InPlaceNote(const QString& path)
{
    return QStringLiteral("Der Ordner von %1 nimmt keine neue Datei auf. Darum ist diese Speicherung in die Datei "
                          "selbst geschrieben worden, nicht erst in eine neue daneben; der Platz dafür war vorher "
                          "reserviert.")
        .arg(QuotedFileName(path));
}

} // namespace

FileCommands::FileCommands(PatternDocument& document, PatternDialog& dialog, FailureReport& report,
                           QLineEdit& folderField, QWidget& window)
    : QObject(&window), document_(document), dialog_(dialog), report_(report), folderField_(folderField)
{
    // textEdited comes only from the user's typing, not from setText; FolderUsed clears the mark
    // again.
    connect(&folderField_, &QLineEdit::textEdited, this, [this] { folderTyped_ = true; });
    // A chosen recent entry loads as a file opened does, and its failures go to the same report.
    recent_ = new RecentFiles([this](const QString& path) { LoadFile(path); },
                              [this](const QString& message) { report_.ReportFailure(message); }, &window);
}

QString FileCommands::StartFolder() const
{
    // The last file's folder wins only while the field is untouched and that folder still exists;
    // otherwise DialogStartFolder derives one from the field's text.
    if (!folderTyped_ && !lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    return DialogStartFolder(folderField_.text());
}

void FileCommands::FolderUsed(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
    folderTyped_ = false;
}

void FileCommands::Remember(const QString& path)
{
    FolderUsed(path);
    recent_->Add(path);
    emit FileUsed(path);
}

QMenu* FileCommands::RecentMenu() const
{
    return recent_->Menu();
}

bool FileCommands::Save()
{
    return SaveThrough(
        document_.File(), [this](const QString& folder, const QString& proposed) {
            return dialog_.ChooseSavePath(folder, proposed);
        },
        PatternSuffix, [this](const QString& path) { return document_.Save(path); });
}

bool FileCommands::SaveThrough(const QString& lastFile, const Choose& choose, const char* suffix, const Write& write)
{
    // The dialog takes the mouse: a stroke ends here.
    document_.EndStroke();
    // The last file is proposed, in the folder typed since when there is one.
    QString proposed = lastFile;
    const QString folder = StartFolder();
    // Example: with folder F typed and last file /a/x.LED, the dialog proposes F/x.LED; untyped,
    // /a/x.LED stands as it is.
    if (folderTyped_ && !proposed.isEmpty())
        proposed = QDir(folder).filePath(QFileInfo(proposed).fileName());
    const QString chosen = choose(folder, proposed);
    // An empty text is a cancel: nothing is written and the save reports false.
    if (chosen.isEmpty())
        return false;
    const SaveTarget target = SaveTargetFor(chosen, suffix);
    // Only a name the suffix was added to is asked about here, since the dialog itself already
    // asked about the exact name chosen.
    if (target.suffixAdded && QFileInfo::exists(target.path) && !dialog_.ConfirmReplace(target.path))
        return false;
    return WriteTo(target.path, write);
}

bool FileCommands::WriteTo(const QString& path, const Write& write)
{
    // Decided before the write changes the file; the note after a good write depends on it.
    const bool inPlace = SavesInPlace(path);
    const QString failure = write(path);
    // A failed write is neither remembered nor noted.
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return false;
    }
    // The old file is gone for good, with no copy beside it: the user ought
    // to know where such saves go.
    if (inPlace)
        report_.ReportFailure(InPlaceNote(path));
    Remember(path);
    return true;
}

bool FileCommands::SaveIntoOpenFile()
{
    document_.EndStroke();
    const bool sequence = document_.SavesAsSequence();
    // The file of the form a close would save; with none yet, the save goes through the dialog as
    // "Speichern unter…" does.
    const QString file = sequence ? document_.SequenceFile() : document_.File();
    if (file.isEmpty())
        return SaveUnderNewName();
    if (sequence)
        return NoteSaved(WriteTo(file, [this](const QString& path) { return document_.SaveSequence(path); }));
    return NoteSaved(WriteTo(file, [this](const QString& path) { return document_.Save(path); }));
}

bool FileCommands::SaveUnderNewName()
{
    return NoteSaved(SaveAsClosingWould());
}

bool FileCommands::NoteSaved(bool saved)
{
    if (saved) {
        // The note names the document's file as it reads after the save.
        const QString path = document_.SavesAsSequence() ? document_.SequenceFile() : document_.File();
        emit Noted(QStringLiteral("Gespeichert in %1").arg(QuotedFileName(path)));
    }
    return saved;
}

void FileCommands::Load()
{
    document_.EndStroke();
    // With false, MayReplace asks only when the document saves as a sequence; a cancelled question
    // leaves the byte list intact.
    if (!MayReplace(false))
        return;
    document_.ForgetByteList();
    const QString path = dialog_.ChooseOpenPath(StartFolder());
    if (path.isEmpty())
        return;
    if (IsSequenceFileName(path)) {
        // A sequence chosen here replaces a changed pattern too, which the
        // question before did not ask about.
        if (document_.SavesAsSequence() || MayReplace(true))
            OpenSequence(path);
        return;
    }
    const FileRead read = ReadAnyFile(path, document_.Frames().exportLine);
    // So do the frames of a program.
    if (read.as == FileRead::As::Frames && read.ok && !document_.SavesAsSequence() && !MayReplace(true))
        return;
    Take(path, read);
}

void FileCommands::Open()
{
    document_.EndStroke();
    const QString path = dialog_.ChooseFileToOpen(StartFolder());
    if (!path.isEmpty())
        LoadFile(path);
}

bool FileCommands::SaveAsClosingWould()
{
    // The sequence form or the pattern form, as the document says it saves; the same choice
    // MayClose and Ctrl+S make.
    return document_.SavesAsSequence() ? SaveSequence() : Save();
}

void FileCommands::LoadFile(const QString& path)
{
    document_.EndStroke();
    if (IsSequenceFileName(path)) {
        if (MayReplace(true))
            OpenSequence(path);
        return;
    }
    const FileRead read = ReadAnyFile(path, document_.Frames().exportLine);
    const bool frames = read.as == FileRead::As::Frames;
    // A program refused loses nothing: no question before its message.
    if ((frames && !read.ok) || MayReplace(frames))
        Take(path, read);
}

void FileCommands::OpenSequence(const QString& path)
{
    // On failure nothing is remembered and no signal goes out; on success WorkReplaced is emitted
    // before SequenceOpened.
    const QString failure = document_.LoadSequence(path);
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return;
    }
    Remember(path);
    emit WorkReplaced();
    emit SequenceOpened();
}

void FileCommands::Take(const QString& path, const FileRead& read)
{
    // Frames replace the sequence and emit SequenceOpened too; any other read goes to LoadRead
    // with its bytes, message and note.
    if (read.as == FileRead::As::Frames) {
        if (!read.ok) {
            report_.ReportFailure(read.message);
            return;
        }
        document_.LoadFrames(read.sequence, read.note);
        Remember(path);
        emit WorkReplaced();
        emit SequenceOpened();
        return;
    }
    // LoadRead can still refuse what was read, with its own failure text.
    const QString failure = document_.LoadRead(path, {read.ok, read.byteList, read.message, read.note});
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return;
    }
    Remember(path);
    emit WorkReplaced();
}

bool FileCommands::MayReplace(bool bySequence)
{
    // One frame, all off: nothing to lose, whatever a file held.
    if (document_.Filed() || document_.Frames() == Sequence{})
        return true;
    const bool sequence = document_.SavesAsSequence();
    // A pattern replaces only the current frame, so over a pattern the question is asked only for
    // a sequence file or a new sequence.
    if (!bySequence && !sequence)
        return true;
    switch (dialog_.AskSaveBeforeReplacing(sequence)) {
    case PatternDialog::CloseAnswer::Save:
        // Replacing goes on only when the save was written; cancelling its dialog cancels the
        // replace as well.
        return sequence ? SaveSequence() : Save();
    case PatternDialog::CloseAnswer::Discard:
        return true;
    case PatternDialog::CloseAnswer::Cancel:
        break;
    }
    return false;
}

void FileCommands::NewSequence()
{
    document_.EndStroke();
    if (!MayReplace(true))
        return;
    document_.NewSequence();
    emit WorkReplaced();
}

bool FileCommands::SaveSequence()
{
    return SaveThrough(
        document_.SequenceFile(), [this](const QString& folder, const QString& proposed) {
            return dialog_.ChooseSequenceSavePath(folder, proposed);
        },
        SequenceSuffix, [this](const QString& path) { return document_.SaveSequence(path); });
}

void FileCommands::LoadSequence()
{
    document_.EndStroke();
    if (!MayReplace(true))
        return;
    const QString path = dialog_.ChooseSequenceOpenPath(StartFolder());
    if (!path.isEmpty())
        OpenSequence(path);
}

void FileCommands::InsertSequence()
{
    document_.EndStroke();
    const QString path = dialog_.ChooseSequenceOpenPath(StartFolder());
    if (path.isEmpty())
        return;
    // Nothing is replaced here, so no question comes first; only the folder is kept, with no
    // recent entry or FileUsed.
    const QString failure = document_.InsertSequenceFile(path);
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return;
    }
    FolderUsed(path);
}

void FileCommands::InsertPatternFiles()
{
    document_.EndStroke();
    QStringList paths = dialog_.ChoosePatternPaths(StartFolder());
    if (paths.isEmpty())
        return;
    // The order of their names, as a file manager lists them: "2" before "10".
    // In German, as the program speaks: the C locale's collator compares
    // code points only and knows no numbers.
    QCollator byName{QLocale(QLocale::German, QLocale::Germany)};
    byName.setNumericMode(true);
    // Example: "b10.LED" and "b2.LED" are inserted as b2 then b10, where a plain comparison would
    // put b10 first.
    std::sort(paths.begin(), paths.end(),
              [&byName](const QString& a, const QString& b) { return byName.compare(a, b) < 0; });
    const QString failure = document_.InsertPatternFiles(paths);
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return;
    }
    // The folder of the first path in that order starts the next dialog.
    FolderUsed(paths.front());
}

bool FileCommands::MayClose()
{
    if (document_.Filed())
        return true;
    const bool sequence = document_.SavesAsSequence();
    // The question names the form the document saves, and a Save answer writes that same form.
    switch (dialog_.AskSaveBeforeClosing(sequence)) {
    case PatternDialog::CloseAnswer::Save:
        return SaveAsClosingWould();
    case PatternDialog::CloseAnswer::Discard:
        return true;
    case PatternDialog::CloseAnswer::Cancel:
        break;
    }
    return false;
}
