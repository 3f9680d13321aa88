// libFuzzer target: any bytes as the whole of a pattern file.
#include "PatternFileCheck.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once for every input the process runs; a folder that cannot be made stops the run at
    // once.
    static const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(folder.errorString()));
        std::abort();
    }

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string fault = CheckPatternFileBytes(bytes, folder.path());
    // Aborting makes libFuzzer keep the input as a crash, with the fault printed just before.
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
