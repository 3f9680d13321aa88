#pragma once

#include "Sequence.h"

#include <QString>

// The pattern file and the sequence file last saved or loaded, and what
// they hold; empty paths before any.
class LastFiles {
public:
    const QString& File() const { return file_; }
    const QString& SequenceFile() const { return sequenceFile_; }

    void PatternFiled(const QString& path, const LedPattern& pattern)
    {
        file_ = path;
        filed_ = pattern;
    }
    // An empty path: the sequence is new, in no file.
    void SequenceFiled(const QString& path, const Sequence& sequence)
    {
        sequenceFile_ = path;
        sequenceFiled_ = sequence;
    }

    // Whether a save before closing writes a sequence file rather than a
    // pattern file: when there is more to keep than one frame's LEDs, or the
    // sequence came from a sequence file.
    bool SavesAsSequence(const Sequence& frames) const
    {
        return frames.frames.size() > 1 || frames.frames.front().durationMs != FrameDefaultDurationMs
               || !frames.exportLine.empty() || frames.exportTemplate || !sequenceFile_.isEmpty();
    }
    // Whether closing loses nothing of `frames`, `shown` on screen: the
    // sequence file holds them when they are saved as one, else a pattern
    // file holds the LEDs on screen (all off before any file).
    bool Filed(const Sequence& frames, const LedPattern& shown) const
    {
        return SavesAsSequence(frames) ? frames == sequenceFiled_ : shown == filed_;
    }

private:
    QString file_;
    LedPattern filed_{};
    QString sequenceFile_;
    Sequence sequenceFiled_;
};
