/*
 * Reads an exported text back into frames through the same template chain. First the chain is
 * checked to be readable: it must compile without fault, have no two numbers running together, and
 * name every bit of every column word and a duration in its frame blocks. A Reader then walks the
 * text with a single cursor. It matches each literal piece and line end, parses each placeholder's
 * number, and collects each frame's words and duration. A frame block is tried one frame at a
 * time, each try rolled back when it fails, and the failure that got furthest is reported as a
 * line and column.
 */
#include "TemplateReadBack.h"

#include "Encoding.h"
#include "GroupedNumber.h"
#include "QuotedExcerpt.h"
#include "TemplatePieces.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

std::string Quoted(std::string_view text)
{
    return "„" + QuotedExcerpt(text) + "“";
}

// Decimal is the default form, so it adds no suffix.
std::string FormSuffix(NumberForm form)
{
    switch (form) {
    case NumberForm::Decimal:
        return {};
    case NumberForm::Hex:
        return ":hex";
    case NumberForm::Binary:
        return ":bin";
    }
    return {};
}

// The placeholder as the template has it, for a message.
std::string NameOf(const TemplatePlaceholder& placeholder)
{
    std::string name;
    switch (placeholder.value) {
    case TemplateValue::Count:
        name = "count";
        break;
    case TemplateValue::Number:
        name = "n";
        break;
    case TemplateValue::Duration:
        name = "ms";
        break;
    case TemplateValue::Word:
        name.assign(1, 'w').append(std::to_string(placeholder.column));
        break;
    case TemplateValue::Byte:
        name.assign(1, 'b').append(std::to_string(placeholder.column));
        break;
    case TemplateValue::Words:
        name = "words";
        break;
    case TemplateValue::Bytes:
        name = "bytes";
        break;
    case TemplateValue::Lines:
        return "{lines}";
    case TemplateValue::Between:
        return placeholder.between.empty() ? "{between}" : "{between:" + placeholder.between + "}";
    }
    return "{" + name + FormSuffix(placeholder.form) + "}";
}

// Every placeholder except {between…} ends in digits, {lines} included, since its last program
// line ends with a word.
bool WritesNumbers(const TemplatePlaceholder& placeholder)
{
    return placeholder.value != TemplateValue::Between;
}

