/*
 * Keeps this window's unsaved work in a numbered recovery slot, a file plus a lock file in the
 * recovery folder. Start must run first: it offers the lowest-numbered file left by a window that
 * is gone, then claims a free slot and only then connects the document's signals. Until Start
 * succeeds, started_ stays false, and Write, WriteNow and Closed do nothing. Changes start a
 * single-shot timer whose timeout hands a snapshot to the RecoveryWriter. Saves remove the file
 * once the document is filed, and closing the window removes it too.
 */
#include "recovery/Recovery.h"

#include "files/FailureReport.h"
#include "FileBytes.h"
#include "FileName.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "PatternDocument.h"
#include "RecoveryFile.h"
#include "RecoveryWriter.h"
#include "recovery/RecoveryQuestion.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The timer is single-shot and is not restarted while it runs, so every change within these 2000
// ms goes out in one write.
constexpr int WriteWithinMs = 2000;
// More windows than anyone runs at once; past them a window keeps no file.
constexpr int MostSlots = 1000;
// A recovery file holds a sequence file, at most 1 MiB, and two names.
constexpr qint64 RecoveryFileMaxBytes = 2 * 1024 * 1024;

QString FileName(int slot)
{
    return QStringLiteral("fenster-%1.wiederherstellung").arg(slot);
}

QString LockName(int slot)
{
    return QStringLiteral("fenster-%1.lock").arg(slot);
}

// The slots of the recovery files in `folder`, in order.
std::vector<int> SlotsWithFiles(const QDir& folder)
{
    static const QRegularExpression name(QStringLiteral("^fenster-([1-9][0-9]{0,3})\\.wiederherstellung$"));
    std::vector<int> found;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch() && match.captured(1).toInt() <= MostSlots)
            found.push_back(match.captured(1).toInt());
    }
    // Name order would put slot 10 before slot 2, so the slots are sorted as numbers.
    std::sort(found.begin(), found.end());
    return found;
}

// Either ok with the file's bytes, or a reason that becomes part of the report.
struct ReadRecovery {
    bool ok = false;
    QByteArray bytes;
    QString reason;
};

ReadRecovery ReadRecoveryBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    // The size is checked before reading, so an oversized file is never loaded.
    if (file.size() > RecoveryFileMaxBytes)
        return {false, {}, TooLargeReason(RecoveryFileMaxBytes)};
    ReadRecovery read{true, file.read(RecoveryFileMaxBytes + 1), {}};
    // A read error after a successful open still counts as a failure, reported with Qt's error
    // text.
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return read;
}

} // namespace

// The document's signals are connected only in Start, so before then no change can start the
// timer.
Recovery::Recovery(MainWindow& window, const QString& folder, RecoveryQuestion& question, FailureReport& report)
    : document_(window.Form().Document()), folder_(folder), question_(question), report_(report)
{
    connect(&window, &MainWindow::Closed, this, &Recovery::Closed);
    timer_.setSingleShot(true);
    timer_.setInterval(WriteWithinMs);
    connect(&timer_, &QTimer::timeout, this, &Recovery::Write);
}

// The writer goes before the lock is released, so the slot stays locked for as long as the writer
// exists.
Recovery::~Recovery()
{
    writer_.reset();
    if (lock_)
        lock_->unlock();
}

void Recovery::Start()
{
    // A second call does nothing.
    if (started_ || writer_)
        return;
    QDir folder(folder_);
    // Creates the folder and its parents. If that fails, the failure is reported once and started_
    // stays false.
    if (!folder.mkpath(QStringLiteral("."))) {
        ReportOnce(QStringLiteral("Der Ordner %1 für die Wiederherstellung kann nicht angelegt werden; ungesicherte "
                                  "Änderungen gehen verloren, wenn Zelvan unerwartet endet.")
                       .arg(QuotedFileName(folder_)));
        return;
    }
    // The first file whose window is gone is offered; the others wait for
    // the next start.
    for (int slot : SlotsWithFiles(folder)) {
        // A lock that cannot be taken belongs to a running window, so its file is skipped.
        if (!TakeSlot(slot))
            continue;
        // A file that can be neither read nor set aside stays as it is,
        // and this window takes another.
        if (!Offer(folder.filePath(FileName(slot))))
            LeaveSlot();
        // Only one file is looked at per start. If Offer kept its slot, writer_ is set and the
        // next loop does not run.
        break;
    }
    // Takes the lowest free slot that has no file. For example, with slots 1 and 2 held by running
    // windows and a file left in slot 3, this window takes slot 4.
    for (int slot = 1; !writer_ && slot <= MostSlots; ++slot) {
        if (TakeSlot(slot)) {
            // A free slot whose file still exists holds work that waits for a later start, so the
            // slot is given back.
            if (QFile::exists(folder.filePath(FileName(slot))))
                LeaveSlot();
        } else if (lock_->error() == QLockFile::PermissionError || lock_->error() == QLockFile::UnknownError) {
            break;
        }
    }
    if (!writer_) {
        lock_.reset();
        ReportOnce(QStringLiteral("In %1 kann keine Wiederherstellungsdatei angelegt werden; ungesicherte Änderungen "
                                  "gehen verloren, wenn Zelvan unerwartet endet.")
                       .arg(QuotedFileName(folder_)));
        return;
    }
    started_ = true;
    // Undo steps and moves of the current frame start the timer. Loading or saving a file asks
    // whether the recovery file can go.
    connect(&document_.Steps(), &QUndoStack::indexChanged, this, &Recovery::Changed);
    connect(&document_, &PatternDocument::CurrentChanged, this, &Recovery::Changed);
    connect(&document_, &PatternDocument::FileChanged, this, &Recovery::Saved);
    connect(&document_, &PatternDocument::SequenceSaved, this, &Recovery::Saved);
    // Work that is not yet filed, such as work just brought back by Offer, gets written without
    // waiting for a change.
    if (!document_.Filed())
        Changed();
}

