#pragma once

// The question at start about work a window left unsaved when it ended,
// given to the window so that tests answer it instead of a message box.
class RecoveryQuestion {
public:
    virtual ~RecoveryQuestion() = default;

    // True brings the work back, false discards it.
    virtual bool AskRestore() = 0;
};
