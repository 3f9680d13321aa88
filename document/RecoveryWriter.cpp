/*
 * Writes and removes the recovery file on a worker thread fed through one waiting slot. Write and
 * Remove fill the slot under the mutex, replacing any job not yet taken, and wake the thread. The
 * thread runs each job without the lock, then wakes Wait once the slot is empty and no job is
 * busy.
 */
#include "RecoveryWriter.h"

#include "FileName.h"
#include "FileSave.h"

#include <QFile>

#include <utility>

// thread_ is declared last, so every member Run reads exists before the thread starts.
RecoveryWriter::RecoveryWriter(const QString& path, std::function<void(const QString&)> failed)
    : path_(path), failed_(std::move(failed)), thread_([this] { Run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    asked_.notify_one();
    thread_.join();
}

void RecoveryWriter::Write(RecoveredWork work)
{
    Ask(std::move(work));
}

void RecoveryWriter::Remove()
{
    Ask(std::nullopt);
}

void RecoveryWriter::Ask(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(std::move(job));
    }
    asked_.notify_one();
}

void RecoveryWriter::Wait()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return waiting_ || ending_; });
        // Ending with a job still waiting runs that job first, so the destructor finishes what was
        // asked.
        if (!waiting_)
            return;
        const Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        Do(job);
        lock.lock();
        busy_ = false;
        if (!waiting_)
            done_.notify_all();
    }
}

void RecoveryWriter::Do(const Job& job)
{
    if (!job) {
        QFile file(path_);
        if (file.exists() && !file.remove())
            failed_(QStringLiteral("Die Wiederherstellungsdatei %1 kann nicht gelöscht werden: %2")
                        .arg(QuotedFileName(path_), file.errorString()));
        return;
    }
    const QString reason = WriteFileBytes(path_, RecoveryFileBytes(*job));
    if (!reason.isEmpty())
        failed_(QStringLiteral("Die Wiederherstellungsdatei %1 kann nicht geschrieben werden: %2")
                    .arg(QuotedFileName(path_), reason));
}
