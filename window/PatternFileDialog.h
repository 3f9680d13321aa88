#pragma once

#include "PatternDialog.h"

#include <QString>

class QWidget;

// The real file dialog (CmDialog1), Qt's own file dialog in German. The
// save dialog sets the filter "*.LED", proposes the suffix LED and asks
// before it replaces a file; the open dialog shows the filter that the last
// save set, and none before the first save. Both start in
// DefaultPatternFolder().
class PatternFileDialog : public PatternDialog {
public:
    // The window the dialogs belong to; may be set after construction,
    // since the window itself is made with this dialog.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    QString ChooseSavePath() override;
    QString ChooseOpenPath() override;
    bool ConfirmReplace(const QString& path) override;

private:
    QWidget* owner_ = nullptr;
    QString filter_;
};
