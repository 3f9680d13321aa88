/*
 * Mounts a small tmpfs of the given size on a temporary folder inside a private mount namespace,
 * so a test can fill it up and watch writes fail. Success is kept in mounted_ and the reason for
 * any failure in unavailable_. The namespace is entered once per process and never left, and the
 * destructor detaches the mount.
 */
#include "FullDevice.h"

#include <QFile>

#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

#ifdef __linux__
QString SystemReason(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Once per process: leave the machine's mount namespace, and keep the mounts
// made from then on from reaching back into it.
QString EnterPrivateMounts()
{
    // The static lambda runs only once, so every later device reuses the first outcome, success or
    // failure.
    static const QString failure = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return SystemReason("no mount namespace of its own");
        // A recursive private remount of / keeps the tmpfs mounted below from reaching the
        // machine's own namespace.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return SystemReason("mounts cannot be made private");
        return QString();
    }();
    return failure;
}
#endif

} // namespace

FullDevice::FullDevice(qint64 bytes)
    : bytes_(bytes)
{
    if (!mountPoint_.isValid()) {
        unavailable_ = QStringLiteral("no folder to mount on: ") + mountPoint_.errorString();
        return;
    }
#ifdef __linux__
    unavailable_ = EnterPrivateMounts();
    if (!unavailable_.isEmpty())
        return;
    const QByteArray target = QFile::encodeName(mountPoint_.path());
    const QByteArray options = "size=" + QByteArray::number(bytes_) + ",mode=0700";
    if (::mount("zelvan-full", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) != 0) {
        unavailable_ = SystemReason("no small file system can be mounted");
        return;
    }
    mounted_ = true;
#else
    unavailable_ = QStringLiteral("only Linux mounts a file system for one process");
#endif
}

FullDevice::~FullDevice()
{
#ifdef __linux__
    if (mounted_)
        ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
#endif
}

bool FullDevice::FillUp() const
{
    QFile filler(FilePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The loop writes until a block falls short or one block past capacity. With bytes_ 8192 it
    // tries three blocks, 12288 bytes.
    const QByteArray block(4096, 'f');
    // More than the file system holds never fits.
    for (qint64 written = 0; written <= bytes_; written += block.size())
        if (filler.write(block) != block.size())
            break;
    filler.close();

    // Full means that a new file cannot take a single byte.
    QFile probe(FilePath(QStringLiteral("probe")));
    // Full only if a new file cannot be opened or cannot take one byte. The probe is removed
    // either way.
    const bool full = !probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || probe.write("p", 1) != 1;
    probe.remove();
    return full;
}
