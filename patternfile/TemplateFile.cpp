/*
 * Writes an ExportTemplate as three labelled blocks of "|" lines and reads them back, either
 * inside a sequence file from a given line index or as a file of its own from index 0. Writer and
 * parser both walk the Sections table, so the labels come in the same order both ways, and LinesOf
 * picks a block's lines for either. After parsing, TemplateFaultOf checks the template. The file
 * index kept for each template line then turns a fault's block and line into the file's line and
 * column.
 */
#include "TemplateFile.h"

#include "FileName.h"
#include "QuotedExcerpt.h"
#include "SplitLines.h"
#include "TemplateExport.h"
#include "GroupedNumber.h"

#include <optional>

namespace {

constexpr std::string_view LinePrefix = "|";

struct Section {
    TemplateBlock block;
    std::string_view label;
};

constexpr Section Sections[] = {
    {TemplateBlock::Beginning, TemplateBeginningLabel},
    {TemplateBlock::Frame, TemplateFrameLabel},
    {TemplateBlock::End, TemplateEndLabel},
};

// The lines of one block, of a template that may be const.
template <typename Template>
auto& LinesOf(Template& exportTemplate, TemplateBlock block)
{
    switch (block) {
    case TemplateBlock::Beginning:
        break;
    case TemplateBlock::Frame:
        return exportTemplate.frame;
    case TemplateBlock::End:
        return exportTemplate.end;
    }
    return exportTemplate.beginning;
}

// The text of a template line: after "|" and one blank.
std::string_view TextOf(std::string_view line)
{
    line.remove_prefix(LinePrefix.size());
    if (line.starts_with(' '))
        line.remove_prefix(1);
    return line;
}

ParsedTemplate Refused(std::size_t lineNumber, const std::string& reason)
{
    ParsedTemplate refused;
    refused.failedLine = static_cast<int>(lineNumber);
    refused.message = "Zeile " + GroupedNumber(lineNumber) + ": " + reason;
    return refused;
}

QString Failure(const QString& verb, const QString& path, const QString& reason)
{
    return QStringLiteral("Die Vorlage %1 kann nicht %2 werden: %3").arg(QuotedFileName(path), verb, reason);
}

} // namespace

// An empty line is written as "|" alone, which TextOf reads back as empty.
std::string TemplateBytes(const ExportTemplate& exportTemplate)
{
    std::string bytes;
    for (const Section& section : Sections) {
        bytes.append(section.label).append("\r\n");
        for (const std::string& line : LinesOf(exportTemplate, section.block)) {
            bytes.append(LinePrefix);
            if (!line.empty())
                bytes.append(" ").append(line);
            bytes.append("\r\n");
        }
    }
    return bytes;
}

ParsedTemplate ParseTemplateLines(const std::vector<std::string_view>& lines, std::size_t first)
{
    ParsedTemplate parsed;
    // Where each line of each block stands in the file.
    std::vector<std::size_t> places[std::size(Sections)];
    std::size_t index = first;
    for (const Section& section : Sections) {
        // A label must match the whole line exactly, with no blanks around it. A label missing at
        // the end of the file is named as the line after the last.
        if (index == lines.size() || lines[index] != section.label)
            return Refused(index + 1, "Hier steht die Zeile „" + std::string(section.label) + "“ der Vorlage.");
        for (++index; index < lines.size() && lines[index].starts_with(LinePrefix); ++index) {
            LinesOf(parsed.exportTemplate, section.block).emplace_back(TextOf(lines[index]));
            places[static_cast<std::size_t>(section.block)].push_back(index);
        }
    }
    // The loop over the End block stops at the first line without "|", and any such line left over
    // is refused.
    if (index < lines.size())
        return Refused(index + 1, "Nach der Zeile „" + std::string(TemplateEndLabel) +
                                      "“ stehen nur Zeilen der Vorlage, die mit „|“ beginnen.");
    if (const std::optional<TemplateFault> fault = TemplateFaultOf(parsed.exportTemplate)) {
        const std::size_t at = places[static_cast<std::size_t>(fault->block)][static_cast<std::size_t>(fault->line - 1)];
        const std::string_view line = lines[at];
        const std::size_t prefix = line.size() - TextOf(line).size();
        // The fault's column counts within the text after the prefix, so the prefix's characters
        // are added. In "| {x}" the prefix is two characters, so column c of the text becomes
        // column c + 2 of the file.
        const std::size_t column = static_cast<std::size_t>(fault->column) + CharacterCount(line.substr(0, prefix));
        ParsedTemplate refused = Refused(at + 1, fault->reason);
        refused.message = "Zeile " + GroupedNumber(at + 1) + ", Spalte " + GroupedNumber(column) + ": " + fault->reason;
        return refused;
    }
    parsed.ok = true;
    return parsed;
}

ParsedTemplate ParseTemplateFile(std::string_view bytes)
{
    // Refused before splitting, with failedLine left at 0.
    if (bytes.size() > static_cast<std::size_t>(FileMaxBytes)) {
        ParsedTemplate refused;
        refused.message = TooLargeReason().toStdString();
        return refused;
    }
    return ParseTemplateLines(SplitLines(bytes), 0);
}

TemplateReadOutcome ReadTemplateFile(const QString& path)
{
    const QString verb = QStringLiteral("gelesen");
    const ReadBytesOutcome read = ReadFileBytes(path);
    if (!read.ok)
        return {false, {}, Failure(verb, path, read.reason)};
    ParsedTemplate parsed =
        ParseTemplateFile(std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (!parsed.ok)
        return {false, {}, Failure(verb, path, QString::fromStdString(parsed.message))};
    return {true, std::move(parsed.exportTemplate), {}};
}
