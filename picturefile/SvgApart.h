#pragma once

#include "PictureFit.h"
#include "PictureWork.h"

#include <QByteArray>
#include <QSize>

// An SVG drawn by Qt's SVG reader in a child process of its own. Once Qt
// has the document, nothing stops it from inside: a path of a hundred
// thousand segments, a style sheet of ten thousand rules or a long text
// keeps it drawing for minutes. The child is killed as soon as the work is
// cancelled or its processor time (counted into `work`) runs out, whatever
// it is doing; nothing of it stays behind.

struct SvgDrawn {
    enum class Result { Picture, Unreadable, TooLarge, Stopped } result = Result::Unreadable;
    GreyImage image;
};

// The document drawn at its own size, but at most `most`, keeping its
// shape; TooLarge when its pixels would take more than `mostDecodedBytes`
// as 32-bit pixels.
SvgDrawn DrawSvgApart(const QByteArray& document, QSize most, qint64 mostDecodedBytes, PictureWork& work);