// Whether `c` could go on the number just written in that form.
bool ContinuesNumber(char c, NumberForm form)
{
    // Any decimal digit counts in every form, even for binary, where Number would stop at digits
    // from 2 up; hex adds A to F in either case, as Number reads them.
    if (c >= '0' && c <= '9')
        return true;
    return form == NumberForm::Hex && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

// What a frame holds as far as the text has told it.
struct FrameRead {
    int durationMs = 0;  // 0 until read
    ColumnWords words{};
    // Lets {w…} and {b…} of the same column add up and be checked against each other bit by bit.
    std::array<unsigned, ColumnCount> known{};  // the bits of each word read so far
};

// A column word has ten bits, as the export writes it with width 10; a word above 0x3FF is
// refused.
constexpr unsigned AllBits = 0x3FFu;

// What each program line of {lines} starts with, before its word's digits.
constexpr std::array<std::string_view, ColumnCount> LedsPrefixes{
    "Leds(1) = ", "Leds(2) = ", "Leds(3) = ", "Leds(4) = ",  "Leds(5) = ",  "Leds(6) = ",
    "Leds(7) = ", "Leds(8) = ", "Leds(9) = ", "Leds(10) = ", "Leds(11) = ", "Leds(12) = "};

// Walks `text_` from `at_`, and each reading step moves the cursor on only when it succeeds;
// frames and {count} values gather as it goes, and the failure to report is kept in failAt_ and
// reason_.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ReadChain(const std::vector<CompiledTemplate>& chain)
    {
        for (const CompiledTemplate& part : chain) {
            // Each template reads its beginning, frames and end before the next template starts,
            // in the order the export wrote them.
            if (!ReadOnce(part.beginning) || !ReadFrames(part.frame) || !ReadOnce(part.end))
                return false;
        }
        // Text left over after the whole chain is a fault, so even one extra empty line at the end
        // is refused.
        if (at_ < text_.size()) {
            Fail(at_, "Nach dem Ende der Vorlage steht noch " + Quoted(RestOfLine(at_)) + ".");
            return false;
        }
        // Counts are checked only once all frames are read, and a mismatch there cannot be mended,
        // hence Stop.
        for (const auto& [where, count] : counts_) {
            if (count != frames_.size()) {
                Stop(where, "Hier steht die Zahl der Bilder " + GroupedNumber(count) + ", der Text hält aber " +
                                GroupedNumber(frames_.size()) + (frames_.size() == 1 ? " Bild." : " Bilder."));
                return false;
            }
        }
        return true;
    }

    std::vector<SequenceFrame> Frames() const
    {
        std::vector<SequenceFrame> frames;
        frames.reserve(frames_.size());
        for (const FrameRead& read : frames_) {
            SequenceFrame frame;
            // Each frame's words go into a fresh pattern, column by column.
            for (int column = 1; column <= ColumnCount; ++column)
                SetColumnWord(frame.pattern, column, read.words[static_cast<std::size_t>(column - 1)]);
            frame.durationMs = read.durationMs;
            frames.push_back(frame);
        }
        return frames;
    }

    std::size_t FailedAt() const { return failAt_; }
    const std::string& Reason() const { return reason_; }

private:
    // The failure that got furthest into the text is the one to tell: an
    // attempt at one more frame that breaks off early says less than the
    // part of the template that the text then does follow for a while. Of
    // two as far, the later: what follows the frames, rather than a frame
    // more.
    void Fail(std::size_t where, std::string reason)
    {
        // The first failure is always kept; once Stop has been called, no later Fail replaces it.
        if (stopped_ || (!reason_.empty() && where < failAt_))
            return;
        failAt_ = where;
        reason_ = std::move(reason);
    }

    // A failure that no other reading of the text can mend.
    void Stop(std::size_t where, std::string reason)
    {
        // Set whatever the position, unlike Fail.
        failAt_ = where;
        reason_ = std::move(reason);
        stopped_ = true;
    }

    std::string_view RestOfLine(std::size_t at) const
    {
        const std::string_view rest = text_.substr(at);
        return rest.substr(0, rest.find_first_of("\r\n"));
    }

    // Describes the text at `at` for a message: its end, an empty rest of line, or the rest of the
    // line quoted.
    std::string Found(std::size_t at) const
    {
        if (at >= text_.size())
            return "der Text endet hier";
        const std::string_view line = RestOfLine(at);
        return line.empty() ? "im Text endet hier die Zeile" : "im Text steht " + Quoted(line);
    }

    bool Literal(std::string_view literal)
    {
        const std::string_view rest = text_.substr(at_);
        std::size_t same = 0;
        // A failure is reported at the first byte that differs and quotes only what is still
        // missing: expecting ', ' where the text has ',' and then ends points past the comma and
        // quotes ' '. The cursor does not move on failure.
        while (same < literal.size() && same < rest.size() && literal[same] == rest[same])
            ++same;
        if (same == literal.size()) {
            at_ += same;
            return true;
        }
        Fail(at_ + same, "Die Vorlage erwartet hier " + Quoted(literal.substr(same)) + ", " + Found(at_ + same) + ".");
        return false;
    }

    bool LineEnd()
    {
        // CR LF, a lone LF or a lone CR each end a line, as in typed text, although the export
        // writes CR LF.
        if (text_.substr(at_, 2) == "\r\n") {
            at_ += 2;
            return true;
        }
        if (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
            return true;
        }
        Fail(at_, "Die Vorlage erwartet hier das Ende der Zeile, " + Found(at_) + ".");
        return false;
    }

    // A number of that form up to `most`; a larger one is refused unless
    // `held`, then it is `most`.
    bool Number(NumberForm form, unsigned most, bool held, const TemplatePlaceholder& placeholder, unsigned& value)
    {
        // On success the cursor moves past the prefix and the digits; on a failure after the
        // prefix it returns to `start`.
        const std::size_t start = at_;
        unsigned base = 10;
        if (form != NumberForm::Decimal) {
            const std::string_view prefix = form == NumberForm::Hex ? "0x" : "0b";
            base = form == NumberForm::Hex ? 16 : 2;
            // Hex and binary must carry the prefix as the export writes it, 0x or 0b in lower
            // case.
            if (text_.substr(at_, 2) != prefix) {
                Fail(at_, "Die Vorlage erwartet hier für " + NameOf(placeholder) + " eine Zahl mit " +
                              Quoted(prefix) + ", " + Found(at_) + ".");
                return false;
            }
            at_ += 2;
        }
        const std::size_t digitsStart = at_;
        unsigned long long read = 0;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else
                break;
            // For binary, any digit from 2 up ends the number.
            if (digit >= base)
                break;
            // Held just past the largest, however many digits follow.
            read = std::min<unsigned long long>(read * base + digit, static_cast<unsigned long long>(most) + 1);
        }
        if (at_ == digitsStart) {
            Fail(at_, "Die Vorlage erwartet hier die Zahl für " + NameOf(placeholder) + ", " + Found(at_) + ".");
            at_ = start;
            return false;
        }
        // Example: a word 0x400 reads 1024, above AllBits 1023, and is refused. {count} and {n}
        // are held at SequenceMaxFrames + 1, so an overlong number reads as that value and fails
        // later by disagreeing.
        if (read > most) {
            if (!held) {
                Fail(start, "Die Zahl " + Quoted(text_.substr(start, at_ - start)) + " für " + NameOf(placeholder) +
                                " ist größer als " + GroupedNumber(most) + ".");
                at_ = start;
                return false;
            }
            read = most;
        }
        value = static_cast<unsigned>(read);
        return true;
    }

    // Bits of a word as the text gives them, in agreement with what the
    // frame gave before.
    bool Bits(FrameRead& frame, int column, unsigned mask, unsigned bits, std::size_t start,
              const TemplatePlaceholder& placeholder)
    {
        const auto index = static_cast<std::size_t>(column - 1);
        // Only bits that are both already known and inside `mask` are compared: {w1} read as 0x105
        // makes all of column 1 known, and a later {b2} of 2 gives bit 0x200 against the known
        // 0x100, so it is refused.
        if (((frame.words[index] ^ bits) & frame.known[index] & mask) != 0) {
            Fail(start, "Die Zahl für " + NameOf(placeholder) + " gibt Spalte " + GroupedNumber(column) +
                            " anders an als dieses Bild zuvor.");
            return false;
        }
        // The mask's bits are then set and marked known; the other bits are left as they were.
        frame.words[index] = (frame.words[index] & ~mask) | (bits & mask);
        frame.known[index] |= mask;
        return true;
    }

    bool Word(FrameRead& frame, int column, NumberForm form, const TemplatePlaceholder& placeholder)
    {
        const std::size_t start = at_;
        unsigned word = 0;
        return Number(form, AllBits, false, placeholder, word) && Bits(frame, column, AllBits, word, start, placeholder);
    }

    // Byte `number` (1 to 24) of the .LED file's order.
    bool Byte(FrameRead& frame, int number, NumberForm form, const TemplatePlaceholder& placeholder)
    {
        const std::size_t start = at_;
        const bool low = number % 2 == 1;
        unsigned byte = 0;
        // Odd numbers are low bytes up to 0xFF; even ones are high parts up to 3, shifted into
        // bits 8 and 9: {b4} gives column 2 with mask 0x300.
        return Number(form, low ? 0xFFu : 0x3u, false, placeholder, byte) &&
               Bits(frame, (number + 1) / 2, low ? 0xFFu : 0x300u, low ? byte : byte << 8, start, placeholder);
    }

    bool Placeholder(const TemplatePlaceholder& placeholder, std::size_t index, bool last, FrameRead& frame)
    {
        const std::size_t start = at_;
        unsigned value = 0;
        switch (placeholder.value) {
        case TemplateValue::Count:
            if (!Number(placeholder.form, static_cast<unsigned>(SequenceMaxFrames) + 1, true, placeholder, value))
                return false;
            // Both the place and the value are kept, since the frame total is known only at the
            // end.
            counts_.emplace_back(start, value);
            return true;
        case TemplateValue::Number:
            if (!Number(placeholder.form, static_cast<unsigned>(SequenceMaxFrames) + 1, true, placeholder, value))
                return false;
            // {n} must be the frame's own number from 1, so a frame cannot be read in the wrong
            // place.
            if (value != index + 1) {
                Fail(start, "Hier steht Bild " + GroupedNumber(value) + ", an dieser Stelle folgt aber Bild " +
                                GroupedNumber(index + 1) + ".");
                return false;
            }
            return true;
        case TemplateValue::Duration: {
            // Held at FrameMaxDurationMs, then clamped; a repeated {ms} in the same frame must
            // agree with the first.
            if (!Number(placeholder.form, static_cast<unsigned>(FrameMaxDurationMs), true, placeholder, value))
                return false;
            const int durationMs = ClampedDurationMs(static_cast<int>(value));
            if (frame.durationMs != 0 && frame.durationMs != durationMs) {
                Fail(start, "Die Dauer " + Quoted(text_.substr(start, at_ - start)) +
                                " widerspricht der, die dieses Bild zuvor hat.");
                return false;
            }
            frame.durationMs = durationMs;
            return true;
        }
        case TemplateValue::Word:
            return Word(frame, placeholder.column, placeholder.form, placeholder);
        case TemplateValue::Byte:
            return Byte(frame, placeholder.column, placeholder.form, placeholder);
        case TemplateValue::Words:
            // Read as AppendPlaceholder writes them, numbers joined by ', ': ColumnCount words
            // here, and twice as many bytes for {bytes}.
            for (int column = 1; column <= ColumnCount; ++column)
                if ((column > 1 && !Literal(", ")) || !Word(frame, column, placeholder.form, placeholder))
                    return false;
            return true;
        case TemplateValue::Bytes:
            for (int number = 1; number <= 2 * ColumnCount; ++number)
                if ((number > 1 && !Literal(", ")) || !Byte(frame, number, placeholder.form, placeholder))
                    return false;
            return true;
        case TemplateValue::Lines:
            for (int column = 1; column <= ColumnCount; ++column) {
                // The program lines of {lines} are separated by line ends inside the one
                // placeholder; each line is its prefix followed by the word in decimal.
                if ((column > 1 && !LineEnd()) || !Literal(LedsPrefixes[static_cast<std::size_t>(column - 1)]) ||
                    !Word(frame, column, NumberForm::Decimal, placeholder))
                    return false;
            }
            return true;
        case TemplateValue::Between:
            // After the last frame the between text is absent, so nothing is read.
            return last || Literal(placeholder.between);
        }
        return false;
    }

    bool Lines(const CompiledBlock& block, std::size_t index, bool last, FrameRead& frame)
    {
        for (const TemplateLine& line : block.lines) {
            // As in the export, between lines are absent after the last frame, line end and all.
            if (line.betweenFrames && last)
                continue;
            for (const TemplatePiece& piece : line.pieces) {
                if (const auto* literal = std::get_if<std::string>(&piece)) {
                    if (!Literal(*literal))
                        return false;
                } else if (!Placeholder(std::get<TemplatePlaceholder>(piece), index, last, frame)) {
                    return false;
                }
            }
            if (!LineEnd())
                return false;
        }
        return true;
    }

    bool ReadOnce(const CompiledBlock& block)
    {
        // Beginning and end can hold only {count}, so the frame they read into is thrown away.
        FrameRead none;
        return Lines(block, 0, true, none);
    }

    // Whether the text tells the last frame from the others, by what stands
    // between two frames.
    static bool TellsLast(const CompiledBlock& block)
    {
        // When true, the last frame's text differs from the others, so reading it as a middle
        // frame fails and a retry as the last one ends the frames. When false, all frames look
        // alike and the frames run for as long as the block matches.
        for (const TemplateLine& line : block.lines) {
            if (line.betweenFrames)
                return true;
            for (const TemplatePiece& piece : line.pieces)
                if (const auto* placeholder = std::get_if<TemplatePlaceholder>(&piece))
                    if (placeholder->value == TemplateValue::Between && !placeholder->between.empty())
                        return true;
        }
        return false;
    }

    // One frame more through the block, or the text where it left off.
    bool OneFrame(const CompiledBlock& block, std::size_t index, bool last, FrameRead& frame)
    {
        // Works on a copy and puts the cursor back on failure, so a failed try leaves both frame
        // and cursor as they were; only its failure message may stay.
        const std::size_t start = at_;
        FrameRead read = frame;
        if (!Lines(block, index, last, read)) {
            at_ = start;
            return false;
        }
        frame = read;
        return true;
    }

    bool ReadFrames(const CompiledBlock& block)
    {
        // An empty frame block reads nothing and leaves the frames unknown, for a later template
        // to read.
        if (block.lines.empty())
            return true;
        // A later template of the chain goes over the frames the first one read.
        if (framesKnown_) {
            // Each known frame is read again at its own index, with `last` set for the final one,
            // so the later template's text must hold the same frames, and Bits and the duration
            // check make its values agree.
            for (std::size_t index = 0; index < frames_.size(); ++index)
                if (!OneFrame(block, index, index + 1 == frames_.size(), frames_[index]))
                    return false;
            return true;
        }
        framesKnown_ = true;
        const bool tellsLast = TellsLast(block);
        for (std::size_t index = 0;; ++index) {
            const std::size_t start = at_;
            FrameRead frame;
            bool last = false;
            // Each frame is first tried as a middle frame, and only if that fails as the last one.
            if (!OneFrame(block, index, false, frame)) {
                if (!tellsLast) {
                    // The frames end where the block no longer fits; one frame at least.
                    return index > 0;
                }
                // Neither reading fits, so reading ends here with whichever failure got furthest.
                if (!OneFrame(block, index, true, frame))
                    return false;
                last = true;
            }
            // `index` equals SequenceMaxFrames only once frame SequenceMaxFrames + 1 has been
            // read, and no other reading of the text can mend that.
            if (index == SequenceMaxFrames) {
                Stop(start, "Hier beginnt Bild " + GroupedNumber(SequenceMaxFrames + 1) + "; eine Bildfolge hat höchstens " +
                                GroupedNumber(SequenceMaxFrames) + " Bilder.");
                return false;
            }
            frames_.push_back(frame);
            if (last)
                return true;
        }
    }

    // A view: the text must outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<FrameRead> frames_;
    // Set by the first template with a non-empty frame block; later templates read its frames
    // again.
    bool framesKnown_ = false;
    std::vector<std::pair<std::size_t, unsigned>> counts_;  // where each {count} stands, and what it says
    // Byte offset into `text_` of the failure to report.
    std::size_t failAt_ = 0;
    std::string reason_;
    bool stopped_ = false;
};

