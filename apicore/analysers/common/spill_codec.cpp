#include "apicore/analysers/common/spill_codec.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include <QtEndian>

namespace ev {
namespace {

constexpr int kWordBytes = sizeof(qint32);
constexpr int kRecordBytes = sizeof(EVAcqRecord);
constexpr int kBlockBytes = kWordBytes + kRecordBytes;
/// Readers take a file as one array.
constexpr int64_t kLargestArray = 2'000'000'000;

// ---- The images ----

/// Where each slot's records start in the file, and after the last slot its end; nothing for a damaged file.
std::optional<std::vector<int64_t>> SlotOffsets(const QByteArray& bytes, int groupCount) {
    const int slotCount = groupCount * kGroupRows;
    std::vector<int64_t> offsets{int64_t{slotCount} * kWordBytes};
    if (bytes.size() < offsets.front()) {
        return std::nullopt;
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        offsets.push_back(offsets.back() +
                          int64_t{qFromBigEndian<quint32>(bytes.constData() + slot * kWordBytes)} * kBlockBytes);
    }
    if (offsets.back() != bytes.size()) {
        return std::nullopt;
    }
    return offsets;
}

/// Appends the records of that acquisition from [start, end); false for a damaged block.
bool DecodeImages(const QByteArray& bytes, int64_t start, int64_t end, int acquisition, Records& records) {
    records.reserve(records.size() + static_cast<size_t>((end - start) / kBlockBytes));
    for (int64_t offset = start; offset < end; offset += kBlockBytes) {
        if (qFromBigEndian<qint32>(bytes.constData() + offset) != kRecordBytes) {
            return false;
        }
        EVAcqRecord record;
        std::memcpy(static_cast<void*>(&record), bytes.constData() + offset + kWordBytes, kRecordBytes);
        if (record.acqNumber == acquisition) {
            records.push_back(record);
        }
    }
    return true;
}

// ---- The compact form ----

constexpr char kTag[8] = {'O', 'S', 'Q', 's', 'p', 'i', 'l', '1'};
/// Tag, slot count, list count.
constexpr size_t kHeaderBytes = sizeof kTag + 4 + 4;
/// The record image as eight-byte words.
constexpr int kColumns = kRecordBytes / 8;
static_assert(kColumns * 8 == kRecordBytes);
constexpr int kStartSampleColumn = offsetof(EVAcqRecord, startSample) / 8;
constexpr int kEndSampleColumn = offsetof(EVAcqRecord, endSample) / 8;
/// Of packet index and start channel: a list's files code it so that they take at least a byte a record, which is how
/// a reader bounds a record count.
constexpr int kPacketColumn = offsetof(EVAcqRecord, packetIndex) / 8;
/// The positions come first, so that the columns that are their multiples can follow them.
constexpr int kColumnOrder[kColumns] = {kStartSampleColumn, kEndSampleColumn, 0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12};
constexpr bool kIsDouble[kColumns] = {true, true, false, false, false, true, true, true, true, true, true, true, false};
static_assert(offsetof(EVAcqRecord, acqNumber) == 16 && offsetof(EVAcqRecord, startChannel) == 28 &&
              offsetof(EVAcqRecord, pass) == 96);
constexpr uint32_t kStored = 0;
constexpr uint32_t kZstd = 1;
/// Its fastest level of the usual ones: the bodies are small numbers that repeat, and it still takes most of them.
constexpr int kPackLevel = 1;
/// Distinct fractions that a split column may have.
constexpr uint32_t kMostFractions = 4096;

enum class ColumnCoding : uint8_t {
    Constant,  ///< one word
    Raw,       ///< every word
    Delta,     ///< bytes, then the differences of the words as zigzag LEB128 numbers
    /// Doubles of whole part and fraction: fractions, index bytes (0, 1 or 2), bytes of the whole parts' differences
    /// as in `Delta`, those differences, then an index into the fractions for each value
    Split,
    Scaled,  ///< the column of positions in samples that the words are a multiple of, and the factor
};

uint64_t ZigZag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}
int64_t UnZigZag(uint64_t value) {
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

/// Bytes that grow as they are written; `Room` makes sure of the room for what follows, so that the loops that write
/// each value check nothing.
class Sink {
public:
    explicit Sink(std::vector<char>& bytes) : m_bytes(bytes) {}
    size_t Size() const { return m_size; }
    void Room(size_t bytes) {
        if (m_size + bytes > m_bytes.size()) {
            m_bytes.resize(std::max(2 * m_bytes.size(), m_size + bytes));
        }
    }
    template <typename T>
    void Put(T value) {
        Room(sizeof(T));
        PutUnchecked(value);
    }
    template <typename T>
    void PutUnchecked(T value) {
        qToLittleEndian(value, m_bytes.data() + m_size);
        m_size += sizeof(T);
    }
    template <typename T>
    void PutAt(size_t at, T value) {
        qToLittleEndian(value, m_bytes.data() + at);
    }
    /// Up to `kMostVarintBytes`, within the room made.
    void PutVarint(uint64_t value) {
        char* out = m_bytes.data() + m_size;
        char* const start = out;
        while (value >= 0x80) {
            *out++ = static_cast<char>(value | 0x80);
            value >>= 7;
        }
        *out++ = static_cast<char>(value);
        m_size += static_cast<size_t>(out - start);
    }
    void Truncate(size_t size) { m_size = size; }
    std::span<const char> Bytes() const { return std::span(m_bytes).first(m_size); }

private:
    std::vector<char>& m_bytes;
    size_t m_size = 0;
};

constexpr size_t kMostVarintBytes = 10;

/// Reads what `Sink` wrote from bytes that may be damaged: after the first read past the end, `Ok` is false and every
/// read gives 0.
class Source {
public:
    explicit Source(std::span<const char> bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}
    bool Ok() const { return m_ok; }
    size_t Left() const { return static_cast<size_t>(m_end - m_at); }
    template <typename T>
    T Get() {
        if (!Require(sizeof(T))) {
            return 0;
        }
        const T value = qFromLittleEndian<T>(m_at);
        m_at += sizeof(T);
        return value;
    }
    uint64_t GetVarint() {
        if (m_at < m_end && static_cast<uint8_t>(*m_at) < 0x80) {
            return static_cast<uint8_t>(*m_at++);
        }
        uint64_t value = 0;
        for (int shift = 0; shift < 64 && m_at < m_end; shift += 7) {
            const auto byte = static_cast<uint8_t>(*m_at++);
            value |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) {
                return value;
            }
        }
        m_ok = false;
        return 0;
    }
    std::span<const char> Bytes() const { return {m_at, Left()}; }
    /// The next `bytes`, as a source of their own.
    Source Take(uint64_t bytes) {
        if (!Require(bytes)) {
            return Source({});
        }
        Source part({m_at, static_cast<size_t>(bytes)});
        m_at += bytes;
        return part;
    }
    void Fail() { m_ok = false; }

private:
    bool Require(uint64_t bytes) {
        m_ok = m_ok && bytes <= Left();
        return m_ok;
    }

    const char* m_at;
    const char* m_end;
    bool m_ok = true;
};

double AsDouble(uint64_t word) {
    return std::bit_cast<double>(word);
}

/// The largest whole number not above `value`, for |value| < 2^52.
int64_t WholePart(double value) {
    const auto whole = static_cast<int64_t>(value);
    return static_cast<double>(whole) > value ? whole - 1 : whole;
}

/// Fractions by their bits, each with its index; an entry of an older generation is empty.
class FractionTable {
public:
    static constexpr uint32_t kFull = UINT32_MAX;

