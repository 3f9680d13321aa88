#include "ExportWithoutWindow.h"

#include "CompactExport.h"
#include "Console.h"
#include "Encoding.h"
#include "ExportFormats.h"
#include "PatternFile.h"
#include "PictureExport.h"
#include "SequenceFile.h"
#include "TemplateExport.h"
#include "TemplateFile.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

void PrintToStandardError(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The file as a sequence, or nothing when it cannot be read; then its
// message is on standard error.
std::optional<Sequence> SequenceOf(const QString& path)
{
    if (IsSequenceFileName(path)) {
        SequenceReadOutcome read = ReadSequenceFile(path);
        if (!read.ok) {
            PrintToStandardError(read.message);
            return std::nullopt;
        }
        return std::move(read.sequence);
    }
    const ReadOutcome read = ReadPatternFile(path);
    if (!read.ok) {
        PrintToStandardError(read.message);
        return std::nullopt;
    }
    Sequence sequence;
    sequence.frames.front().pattern = DecodeByteList(read.byteList);
    return sequence;
}

// The export, or nothing when the template cannot be read or its export
// would pass ExportMaxBytes; then its message is on standard error.
std::optional<std::string> ExportOf(const QString& format, const Sequence& sequence, bool compact)
{
    if (const std::optional<ExportFormat> builtIn = ExportFormatNamed(format.toStdString())) {
        if (compact && IsCompactFormatName(format))
            return CompactExportText(sequence, *builtIn == ExportFormat::Arduino);
        return ExportText(*builtIn, sequence);
    }
    const TemplateReadOutcome read = ReadTemplateFile(format);
    if (!read.ok) {
        PrintToStandardError(read.message);
        return std::nullopt;
    }
    TemplateExport written = ExportWithTemplate(read.exportTemplate, sequence.frames);
    if (!written.ok) {
        PrintToStandardError(QString::fromStdString(ExportRefusalText(written)));
        return std::nullopt;
    }
    return std::move(written.text);
}

int Written(const WriteOutcome& outcome)
{
    if (outcome.ok)
        return 0;
    PrintToStandardError(outcome.message);
    return 1;
}

} // namespace

bool IsExportFormatName(const QString& format)
{
    return ExportFormatNamed(format.toStdString()).has_value();
}

bool IsCompactFormatName(const QString& format)
{
    const std::optional<ExportFormat> builtIn = ExportFormatNamed(format.toStdString());
    return builtIn == ExportFormat::CArray || builtIn == ExportFormat::Arduino;
}

int PrintExport(const QString& format, const QString& path, bool compact)
{
    const std::optional<Sequence> sequence = SequenceOf(path);
    if (!sequence)
        return 1;
    const std::optional<std::string> text = ExportOf(format, *sequence, compact);
    if (!text)
        return 1;
    return PrintToStandardOutput(*text, "Der Export konnte nicht ausgegeben werden.");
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
    return Written(WriteBoardPng(png, sequence->frames.front().pattern, scale));
}
