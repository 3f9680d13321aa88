#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A second reading of an export template's lines, written apart from the
// parser with regular expressions: from `first` on, the three labels in
// order, each with its "|" lines, and nothing after; every line of the
// beginning and the end made only of text, "{{", "}}" and {count} (in any
// number form), every line for each frame of those and {n}, {ms}, {w1} to
// {w12}, {b1} to {b24}, {words}, {bytes}, a bare {lines} and {between…}.
struct ReferenceTemplate {
    bool ok = false;
    std::size_t failedLine = 0;  // from 1 at lines[0]
    std::vector<std::string> blocks[3];  // the lines of the beginning, of each frame, of the end
};

ReferenceTemplate ReferenceTemplateReading(const std::vector<std::string>& lines, std::size_t first);

// Takes any bytes as the whole of a template file through ParseTemplateFile,
// TemplateBytes and ExportWithTemplate, and checks what must hold:
// - over 1 MiB, the file is refused for its size, naming no line;
// - the outcome agrees with the second reading: the same lines, or a
//   refusal at the same line;
// - a refusal names a line of the file, or the one after its last, in a
//   short message that starts with it;
// - a template that is taken writes back to bytes that read to the same
//   template, and those bytes write back to themselves, each line ended by
//   CR LF;
// - it exports three frames, every line of its blocks and of each {lines}
//   ended by CR LF, a line of nothing but {between…} only between frames;
// - the export's size reckoned ahead is its size: a bound of exactly that
//   passes, a byte less is refused; the start a preview writes is the start
//   of the whole export.
// Lines longer than the second reading takes are read by the parser only.
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckTemplateFileBytes(std::string_view bytes);
