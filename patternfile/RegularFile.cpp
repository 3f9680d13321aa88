#include "RegularFile.h"

#include "FileName.h"

#include <QDir>

#include <cerrno>

#ifdef Q_OS_WIN
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString NoSuchFileReason()
{
    return QStringLiteral("Die Datei gibt es nicht.");
}

QString NotARegularFileReason()
{
    return QStringLiteral("Das ist keine gewöhnliche Datei.");
}

#ifdef Q_OS_WIN

QString SystemErrorText(int error)
{
    return qt_error_string(error);
}

OpenedFile OpenRegularFile(const QString& path, QFile& file)
{
    // Backup semantics let a folder open too, so that it is named as what it
    // is rather than refused for want of access.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {NoSuchFileReason()};
        return {qt_error_string(static_cast<int>(error))};
    }
    // Pipes, consoles and devices are not of the disk type; a folder is, but
    // says so in its attributes.
    BY_HANDLE_FILE_INFORMATION information;
    LARGE_INTEGER size;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(handle);
        return {NotARegularFileReason()};
    }
    if (!GetFileSizeEx(handle, &size)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return {qt_error_string(static_cast<int>(error))};
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return {qt_error_string(errno)};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return {file.errorString()};
    }
    return {{}, size.QuadPart};
}

#else

QString SystemErrorText(int error)
{
    // The German locale once for the run; null where it is not installed.
    static const locale_t german = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "de_DE.UTF-8", locale_t(nullptr));
    if (german != locale_t(nullptr))
        return QString::fromUtf8(strerror_l(error, german));
    return QString::fromLocal8Bit(std::strerror(error));
}

OpenedFile OpenRegularFile(const QString& path, QFile& file)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for good.
    const int descriptor = ::open(NativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        return {error == ENOENT ? NoSuchFileReason() : SystemErrorText(error)};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return {SystemErrorText(error)};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {NotARegularFileReason()};
    }
    // A regular file never blocks; reading it as usual from here on.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags != -1)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {file.errorString()};
    }
    return {{}, static_cast<qint64>(status.st_size)};
}

#endif