    /// The index of the fraction, added when new; `kFull` once the table has its most.
    uint32_t IndexOf(uint64_t bits) {
        // Neighbouring values often share theirs.
        if (bits == m_lastBits && !m_fractions.empty()) {
            return m_lastIndex;
        }
        const uint32_t index = Find(bits);
        if (index != kFull) {
            m_lastBits = bits;
            m_lastIndex = index;
        }
        return index;
    }
    void Reset() {
        m_fractions.clear();
        if (++m_generation == 0) {
            m_entries.assign(kSize, Entry());
            m_generation = 1;
        }
    }
    const std::vector<uint64_t>& Fractions() const { return m_fractions; }

private:
    uint32_t Find(uint64_t bits) {
        for (size_t at = Hash(bits);; at = (at + 1) & (kSize - 1)) {
            Entry& entry = m_entries[at];
            if (entry.generation != m_generation) {
                if (m_fractions.size() == kMostFractions) {
                    return kFull;
                }
                entry = {bits, m_generation, static_cast<uint32_t>(m_fractions.size())};
                m_fractions.push_back(bits);
                return entry.index;
            }
            if (entry.bits == bits) {
                return entry.index;
            }
        }
    }

    static constexpr size_t kSize = 4 * kMostFractions;
    struct Entry {
        uint64_t bits = 0;
        uint32_t generation = 0;
        uint32_t index = 0;
    };
    static size_t Hash(uint64_t bits) { return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 50); }
    static_assert(kSize == size_t{1} << 14);

