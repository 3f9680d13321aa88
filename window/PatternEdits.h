#pragma once

#include "LedPattern.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

// Every change of the LEDs goes through here as one step the user can take
// back and do again: clicks, strokes, the menu's edits, clear, load and
// paste alike. A step sets the toggles through the window; the byte list,
// the program lines and the path stay as they are.
class PatternEdits : public QObject {
    Q_OBJECT

public:
    using SetToggles = std::function<void(const LedPattern&)>;

    PatternEdits(SetToggles setToggles, QObject* parent);

    // Shows `after` where `before` was shown, as one step named `name`. A
    // step that switches no LED is not kept.
    void Apply(const LedPattern& before, const LedPattern& after, const QString& name);

    QUndoStack& Steps() { return steps_; }

private:
    SetToggles setToggles_;
    QUndoStack steps_;
};

// The name of a step that switches LED `led`, or several LEDs when `led`
// is 0, on or off: "LED 15 einschalten", "LEDs ausschalten".
QString SwitchStepName(int led, bool on);
