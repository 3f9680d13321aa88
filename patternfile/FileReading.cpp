/*
 * Opens any file the program can read. A name judged a sequence file goes to the sequence reader.
 * Otherwise the bytes are read up to ProgramMaxBytes and tried first as a pattern file. When that
 * gives a note or the file exceeds FileMaxBytes, they are tried as a program or export through
 * ReadProgramOrExport. The FileRead's kind tells which reader won; a frame read that fails at a
 * line reports its own message, while any other text falls back to the pattern reader's outcome.
 */
#include "FileReading.h"

#include "FileBytes.h"
#include "FileName.h"
#include "PatternFile.h"
#include "ProgramOrExport.h"
#include "SequenceFile.h"

#include <string>

namespace {

FileRead AsPattern(ReadOutcome read)
{
    FileRead file;
    // The kind stays at FileRead's default; only the pattern reader's fields are taken over.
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
    // A program may be larger than a pattern file; a text that is none is
    // held to a pattern file's limit.
    const ReadBytesOutcome read = ReadFileBytes(path, ProgramMaxBytes);
    const ReadBytesOutcome tooLarge{false, {}, TooLargeReason()};
    if (!read.ok)
        return AsPattern(PatternFileOf(path, read.reason == TooLargeReason(ProgramMaxBytes) ? tooLarge : read));
    const bool large = read.bytes.size() > FileMaxBytes;
    ReadOutcome pattern = PatternFileOf(path, read);
    // A file that looks like a pattern file is one, whatever its name.
    if (pattern.note.isEmpty() && !large)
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
    // Only a failure tied to a line reports the frame reader's message; any other failure falls
    // back to the pattern reader.
    if (frames.failedLine != 0) {
        FileRead file;
        file.as = FileRead::As::Frames;
        file.message = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                           .arg(QuotedFileName(path), QString::fromStdString(frames.message));
        return file;
    }
    return AsPattern(large ? PatternFileOf(path, tooLarge) : std::move(pattern));
}

QStringList ProgramFileSuffixes()
{
    return {QStringLiteral(".bas"), QStringLiteral(".txt"), QStringLiteral(".h"),
            QStringLiteral(".ino"), QStringLiteral(".py"),  QStringLiteral(".json")};
}

bool IsProgramFileName(const QString& path)
{
    // Case is ignored, so "SKETCH.INO" counts as a program file.
    for (const QString& suffix : ProgramFileSuffixes()) {
        if (path.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
