/*
 * Unpacks a gzip stream with zlib 64 KiB at a time, checking for a stop before each step and the
 * byte limit before each append.
 */
#include "Gunzip.h"

#include <zlib.h>

bool Gzipped(const QByteArray& bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

Unpacked Gunzipped(const QByteArray& packed, qint64 most, const PictureWork& work, QByteArray& unpacked)
{
    z_stream stream{};
    // 16 + MAX_WBITS makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return Unpacked::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    Unpacked result = Unpacked::Whole;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (work.Stopped()) {
            result = Unpacked::Stopped;
            break;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        // A stream cut short runs out of input and returns Z_BUF_ERROR, so it ends as Broken
        // instead of looping.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            result = Unpacked::Broken;
            break;
        }
        const qsizetype produced = chunk.size() - static_cast<qsizetype>(stream.avail_out);
        // Checked before appending, so `unpacked` never passes `most`: with `most` at 100 KiB and
        // 64 KiB held, another 64 KiB gives TooLarge and 64 KiB stay.
        if (unpacked.size() + produced > most) {
            result = Unpacked::TooLarge;
            break;
        }
        unpacked.append(chunk.constData(), produced);
    }
    // Reached on every path after a successful init, so zlib's state is always freed.
    inflateEnd(&stream);
    return result;
}
