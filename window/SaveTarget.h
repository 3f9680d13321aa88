#pragma once

#include <QString>

// The file a save writes for the name chosen in the save dialog.
struct SaveTarget {
    QString path;
    // True when ".LED" was added to the chosen name: the dialog then did not
    // ask about replacing the file at `path`.
    bool suffixAdded = false;
};

inline constexpr char PatternSuffix[] = ".LED";

// The chosen name with ".LED" added, unless it already ends in ".LED" in any
// letter case.
SaveTarget SaveTargetFor(const QString& chosenName);
