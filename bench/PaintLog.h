#pragma once

#include <QObject>
#include <QStringList>

// Records, across the whole application, which widgets received a paint
// event since the last Clear(), by objectName, in the order they were
// painted.
class PaintLog : public QObject {
public:
    PaintLog();
    ~PaintLog() override;

    void Clear() { painted_.clear(); }
    const QStringList& Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList painted_;
};
