#include "QtOptionFiles.h"

#include "FileBytes.h"
#include "FileName.h"
#include "QtOptions.h"
#include "RegularFile.h"

#include <QFile>

#include <cstring>

namespace {

// Empty for a regular file of at most FileMaxBytes; else the reason.
QString FileFault(const QString& path)
{
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return opened.failure;
    return opened.size > FileMaxBytes ? TooLargeReason() : QString();
}

} // namespace

QString QtOptionFilesFault(int argc, const char* const* argv)
{
    for (int at = 1; at + 1 < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const QtOption* option = QtOptionOf(argv[at]);
        if (option == nullptr || option->value == nullptr)
            continue;
        const QString path = FileNameFromNative(QByteArray(argv[++at]));
        if (!option->readsFile)
            continue;
        if (const QString fault = FileFault(path); !fault.isEmpty())
            return QStringLiteral("Die Datei %1 zu -%2 wird nicht gelesen: %3")
                .arg(QuotedFileName(path), QLatin1String(option->name), fault);
    }
    return {};
}
