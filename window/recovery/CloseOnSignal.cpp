#include "recovery/CloseOnSignal.h"

#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Ending{SIGINT, SIGTERM, SIGHUP};
// [0] written by the handler, [1] read by the window's thread.
int sockets[2] = {-1, -1};

void Caught(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a byte that wakes the window.
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = saved;
}

void Handle(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Ending)
        sigaction(signal, &action, nullptr);
}

} // namespace

CloseOnSignal::CloseOnSignal(QWidget& window, std::function<void()> first)
    : window_(window), first_(std::move(first))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return;
    // Neither end goes to a program started from the window, and neither
    // a handler nor the window ever waits on them.
    for (int end : sockets) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignal::Arrived);
    Handle(Caught);
}

CloseOnSignal::~CloseOnSignal()
{
    if (notifier_ == nullptr)
        return;
    Handle(SIG_DFL);
    delete notifier_;
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

void CloseOnSignal::Arrived()
{
    std::array<char, 64> bytes;
    while (::read(sockets[1], bytes.data(), bytes.size()) > 0) {
    }
    first_();
    if (closing_)
        return;
    closing_ = true;
    window_.close();
    closing_ = false;
}
