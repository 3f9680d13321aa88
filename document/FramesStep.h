#pragma once

#include "FrameChoice.h"
#include "FramesChange.h"
#include "MergeId.h"

#include <QUndoCommand>

#include <functional>
#include <utility>

using ShowFramesChange = std::function<void(const FramesChange&, bool redo, const FrameChoice& chosen)>;

// A change of frames in bulk, with the frames chosen before and after it.
// Durations given to the same chosen frames one after another are one step,
// so that holding a spin box's arrow does not fill the history.
class FramesStep : public QUndoCommand {
public:
    FramesStep(FramesChange change, FrameChoice before, FrameChoice after, const QString& name, ShowFramesChange show)
        : QUndoCommand(name), change_(std::move(change)), before_(std::move(before)), after_(std::move(after)),
          show_(std::move(show))
    {
    }

    void undo() override { show_(change_, false, before_); }
    void redo() override { show_(change_, true, after_); }

    int id() const override
    {
        return IdOf(std::holds_alternative<DurationChange>(change_) ? MergeId::Durations : MergeId::None);
    }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = MergeableAs<FramesStep>(other, MergeId::Durations);
        if (next == nullptr)
            return false;
        auto* durations = std::get_if<DurationChange>(&change_);
        const auto* nextDurations = std::get_if<DurationChange>(&next->change_);
        if (durations == nullptr || nextDurations == nullptr || next->before_ != after_
            || nextDurations->at != durations->at)
            return false;
        durations->after = nextDurations->after;
        return true;
    }

private:
    FramesChange change_;
    FrameChoice before_;
    FrameChoice after_;
    ShowFramesChange show_;
};
