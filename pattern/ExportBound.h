#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

// How far an export goes. A whole export stops at ExportMaxBytes: a template
// of its own can ask for far more than any board program holds, and would
// fill the disk or the memory first. A preview takes only the start that it
// shows.

inline constexpr std::size_t ExportMaxBytes = std::size_t{256} * 1024 * 1024;

// A size as a person reads it: "256 MiB", "4 KiB", "100 Byte".
std::string SizeText(std::size_t bytes);

// Why an export larger than `mostBytes` is not written, in German.
std::string ExportTooLargeText(std::size_t mostBytes = ExportMaxBytes);

// The start of an export: at most so many lines and bytes of it, and
// whether more would have followed.
struct ExportStart {
    std::string text;
    bool cut = false;

    bool operator==(const ExportStart&) const = default;
};

// Text written up to `mostLines` line ends (LF) and `mostBytes` bytes; past
// either it keeps nothing more and says it was cut. A cut by bytes never
// parts the bytes of a UTF-8 character. Done once cut or once `stop` is
// asked, so that a writer can end early.
class TextStart {
public:
    TextStart(std::size_t mostLines, std::size_t mostBytes, std::stop_token stop = {});

    TextStart& operator+=(std::string_view piece);
    TextStart& operator+=(char c) { return *this += std::string_view(&c, 1); }

    bool Done() const { return start_.cut || stop_.stop_requested(); }
    ExportStart Taken() && { return std::move(start_); }

private:
    std::size_t linesLeft_;
    std::size_t mostBytes_;
    std::stop_token stop_;
    ExportStart start_;
};

// The start of a whole text, as TextStart keeps it.
ExportStart StartOf(std::string_view text, std::size_t mostLines, std::size_t mostBytes);
