#pragma once

#include <QList>
#include <QObject>
#include <QRegion>
#include <QString>

// Records, across the whole application, every paint event since the last
// Clear(): which widget, by objectName, and the area it was asked to paint,
// in the order they were painted.
class PaintLog : public QObject {
public:
    struct Paint {
        QString widget;
        QRegion area;
    };

    PaintLog();
    ~PaintLog() override;

    void Clear() { paints_.clear(); }
    const QList<Paint>& Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Paint> paints_;
};