    std::vector<Entry> m_entries = std::vector<Entry>(kSize);
    std::vector<uint64_t> m_fractions;
    uint32_t m_generation = 1;
    uint64_t m_lastBits = 0;
    uint32_t m_lastIndex = 0;
};

/// Reused from file to file by the writer's thread.
struct ColumnRoom {
    /// The words of a list's records by column, so that each column is read from memory once: the records are too many
    /// to stay in the cache.
    std::array<std::vector<uint64_t>, kColumns> columns;
    std::array<bool, kColumns> constant{};
    std::vector<int64_t> wholes;
    std::vector<uint16_t> indices;
    FractionTable fractions;
};

void PutDelta(Sink& out, std::span<const uint64_t> words) {
    const size_t lengthAt = out.Size();
    out.Put<uint64_t>(0);
    out.Room(words.size() * kMostVarintBytes);
    uint64_t previous = 0;
    for (const uint64_t word : words) {
        out.PutVarint(ZigZag(static_cast<int64_t>(word - previous)));
        previous = word;
    }
    out.PutAt<uint64_t>(lengthAt, out.Size() - lengthAt - 8);
}

/// The factor by which the words are the source's, exactly; nothing when there is none.
std::optional<uint64_t> ScaleOf(std::span<const uint64_t> words, std::span<const uint64_t> source) {
    const auto found = std::ranges::find_if(source, [](uint64_t each) {
        const double value = AsDouble(each);
        return value != 0 && std::isfinite(value);
    });
    if (found == source.end()) {
        return std::nullopt;
    }
    const size_t first = static_cast<size_t>(found - source.begin());
    const double ratio = AsDouble(words[first]) / AsDouble(source[first]);
    for (const double factor : {ratio, Rounded(ratio)}) {
        bool exact = std::isfinite(factor);
        for (size_t at = 0; at < words.size() && exact; ++at) {
            exact = std::bit_cast<uint64_t>(AsDouble(source[at]) * factor) == words[at];
        }
        if (exact) {
            return std::bit_cast<uint64_t>(factor);
        }
    }
    return std::nullopt;
}

/// Splits doubles into whole parts and fractions from a table, where every one of them comes back exactly.
bool SplitInto(std::span<const uint64_t> words, ColumnRoom& room) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52
    room.fractions.Reset();
    room.wholes.resize(words.size());
    room.indices.resize(words.size());
    for (size_t at = 0; at < words.size(); ++at) {
        const double value = AsDouble(words[at]);
        if (!(std::abs(value) < kAllWhole)) {
            return false;
        }
        const int64_t whole = WholePart(value);
        const double fraction = value - static_cast<double>(whole);
        const uint32_t index = room.fractions.IndexOf(std::bit_cast<uint64_t>(fraction));
        if (index == FractionTable::kFull ||
            std::bit_cast<uint64_t>(static_cast<double>(whole) + fraction) != words[at]) {
            return false;
        }
        room.wholes[at] = whole;
        room.indices[at] = static_cast<uint16_t>(index);
    }
    return true;
}

