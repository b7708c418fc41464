#include "common/io/block_inflater.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include <QtEndian>

namespace {

constexpr int kSizeWordBytes = 4;
/// zlib counts in 32 bits.
constexpr qint64 kMaxStep = std::numeric_limits<uInt>::max();
/// A byte array's size is an int, and its header takes some of that room.
constexpr qint64 kMostArrayBytes = std::numeric_limits<int>::max() - 64;

}  // namespace

struct BlockInflater::Stream {
    z_stream zlib{};
};

BlockInflater::BlockInflater(const QByteArray& block) : m_block(block), m_stream(std::make_unique<Stream>()) {
    if (m_block.size() < kSizeWordBytes) {
        return;
    }
    m_declared = qFromBigEndian<quint32>(m_block.constData());
    z_stream& zlib = m_stream->zlib;
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_block.constData() + kSizeWordBytes));
    zlib.avail_in = static_cast<uInt>(m_block.size() - kSizeWordBytes);
    m_ok = inflateInit(&zlib) == Z_OK;
}

BlockInflater::~BlockInflater() {
    if (m_declared >= 0) {
        inflateEnd(&m_stream->zlib);
    }
}

bool BlockInflater::Inflate(QByteArray& out, qint64 maxBytes) {
    const qint64 wanted = std::min({maxBytes, m_declared - m_produced, kMaxStep});
    if (!m_ok || wanted <= 0) {
        return m_ok;
    }
    const qsizetype start = out.size();
    // A block that claims more than an array holds is refused as it reaches that, not met with an array that cannot
    // grow.
    if (start + wanted > kMostArrayBytes) {
        m_ok = false;
        return false;
    }
    out.resize(static_cast<int>(start + wanted));
    z_stream& zlib = m_stream->zlib;
    zlib.next_out = reinterpret_cast<Bytef*>(out.data() + start);
    zlib.avail_out = static_cast<uInt>(wanted);
    while (zlib.avail_out > 0 && !m_ended) {
        const int result = inflate(&zlib, Z_NO_FLUSH);
        m_ended = result == Z_STREAM_END;
        if (result != Z_OK && !m_ended) {
            m_ok = false;
            break;
        }
    }
    const qint64 got = wanted - zlib.avail_out;
    m_produced += got;
    out.resize(start + got);
    // A stream that ends short of its size is as damaged as one that does not inflate.
    m_ok = m_ok && !(m_ended && m_produced < m_declared);
    return m_ok;
}

bool BlockInflater::Finished() {
    if (!m_ok || m_produced != m_declared) {
        return false;
    }
    // One byte of room tells a stream that ends here from one that goes on beyond its size.
    z_stream& zlib = m_stream->zlib;
    while (!m_ended) {
        Bytef spare = 0;
        zlib.next_out = &spare;
        zlib.avail_out = 1;
        const int result = inflate(&zlib, Z_NO_FLUSH);
        m_ended = result == Z_STREAM_END;
        if ((result != Z_OK && !m_ended) || zlib.avail_out == 0) {
            m_ok = false;
            return false;
        }
    }
    return true;
}
