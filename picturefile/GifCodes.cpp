#include "GifCodes.h"

#include <array>

namespace {

constexpr int Colours = 4;
constexpr int MinimumCodeBits = 2;
constexpr int ClearCode = 1 << MinimumCodeBits;
constexpr int EndCode = ClearCode + 1;
constexpr int FirstFreeCode = EndCode + 1;
constexpr int MostCodeBits = 12;
// As giflib does, the table starts again before its last code is used.
constexpr int LastCode = (1 << MostCodeBits) - 1;

// Codes packed from the lowest bit up, bytes gathered into sub-blocks.
class CodeWriter {
public:
    void Put(int code, int bits)
    {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            Byte(static_cast<char>(pending_ & 0xff));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    QByteArray Finished()
    {
        if (pendingBits_ > 0)
            Byte(static_cast<char>(pending_ & 0xff));
        EndBlock();
        return std::move(blocks_);
    }

private:
    void Byte(char byte)
    {
        block_[static_cast<std::size_t>(blockLength_++)] = byte;
        if (blockLength_ == static_cast<int>(block_.size()))
            EndBlock();
    }

    void EndBlock()
    {
        if (blockLength_ == 0)
            return;
        blocks_.append(static_cast<char>(blockLength_));
        blocks_.append(block_.data(), blockLength_);
        blockLength_ = 0;
    }

    QByteArray blocks_;
    std::array<char, 255> block_{};
    int blockLength_ = 0;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

} // namespace

QByteArray GifImageData(const std::vector<std::uint8_t>& indices)
{
    // The code that a code followed by a colour stands for; 0 for none yet
    // (no string's code is below the first free one).
    std::vector<std::uint16_t> successor(static_cast<std::size_t>(LastCode + 1) * Colours, 0);
    CodeWriter writer;
    int bits = MinimumCodeBits + 1;
    int nextCode = FirstFreeCode;
    writer.Put(ClearCode, bits);
    if (indices.empty()) {
        writer.Put(EndCode, bits);
        return writer.Finished();
    }

    // After each code, as the reader counts: one more bit once the next
    // code would not fit.
    const auto put = [&](int code) {
        writer.Put(code, bits);
        if (nextCode >= (1 << bits) && bits < MostCodeBits)
            ++bits;
    };
    int current = indices.front();
    for (std::size_t at = 1; at < indices.size(); ++at) {
        const int colour = indices[at];
        std::uint16_t& known = successor[static_cast<std::size_t>(current) * Colours + static_cast<std::size_t>(colour)];
        if (known != 0) {
            current = known;
            continue;
        }
        put(current);
        current = colour;
        if (nextCode >= LastCode) {
            writer.Put(ClearCode, bits);
            std::fill(successor.begin(), successor.end(), 0);
            nextCode = FirstFreeCode;
            bits = MinimumCodeBits + 1;
        } else {
            known = static_cast<std::uint16_t>(nextCode++);
        }
    }
    put(current);
    writer.Put(EndCode, bits);
    return writer.Finished();
}
