/*
 * Keeps a name that already ends in the suffix in any case: "a.led" stays as it is, while "a"
 * becomes "a.LED", marked as added.
 */
#include "SaveTarget.h"

SaveTarget SaveTargetFor(const QString& chosenName, const char* suffix)
{
    const QString ending = QString::fromLatin1(suffix);
    if (chosenName.endsWith(ending, Qt::CaseInsensitive))
        return {chosenName, false};
    return {chosenName + ending, true};
}
