#pragma once

#include "ExportTemplate.h"
#include "FileBytes.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// An export template as text, in a sequence file of version 2 after its
// export line and in a template file of its own: each block under its
// label, each of its lines after "| " ("|" alone for an empty line), every
// line ended by CR LF as written (LF and a lone CR are read too):
//
//     Vorlage Anfang:
//     | // {count} Bilder
//     Vorlage je Bild:
//     | {lines}
//     |
//     Vorlage Ende:
//
// The three labels stand in this order, each once. A template that does not
// hold (TemplateFaultOf) is refused, naming the file's line and column.
inline constexpr std::string_view TemplateBeginningLabel = "Vorlage Anfang:";
inline constexpr std::string_view TemplateFrameLabel = "Vorlage je Bild:";
inline constexpr std::string_view TemplateEndLabel = "Vorlage Ende:";

std::string TemplateBytes(const ExportTemplate& exportTemplate);

struct ParsedTemplate {
    bool ok = false;
    ExportTemplate exportTemplate;
    // On refusal: the line at fault (from 1; 0 for a file over 1 MiB) and a
    // German message (UTF-8), "Zeile <line>: …" or "Zeile <line>, Spalte
    // <column>: …".
    int failedLine = 0;
    std::string message;
};

// The template in `lines` from index `first` to the end; lines count from
// 1 at index 0, so that a fault names the line of the whole file.
ParsedTemplate ParseTemplateLines(const std::vector<std::string_view>& lines, std::size_t first);

// A template file of at most 1 MiB.
ParsedTemplate ParseTemplateFile(std::string_view bytes);

struct TemplateReadOutcome {
    bool ok = false;
    ExportTemplate exportTemplate;
    QString message;  // on failure: the path and the reason, for a person
};

TemplateReadOutcome ReadTemplateFile(const QString& path);
