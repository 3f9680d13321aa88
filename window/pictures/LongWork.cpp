#include "pictures/LongWork.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// How often the progress dialog looks at how far the work got.
constexpr int ProgressEveryMs = 100;

} // namespace

LongWork::LongWork(QObject& owner, QWidget& window, const QString& title, const QString& label, std::function<void(PictureWork&)> run,
                   std::function<void(const PictureWork&, bool)> done, int mostMilliseconds)
    : QObject(&owner),
      window_(window),
      title_(title),
      label_(label),
      work_(mostMilliseconds),
      done_(std::move(done))
{
    thread_ = QThread::create([this, run = std::move(run)] { run(work_); });
    connect(thread_, &QThread::finished, this, &LongWork::ThreadEnded);
    thread_->start();
    QTimer::singleShot(QuietMs, this, &LongWork::ShowProgress);
    // The time limit ends the work for the window, whether or not the
    // thread has seen it yet.
    if (mostMilliseconds > 0) {
        auto* limit = new QTimer(this);
        connect(limit, &QTimer::timeout, this, [this, limit] {
            if (work_.OutOfTime() && !thread_->isFinished()) {
                limit->stop();
                End(false);
            }
        });
        limit->start(ProgressEveryMs);
    }
}

LongWork::~LongWork()
{
    work_.Cancel();
    thread_->wait();
    delete thread_;
    delete progress_;
}

void LongWork::ShowProgress()
{
    if (!running_ || thread_->isFinished())
        return;
    progress_ = new QProgressDialog(&window_);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setWindowTitle(title_);
    progress_->setLabelText(label_);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), progress_);
    cancel->setObjectName(QStringLiteral("Cancel"));
    progress_->setCancelButton(cancel);
    // Not modal: the window goes on taking input meanwhile.
    progress_->setWindowModality(Qt::NonModal);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    progress_->setMinimumDuration(0);
    // Until the work knows how much there is, the bar only shows that it runs.
    progress_->setRange(0, 0);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        work_.Cancel();
        End(false);
    });
    auto* poll = new QTimer(progress_);
    connect(poll, &QTimer::timeout, progress_, [this] {
        if (work_.Total() > 0 && !work_.Cancelled()) {
            progress_->setMaximum(work_.Total());
            progress_->setValue(work_.Done());
        }
    });
    poll->start(ProgressEveryMs);
    progress_->show();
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

void LongWork::ThreadEnded()
{
    End(true);
    deleteLater();
}
