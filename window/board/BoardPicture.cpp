#include "board/BoardPicture.h"

#include "board/Indicator.h"
#include "look/Layout.h"
#include "look/ResourcePixels.h"
#include "look/SelectionMark.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The picture rendered at build time for pixel ratio 1 or 2: Image1's size
// in the layout table times the ratio.
QImage RenderedAt(int pixelRatio)
{
    return ResourcePixels(QStringLiteral(":/board/board@%1x.argb").arg(pixelRatio),
                          ToPixels(FixedControlNamed("Image1").twips).size() * pixelRatio);
}

// The drawing itself rendered at `pixels`, for the sizes the build did not
// render: null where Qt's SVG reader is not installed.
QImage DrawnAt(const QSize& pixels)
{
    QImageReader drawing(QStringLiteral(":/board/board.svg"), "svg");
    drawing.setScaledSize(pixels);
    QImage picture = drawing.read();
    if (picture.size() != pixels)
        return {};
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PictureFor(const QSize& size, qreal pixelRatio)
{
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    const QSize atFull = ToPixels(FixedControlNamed("Image1").twips).size();
    QImage picture;
    if (pixels == atFull || pixels == atFull * 2)
        picture = RenderedAt(pixels == atFull ? 1 : 2);
    else
        picture = DrawnAt(pixels);
    if (picture.isNull())
        picture = RenderedAt(2).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

} // namespace

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPicture::PlaceIndicators()
{
    for (int led = 1; led <= LedCount; ++led) {
        auto* indicator = new Indicator(led, ToPixels(IndicatorTwips(led)).translated(-pos()), this);
        indicator->setObjectName(QStringLiteral("Shape%1").arg(led));
        indicators_[led - 1] = indicator;
    }
}

void BoardPicture::SetZoom(qreal zoom)
{
    for (Indicator* indicator : indicators_)
        indicator->SetZoom(zoom);
    setGeometry(ToPixels(FixedControlNamed("Image1").twips, zoom));
    update();
}

void BoardPicture::SetPattern(const LedPattern& pattern)
{
    SetAll(pattern, &Indicator::SetLit);
}

void BoardPicture::SetGhosts(const LedPattern& ghosts)
{
    SetAll(ghosts, &Indicator::SetGhost);
}

// One repaint over the bounds of the indicators that changed: a region of
// many squares would clip every drawing in it square by square.
void BoardPicture::SetAll(const LedPattern& values, bool (Indicator::*set)(bool))
{
    QRect changed;
    for (Indicator* indicator : indicators_)
        if ((indicator->*set)(values[indicator->Led() - 1]))
            changed |= indicator->Place();
    if (!changed.isNull())
        update(changed);
}

int BoardPicture::LedAt(QPoint point) const
{
    // Half the space between two indicators on each side of one.
    const QRect first = indicators_[0]->Place();
    const int margin = (indicators_[1]->Place().top() - first.top() - first.height()) / 2;
    for (const Indicator* indicator : indicators_) {
        if (indicator->Place().adjusted(-margin, -margin, margin, margin).contains(point))
            return indicator->Led();
    }
    return 0;
}

void BoardPicture::SetMarkedBox(const std::optional<BoardBox>& box)
{
    if (box == marked_)
        return;
    update(SelectionMarkBounds(MarkedLeds()));
    marked_ = box;
    update(SelectionMarkBounds(MarkedLeds()));
}

QRect BoardPicture::MarkedLeds() const
{
    if (!marked_)
        return {};
    return indicators_[::LedAt(marked_->left, marked_->top) - 1]->Place().united(
        indicators_[::LedAt(marked_->right, marked_->bottom) - 1]->Place());
}

void BoardPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const auto fits = [&](const QImage& picture) {
        return picture.devicePixelRatio() == pixelRatio && picture.deviceIndependentSize().toSize() == size();
    };
    auto found = std::find_if(drawn_.begin(), drawn_.end(), fits);
    if (found == drawn_.end()) {
        drawn_.push_back(PictureFor(size(), pixelRatio));
        found = drawn_.end() - 1;
    }
    painter.drawImage(0, 0, *found);

    // The system's window text, not the window's fixed palette.
    const QColor border = QApplication::palette().color(QPalette::WindowText);
    for (const Indicator* indicator : indicators_) {
        if (event->rect().intersects(indicator->Place()))
            indicator->Paint(painter, border);
    }
    if (marked_ && event->rect().intersects(SelectionMarkBounds(MarkedLeds())))
        PaintSelectionMark(painter, MarkedLeds(), rect());
}
