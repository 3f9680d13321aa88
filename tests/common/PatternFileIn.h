#pragma once

#include "Encoding.h"
#include "LedPattern.h"
#include "PatternFile.h"

#include <QString>
#include <QTemporaryDir>

// The file `name` in `folder`, holding `pattern` as a save writes it, and
// its path; a test that cannot write it stops at once.
inline QString PatternFileIn(const QTemporaryDir& folder, const QString& name, const LedPattern& pattern)
{
    const QString path = folder.filePath(name);
    if (!WritePatternFile(path, EncodePattern(pattern).byteList).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
