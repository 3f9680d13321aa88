#include "draw/DrawCursor.h"

#include "look/Colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace {

// In device-independent pixels; the point is the centre of the cross, or
// the tip of the fill's drop.
constexpr int Size = 32;
constexpr QPoint CrossPoint{10, 10};
constexpr QPoint DropPoint{3, 3};

// Black with a white edge, so that it shows on the lit and the dark LEDs
// and on the grey between them.
void DrawOutlined(QPainter& painter, const std::function<void(QPainter&)>& draw)
{
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    draw(painter);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    draw(painter);
}

} // namespace

QCursor DrawCursor(DrawTool tool, bool on)
{
    const bool shape = ShapeOf(tool).has_value();
    if (!shape && tool != DrawTool::Fill)
        return QCursor(DrawToolEntryOf(tool).cursor);

    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(QSize(Size, Size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint point = shape ? CrossPoint : DropPoint;
    if (shape) {
        DrawOutlined(painter, [](QPainter& pen) {
            pen.drawLine(CrossPoint.x() - 8, CrossPoint.y(), CrossPoint.x() + 8, CrossPoint.y());
            pen.drawLine(CrossPoint.x(), CrossPoint.y() - 8, CrossPoint.x(), CrossPoint.y() + 8);
        });
    } else {
        // A drop running down from the point.
        DrawOutlined(painter, [](QPainter& pen) {
            pen.drawLine(DropPoint, DropPoint + QPoint(10, 0));
            pen.drawLine(DropPoint, DropPoint + QPoint(0, 10));
            pen.drawLine(DropPoint, DropPoint + QPoint(9, 9));
        });
    }
    // The LED the tool leaves behind.
    const QRect led(point + QPoint(8, 8), QSize(11, 11));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(led.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(on ? Colours::IndicatorLit : Colours::IndicatorDark);
    painter.drawRect(led);
    painter.end();
    return QCursor(picture, point.x(), point.y());
}
