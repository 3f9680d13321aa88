#pragma once

#include "ExportTemplate.h"
#include "Sequence.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading back what a template wrote: the text of an export, taken again
// into frames and their durations, or the line and column where the text
// leaves what the template writes.
//
// A template carries enough for that when its block for each frame has
// {ms} and all twelve words: {w1} to {w12} (in any number form), {words},
// {bytes}, {lines} or {b1} to {b24}, and no two numbers stand without text
// between them. The text is read as the template writes it, except that
// any line end (CR LF, a lone LF or CR) ends a line, hexadecimal digits may
// be small letters and numbers may have leading zeros. Every {n} must be
// its frame's number and every {count} the number of frames; a value that
// stands twice in a frame must agree with itself. Durations are held to
// the frame's limits; more than SequenceMaxFrames frames are refused.

struct TemplateReading {
    bool ok = false;
    std::vector<SequenceFrame> frames;  // 1 to SequenceMaxFrames, when ok
    // When not ok: where the text leaves the template, line and column from
    // 1 (columns count characters of UTF-8 text); both 0 when the template
    // itself cannot be read back.
    int line = 0;
    int column = 0;
    std::string reason;  // German, UTF-8
};

// "Text, Zeile 3, Spalte 5: <reason>", or the reason alone without a line.
std::string TemplateReadingText(const TemplateReading& reading);

// Why a text written through the template cannot be read back, in German
// for the export dialog; nothing when it can.
std::optional<std::string> ReadBackNote(const ExportTemplate& exportTemplate);
std::optional<std::string> ReadBackNote(std::span<const ExportTemplate> chain);

// The frames of a text written through the template, or where it is not.
// Linear in the length of the text.
TemplateReading ReadBackWithTemplate(const ExportTemplate& exportTemplate, std::string_view text);
// The same for templates written one after another over the same frames.
TemplateReading ReadBackWithTemplates(std::span<const ExportTemplate> chain, std::string_view text);
