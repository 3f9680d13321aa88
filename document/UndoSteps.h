#pragma once

#include "LedPattern.h"
#include "MergeId.h"
#include "SequenceChange.h"

#include <QUndoCommand>

#include <cstddef>
#include <functional>
#include <utility>

// The steps of the document's history. Each holds what it changed and calls
// back to show the frame it changed as it is undone or redone.

// The name of a step that switches LED `led`, or several LEDs when `led`
// is 0, on or off: "LED 15 einschalten", "LEDs ausschalten".
inline QString SwitchStepName(int led, bool on)
{
    const QString verb = on ? QStringLiteral("einschalten") : QStringLiteral("ausschalten");
    return led == 0 ? QStringLiteral("LEDs %1").arg(verb) : QStringLiteral("LED %1 %2").arg(led).arg(verb);
}

using ShowPattern = std::function<void(std::size_t frame, const LedPattern&)>;

// A change of one frame's LEDs; undone and redone on that frame. A stroke's
// step has the stroke's number: each LED the stroke passes is pushed as a
// step of its own, which the stack merges into the stroke's first one.
class PatternStep : public QUndoCommand {
public:
    PatternStep(std::size_t frame, const LedPattern& before, const LedPattern& after, const QString& name,
                ShowPattern show, int stroke)
        : QUndoCommand(name), frame_(frame), before_(before), after_(after), show_(std::move(show)), stroke_(stroke)
    {
        if (stroke_ != 0)
            Name();
    }

    void undo() override { show_(frame_, before_); }
    void redo() override { show_(frame_, after_); }

    int Stroke() const { return stroke_; }
    int id() const override { return IdOf(stroke_ != 0 ? MergeId::Stroke : MergeId::None); }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = MergeableAs<PatternStep>(other, MergeId::Stroke);
        if (next == nullptr || stroke_ == 0 || next->stroke_ != stroke_ || next->frame_ != frame_)
            return false;
        after_ = next->after_;
        Name();
        return true;
    }

private:
    // "LED 15 einschalten" for one LED, "LEDs einschalten" for more; the
    // stroke switches its LEDs as the last one it passed.
    void Name()
    {
        int switched = 0;
        int led = 0;
        for (int at = 0; at < LedCount; ++at) {
            if (before_[at] != after_[at]) {
                ++switched;
                led = at + 1;
            }
        }
        setText(SwitchStepName(switched == 1 ? led : 0, after_[led - 1]));
    }

    std::size_t frame_;
    LedPattern before_;
    LedPattern after_;
    ShowPattern show_;
    int stroke_;
};

using ShowChange = std::function<void(const SequenceChange&, bool redo, std::size_t current)>;

// A change of the sequence, with the frame current before and after it.
class SequenceStep : public QUndoCommand {
public:
    // `id`: MergeId::ExportLine for a step of the export line, which the
    // next such step joins, so that a line typed key by key is one step.
    SequenceStep(SequenceChange change, std::size_t currentBefore, std::size_t currentAfter, const QString& name,
                 ShowChange show, MergeId id)
        : QUndoCommand(name), change_(std::move(change)), currentBefore_(currentBefore), currentAfter_(currentAfter),
          show_(std::move(show)), id_(id)
    {
    }

    void undo() override { show_(change_, false, currentBefore_); }
    void redo() override { show_(change_, true, currentAfter_); }

    int id() const override { return IdOf(id_); }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = MergeableAs<SequenceStep>(other, MergeId::ExportLine);
        if (next == nullptr || id_ != MergeId::ExportLine)
            return false;
        change_.exportLineAfter = next->change_.exportLineAfter;
        // Another frame may have been shown while typing: redo shows the
        // one the typing ended on.
        currentAfter_ = next->currentAfter_;
        return true;
    }

private:
    SequenceChange change_;
    std::size_t currentBefore_;
    std::size_t currentAfter_;
    ShowChange show_;
    MergeId id_;
};
