#include "TemplateExport.h"

#include "Encoding.h"
#include "ProgramLines.h"
#include "QuotedExcerpt.h"
#include "SplitLines.h"

#include <algorithm>
#include <array>
#include <variant>

namespace {

enum class Value { Count, Number, Duration, Word, Words, Bytes, Lines };
enum class Form { Decimal, Hex, Binary };

struct Placeholder {
    Value value;
    int column = 0;  // of {w1} ... {w12}, from 1
    Form form = Form::Decimal;
};

using Piece = std::variant<std::string, Placeholder>;
using Line = std::vector<Piece>;

struct Compiled {
    std::vector<Line> lines;
    std::optional<TemplateFault> fault;
};

constexpr std::string_view Known = "bekannt sind {count}, {n}, {ms}, {w1} bis {w12}, {words}, {bytes} und {lines}";

std::string Quoted(std::string_view text)
{
    return "„" + QuotedExcerpt(text) + "“";
}

int CharactersBefore(std::string_view line, std::size_t at)
{
    return static_cast<int>(CharacterCount(line.substr(0, at))) + 1;
}

std::optional<Value> ValueNamed(std::string_view name, int& column)
{
    if (name == "count")
        return Value::Count;
    if (name == "n")
        return Value::Number;
    if (name == "ms")
        return Value::Duration;
    if (name == "words")
        return Value::Words;
    if (name == "bytes")
        return Value::Bytes;
    if (name == "lines")
        return Value::Lines;
    // w1 to w12, without leading zeros
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'w' && name[1] >= '1' && name[1] <= '9') {
        int number = name[1] - '0';
        if (name.size() == 3) {
            if (name[2] < '0' || name[2] > '9')
                return std::nullopt;
            number = number * 10 + (name[2] - '0');
        }
        if (number > ColumnCount)
            return std::nullopt;
        column = number;
        return Value::Word;
    }
    return std::nullopt;
}

std::optional<Form> FormNamed(std::string_view name)
{
    if (name == "dec")
        return Form::Decimal;
    if (name == "hex")
        return Form::Hex;
    if (name == "bin")
        return Form::Binary;
    return std::nullopt;
}

// The placeholder between the braces, or the reason it is none.
std::variant<Placeholder, std::string> ReadPlaceholder(std::string_view inside, TemplateBlock block)
{
    std::string whole(1, '{');
    whole.append(inside).push_back('}');
    const std::size_t colon = inside.find(':');
    const std::string_view name = inside.substr(0, colon);
    Placeholder placeholder{};
    const std::optional<Value> value = ValueNamed(name, placeholder.column);
    if (!value)
        return "Unbekannter Platzhalter " + Quoted(whole) + "; " + std::string(Known) + ".";
    placeholder.value = *value;
    if (colon != std::string_view::npos) {
        const std::string_view formName = inside.substr(colon + 1);
        if (*value == Value::Lines)
            return "Die Programmzeilen " + Quoted(whole) + " haben keine Zahlform; „{lines}“ steht ohne „:“.";
        const std::optional<Form> form = FormNamed(formName);
        if (!form)
            return "Unbekannte Zahlform " + Quoted(formName) + " in " + Quoted(whole) +
                   "; möglich sind :dec, :hex und :bin.";
        placeholder.form = *form;
    }
    if (block != TemplateBlock::Frame && *value != Value::Count)
        return "Der Platzhalter " + Quoted(whole) +
               " gehört zu einem Bild und steht nur im Block für jedes Bild; Anfang und Ende kennen nur {count}.";
    return placeholder;
}

Compiled Compile(const std::vector<std::string>& lines, TemplateBlock block)
{
    Compiled compiled;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const auto fault = [&](std::size_t at, std::string reason) {
            compiled.fault = TemplateFault{block, static_cast<int>(index + 1), CharactersBefore(line, at),
                                           std::move(reason)};
            return compiled;
        };
        Line pieces;
        std::string literal;
        for (std::size_t at = 0; at < line.size();) {
            const char c = line[at];
            if (c == '}') {
                if (at + 1 < line.size() && line[at + 1] == '}') {
                    literal += '}';
                    at += 2;
                    continue;
                }
                return fault(at, "Zu dieser „}“ gehört keine „{“; eine Klammer selbst steht als „}}“.");
            }
            if (c != '{') {
                literal += c;
                ++at;
                continue;
            }
            if (at + 1 < line.size() && line[at + 1] == '{') {
                literal += '{';
                at += 2;
                continue;
            }
            const std::size_t close = line.find('}', at + 1);
            if (close == std::string_view::npos)
                return fault(at, "Diese „{“ wird in ihrer Zeile nicht mit „}“ geschlossen; eine Klammer selbst "
                                 "steht als „{{“.");
            auto read = ReadPlaceholder(line.substr(at + 1, close - at - 1), block);
            if (auto* reason = std::get_if<std::string>(&read))
                return fault(at, std::move(*reason));
            if (!literal.empty())
                pieces.emplace_back(std::move(literal));
            literal.clear();
            pieces.emplace_back(std::get<Placeholder>(read));
            at = close + 1;
        }
        if (!literal.empty())
            pieces.emplace_back(std::move(literal));
        compiled.lines.push_back(std::move(pieces));
    }
    return compiled;
}

