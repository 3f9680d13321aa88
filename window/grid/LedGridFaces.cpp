#include "grid/LedGridFaces.h"

#include "grid/LedToggle.h"
#include "look/Colours.h"
#include "look/WholeDevicePixels.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

// The image of the window on the screen that `painter` draws into, scaled
// by a whole number and moved by whole device pixels; null for anything
// else, such as a grab of the grid into a picture.
const QImage* WholePixelScreen(QPainter& painter, const QWidget& grid)
{
    if (!OnWholeDevicePixels(painter.deviceTransform()))
        return nullptr;
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    QBackingStore* screen = grid.window()->backingStore();
    if (screen == nullptr || device != screen->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(device);
}

} // namespace

bool LedGridFaces::Paint(QPainter& painter, const QRect& area, const QWidget& grid, const Toggles& toggles)
{
    // The first paint of the window shows the grid as soon as it can.
    if (!pastFirstPaint_) {
        pastFirstPaint_ = true;
        return false;
    }
    const QImage* screen = WholePixelScreen(painter, grid);
    if (screen == nullptr)
        return false;
    const qreal ratio = painter.deviceTransform().m11();
    if (raised_.devicePixelRatio() != ratio || raised_.format() != screen->format() ||
        raised_.deviceIndependentSize() != QSizeF(grid.size()) || captions_ != LedCaptionColour(LedCount))
        Draw(grid, toggles, ratio, screen->format());

    const auto copy = [&painter, ratio](const QImage& faces, const QRect& part) {
        painter.drawImage(QPointF(part.topLeft()), faces,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    };
    copy(raised_, area);
    for (const LedToggle* toggle : toggles)
        if (toggle->isChecked() && area.intersects(toggle->Place()))
            copy(pressed_, area & toggle->Place());
    return true;
}

void LedGridFaces::Forget()
{
    pastFirstPaint_ = false;
    raised_ = QImage();
    pressed_ = QImage();
}

void LedGridFaces::Draw(const QWidget& grid, const Toggles& toggles, qreal pixelRatio, QImage::Format format)
{
    captions_ = LedCaptionColour(LedCount);
    for (const bool on : {false, true}) {
        QImage& faces = on ? pressed_ : raised_;
        faces = QImage((QSizeF(grid.size()) * pixelRatio).toSize(), format);
        faces.setDevicePixelRatio(pixelRatio);
        QPainter painter(&faces);
        painter.fillRect(grid.rect(), Colours::WindowBackground);
        for (const LedToggle* toggle : toggles)
            toggle->PaintFace(painter, on);
    }
}
