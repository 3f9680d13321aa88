#pragma once

#include "TemplateExport.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A template's lines taken apart into text and placeholders, once, for the
// export that writes through it and for the reading that takes its text back.

enum class TemplateValue { Count, Number, Duration, Word, Byte, Words, Bytes, Lines, Between };
enum class NumberForm { Decimal, Hex, Binary };

struct TemplatePlaceholder {
    TemplateValue value = TemplateValue::Count;
    int column = 0;  // of {w1} ... {w12} and of {b1} ... {b24}, from 1
    NumberForm form = NumberForm::Decimal;
    std::string between;  // what {between:…} writes

    bool operator==(const TemplatePlaceholder&) const = default;
};

using TemplatePiece = std::variant<std::string, TemplatePlaceholder>;

struct TemplateLine {
    std::vector<TemplatePiece> pieces;
    // Only {between…} in it: the whole line, its line end too, stands
    // between two frames.
    bool betweenFrames = false;
};

struct CompiledBlock {
    std::vector<TemplateLine> lines;
    std::optional<TemplateFault> fault;
};

struct CompiledTemplate {
    CompiledBlock beginning;
    CompiledBlock frame;
    CompiledBlock end;

    std::optional<TemplateFault> Fault() const;
};

CompiledBlock CompileBlock(const std::vector<std::string>& lines, TemplateBlock block);
CompiledTemplate CompileTemplate(const ExportTemplate& exportTemplate);
