// SPDX-License-Identifier: MIT
#include "picture/Gzip.h"

#include <zlib.h>

namespace picture {

bool isGzip(const QByteArray& data) { return data.startsWith("\x1f\x8b"); }

std::optional<QByteArray> gunzip(const QByteArray& data, qint64 limit)
{
    z_stream stream{};
    // 16 + the largest window: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char chunk[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status != Z_STREAM_END || stream.avail_in > 0) {
        if (status == Z_STREAM_END && inflateReset(&stream) != Z_OK)
            break; // another member follows
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const qsizetype made = qsizetype(sizeof chunk - stream.avail_out);
        if (out.size() + made > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, made);
        if (status == Z_OK && made == 0 && stream.avail_in == 0)
            break; // cut off
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || stream.avail_in > 0)
        return std::nullopt;
    return out;
}

} // namespace picture
