/*
 * Keeps the LEDs' undo history. Each step stores the pattern before and after and calls the
 * function given to PatternEdits to show one of them; Apply pushes a step, which runs it at once.
 */
#include "PatternEdits.h"

#include <QUndoCommand>

#include <utility>

namespace {

class PatternStep : public QUndoCommand {
public:
    PatternStep(const LedPattern& before, const LedPattern& after, const QString& name,
                const PatternEdits::SetToggles& setToggles)
        : QUndoCommand(name), before_(before), after_(after), setToggles_(setToggles)
    {
    }

    void undo() override { setToggles_(before_); }
    void redo() override { setToggles_(after_); }

private:
    LedPattern before_;
    LedPattern after_;
    // Refers to the function kept in the PatternEdits that made the step, not to a copy; the steps
    // live in that object's own stack.
    const PatternEdits::SetToggles& setToggles_;
};

} // namespace

PatternEdits::PatternEdits(SetToggles setToggles, QObject* parent)
    : QObject(parent), setToggles_(std::move(setToggles))
{
}

void PatternEdits::Apply(const LedPattern& before, const LedPattern& after, const QString& name)
{
    // Patterns that are equal make no step, so the history holds only switching steps.
    if (before == after)
        return;
    // Pushing does the step: the toggles show `after` once it returns.
    steps_.push(new PatternStep(before, after, name, setToggles_));
}

// `led` 0 gives the plural name for several LEDs; any other number names that LED.
QString SwitchStepName(int led, bool on)
{
    const QString verb = on ? QStringLiteral("einschalten") : QStringLiteral("ausschalten");
    return led == 0 ? QStringLiteral("LEDs %1").arg(verb) : QStringLiteral("LED %1 %2").arg(led).arg(verb);
}
