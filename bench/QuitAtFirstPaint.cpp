// Linked into a start-up program beside its unchanged main(): as soon as the
// application object exists, this watches every event, and once a top-level
// window that is exposed on the screen has been painted for the first time,
// the event loop ends. So a start-up run measures exactly the way from
// process start to the first complete picture of the program as it ships.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

constexpr std::chrono::seconds NeverPaintedAfter{20};

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_ && IsExposedWindow(watched)) {
            quitting_ = true;
            // Queued, so the children are painted and the picture is flushed
            // to the screen before the loop ends.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool IsExposedWindow(QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        return widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr &&
               widget->windowHandle()->isExposed();
    }

    bool quitting_ = false;
};

void WatchForFirstPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(application));
    // A window that is never painted fails the run instead of hanging it.
    QTimer::singleShot(NeverPaintedAfter, application, [] { QCoreApplication::exit(1); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
