#pragma once

#include "PictureWork.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// Work that may take long (a picture read, an animation written), done on a
// thread of the pool while the window answers. Once it has run half a
// second, or sooner where it is sure to take longer, a progress dialog
// beside the window (objectName Progress, not modal: the window goes on
// taking input) says what is being done and how far it got; its button
// "Abbrechen" (objectName Cancel, also Escape) cancels the work.
// Cancelled, or out of its time, the work is over for the window at once:
// the progress goes, `done` is told that the run did not end, and the
// work, told to stop, ends by itself. Deletes itself once the work has
// ended and `done` has been told; deleted before (with `owner`), it cancels
// the work and waits for it, and `done` is not told.
class LongWork : public QObject {
    Q_OBJECT

public:
    // `run` on the work's thread; `done` on the window's, once, with
    // `ran` true after `run` returned, false when the work was stopped
    // before: what `run` makes must then not be read, it is still at it.
    // `mostMilliseconds` > 0 stops the work once that time has passed.
    LongWork(QObject& owner, QWidget& window, const QString& title, const QString& label, std::function<void(PictureWork&)> run,
             std::function<void(const PictureWork& work, bool ran)> done, int mostMilliseconds = 0);
    ~LongWork() override;

    // Until `done` is told.
    bool Running() const { return running_; }

    // How long the work runs before its progress is shown.
    static constexpr int QuietMs = 500;

private:
    // The work over for the window; `done` told.
    void End(bool ran);

    PictureWork work_;
    std::function<void(const PictureWork&, bool)> done_;
    QFutureWatcher<void> watcher_;
    QPointer<QProgressDialog> progress_;
    bool running_ = true;
};
