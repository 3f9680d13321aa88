#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FailureReport;
class FileCommands;
class PatternDialog;
class PatternDocument;
class QAction;
class QWidget;

// "In Programm schreiben…" (objectName WriteIntoProgram), an action of the
// window: the sequence goes into a board program chosen in the file dialog,
// in place of the program's blocks, through the one save; the rest of the
// program stays as it was. A program it cannot go into is left untouched
// and the report says why; a program written passes by as a note.
class ProgramCommand : public QObject {
    Q_OBJECT

public:
    using Note = std::function<void(const QString&)>;

    // The document, commands, dialog and report must outlive the command.
    ProgramCommand(QWidget& window, PatternDocument& document, FileCommands& files, PatternDialog& dialog,
                   FailureReport& report, Note note);

    QAction* Action() const { return action_; }

    void Write();

private:
    PatternDocument& document_;
    FileCommands& files_;
    PatternDialog& dialog_;
    FailureReport& report_;
    Note note_;
    QAction* action_ = nullptr;
};
