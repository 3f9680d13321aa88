#pragma once

#include "ExportBound.h"
#include "ExportTemplate.h"
#include "Sequence.h"

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// Checking a template and writing frames through it.

enum class TemplateBlock { Beginning, Frame, End };

// Where a template is broken and why: the block, the line in it and the
// column (both from 1; columns count characters of UTF-8 text).
struct TemplateFault {
    TemplateBlock block = TemplateBlock::Beginning;
    int line = 0;
    int column = 0;
    std::string reason;  // German, UTF-8

    bool operator==(const TemplateFault&) const = default;
};

// The block as a person reads it in a message: "Anfang", "Bild", "Ende".
std::string_view BlockName(TemplateBlock block);

// "Vorlage, Block „Bild“, Zeile 2, Spalte 5: <reason>"
std::string TemplateFaultText(const TemplateFault& fault);

// The first fault of the template, or nothing when it is sound.
std::optional<TemplateFault> TemplateFaultOf(const ExportTemplate& exportTemplate);

struct TemplateExport {
    bool ok = false;
    std::string text;       // when ok
    TemplateFault fault;    // when not, unless too large
    bool tooLarge = false;  // when not: the template is sound, its export larger than the bound
};

// The frames written through the template: its beginning, its frame block
// for each frame in turn, its end. An export larger than `mostBytes` is
// refused before a byte of it is written, its size reckoned from the
// template and the frames.
TemplateExport ExportWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                  std::size_t mostBytes = ExportMaxBytes);
// The frames written through each template in turn, as one export: so a
// built-in format lists all the frames' words and then all their durations.
TemplateExport ExportWithTemplates(std::span<const ExportTemplate> chain, const std::vector<SequenceFrame>& frames,
                                   std::size_t mostBytes = ExportMaxBytes);

// What keeps an export from being written, for a person: the template's
// fault or its size against `mostBytes`.
std::string ExportRefusalText(const TemplateExport& refused, std::size_t mostBytes = ExportMaxBytes);

// The start of the export, written only as far as a preview shows it, and
// left off once `stop` is asked; a broken template gives nothing.
ExportStart ExportStartWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                    std::size_t mostLines, std::size_t mostBytes, std::stop_token stop = {});
ExportStart ExportStartWithTemplates(std::span<const ExportTemplate> chain, const std::vector<SequenceFrame>& frames,
                                     std::size_t mostLines, std::size_t mostBytes, std::stop_token stop = {});

// The lines of a block as a person types them: CR LF, a lone CR and a lone
// LF each end a line, and a line end at the very end starts no further one.
std::vector<std::string> TemplateLines(std::string_view text);
// The lines joined by LF, as a text field shows them.
std::string TemplateText(const std::vector<std::string>& lines);

// What an export line ("Zeile nach jedem Bild") says as a template: for each
// frame its program lines, then the export line, its {n} and {ms} kept and
// any other brace a brace itself. So the template gives what the sequence's
// program lines give, an export line after each frame.
ExportTemplate TemplateOfExportLine(std::string_view exportLine);

// The sequence's own template, or else the one its export line says.
ExportTemplate TemplateOf(const Sequence& sequence);
