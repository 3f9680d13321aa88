/*
 * Carries out the command-line requests that read one file and write an export, a picture or the
 * board's program; each gives 0 or 1 as the exit status. Each first reads the file through
 * SequenceOf, which makes any readable file a Sequence and reports failures on standard error. An
 * export then resolves a built-in format or a template through ExportOf and TemplateFor, and its
 * text goes to WriteOutput. ChooseExport, ExportNames and IsCompactFormatName serve Parse's
 * checks, so the names it accepts are the ones the export can resolve.
 */
#include "ExportWithoutWindow.h"

#include "CompactExport.h"
#include "Encoding.h"
#include "ExportFormats.h"
#include "FileReading.h"
#include "OutputFile.h"
#include "PictureExport.h"
#include "ProgramFile.h"
#include "TemplateExport.h"
#include "TemplateFile.h"
#include "export/NamedTemplates.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string>

namespace {

void PrintToStandardError(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The file as a sequence, or nothing when it cannot be read; then its
// message is on standard error. What frames a program or export gave up on
// is said there too.
std::optional<Sequence> SequenceOf(const QString& path)
{
    FileRead read = ReadAnyFile(path, {});
    if (!read.ok) {
        PrintToStandardError(read.message);
        return std::nullopt;
    }
    // A program, an export or a .LEDS file arrives as a sequence, with a note of any frames given
    // up on. A pattern's byte list is decoded into the first frame of a default-constructed
    // Sequence, making it a sequence of one frame.
    if (read.as != FileRead::As::Pattern) {
        if (!read.note.isEmpty())
            PrintToStandardError(read.note);
        return std::move(read.sequence);
    }
    Sequence sequence;
    sequence.frames.front().pattern = DecodeByteList(read.byteList);
    return sequence;
}

// The template the export goes through, or nothing when it cannot be read;
// then its message is on standard error.
std::optional<ExportTemplate> TemplateFor(const ExportChoice& choice, const Sequence& sequence)
{
    switch (choice.kind) {
    case ExportChoice::Kind::SequenceTemplate:
        return TemplateOf(sequence);
    case ExportChoice::Kind::NamedTemplate:
        // The kept names are read again here, so a name removed after ChooseExport saw it is
        // reported instead of used.
        if (std::optional<ExportTemplate> kept = NamedTemplates().Named(choice.name))
            return kept;
        PrintToStandardError(QStringLiteral("Die Vorlage „%1“ ist nicht mehr gemerkt.").arg(choice.name));
        return std::nullopt;
    case ExportChoice::Kind::BuiltIn:
    case ExportChoice::Kind::TemplateFile:
        break;
    }
    // For a template file, choice.name holds the whole path that ChooseExport stored.
    TemplateReadOutcome read = ReadTemplateFile(choice.name);
    if (!read.ok) {
        PrintToStandardError(read.message);
        return std::nullopt;
    }
    return std::move(read.exportTemplate);
}

// The export, or nothing when the template cannot be read or its export
// would pass ExportMaxBytes; then its message is on standard error.
std::optional<std::string> ExportOf(const ExportChoice& choice, const Sequence& sequence, bool compact)
{
    if (choice.kind == ExportChoice::Kind::BuiltIn) {
        // Built-in formats need no template. Compact applies only to C-Array or Arduino, and the
        // flag passed says whether it is Arduino.
        if (const std::optional<ExportFormat> builtIn = ExportFormatNamed(choice.name.toStdString())) {
            if (compact && IsCompactFormatName(choice.name))
                return CompactExportText(sequence, *builtIn == ExportFormat::Arduino);
            return ExportText(*builtIn, sequence);
        }
    }
    const std::optional<ExportTemplate> exportTemplate = TemplateFor(choice, sequence);
    if (!exportTemplate)
        return std::nullopt;
    TemplateExport written = ExportWithTemplate(*exportTemplate, sequence.frames);
    // ExportWithTemplate can refuse the export, as when it would pass ExportMaxBytes; then only
    // the reason is printed and nothing is written.
    if (!written.ok) {
        PrintToStandardError(QString::fromStdString(ExportRefusalText(written)));
        return std::nullopt;
    }
    return std::move(written.text);
}

// Turns a picture writer's outcome into the exit status, with its message on standard error.
int Written(const WriteOutcome& outcome)
{
    if (outcome.ok)
        return 0;
    PrintToStandardError(outcome.message);
    return 1;
}

} // namespace

bool ChooseExport(const QString& format, const QString& wholePath, ExportChoice& choice)
{
    // The order settles ties. A template file named "JSON" still gives the built-in format, and a
    // file beats a kept template of the same name. The built-in is stored under NameOf's spelling,
    // whatever letter case was given.
    if (const std::optional<ExportFormat> builtIn = ExportFormatNamed(format.toStdString())) {
        choice = {ExportChoice::Kind::BuiltIn, QString::fromUtf8(NameOf(*builtIn))};
        return true;
    }
    if (format.compare(QLatin1String(SequenceTemplateName), Qt::CaseInsensitive) == 0) {
        choice = {ExportChoice::Kind::SequenceTemplate, QString::fromLatin1(SequenceTemplateName)};
        return true;
    }
    // wholePath is the caller's absolute form of `format`, so a relative file name is resolved
    // from the working folder.
    if (QFileInfo::exists(wholePath)) {
        choice = {ExportChoice::Kind::TemplateFile, wholePath};
        return true;
    }
    // Kept names match only in the exact letter case.
    if (NamedTemplates().Names().contains(format)) {
        choice = {ExportChoice::Kind::NamedTemplate, format};
        return true;
    }
    return false;
}

QStringList ExportNames()
{
    QStringList names;
    for (const ExportFormatName& format : ExportFormatNames)
        names.append(QString::fromUtf8(format.name));
    names.append(QString::fromLatin1(SequenceTemplateName));
    // This order is the one the wrong-use message lists: built-ins, then "Folge", then the kept
    // names.
    return names + NamedTemplates().Names();
}

bool IsCompactFormatName(const QString& format)
{
    const std::optional<ExportFormat> builtIn = ExportFormatNamed(format.toStdString());
    return builtIn && IsBoardArray(*builtIn);
}

int PrintExport(const ExportChoice& choice, const QString& path, const QString& output, bool compact)
{
    const std::optional<Sequence> sequence = SequenceOf(path);
    if (!sequence)
        return 1;
    const std::optional<std::string> text = ExportOf(choice, *sequence, compact);
    if (!text)
        return 1;
    // An empty `output` means standard output; otherwise the named file.
    return WriteOutput(*text, output, "Der Export konnte nicht ausgegeben werden.");
}

int WriteGifOf(const QString& path, const QString& gif, int scale)
{
    const std::optional<Sequence> sequence = SequenceOf(path);
    if (!sequence)
        return 1;
    return Written(WriteAnimationGif(gif, sequence->frames, scale));
}

int WritePngOf(const QString& path, const QString& png, int scale)
{
    const std::optional<Sequence> sequence = SequenceOf(path);
    if (!sequence)
        return 1;
    // Only the first frame is written, whatever the number of frames.
    return Written(WriteBoardPng(png, sequence->frames.front().pattern, scale));
}

int WriteIntoProgram(const QString& program, const QString& path)
{
    const std::optional<Sequence> sequence = SequenceOf(path);
    if (!sequence)
        return 1;
    const ProgramWriteOutcome written = WriteIntoProgramFile(program, *sequence);
    if (!written.ok) {
        PrintToStandardError(written.message);
        return 1;
    }
    // The note goes to standard error even on success, so standard output stays empty.
    PrintToStandardError(ProgramWrittenNote(sequence->frames.size(), program, written.oneForOne));
    return 0;
}
