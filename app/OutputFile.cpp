/*
 * Sends the text to standard output when no output path is given; otherwise writes it with
 * WriteFileBytes, whose empty reason means success, and prints any failure with the quoted path on
 * standard error.
 */
#include "OutputFile.h"

#include "Console.h"
#include "FileName.h"
#include "FileSave.h"

#include <cstdio>

int WriteOutput(std::string_view text, const QString& output, const char* failure)
{
    if (output.isEmpty())
        return PrintToStandardOutput(text, failure);
    const QString reason =
        WriteFileBytes(output, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (reason.isEmpty())
        return 0;
    const QString message =
        QStringLiteral("Die Ausgabe %1 kann nicht geschrieben werden: %2").arg(QuotedFileName(output), reason);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}
