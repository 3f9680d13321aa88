#pragma once

#include "FakePictureDialog.h"
#include "files/PatternDialog.h"

#include <QQueue>
#include <QString>
#include <QStringList>

// Answers the window's file dialog as a person would, without a modal
// dialog: each Choose... returns the next queued name, or a cancel (an empty
// name) when none is queued. Replace questions are recorded and answered
// with `replace`; the question before closing, and the one before a new
// sequence or an opened file replaces the work, with `closeAnswer`. Where each
// dialog opened, and what the save dialog proposed, is recorded too.
class FakePatternDialog : public PatternDialog {
public:
    QQueue<QString> savePaths;
    QQueue<QString> openPaths;
    QQueue<QString> sequenceSavePaths;
    QQueue<QString> sequenceOpenPaths;
    QQueue<QStringList> patternPathLists;
    QQueue<QString> exportPaths;
    QQueue<QString> programPaths;
    bool replace = true;
    CloseAnswer closeAnswer = CloseAnswer::Cancel;

    int saveDialogs = 0;
    int openDialogs = 0;
    int closeQuestions = 0;
    int replacingQuestions = 0;
    bool lastQuestionAboutSequence = false;
    QStringList replaceQuestions;
    QString lastFolder;
    QString lastProposedFile;

    QString ChooseSavePath(const QString& folder, const QString& proposedFile) override
    {
        ++saveDialogs;
        lastFolder = folder;
        lastProposedFile = proposedFile;
        return savePaths.isEmpty() ? QString() : savePaths.dequeue();
    }
    QString ChooseOpenPath(const QString& folder) override
    {
        ++openDialogs;
        lastFolder = folder;
        return openPaths.isEmpty() ? QString() : openPaths.dequeue();
    }
    bool ConfirmReplace(const QString& path) override
    {
        replaceQuestions.append(path);
        return replace;
    }
    QString ChooseSequenceSavePath(const QString& folder, const QString& proposedFile) override
    {
        ++saveDialogs;
        lastFolder = folder;
        lastProposedFile = proposedFile;
        return sequenceSavePaths.isEmpty() ? QString() : sequenceSavePaths.dequeue();
    }
    QString ChooseSequenceOpenPath(const QString& folder) override
    {
        ++openDialogs;
        lastFolder = folder;
        return sequenceOpenPaths.isEmpty() ? QString() : sequenceOpenPaths.dequeue();
    }
    QStringList ChoosePatternPaths(const QString& folder) override
    {
        ++openDialogs;
        lastFolder = folder;
        return patternPathLists.isEmpty() ? QStringList() : patternPathLists.dequeue();
    }
    QString ChooseExportPath(const QString& folder, const QString& proposedFile) override
    {
        ++saveDialogs;
        lastFolder = folder;
        lastProposedFile = proposedFile;
        return exportPaths.isEmpty() ? QString() : exportPaths.dequeue();
    }
    QString ChooseProgramPath(const QString& folder) override
    {
        ++openDialogs;
        lastFolder = folder;
        return programPaths.isEmpty() ? QString() : programPaths.dequeue();
    }
    // The picture commands' dialogs.
    FakePictureDialog pictures;
    QString ChoosePicturePath(const QString& folder) override { return pictures.ChoosePicturePath(folder); }
    QString ChoosePngPath(const QString& folder, const QString& proposed) override
    {
        return pictures.ChoosePngPath(folder, proposed);
    }
    QString ChooseGifPath(const QString& folder, const QString& proposed) override
    {
        return pictures.ChooseGifPath(folder, proposed);
    }

    CloseAnswer AskSaveBeforeClosing(bool aboutSequence) override
    {
        ++closeQuestions;
        lastQuestionAboutSequence = aboutSequence;
        return closeAnswer;
    }
    CloseAnswer AskSaveBeforeReplacing(bool aboutSequence) override
    {
        ++replacingQuestions;
        lastQuestionAboutSequence = aboutSequence;
        return closeAnswer;
    }
};
