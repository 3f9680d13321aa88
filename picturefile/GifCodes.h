#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// A picture of the board, in its colour indices (0 to 3), coded as a GIF's
// image data: LZW codes of a minimum size of 2 bits, packed into the
// sub-blocks of at most 255 bytes that a GIF keeps them in, each led by its
// length. Neither the code size before them nor the empty block after.
//
// The board has four colours, so each code's successors fit a table that is
// looked up directly: several times faster than giflib's hashed coder,
// which would spend most of a long animation's export.
QByteArray GifImageData(const std::vector<std::uint8_t>& indices);