// Line and column, from 1, of the byte `at` of the text.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t at)
{
    int line = 1;
    std::size_t lineStart = 0;
    // A CR LF pair counts as one line end when both its bytes lie before `at`; a position on the
    // LF itself counts the CR alone and lands at column 1 of the next line.
    for (std::size_t index = 0; index < at && index < text.size(); ++index) {
        if (text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n' && index + 1 < at)
            ++index;
        if (text[index] == '\n' || text[index] == '\r') {
            ++line;
            lineStart = index + 1;
        }
    }
    // Columns count characters of the line, not bytes.
    return {line, static_cast<int>(CharacterCount(text.substr(lineStart, at - lineStart))) + 1};
}

// Compiled in chain order; any faults are left for NoteOf to find.
std::vector<CompiledTemplate> Compiled(std::span<const ExportTemplate> chain)
{
    std::vector<CompiledTemplate> compiled;
    for (const ExportTemplate& exportTemplate : chain)
        compiled.push_back(CompileTemplate(exportTemplate));
    return compiled;
}

// Two numbers with nothing between them, or a number with a digit right
// after it: where one number ends and the next begins cannot be told.
std::optional<std::string> RunTogether(const CompiledBlock& block)
{
    // Checked within each line only, since a line end always separates numbers on different lines.
    // `before` is the last number-writing placeholder not yet followed by non-empty text.
    for (const TemplateLine& line : block.lines) {
        const TemplatePlaceholder* before = nullptr;
        for (const TemplatePiece& piece : line.pieces) {
            const std::string* literal = std::get_if<std::string>(&piece);
            const auto* placeholder = std::get_if<TemplatePlaceholder>(&piece);
            // A {between…} text counts as text for what follows it, but it does not end the run,
            // since after the last frame it is absent: '{w1}{between:,}{w2}' is refused.
            if (placeholder != nullptr && placeholder->value == TemplateValue::Between)
                literal = &placeholder->between;
            if (literal != nullptr) {
                // Text starting with a digit right after a number would join it: '{w1}0' and
                // '{w1:hex}A' are refused.
                if (before != nullptr && !literal->empty() && ContinuesNumber(literal->front(), before->form))
                    return "Nach " + NameOf(*before) + " folgt gleich eine Ziffer; so ist nicht zu erkennen, wo die "
                                                       "Zahl endet.";
                if (!literal->empty() && placeholder == nullptr)
                    before = nullptr;
                continue;
            }
            if (before != nullptr && WritesNumbers(*placeholder))
                return NameOf(*before) + " und " + NameOf(*placeholder) +
                       " stehen ohne Text dazwischen; so sind die Zahlen nicht zu trennen.";
            if (WritesNumbers(*placeholder))
                before = placeholder;
        }
    }
    return std::nullopt;
}

std::optional<std::string> NoteOf(const std::vector<CompiledTemplate>& chain)
{
    // Column bits and the duration are gathered over every template's frame block, since a later
    // template may supply what an earlier one lacks.
    bool duration = false;
    std::array<unsigned, ColumnCount> known{};
    for (const CompiledTemplate& part : chain) {
        if (const std::optional<TemplateFault> fault = part.Fault())
            return "Die Vorlage ist fehlerhaft und lässt sich nicht zurücklesen.";
        for (const CompiledBlock* block : {&part.beginning, &part.frame, &part.end})
            if (std::optional<std::string> note = RunTogether(*block))
                return "Der Text dieser Vorlage lässt sich nicht zurücklesen: " + *note;
        for (const TemplateLine& line : part.frame.lines) {
            for (const TemplatePiece& piece : line.pieces) {
                const auto* placeholder = std::get_if<TemplatePlaceholder>(&piece);
                if (placeholder == nullptr)
                    continue;
                switch (placeholder->value) {
                case TemplateValue::Duration:
                    duration = true;
                    break;
                case TemplateValue::Word:
                    known[static_cast<std::size_t>(placeholder->column - 1)] = AllBits;
                    break;
                case TemplateValue::Byte:
                    // A byte placeholder covers part of a word: {b1} alone leaves column 1 at 0xFF
                    // and so still missing, and {b2} adds 0x300.
                    known[static_cast<std::size_t>((placeholder->column - 1) / 2)] |=
                        placeholder->column % 2 == 1 ? 0xFFu : 0x300u;
                    break;
                case TemplateValue::Words:
                case TemplateValue::Bytes:
                case TemplateValue::Lines:
                    known.fill(AllBits);
                    break;
                case TemplateValue::Count:
                case TemplateValue::Number:
                case TemplateValue::Between:
                    break;
                }
            }
        }
    }
    // Missing columns, listed from 1, are reported before a missing duration.
    std::string missing;
    for (std::size_t column = 0; column < known.size(); ++column) {
        if (known[column] == AllBits)
            continue;
        if (!missing.empty())
            missing += ", ";
        missing += std::to_string(column + 1);
    }
    if (!missing.empty())
        return "Der Text dieser Vorlage lässt sich nicht zurücklesen: ihm fehlen Spaltenwörter (Spalte " + missing +
               "); dazu braucht der Block für jedes Bild {w1} bis {w12}, {words}, {bytes}, {lines} oder {b1} bis {b24}.";
    if (!duration)
        return "Der Text dieser Vorlage lässt sich nicht zurücklesen: ohne {ms} im Block für jedes Bild hält er "
               "keine Dauer.";
    return std::nullopt;
}

} // namespace

