#pragma once

#include "LedPattern.h"

#include <functional>

class PatternDialog;

// No pattern is lost on closing: the window closes at once when the LEDs
// on screen are those of the file last saved or loaded (all off before
// any), and asks otherwise. The patterns are compared, so stepping back to
// the filed pattern counts as unchanged.
class CloseGuard {
public:
    // The pattern that a file now holds.
    void Filed(const LedPattern& pattern) { filed_ = pattern; }

    // Whether the window may close while it shows `shown`. When the user
    // chooses to save, `save` runs the save command and tells whether the
    // file was written.
    bool MayClose(const LedPattern& shown, PatternDialog& dialog, const std::function<bool()>& save) const;

private:
    LedPattern filed_{};
};
