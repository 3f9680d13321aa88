#pragma once

#include "files/PictureDialog.h"

#include <QString>
#include <QStringList>

// The window's file dialog (CmDialog1) and the questions it asks, given to
// the window so that tests can answer them with a path, a cancel or a choice
// instead of a modal dialog. The dialogs of pictures are among them.
class PatternDialog : public PictureDialog {
public:

    // The name chosen in the save dialog (filter "*.LED"), or an empty text
    // when the user cancelled. The dialog opens in `folder` and proposes
    // `proposedFile` when that is not empty. When a file of exactly the
    // chosen name exists, the dialog has already asked before replacing it;
    // the window asks through ConfirmReplace only about a name it completes
    // with ".LED" itself.
    virtual QString ChooseSavePath(const QString& folder, const QString& proposedFile) = 0;
    // The path chosen in the open dialog, which opens in `folder`, or an
    // empty text on cancel.
    virtual QString ChooseOpenPath(const QString& folder) = 0;
    // The path chosen in the dialog that opens a pattern or a sequence file
    // alike, or an empty text on cancel; by default the open dialog's.
    virtual QString ChooseFileToOpen(const QString& folder) { return ChooseOpenPath(folder); }
    // Asked before an existing file is replaced when the dialog itself did
    // not ask about it; true replaces the file.
    virtual bool ConfirmReplace(const QString& path) = 0;

    // The same for sequence files (filter "*.LEDS").
    virtual QString ChooseSequenceSavePath(const QString& folder, const QString& proposedFile) = 0;
    virtual QString ChooseSequenceOpenPath(const QString& folder) = 0;
    // Several pattern files chosen in one open dialog, or none on cancel.
    virtual QStringList ChoosePatternPaths(const QString& folder) = 0;

    // Where the export is written, proposing `proposedFile`; the user was
    // asked before a file there is replaced. An empty text on cancel, also
    // by default.
    virtual QString ChooseExportPath(const QString& /*folder*/, const QString& /*proposedFile*/) { return {}; }

    // The board's program the sequence is written into ("In Programm
    // schreiben…"), an existing file; an empty text on cancel, also by
    // default.
    virtual QString ChooseProgramPath(const QString& /*folder*/) { return {}; }

    enum class CloseAnswer { Save, Discard, Cancel };
    // Asked when the window closes with LEDs, or a sequence when
    // `aboutSequence`, that no file holds.
    virtual CloseAnswer AskSaveBeforeClosing(bool aboutSequence) = 0;
    // The same question before a new sequence or an opened file replaces
    // them.
    virtual CloseAnswer AskSaveBeforeReplacing(bool aboutSequence) = 0;
};
