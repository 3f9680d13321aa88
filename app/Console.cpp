/*
 * Joins the standard streams to a console where needed and writes bytes to standard output with
 * every failure counted. On Windows only streams with no usable handle are reopened on the
 * parent's console; a redirected stream is left as it is.
 */
#include "Console.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// No handle, or none usable: neither a file, a pipe nor a console.
bool Unconnected(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

} // namespace

void PrepareConsoleOutput()
{
    const bool out = Unconnected(STD_OUTPUT_HANDLE);
    const bool err = Unconnected(STD_ERROR_HANDLE);
    if ((out || err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        FILE* reopened = nullptr;
        if (out)
            freopen_s(&reopened, "CONOUT$", "w", stdout);
        if (err)
            freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
}

#else

void PrepareConsoleOutput()
{
}

#endif

int PrintToStandardOutput(std::string_view bytes, const char* failure)
{
    // The flush is checked as well, because buffered bytes may fail only when they are finally
    // written.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s\n", failure);
        return 1;
    }
    return 0;
}
