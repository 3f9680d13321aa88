/*
 * Turns the name chosen in the save dialog into the path to write, adding the pattern suffix only
 * when it is missing.
 */
#include "SaveTarget.h"

SaveTarget SaveTargetFor(const QString& chosenName)
{
    const QString suffix = QString::fromLatin1(PatternSuffix);
    // Example: "muster.led" stays as it is with suffixAdded false, while "muster" becomes
    // "muster.LED" with suffixAdded true.
    if (chosenName.endsWith(suffix, Qt::CaseInsensitive))
        return {chosenName, false};
    return {chosenName + suffix, true};
}
