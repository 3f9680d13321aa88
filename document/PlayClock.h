#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

// The time the player of a sequence goes by, in milliseconds from any start,
// and its one alarm. Tests give the player a clock they advance by hand.
class PlayClock {
public:
    virtual ~PlayClock() = default;

    virtual qint64 NowMs() const = 0;
    // Calls `wake` once, at `ms` or as soon after it as the system allows;
    // it replaces the alarm set before, if that has not gone off yet.
    virtual void WakeAt(qint64 ms, std::function<void()> wake) = 0;
    // The alarm set, if any, does not go off.
    virtual void CancelWake() = 0;
};

// The clock of the system's steady time, its alarm a precise single shot.
class SteadyPlayClock : public QObject, public PlayClock {
    Q_OBJECT

public:
    SteadyPlayClock();

    qint64 NowMs() const override;
    void WakeAt(qint64 ms, std::function<void()> wake) override;
    void CancelWake() override;

private:
    QElapsedTimer elapsed_;
    QTimer* alarm_ = nullptr;
    std::function<void()> wake_;
};
