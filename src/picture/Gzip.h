// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

// Compressed SVG pictures (.svgz) are gzip streams; they are opened here, under a bound,
// so that what Qt's reader is given is the text that was judged.
namespace picture {

// Whether data begins as a gzip stream does.
bool isGzip(const QByteArray& data);

// The content of a gzip stream (its members one after another), or nothing when it is
// damaged, cut off or would come to more than limit bytes.
std::optional<QByteArray> gunzip(const QByteArray& data, qint64 limit);

} // namespace picture
