#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

// SIGINT, SIGTERM and SIGHUP end the window as closing it does: `first`
// runs at once (the work kept for recovery), then the window is closed,
// asking before unsaved work is lost as closing asks. The handler only
// writes a byte to a socket, which the window's thread reads in its own
// time. One at a time: a signal while the window's question is open keeps
// the work again and asks nothing more.
class CloseOnSignal : public QObject {
    Q_OBJECT

public:
    // The window must outlive this; the handlers go with it.
    CloseOnSignal(QWidget& window, std::function<void()> first);
    ~CloseOnSignal() override;

private:
    void Arrived();

    QWidget& window_;
    std::function<void()> first_;
    QSocketNotifier* notifier_ = nullptr;
    bool closing_ = false;
};
