#include "PartialSave.h"

#ifdef Q_OS_WIN

// Windows saves through QSaveFile, whose file beside the target is its own.
void RemovePartialSave() {}

#else

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prefix = ".zelvan-save-";
constexpr std::string_view Suffix = ".part";
// Another save's clean-up takes at most a moment to let go of a new file.
constexpr int Attempts = 8;

// Paths of the partial files being written, for a signal handler to remove.
// A slot is taken (Free to Filling), filled, and only then marked Kept, so
// that the handler never reads a path half written.
enum SlotState : int { Free, Filling, Kept };
constexpr std::size_t SlotCount = 16;
constexpr std::size_t LongestPath = 4096;

struct Slot {
    std::atomic<int> state{Free};
    char path[LongestPath];
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only read lock-free atomics");

std::array<Slot, SlotCount> kept;

int Keep(const QByteArray& path)
{
    if (static_cast<std::size_t>(path.size()) >= LongestPath)
        return -1;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        int expected = Free;
        if (!kept[index].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(kept[index].path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        kept[index].state.store(Kept, std::memory_order_release);
        return static_cast<int>(index);
    }
    return -1;
}

bool IsPartialName(std::string_view name)
{
    return name.size() > Prefix.size() + Suffix.size() && name.starts_with(Prefix) && name.ends_with(Suffix);
}

int Lock(int descriptor, int operation)
{
    int result;
    do
        result = ::flock(descriptor, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// Removes the entry `name` of the folder when it is a regular file that no
// one holds locked. Its status is looked at before it is opened, so that no
// device is ever opened, and compared after, so that what is removed is what
// was found unlocked.
void RemoveWhenLeft(int folder, const char* name)
{
    struct stat found {};
    if (::fstatat(folder, name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode))
        return;
    const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat opened {};
    if (Lock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &opened) == 0
        && S_ISREG(opened.st_mode) && opened.st_nlink > 0 && opened.st_dev == found.st_dev
        && opened.st_ino == found.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(descriptor);
}

} // namespace

PartialSave CreatePartialSave(const QByteArray& folder)
{
    // A file found by another save's clean-up before it was locked here may
    // have been removed in between: it has no name left, and another is made.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QByteArray path = folder + '/' + QByteArray(Prefix.data(), Prefix.size()) + "XXXXXX"
            + QByteArray(Suffix.data(), Suffix.size());
        const int descriptor = ::mkostemps(path.data(), static_cast<int>(Suffix.size()), O_CLOEXEC);
        if (descriptor < 0)
            return {-1, errno, {}, -1};
        struct stat status {};
        if (Lock(descriptor, LOCK_EX) != 0 || ::fstat(descriptor, &status) != 0) {
            const int error = errno;
            ::unlink(path.constData());
            ::close(descriptor);
            return {-1, error, {}, -1};
        }
        if (status.st_nlink > 0)
            return {descriptor, 0, path, Keep(path)};
        ::close(descriptor);
    }
    return {-1, EAGAIN, {}, -1};
}

void ForgetPartialSave(PartialSave& partial)
{
    if (partial.slot >= 0)
        kept[static_cast<std::size_t>(partial.slot)].state.store(Free, std::memory_order_release);
    partial.slot = -1;
    partial.path.clear();
}

void RemoveLeftPartialSaves(const QByteArray& folder)
{
    DIR* entries = ::opendir(folder.constData());
    if (entries == nullptr)
        return;
    const int descriptor = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries))
        if (IsPartialName(entry->d_name))
            RemoveWhenLeft(descriptor, entry->d_name);
    ::closedir(entries);
}

void RemovePartialSave()
{
    for (Slot& slot : kept)
        if (slot.state.load(std::memory_order_acquire) == Kept)
            ::unlink(slot.path);
}

#endif
