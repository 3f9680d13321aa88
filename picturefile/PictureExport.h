#pragma once

#include "LedPattern.h"
#include "PatternFile.h"
#include "PictureWork.h"
#include "Sequence.h"

#include <QImage>
#include <QString>

#include <vector>

// The board as a picture: each LED a sharp disc on the dark board, drawn
// pixel for pixel without smoothing, so every pixel is one of three colours.

// One LED's square at 1×; the picture is 120 × 100 pixels at 1×.
inline constexpr int LedSquarePixels = 10;
inline constexpr int SmallestScale = 1;
inline constexpr int LargestScale = 8;

inline constexpr QRgb BoardColour = qRgb(24, 24, 24);
inline constexpr QRgb LitColour = qRgb(255, 0, 0);
inline constexpr QRgb DarkColour = qRgb(64, 0, 0);

// The picture at `scale` (held to 1 to 8).
QImage BoardImage(const LedPattern& pattern, int scale);

// As PNG. The old file is replaced only once the new one is complete.
WriteOutcome WriteBoardPng(const QString& path, const LedPattern& pattern, int scale);

// The frames as an animated GIF that loops forever, each frame shown for its
// duration to the nearest hundredth of a second, at least two: browsers
// take shorter ones as a tenth. The old file is replaced only once the new
// one is complete. `work`, when given, is told the frames written and may
// cancel the writing: the old file then stays as it was.
WriteOutcome WriteAnimationGif(const QString& path, const std::vector<SequenceFrame>& frames, int scale,
                               PictureWork* work = nullptr);
