#pragma once

#include "RecoveryFile.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writes one window's recovery file on a thread of its own, so that the
// window never waits for the disk: the frames are turned into bytes and
// saved there, through the save that never destroys the old file. What is
// asked last wins: work asked for while a write runs replaces any that
// waits, and a removal after a write never finds that write landing after
// it.
class RecoveryWriter {
public:
    // `failed` hears, on the writer's thread, why a write or a removal
    // failed (German, naming the file).
    RecoveryWriter(const QString& path, std::function<void(const QString&)> failed);
    // Finishes what was asked.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Write(RecoveredWork work);
    void Remove();
    // Returns once everything asked so far is on disk.
    void Wait();

private:
    // A write, or the file removed when empty.
    using Job = std::optional<RecoveredWork>;

    void Run();
    void Do(const Job& job);
    void Ask(Job job);

    const QString path_;
    const std::function<void(const QString&)> failed_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable done_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};
