/*
 * Decides whether a transform only scales uniformly by a whole number and translates by whole
 * device pixels.
 */
#include "look/WholeDevicePixels.h"

#include <QTransform>

#include <cmath>

namespace {

bool Whole(qreal value)
{
    return value == std::round(value);
}

} // namespace

bool OnWholeDevicePixels(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() == transform.m22() && Whole(transform.m11()) &&
           Whole(transform.dx()) && Whole(transform.dy());
}
