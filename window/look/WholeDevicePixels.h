#pragma once

class QTransform;

// Whether `transform` scales by a whole number and moves by whole device
// pixels: there a picture drawn once and copied gives the same pixels as
// drawing it again.
bool OnWholeDevicePixels(const QTransform& transform);
