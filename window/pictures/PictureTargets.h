#pragma once

#include "LedPattern.h"
#include "Sequence.h"

#include <QString>

#include <functional>
#include <vector>

// What the text and picture commands act on, as callbacks, so that they
// need not know the document behind them. Every callback must be set.
struct PictureTargets {
    // The pattern of the frame on screen.
    std::function<LedPattern()> currentPattern;
    // The LEDs of the current frame replaced, as one undo step.
    std::function<void(const QString& stepName, const LedPattern&)> replaceCurrent;
    // The frames inserted after the current one, as one undo step: empty on
    // success, else why the sequence refused them (nothing then changed).
    std::function<QString(const QString& stepName, const std::vector<SequenceFrame>&)> insertAfterCurrent;
    // Every frame of the sequence, in order.
    std::function<std::vector<SequenceFrame>()> allFrames;
    // The board picture shows `pattern` instead of the current frame, until
    // endPreview brings the current frame back.
    std::function<void(const LedPattern&)> preview;
    std::function<void()> endPreview;
    // Where the file dialogs start, as the pattern file dialogs do.
    std::function<QString()> folder;
    // A picture was read or written at `path`: later dialogs start there.
    std::function<void(const QString& path)> fileUsed;
};
