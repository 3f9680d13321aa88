/*
 * SteadyPlayClock reads milliseconds from a timer started at construction and wakes one callback
 * at an absolute time through a single-shot precise QTimer; each WakeAt replaces any pending
 * callback, and CancelWake drops it.
 */
#include "PlayClock.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

SteadyPlayClock::SteadyPlayClock()
    : alarm_(new QTimer(this))
{
    elapsed_.start();
    alarm_->setSingleShot(true);
    alarm_->setTimerType(Qt::PreciseTimer);
    connect(alarm_, &QTimer::timeout, this, [this] {
        // Taken out first: the call may set the next alarm.
        const std::function<void()> wake = std::exchange(wake_, nullptr);
        if (wake)
            wake();
    });
}

qint64 SteadyPlayClock::NowMs() const
{
    return elapsed_.elapsed();
}

void SteadyPlayClock::WakeAt(qint64 ms, std::function<void()> wake)
{
    wake_ = std::move(wake);
    // A time already past fires at once; waits beyond int range are capped.
    alarm_->start(static_cast<int>(std::clamp<qint64>(ms - NowMs(), 0, std::numeric_limits<int>::max())));
}

void SteadyPlayClock::CancelWake()
{
    alarm_->stop();
    wake_ = nullptr;
}
