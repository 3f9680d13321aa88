/*
 * Makes a folder refuse new files for as long as the object lives. As root it sets the Linux
 * immutable flag on the folder through an ioctl; otherwise it sets the permissions to 0555. The
 * destructor undoes whichever was done, and only when closing succeeded. A failure records the
 * errno text in unavailable_.
 */
#include "ClosedFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

ClosedFolder::ClosedFolder(const QString& folder)
    : folder_(folder)
{
    const bool asRoot = ::geteuid() == 0;
    closed_ = asRoot ? Immutable(true) : ::chmod(QFile::encodeName(folder_).constData(), 0555) == 0;
    if (!closed_)
        unavailable_ = QStringLiteral("the folder cannot be closed to new files: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

ClosedFolder::~ClosedFolder()
{
    if (!closed_)
        return;
    if (::geteuid() == 0)
        Immutable(false);
    else
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
}

bool ClosedFolder::Immutable(bool on) const
{
#ifdef __linux__
    const int descriptor = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    // errno is saved before close and restored after it, so the constructor's strerror reports the
    // ioctl's failure and not anything close set.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return done;
#else
    (void)on;
    errno = ENOTSUP;
    return false;
#endif
}
