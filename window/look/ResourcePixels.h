#pragma once

#include <QImage>
#include <QString>

// A picture rendered at build time and kept in the program's resources as
// bare pixels (premultiplied ARGB32, row by row, uncompressed), so showing
// it decodes nothing. Read in place where the pixels are aligned, else
// copied. A resource that is missing or of the wrong size stops the program:
// the build made it wrong.
QImage ResourcePixels(const QString& resource, const QSize& size);
