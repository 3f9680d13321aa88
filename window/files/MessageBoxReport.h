#pragma once

#include "files/FailureReport.h"

class QWidget;

// Shows a failed load or save as a warning box; the message names the file
// and the reason. The message is shown as plain text.
class MessageBoxReport : public FailureReport {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void ReportFailure(const QString& message) override;

private:
    QWidget* owner_ = nullptr;
};
