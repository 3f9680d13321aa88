#include "SignalsWithoutWindow.h"

#include "PartialSave.h"

#ifdef Q_OS_WIN

// Windows has no such signals; Ctrl+C ends the console program at once.
void EndCleanlyOnSignals() {}

#else

#include <csignal>

namespace {

constexpr int Ending[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe: RemovePartialSave() only unlinks, and raise() is safe.
extern "C" void RemovePartialSaveAndEnd(int signal)
{
    RemovePartialSave();
    // SA_RESETHAND has put the default back: raised again once this handler
    // returns, the signal ends the process as if nothing had caught it.
    ::raise(signal);
}

} // namespace

void EndCleanlyOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RemovePartialSaveAndEnd;
    action.sa_flags = SA_RESETHAND;
    // The other two wait while the handler runs.
    sigemptyset(&action.sa_mask);
    for (const int signal : Ending)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : Ending) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

#endif
