/*
 * Compiles template text: each line of a block is split into literal text and placeholders, and a
 * doubled brace stands for the brace itself. A placeholder's name, the number form after its colon
 * and the block it stands in are checked. The first fault in a block ends the compiling of that
 * block and records the block, the line and the character column. The three blocks are compiled
 * separately, and CompiledTemplate::Fault reports the first fault in the order beginning, frame,
 * end.
 */
#include "TemplatePieces.h"

#include "LedPattern.h"
#include "QuotedExcerpt.h"

#include <algorithm>
#include <string_view>

namespace {

// Listed in every message about an unknown placeholder.
constexpr std::string_view Known =
    "bekannt sind {count}, {n}, {ms}, {w1} bis {w12}, {b1} bis {b24}, {words}, {bytes}, {lines} und {between:…}";

std::string Quoted(std::string_view text)
{
    return "„" + QuotedExcerpt(text) + "“";
}

// Column from 1 of byte `at`, counted in characters of the UTF-8 line rather than in bytes, so a
// fault after a multi-byte letter still points at the right character.
int CharactersBefore(std::string_view line, std::size_t at)
{
    return static_cast<int>(CharacterCount(line.substr(0, at))) + 1;
}

// The number after `letter` (w3, b24) from 1 to `most`, without leading zeros.
std::optional<int> NumberAfter(std::string_view name, char letter, int most)
{
    // One or two digits, the first not zero: 'w3' and 'w12' pass, while 'w0', 'w03' and 'w123' do
    // not; a number above `most` is refused as well.
    if (name.size() < 2 || name.size() > 3 || name[0] != letter || name[1] < '1' || name[1] > '9')
        return std::nullopt;
    int number = name[1] - '0';
    if (name.size() == 3) {
        if (name[2] < '0' || name[2] > '9')
            return std::nullopt;
        number = number * 10 + (name[2] - '0');
    }
    if (number > most)
        return std::nullopt;
    return number;
}

// Fixed names are matched first; `column` is written only for w and b names.
std::optional<TemplateValue> ValueNamed(std::string_view name, int& column)
{
    if (name == "count")
        return TemplateValue::Count;
    if (name == "n")
        return TemplateValue::Number;
    if (name == "ms")
        return TemplateValue::Duration;
    if (name == "words")
        return TemplateValue::Words;
    if (name == "bytes")
        return TemplateValue::Bytes;
    if (name == "lines")
        return TemplateValue::Lines;
    if (name == "between")
        return TemplateValue::Between;
    if (const std::optional<int> number = NumberAfter(name, 'w', ColumnCount)) {
        column = *number;
        return TemplateValue::Word;
    }
    if (const std::optional<int> number = NumberAfter(name, 'b', 2 * ColumnCount)) {
        column = *number;
        return TemplateValue::Byte;
    }
    return std::nullopt;
}

std::optional<NumberForm> FormNamed(std::string_view name)
{
    if (name == "dec")
        return NumberForm::Decimal;
    if (name == "hex")
        return NumberForm::Hex;
    if (name == "bin")
        return NumberForm::Binary;
    return std::nullopt;
}

// The placeholder between the braces, or the reason it is none.
std::variant<TemplatePlaceholder, std::string> ReadPlaceholder(std::string_view inside, TemplateBlock block)
{
    // The placeholder rebuilt with its braces, for quoting in messages.
    std::string whole(1, '{');
    whole.append(inside).push_back('}');
    // Only the first colon splits, so a between text may itself hold colons; it cannot hold '}',
    // since the placeholder ends at the first one.
    const std::size_t colon = inside.find(':');
    const std::string_view name = inside.substr(0, colon);
    TemplatePlaceholder placeholder{};
    const std::optional<TemplateValue> value = ValueNamed(name, placeholder.column);
    if (!value)
        return "Unbekannter Platzhalter " + Quoted(whole) + "; " + std::string(Known) + ".";
    placeholder.value = *value;
    if (*value == TemplateValue::Between) {
        // {between} without a colon keeps an empty text and writes nothing.
        if (colon != std::string_view::npos)
            placeholder.between = inside.substr(colon + 1);
    } else if (colon != std::string_view::npos) {
        const std::string_view formName = inside.substr(colon + 1);
        if (*value == TemplateValue::Lines)
            return "Die Programmzeilen " + Quoted(whole) + " haben keine Zahlform; „{lines}“ steht ohne „:“.";
        const std::optional<NumberForm> form = FormNamed(formName);
        if (!form)
            return "Unbekannte Zahlform " + Quoted(formName) + " in " + Quoted(whole) +
                   "; möglich sind :dec, :hex und :bin.";
        placeholder.form = *form;
    }
    // Checked after name and form, so a misspelt placeholder in the beginning is reported as
    // unknown rather than as misplaced; outside the frame block only {count} has a value to write.
    if (block != TemplateBlock::Frame && *value != TemplateValue::Count)
        return "Der Platzhalter " + Quoted(whole) +
               " gehört zu einem Bild und steht nur im Block für jedes Bild; Anfang und Ende kennen nur {count}.";
    return placeholder;
}

bool IsBetween(const TemplatePiece& piece)
{
    const auto* placeholder = std::get_if<TemplatePlaceholder>(&piece);
    return placeholder != nullptr && placeholder->value == TemplateValue::Between;
}

} // namespace