bool Recovery::TakeSlot(int slot)
{
    const QDir folder(folder_);
    lock_ = std::make_unique<QLockFile>(folder.filePath(LockName(slot)));
    // A window may run for days: its lock is stale only when its process
    // is gone.
    lock_->setStaleLockTime(0);
    // A timeout of 0 returns at once instead of waiting for the holder.
    if (!lock_->tryLock(0))
        return false;
    writer_ = std::make_unique<RecoveryWriter>(folder.filePath(FileName(slot)), [this](const QString& failure) {
        // The failure is queued to this object's thread, so ReportOnce always runs there.
        QMetaObject::invokeMethod(this, [this, failure] { ReportOnce(failure); }, Qt::QueuedConnection);
    });
    return true;
}

void Recovery::LeaveSlot()
{
    writer_.reset();
    lock_->unlock();
}

// Returns false only when an unreadable file could not be renamed.
bool Recovery::Offer(const QString& path)
{
    const ReadRecovery read = ReadRecoveryBytes(path);
    if (!read.ok)
        return SetAside(path, read.reason);
    const ParsedRecoveryFile parsed = ParseRecoveryFile(read.bytes);
    if (!parsed.ok)
        return SetAside(path, parsed.message);
    if (!question_.AskRestore()) {
        // The writer of this slot owns that path now, so it removes the discarded file.
        writer_->Remove();
        return true;
    }
    const RecoveredWork& work = parsed.work;
    document_.Recover(work.frames, work.current, work.file, work.sequenceFile);
    // The slot's file now holds the restored work, so it must go once the work is saved.
    written_ = true;
    return true;
}

bool Recovery::SetAside(const QString& path, const QString& reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unlesbar-") + stamp;
    // Two files set aside within the same second get "-2", then "-3", after the stamp.
    for (int more = 2; QFile::exists(aside); ++more)
        aside = path + QStringLiteral(".unlesbar-%1-%2").arg(stamp).arg(more);
    // Reports go straight to report_, not through ReportOnce, so each unreadable file is reported
    // and the once-only flag is not used up.
    if (!QFile::rename(path, aside)) {
        report_.ReportFailure(QStringLiteral("Die Wiederherstellungsdatei %1 kann nicht gelesen werden: %2\nSie kann "
                                             "auch nicht umbenannt werden und bleibt, wie sie ist.")
                                  .arg(QuotedFileName(path), reason));
        return false;
    }
    report_.ReportFailure(QStringLiteral("Die Wiederherstellungsdatei %1 kann nicht gelesen werden: %2\nSie liegt nun "
                                         "unverändert als %3 daneben.")
                              .arg(QuotedFileName(path), reason, QuotedFileName(QFileInfo(aside).fileName())));
    return true;
}

void Recovery::ReportOnce(const QString& message)
{
    // The flag is never reset, so after the first failure every later one is silent.
    if (failureReported_)
        return;
    failureReported_ = true;
    report_.ReportFailure(message);
}

// A click only starts the timer: whether the files hold everything (a
// comparison of every frame) is asked once a write is due, or after a save.
void Recovery::Changed()
{
    // Not restarted while it runs. Changes at 0 s and 1.5 s are written together at 2 s, not at
    // 3.5 s.
    if (!timer_.isActive())
        timer_.start();
}

void Recovery::Saved()
{
    // While the files do not hold everything, the recovery file must stay.
    if (!document_.Filed())
        return;
    timer_.stop();
    // Only a file this window wrote, or restored, is removed.
    if (written_)
        writer_->Remove();
    written_ = false;
}

void Recovery::Write()
{
    if (!started_)
        return;
    // Stopped here as well, because WriteNow calls this outside the timer.
    timer_.stop();
    if (document_.Filed()) {
        Saved();
        return;
    }
    writer_->Write({document_.Frames(), document_.Current(), document_.File(), document_.SequenceFile()});
    written_ = true;
}

void Recovery::WriteNow()
{
    if (!started_)
        return;
    Write();
    // Blocks until the writer has finished the pending write.
    writer_->Wait();
}

void Recovery::Closed()
{
    if (!started_)
        return;
    timer_.stop();
    // After an agreed close nothing needs keeping. Resetting written_ keeps a later Saved from
    // removing the file a second time.
    writer_->Remove();
    written_ = false;
    writer_->Wait();
}
