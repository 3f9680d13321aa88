#pragma once

#include "LedPattern.h"
#include "TextBitmap.h"
#include "Sequence.h"

#include <vector>

// Text put onto the board: ink is a lit LED.

// The top row that centres text of `height` rows on the board's 10 rows,
// the odd row left below; 0 for text as tall as the board or taller.
int CentredTopRow(int height);

// The text from column 1, its row 0 on board row `topRow`; what lies beyond
// column 12, below row 9 or above row 0 is cut off.
LedPattern TextOnPattern(const TextBitmap& text, int topRow);

// Frames of the text running in from the right edge, one column a frame, each
// showing `durationMs` (held to 10 to 60 000 ms). In frame k (from 0) the
// text's column j (from 0) stands in board column 12 - k + j: frame 0 shows
// only its first column, in column 12; frame width + 10 only its last
// column, in column 1; the last frame, width + 11, the board empty, the text
// gone. So there are width + 12 frames, and played in a loop the text comes
// back after one empty frame.
std::vector<SequenceFrame> ScrollingText(const TextBitmap& text, int topRow, int durationMs);
int ScrollingFrameCount(const TextBitmap& text);
