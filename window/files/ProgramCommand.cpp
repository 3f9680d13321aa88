/*
 * Adds the window action that writes the document's frames into a board program file picked in the
 * dialog. Write keeps a fixed order: end any stroke, ask for the path, write, then either report
 * the failure or remember the folder and post a note.
 */
#include "files/ProgramCommand.h"

#include "files/FailureReport.h"
#include "files/FileCommands.h"
#include "files/PatternDialog.h"
#include "PatternDocument.h"
#include "ProgramFile.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

#include <utility>

ProgramCommand::ProgramCommand(QWidget& window, PatternDocument& document, FileCommands& files,
                               PatternDialog& dialog, FailureReport& report, Note note)
    : QObject(&window), document_(document), files_(files), dialog_(dialog), report_(report), note_(std::move(note))
{
    action_ = new QAction(QStringLiteral("In Programm schreiben…"), &window);
    action_->setObjectName(QStringLiteral("WriteIntoProgram"));
    action_->setToolTip(QStringLiteral("Die Bilder der Folge in ein Programm für die Platine schreiben, an die "
                                       "Stelle seiner Programmzeilen und Pausen; der Rest des Programms bleibt"));
    action_->setStatusTip(action_->toolTip());
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &ProgramCommand::Write);
}

void ProgramCommand::Write()
{
    // The dialog takes the mouse: a stroke ends here.
    document_.EndStroke();
    // An empty path from the dialog means cancelled, and nothing is written.
    const QString path = dialog_.ChooseProgramPath(files_.StartFolder());
    if (path.isEmpty())
        return;
    const Sequence& sequence = document_.Frames();
    const ProgramWriteOutcome written = WriteIntoProgramFile(path, sequence);
    // On a failure the folder is not remembered and no note is shown.
    if (!written.ok) {
        report_.ReportFailure(written.message);
        return;
    }
    files_.FolderUsed(path);
    // The note gets the frame count, the file name without its folder, and whether the write went
    // one for one.
    note_(ProgramWrittenNote(sequence.frames.size(), QFileInfo(path).fileName(), written.oneForOne));
}
