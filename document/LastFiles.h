#pragma once

#include "Sequence.h"

#include <QString>

#include <optional>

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

    // Work brought back after its window ended: it came from these files,
    // which may hold anything, so nothing is filed until the next save or
    // load. Without a file, nothing was filed before either.
    void Recovered(const QString& path, const QString& sequencePath)
    {
        file_ = path;
        if (!path.isEmpty())
            filed_.reset();
        sequenceFile_ = sequencePath;
        if (!sequencePath.isEmpty())
            sequenceFiled_.reset();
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
        return SavesAsSequence(frames) ? sequenceFiled_ == frames : filed_ == shown;
    }

private:
    QString file_;
    std::optional<LedPattern> filed_ = LedPattern{};
    QString sequenceFile_;
    std::optional<Sequence> sequenceFiled_ = Sequence{};
};
