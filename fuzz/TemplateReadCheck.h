#pragma once

#include <string>
#include <string_view>

// Takes any bytes as a template and a text to read back through it: the
// first byte chooses the template, one of the six built-in formats (the
// program lines with "Waitms {ms}" after each frame) or a template of the
// user's own whose block for each frame is the next line (up to LF); the
// rest is the text. Checks what must hold for any text:
// - a text that is read gives 1 to 10 000 frames, each of a duration within
//   the frame's limits, and written again through the same template reads
//   back to the same frames;
// - a refusal gives no frames and a short reason, and names a line and
//   column within the text, or no line exactly when the template itself
//   cannot be read back (ReadBackNote says why);
// - frames made from the bytes, written through each built-in format, read
//   back to the same frames and durations, and ReadBackBuiltIn finds the
//   same format.
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckTemplateReadBytes(std::string_view bytes);
