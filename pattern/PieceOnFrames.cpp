/*
 * Copies the sequence into the edit and lays the piece with WithRegion on each chosen frame of the
 * copy; a bad index returns the untouched sequence with the refusal, so frames already laid are
 * dropped.
 */
#include "PieceOnFrames.h"

SequenceEdit WithPieceOnFrames(const Sequence& sequence, const Region& piece, int left, int top,
                               const std::vector<std::size_t>& frames)
{
    SequenceEdit edit{SequenceRefusal::None, sequence};
    const auto lay = [&](std::size_t index) {
        LedPattern& pattern = edit.sequence.frames[index].pattern;
        pattern = WithRegion(pattern, piece, left, top);
    };
    if (frames.empty()) {
        for (std::size_t index = 0; index < sequence.frames.size(); ++index)
            lay(index);
        return edit;
    }
    for (std::size_t index : frames) {
        if (index >= sequence.frames.size())
            return {SequenceRefusal::NoSuchFrame, sequence};
        lay(index);
    }
    return edit;
}
