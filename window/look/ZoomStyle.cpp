#include "look/ZoomStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// A fresh copy of the style the application runs with (-style too), which
// this one then owns.
QStyle* ApplicationStyle()
{
    return QStyleFactory::create(QApplication::style()->name());
}

// The controls whose parts the style may size in fixed pixels and which
// draw no text of their own: laid out and drawn at 100 %, then scaled.
bool DrawnScaled(QStyle::ComplexControl control)
{
    return control == QStyle::CC_SpinBox || control == QStyle::CC_ScrollBar;
}

// `run` given `option` with its rectangle at 100 %, at the origin, as the
// option's own kind: the options have no virtual destructor, so each is a
// copy of its kind here.
template <typename Run>
auto AtFull(QStyle::ComplexControl control, const QStyleOptionComplex& option, const QSize& full, Run run)
{
    const auto with = [&full, &run](auto copy) {
        copy.rect = QRect(QPoint(0, 0), full);
        return run(static_cast<const QStyleOptionComplex*>(&copy));
    };
    if (control == QStyle::CC_SpinBox)
        if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(&option))
            return with(*spinBox);
    if (control == QStyle::CC_ScrollBar)
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option))
            return with(*slider);
    return with(option);
}

} // namespace

ZoomStyle::ZoomStyle()
    : QProxyStyle(ApplicationStyle())
{
}

void ZoomStyle::SetZoom(qreal zoom)
{
    zoom_ = zoom;
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int atFull = QProxyStyle::pixelMetric(metric, option, widget);
    return static_cast<int>(std::lround(atFull * zoom_));
}

// The rectangle at 100 % is the control's own divided by the zoom; the
// parts found there are scaled back by the exact ratio of the two.
QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    if (zoom_ == 1 || !DrawnScaled(control) || option == nullptr)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect shown = option->rect;
    const QSize full(std::max(1, static_cast<int>(std::lround(shown.width() / zoom_))),
                     std::max(1, static_cast<int>(std::lround(shown.height() / zoom_))));
    const QRect partAtFull = AtFull(control, *option, full, [&](const QStyleOptionComplex* atFull) {
        return QProxyStyle::subControlRect(control, atFull, part, widget);
    });
    const qreal sx = qreal(shown.width()) / full.width();
    const qreal sy = qreal(shown.height()) / full.height();
    const auto edge = [](qreal at) { return static_cast<int>(std::lround(at)); };
    const int left = shown.left() + edge(partAtFull.left() * sx);
    const int top = shown.top() + edge(partAtFull.top() * sy);
    const int right = shown.left() + edge((partAtFull.right() + 1) * sx);
    const int bottom = shown.top() + edge((partAtFull.bottom() + 1) * sy);
    return {left, top, right - left, bottom - top};
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (zoom_ == 1 || !DrawnScaled(control) || option == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect shown = option->rect;
    const QSize full(std::max(1, static_cast<int>(std::lround(shown.width() / zoom_))),
                     std::max(1, static_cast<int>(std::lround(shown.height() / zoom_))));
    // The base style reaches its metrics through this one: at 100 % while
    // it draws the control at 100 %.
    const qreal zoom = zoom_;
    zoom_ = 1;
    painter->save();
    painter->translate(shown.topLeft());
    painter->scale(qreal(shown.width()) / full.width(), qreal(shown.height()) / full.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    AtFull(control, *option, full, [&](const QStyleOptionComplex* atFull) {
        QProxyStyle::drawComplexControl(control, atFull, painter, widget);
    });
    painter->restore();
    zoom_ = zoom;
}

// A check box's or a radio button's mark, a menu bar's title, and the room
// around them as at 100 %, times the zoom, as their text is; some styles add
// fixed pixels.
QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    if (zoom_ == 1 || (type != CT_CheckBox && type != CT_RadioButton && type != CT_MenuBarItem))
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    const qreal zoom = zoom_;
    zoom_ = 1;
    const QSize atFull = QProxyStyle::sizeFromContents(type, option, (QSizeF(contents) / zoom).toSize(), widget);
    zoom_ = zoom;
    return (QSizeF(atFull) * zoom).toSize().expandedTo(contents);
}

QIcon ZoomStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const QIcon atFull = QProxyStyle::standardIcon(icon, option, widget);
    const bool titleButton = icon == SP_TitleBarNormalButton || icon == SP_TitleBarCloseButton
                             || icon == SP_DockWidgetCloseButton;
    if (zoom_ == 1 || !titleButton || atFull.isNull())
        return atFull;
    const int asked = QProxyStyle::pixelMetric(PM_SmallIconSize, option, widget);
    const QPixmap picture = atFull.pixmap(atFull.actualSize(QSize(asked, asked)));
    // Each pixel of the little picture a square, as sharp as at 100 %.
    return QIcon(picture.scaled(picture.size() * zoom_, Qt::KeepAspectRatio, Qt::FastTransformation));
}
