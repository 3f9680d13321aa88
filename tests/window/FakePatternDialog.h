#pragma once

#include "PatternDialog.h"

#include <QQueue>
#include <QString>
#include <QStringList>

// Answers the window's file dialog as a person would, without a modal
// dialog: each Choose... returns the next queued name, or a cancel (an empty
// name) when none is queued. Replace questions are recorded and answered
// with `replace`.
class FakePatternDialog : public PatternDialog {
public:
    QQueue<QString> savePaths;
    QQueue<QString> openPaths;
    bool replace = true;

    int saveDialogs = 0;
    int openDialogs = 0;
    QStringList replaceQuestions;

    QString ChooseSavePath() override
    {
        ++saveDialogs;
        return savePaths.isEmpty() ? QString() : savePaths.dequeue();
    }
    QString ChooseOpenPath() override
    {
        ++openDialogs;
        return openPaths.isEmpty() ? QString() : openPaths.dequeue();
    }
    bool ConfirmReplace(const QString& path) override
    {
        replaceQuestions.append(path);
        return replace;
    }
};
