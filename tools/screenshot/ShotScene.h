#pragma once

#include "files/FailureReport.h"
#include "files/PatternDialog.h"

#include <QPalette>
#include <Qt>

class Form1;
class QPixmap;
class QWidget;

// Drawn without a screen, at `scaleFactor` where one is given, so that a
// picture is the same wherever it is made. Before the application is made.
void DrawWithoutScreen(const char* scaleFactor);

// Writes `picture` to `path`; where it cannot, says so on the error output.
bool SaveShot(const QPixmap& picture, const char* path);

// A key pressed and let go in `target`.
void PressKey(QWidget* target, Qt::Key key);

// What the pictures of the window are made with: a dialog that chooses
// nothing and a report that shows nothing, so no modal window can open.
class NoDialog : public PatternDialog {
public:
    QString ChooseSavePath(const QString&, const QString&) override { return {}; }
    QString ChooseOpenPath(const QString&) override { return {}; }
    bool ConfirmReplace(const QString&) override { return false; }
    QString ChooseSequenceSavePath(const QString&, const QString&) override { return {}; }
    QString ChooseSequenceOpenPath(const QString&) override { return {}; }
    QStringList ChoosePatternPaths(const QString&) override { return {}; }
    CloseAnswer AskSaveBeforeClosing(bool) override { return CloseAnswer::Discard; }
    CloseAnswer AskSaveBeforeReplacing(bool) override { return CloseAnswer::Discard; }
    QString ChoosePicturePath(const QString&) override { return {}; }
    QString ChoosePngPath(const QString&, const QString&) override { return {}; }
    QString ChooseGifPath(const QString&, const QString&) override { return {}; }
};

class NoReport : public FailureReport {
public:
    void ReportFailure(const QString&) override {}
};

// A desktop theme with light text on dark grounds.
QPalette DarkDesktop();

// Lights a heart on the board by clicking its LEDs, so that pressed and
// raised toggles stand side by side.
void LightHeart(Form1& window);
