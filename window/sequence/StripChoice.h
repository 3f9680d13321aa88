#pragma once

#include <QObject>

class FrameStrip;
class PatternDocument;

// The frames chosen in the strip are the document's chosen frames: a click
// chooses one, Shift+click and Shift+arrows a run, Ctrl+click adds or
// removes one, Ctrl+A all; and whatever the document chooses after a
// command or an undo, the strip shows. Its accessible description says how
// many are chosen ("3 Bilder ausgewählt").
class StripChoice : public QObject {
    Q_OBJECT

public:
    // Both must outlive the choice.
    StripChoice(FrameStrip& strip, PatternDocument& document, QObject* parent);

private:
    void FromStrip(bool selectionChanged);
    void FromDocument();
    void Describe();

    FrameStrip& strip_;
    PatternDocument& document_;
    // While the strip tells the document, or shows the document's choice,
    // the other way round waits.
    bool following_ = false;
};
