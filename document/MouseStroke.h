#pragma once

#include "UndoSteps.h"

#include <QUndoStack>

// A stroke of the mouse over the LEDs: its first LED takes the opposite of
// its state, every LED passed afterwards the same state. Each stroke has a
// number of its own, which its undo steps carry.
class MouseStroke {
public:
    // A new stroke switching its LEDs `on`.
    void Begin(bool on)
    {
        on_ = on;
        number_ = ++last_;
    }
    void End() { number_ = 0; }
    int Number() const { return number_; }
    bool On() const { return on_; }
    // The stroke goes on while its step is the last one done on `steps`.
    bool GoesOn(const QUndoStack& steps) const
    {
        if (number_ == 0 || steps.index() == 0)
            return false;
        const auto* last = MergeableAs<PatternStep>(steps.command(steps.index() - 1), MergeId::Stroke);
        return last != nullptr && last->Stroke() == number_;
    }

private:
    // The stroke going on, 0 for none.
    int number_ = 0;
    int last_ = 0;
    bool on_ = false;
};