// Every writer below writes into a whole text (std::string) or into the
// start of one (TextStart), which may be done before the export is.
bool Done(const std::string&)
{
    return false;
}

bool Done(const TextStart& text)
{
    return text.Done();
}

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
void AppendNumber(Out& text, unsigned value, Form form, int bits)
{
    switch (form) {
    case Form::Decimal:
        text += std::to_string(value);
        break;
    case Form::Hex:
        text += "0x";
        AppendDigits(text, value, 16, (bits + 3) / 4);
        break;
    case Form::Binary:
        text += "0b";
        AppendDigits(text, value, 2, bits);
        break;
    }
}

struct FrameValues {
    int number = 0;
    const SequenceFrame* frame = nullptr;
    ColumnWords words{};
};

template <typename Out>
void AppendPlaceholder(Out& text, const Placeholder& placeholder, std::size_t count, const FrameValues& values)
{
    switch (placeholder.value) {
    case Value::Count:
        AppendNumber(text, static_cast<unsigned>(count), placeholder.form, 0);
        break;
    case Value::Number:
        AppendNumber(text, static_cast<unsigned>(values.number), placeholder.form, 0);
        break;
    case Value::Duration:
        AppendNumber(text, static_cast<unsigned>(values.frame->durationMs), placeholder.form, 0);
        break;
    case Value::Word:
        AppendNumber(text, values.words[static_cast<std::size_t>(placeholder.column - 1)], placeholder.form, 10);
        break;
    case Value::Words:
        for (std::size_t column = 0; column < values.words.size(); ++column) {
            if (column > 0)
                text += ", ";
            AppendNumber(text, values.words[column], placeholder.form, 10);
        }
        break;
    case Value::Bytes:
        for (std::size_t column = 0; column < values.words.size(); ++column) {
            if (column > 0)
                text += ", ";
            AppendNumber(text, LowByte(values.words[column]), placeholder.form, 8);
            text += ", ";
            AppendNumber(text, HighPart(values.words[column]), placeholder.form, 8);
        }
        break;
    case Value::Lines:
        text += BuildProgramLines(values.frame->pattern);
        break;
    }
}

template <typename Out>
void AppendLine(Out& text, const Line& line, std::size_t count, const FrameValues& values)
{
    for (const Piece& piece : line) {
        if (Done(text))
            return;
        if (const auto* literal = std::get_if<std::string>(&piece))
            text += *literal;
        else
            AppendPlaceholder(text, std::get<Placeholder>(piece), count, values);
    }
    text += "\r\n";
}

struct CompiledTemplate {
    Compiled beginning;
    Compiled frame;
    Compiled end;

    std::optional<TemplateFault> Fault() const
    {
        for (const Compiled* block : {&beginning, &frame, &end})
            if (block->fault)
                return block->fault;
        return std::nullopt;
    }
};

CompiledTemplate CompileTemplate(const ExportTemplate& exportTemplate)
{
    return {Compile(exportTemplate.beginning, TemplateBlock::Beginning),
            Compile(exportTemplate.frame, TemplateBlock::Frame), Compile(exportTemplate.end, TemplateBlock::End)};
}

FrameValues ValuesOf(const std::vector<SequenceFrame>& frames, std::size_t index)
{
    return {static_cast<int>(index + 1), &frames[index], ColumnWordsOf(frames[index].pattern)};
}

template <typename Out>
void WriteTemplate(Out& text, const CompiledTemplate& compiled, const std::vector<SequenceFrame>& frames)
{
    const FrameValues none{};
    for (const Line& line : compiled.beginning.lines)
        AppendLine(text, line, frames.size(), none);
    for (std::size_t index = 0; index < frames.size() && !Done(text); ++index) {
        const FrameValues values = ValuesOf(frames, index);
        for (const Line& line : compiled.frame.lines)
            AppendLine(text, line, frames.size(), values);
    }
    for (const Line& line : compiled.end.lines)
        AppendLine(text, line, frames.size(), none);
}

