#pragma once

#include "Sequence.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What an edit changed in a sequence, kept small for undo: the frames that
// stand between the part both sequences share at their start and the part
// they share at their end, before and after, and the export line and template. A new
// frame in 10 000 is then one frame to keep, not two sequences.
struct SequenceChange {
    std::size_t at = 0;  // the first frame that differs
    std::vector<SequenceFrame> removed;
    std::vector<SequenceFrame> inserted;
    std::string exportLineBefore;
    std::string exportLineAfter;
    std::optional<ExportTemplate> exportTemplateBefore;
    std::optional<ExportTemplate> exportTemplateAfter;
};

SequenceChange ChangeBetween(const Sequence& before, const Sequence& after);

// The change made on, and taken back from, the sequence it was found on
// (for Undo: the sequence after it).
void Redo(Sequence& sequence, const SequenceChange& change);
void Undo(Sequence& sequence, const SequenceChange& change);
