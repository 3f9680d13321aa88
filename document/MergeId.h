#pragma once

#include <QUndoCommand>

// The kinds of runs of edits that the history keeps as one step: a step
// with one of these ids is merged only into the step before it of the same
// id, so each kind has a value of its own.
enum class MergeId : int {
    None = -1,   // a step of its own
    Stroke = 1,  // the LEDs one stroke of the mouse passes
    Durations,   // a duration given to the same chosen frames again and again
    ExportLine,  // the export line typed key by key
};

constexpr int IdOf(MergeId id)
{
    return static_cast<int>(id);
}

// `other` as a `Step` of the run `id`, or null when it is of another kind:
// the history offers any step of the same id, and a step from elsewhere
// must never be read as one of ours.
template <typename Step>
const Step* MergeableAs(const QUndoCommand* other, MergeId id)
{
    if (other == nullptr || other->id() != IdOf(id))
        return nullptr;
    return dynamic_cast<const Step*>(other);
}
