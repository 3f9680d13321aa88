#pragma once

#include "LedPattern.h"
#include "PatternTransforms.h"
#include "Sequence.h"

#include <vector>

// Generated motion ("Bewegen…"): the frames that follow a pattern as it
// moves one column or row a frame.
enum class MotionWay {
    // What leaves one edge comes back at the other, until the next frame
    // would be the pattern as it started: 11 frames across the columns, 9
    // up or down.
    RoundTheEdges,
    // The pattern leaves the board and comes back in from the other side,
    // until the next frame would be the pattern as it started: 23 frames
    // across the columns, 19 up or down, the middle one dark.
    Across,
};

// The frames after `pattern`, each of `durationMs`. Played after it in a
// loop, the motion runs on without a frame shown twice.
std::vector<SequenceFrame> MotionFrames(const LedPattern& pattern, ShiftDirection direction, MotionWay way,
                                        int durationMs);
