/*
 * Turns frames into text through one template or a chain of them. Each template is compiled into
 * pieces, and the chain is refused on its first fault. The size of the whole export is reckoned
 * from those pieces before any text is written, so an export over the byte bound is refused whole.
 * Writing runs each template's beginning once, its frame block once per frame, then its end, one
 * template after another. The same writers also fill a preview that may break off early at its own
 * limits or on a stop request. Further helpers turn block text into lines and back, and build a
 * template from a sequence's export line.
 */
#include "TemplateExport.h"

#include "Encoding.h"
#include "ProgramLines.h"
#include "SplitLines.h"
#include "TemplatePieces.h"
#include "GroupedNumber.h"

#include <algorithm>
#include <array>
#include <variant>

namespace {

// Every writer below writes into a whole text (std::string) or into the
// start of one (TextStart), which may be done before the export is.
bool Done(const std::string&)
{
    // A whole text has no limit of its own, so writing into it never breaks off early.
    return false;
}

bool Done(const TextStart& text)
{
    // The preview's own bounds and stop request decide; the writers ask before each piece and
    // before each frame.
    return text.Done();
}

// Digits are made least significant first, padded with '0' up to `leastDigits`, then reversed into
// order: value 5 in base 2 with 10 digits gives 0000000101.
template <typename Out>
void AppendDigits(Out& text, unsigned value, unsigned base, int leastDigits)
{
    static constexpr std::string_view digits = "0123456789ABCDEF";
    std::array<char, 32> reversed{};
    int count = 0;
    do {
        reversed[static_cast<std::size_t>(count++)] = digits[value % base];
        value /= base;
    } while (value != 0);
    for (; count < leastDigits; ++count)
        reversed[static_cast<std::size_t>(count)] = '0';
    std::array<char, 32> inOrder{};
    for (int at = 0; at < count; ++at)
        inOrder[static_cast<std::size_t>(at)] = reversed[static_cast<std::size_t>(count - 1 - at)];
    text += std::string_view(inOrder.data(), static_cast<std::size_t>(count));
}

// `bits`: how wide the number is (10 for a word, 8 for a byte, 0 for others).
template <typename Out>
void AppendNumber(Out& text, unsigned value, NumberForm form, int bits)
{
    // Hex pads to whole digits of the width, (10 + 3) / 4 = 3 for a word, so 5 gives 0x005; binary
    // pads to the width itself, 0b0000000101; decimal and width 0 add no padding, though
    // AppendDigits still writes one digit for zero.
    switch (form) {
    case NumberForm::Decimal:
        text += std::to_string(value);
        break;
    case NumberForm::Hex:
        text += "0x";
        AppendDigits(text, value, 16, (bits + 3) / 4);
        break;
    case NumberForm::Binary:
        text += "0b";
        AppendDigits(text, value, 2, bits);
        break;
    }
}

// One frame's values for the placeholders. The default stands for the beginning and end, where
// compiling lets only {count} stand, so its null frame is never read, and its `last` leaves out
// all between-frames text.
struct FrameValues {
    int number = 0;
    const SequenceFrame* frame = nullptr;
    ColumnWords words{};
    bool last = true;  // no frame follows: what stands between two frames is left out
};

template <typename Out>
void AppendPlaceholder(Out& text, const TemplatePlaceholder& placeholder, std::size_t count, const FrameValues& values)
{
    // For {bN}, byte N sits in word (N - 1) / 2, odd N its low byte and even N its high part: {b4}
    // is the high part of word 2. {bytes} writes low then high for each word, so twice as many
    // numbers as {words}.
    switch (placeholder.value) {
    case TemplateValue::Count:
        AppendNumber(text, static_cast<unsigned>(count), placeholder.form, 0);
        break;
    case TemplateValue::Number:
        AppendNumber(text, static_cast<unsigned>(values.number), placeholder.form, 0);
        break;
    case TemplateValue::Duration:
        AppendNumber(text, static_cast<unsigned>(values.frame->durationMs), placeholder.form, 0);
        break;
    case TemplateValue::Word:
        AppendNumber(text, values.words[static_cast<std::size_t>(placeholder.column - 1)], placeholder.form, 10);
        break;
    case TemplateValue::Byte: {
        const ColumnWord word = values.words[static_cast<std::size_t>((placeholder.column - 1) / 2)];
        AppendNumber(text, placeholder.column % 2 == 1 ? LowByte(word) : HighPart(word), placeholder.form, 8);
        break;
    }
    case TemplateValue::Words:
        for (std::size_t column = 0; column < values.words.size(); ++column) {
            if (column > 0)
                text += ", ";
            AppendNumber(text, values.words[column], placeholder.form, 10);
        }
        break;
    case TemplateValue::Bytes:
        for (std::size_t column = 0; column < values.words.size(); ++column) {
            if (column > 0)
                text += ", ";
            AppendNumber(text, LowByte(values.words[column]), placeholder.form, 8);
            text += ", ";
            AppendNumber(text, HighPart(values.words[column]), placeholder.form, 8);
        }
        break;
    case TemplateValue::Lines:
        text += BuildProgramLines(values.frame->pattern);
        break;
    case TemplateValue::Between:
        if (!values.last)
            text += placeholder.between;
        break;
    }
}

template <typename Out>
void AppendLine(Out& text, const TemplateLine& line, std::size_t count, const FrameValues& values)
{
    // A line of only {between…} pieces is dropped whole after the last frame, its line end too, so
    // it leaves no empty line behind.
    if (line.betweenFrames && values.last)
        return;
    for (const TemplatePiece& piece : line.pieces) {
        // Checked before each piece, so a preview can end partway through a line, and then that
        // line gets no line end.
        if (Done(text))
            return;
        if (const auto* literal = std::get_if<std::string>(&piece))
            text += *literal;
        else
            AppendPlaceholder(text, std::get<TemplatePlaceholder>(piece), count, values);
    }
    // Every line ends with CR LF, whichever line ends the template text was typed with.
    text += "\r\n";
}

FrameValues ValuesOf(const std::vector<SequenceFrame>& frames, std::size_t index)
{
    // Frames are numbered from 1 for {n}; `last` marks the final frame so that between text is
    // left out after it.
    return {static_cast<int>(index + 1), &frames[index], ColumnWordsOf(frames[index].pattern),
            index + 1 == frames.size()};
}

template <typename Out>
void WriteTemplate(Out& text, const CompiledTemplate& compiled, const std::vector<SequenceFrame>& frames)
{
    // Beginning and end see only the frame count; every other value is the default.
    const FrameValues none{};
    for (const TemplateLine& line : compiled.beginning.lines)
        AppendLine(text, line, frames.size(), none);
    for (std::size_t index = 0; index < frames.size() && !Done(text); ++index) {
        const FrameValues values = ValuesOf(frames, index);
        for (const TemplateLine& line : compiled.frame.lines)
            AppendLine(text, line, frames.size(), values);
    }
    for (const TemplateLine& line : compiled.end.lines)
        AppendLine(text, line, frames.size(), none);
}

// What a block writes, gathered: its text without placeholders (line ends
// included) and how often each placeholder stands in it. Its size for a
// frame then takes one of each placeholder, however long the block.
struct BlockSize {
    // Includes two bytes per line for its CR LF.
    std::size_t literalBytes = 0;
    // Kept apart because AppendLine drops these lines, line end and all, after the last frame;
    // their {between…} placeholders write nothing then, so counting them with the other
    // placeholders stays exact.
    std::size_t betweenBytes = 0;  // of the lines that stand between two frames, their placeholders apart
    std::vector<std::pair<TemplatePlaceholder, std::size_t>> placeholders;
};

// Equal placeholders are gathered with a count, so a line '{w1} {w1}' costs one rendering of {w1}
// times two per frame; the lines are walked once per block, not once per frame.
BlockSize SizeOf(const CompiledBlock& block)
{
    BlockSize size;
    for (const TemplateLine& line : block.lines) {
        std::size_t& literalBytes = line.betweenFrames ? size.betweenBytes : size.literalBytes;
        literalBytes += 2;
        for (const TemplatePiece& piece : line.pieces) {
            if (const auto* literal = std::get_if<std::string>(&piece)) {
                literalBytes += literal->size();
                continue;
            }
            const TemplatePlaceholder& placeholder = std::get<TemplatePlaceholder>(piece);
            const auto same = std::find_if(size.placeholders.begin(), size.placeholders.end(),
                                           [&](const auto& seen) { return seen.first == placeholder; });
            if (same == size.placeholders.end())
                size.placeholders.emplace_back(placeholder, 1);
            else
                ++same->second;
        }
    }
    return size;
}

// The bytes the block writes with these values: each placeholder written
// once, as the export writes it.
std::size_t BytesOf(const BlockSize& block, std::size_t count, const FrameValues& values, std::string& scratch)
{
    // Example: 20 literal bytes, 3 between bytes and {n} twice give, for frame 7 when it is not
    // last, 20 + 3 + 1 * 2 = 25 bytes.
    std::size_t bytes = block.literalBytes + (values.last ? 0 : block.betweenBytes);
    for (const auto& [placeholder, times] : block.placeholders) {
        scratch.clear();
        AppendPlaceholder(scratch, placeholder, count, values);
        bytes += scratch.size() * times;
    }
    return bytes;
}

// The size of the whole export, or a size past `mostBytes` as soon as it
// is clear that the export would pass it.
std::size_t ExportSize(const std::vector<CompiledTemplate>& chain, const std::vector<SequenceFrame>& frames,
                       std::size_t mostBytes)
{
    std::string scratch;
    const FrameValues none{};
    std::size_t bytes = 0;
    for (const CompiledTemplate& compiled : chain) {
        // Beginning and end are counted once per template, before its frames.
        bytes += BytesOf(SizeOf(compiled.beginning), frames.size(), none, scratch) +
                 BytesOf(SizeOf(compiled.end), frames.size(), none, scratch);
        const BlockSize frame = SizeOf(compiled.frame);
        // Frames stop being added once the bound is passed: the caller only needs to know that it
        // is passed, not by how much.
        for (std::size_t index = 0; index < frames.size() && bytes <= mostBytes; ++index)
            bytes += BytesOf(frame, frames.size(), ValuesOf(frames, index), scratch);
    }
    return bytes;
}

// Compiled in chain order, so faults are found and text is written in that order.
std::vector<CompiledTemplate> CompileChain(std::span<const ExportTemplate> chain)
{
    std::vector<CompiledTemplate> compiled;
    compiled.reserve(chain.size());
    for (const ExportTemplate& exportTemplate : chain)
        compiled.push_back(CompileTemplate(exportTemplate));
    return compiled;
}

// The first fault in chain order; within one template, CompiledTemplate::Fault decides the order
// of its blocks.
std::optional<TemplateFault> FaultOf(const std::vector<CompiledTemplate>& chain)
{
    for (const CompiledTemplate& compiled : chain)
        if (std::optional<TemplateFault> fault = compiled.Fault())
            return fault;
    return std::nullopt;
}

// Doubles every brace, except that {ms} and {n} are copied as they are and stay placeholders:
// 'Bild {n}: {x}' becomes 'Bild {n}: {{x}}'.
std::string EscapedBraces(std::string_view text)
{
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{ms}") || rest.starts_with("{n}")) {
            const std::size_t close = rest.find('}');
            escaped += rest.substr(0, close + 1);
            // Moves to the closing brace; the loop's increment then steps past it.
            at += close;
        } else {
            escaped += text[at];
            if (text[at] == '{' || text[at] == '}')
                escaped += text[at];
        }
    }
    return escaped;
}

} // namespace

