#pragma once

#include <string>
#include <string_view>

// Takes any bytes as the whole of a sequence file through ParseSequenceFile,
// SequenceFileBytes and SequenceProgramLines, and checks what must hold for
// any bytes:
// - over 1 MiB, the file is refused for its size, naming no line;
// - the outcome agrees with a second reading written apart from the parser
//   (regular expressions over lines split another way): the same frames,
//   export line and template, or a refusal at the same line;
// - a refusal names a line of the file, or the one after its last, in a
//   short message that starts with it;
// - a sequence that is taken keeps the limits of a sequence, writes back to
//   bytes that read to the same sequence, and those bytes write back to
//   themselves, each line ended by CR LF;
// - its program lines are each frame's twelve lines of its words, each
//   followed by that frame's export line (an empty one only between two).
// Lines longer than the second reading takes are read by the parser only.
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckSequenceFileBytes(std::string_view bytes);
