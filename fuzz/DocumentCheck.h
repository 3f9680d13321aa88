#pragma once

#include <string>
#include <string_view>

// Takes any bytes as a script of the document's own commands, as the window
// gives them: LEDs switched, strokes, the drawing tools, the selection and
// the floating piece laid down, the program lines, every command on frames
// (new, duplicate, delete, move, reverse, there and back, cut, copy, paste,
// durations, motion, text and pictures as frames), runs of typing in the
// duration and the export line, the export template, a new sequence, undo,
// redo, and the current frame and the choice changed between them. Each
// command takes its byte and the bytes of its values; the script ends with
// the bytes.
//
// After every command it checks what a user relies on: 1 to 10 000 frames,
// every duration in its range, the export line one line and the template
// whole, the chosen frames among the frames, in order, and the current one
// among them. Now and then, and at the end, undoing every step must give
// back the frames, durations, export line, template and current frame as
// they were before the first step, and redoing them all those after the
// last.
//
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckDocumentScript(std::string_view bytes);