std::optional<TemplateFault> CompiledTemplate::Fault() const
{
    // Beginning, then frame block, then end: the first of these that has a fault is reported.
    for (const CompiledBlock* block : {&beginning, &frame, &end})
        if (block->fault)
            return block->fault;
    return std::nullopt;
}

CompiledBlock CompileBlock(const std::vector<std::string>& lines, TemplateBlock block)
{
    CompiledBlock compiled;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // Records the fault and returns the block holding only the lines before the faulty one; no
        // later line of the block is compiled.
        const auto fault = [&](std::size_t at, std::string reason) {
            compiled.fault = TemplateFault{block, static_cast<int>(index + 1), CharactersBefore(line, at),
                                           std::move(reason)};
            return compiled;
        };
        TemplateLine pieces;
        std::string literal;
        for (std::size_t at = 0; at < line.size();) {
            const char c = line[at];
            if (c == '}') {
                // '}}' is a literal brace; a lone '}' has no opening brace and is a fault.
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
            // '{{' is a literal brace, and is checked before any closing brace is looked for.
            if (at + 1 < line.size() && line[at + 1] == '{') {
                literal += '{';
                at += 2;
                continue;
            }
            // The placeholder ends at the next '}' on the same line; braces do not nest.
            const std::size_t close = line.find('}', at + 1);
            if (close == std::string_view::npos)
                return fault(at, "Diese „{“ wird in ihrer Zeile nicht mit „}“ geschlossen; eine Klammer selbst "
                                 "steht als „{{“.");
            auto read = ReadPlaceholder(line.substr(at + 1, close - at - 1), block);
            if (auto* reason = std::get_if<std::string>(&read))
                return fault(at, std::move(*reason));
            // Literal text gathered so far becomes one piece, so a line alternates text and
            // placeholders: 'a{{b{n}' gives 'a{b' followed by {n}.
            if (!literal.empty())
                pieces.pieces.emplace_back(std::move(literal));
            literal.clear();
            pieces.pieces.emplace_back(std::get<TemplatePlaceholder>(read));
            at = close + 1;
        }
        if (!literal.empty())
            pieces.pieces.emplace_back(std::move(literal));
        // An empty line has no pieces and so is not a between line: it writes a line end for every
        // frame.
        pieces.betweenFrames =
            !pieces.pieces.empty() && std::all_of(pieces.pieces.begin(), pieces.pieces.end(), IsBetween);
        compiled.lines.push_back(std::move(pieces));
    }
    return compiled;
}

CompiledTemplate CompileTemplate(const ExportTemplate& exportTemplate)
{
    // All three blocks are compiled even when an earlier one has a fault.
    return {CompileBlock(exportTemplate.beginning, TemplateBlock::Beginning),
            CompileBlock(exportTemplate.frame, TemplateBlock::Frame),
            CompileBlock(exportTemplate.end, TemplateBlock::End)};
}
