#include "common/io/block_deflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <thread>
#include <vector>

#include <QtEndian>

namespace {

/// Large enough that the bytes that end each piece cost nothing, small enough to share a frame among the threads.
constexpr qint64 kPieceBytes = 1 << 20;
/// What deflate looks back on.
constexpr qint64 kWindowBytes = 1 << 15;
constexpr unsigned kMostThreads = 8;
/// Beside what deflate itself may add to a piece: the empty block that ends one on a byte.
constexpr qint64 kFlushBytes = 16;

struct Piece {
    QByteArray deflated;
    uLong adler = 1;
    bool ok = false;
};

/// The parts as one run of bytes.
class Parts {
public:
    explicit Parts(std::span<const std::span<const uint8_t>> parts) : m_parts(parts) {
        m_starts.push_back(0);
        for (const std::span<const uint8_t> part : parts) {
            m_starts.push_back(m_starts.back() + qint64(part.size()));
        }
    }

    qint64 Size() const { return m_starts.back(); }

    /// Calls `take(bytes)` for the runs of bytes from `begin` to `end`, in order.
    template <typename Take>
    void ForEach(qint64 begin, qint64 end, Take take) const {
        auto part = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), begin) - m_starts.begin()) - 1;
        for (; begin < end && part < m_parts.size(); ++part) {
            const qint64 from = begin - m_starts[part];
            const qint64 length = std::min(end, m_starts[part + 1]) - begin;
            if (length > 0) {
                take(m_parts[part].subspan(size_t(from), size_t(length)));
                begin += length;
            }
        }
    }

private:
    std::span<const std::span<const uint8_t>> m_parts;
    std::vector<qint64> m_starts;
};

Piece DeflatePiece(const Parts& parts, qint64 begin, qint64 end, int level, bool last) {
    Piece piece;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return piece;
    }
    if (begin > 0) {
        std::vector<Bytef> window;
        parts.ForEach(begin - std::min(begin, kWindowBytes), begin,
                      [&](std::span<const uint8_t> bytes) { window.insert(window.end(), bytes.begin(), bytes.end()); });
        deflateSetDictionary(&stream, window.data(), uInt(window.size()));
    }
    piece.deflated.resize(int(deflateBound(&stream, uLong(end - begin)) + kFlushBytes));
    stream.next_out = reinterpret_cast<Bytef*>(piece.deflated.data());
    stream.avail_out = uInt(piece.deflated.size());
    qint64 fed = begin;
    piece.ok = true;
    parts.ForEach(begin, end, [&](std::span<const uint8_t> bytes) {
        fed += qint64(bytes.size());
        const int flush = fed < end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        stream.next_in = const_cast<Bytef*>(bytes.data());
        stream.avail_in = uInt(bytes.size());
        const int result = deflate(&stream, flush);
        piece.ok = piece.ok && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0 &&
                   stream.avail_out > 0;
        piece.adler = adler32(piece.adler, bytes.data(), uInt(bytes.size()));
    });
    piece.ok = piece.ok && fed == end;
    piece.deflated.resize(int(stream.total_out));
    deflateEnd(&stream);
    return piece;
}

/// The two bytes that open a zlib stream of the default window, with the level that a reader may be told of.
std::array<char, 2> StreamHeader(int level) {
    const int told = level == Z_DEFAULT_COMPRESSION ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    constexpr int kMethodAndWindow = 0x78;
    int flags = told << 6;
    flags += 31 - (kMethodAndWindow * 256 + flags) % 31;
    return {char(kMethodAndWindow), char(flags)};
}

}  // namespace

QByteArray DeflateBlock(const QByteArray& bytes, int level) {
    const std::span<const uint8_t> whole(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    return DeflateBlock(std::span(&whole, 1), level);
}

QByteArray DeflateBlock(std::span<const std::span<const uint8_t>> bytes, int level) {
    const Parts parts(bytes);
    const qint64 size = parts.Size();
    // As `qCompress` stores nothing: the size word alone. Its word holds no more.
    if (size == 0) {
        return QByteArray(4, '\0');
    }
    if (size > qint64{UINT32_MAX}) {
        return {};
    }
    const qint64 count = (size + kPieceBytes - 1) / kPieceBytes;
    std::vector<Piece> pieces(static_cast<size_t>(count));
    std::atomic<qint64> next = 0;
    const auto work = [&] {
        for (qint64 i = next++; i < count; i = next++) {
            pieces[size_t(i)] =
                DeflatePiece(parts, i * kPieceBytes, std::min(size, (i + 1) * kPieceBytes), level, i + 1 == count);
        }
    };
    std::vector<std::thread> threads;
    const qint64 helpers =
        std::min<qint64>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)) - 1;
    for (qint64 i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }

    qint64 total = 4 + 2 + 4;
    uLong adler = 1;
    for (qint64 i = 0; i < count; ++i) {
        const Piece& piece = pieces[size_t(i)];
        if (!piece.ok) {
            return {};
        }
        total += piece.deflated.size();
        const qint64 begin = i * kPieceBytes;
        adler = adler32_combine(adler, piece.adler, z_off_t(std::min(size, begin + kPieceBytes) - begin));
    }
    if (total > INT_MAX) {
        return {};
    }
    QByteArray block;
    block.reserve(int(total));
    char word[4];
    qToBigEndian(quint32(size), word);
    block.append(word, 4);
    const std::array<char, 2> header = StreamHeader(level);
    block.append(header.data(), 2);
    for (const Piece& piece : pieces) {
        block.append(piece.deflated);
    }
    qToBigEndian(quint32(adler), word);
    block.append(word, 4);
    return block;
}
