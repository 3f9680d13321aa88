/*
 * The constructor turns the export line into a regular expression once. Read tries a line against
 * that expression before the fixed Waitms, Wait and Delay forms and the call forms, so a matching
 * export line wins over them.
 */
#include "ReferencePause.h"

#include "Sequence.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

namespace {

// The tail shared by every form. REM needs a blank before it and no letter, digit or underscore
// after it.
const std::string Tail = "([ \t]*|[ \t]*('|#|//).*|[ \t]+[rR][eE][mM]([^A-Za-z0-9_].*)?)";

// Digits as milliseconds in units of `unitMs`, within the frame's limits.
int Duration(std::string digits, int unitMs)
{
    // Seven or more significant digits give FrameMaxDurationMs at once. Otherwise the product fits
    // long long, and the min comes before the narrowing cast; Wait 5 gives 5 × 1000 ms before
    // ClampedDurationMs.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 6)
        return FrameMaxDurationMs;
    const long long ms = (digits.empty() ? 0LL : std::stoll(digits)) * unitMs;
    return ClampedDurationMs(static_cast<int>(std::min<long long>(ms, FrameMaxDurationMs)));
}

std::string WithoutZeros(std::string digits)
{
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

} // namespace

ReferencePauses::ReferencePauses(const std::string& exportLine)
{
    std::string trimmed = exportLine;
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
    std::string pattern = "[ \t]*";
    // "{ms}" is the only placeholder that captures, so group k is the k-th "{ms}" and Tail's
    // groups come after all of them. (?![0-9]) keeps two placeholders from sharing one run of
    // digits. "Warte {ms} ms" gives [ \t]*Warte[ \t]+([0-9]+)(?![0-9])[ \t]+ms followed by Tail.
    for (std::size_t at = 0; at < trimmed.size();) {
        if (trimmed.compare(at, 4, "{ms}") == 0) {
            pattern += "([0-9]+)(?![0-9])";
            ++durations_;
            at += 4;
        } else if (trimmed.compare(at, 3, "{n}") == 0) {
            pattern += "[0-9]+(?![0-9])";
            at += 3;
        } else if (trimmed[at] == ' ' || trimmed[at] == '\t') {
            pattern += "[ \t]+";
            at = trimmed.find_first_not_of(" \t", at);
        } else {
            if (std::string("^$\\.*+?()[]{}|").find(trimmed[at]) != std::string::npos)
                pattern += '\\';
            pattern += trimmed[at++];
        }
    }
    if (durations_ > 0)
        exportLine_.emplace(pattern + Tail, std::regex::ECMAScript);
}

std::optional<ReferencePauseReading> ReferencePauses::Read(const std::string& line) const
{
    std::smatch match;
    if (exportLine_ && std::regex_match(line, match, *exportLine_)) {
        bool same = true;
        // Every "{ms}" must give the same number up to leading zeros, so "050" and "50" agree;
        // otherwise the line falls through to the fixed forms.
        for (int group = 2; group <= durations_; ++group)
            same = same && WithoutZeros(match[group].str()) == WithoutZeros(match[1].str());
        if (same)
            return ReferencePauseReading{PauseForm::ExportLine, Duration(match[1].str(), 1)};
    }

    static const std::regex basic("[ \t]*(waitms|wait|delay)[ \t]+([0-9]+)" + Tail,
                                  std::regex::ECMAScript | std::regex::icase);
    static const std::regex call("[ \t]*(delay|(u?time\\.)?sleep_ms)[ \t]*\\([ \t]*([0-9]+)[ \t]*\\)[ \t]*;?" + Tail,
                                 std::regex::ECMAScript);
    if (std::regex_match(line, match, basic)) {
        std::string keyword = match[1].str();
        for (char& c : keyword)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const PauseForm form = keyword == "waitms" ? PauseForm::Waitms : keyword == "wait" ? PauseForm::Wait
                                                                                            : PauseForm::Delay;
        return ReferencePauseReading{form, Duration(match[2].str(), form == PauseForm::Wait ? 1000 : 1)};
    }
    // call is case-sensitive: only a lowercase "delay" reads as DelayCall, and every sleep_ms
    // spelling reads as SleepMs.
    if (std::regex_match(line, match, call))
        return ReferencePauseReading{match[1].str() == "delay" ? PauseForm::DelayCall : PauseForm::SleepMs,
                                     Duration(match[3].str(), 1)};
    return std::nullopt;
}