void PutSplit(Sink& out, const ColumnRoom& room) {
    const std::vector<uint64_t>& fractions = room.fractions.Fractions();
    out.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Split));
    out.Put<uint32_t>(static_cast<uint32_t>(fractions.size()));
    for (const uint64_t fraction : fractions) {
        out.Put<uint64_t>(fraction);
    }
    const uint8_t indexBytes = fractions.size() <= 1 ? 0 : fractions.size() <= 256 ? 1 : 2;
    out.Put<uint8_t>(indexBytes);
    const size_t lengthAt = out.Size();
    out.Put<uint64_t>(0);
    out.Room(room.wholes.size() * (kMostVarintBytes + 2));
    int64_t previous = 0;
    for (const int64_t whole : room.wholes) {
        out.PutVarint(ZigZag(static_cast<int64_t>(static_cast<uint64_t>(whole) - static_cast<uint64_t>(previous))));
        previous = whole;
    }
    out.PutAt<uint64_t>(lengthAt, out.Size() - lengthAt - 8);
    if (indexBytes == 1) {
        for (const uint16_t index : room.indices) {
            out.PutUnchecked<uint8_t>(static_cast<uint8_t>(index));
        }
    } else if (indexBytes == 2) {
        for (const uint16_t index : room.indices) {
            out.PutUnchecked<uint16_t>(index);
        }
    }
}

void PutColumn(Sink& out, int column, bool byteEachRecord, ColumnRoom& room) {
    const std::vector<uint64_t>& words = room.columns[column];
    if (!byteEachRecord && room.constant[column]) {
        out.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Constant));
        out.Put<uint64_t>(words.front());
        return;
    }
    if (byteEachRecord || !kIsDouble[column]) {
        out.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Delta));
        PutDelta(out, words);
        return;
    }
    if (column != kStartSampleColumn && column != kEndSampleColumn) {
        for (const int source : {kStartSampleColumn, kEndSampleColumn}) {
            if (const auto factor = ScaleOf(words, room.columns[source])) {
                out.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Scaled));
                out.Put<uint8_t>(static_cast<uint8_t>(source));
                out.Put<uint64_t>(*factor);
                return;
            }
        }
    }
    // A column of doubles with fractions from a few is mostly a list of small numbers once split.
    if (SplitInto(words, room)) {
        PutSplit(out, room);
        return;
    }
    out.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Delta));
    PutDelta(out, words);
}

