#pragma once

#include <QString>

// The file a save writes for the name chosen in the save dialog.
struct SaveTarget {
    QString path;
    // True when the suffix was added to the chosen name: the dialog then did not
    // ask about replacing the file at `path`.
    bool suffixAdded = false;
};

inline constexpr char PatternSuffix[] = ".LED";
inline constexpr char SequenceSuffix[] = ".LEDS";

// The chosen name with `suffix` added, unless it already ends in it in any
// letter case.
SaveTarget SaveTargetFor(const QString& chosenName, const char* suffix = PatternSuffix);
