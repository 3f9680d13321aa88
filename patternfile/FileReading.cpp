#include "FileReading.h"

#include "FileName.h"
#include "PatternFile.h"
#include "ProgramOrExport.h"
#include "SequenceFile.h"

#include <string>

namespace {

FileRead AsPattern(ReadOutcome read)
{
    FileRead file;
    file.ok = read.ok;
    file.message = std::move(read.message);
    file.byteList = std::move(read.byteList);
    file.note = std::move(read.note);
    return file;
}

// The lines as one text again: the readers of frames look at lines alone.
std::string Joined(const ByteList& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace

FileRead ReadAnyFile(const QString& path, std::string_view exportLine)
{
    if (IsSequenceFileName(path)) {
        SequenceReadOutcome read = ReadSequenceFile(path);
        FileRead file;
        file.as = FileRead::As::Sequence;
        file.ok = read.ok;
        file.message = std::move(read.message);
        file.sequence = std::move(read.sequence);
        return file;
    }
    ReadOutcome pattern = ReadPatternFile(path);
    // A file that looks like a pattern file is one, whatever its name.
    if (!pattern.ok || pattern.note.isEmpty())
        return AsPattern(std::move(pattern));
    ProgramOrExport frames = ReadProgramOrExport(Joined(pattern.byteList), exportLine);
    if (frames.ok) {
        FileRead file;
        file.as = FileRead::As::Frames;
        file.ok = true;
        file.sequence.frames = std::move(frames.frames);
        file.sequence.exportLine = std::move(frames.exportLine);
        if (!frames.note.empty())
            file.note = VisibleFileName(path) + QStringLiteral(": ") + QString::fromStdString(frames.note);
        return file;
    }
    if (frames.failedLine != 0) {
        FileRead file;
        file.as = FileRead::As::Frames;
        file.message = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                           .arg(QuotedFileName(path), QString::fromStdString(frames.message));
        return file;
    }
    return AsPattern(std::move(pattern));
}

QStringList ProgramFileSuffixes()
{
    return {QStringLiteral(".bas"), QStringLiteral(".txt"), QStringLiteral(".h"),
            QStringLiteral(".ino"), QStringLiteral(".py"),  QStringLiteral(".json")};
}

bool IsProgramFileName(const QString& path)
{
    for (const QString& suffix : ProgramFileSuffixes()) {
        if (path.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