/// Its columns, in at least a byte a record.
void PutList(Sink& out, std::span<const EVAcqRecord> list, ColumnRoom& room) {
    for (std::vector<uint64_t>& column : room.columns) {
        column.resize(list.size());
    }
    std::array<uint64_t, kColumns> first;
    std::memcpy(first.data(), &list.front(), sizeof first);
    std::array<uint64_t, kColumns> differs{};
    std::array<uint64_t*, kColumns> columns;
    for (int column = 0; column < kColumns; ++column) {
        columns[column] = room.columns[column].data();
    }
    // A block of records at a time, which stays in the cache while each of its columns is taken out of it.
    constexpr size_t kBlock = 256;
    const auto* const images = reinterpret_cast<const char*>(list.data());
    for (size_t block = 0; block < list.size(); block += kBlock) {
        const size_t end = std::min(list.size(), block + kBlock);
        for (int column = 0; column < kColumns; ++column) {
            uint64_t* const words = columns[column];
            const uint64_t expected = first[column];
            uint64_t differ = 0;
            for (size_t at = block; at < end; ++at) {
                uint64_t word;
                std::memcpy(&word, images + at * sizeof(EVAcqRecord) + column * 8, 8);
                words[at] = word;
                differ |= word ^ expected;
            }
            differs[column] |= differ;
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        room.constant[column] = differs[column] == 0;
    }
    for (const bool byteEachRecord : {false, true}) {
        out.Truncate(0);
        for (const int column : kColumnOrder) {
            PutColumn(out, column, byteEachRecord && column == kPacketColumn, room);
        }
        if (out.Size() >= list.size()) {
            return;
        }
    }
}

/// Decodes a column's words; false for a damaged column. `columns` holds those decoded before it.
bool GetColumn(Source& in, int column, std::array<std::vector<uint64_t>, kColumns>& columns) {
    std::vector<uint64_t>& words = columns[column];
    const size_t count = words.size();
    const auto getDeltas = [&](Source& part, auto&& each) {
        uint64_t previous = 0;
        for (size_t at = 0; at < count && part.Ok(); ++at) {
            previous += static_cast<uint64_t>(UnZigZag(part.GetVarint()));
            each(at, previous);
        }
        return part.Ok() && part.Left() == 0;
    };
    switch (static_cast<ColumnCoding>(in.Get<uint8_t>())) {
    case ColumnCoding::Constant: std::ranges::fill(words, in.Get<uint64_t>()); return in.Ok();
    case ColumnCoding::Raw:
        if (in.Left() / 8 < count) {
            return false;
        }
        for (uint64_t& word : words) {
            word = in.Get<uint64_t>();
        }
        return in.Ok();
    case ColumnCoding::Delta: {
        Source part = in.Take(in.Get<uint64_t>());
        return in.Ok() && getDeltas(part, [&](size_t at, uint64_t word) { words[at] = word; });
    }
    case ColumnCoding::Split: {
        const auto fractionCount = in.Get<uint32_t>();
        if (fractionCount == 0 || fractionCount > kMostFractions || in.Left() / 8 < fractionCount) {
            return false;
        }
        std::vector<double> fractions(fractionCount);
        for (double& fraction : fractions) {
            fraction = AsDouble(in.Get<uint64_t>());
        }
        const auto indexBytes = in.Get<uint8_t>();
        Source wholes = in.Take(in.Get<uint64_t>());
        if (indexBytes > 2 || (indexBytes == 0) != (fractionCount == 1) || !in.Ok() ||
            (indexBytes > 0 && in.Left() / indexBytes < count)) {
            return false;
        }
        bool inTable = true;
        const bool whole = getDeltas(wholes, [&](size_t at, uint64_t bits) {
            const uint32_t index = indexBytes == 0 ? 0 : indexBytes == 1 ? in.Get<uint8_t>() : in.Get<uint16_t>();
            inTable = inTable && index < fractionCount;
            const double fraction = fractions[std::min(index, fractionCount - 1)];
            words[at] = std::bit_cast<uint64_t>(static_cast<double>(static_cast<int64_t>(bits)) + fraction);
        });
        return whole && inTable && in.Ok();
    }
    case ColumnCoding::Scaled: {
        const auto source = in.Get<uint8_t>();
        const double factor = AsDouble(in.Get<uint64_t>());
        // Its source comes first in the file.
        if ((source != kStartSampleColumn && source != kEndSampleColumn) || column == kStartSampleColumn ||
            column == kEndSampleColumn) {
            return false;
        }
        const std::vector<uint64_t>& from = columns[source];
        for (size_t at = 0; at < count; ++at) {
            words[at] = std::bit_cast<uint64_t>(AsDouble(from[at]) * factor);
        }
        return in.Ok();
    }
    }
    return false;
}

/// The records of every list of a compact file, or of the one slot that is wanted; nothing for a damaged file.
std::optional<FrameRecords> DecodeCompact(const QByteArray& bytes, int groupCount, std::optional<int> wantedSlot,
                                          int acquisition) {
    Source in(std::span(bytes.constData(), static_cast<size_t>(bytes.size())));
    in.Take(sizeof kTag);
    const auto slotCount = in.Get<uint32_t>();
    const auto listCount = in.Get<uint32_t>();
    if (!in.Ok() || slotCount != static_cast<uint32_t>(groupCount * kGroupRows)) {
        return std::nullopt;
    }
    FrameRecords records;
    std::array<std::vector<uint64_t>, kColumns> room;
    std::vector<char> unpacked;
    int64_t previousSlot = -1;
    for (uint32_t list = 0; list < listCount; ++list) {
        const auto slot = in.Get<uint32_t>();
        const auto count = in.Get<uint32_t>();
        const auto compressor = in.Get<uint32_t>();
        const auto rawBytes = in.Get<uint64_t>();
        Source stored = in.Take(in.Get<uint64_t>());
        // Each record takes at least a byte of its list.
        if (!in.Ok() || slot >= slotCount || slot <= previousSlot || count == 0 || count > rawBytes ||
            (compressor != kStored && compressor != kZstd) || (compressor == kStored && rawBytes != stored.Left()) ||
            std::cmp_greater(rawBytes, kLargestArray)) {
            return std::nullopt;
        }
        previousSlot = slot;
        if (wantedSlot && *wantedSlot != static_cast<int>(slot)) {
            continue;
        }
        Source columns = stored;
        if (compressor == kZstd) {
            const std::span<const char> packed = stored.Take(stored.Left()).Bytes();
            if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != rawBytes) {
                return std::nullopt;
            }
            unpacked.resize(rawBytes);
            const size_t made = ZSTD_decompress(unpacked.data(), unpacked.size(), packed.data(), packed.size());
            if (ZSTD_isError(made) || made != rawBytes) {
                return std::nullopt;
            }
            columns = Source(unpacked);
        }
        for (std::vector<uint64_t>& words : room) {
            words.resize(count);
        }
        for (const int column : kColumnOrder) {
            if (!GetColumn(columns, column, room)) {
                return std::nullopt;
            }
        }
        if (columns.Left() != 0) {
            return std::nullopt;
        }
        Records& decoded = records[ItemRef::OfSlot(static_cast<int>(slot))];
        decoded.resize(count);
        std::array<const uint64_t*, kColumns> columnWords;
        for (int column = 0; column < kColumns; ++column) {
            columnWords[column] = room[column].data();
        }
        auto* const images = reinterpret_cast<char*>(decoded.data());
        constexpr size_t kBlock = 256;
        for (size_t block = 0; block < count; block += kBlock) {
            const size_t end = std::min<size_t>(count, block + kBlock);
            for (int column = 0; column < kColumns; ++column) {
                const uint64_t* const words = columnWords[column];
                for (size_t at = block; at < end; ++at) {
                    std::memcpy(images + at * sizeof(EVAcqRecord) + column * 8, words + at, 8);
                }
            }
        }
        std::erase_if(decoded, [&](const EVAcqRecord& record) { return record.acqNumber != acquisition; });
    }
    if (in.Left() != 0) {
        return std::nullopt;
    }
    return records;
}

}  // namespace

