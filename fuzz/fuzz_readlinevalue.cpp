// libFuzzer target: any bytes as one byte-list entry.
#include "LineValueCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built with the size, so zero bytes inside stay part of the entry.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string fault = CheckLineValue(text);
    if (!fault.empty()) {
        // Printed before aborting, so the crash report carries the fault.
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
