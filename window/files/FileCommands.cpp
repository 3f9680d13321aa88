#include "files/FileCommands.h"

#include "files/FailureReport.h"
#include "files/PatternDialog.h"
#include "files/PatternFolder.h"
#include "FileName.h"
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
                           QLineEdit& folderField, QObject* parent)
    : QObject(parent), document_(document), dialog_(dialog), report_(report), folderField_(folderField)
{
    connect(&folderField_, &QLineEdit::textEdited, this, [this] { folderTyped_ = true; });
    connect(&document_, &PatternDocument::FileChanged, this, [this] { folderTyped_ = false; });
}

QString FileCommands::StartFolder() const
{
    return DialogStartFolder(folderField_.text());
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
    if (folderTyped_ && !proposed.isEmpty())
        proposed = QDir(folder).filePath(QFileInfo(proposed).fileName());
    const QString chosen = choose(folder, proposed);
    if (chosen.isEmpty())
        return false;
    const SaveTarget target = SaveTargetFor(chosen, suffix);
    if (target.suffixAdded && QFileInfo::exists(target.path) && !dialog_.ConfirmReplace(target.path))
        return false;
    const bool inPlace = SavesInPlace(target.path);
    const QString failure = write(target.path);
    if (!failure.isEmpty()) {
        report_.ReportFailure(failure);
        return false;
    }
    // The old file is gone for good, with no copy beside it: the user ought
    // to know where such saves go.
    if (inPlace)
        report_.ReportFailure(InPlaceNote(target.path));
    return true;
}

void FileCommands::Load()
{
    document_.ForgetByteList();
    const QString path = dialog_.ChooseOpenPath(StartFolder());
    if (!path.isEmpty())
        LoadFile(path);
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
    return document_.SavesAsSequence() ? SaveSequence() : Save();
}

void FileCommands::LoadFile(const QString& path)
{
    const bool sequence = IsSequenceFileName(path);
    const QString failure = sequence ? document_.LoadSequence(path) : document_.Load(path);
    if (!failure.isEmpty())
        report_.ReportFailure(failure);
    else if (sequence)
        emit SequenceOpened();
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
    const QString path = dialog_.ChooseSequenceOpenPath(StartFolder());
    if (!path.isEmpty())
        LoadFile(path);
}

void FileCommands::InsertSequence()
{
    document_.EndStroke();
    const QString path = dialog_.ChooseSequenceOpenPath(StartFolder());
    if (path.isEmpty())
        return;
    const QString failure = document_.InsertSequenceFile(path);
    if (!failure.isEmpty())
        report_.ReportFailure(failure);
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
    std::sort(paths.begin(), paths.end(),
              [&byName](const QString& a, const QString& b) { return byName.compare(a, b) < 0; });
    const QString failure = document_.InsertPatternFiles(paths);
    if (!failure.isEmpty())
        report_.ReportFailure(failure);
}

bool FileCommands::MayClose()
{
    if (document_.Filed())
        return true;
    const bool sequence = document_.SavesAsSequence();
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