bool WriteSpill(std::span<const std::span<const EVAcqRecord>> bySlot, const SpillPieceWriter& write) {
    // Kept from file to file: lists that are made again and again stay in memory and cost no page faults.
    thread_local std::vector<char> body;
    thread_local std::vector<char> packed;
    thread_local ColumnRoom room;
    thread_local const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> packer = [] {
        std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> made(ZSTD_createCCtx(), ZSTD_freeCCtx);
        // With a checksum, so that a damaged list is refused rather than read as other records.
        if (made && (ZSTD_isError(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_compressionLevel, kPackLevel)) ||
                     ZSTD_isError(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_checksumFlag, 1)))) {
            made.reset();
        }
        return made;
    }();
    std::vector<char> head;
    Sink header(head);
    for (const char each : kTag) {
        header.Put<char>(each);
    }
    header.Put<uint32_t>(static_cast<uint32_t>(bySlot.size()));
    header.Put<uint32_t>(static_cast<uint32_t>(std::ranges::count_if(bySlot, [](auto list) { return !list.empty(); })));
    int64_t fileBytes = 0;
    for (size_t slot = 0; slot < bySlot.size(); ++slot) {
        if (bySlot[slot].empty()) {
            continue;
        }
        Sink out(body);
        PutList(out, bySlot[slot], room);
        packed.resize(ZSTD_compressBound(out.Size()));
        const size_t packedBytes =
            packer ? ZSTD_compress2(packer.get(), packed.data(), packed.size(), body.data(), out.Size()) : 0;
        const bool pack = packer && !ZSTD_isError(packedBytes) && packedBytes < out.Size();
        const std::span<const char> stored = pack ? std::span<const char>(packed).first(packedBytes) : out.Bytes();
        header.Put<uint32_t>(static_cast<uint32_t>(slot));
        header.Put<uint32_t>(static_cast<uint32_t>(bySlot[slot].size()));
        header.Put<uint32_t>(pack ? kZstd : kStored);
        header.Put<uint64_t>(out.Size());
        header.Put<uint64_t>(stored.size());
        fileBytes += static_cast<int64_t>(header.Size() + stored.size());
        if (std::cmp_greater(out.Size(), kLargestArray) || fileBytes > kLargestArray || !write(header.Bytes()) ||
            !write(stored)) {
            return false;
        }
        header.Truncate(0);
    }
    return header.Size() == 0 || write(header.Bytes());
}

