/*
 * Writes a sequence's frames into a program file on disk. The program is read up to
 * ProgramMaxBytes, UpdateProgram replaces its frames, and the new text is saved through
 * WriteFileBytes. Each of the three steps fails with its own German message naming the file, and a
 * refused update writes nothing. ProgramWrittenNote words a success for a person.
 */
#include "ProgramFile.h"

#include "FileBytes.h"
#include "FileName.h"
#include "FileSave.h"
#include "ProgramUpdate.h"

#include <QLocale>

namespace {

ProgramWriteOutcome Failure(const QString& path, const QString& what, const QString& reason)
{
    return {false, QStringLiteral("Das Programm %1 %2: %3").arg(QuotedFileName(path), what, reason), false};
}

} // namespace

ProgramWriteOutcome WriteIntoProgramFile(const QString& path, const Sequence& sequence)
{
    const ReadBytesOutcome read = ReadFileBytes(path, ProgramMaxBytes);
    if (!read.ok)
        return Failure(path, QStringLiteral("kann nicht gelesen werden"), read.reason);
    const ProgramUpdate update =
        UpdateProgram(std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())),
                      sequence.frames, sequence.exportLine);
    if (!update.ok)
        return Failure(path, QStringLiteral("bleibt, wie es war"), QString::fromStdString(update.message));
    const QString reason = WriteFileBytes(path, QByteArray::fromStdString(update.text));
    if (!reason.isEmpty())
        return Failure(path, QStringLiteral("kann nicht geschrieben werden"), reason);
    return {true, {}, update.oneForOne};
}

QString ProgramWrittenNote(std::size_t frames, const QString& name, bool oneForOne)
{
    // The count uses German digit grouping, so 1 gives "1 Bild" and 1200 gives "1.200 Bilder".
    const QString count = frames == 1 ? QStringLiteral("1 Bild") : QStringLiteral("%1 Bilder").arg(QLocale(QLocale::German).toString(qulonglong{frames}));
    const QString where = oneForOne ? (frames == 1 ? QStringLiteral("an die Stelle seines Blocks")
                                                   : QStringLiteral("jedes an die Stelle seines Blocks"))
                                    : QStringLiteral("an die Stelle der Blöcke des Programms");
    return QStringLiteral("%1 in das Programm %2 geschrieben, %3.").arg(count, QuotedFileName(name), where);
}
