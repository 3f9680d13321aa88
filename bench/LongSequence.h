#pragma once

#include "Sequence.h"

#include <cstddef>

// The longest sequence, every frame different and each of its own duration,
// so that nothing is shared or compressed by chance, with an export line.
inline Sequence LongSequence()
{
    Sequence sequence;
    sequence.frames.clear();
    for (std::size_t index = 0; index < SequenceMaxFrames; ++index) {
        SequenceFrame frame;
        for (int led = 0; led < LedCount; ++led)
            frame.pattern[static_cast<std::size_t>(led)] = (index * 7 + static_cast<std::size_t>(led) * 13) % 5 < 2;
        frame.durationMs = FrameMinDurationMs + static_cast<int>(index % 1000);
        sequence.frames.push_back(frame);
    }
    sequence.exportLine = "Waitms {ms}";
    return sequence;
}
