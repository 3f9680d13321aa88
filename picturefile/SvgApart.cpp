/*
 * Draws an SVG document in a forked child process and brings back a grey image through a pipe. The
 * child decodes the document with QImageReader and scales it down to fit `most`. It converts the
 * result to grey and writes a fixed Header followed by one byte per pixel, then leaves through
 * _exit. Meanwhile the parent polls the pipe every LookEveryMs and copies the child's CPU clock
 * into `work`. It kills the child when the work is stopped, when the child has used no CPU time
 * for MostIdle, or when the output grows past what `most` allows. Received checks the collected
 * bytes against the header before it builds the image.
 */
#include "SvgApart.h"

#include "PictureImport.h"

#include <QBuffer>
#include <QImageReader>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// How often the waiting side looks at the work and the child's time.
constexpr int LookEveryMs = 20;

// A child that spends no processor time at all for this long waits on
// something it never gets (a lock another thread held as it was made): it
// is stopped as if out of time.
constexpr auto MostIdle = std::chrono::seconds(10);

// What the child writes: its result, the width and height, then a byte of
// grey for each pixel.
struct Header {
    // Stored as a 32-bit integer, like width and height, so the header has one fixed size on both
    // ends of the pipe.
    std::int32_t result;
    std::int32_t width;
    std::int32_t height;
};

// Loops until every byte is written and retries after a signal interrupts the write. Any other
// failure, or a write of zero bytes, gives false, so the child exits with status 1 and the parent
// discards what it got.
bool WriteAll(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// In the child: draws, writes, and ends without running anything of the
// program's end (its objects belong to the parent).
[[noreturn]] void DrawInChild(const QByteArray& document, QSize most, qint64 mostDecodedBytes, int fd)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    // Only the declared size is read here, without drawing; an invalid size leaves the header at
    // Unreadable with no pixels.
    QSize size = reader.size();
    Header header{static_cast<std::int32_t>(SvgDrawn::Result::Unreadable), 0, 0};
    GreyImage grey;
    if (reader.canRead() && size.isValid()) {
        if (size.width() > most.width() || size.height() > most.height()) {
            // Example: a 4000x1000 document with `most` at 800x800 becomes 800x200. expandedTo
            // keeps a very thin shape at least one pixel in each direction.
            size = size.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(size);
        }
        // Checked before read(), so a document over the limit is never decoded. The product is
        // formed in 64 bits; 800x800 needs 2,560,000 bytes at four bytes a pixel.
        if (qint64{size.width()} * size.height() * 4 > mostDecodedBytes) {
            header.result = static_cast<std::int32_t>(SvgDrawn::Result::TooLarge);
        } else if (const QImage image = reader.read(); !image.isNull()) {
            grey = GreyOf(image);
            header = {static_cast<std::int32_t>(SvgDrawn::Result::Picture), grey.width, grey.height};
        }
    }
    // The header comes first, then the pixels. For Unreadable or TooLarge, grey is empty, so only
    // the header goes out.
    const bool written = WriteAll(fd, reinterpret_cast<const char*>(&header), sizeof header) &&
                         WriteAll(fd, reinterpret_cast<const char*>(grey.pixels.data()), grey.pixels.size());
    ::_exit(written ? 0 : 1);
}

// Returns the CPU time in milliseconds, built from seconds and nanoseconds. If the clock cannot be
// read it returns `last`, so the caller sees no progress and counts the time as idle.
long CpuMs(clockid_t clock, long last)
{
    timespec spent{};
    if (::clock_gettime(clock, &spent) != 0)
        return last;
    return static_cast<long>(spent.tv_sec) * 1000 + spent.tv_nsec / 1000000;
}

// Rebuilds the result from the pipe's bytes. Anything too short, any other result, or a size
// outside `most` yields the default Unreadable, and so does a length that does not match exactly.
// A 3x2 picture needs 12 + 6 = 18 bytes.
SvgDrawn Received(const QByteArray& bytes, QSize most)
{
    Header header{};
    if (bytes.size() < static_cast<qsizetype>(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto result = static_cast<SvgDrawn::Result>(header.result);
    // TooLarge carries no pixels, so it returns before the size checks.
    if (result == SvgDrawn::Result::TooLarge)
        return {result, {}};
    if (result != SvgDrawn::Result::Picture || header.width <= 0 || header.height <= 0 ||
        header.width > most.width() || header.height > most.height() ||
        bytes.size() != static_cast<qsizetype>(sizeof header) + qsizetype{header.width} * header.height)
        return {};
    GreyImage image{header.width, header.height, {}};
    image.pixels.assign(bytes.constData() + sizeof header, bytes.constData() + bytes.size());
    return {result, std::move(image)};
}

} // namespace

SvgDrawn DrawSvgApart(const QByteArray& document, QSize most, qint64 mostDecodedBytes, PictureWork& work)
{
    int fds[2];
    // O_CLOEXEC keeps both ends from being inherited by any program this process later executes.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    // The child keeps only the write end and never returns from DrawInChild.
    if (child == 0) {
        ::close(fds[0]);
        DrawInChild(document, most, mostDecodedBytes, fds[1]);
    }
    ::close(fds[1]);
    // The parent closed its write end just above, so read sees end of file once the child has
    // exited. A failed fork gives Unreadable.
    if (child < 0) {
        ::close(fds[0]);
        return {};
    }

    clockid_t childClock{};
    // Without a CPU clock, `timed` stays false and lastBusy never moves, so the child is stopped
    // after MostIdle of wall-clock time.
    const bool timed = ::clock_getcpuclockid(child, &childClock) == 0;
    long spentMs = 0;
    auto lastBusy = std::chrono::steady_clock::now();
    // The header and a byte a pixel, and no more.
    const qsizetype mostBytes = static_cast<qsizetype>(sizeof(Header)) + qsizetype{most.width()} * most.height();
    QByteArray received;
    char chunk[64 * 1024];
    bool stopped = false;
    bool ended = false;
    while (!ended) {
        if (timed) {
            const long now = CpuMs(childClock, spentMs);
            if (now != spentMs)
                lastBusy = std::chrono::steady_clock::now();
            spentMs = now;
            work.SetSpentElsewhereMs(spentMs);
        }
        // Checked before each poll, so a stop or an idle timeout takes effect within about
        // LookEveryMs.
        if (work.Stopped() || std::chrono::steady_clock::now() - lastBusy > MostIdle) {
            stopped = true;
            break;
        }
        pollfd ready{fds[0], POLLIN, 0};
        // A timeout and a poll error both go back to the checks above.
        if (::poll(&ready, 1, LookEveryMs) <= 0)
            continue;
        const ssize_t length = ::read(fds[0], chunk, sizeof chunk);
        if (length < 0 && errno == EINTR)
            continue;
        // `ended` is set only on end of file. A read error or too much output leaves it false, so
        // the child is killed below.
        ended = length == 0;
        // The check comes before the append, so `received` never grows past mostBytes.
        if (length <= 0 || received.size() + length > mostBytes)
            break;
        received.append(chunk, length);
    }
    ::close(fds[0]);
    // The child may still be drawing or writing; SIGKILL cannot be caught or ignored.
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    // The child is reaped on every path, so none is left as a zombie; an interrupted wait is
    // retried.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Stopped comes first, because a killed child's status reports a signal, not an exit.
    if (stopped)
        return {SvgDrawn::Result::Stopped, {}};
    // This covers a child killed for too much output and one that exited with 1 after a failed
    // write; both give Unreadable.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return Received(received, most);
}
