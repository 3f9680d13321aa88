#pragma once

#include "Encoding.h"
#include "ProgramLines.h"

#include <QString>

#include <utility>

// The byte list (List1) that a create or load fills and a save writes, and
// the pattern the program lines on the panel were last written from.
class WrittenLines {
public:
    const ByteList& List1() const { return list1_; }
    const LedPattern& From() const { return from_; }

    void SetByteList(ByteList list) { list1_ = std::move(list); }
    // Whether the byte list still describes `pattern`, so a save may write it.
    bool Describes(const LedPattern& pattern) const { return DecodeByteList(list1_) == pattern; }
    // The lines of `pattern`, now the ones on the panel.
    QString WriteFrom(const LedPattern& pattern)
    {
        from_ = pattern;
        return QString::fromStdString(BuildProgramLines(pattern));
    }
    // The byte list made anew from `pattern`, and its lines.
    QString Create(const LedPattern& pattern)
    {
        list1_ = EncodePattern(pattern).byteList;
        return WriteFrom(pattern);
    }
    // No byte list, and the panel's one blank.
    QString Clear()
    {
        list1_.clear();
        from_ = LedPattern{};
        return QStringLiteral(" ");
    }

private:
    ByteList list1_;
    LedPattern from_{};
};
