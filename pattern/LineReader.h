#pragma once

#include <cstddef>
#include <string_view>

// Walks through one line of a program from left to right, for the readers
// of program lines and of pauses.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsWordChar(char c)
    {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    // Gives whether any blank was passed over.
    bool SkipBlanks()
    {
        const std::size_t start = at_;
        while (at_ < line_.size() && IsBlank(line_[at_]))
            ++at_;
        return at_ > start;
    }
    bool AtEnd() const { return at_ == line_.size(); }
    bool Sees(char c) const { return !AtEnd() && line_[at_] == c; }
    bool Take(char c)
    {
        if (!Sees(c))
            return false;
        ++at_;
        return true;
    }
    // `word` exactly, letter case included.
    bool Take(std::string_view word)
    {
        if (!line_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }
    // `word` in lower case; the line's letters in any case.
    bool TakeCaseless(std::string_view word)
    {
        if (line_.size() - at_ < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (Lower(line_[at_ + i]) != word[i])
                return false;
        at_ += word.size();
        return true;
    }
    // A word that no letter, digit or underscore continues.
    bool TakeCaselessWord(std::string_view word)
    {
        const std::size_t start = at_;
        if (TakeCaseless(word) && (AtEnd() || !IsWordChar(line_[at_])))
            return true;
        at_ = start;
        return false;
    }
    std::string_view Digits()
    {
        const std::size_t start = at_;
        while (at_ < line_.size() && IsDigit(line_[at_]))
            ++at_;
        return line_.substr(start, at_ - start);
    }
    // A comment, or nothing, runs to the end of the line. `afterBlank`: the
    // word REM needs a blank before it to stand apart from the value.
    bool AtCommentOrEnd(bool afterBlank)
    {
        if (AtEnd() || Take('\''))
            return true;
        return afterBlank && TakeCaselessWord("rem");
    }

private:
    std::string_view line_;
    std::size_t at_ = 0;
};
