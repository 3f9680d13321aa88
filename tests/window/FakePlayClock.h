#pragma once

#include "PlayClock.h"

#include <functional>
#include <utility>

// A clock that stands still until the test advances it. Its alarm goes off
// inside AdvanceTo when the new time has reached it: once, however far past
// it the time went, as an alarm that wakes late does.
class FakePlayClock : public PlayClock {
public:
    qint64 NowMs() const override { return now_; }
    void WakeAt(qint64 ms, std::function<void()> wake) override
    {
        alarm_ = ms;
        wake_ = std::move(wake);
    }
    void CancelWake() override { wake_ = nullptr; }

    bool AlarmSet() const { return wake_ != nullptr; }
    qint64 Alarm() const { return alarm_; }

    void AdvanceTo(qint64 ms)
    {
        now_ = ms;
        if (wake_ && alarm_ <= now_)
            std::exchange(wake_, nullptr)();
    }
    void AdvanceBy(qint64 ms) { AdvanceTo(now_ + ms); }

private:
    qint64 now_ = 1000;
    qint64 alarm_ = 0;
    std::function<void()> wake_;
};
