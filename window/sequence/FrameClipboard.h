#pragma once

#include "Sequence.h"

#include <QString>

#include <vector>

// Frames with their durations on the system's clipboard: as Zelvan's own
// type (FramesMimeType) and as the text of a sequence file (.LEDS), so that
// they go from one Zelvan to another, into a text editor and back. Both
// hold the same bytes.
inline constexpr const char* FramesMimeType = "application/x-de.zelvan.frames";

// `exportLine` completes the file's text; a paste does not take it.
void PutFramesOnClipboard(const std::vector<SequenceFrame>& frames, const std::string& exportLine);

struct ClipboardFrames {
    std::vector<SequenceFrame> frames;
    // Why the clipboard holds no frames: the sequence file's message about
    // its text, or that it holds no text. Empty when it holds frames.
    QString refusal;
};

// The frames on the clipboard: of Zelvan's own type when it holds that, else
// its text read as a sequence file.
ClipboardFrames FramesFromClipboard();
