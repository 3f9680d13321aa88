// Started with the application object: once a top-level window that is
// exposed on the screen has been painted for the first time, the picture the
// screen holds of it is written as a PPM file to $ZELVAN_FIRST_PAINT, and the
// program ends. The window itself is the one zelvan ships; nothing here draws.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

constexpr std::chrono::seconds NeverPaintedAfter{60};

class FirstPaintPicture : public QObject {
public:
    FirstPaintPicture(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || taken_)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow() || widget->windowHandle() == nullptr ||
            !widget->windowHandle()->isExposed())
            return false;
        taken_ = true;
        // Queued, so the children are painted and the picture is flushed to
        // the screen before it is taken.
        QWindow* window = widget->windowHandle();
        QMetaObject::invokeMethod(
            this, [this, window] { Write(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Write(QWindow* window)
    {
        const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
        const bool written = !picture.isNull() && picture.save(path_, "PPM");
        if (!written)
            std::fprintf(stderr, "zelvan_first_paint: %s not written\n", qPrintable(path_));
        QCoreApplication::exit(written ? 0 : 1);
    }

    QString path_;
    bool taken_ = false;
};

void WatchForFirstPaint()
{
    // Only the window's run: printing and exporting make no QApplication.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    const QString path = qEnvironmentVariable("ZELVAN_FIRST_PAINT");
    if (application == nullptr || path.isEmpty())
        return;
    application->installEventFilter(new FirstPaintPicture(path, application));
    // A window that is never painted fails the run instead of hanging it.
    QTimer::singleShot(NeverPaintedAfter, application, [] { QCoreApplication::exit(1); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
