#include "FileSave.h"

#include "FileName.h"
#include "RegularFile.h"

#include <QSaveFile>

#ifdef Q_OS_WIN

// Windows lets no one change a folder's files while barring new ones in the
// usual way, so the file beside and the rename are all there is.
FileSave::FileSave(const QString& path)
    : path_(path)
{
}

FileSave::~FileSave() = default;

QString FileSave::Open()
{
    saveFile_ = std::make_unique<QSaveFile>(path_);
    if (!saveFile_->open(QIODevice::WriteOnly))
        return saveFile_->errorString();
    return {};
}

QIODevice& FileSave::Device()
{
    return *saveFile_;
}

QString FileSave::WriteFailure() const
{
    return saveFile_->error() == QFileDevice::NoError ? QString() : saveFile_->errorString();
}

QString FileSave::Commit()
{
    // The bytes may wait in a buffer; commit() alone would not notice that
    // writing them failed.
    if (!saveFile_->flush() || saveFile_->error() != QFileDevice::NoError || !saveFile_->commit())
        return saveFile_->errorString();
    return {};
}

bool SavesInPlace(const QString&)
{
    return false;
}

#else

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes straight to a descriptor and keeps the first error's number. A
// short write is carried on, so that the full disk that follows it is named.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor)
        : descriptor_(descriptor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int Error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size && error_ == 0) {
            const ssize_t put = ::write(descriptor_, data + written, static_cast<size_t>(size - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                error_ = put < 0 ? errno : ENOSPC;
            else
                written += put;
        }
        return error_ == 0 ? written : -1;
    }

private:
    int descriptor_;
    int error_ = 0;
};

// The folder refuses a new file to this user; the file itself may still be
// writable.
bool TakesNoNewFile(int error)
{
    return error == EACCES || error == EPERM;
}

QByteArray FolderOf(const QByteArray& native)
{
    const qsizetype slash = native.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
}

// A link is followed, so that the file it names is saved and the link stays;
// also one to a file not yet there, which the save makes. Followed hop by
// hop as the system does, each relative link from its own folder; a loop
// ends at a link, which stat() then refuses.
QByteArray FinalPath(const QByteArray& native)
{
    // As many hops as Linux follows before it gives up.
    constexpr int MostHops = 40;
    QByteArray path = native;
    for (int hop = 0; hop < MostHops; ++hop) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length <= 0 || length == target.size())
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    return path;
}

// Makes sure `size` bytes from the start fit, touching none of the file's
// bytes; 0 or the error's number.
int Reserve(int descriptor, off_t oldSize, off_t size)
{
#ifdef __linux__
    if (::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
#endif
    // Where blocks cannot be reserved beyond the end, the file grows by
    // zeros after its old bytes; they are cut off again on failure.
    if (size <= oldSize)
        return 0;
    const int error = ::posix_fallocate(descriptor, oldSize, size - oldSize);
    if (error != 0 && ::ftruncate(descriptor, oldSize) != 0)
        return errno;
    return error;
}

int WriteAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::pwrite(descriptor, bytes.constData() + written, static_cast<size_t>(bytes.size() - written),
                                     static_cast<off_t>(written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? errno : ENOSPC;
        written += put;
    }
    return 0;
}

} // namespace

FileSave::FileSave(const QString& path)
    : path_(path), native_(FinalPath(NativeFileName(path)))
{
}

FileSave::~FileSave()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QString FileSave::Open()
{
    if (const QString refusal = NotATargetReason(); !refusal.isEmpty())
        return refusal;
    // The path as the user gave it where no link was followed, so that a
    // name the system keeps in bytes Qt would not read back stays the same.
    auto file = std::make_unique<QSaveFile>(native_ == NativeFileName(path_) ? path_ : QFile::decodeName(native_));
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) {
        // Qt names the commonest reasons in English only.
        const int error = errno;
        struct stat status {};
        if (TakesNoNewFile(error) && ::stat(native_.constData(), &status) == 0)
            return OpenInPlace();
        return error != 0 ? SystemErrorText(error) : file->errorString();
    }
    // Qt would let the owner write a read-only file from now on.
    struct stat status {};
    if (::stat(native_.constData(), &status) == 0 && ::fchmod(file->handle(), status.st_mode & 07777) != 0)
        return SystemErrorText(errno);
    // Written past Qt's buffer, so that a failed write keeps the system's
    // reason; the file stays Qt's to sync and put in place.
    beside_ = std::make_unique<DescriptorDevice>(file->handle());
    saveFile_ = std::move(file);
    return {};
}

QString FileSave::NotATargetReason() const
{
    struct stat status {};
    if (::stat(native_.constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? QString() : NotARegularFileReason();
    // Not there yet is where a save makes its file; anything else (a loop of
    // links, a name too long, a file on the way) is the reason.
    return errno == ENOENT ? QString() : SystemErrorText(errno);
}

QString FileSave::OpenInPlace()
{
    // Opened at once, so that a file the user may not write is refused
    // before any work; nothing is cut off yet.
    descriptor_ = ::open(native_.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor_ < 0)
        return SystemErrorText(errno);
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        return SystemErrorText(errno);
    if (!S_ISREG(status.st_mode))
        return NotARegularFileReason();
    inPlace_ = true;
    buffer_.open(QIODevice::WriteOnly);
    return {};
}

QIODevice& FileSave::Device()
{
    if (inPlace_)
        return buffer_;
    return *beside_;
}

QString FileSave::WriteFailure() const
{
    const int error = inPlace_ || !beside_ ? 0 : static_cast<const DescriptorDevice&>(*beside_).Error();
    return error == 0 ? QString() : SystemErrorText(error);
}

QString FileSave::Commit()
{
    if (!inPlace_)
        return CommitBeside();
    const QString reason = CommitInPlace();
    ::close(descriptor_);
    descriptor_ = -1;
    return reason;
}

QString FileSave::CommitBeside()
{
    if (const QString failure = WriteFailure(); !failure.isEmpty())
        return failure;
    // A FIFO or device put at the path while the bytes were written is not
    // replaced either.
    if (const QString refusal = NotATargetReason(); !refusal.isEmpty())
        return refusal;
    // Synced to the disk before it takes the old file's place.
    errno = 0;
    if (!saveFile_->commit())
        return errno != 0 ? SystemErrorText(errno) : saveFile_->errorString();
    return {};
}

QString FileSave::CommitInPlace()
{
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        return SystemErrorText(errno);
    const off_t size = static_cast<off_t>(held_.size());
    if (const int error = Reserve(descriptor_, status.st_size, size); error != 0)
        return SystemErrorText(error);
    if (const int error = WriteAll(descriptor_, held_); error != 0)
        return SystemErrorText(error);
    if (::ftruncate(descriptor_, size) != 0 || ::fsync(descriptor_) != 0)
        return SystemErrorText(errno);
    return {};
}

bool SavesInPlace(const QString& path)
{
    const QByteArray native = FinalPath(NativeFileName(path));
    struct stat status {};
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode)
        && ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0
        && ::faccessat(AT_FDCWD, FolderOf(native).constData(), W_OK | X_OK, AT_EACCESS) != 0 && TakesNoNewFile(errno);
}

#endif

QString WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    FileSave save(path);
    if (QString reason = save.Open(); !reason.isEmpty())
        return reason;
    // A failed write is the device's to name, in Commit.
    save.Device().write(bytes);
    return save.Commit();
}