// What a block writes, gathered: its text without placeholders (line ends
// included) and how often each placeholder stands in it. Its size for a
// frame then takes one of each placeholder, however long the block.
struct BlockSize {
    std::size_t literalBytes = 0;
    std::vector<std::pair<Placeholder, std::size_t>> placeholders;
};

BlockSize SizeOf(const Compiled& block)
{
    BlockSize size;
    for (const Line& line : block.lines) {
        size.literalBytes += 2;
        for (const Piece& piece : line) {
            if (const auto* literal = std::get_if<std::string>(&piece)) {
                size.literalBytes += literal->size();
                continue;
            }
            const Placeholder& placeholder = std::get<Placeholder>(piece);
            const auto same = std::find_if(size.placeholders.begin(), size.placeholders.end(), [&](const auto& seen) {
                return seen.first.value == placeholder.value && seen.first.column == placeholder.column &&
                       seen.first.form == placeholder.form;
            });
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
    std::size_t bytes = block.literalBytes;
    for (const auto& [placeholder, times] : block.placeholders) {
        scratch.clear();
        AppendPlaceholder(scratch, placeholder, count, values);
        bytes += scratch.size() * times;
    }
    return bytes;
}

// The size of the whole export, or a size past `mostBytes` as soon as it
// is clear that the export would pass it.
std::size_t ExportSize(const CompiledTemplate& compiled, const std::vector<SequenceFrame>& frames,
                       std::size_t mostBytes)
{
    std::string scratch;
    const FrameValues none{};
    std::size_t bytes = BytesOf(SizeOf(compiled.beginning), frames.size(), none, scratch) +
                        BytesOf(SizeOf(compiled.end), frames.size(), none, scratch);
    const BlockSize frame = SizeOf(compiled.frame);
    for (std::size_t index = 0; index < frames.size() && bytes <= mostBytes; ++index)
        bytes += BytesOf(frame, frames.size(), ValuesOf(frames, index), scratch);
    return bytes;
}

std::string EscapedBraces(std::string_view text)
{
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{ms}") || rest.starts_with("{n}")) {
            const std::size_t close = rest.find('}');
            escaped += rest.substr(0, close + 1);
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
    return {};
}

std::string TemplateFaultText(const TemplateFault& fault)
{
    return "Vorlage, Block „" + std::string(BlockName(fault.block)) + "“, Zeile " + std::to_string(fault.line) +
           ", Spalte " + std::to_string(fault.column) + ": " + fault.reason;
}

std::optional<TemplateFault> TemplateFaultOf(const ExportTemplate& exportTemplate)
{
    for (const auto& [lines, block] : {std::pair{&exportTemplate.beginning, TemplateBlock::Beginning},
                                       std::pair{&exportTemplate.frame, TemplateBlock::Frame},
                                       std::pair{&exportTemplate.end, TemplateBlock::End}}) {
        if (Compiled compiled = Compile(*lines, block); compiled.fault)
            return compiled.fault;
    }
    return std::nullopt;
}

TemplateExport ExportWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                  std::size_t mostBytes)
{
    const CompiledTemplate compiled = CompileTemplate(exportTemplate);
    if (const std::optional<TemplateFault> fault = compiled.Fault())
        return {false, {}, *fault};
    const std::size_t size = ExportSize(compiled, frames, mostBytes);
    if (size > mostBytes)
        return {false, {}, {}, true};
    std::string text;
    text.reserve(size);
    WriteTemplate(text, compiled, frames);
    return {true, std::move(text), {}};
}

std::string ExportRefusalText(const TemplateExport& refused, std::size_t mostBytes)
{
    return refused.tooLarge ? ExportTooLargeText(mostBytes) : TemplateFaultText(refused.fault);
}

ExportStart ExportStartWithTemplate(const ExportTemplate& exportTemplate, const std::vector<SequenceFrame>& frames,
                                    std::size_t mostLines, std::size_t mostBytes, std::stop_token stop)
{
    const CompiledTemplate compiled = CompileTemplate(exportTemplate);
    if (compiled.Fault())
        return {};
    TextStart text(mostLines, mostBytes, std::move(stop));
    WriteTemplate(text, compiled, frames);
    return std::move(text).Taken();
}

std::vector<std::string> TemplateLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text))
        lines.emplace_back(line);
    return lines;
}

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
    return {{}, {"{lines}", EscapedBraces(exportLine)}, {}};
}

ExportTemplate TemplateOf(const Sequence& sequence)
{
    return sequence.exportTemplate ? *sequence.exportTemplate : TemplateOfExportLine(sequence.exportLine);
}
