/*
 * Checks a template file's parse against a regular-expression reading. It then checks either a
 * refusal's line and message, or a taken template's round trip through TemplateBytes and its
 * export over three fixed frames. ReferenceTemplateReading also serves the sequence-file check for
 * the template after a version 2 export line. The result is the first fault found, empty when
 * none.
 */
#include "TemplateCheck.h"

#include "FileBytes.h"
#include "LineValueCheck.h"
#include "ReferenceLines.h"
#include "TemplateExport.h"
#include "TemplateFile.h"

#include <regex>

namespace {

const std::string Labels[3] = {"Vorlage Anfang:", "Vorlage je Bild:", "Vorlage Ende:"};

bool FitsReference(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.size() > ReferenceMaxLength)
            return false;
    return true;
}

// Blocks outside the frame allow only {count}, with an optional :dec, :hex or :bin, and doubled
// braces. The frame block adds n, ms, words, bytes, w1 to w12 and b1 to b24 with the same formats,
// {lines}, and {between} with any text after a colon. "{w3:hex}" is sound only in the frame block,
// while "{w13}" and a lone "{" are sound nowhere.
bool SoundLine(const std::string& line, bool frame)
{
    static const std::regex outside(R"(([^{}]|\{\{|\}\}|\{count(:(dec|hex|bin))?\})*)");
    static const std::regex inside(
        R"(([^{}]|\{\{|\}\}|\{(count|n|ms|words|bytes|w([1-9]|1[0-2])|b([1-9]|1[0-9]|2[0-4]))(:(dec|hex|bin))?\}|)"
        R"(\{lines\}|\{between(:[^}]*)?\})*)");
    return std::regex_match(line, frame ? inside : outside);
}

// How often a sound line of a frame holds {lines}.
std::size_t LinesPlaceholders(const std::string& line)
{
    // Doubled braces are matched as their own tokens first, so "{{lines}}" splits into "{{",
    // "lines" and "}}" and counts 0, while "{lines}{lines}" counts 2.
    static const std::regex token(R"(\{\{|\}\}|\{[^{}]*\}|[^{}]+)");
    std::size_t count = 0;
    for (auto at = std::sregex_iterator(line.begin(), line.end(), token); at != std::sregex_iterator(); ++at)
        count += at->str() == "{lines}";
    return count;
}

std::vector<SequenceFrame> ThreeFrames()
{
    LedPattern some{};
    some[0] = some[9] = some[119] = true;
    LedPattern all;
    all.fill(true);
    return {{some, 200}, {all, 10}, {LedPattern{}, 60000}};
}

// Counts CR LF pairs, and any lone CR or LF is a fault. A non-empty text must end with CR LF,
// while an empty text passes when zero ends are expected.
std::string CheckLineEnds(const std::string& text, std::size_t expected, const std::string& what)
{
    std::size_t lineEnds = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n')
            return "a lone LF in " + what;
        if (text[at] != '\r')
            continue;
        if (at + 1 == text.size() || text[at + 1] != '\n')
            return "a lone CR in " + what;
        ++lineEnds;
        ++at;
    }
    if (lineEnds != expected || (!text.empty() && !text.ends_with("\r\n")))
        return what + " has " + std::to_string(lineEnds) + " line ends, not " + std::to_string(expected);
    return {};
}

} // namespace

// first is the 0-based index of the first label, and failedLine is 1-based. Each block is its
// exact label followed by lines that start with '|', with one blank after the bar dropped. An
// empty line ends a block and is then refused at itself, either as the wrong label or as a
// left-over line.
ReferenceTemplate ReferenceTemplateReading(const std::vector<std::string>& lines, std::size_t first)
{
    ReferenceTemplate reference;
    std::size_t index = first;
    for (int block = 0; block < 3; ++block) {
        if (index == lines.size() || lines[index] != Labels[block]) {
            reference.failedLine = index + 1;
            return reference;
        }
        for (++index; index < lines.size() && !lines[index].empty() && lines[index][0] == '|'; ++index) {
            std::string text = lines[index].substr(1);
            if (!text.empty() && text[0] == ' ')
                text.erase(0, 1);
            reference.blocks[block].push_back(text);
        }
    }
    if (index < lines.size()) {
        reference.failedLine = index + 1;
        return reference;
    }
    // The first broken line, block by block.
    std::size_t line = first;
    for (int block = 0; block < 3; ++block) {
        ++line;  // the label
        for (const std::string& text : reference.blocks[block]) {
            ++line;
            if (!SoundLine(text, block == 1)) {
                reference.failedLine = line;
                return reference;
            }
        }
    }
    reference.ok = true;
    return reference;
}

