/*
 * Records an edit of a Sequence as the one run of frames that differs, together with the export
 * line and template before and after, and replays it in either direction. ChangeBetween finds that
 * run between the shared start and the shared end of both frame lists. Redo applies the change to
 * the sequence it came from, and Undo to the one it led to, both through Replace.
 */
#include "SequenceChange.h"

#include <algorithm>

namespace {

using Frames = std::vector<SequenceFrame>;

void Replace(Frames& frames, std::size_t at, const Frames& out, const Frames& in)
{
    const auto start = frames.begin() + static_cast<std::ptrdiff_t>(at);
    frames.erase(start, start + static_cast<std::ptrdiff_t>(out.size()));
    frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(at), in.begin(), in.end());
}

} // namespace

SequenceChange ChangeBetween(const Sequence& before, const Sequence& after)
{
    const Frames& a = before.frames;
    const Frames& b = after.frames;
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t head = 0;
    while (head < shorter && a[head] == b[head])
        ++head;
    // The shared end may not reach into the shared start.
    std::size_t tail = 0;
    while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    // Example: from [A, B] to [A, X, B] gives head 1 and tail 1, so X alone is inserted at 1; from
    // [A] to [A, A] the limit holds tail at 0, and one A is inserted at 1.
    SequenceChange change;
    change.at = head;
    change.removed.assign(a.begin() + static_cast<std::ptrdiff_t>(head), a.end() - static_cast<std::ptrdiff_t>(tail));
    change.inserted.assign(b.begin() + static_cast<std::ptrdiff_t>(head), b.end() - static_cast<std::ptrdiff_t>(tail));
    change.exportLineBefore = before.exportLine;
    change.exportLineAfter = after.exportLine;
    change.exportTemplateBefore = before.exportTemplate;
    change.exportTemplateAfter = after.exportTemplate;
    return change;
}

void Redo(Sequence& sequence, const SequenceChange& change)
{
    Replace(sequence.frames, change.at, change.removed, change.inserted);
    sequence.exportLine = change.exportLineAfter;
    sequence.exportTemplate = change.exportTemplateAfter;
}

void Undo(Sequence& sequence, const SequenceChange& change)
{
    Replace(sequence.frames, change.at, change.inserted, change.removed);
    sequence.exportLine = change.exportLineBefore;
    sequence.exportTemplate = change.exportTemplateBefore;
}