QByteArray EncodeSpill(const FrameRecords& records, int groupCount) {
    const int slotCount = groupCount * kGroupRows;
    int64_t size = int64_t{slotCount} * kWordBytes;
    for (const auto& [item, list] : records) {
        size += item.Slot() < slotCount ? std::ssize(list) * kBlockBytes : 0;
    }
    if (size > kLargestArray) {
        return {};
    }
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    char* counts = bytes.data();
    char* block = counts + int64_t{slotCount} * kWordBytes;
    std::memset(counts, 0, static_cast<size_t>(slotCount) * kWordBytes);
    for (const auto& [item, list] : records) {
        if (item.Slot() >= slotCount) {
            continue;
        }
        qToBigEndian(static_cast<qint32>(list.size()), counts + item.Slot() * kWordBytes);
        for (const EVAcqRecord& record : list) {
            qToBigEndian<qint32>(kRecordBytes, block);
            std::memcpy(block + kWordBytes, &record, kRecordBytes);
            block += kBlockBytes;
        }
    }
    return bytes;
}

QByteArray EncodeCompactSpill(const FrameRecords& records, int groupCount) {
    std::vector<std::span<const EVAcqRecord>> bySlot(static_cast<size_t>(groupCount * kGroupRows));
    for (const auto& [item, list] : records) {
        if (item.Slot() < std::ssize(bySlot)) {
            bySlot[static_cast<size_t>(item.Slot())] = list;
        }
    }
    QByteArray bytes;
    WriteSpill(bySlot, [&](std::span<const char> piece) {
        bytes.append(piece.data(), static_cast<int>(piece.size()));
        return true;
    });
    return bytes;
}

bool IsCompactSpill(const QByteArray& bytes) {
    return bytes.size() >= static_cast<int>(kHeaderBytes) && std::memcmp(bytes.constData(), kTag, sizeof kTag) == 0;
}

std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition) {
    const bool inRange = item.Slot() >= 0 && item.Slot() < groupCount * kGroupRows;
    if (IsCompactSpill(bytes)) {
        std::optional<FrameRecords> decoded = DecodeCompact(bytes, groupCount, inRange ? item.Slot() : -1, acquisition);
        if (!decoded) {
            return std::nullopt;
        }
        return inRange ? std::move((*decoded)[item]) : Records();
    }
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets || !inRange) {
        return offsets ? std::optional(Records()) : std::nullopt;
    }
    const auto slot = static_cast<size_t>(item.Slot());
    Records records;
    if (!DecodeImages(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition, records)) {
        return std::nullopt;
    }
    return records;
}

std::optional<FrameRecords> DecodeSpillFrame(const QByteArray& bytes, int groupCount, int acquisition) {
    if (IsCompactSpill(bytes)) {
        return DecodeCompact(bytes, groupCount, std::nullopt, acquisition);
    }
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets) {
        return std::nullopt;
    }
    FrameRecords records;
    for (size_t slot = 0; slot + 1 < offsets->size(); ++slot) {
        if ((*offsets)[slot] < (*offsets)[slot + 1] &&
            !DecodeImages(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition,
                          records[ItemRef::OfSlot(static_cast<int>(slot))])) {
            return std::nullopt;
        }
    }
    return records;
}

}  // namespace ev
