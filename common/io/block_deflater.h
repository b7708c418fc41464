#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

/// Compresses bytes into the block that `qCompress` makes and reads (a big-endian size word, then one zlib stream), on
/// several threads: the stream is made of pieces deflated side by side, each primed with the end of the piece before
/// and ended on a byte, so that any zlib reader takes it whole. `level` is zlib's.
QByteArray DeflateBlock(const QByteArray& bytes, int level = -1);
/// The same for the bytes of `parts`, one after another, which are not copied together first.
QByteArray DeflateBlock(std::span<const std::span<const uint8_t>> parts, int level = -1);
