#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class FailureReport;
class MainWindow;
class PatternDocument;
class QLockFile;
class RecoveryQuestion;
class RecoveryWriter;

// Keeps the window's unsaved work in a recovery file of its own, in
// `folder`, so that it survives the window's end by a kill, a power cut or
// a logout: within 2 s of a change (a run of changes is one write) the
// frames, their durations, export line and template, the current frame and
// the files they came from are written, off the window's thread. Once the
// files hold everything (PatternDocument::Filed), and once the window
// closes as the user agreed (saved, discarded, or nothing to keep), the
// recovery file goes.
//
// Each running window holds a lock beside its file, so that two windows
// never take each other's. At start, a recovery file whose lock is free
// (its window is gone) is offered: the question decides whether its work
// comes back, marked as changed, or goes. A recovery file that cannot be
// read is set aside under another name, never deleted, and reported once.
class Recovery : public QObject {
    Q_OBJECT

public:
    // The window, question and report must outlive the recovery.
    Recovery(MainWindow& window, const QString& folder, RecoveryQuestion& question, FailureReport& report);
    // The window's file stays as the last write left it; its lock goes.
    ~Recovery() override;

    // Takes this window's recovery file and lock, first asking about the
    // work of a window that is gone. Until then nothing is written.
    void Start();
    // The work written at once; returns once it is on disk.
    void WriteNow();
private:
    void Changed();
    // A file saved or loaded: the recovery file goes once the files hold
    // everything.
    void Saved();
    void Closed();
    void Write();
    // Takes slot `slot`'s lock; whether it was free.
    bool TakeSlot(int slot);
    // Gives the slot taken back, its file untouched.
    void LeaveSlot();
    // The work in the file of a window that is gone: asked about and
    // brought back or discarded, or set aside when it cannot be read.
    // Whether the slot is free for this window's own file.
    bool Offer(const QString& path);
    // Whether the file is out of the way.
    bool SetAside(const QString& path, const QString& reason);
    // A failure to keep the work, reported the first time only.
    void ReportOnce(const QString& message);

    PatternDocument& document_;
    const QString folder_;
    RecoveryQuestion& question_;
    FailureReport& report_;
    QTimer timer_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<RecoveryWriter> writer_;
    // Whether the window's own file is taken: until then (while the
    // question is open) nothing touches any file.
    bool started_ = false;
    bool written_ = false;
    bool failureReported_ = false;
};
