#pragma once

#include <string>
#include <vector>

// A template for the export, the user's own or one a built-in format is
// made of: a beginning, a block written for each frame and an end, each a
// list of lines. Every line is written
// with CR LF after it, as the board's program lines are.
//
// Placeholders in braces stand for numbers of the export:
//   {count}                 the number of frames (anywhere)
//   {n} {ms}                the frame's number (from 1) and its duration
//   {w1} ... {w12}          the frame's column words, column 1 first
//   {words} {bytes}         its twelve words or its 24 numbers as a .LED file
//                           holds them, each pair apart by ", "
//   {b1} ... {b24}          its 24 numbers one by one: {b1} the low byte of
//                           column 1, {b2} its high part, {b3} column 2's ...
//   {lines}                 its twelve program lines (CR LF between them)
//   {between:TEXT}          TEXT after every frame but the last (JSON's
//                           comma: {between:,}); {between} alone writes
//                           nothing. A line of nothing but {between…} is a
//                           line between two frames: after the last frame
//                           it is left out, line end and all.
// Each number is decimal; ":hex" writes it as 0x and upper-case digits,
// ":bin" as 0b and binary digits, a word with at least 3 or 10 digits, a
// byte with at least 2 or 8 ({w3:hex}, {bytes:bin}). "{{" and "}}" are
// braces themselves. All but {count} belong to the block for each frame.
struct ExportTemplate {
    std::vector<std::string> beginning;
    std::vector<std::string> frame;
    std::vector<std::string> end;

    bool operator==(const ExportTemplate&) const = default;
};
