#pragma once

#include "files/PatternDialog.h"
#include "files/PictureFileDialog.h"

#include <QString>

class QWidget;

// The real file dialog (CmDialog1), Qt's own file dialog in German. The
// save dialog sets the filter "*.LED", proposes the suffix LED and asks
// before it replaces a file; the open dialog shows the filter that the last
// save set, and none before the first save. "Öffnen…" offers pattern and
// sequence files together. The question before closing, a new sequence or
// an opened file is a German message box: "Speichern", "Verwerfen" or
// "Abbrechen" (Escape), each with its Alt letter.
class PatternFileDialog : public PatternDialog {
public:
    // The window the dialogs belong to; may be set after construction,
    // since the window itself is made with this dialog.
    void SetOwner(QWidget* owner)
    {
        owner_ = owner;
        pictures_.SetOwner(owner);
    }

    QString ChooseSavePath(const QString& folder, const QString& proposedFile) override;
    QString ChooseOpenPath(const QString& folder) override;
    QString ChooseFileToOpen(const QString& folder) override;
    bool ConfirmReplace(const QString& path) override;
    QString ChooseSequenceSavePath(const QString& folder, const QString& proposedFile) override;
    QString ChooseSequenceOpenPath(const QString& folder) override;
    QStringList ChoosePatternPaths(const QString& folder) override;
    QString ChooseExportPath(const QString& folder, const QString& proposedFile) override;
    QString ChooseProgramPath(const QString& folder) override;
    CloseAnswer AskSaveBeforeClosing(bool aboutSequence) override;
    CloseAnswer AskSaveBeforeReplacing(bool aboutSequence) override;

    QString ChoosePicturePath(const QString& folder) override { return pictures_.ChoosePicturePath(folder); }
    QString ChoosePngPath(const QString& folder, const QString& proposed) override
    {
        return pictures_.ChoosePngPath(folder, proposed);
    }
    QString ChooseGifPath(const QString& folder, const QString& proposed) override
    {
        return pictures_.ChooseGifPath(folder, proposed);
    }

private:
    CloseAnswer AskSaveFirst(bool aboutSequence, const QString& before);

    QWidget* owner_ = nullptr;
    PictureFileDialog pictures_;
    QString filter_;
};
