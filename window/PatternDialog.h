#pragma once

#include <QString>

// The window's file dialog (CmDialog1), given to the window so that tests can
// answer it with a path or a cancel instead of a modal dialog.
class PatternDialog {
public:
    virtual ~PatternDialog() = default;

    // The name chosen in the save dialog (filter "*.LED"), or an empty text
    // when the user cancelled. When a file of exactly that name exists, the
    // dialog has already asked before replacing it; the window asks through
    // ConfirmReplace only about a name it completes with ".LED" itself.
    virtual QString ChooseSavePath() = 0;
    // The path chosen in the open dialog, or an empty text on cancel.
    virtual QString ChooseOpenPath() = 0;
    // Asked before an existing file is replaced when the dialog itself did
    // not ask about it; true replaces the file.
    virtual bool ConfirmReplace(const QString& path) = 0;
};
