#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <utility>

// What a long reading or writing of a picture shares with the window while
// it runs on another thread: the window may cancel it at any moment, and
// asks how far it got. The work looks at Stopped() often, and stops.
class PictureWork {
public:
    // Work that may run as long as it needs.
    PictureWork() = default;
    // Work that is stopped once the program has spent `mostMilliseconds` of
    // processor time from now, which a busy machine does not stretch; 0 or
    // less: as long as it needs.
    explicit PictureWork(int mostMilliseconds) : mostMilliseconds_(mostMilliseconds) {}

    PictureWork(const PictureWork&) = delete;
    PictureWork& operator=(const PictureWork&) = delete;

    // From any thread.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    bool OutOfTime() const
    {
        return mostMilliseconds_ > 0 &&
               (std::clock() - start_) * 1000 / CLOCKS_PER_SEC + elsewhereMs_ >= static_cast<std::clock_t>(mostMilliseconds_);
    }
    // The processor time a helping process has spent on the work so far,
    // which the program's own clock does not count.
    void SetSpentElsewhereMs(long milliseconds) { elsewhereMs_ = milliseconds; }
    bool Stopped() const { return Cancelled() || OutOfTime(); }

    // `done` of `total` steps (pictures, frames); a total of 0 says that it
    // is not known yet.
    void SetProgress(int done, int total)
    {
        total_ = total;
        done_ = done;
        if (listener_)
            listener_(done, total);
    }
    // Told each SetProgress, on the work's thread; set before the work starts.
    void SetProgressListener(std::function<void(int done, int total)> listener) { listener_ = std::move(listener); }
    int Done() const { return done_; }
    int Total() const { return total_; }

private:
    std::atomic<bool> cancelled_{false};
    const int mostMilliseconds_ = 0;
    const std::clock_t start_ = std::clock();
    std::atomic<long> elsewhereMs_{0};
    std::atomic<int> done_{0};
    std::atomic<int> total_{0};
    std::function<void(int, int)> listener_;
};
