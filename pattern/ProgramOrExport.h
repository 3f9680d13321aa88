#pragma once

#include "Sequence.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Any text that carries frames for the board, read back into them: an
// export in a built-in format (ReadBackBuiltIn), also the compact C or
// Arduino header, or a program for the board, written by hand, by another
// tool or by the export (see BoardProgram.h). Pure.
struct ProgramOrExport {
    bool ok = false;
    std::vector<SequenceFrame> frames;  // 1 to SequenceMaxFrames, when ok
    // The line written after each frame to give the text's pauses back: the
    // form of its first pause with "{ms}" for the duration, the export line
    // given when the text pauses in that line's own form, has no pause, or
    // pauses in seconds.
    std::string exportLine;
    std::size_t linesPassedOver = 0;
    // For a person: "3 Zeilen übergangen" when lines were passed over, else
    // empty.
    std::string note;

    // On refusal: the line at fault (from 1) and a German message (UTF-8)
    // naming it. A line of 0: the text holds no frames at all (no program
    // line like "Leds(1) = 0"), so it is no such text and may be read
    // otherwise.
    int failedLine = 0;
    std::string message;
};

// `exportLine`: the sequence's "Zeile nach jedem Bild", whose form the
// pauses may take.
ProgramOrExport ReadProgramOrExport(std::string_view text, std::string_view exportLine);

// "1 Zeile übergangen", "3 Zeilen übergangen"; empty for none.
std::string PassedOverNote(std::size_t lines);
