#pragma once

#include <QObject>

#include <cstddef>

class PatternDocument;
class PlayClock;

// Plays the sequence on the window from its current frame: each frame is
// made current (and so shown on the toggles and the board picture) for its
// duration, then the next; after the last it starts again at frame 1 while
// looping, else it stops there.
//
// Frame k starts at the time playing started plus the durations of the
// frames before it, so the frames keep to the clock however late each alarm
// goes off; an alarm late by more than a frame shows the frame whose time it
// is. Any change of the LEDs or the sequence (an undo too) stops the
// playing first, and so does a frame made current by anything else.
class SequencePlayer : public QObject {
    Q_OBJECT

public:
    // The document and the clock must outlive the player.
    SequencePlayer(PatternDocument& document, PlayClock& clock, QObject* parent);

    void SetLooping(bool looping);

    void Play();
    void Stop();
    void PlayOrStop();

signals:
    void PlayingChanged(bool playing);

private:
    void WakeAtFrameEnd();
    void CatchUp();
    void ShowFrame(std::size_t frame);
    qint64 Duration(std::size_t frame) const;

    PatternDocument& document_;
    PlayClock& clock_;
    bool playing_ = false;
    bool looping_ = false;
    // The frame shown and when its time began.
    std::size_t frame_ = 0;
    qint64 frameStart_ = 0;
    // All frames' durations: one round of a loop.
    qint64 round_ = 0;
};