std::string TemplateReadingText(const TemplateReading& reading)
{
    if (reading.line == 0)
        return reading.reason;
    return "Text, Zeile " + GroupedNumber(reading.line) + ", Spalte " + GroupedNumber(reading.column) + ": " +
           reading.reason;
}

std::optional<std::string> ReadBackNote(const ExportTemplate& exportTemplate)
{
    return ReadBackNote(std::span(&exportTemplate, 1));
}

std::optional<std::string> ReadBackNote(std::span<const ExportTemplate> chain)
{
    return NoteOf(Compiled(chain));
}

TemplateReading ReadBackWithTemplate(const ExportTemplate& exportTemplate, std::string_view text)
{
    return ReadBackWithTemplates(std::span(&exportTemplate, 1), text);
}

TemplateReading ReadBackWithTemplates(std::span<const ExportTemplate> chain, std::string_view text)
{
    const std::vector<CompiledTemplate> compiled = Compiled(chain);
    TemplateReading reading;
    // The chain is checked before any text is read, so an unreadable template fails the same way
    // whatever the text is.
    if (std::optional<std::string> note = NoteOf(compiled)) {
        reading.reason = std::move(*note);
        return reading;
    }
    Reader reader(text);
    if (!reader.ReadChain(compiled)) {
        // The byte offset of the furthest failure becomes a line and a column.
        std::tie(reading.line, reading.column) = LineAndColumn(text, reader.FailedAt());
        reading.reason = reader.Reason();
        return reading;
    }
    reading.ok = true;
    reading.frames = reader.Frames();
    return reading;
}
