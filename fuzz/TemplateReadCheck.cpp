/*
 * Splits the fuzzer's bytes into a template chain and a text, then runs two checks in turn and
 * returns the first fault. CheckReading reads the text through the chain, holds a success or a
 * refusal to its rules, and writes any frames read and reads them again. CheckBuiltInsReadBack
 * builds frames from the same bytes and sends them through every built-in format and back.
 */
#include "TemplateReadCheck.h"

#include "ExportFormats.h"
#include "TemplateExport.h"
#include "TemplateReadBack.h"

#include <algorithm>
#include <vector>

namespace {

// Given both to the exported sequence and to BuiltInTemplates, so the pause line written is the
// one the templates expect.
constexpr std::string_view ExportLine = "Waitms {ms}";

std::string CheckFrames(const std::vector<SequenceFrame>& frames)
{
    if (frames.empty() || frames.size() > SequenceMaxFrames)
        return std::to_string(frames.size()) + " frames read";
    for (const SequenceFrame& frame : frames)
        if (frame.durationMs < FrameMinDurationMs || frame.durationMs > FrameMaxDurationMs)
            return "a frame of " + std::to_string(frame.durationMs) + " ms read";
    return {};
}

// CR LF, a lone LF and a lone CR each end one line; counting starts at 1, so empty text has one
// line, and a, CR LF, b, LF gives 3.
std::size_t LinesIn(std::string_view text)
{
    std::size_t lines = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\r\n") == 0)
            ++at;
        if (text[at] == '\n' || text[at] == '\r')
            ++lines;
    }
    return lines;
}

std::string CheckReading(std::span<const ExportTemplate> chain, std::string_view text)
{
    const TemplateReading reading = ReadBackWithTemplates(chain, text);
    // A value here means the template itself cannot be read back; its text is then the reason a
    // refusal must give.
    const std::optional<std::string> note = ReadBackNote(chain);
    if (reading.ok) {
        if (note)
            return "a text is read through a template that cannot be read back";
        if (std::string fault = CheckFrames(reading.frames); !fault.empty())
            return fault;
        const TemplateExport written = ExportWithTemplates(chain, reading.frames);
        if (!written.ok)
            return "the frames read cannot be written again";
        const TemplateReading again = ReadBackWithTemplates(chain, written.text);
        if (!again.ok || again.frames != reading.frames)
            return "the frames read, written again, read back otherwise: " + TemplateReadingText(again);
        return {};
    }
    if (!reading.frames.empty())
        return "a refusal carries frames";
    if (reading.reason.empty() || reading.reason.size() > 1000)
        return "a refusal's reason of " + std::to_string(reading.reason.size()) + " bytes";
    // A refusal names no line exactly when the template has a note; a refusal of the text itself
    // names one.
    if ((reading.line == 0) != note.has_value())
        return "a refusal names no line, yet the template can be read back, or the other way round";
    if (reading.line == 0)
        return reading.column == 0 && reading.reason == *note ? std::string() : "a template's note told otherwise";
    // Columns count from 1 and may stand one past the last byte; lines may reach the count LinesIn
    // gives.
    if (reading.line < 0 || static_cast<std::size_t>(reading.line) > LinesIn(text) || reading.column < 1 ||
        static_cast<std::size_t>(reading.column) > text.size() + 1)
        return "the refusal's line " + std::to_string(reading.line) + ", column " + std::to_string(reading.column) +
               " is not in the text";
    return {};
}

// Up to 16 frames from the bytes, each of 17: the pattern's 120 LEDs from
// 15 of them, its duration from two more.
std::vector<SequenceFrame> FramesOf(std::string_view bytes)
{
    std::vector<SequenceFrame> frames;
    for (std::size_t at = 0; at + 17 <= bytes.size() && frames.size() < 16; at += 17) {
        SequenceFrame frame;
        for (std::size_t led = 0; led < frame.pattern.size(); ++led)
            frame.pattern[led] = (static_cast<unsigned char>(bytes[at + led / 8]) >> (led % 8)) & 1u;
        // Two bytes, high first, give 0 to 65 535: 0x01 and 0xF4 give 500, then held to the
        // frame's limits.
        const unsigned duration =
            static_cast<unsigned char>(bytes[at + 15]) * 256u + static_cast<unsigned char>(bytes[at + 16]);
        frame.durationMs = ClampedDurationMs(static_cast<int>(duration));
        frames.push_back(frame);
    }
    if (frames.empty())
        frames.emplace_back();
    return frames;
}

std::string CheckBuiltInsReadBack(const std::vector<SequenceFrame>& frames)
{
    Sequence sequence;
    sequence.frames = frames;
    sequence.exportLine = ExportLine;
    for (const ExportFormatName& named : ExportFormatNames) {
        const std::string text = ExportText(named.format, sequence);
        const TemplateReading reading = ReadBackWithTemplates(BuiltInTemplates(named.format, ExportLine), text);
        if (!reading.ok || reading.frames != frames)
            return std::string(named.name) + " does not read back: " + TemplateReadingText(reading);
        const std::optional<BuiltInReading> found = ReadBackBuiltIn(text, ExportLine);
        if (!found || found->format != named.format || found->frames != frames)
            return std::string(named.name) + " is not found among the built-in formats";
    }
    return {};
}

} // namespace

std::string CheckTemplateReadBytes(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // The value ExportFormatNames.size() picks the user's own template; every other value picks a
    // built-in format.
    const unsigned choice = static_cast<unsigned char>(bytes[0]) % (ExportFormatNames.size() + 1);
    std::string_view text = bytes.substr(1);
    std::vector<ExportTemplate> chain;
    if (choice < ExportFormatNames.size()) {
        chain = BuiltInTemplates(ExportFormatNames[choice].format, ExportLine);
    } else {
        // The frame block is the rest up to the first LF, any CR kept; without an LF it takes all,
        // and the text is empty.
        const std::size_t end = text.find('\n');
        const std::string_view frame = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        chain.push_back(ExportTemplate{{}, {std::string(frame)}, {}});
    }
    if (std::string fault = CheckReading(chain, text); !fault.empty())
        return fault;
    return CheckBuiltInsReadBack(FramesOf(bytes));
}
