#pragma once

#include "recovery/RecoveryQuestion.h"

class QWidget;

// Asks in a German message box: "&Wiederherstellen" (Return) or
// "&Verwerfen" (Escape).
class MessageBoxRecoveryQuestion : public RecoveryQuestion {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }

    bool AskRestore() override;

private:
    QWidget* owner_ = nullptr;
};
