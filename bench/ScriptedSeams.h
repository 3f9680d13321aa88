#pragma once

#include "files/FailureReport.h"
#include "files/PatternDialog.h"

#include <QString>

// The file dialog answered from the benchmark: it yields whatever path was
// set last, always agrees to replace a file and closes without saving.
class ScriptedDialog : public PatternDialog {
public:
    QString savePath;
    QString openPath;
    QString picturePath;

    QString ChooseSavePath(const QString&, const QString&) override { return savePath; }
    QString ChooseOpenPath(const QString&) override { return openPath; }
    bool ConfirmReplace(const QString&) override { return true; }
    QString ChooseSequenceSavePath(const QString&, const QString&) override { return {}; }
    QString ChooseSequenceOpenPath(const QString&) override { return {}; }
    QStringList ChoosePatternPaths(const QString&) override { return {}; }
    CloseAnswer AskSaveBeforeClosing(bool) override { return CloseAnswer::Discard; }
    CloseAnswer AskSaveBeforeReplacing(bool) override { return CloseAnswer::Discard; }
    QString ChoosePicturePath(const QString&) override { return picturePath; }
    QString ChoosePngPath(const QString&, const QString&) override { return {}; }
    QString ChooseGifPath(const QString&, const QString&) override { return {}; }
};

// Keeps the last failure, so a benchmark never times a save or load that
// did not happen.
class RecordedFailures : public FailureReport {
public:
    QString last;

    void ReportFailure(const QString& message) override { last = message; }
};
