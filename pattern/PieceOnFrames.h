#pragma once

#include "Region.h"
#include "Sequence.h"

#include <cstddef>
#include <vector>

// A piece laid at the same place on several frames of a sequence: on every
// frame named in `frames` (indexes from 0), or on every frame when `frames`
// is empty; frames and durations otherwise kept. An index outside the
// sequence refuses the edit.
SequenceEdit WithPieceOnFrames(const Sequence& sequence, const Region& piece, int left, int top,
                               const std::vector<std::size_t>& frames);