std::string_view BlockName(TemplateBlock block)
{
    switch (block) {
    case TemplateBlock::Beginning:
        return "Anfang";
    case TemplateBlock::Frame:
        return "Bild";
    case TemplateBlock::End:
        return "Ende";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::string TemplateFaultText(const TemplateFault& fault)
{
    // Line and column go through GroupedNumber, like the other numbers in messages.
    return "Vorlage, Block „" + std::string(BlockName(fault.block)) + "“, Zeile " + GroupedNumber(fault.line) +
           ", Spalte " + GroupedNumber(fault.column) + ": " + fault.reason;
}

std::optional<TemplateFault> TemplateFaultOf(const ExportTemplate& exportTemplate)
{
    // Compiling is the whole check; the compiled pieces are thrown away.
    return CompileTemplate(exportTemplate).Fault();
}

TemplateExport ExportWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                  std::size_t mostBytes)
{
    // A single template is handled as a chain of one.
    return ExportWithTemplates(std::span(&exportTemplate, 1), frames, mostBytes);
}

TemplateExport ExportWithTemplates(std::span<const ExportTemplate> chain, const std::vector<SequenceFrame>& frames,
                                   std::size_t mostBytes)
{
    const std::vector<CompiledTemplate> compiled = CompileChain(chain);
    // Faults are checked before size, so a broken template is reported as broken and never as too
    // large.
    if (const std::optional<TemplateFault> fault = FaultOf(compiled))
        return {false, {}, *fault};
    const std::size_t size = ExportSize(compiled, frames, mostBytes);
    // The size is checked over the whole chain before anything is written, so a refused export
    // builds no text.
    if (size > mostBytes)
        return {false, {}, {}, true};
    std::string text;
    // The reckoned size matches what the writers append, so reserving it lets the text grow
    // without reallocating.
    text.reserve(size);
    for (const CompiledTemplate& part : compiled)
        WriteTemplate(text, part, frames);
    return {true, std::move(text), {}};
}

std::string ExportRefusalText(const TemplateExport& refused, std::size_t mostBytes)
{
    // `tooLarge` tells the two refusals apart; a refusal for size carries an empty fault.
    return refused.tooLarge ? ExportTooLargeText(mostBytes) : TemplateFaultText(refused.fault);
}

ExportStart ExportStartWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                    std::size_t mostLines, std::size_t mostBytes, std::stop_token stop)
{
    return ExportStartWithTemplates(std::span(&exportTemplate, 1), frames, mostLines, mostBytes, std::move(stop));
}

