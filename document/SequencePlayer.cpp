/*
 * Drives frame timing from a PlayClock. Play sums one round and sets an alarm at the current
 * frame's end. Each alarm runs CatchUp, which moves frameStart_ on by whole durations until it
 * passes the clock's time, shows that frame and sets the next alarm. Stop cancels the alarm, and
 * the document's editing or another current frame calls Stop.
 */
#include "SequencePlayer.h"

#include "PatternDocument.h"
#include "PlayClock.h"

SequencePlayer::SequencePlayer(PatternDocument& document, PlayClock& clock, QObject* parent)
    : QObject(parent), document_(document), clock_(clock)
{
    connect(&document_, &PatternDocument::Editing, this, &SequencePlayer::Stop);
    // ShowFrame sets frame_ before the document signals, so only frames made current by something
    // else stop the playing.
    connect(&document_, &PatternDocument::CurrentChanged, this, [this](std::size_t index) {
        if (index != frame_)
            Stop();
    });
}

void SequencePlayer::SetLooping(bool looping)
{
    looping_ = looping;
}

void SequencePlayer::PlayOrStop()
{
    if (playing_)
        Stop();
    else
        Play();
}

void SequencePlayer::Play()
{
    if (playing_)
        return;
    round_ = 0;
    for (const SequenceFrame& frame : document_.Frames().frames)
        round_ += frame.durationMs;
    frame_ = document_.Current();
    frameStart_ = clock_.NowMs();
    playing_ = true;
    emit PlayingChanged(true);
    WakeAtFrameEnd();
}

void SequencePlayer::Stop()
{
    if (!playing_)
        return;
    playing_ = false;
    clock_.CancelWake();
    emit PlayingChanged(false);
}

qint64 SequencePlayer::Duration(std::size_t frame) const
{
    return document_.Frames().frames[frame].durationMs;
}

void SequencePlayer::WakeAtFrameEnd()
{
    clock_.WakeAt(frameStart_ + Duration(frame_), [this] { CatchUp(); });
}

// Goes on from the frame shown to the one whose time it is now.
void SequencePlayer::CatchUp()
{
    if (!playing_)
        return;
    const qint64 now = clock_.NowMs();
    const std::size_t last = document_.Frames().frames.size() - 1;
    std::size_t frame = frame_;
    while (now >= frameStart_ + Duration(frame)) {
        frameStart_ += Duration(frame);
        if (frame < last) {
            ++frame;
            continue;
        }
        if (!looping_) {
            ShowFrame(last);
            Stop();
            return;
        }
        // With durations 100 and 200 (a round of 300), a start at 0 and now at 1000: frame 1 ends
        // at 300, the jump adds two rounds to reach 900, frame 0 ends at 1000, and frame 1 is
        // shown, due to end at 1200.
        frame = 0;
        // Whole rounds missed are passed over at once.
        frameStart_ += (now - frameStart_) / round_ * round_;
    }
    ShowFrame(frame);
    WakeAtFrameEnd();
}

void SequencePlayer::ShowFrame(std::size_t frame)
{
    // Set first: the document's signal must not read as someone else's choice.
    frame_ = frame;
    document_.ShowFrame(frame);
}