std::string CheckTemplateFileBytes(std::string_view bytes)
{
    const ParsedTemplate parsed = ParseTemplateFile(bytes);
    if (bytes.size() > static_cast<std::size_t>(FileMaxBytes)) {
        if (parsed.ok || parsed.failedLine != 0 || parsed.message != TooLargeReason().toStdString())
            return "a file over 1 MiB is not refused for its size";
        return {};
    }

    const std::vector<std::string> lines = ReferenceLines(bytes);
    if (FitsReference(lines)) {
        const ReferenceTemplate reference = ReferenceTemplateReading(lines, 0);
        if (parsed.ok != reference.ok || parsed.failedLine != static_cast<int>(reference.failedLine))
            return "the parser " + std::string(parsed.ok ? "takes" : "refuses") + " the template (line " +
                   std::to_string(parsed.failedLine) + "), the reference " + (reference.ok ? "takes" : "refuses") +
                   " it (line " + std::to_string(reference.failedLine) + ")";
        if (parsed.ok && (parsed.exportTemplate.beginning != reference.blocks[0] ||
                          parsed.exportTemplate.frame != reference.blocks[1] ||
                          parsed.exportTemplate.end != reference.blocks[2]))
            return "the template's lines are others than the reference reads";
    }
    if (!parsed.ok) {
        if (parsed.message.empty())
            return "a refusal without a message";
        if (parsed.message.size() > 1000)
            return "a refusal's message of " + std::to_string(parsed.message.size()) + " bytes";
        // The refused line may be one past the last, where a missing label is looked for.
        if (parsed.failedLine < 1 || static_cast<std::size_t>(parsed.failedLine) > lines.size() + 1)
            return "the refused line " + std::to_string(parsed.failedLine) + " is outside the file";
        const std::string start = "Zeile " + std::to_string(parsed.failedLine);
        if (parsed.message.rfind(start + ": ", 0) != 0 && parsed.message.rfind(start + ", Spalte ", 0) != 0)
            return "the message does not start with its line";
        return {};
    }

    const ExportTemplate& exportTemplate = parsed.exportTemplate;
    const std::string written = TemplateBytes(exportTemplate);
    const std::size_t templateLines =
        exportTemplate.beginning.size() + exportTemplate.frame.size() + exportTemplate.end.size();
    // The written template holds its lines plus the three labels, each ended by CR LF.
    if (std::string fault = CheckLineEnds(written, templateLines + 3, "the written template"); !fault.empty())
        return fault;
    const ParsedTemplate reread = ParseTemplateFile(written);
    if (!reread.ok)
        return "the written template is refused: " + reread.message;
    if (!(reread.exportTemplate == exportTemplate))
        return "the written template reads back to another";
    if (TemplateBytes(reread.exportTemplate) != written)
        return "the written template, read and written again, gives other bytes";

    const std::vector<SequenceFrame> frames = ThreeFrames();
    const TemplateExport exported = ExportWithTemplate(exportTemplate, frames);
    if (!exported.ok)
        return "a template that was taken does not export: " + TemplateFaultText(exported.fault);
    std::size_t programLines = 0;
    std::size_t linesBetween = 0;
    static const std::regex betweenOnly(R"((\{between(:[^}]*)?\})+)");
    for (const std::string& line : exportTemplate.frame) {
        programLines += LinesPlaceholders(line);
        linesBetween += std::regex_match(line, betweenOnly);
    }
    // Each {lines} in a frame line adds 11 line ends per frame, and each frame line made only of
    // {between} placeholders takes one end away in all. With one beginning line, one end line and
    // two frame lines, one of them with {lines}, this gives 1 + 1 + 3 × (2 + 11) = 41.
    const std::size_t lineEnds = exportTemplate.beginning.size() + exportTemplate.end.size() +
                                 frames.size() * (exportTemplate.frame.size() + 11 * programLines) - linesBetween;
    if (std::string fault = CheckLineEnds(exported.text, lineEnds, "the export"); !fault.empty())
        return fault;

    // The size reckoned before writing is the size written, and the start a
    // preview writes is the start of the whole.
    const std::size_t size = exported.text.size();
    // A bound of exactly the export's size must be taken, and one byte less must be refused as too
    // large; the size > 0 test keeps size - 1 from wrapping round.
    if (!ExportWithTemplate(exportTemplate, frames, size).ok)
        return "an export of exactly its bound is refused";
    if (size > 0 && !ExportWithTemplate(exportTemplate, frames, size - 1).tooLarge)
        return "an export a byte past its bound is not refused for its size";
    // Each pair is a bound of lines and of bytes, and the preview must equal StartOf cut from the
    // full export, including at 0 lines.
    for (const auto& [lines, bytes] : {std::pair<std::size_t, std::size_t>{0, 100}, {1, 7}, {7, 300}, {40, 5000}})
        if (!(ExportStartWithTemplate(exportTemplate, frames, lines, bytes) == StartOf(exported.text, lines, bytes)))
            return "the preview's start of " + std::to_string(lines) + " lines and " + std::to_string(bytes) +
                   " bytes is not the start of the export";
    return {};
}
