#include "pictures/LongWork.h"

#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

namespace {

// How often a time limit is looked at.
constexpr int LimitEveryMs = 100;

} // namespace

LongWork::LongWork(QObject& owner, QWidget& window, const QString& title, const QString& label, std::function<void(PictureWork&)> run,
                   std::function<void(const PictureWork&, bool)> done, int mostMilliseconds)
    : QObject(&owner),
      work_(mostMilliseconds),
      done_(std::move(done))
{
    progress_ = new QProgressDialog(&window);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setWindowTitle(title);
    progress_->setLabelText(label);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), progress_);
    cancel->setObjectName(QStringLiteral("Cancel"));
    progress_->setCancelButton(cancel);
    // Not modal: the window goes on taking input meanwhile.
    progress_->setWindowModality(Qt::NonModal);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    // Its timer is a coarse one, which may fire a twentieth early.
    progress_->setMinimumDuration(QuietMs * 20 / 19 + 1);
    // Until the work knows how much there is, the bar only shows that it
    // runs; the first value starts the wait before it shows.
    progress_->setRange(0, 0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        work_.Cancel();
        End(false);
    });
    connect(&watcher_, &QFutureWatcherBase::progressRangeChanged, progress_, [this](int, int total) {
        progress_->setMaximum(total);
    });
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, progress_, &QProgressDialog::setValue);
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        End(true);
        deleteLater();
    });

    auto promise = std::make_shared<QPromise<void>>();
    watcher_.setFuture(promise->future());
    work_.SetProgressListener([promise, total = 0](int done, int newTotal) mutable {
        if (newTotal != total) {
            total = newTotal;
            promise->setProgressRange(0, total);
        }
        promise->setProgressValue(done);
    });
    promise->start();
    QThreadPool::globalInstance()->start([this, promise, run = std::move(run)] {
        run(work_);
        promise->finish();
    });
    // The time limit ends the work for the window, whether or not the
    // work has seen it yet.
    if (mostMilliseconds > 0) {
        auto* limit = new QTimer(this);
        connect(limit, &QTimer::timeout, this, [this, limit] {
            if (work_.OutOfTime() && !watcher_.isFinished()) {
                limit->stop();
                End(false);
            }
        });
        limit->start(LimitEveryMs);
    }
}

LongWork::~LongWork()
{
    work_.Cancel();
    watcher_.waitForFinished();
    delete progress_;
}

void LongWork::End(bool ran)
{
    if (!running_)
        return;
    running_ = false;
    // Deleted later: this may run inside the dialog's own signal.
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    done_(work_, ran);
}