ExportStart ExportStartWithTemplates(std::span<const ExportTemplate> chain, const std::vector<SequenceFrame>& frames,
                                     std::size_t mostLines, std::size_t mostBytes, std::stop_token stop)
{
    const std::vector<CompiledTemplate> compiled = CompileChain(chain);
    // A broken template gives an empty start; the fault itself is not reported here.
    if (FaultOf(compiled))
        return {};
    // TextStart holds the line and byte bounds and the stop token, and its Done ends the writing.
    TextStart text(mostLines, mostBytes, std::move(stop));
    for (const CompiledTemplate& part : compiled)
        WriteTemplate(text, part, frames);
    // Taken is called on an rvalue and hands over what was written.
    return std::move(text).Taken();
}

std::vector<std::string> TemplateLines(std::string_view text)
{
    std::vector<std::string> lines;
    // The views point into `text`, so each line is copied into its own string.
    for (std::string_view line : SplitLines(text))
        lines.emplace_back(line);
    return lines;
}

// For typed text this is the inverse of TemplateLines: lines joined by LF, with no line end after
// the last one.
std::string TemplateText(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0)
            text += '\n';
        text += lines[index];
    }
    return text;
}

ExportTemplate TemplateOfExportLine(std::string_view exportLine)
{
    // The export line's braces are escaped, so only its {n} and {ms} stay placeholders; {lines}
    // comes before it, so each frame writes its program lines first.
    return {{}, {"{lines}", EscapedBraces(exportLine)}, {}};
}

ExportTemplate TemplateOf(const Sequence& sequence)
{
    // A sequence's own template wins over its export line.
    return sequence.exportTemplate ? *sequence.exportTemplate : TemplateOfExportLine(sequence.exportLine);
}
