#include "apicore/analysers/common/spill_codec.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include <QtEndian>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/work_pool.h"

namespace ev {
namespace {

constexpr int kRecordBytes = sizeof(EVAcqRecord);

constexpr char kTag[8] = {'O', 'S', 'Q', 's', 'p', 'i', 'l', '1'};
/// Of a file whose lists are packed together, after the list count.
constexpr char kPackedTag[8] = {'O', 'S', 'Q', 's', 'p', 'i', 'l', '2'};
static_assert(sizeof kPackedTag == sizeof kTag);
/// Of a file written in chunks while its acquisition is walked: its lists may come in any order of their slots, and a
/// slot's lists follow each other in the order of its records.
constexpr char kChunkedTag[8] = {'O', 'S', 'Q', 's', 'p', 'i', 'l', '3'};
static_assert(sizeof kChunkedTag == sizeof kTag);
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
#define OSQ_COLUMN(field) static_cast<int>(offsetof(EVAcqRecord, field) / 8)
constexpr int kColumnOrder[kColumns] = {
    kStartSampleColumn,    kEndSampleColumn,        OSQ_COLUMN(anchor),     OSQ_COLUMN(value),
    OSQ_COLUMN(acqNumber), OSQ_COLUMN(packetIndex), OSQ_COLUMN(endChannel), OSQ_COLUMN(startLevel),
    OSQ_COLUMN(endLevel),  OSQ_COLUMN(minValue),    OSQ_COLUMN(typValue),   OSQ_COLUMN(maxValue),
    OSQ_COLUMN(pass),
};
/// Which columns hold a double; the others hold integers, two to a column where they are 32 bits wide.
constexpr std::array<bool, kColumns> DoubleColumns() {
    std::array<bool, kColumns> isDouble{};
    for (const int column :
         {OSQ_COLUMN(anchor), OSQ_COLUMN(value), OSQ_COLUMN(startSample), OSQ_COLUMN(endSample), OSQ_COLUMN(startLevel),
          OSQ_COLUMN(endLevel), OSQ_COLUMN(minValue), OSQ_COLUMN(typValue), OSQ_COLUMN(maxValue)}) {
        isDouble[column] = true;
    }
    return isDouble;
}
constexpr std::array<bool, kColumns> kIsDouble = DoubleColumns();
#undef OSQ_COLUMN
// Every column once, and the fields that share a column share it as the codings expect.
static_assert(offsetof(EVAcqRecord, packetIndex) / 8 == offsetof(EVAcqRecord, startChannel) / 8 &&
              offsetof(EVAcqRecord, endChannel) / 8 == offsetof(EVAcqRecord, padding36) / 8);
constexpr bool EveryColumnOnce() {
    std::array<int, kColumns> seen{};
    for (const int column : kColumnOrder) {
        if (column < 0 || column >= kColumns || seen[column]++ != 0) {
            return false;
        }
    }
    return true;
}
static_assert(EveryColumnOnce());
constexpr uint32_t kStored = 0;
constexpr uint32_t kZstd = 1;
/// Its fastest level of the usual ones: the bodies are small numbers that repeat, and it still takes most of them.
constexpr int kPackLevel = 1;
// Records that a byte of a file holds, well above what coded lists reach, to size a slot's list before it is read.
constexpr uint64_t kRecordsAByteAtMost = 64;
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
    /// Up to `kMostVarintBytes`, within the room made.
    void PutVarint(uint64_t value) { Grown(PutVarintAt(Tail(), value)); }
    /// Where the next byte goes, for a loop that writes many within the room made and then says where it ended with
    /// `Grown`: the size, kept up to date after every byte, would have each byte wait for the write of the one before.
    char* Tail() { return m_bytes.data() + m_size; }
    void Grown(char* tail) { m_size = static_cast<size_t>(tail - m_bytes.data()); }
    static char* PutVarintAt(char* out, uint64_t value) {
        while (value >= 0x80) {
            *out++ = static_cast<char>(value | 0x80);
            value >>= 7;
        }
        *out++ = static_cast<char>(value);
        return out;
    }
    void PutRepeated(char byte, size_t count) {
        Room(count);
        std::memset(m_bytes.data() + m_size, byte, count);
        m_size += count;
    }
    void Truncate(size_t size) { m_size = size; }
    std::span<const char> Bytes() const { return std::span(m_bytes).first(m_size); }

private:
    std::vector<char> m_bytes;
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

/// Below it every double is whole or has its whole part exactly.
constexpr double kAllWhole = 4503599627370496.0;  // 2^52

/// The largest whole number not above `value`, for |value| < 2^52.
int64_t WholePart(double value) {
    const auto whole = static_cast<int64_t>(value);
    return static_cast<double>(whole) > value ? whole - 1 : whole;
}

/// Fractions by their bits, each with its index; an entry of an older generation is empty.
class FractionTable {
    struct Entry {
        uint64_t bits = 0;
        uint32_t generation = 0;
        uint32_t index = 0;
    };

public:
    static constexpr uint32_t kFull = UINT32_MAX;

    /// The index of the fraction, added when new; `kFull` once the table has its most.
    uint32_t IndexOf(uint64_t bits) {
        for (size_t at = Hash(bits);; at = (at + 1) & (m_entries.size() - 1)) {
            Entry& entry = m_entries[at];
            if (entry.generation != m_generation) {
                return Add(bits, entry);
            }
            if (entry.bits == bits) {
                return entry.index;
            }
        }
    }
    void Reset() {
        m_fractions.clear();
        if (++m_generation == 0) {
            m_entries.assign(m_entries.size(), Entry());
            m_generation = 1;
        }
    }
    const std::vector<uint64_t>& Fractions() const { return m_fractions; }

private:
    uint32_t Add(uint64_t bits, Entry& entry) {
        if (m_fractions.size() == kMostFractions) {
            return kFull;
        }
        const auto index = static_cast<uint32_t>(m_fractions.size());
        entry = {bits, m_generation, index};
        m_fractions.push_back(bits);
        // At most half full, so that a search ends soon.
        if (2 * m_fractions.size() > m_entries.size()) {
            Grow();
        }
        return index;
    }

    /// Most columns have a few fractions, and the table starts small so that many of them stay in the cache.
    void Grow() {
        m_entries.assign(2 * m_entries.size(), Entry());
        --m_hashShift;
        m_generation = 1;
        for (uint32_t index = 0; index < m_fractions.size(); ++index) {
            size_t at = Hash(m_fractions[index]);
            while (m_entries[at].generation == m_generation) {
                at = (at + 1) & (m_entries.size() - 1);
            }
            m_entries[at] = {m_fractions[index], m_generation, index};
        }
    }

    static constexpr int kFirstSizeBits = 6;
    size_t Hash(uint64_t bits) const { return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ULL) >> m_hashShift); }

    std::vector<Entry> m_entries = std::vector<Entry>(size_t{1} << kFirstSizeBits);
    int m_hashShift = 64 - kFirstSizeBits;
    std::vector<uint64_t> m_fractions;
    uint32_t m_generation = 1;
};

/// Records whose words are taken from memory at a time: they stay in the cache while each of their columns is coded.
constexpr size_t kBlockRecords = 512;
/// Below this, a file is packed whole, on the writer's thread: a packer's start costs as much as a few lists, which
/// also have much in common.
constexpr size_t kRecordsWorthThreads = 32'768;
/// From this on, the lists of a file are coded on the pool's threads, packed whole or not: the pool mostly waits while
/// the next frame is walked, and the file is whole the sooner. The lists of a smaller file cost less on the writer's
/// thread alone than handing them over.
constexpr size_t kRecordsCodedOnThreads = 4'096;

uint64_t WordOf(const EVAcqRecord& record, int column) {
    uint64_t word;
    std::memcpy(&word, reinterpret_cast<const char*>(&record) + column * 8, 8);
    return word;
}

/// Whether each word is its source's word times the factor, exactly. Most factors that a column is tried with fail at
/// once, so that it looks at a few words at a time.
bool IsMultiple(std::span<const uint64_t> words, std::span<const uint64_t> source, double factor) {
    constexpr size_t kWordsAtATime = 32;
    for (size_t start = 0; start < words.size(); start += kWordsAtATime) {
        const size_t end = std::min(words.size(), start + kWordsAtATime);
        uint64_t differ = 0;
        for (size_t at = start; at < end; ++at) {
            differ |= std::bit_cast<uint64_t>(AsDouble(source[at]) * factor) ^ words[at];
        }
        if (differ != 0) {
            return false;
        }
    }
    return true;
}

/// A multiple of a position column that a column may be.
struct Scale {
    int source;
    double factor;
    bool holds = true;
};

/// The multiples of the position columns that a column may be: the ratio of its words where a position is first
/// neither zero nor infinite, and that ratio rounded.
void ScalesOf(int column, const RecordRun& list, std::vector<Scale>& scales) {
    scales.clear();
    if (!kIsDouble[column] || column == kStartSampleColumn || column == kEndSampleColumn) {
        return;
    }
    for (const int source : {kStartSampleColumn, kEndSampleColumn}) {
        const EVAcqRecord* found = nullptr;
        list.ForEachPiece([&](std::span<const EVAcqRecord> piece) {
            const auto each = std::ranges::find_if(piece, [source](const EVAcqRecord& record) {
                const double value = AsDouble(WordOf(record, source));
                return value != 0 && std::isfinite(value);
            });
            found = each != piece.end() ? &*each : nullptr;
            return found == nullptr;
        });
        if (found == nullptr) {
            continue;
        }
        const double ratio = AsDouble(WordOf(*found, column)) / AsDouble(WordOf(*found, source));
        for (const double factor : {ratio, Rounded(ratio)}) {
            if (std::isfinite(factor) &&
                (scales.empty() || scales.back().source != source ||
                 std::bit_cast<uint64_t>(scales.back().factor) != std::bit_cast<uint64_t>(factor))) {
                scales.push_back({.source = source, .factor = factor});
            }
        }
    }
}

/// One column of a stretch of a list's records, coded as the stretch's blocks come. It stays a constant, or a multiple
/// of a position column, for as long as its words allow; from the block that rules out both it is coded as numbers,
/// with the words before that block. The stretches of a list are coded apart and then joined (`JoinColumn`).
class ColumnCoder {
public:
    /// `first` is the list's first word; `before` the record before the stretch, if any. The scales of a list of
    /// one stretch are found only once they are needed, when it turns out not to be a constant.
    void Start(int column, uint64_t first, std::optional<std::span<const Scale>> scales, const RecordRun& stretch,
               const EVAcqRecord* before) {
        m_column = column;
        m_first = first;
        m_constant = true;
        m_scalesKnown = scales.has_value();
        m_scaleCount = scales.value_or(std::span<const Scale>()).size();
        std::ranges::copy(scales.value_or(std::span<const Scale>()), m_scales.begin());
        m_form = ColumnCoding::Constant;
        m_stretch = stretch;
        m_before = before;
        m_unchecked = 0;
        m_numbers.Truncate(0);
        m_indices.Truncate(0);
    }

    /// Whether its words of the next records must be handed to `Take`: those of a column that is a constant so far
    /// need not, as long as they are the list's first.
    bool NeedsWords(bool differs) const { return differs || !m_constant; }

    /// The words of records [at, at + words.size()) of the stretch, whose position columns' words are `positions`,
    /// and whether any of them differs from the list's first. While the column is a constant, its words are not
    /// needed, and none is looked at.
    void Take(std::span<const uint64_t> words, size_t at, const std::array<std::span<const uint64_t>, 2>& positions,
              bool differs) {
        if (m_constant && !differs) {
            // Whether the first word is a multiple of the positions matters only once the column is not a constant.
            m_unchecked = at + words.size();
            return;
        }
        CheckScalesOfConstant();
        for (Scale& scale : std::span(m_scales).first(m_scaleCount)) {
            scale.holds =
                scale.holds && IsMultiple(words, positions[scale.source == kStartSampleColumn ? 0 : 1], scale.factor);
        }
        const bool constantBefore = m_constant;
        m_constant = m_constant && !differs;
        if (m_form == ColumnCoding::Constant) {
            if (m_constant || std::ranges::any_of(std::span(m_scales).first(m_scaleCount), &Scale::holds)) {
                return;
            }
            Begin(kIsDouble[m_column] ? ColumnCoding::Split : ColumnCoding::Delta, at, constantBefore);
        }
        if (!Code(words)) {
            Begin(ColumnCoding::Delta, at, constantBefore);
            Code(words);
        }
    }

    /// Codes the whole stretch in the form, unless it is coded so already. A split that fails falls back to the
    /// differences.
    void CodeAs(ColumnCoding form) {
        if (m_form != form) {
            Begin(form, m_stretch.size(), m_constant);
        }
    }

    /// Tells for the records whose scales were not looked at, all of them the list's first word, which scales hold.
    void CheckScalesOfConstant() {
        if (!m_scalesKnown) {
            thread_local std::vector<Scale> found;
            ScalesOf(m_column, m_stretch, found);
            m_scaleCount = found.size();
            std::ranges::copy(found, m_scales.begin());
            m_scalesKnown = true;
        }
        const size_t count = std::exchange(m_unchecked, 0);
        for (Scale& scale : std::span(m_scales).first(m_scaleCount)) {
            for (size_t at = 0; at < count && scale.holds; ++at) {
                scale.holds =
                    std::bit_cast<uint64_t>(AsDouble(WordOf(m_stretch[at], scale.source)) * scale.factor) == m_first;
            }
        }
    }

    size_t ScaleCount() const { return m_scaleCount; }
    bool Holds(size_t scale) const { return m_scales[scale].holds; }
    const Scale& ScaleAt(size_t scale) const { return m_scales[scale]; }
    bool IsConstant() const { return m_constant; }
    uint64_t First() const { return m_first; }
    ColumnCoding Form() const { return m_form; }
    const std::vector<uint64_t>& Fractions() const { return m_fractions->Fractions(); }
    uint8_t IndexBytes() const { return m_indexBytes; }
    Sink& Numbers() { return m_numbers; }
    Sink& Indices() { return m_indices; }
    /// What it has coded so far.
    size_t CodedBytes() const { return m_numbers.Size() + m_indices.Size(); }

private:
    /// Codes the words of records [0, at) of the stretch in the form: all the list's first when `constantBefore`. A
    /// split that fails there falls back to the differences.
    void Begin(ColumnCoding form, size_t at, bool constantBefore) {
        m_form = form;
        m_numbers.Truncate(0);
        m_indices.Truncate(0);
        m_indexBytes = 1;
        m_previous = 0;
        if (m_before != nullptr) {
            // The differences go on from the stretch before.
            const uint64_t word = WordOf(*m_before, m_column);
            const double value = AsDouble(word);
            m_previous = form == ColumnCoding::Delta   ? word
                         : std::abs(value) < kAllWhole ? static_cast<uint64_t>(WholePart(value))
                                                       : 0;
        }
        if (form == ColumnCoding::Split) {
            if (!m_fractions) {
                m_fractions = std::make_unique<FractionTable>();
            }
            m_fractions->Reset();
        }
        if (!(constantBefore ? CodeRepeated(at) : CodeFrom(m_stretch.first(at)))) {
            Begin(ColumnCoding::Delta, at, constantBefore);
        }
    }

    bool CodeFrom(const RecordRun& records) {
        for (size_t block = 0; block < records.size(); block += kBlockRecords) {
            const size_t end = std::min(records.size(), block + kBlockRecords);
            m_words.resize(end - block);
            for (size_t at = block; at < end; ++at) {
                m_words[at - block] = WordOf(records[at], m_column);
            }
            if (!Code(m_words)) {
                return false;
            }
        }
        return true;
    }

    /// `count` times the list's first word.
    bool CodeRepeated(size_t count) {
        if (count == 0) {
            return true;
        }
        if (!Code(std::span(&m_first, 1))) {
            return false;
        }
        // The rest differ from it by nothing, and share its fraction, the first of the table.
        m_numbers.PutRepeated(0, count - 1);
        if (m_form == ColumnCoding::Split) {
            m_indices.PutRepeated(0, count - 1);
        }
        return true;
    }

    /// False when a split cannot take the words.
    bool Code(std::span<const uint64_t> words) {
        m_numbers.Room(words.size() * kMostVarintBytes);
        if (m_form == ColumnCoding::Delta) {
            char* numbers = m_numbers.Tail();
            uint64_t previous = m_previous;
            for (const uint64_t word : words) {
                numbers = Sink::PutVarintAt(numbers, ZigZag(static_cast<int64_t>(word - previous)));
                previous = word;
            }
            m_numbers.Grown(numbers);
            m_previous = previous;
            return true;
        }
        m_indices.Room(words.size() * 2);
        size_t at = 0;
        if (m_indexBytes == 1) {
            at = Split<uint8_t>(words, 0);
            if (at == kSplitFailed) {
                return false;
            }
            if (at == words.size()) {
                return true;
            }
            // The word at `at` has the first fraction that a byte cannot number: it and those after it take two.
            WidenIndices(words.size() - at);
        }
        // Two bytes number every fraction that the table holds, so this split takes the words to the end.
        static_assert(kMostFractions - 1 <= UINT16_MAX);
        return Split<uint16_t>(words, at) != kSplitFailed;
    }

    static constexpr size_t kSplitFailed = SIZE_MAX;

    /// Splits the words from `from` on into whole parts and indices of `Index` each: up to the end, or up to the first
    /// whose index is too large for it; where it stopped, or `kSplitFailed` when a word cannot be split.
    template <typename Index>
    size_t Split(std::span<const uint64_t> words, size_t from) {
        char* numbers = m_numbers.Tail();
        char* indices = m_indices.Tail();
        // In locals: for all the compiler knows, each byte written through a `char` pointer might change the members.
        FractionTable& fractions = *m_fractions;
        uint64_t previous = m_previous;
        // No fraction has these bits, whose sign is set.
        uint64_t lastFraction = UINT64_MAX;
        uint32_t lastIndex = 0;
        size_t at = from;
        for (; at < words.size(); ++at) {
            const uint64_t word = words[at];
            const double value = AsDouble(word);
            int64_t whole;
            double fraction;
            if (word < std::bit_cast<uint64_t>(kAllWhole)) [[likely]] {
                // Not negative and below 2^52: its whole part is where it is cut off, and the whole part and the
                // fraction, which is the value less a number at least half its size, both are exact.
                whole = static_cast<int64_t>(value);
                fraction = value - static_cast<double>(whole);
            } else {
                if (!(std::abs(value) < kAllWhole)) {
                    return kSplitFailed;
                }
                whole = WholePart(value);
                fraction = value - static_cast<double>(whole);
                if (std::bit_cast<uint64_t>(static_cast<double>(whole) + fraction) != word) {
                    return kSplitFailed;
                }
            }
            // Neighbouring values often share their fraction, and only a new one can need a wider index.
            const uint64_t fractionBits = std::bit_cast<uint64_t>(fraction);
            if (fractionBits != lastFraction) {
                lastIndex = fractions.IndexOf(fractionBits);
                if (lastIndex == FractionTable::kFull) {
                    return kSplitFailed;
                }
                if (lastIndex > std::numeric_limits<Index>::max()) {
                    break;
                }
                lastFraction = fractionBits;
            }
            numbers = Sink::PutVarintAt(numbers, ZigZag(static_cast<int64_t>(static_cast<uint64_t>(whole) - previous)));
            previous = static_cast<uint64_t>(whole);
            qToLittleEndian(static_cast<Index>(lastIndex), indices);
            indices += sizeof(Index);
        }
        m_numbers.Grown(numbers);
        m_indices.Grown(indices);
        m_previous = previous;
        return at;
    }

    /// From a byte an index to two, once the table holds more fractions than a byte can number, with the room for the
    /// `more` indices that follow.
    void WidenIndices(size_t more) {
        const std::vector<char> narrow(m_indices.Bytes().begin(), m_indices.Bytes().end());
        m_indices.Truncate(0);
        m_indices.Room(2 * (narrow.size() + more));
        for (const char index : narrow) {
            m_indices.PutUnchecked<uint16_t>(static_cast<uint8_t>(index));
        }
        m_indexBytes = 2;
    }

    int m_column = 0;
    uint64_t m_first = 0;
    bool m_constant = true;
    std::array<Scale, 4> m_scales{};
    size_t m_scaleCount = 0;
    bool m_scalesKnown = false;
    /// `Constant` until it is coded as numbers, whatever it turns out to be.
    ColumnCoding m_form = ColumnCoding::Constant;
    RecordRun m_stretch;
    const EVAcqRecord* m_before = nullptr;
    /// Records at the stretch's start whose scales are still to be looked at.
    size_t m_unchecked = 0;
    uint64_t m_previous = 0;  ///< the last word, or whole part, coded
    uint8_t m_indexBytes = 1;
    Sink m_numbers;
    Sink m_indices;
    std::unique_ptr<FractionTable> m_fractions;
    std::vector<uint64_t> m_words;
};

/// Maps `count` indices of `From` bytes each through `joined` into indices of `To` bytes, returning where they end.
template <typename From, typename To>
char* MapIndices(const char* in, size_t count, std::span<const uint32_t> joined, char* out) {
    for (size_t at = 0; at < count; ++at) {
        qToLittleEndian(static_cast<To>(joined[qFromLittleEndian<From>(in + at * sizeof(From))]), out);
        out += sizeof(To);
    }
    return out;
}

/// Gives the indices of a stretch's fractions those of the list's table, `to` bytes each. A stretch that met its
/// fractions in the order of the list's table keeps its indices as they are.
void Renumber(Sink& indices, uint8_t from, uint8_t to, std::span<const uint32_t> joined) {
    uint32_t expected = 0;
    if (from == to && std::ranges::all_of(joined, [&expected](uint32_t index) { return index == expected++; })) {
        return;
    }
    thread_local std::vector<char> local;
    local.assign(indices.Bytes().begin(), indices.Bytes().end());
    const size_t count = local.size() / from;
    indices.Truncate(0);
    indices.Room(count * to);
    // Through a pointer of its own: the sink's size, kept up to date after every index, would have each wait for the
    // one before.
    char* const out = indices.Tail();
    const char* const in = local.data();
    char* const end = from == 1 ? (to == 1 ? MapIndices<uint8_t, uint8_t>(in, count, joined, out)
                                           : MapIndices<uint8_t, uint16_t>(in, count, joined, out))
                                : (to == 1 ? MapIndices<uint16_t, uint8_t>(in, count, joined, out)
                                           : MapIndices<uint16_t, uint16_t>(in, count, joined, out));
    indices.Grown(end);
}

/// A column of a list from the coders of its stretches: its head, into `head`, and the pieces that follow it, appended
/// to `pieces`. `byteEachRecord` codes even a constant column as numbers.
void JoinColumn(int column, std::span<ColumnCoder> stretches, bool byteEachRecord, Sink& head,
                std::vector<std::span<const char>>& pieces) {
    head.Truncate(0);
    const ColumnCoder& first = stretches.front();
    const bool constant = std::ranges::all_of(stretches, &ColumnCoder::IsConstant);
    if (constant && !byteEachRecord) {
        head.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Constant));
        head.Put<uint64_t>(first.First());
        pieces.push_back(head.Bytes());
        return;
    }
    if (!constant) {
        std::ranges::for_each(stretches, &ColumnCoder::CheckScalesOfConstant);
    }
    for (size_t scale = 0; !constant && scale < first.ScaleCount(); ++scale) {
        if (std::ranges::all_of(stretches, [scale](const ColumnCoder& each) { return each.Holds(scale); })) {
            head.Put<uint8_t>(static_cast<uint8_t>(ColumnCoding::Scaled));
            head.Put<uint8_t>(static_cast<uint8_t>(first.ScaleAt(scale).source));
            head.Put<uint64_t>(std::bit_cast<uint64_t>(first.ScaleAt(scale).factor));
            pieces.push_back(head.Bytes());
            return;
        }
    }
    // Numbers: split in every stretch, with one table of fractions in the order in which the list meets them, or
    // else differences in every stretch.
    ColumnCoding form = kIsDouble[column] ? ColumnCoding::Split : ColumnCoding::Delta;
    // Kept from column to column, as is all that a file's writing needs, so that writing a file after another allocates
    // nothing that might be left among the store's lasting records.
    thread_local FractionTable joined;
    thread_local std::vector<std::vector<uint32_t>> indexOf;
    joined.Reset();
    indexOf.resize(std::max(indexOf.size(), stretches.size()));
    while (true) {
        for (ColumnCoder& each : stretches) {
            each.CodeAs(form);
        }
        if (form == ColumnCoding::Delta) {
            break;
        }
        bool fits =
            std::ranges::none_of(stretches, [](const ColumnCoder& each) { return each.Form() == ColumnCoding::Delta; });
        for (size_t stretch = 0; stretch < stretches.size() && fits; ++stretch) {
            indexOf[stretch].clear();
            for (const uint64_t fraction : stretches[stretch].Fractions()) {
                indexOf[stretch].push_back(joined.IndexOf(fraction));
                fits = fits && indexOf[stretch].back() != FractionTable::kFull;
            }
        }
        if (fits) {
            break;
        }
        form = ColumnCoding::Delta;
    }
    size_t numberBytes = 0;
    for (ColumnCoder& each : stretches) {
        numberBytes += each.Numbers().Size();
    }
    head.Put<uint8_t>(static_cast<uint8_t>(form));
    uint8_t indexBytes = 0;
    if (form == ColumnCoding::Split) {
        const std::vector<uint64_t>& fractions = joined.Fractions();
        head.Put<uint32_t>(static_cast<uint32_t>(fractions.size()));
        for (const uint64_t fraction : fractions) {
            head.Put<uint64_t>(fraction);
        }
        indexBytes = fractions.size() <= 1 ? 0 : fractions.size() <= 256 ? 1 : 2;
        head.Put<uint8_t>(indexBytes);
    }
    head.Put<uint64_t>(numberBytes);
    pieces.push_back(head.Bytes());
    for (ColumnCoder& each : stretches) {
        pieces.push_back(each.Numbers().Bytes());
    }
    for (size_t stretch = 0; stretch < stretches.size() && indexBytes > 0; ++stretch) {
        ColumnCoder& each = stretches[stretch];
        // The first stretch's table begins the list's.
        if (stretch > 0 || each.IndexBytes() != indexBytes) {
            Renumber(each.Indices(), each.IndexBytes(), indexBytes, indexOf[stretch]);
        }
        pieces.push_back(each.Indices().Bytes());
    }
}

/// One list of a file, as it is written: its packer, its bytes before packing and the bytes stored.
struct CodedList {
    /// The bytes stored: those packed, or else the pieces of its columns as they are, which stay where the coders of
    /// the list made them until the file is written.
    std::span<const char> Packed() const { return std::span(packed).first(packer == kZstd ? packed.size() : 0); }
    uint64_t StoredBytes() const { return packer == kZstd ? packed.size() : rawBytes; }

    uint32_t packer = kStored;
    uint64_t rawBytes = 0;
    std::vector<char> packed;
    std::vector<std::span<const char>> pieces;
    bool tooLarge = false;
};

/// A thread's packer, kept from list to list.
struct Packer {
    Packer() : context(ZSTD_createCCtx(), ZSTD_freeCCtx) {
        // With a checksum, so that a damaged list is refused rather than read as other records.
        if (context && (ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kPackLevel)) ||
                        ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1)))) {
            context.reset();
        }
    }

    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context;
    std::vector<char> packed;
};

/// A list is coded in stretches of this many records at once, so that the longest list does not hold back the file: a
/// file of a dozen lists of some tens of thousands of records each is then shared among the pool's threads evenly.
constexpr size_t kStretchRecords = 32 * kBlockRecords;

/// The coders of a list, kept from file to file by the thread that writes the files: lists that are coded again and
/// again stay in memory and cost no page faults.
struct ListCoders {
    RecordRun list;
    std::array<uint64_t, kColumns> first;
    std::array<std::vector<Scale>, kColumns> scales;
    /// Each column's, by stretch; of which the first `StretchCount` are in use.
    std::array<std::vector<ColumnCoder>, kColumns> columns;
    std::array<Sink, kColumns> heads;
    /// Told of each run of the list's records before its words are coded, in their order; none for most lists.
    const SpillBlockVisitor* visit = nullptr;
    size_t visited = 0;  ///< the records told so far

    /// Tells `visit` of the records up to `end` not told before.
    void VisitTo(size_t end) {
        if (visit != nullptr && end > visited) {
            (*visit)(visited, end - visited);
            visited = end;
        }
    }
    size_t StretchCount() const { return (list.size() + kStretchRecords - 1) / kStretchRecords; }
};

/// Packs the pieces into the first `made` bytes of `packed`; false when that would not make them smaller.
bool Pack(ZSTD_CCtx* packer, std::span<const std::span<const char>> pieces, uint64_t rawBytes,
          std::vector<char>& packed, size_t& made) {
    if (packer == nullptr || ZSTD_isError(ZSTD_CCtx_reset(packer, ZSTD_reset_session_only)) ||
        ZSTD_isError(ZSTD_CCtx_setPledgedSrcSize(packer, rawBytes))) {
        return false;
    }
    constexpr size_t kFirstRoom = 64 * 1024;
    packed.resize(std::max<size_t>(packed.size(), std::min<uint64_t>(rawBytes, kFirstRoom)));
    made = 0;
    const auto step = [&](ZSTD_inBuffer& in, ZSTD_EndDirective directive) {
        while (true) {
            const size_t room = std::min<uint64_t>(rawBytes, packed.size());
            if (made == room) {
                if (room >= rawBytes) {
                    return false;
                }
                packed.resize(2 * packed.size());
                continue;
            }
            ZSTD_outBuffer out{packed.data(), room, made};
            const size_t left = ZSTD_compressStream2(packer, &out, &in, directive);
            made = out.pos;
            if (ZSTD_isError(left)) {
                return false;
            }
            if (directive == ZSTD_e_end ? left == 0 : in.pos == in.size) {
                return true;
            }
        }
    };
    for (const std::span<const char> piece : pieces) {
        ZSTD_inBuffer in{piece.data(), piece.size(), 0};
        if (!step(in, ZSTD_e_continue)) {
            return false;
        }
    }
    ZSTD_inBuffer none{nullptr, 0, 0};
    return step(none, ZSTD_e_end) && made < rawBytes;
}

/// The same for the many small pieces of a small file, which are joined first and packed at once: a packer's call
/// for each would cost more than the packing. The bytes packed are those that `Pack` makes of them.
bool PackJoined(ZSTD_CCtx* packer, std::span<const std::span<const char>> pieces, uint64_t rawBytes,
                std::vector<char>& packed, size_t& made) {
    thread_local std::vector<char> joined;
    if (packer == nullptr || rawBytes == 0) {
        return false;
    }
    joined.resize(rawBytes);
    char* at = joined.data();
    for (const std::span<const char> piece : pieces) {
        at = std::ranges::copy(piece, at).out;
    }
    // Room for one byte fewer than it holds, so that it is packed only when that makes it smaller.
    packed.resize(std::max<size_t>(packed.size(), rawBytes - 1));
    made = ZSTD_compress2(packer, packed.data(), rawBytes - 1, joined.data(), rawBytes);
    return !ZSTD_isError(made);
}

void StartList(const RecordRun& list, ListCoders& coders) {
    coders.list = list;
    std::memcpy(coders.first.data(), &list.front(), sizeof coders.first);
    // Those of a list of one stretch are found as they are needed; its stretches are coded side by side.
    for (int column = 0; column < kColumns && coders.StretchCount() > 1; ++column) {
        ScalesOf(column, list, coders.scales[column]);
    }
    for (std::vector<ColumnCoder>& stretches : coders.columns) {
        stretches.resize(std::max(stretches.size(), coders.StretchCount()));
    }
}

using WordPair = uint64_t __attribute__((vector_size(16)));
constexpr int kPairs = kColumns / 2;
static_assert(kColumns == 2 * kPairs + 1 && kPairs == 6);

/// Of each column, the bits in which any of the records differs from `first`. Two words at a time, each pair's in a
/// register of its own: kept in an array, they would wait on memory from record to record.
std::array<uint64_t, kColumns> Differences(std::span<const EVAcqRecord> records,
                                           const std::array<uint64_t, kColumns>& first) {
    const auto pairAt = [](const void* words, int pair) {
        WordPair two;
        std::memcpy(&two, static_cast<const char*>(words) + pair * sizeof two, sizeof two);
        return two;
    };
    const WordPair e0 = pairAt(first.data(), 0), e1 = pairAt(first.data(), 1), e2 = pairAt(first.data(), 2),
                   e3 = pairAt(first.data(), 3), e4 = pairAt(first.data(), 4), e5 = pairAt(first.data(), 5);
    WordPair d0{}, d1{}, d2{}, d3{}, d4{}, d5{};
    uint64_t last = 0;
    for (const EVAcqRecord& record : records) {
        d0 |= pairAt(&record, 0) ^ e0;
        d1 |= pairAt(&record, 1) ^ e1;
        d2 |= pairAt(&record, 2) ^ e2;
        d3 |= pairAt(&record, 3) ^ e3;
        d4 |= pairAt(&record, 4) ^ e4;
        d5 |= pairAt(&record, 5) ^ e5;
        last |= WordOf(record, kColumns - 1) ^ first[kColumns - 1];
    }
    const std::array<WordPair, kPairs> pairs = {d0, d1, d2, d3, d4, d5};
    std::array<uint64_t, kColumns> differ;
    std::memcpy(differ.data(), pairs.data(), sizeof pairs);
    differ[kColumns - 1] = last;
    return differ;
}

/// Codes every column of a stretch of the list; false when they would be too large to be read back.
bool CodeStretch(ListCoders& coders, size_t stretch) {
    thread_local std::array<std::vector<uint64_t>, kColumns> room = [] {
        std::array<std::vector<uint64_t>, kColumns> made;
        for (std::vector<uint64_t>& words : made) {
            words.resize(kBlockRecords);
        }
        return made;
    }();
    // A block that two pieces of the list share is copied into one, so that the coding is the same wherever they end.
    thread_local Records joined;
    const size_t start = stretch * kStretchRecords;
    const RecordRun records = coders.list.subspan(start, std::min(kStretchRecords, coders.list.size() - start));
    for (int column = 0; column < kColumns; ++column) {
        coders.columns[column][stretch].Start(
            column, coders.first[column],
            coders.StretchCount() > 1 ? std::optional<std::span<const Scale>>(coders.scales[column]) : std::nullopt,
            records, start > 0 ? &coders.list[start - 1] : nullptr);
    }
    std::array<uint64_t*, kColumns> words;
    for (int column = 0; column < kColumns; ++column) {
        words[column] = room[column].data();
    }
    for (size_t block = 0; block < records.size(); block += kBlockRecords) {
        const size_t count = std::min(records.size() - block, kBlockRecords);
        coders.VisitTo(start + block + count);
        const std::span<const EVAcqRecord> blockRecords = records.Contiguous(block, count, joined);
        const auto* const images = reinterpret_cast<const char*>(blockRecords.data());
        // Which columns differ from the list's first word, a record at a time as they lie in memory; most are
        // constants, and only the others' words are taken apart.
        const std::array<uint64_t, kColumns> differ = Differences(blockRecords, coders.first);
        std::array<bool, kColumns> needed;
        for (int column = 0; column < kColumns; ++column) {
            needed[column] = coders.columns[column][stretch].NeedsWords(differ[column] != 0);
        }
        // The positions for the multiples of them that the others may be.
        if (std::ranges::find(needed, true) != needed.end()) {
            needed[kStartSampleColumn] = needed[kEndSampleColumn] = true;
        }
        for (int column = 0; column < kColumns; ++column) {
            if (!needed[column]) {
                continue;
            }
            uint64_t* const out = words[column];
#pragma GCC unroll 8
            for (size_t at = 0; at < count; ++at) {
                std::memcpy(out + at, images + at * sizeof(EVAcqRecord) + column * 8, 8);
            }
        }
        const std::array<std::span<const uint64_t>, 2> positions = {std::span(room[kStartSampleColumn]).first(count),
                                                                    std::span(room[kEndSampleColumn]).first(count)};
        size_t codedBytes = 0;
        for (int column = 0; column < kColumns; ++column) {
            ColumnCoder& coder = coders.columns[column][stretch];
            coder.Take(std::span(room[column]).first(count), block, positions, differ[column] != 0);
            codedBytes += coder.CodedBytes();
        }
        if (std::cmp_greater(codedBytes, kLargestSpillBytes)) {
            return false;
        }
    }
    return true;
}

/// A thread's packer, kept from list to list and from file to file.
Packer& PackerOfThread() {
    thread_local Packer packer;
    return packer;
}

/// The list's columns, once each of its stretches is coded, in at least a byte a record, and packed on their own when
/// `pack` and when that pays.
void FinishList(ListCoders& coders, CodedList& coded, bool pack) {
    Packer& packer = PackerOfThread();
    thread_local std::array<std::vector<std::span<const char>>, kColumns> byColumn;
    const auto join = [&](int column, bool byteEachRecord) {
        byColumn[column].clear();
        JoinColumn(column, std::span(coders.columns[column]).first(coders.StretchCount()), byteEachRecord,
                   coders.heads[column], byColumn[column]);
    };
    const auto rawBytes = [&] {
        uint64_t bytes = 0;
        for (const std::vector<std::span<const char>>& pieces : byColumn) {
            for (const std::span<const char> piece : pieces) {
                bytes += piece.size();
            }
        }
        return bytes;
    };
    for (int column = 0; column < kColumns; ++column) {
        join(column, false);
    }
    coded.rawBytes = rawBytes();
    if (coded.rawBytes < coders.list.size()) {
        join(kPacketColumn, true);
        coded.rawBytes = rawBytes();
    }
    if (std::cmp_greater(coded.rawBytes, kLargestSpillBytes)) {
        coded.tooLarge = true;
        return;
    }
    std::vector<std::span<const char>>& pieces = coded.pieces;
    pieces.clear();
    for (const int column : kColumnOrder) {
        pieces.insert(pieces.end(), byColumn[column].begin(), byColumn[column].end());
    }
    if (size_t made = 0; pack && Pack(packer.context.get(), pieces, coded.rawBytes, packer.packed, made)) {
        coded.packer = kZstd;
        coded.packed.assign(packer.packed.begin(), packer.packed.begin() + static_cast<ptrdiff_t>(made));
        pieces.clear();
        return;
    }
    coded.packer = kStored;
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

/// Unpacks a frame of the packer into exactly `rawBytes`; false for a damaged one.
bool Unpack(std::span<const char> packed, uint64_t rawBytes, std::vector<char>& unpacked) {
    if (std::cmp_greater(rawBytes, kLargestSpillBytes) ||
        ZSTD_getFrameContentSize(packed.data(), packed.size()) != rawBytes) {
        return false;
    }
    unpacked.resize(rawBytes);
    const size_t made = ZSTD_decompress(unpacked.data(), unpacked.size(), packed.data(), packed.size());
    return !ZSTD_isError(made) && made == rawBytes;
}

/// Where `DecodeLists` puts the records of a frame's every slot: each slot's list whole, in place.
class WholeLists {
public:
    /// Each slot's lists are decoded in one block.
    static constexpr size_t kBlock = SIZE_MAX;
    /// `count` records are to come of the slot, in lists that follow one another.
    void Expect(uint32_t slot, uint64_t count) { records[ItemRef::OfSlot(static_cast<int>(slot))].reserve(count); }
    /// Where the next block of the slot's records is appended.
    Records& Into(uint32_t slot) { return records[ItemRef::OfSlot(static_cast<int>(slot))]; }
    /// The block appended to `list` from `before` on is in.
    void Took(uint32_t /*slot*/, Records& /*list*/, size_t /*before*/) {}

    FrameRecords records;
};

/// Where `DecodeLists` puts the records of one slot: a block of them at a time, which `take` has before the next is
/// decoded, so that no more of them are held at once.
class ListsInBlocks {
public:
    static constexpr size_t kBlock = size_t{1} << 18;
    explicit ListsInBlocks(const std::function<void(std::span<const EVAcqRecord>)>& take) : m_take(take) {}
    void Expect(uint32_t /*slot*/, uint64_t /*count*/) {}
    Records& Into(uint32_t /*slot*/) {
        m_block.clear();
        return m_block;
    }
    void Took(uint32_t /*slot*/, Records& list, size_t before) {
        if (list.size() > before) {
            m_take(std::span(list).subspan(before));
        }
    }

private:
    const std::function<void(std::span<const EVAcqRecord>)>& m_take;
    Records m_block;
};

/// Decodes the records of every list of a compact file, or of the one slot that is wanted, into `into` (as
/// `WholeLists`), each slot's in their order; false for a damaged file, whose lists before the damage may be in.
template <typename Into>
bool DecodeLists(const QByteArray& bytes, int groupCount, std::optional<int> wantedSlot, int acquisition, Into& into) {
    Source in(std::span(bytes.constData(), static_cast<size_t>(bytes.size())));
    const std::span<const char> tag = in.Take(sizeof kTag).Bytes();
    const bool packedTogether = std::memcmp(tag.data(), kPackedTag, sizeof kPackedTag) == 0;
    const bool chunked = std::memcmp(tag.data(), kChunkedTag, sizeof kChunkedTag) == 0;
    const auto slotCount = in.Get<uint32_t>();
    const auto listCount = in.Get<uint32_t>();
    if (!in.Ok() || slotCount != static_cast<uint32_t>(groupCount * kGroupRows)) {
        return false;
    }
    std::vector<char> lists;
    if (packedTogether) {
        const auto rawBytes = in.Get<uint64_t>();
        if (!in.Ok() || !Unpack(in.Bytes(), rawBytes, lists)) {
            return false;
        }
        in = Source(lists);
    }
    // The lists' heads first, in the order in which their records follow each other.
    struct ListHead {
        uint32_t slot;
        uint32_t place;  ///< among the slot's lists of a file in chunks
        uint32_t count;
        uint32_t compressor;
        uint64_t rawBytes;
        Source stored;
    };
    std::vector<ListHead> heads;
    int64_t previousSlot = -1;
    for (uint32_t list = 0; list < listCount; ++list) {
        const auto slot = in.Get<uint32_t>();
        const uint32_t place = chunked ? in.Get<uint32_t>() : 0;
        const auto count = in.Get<uint32_t>();
        const auto compressor = in.Get<uint32_t>();
        const auto rawBytes = in.Get<uint64_t>();
        Source stored = in.Take(in.Get<uint64_t>());
        // Each record takes at least a byte of its list.
        if (!in.Ok() || slot >= slotCount || (!chunked && slot <= previousSlot) || count == 0 || count > rawBytes ||
            (compressor != kStored && compressor != kZstd) || (compressor == kStored && rawBytes != stored.Left()) ||
            std::cmp_greater(rawBytes, kLargestSpillBytes)) {
            return false;
        }
        previousSlot = slot;
        if (!wantedSlot || *wantedSlot == static_cast<int>(slot)) {
            heads.push_back({slot, place, count, compressor, rawBytes, stored});
        }
    }
    if (in.Left() != 0) {
        return false;
    }
    if (chunked) {
        std::ranges::sort(heads, {}, [](const ListHead& head) { return std::pair(head.slot, head.place); });
        // Each slot's lists are its places from 0 on, each once.
        for (size_t at = 0; at < heads.size(); ++at) {
            const bool first = at == 0 || heads[at - 1].slot != heads[at].slot;
            if (heads[at].place != (first ? 0 : heads[at - 1].place + 1)) {
                return false;
            }
        }
        // A slot of a long acquisition comes in many chunks: grown chunk by chunk, its list would be moved again and
        // again and, while moved, held up to three times over. Its room is taken once, as far as the file's own bytes
        // can hold records, so that a file that claims more than it holds takes no more.
        const uint64_t mostRecords = static_cast<uint64_t>(bytes.size()) * kRecordsAByteAtMost;
        for (size_t at = 0; at < heads.size();) {
            uint64_t count = 0;
            size_t end = at;
            for (; end < heads.size() && heads[end].slot == heads[at].slot; ++end) {
                count += heads[end].count;
            }
            into.Expect(heads[at].slot, std::min(count, mostRecords));
            at = end;
        }
    }
    std::array<std::vector<uint64_t>, kColumns> room;
    std::vector<char> unpacked;
    for (ListHead& head : heads) {
        const uint32_t slot = head.slot;
        const uint32_t count = head.count;
        Source& stored = head.stored;
        Source columns = stored;
        if (head.compressor == kZstd) {
            if (!Unpack(stored.Take(stored.Left()).Bytes(), head.rawBytes, unpacked)) {
                return false;
            }
            columns = Source(unpacked);
        }
        for (std::vector<uint64_t>& words : room) {
            words.resize(count);
        }
        for (const int column : kColumnOrder) {
            if (!GetColumn(columns, column, room)) {
                return false;
            }
        }
        if (columns.Left() != 0) {
            return false;
        }
        std::array<const uint64_t*, kColumns> columnWords;
        for (int column = 0; column < kColumns; ++column) {
            columnWords[column] = room[column].data();
        }
        // A chunk's records follow those of the slot's chunks before it.
        for (size_t from = 0; from < count; from += std::min<size_t>(count - from, Into::kBlock)) {
            const size_t to = from + std::min<size_t>(count - from, Into::kBlock);
            Records& decoded = into.Into(slot);
            const size_t before = decoded.size();
            decoded.resize(before + (to - from));
            auto* const images = reinterpret_cast<char*>(decoded.data() + before);
            constexpr size_t kStride = 256;
            for (size_t block = from; block < to; block += kStride) {
                const size_t end = std::min<size_t>(to, block + kStride);
                for (int column = 0; column < kColumns; ++column) {
                    const uint64_t* const words = columnWords[column];
                    for (size_t at = block; at < end; ++at) {
                        std::memcpy(images + (at - from) * sizeof(EVAcqRecord) + column * 8, words + at, 8);
                    }
                }
            }
            const auto others =
                std::remove_if(decoded.begin() + static_cast<ptrdiff_t>(before), decoded.end(),
                               [&](const EVAcqRecord& record) { return record.acqNumber != acquisition; });
            decoded.erase(others, decoded.end());
            into.Took(slot, decoded, before);
        }
    }
    return true;
}

/// The records of every list of a compact file, or of the one slot that is wanted; nothing for a damaged file.
std::optional<FrameRecords> DecodeCompact(const QByteArray& bytes, int groupCount, std::optional<int> wantedSlot,
                                          int acquisition) {
    WholeLists lists;
    if (!DecodeLists(bytes, groupCount, wantedSlot, acquisition, lists)) {
        return std::nullopt;
    }
    return std::move(lists.records);
}

}  // namespace

/// What writing a file needs, kept from file to file by the thread that writes them: lists that are coded again and
/// again stay in memory and cost no page faults, and a file after another allocates nothing that might be left among
/// the store's lasting records.
struct FileRoom {
    static constexpr size_t kKeptStoredBytes = 4 << 20;

    std::vector<uint32_t> filled;
    std::vector<std::unique_ptr<ListCoders>> coders;
    std::vector<std::pair<size_t, size_t>> stretches;  ///< by list, longest first
    std::vector<CodedList> coded;
    std::vector<std::atomic<size_t>> left;   ///< of each list's stretches, to be coded
    std::vector<std::atomic<bool>> refused;  ///< whether a stretch of the list is too large to be read back
    std::vector<size_t> sameAs;              ///< of each list, the first whose records are the same, itself included
    std::vector<std::pair<size_t, size_t>> bySize;  ///< each list's record count, and the list
    Sink header;
    // Of a small file, which is packed whole.
    std::vector<size_t> headEnds;  ///< of the file's head and of each list's, in `header`
    std::vector<std::span<const char>> pieces;
    Sink head;
};

namespace {

/// The slots that have records, into `room.filled`, and how many records they have.
size_t FindFilledSlots(const SlotRecords& bySlot, FileRoom& room) {
    std::vector<uint32_t>& filled = room.filled;
    filled.clear();
    size_t records = 0;
    for (size_t slot = 0; slot < bySlot.SlotCount(); ++slot) {
        if (const size_t count = bySlot.Of(slot).size(); count > 0) {
            filled.push_back(static_cast<uint32_t>(slot));
            records += count;
        }
    }
    return records;
}

/// Items measured between the same crossings have the same records, word for word: such a list is coded once, and
/// its copies are the same bytes. Each list's first of the same records, into `room.sameAs`.
void FindSameLists(const SlotRecords& bySlot, FileRoom& room) {
    const std::vector<uint32_t>& filled = room.filled;
    std::vector<size_t>& sameAs = room.sameAs;
    sameAs.resize(filled.size());
    std::vector<std::pair<size_t, size_t>>& bySize = room.bySize;
    bySize.clear();
    for (size_t list = 0; list < filled.size(); ++list) {
        sameAs[list] = list;
        bySize.emplace_back(bySlot.Of(filled[list]).size(), list);
    }
    std::ranges::sort(bySize);
    for (size_t at = 1; at < bySize.size(); ++at) {
        const RecordRun records = bySlot.Of(filled[bySize[at].second]);
        for (size_t before = at; before-- > 0 && bySize[before].first == records.size();) {
            const size_t other = bySize[before].second;
            if (sameAs[other] == other && records.SameBytes(bySlot.Of(filled[other]))) {
                sameAs[bySize[at].second] = other;
                break;
            }
        }
    }
}

/// Starts the coders of the lists that are not copies, and lists their stretches in the order that they are coded.
void StartLists(const SlotRecords& bySlot, FileRoom& room) {
    const std::vector<uint32_t>& filled = room.filled;
    const std::vector<size_t>& sameAs = room.sameAs;
    std::vector<std::unique_ptr<ListCoders>>& coders = room.coders;
    std::vector<CodedList>& coded = room.coded;
    std::vector<std::pair<size_t, size_t>>& stretches = room.stretches;
    stretches.clear();
    for (size_t list = 0; list < filled.size(); ++list) {
        if (sameAs[list] != list) {
            continue;
        }
        StartList(bySlot.Of(filled[list]), *coders[list]);
        for (size_t stretch = 0; stretch < coders[list]->StretchCount(); ++stretch) {
            stretches.emplace_back(list, stretch);
        }
        // The room of a list whose packing took much is not kept.
        coded[list].packed.clear();
        if (coded[list].packed.capacity() > FileRoom::kKeptStoredBytes) {
            coded[list].packed = std::vector<char>();
        }
    }
    // The longest lists first, so that they are packed while the others are coded.
    std::ranges::stable_sort(stretches, std::greater(),
                             [&](const auto& stretch) { return coders[stretch.first]->StretchCount(); });
    if (room.left.size() < filled.size()) {
        room.left = std::vector<std::atomic<size_t>>(filled.size());
        room.refused = std::vector<std::atomic<bool>>(filled.size());
    }
    for (size_t list = 0; list < filled.size(); ++list) {
        room.left[list] = sameAs[list] == list ? coders[list]->StretchCount() : 0;
        room.refused[list] = false;
    }
}

/// Codes the stretches, side by side when there are enough records; each list is finished, and packed unless
/// `packedWhole`, by the piece that codes its last stretch. The copies then take their first's bytes.
void CodeLists(FileRoom& room, size_t records, bool packedWhole) {
    const std::vector<std::unique_ptr<ListCoders>>& coders = room.coders;
    std::vector<CodedList>& coded = room.coded;
    const std::vector<std::pair<size_t, size_t>>& stretches = room.stretches;
    const auto code = [&](size_t at) {
        const auto [list, stretch] = stretches[at];
        if (!CodeStretch(*coders[list], stretch)) {
            room.refused[list] = true;
        }
        if (room.left[list].fetch_sub(1) == 1) {
            coded[list].tooLarge = room.refused[list];
            if (!coded[list].tooLarge) {
                FinishList(*coders[list], coded[list], !packedWhole);
            }
        }
    };
    if (records >= kRecordsCodedOnThreads && stretches.size() > 1) {
        WorkPool::Shared().ForEachGivingWay(stretches.size(), code);
    } else {
        for (size_t at = 0; at < stretches.size(); ++at) {
            code(at);
        }
    }
    for (size_t list = 0; list < room.filled.size(); ++list) {
        if (room.sameAs[list] != list) {
            coded[list] = coded[room.sameAs[list]];
        }
    }
}

/// Tag, slot count, list count.
void PutFileHead(Sink& into, const char (&tag)[sizeof kTag], const SlotRecords& bySlot, const FileRoom& room) {
    for (const char each : tag) {
        into.Put<char>(each);
    }
    into.Put<uint32_t>(static_cast<uint32_t>(bySlot.SlotCount()));
    into.Put<uint32_t>(static_cast<uint32_t>(room.filled.size()));
}

/// A list's head, onto `room.header`.
void PutListHead(const SlotRecords& bySlot, FileRoom& room, size_t list) {
    const CodedList& each = room.coded[list];
    Sink& header = room.header;
    header.Put<uint32_t>(room.filled[list]);
    header.Put<uint32_t>(static_cast<uint32_t>(bySlot.Of(room.filled[list]).size()));
    header.Put<uint32_t>(each.packer);
    header.Put<uint64_t>(each.rawBytes);
    header.Put<uint64_t>(each.StoredBytes());
}

/// A small file: the file's head and every list's, and then the lists as they follow their heads in the file, packed
/// together.
bool WritePackedWhole(const SlotRecords& bySlot, FileRoom& room, const SpillPieceWriter& write) {
    const std::vector<CodedList>& coded = room.coded;
    Sink& header = room.header;
    PutFileHead(header, kTag, bySlot, room);
    std::vector<size_t>& headEnds = room.headEnds;
    headEnds.assign(1, header.Size());
    for (size_t list = 0; list < room.filled.size(); ++list) {
        if (coded[list].tooLarge) {
            return false;
        }
        PutListHead(bySlot, room, list);
        headEnds.push_back(header.Size());
    }
    std::vector<std::span<const char>>& pieces = room.pieces;
    pieces.clear();
    uint64_t listBytes = 0;
    for (size_t list = 0; list < room.filled.size(); ++list) {
        pieces.push_back(header.Bytes().subspan(headEnds[list], headEnds[list + 1] - headEnds[list]));
        listBytes += pieces.back().size() + coded[list].rawBytes;
        pieces.insert(pieces.end(), coded[list].pieces.begin(), coded[list].pieces.end());
    }
    Packer& packer = PackerOfThread();
    if (size_t made = 0; PackJoined(packer.context.get(), pieces, listBytes, packer.packed, made)) {
        Sink& head = room.head;
        head.Truncate(0);
        PutFileHead(head, kPackedTag, bySlot, room);
        head.Put<uint64_t>(listBytes);
        return write(head.Bytes()) && write(std::span(packer.packed).first(made));
    }
    // Packing would not make it smaller: the lists as they are, each with its head.
    if (!write(header.Bytes().first(headEnds.front()))) {
        return false;
    }
    return std::ranges::all_of(pieces, write);
}

/// A larger file: each list after its head, as each was packed.
bool WriteEachList(const SlotRecords& bySlot, FileRoom& room, const SpillPieceWriter& write) {
    Sink& header = room.header;
    PutFileHead(header, kTag, bySlot, room);
    int64_t fileBytes = 0;
    for (size_t list = 0; list < room.filled.size(); ++list) {
        const CodedList& each = room.coded[list];
        PutListHead(bySlot, room, list);
        fileBytes += static_cast<int64_t>(header.Size() + each.StoredBytes());
        // The bytes stored of the list, after its head.
        const auto writeStored = [&] {
            return each.packer == kZstd ? write(each.Packed()) : std::ranges::all_of(each.pieces, write);
        };
        if (each.tooLarge || fileBytes > kLargestSpillBytes || !write(header.Bytes()) || !writeStored()) {
            return false;
        }
        header.Truncate(0);
    }
    return header.Size() == 0 || write(header.Bytes());
}

}  // namespace

bool WriteSpill(const SlotRecords& bySlot, const SpillPieceWriter& write) {
    thread_local FileRoom kept;
    // This thread's, in the pieces that run on others too.
    FileRoom& room = kept;
    const size_t records = FindFilledSlots(bySlot, room);
    // The lists share nothing, and the stretches of a list little, so that they are coded side by side; the lists are
    // then joined and packed side by side, and written in the order of their slots.
    while (room.coders.size() < room.filled.size()) {
        room.coders.push_back(std::make_unique<ListCoders>());
    }
    room.coded.resize(std::max(room.coded.size(), room.filled.size()));
    FindSameLists(bySlot, room);
    StartLists(bySlot, room);
    // The lists of a small file are packed whole once they are coded; those of a larger one are each packed by the
    // piece that codes its last stretch.
    const bool packedWhole = records < kRecordsWorthThreads;
    CodeLists(room, records, packedWhole);
    room.header.Truncate(0);
    return packedWhole ? WritePackedWhole(bySlot, room, write) : WriteEachList(bySlot, room, write);
}

QByteArray EncodeCompactSpill(const FrameRecords& records, int groupCount) {
    QByteArray bytes;
    WriteSpill(SlotsOf(records, groupCount), [&](std::span<const char> piece) {
        bytes.append(piece.data(), static_cast<int>(piece.size()));
        return true;
    });
    return bytes;
}

bool IsCompactSpill(const QByteArray& bytes) {
    return bytes.size() >= static_cast<int>(kHeaderBytes) &&
           (std::memcmp(bytes.constData(), kTag, sizeof kTag) == 0 ||
            std::memcmp(bytes.constData(), kPackedTag, sizeof kTag) == 0 ||
            std::memcmp(bytes.constData(), kChunkedTag, sizeof kTag) == 0);
}

void PutChunkedSpillHead(int groupCount, uint32_t listCount, std::vector<char>& out) {
    Sink head;
    for (const char each : kChunkedTag) {
        head.Put<char>(each);
    }
    head.Put<uint32_t>(static_cast<uint32_t>(groupCount * kGroupRows));
    head.Put<uint32_t>(listCount);
    out.insert(out.end(), head.Bytes().begin(), head.Bytes().end());
}

size_t ChunkedSpillListCountAt() {
    return sizeof kChunkedTag + 4;
}

bool CodeSpillChunk(ItemRef item, uint32_t place, std::span<const EVAcqRecord> records, std::vector<char>& out,
                    const SpillBlockVisitor* visit) {
    if (records.empty() || records.size() > UINT32_MAX) {
        return false;
    }
    // Kept from chunk to chunk by the thread that codes them.
    thread_local ListCoders coders;
    thread_local CodedList coded;
    thread_local Sink head;
    const std::array<std::span<const EVAcqRecord>, 1> pieces = {records};
    coders.visit = visit;
    coders.visited = 0;
    // The first record's words are taken as the list starts.
    coders.VisitTo(std::min(records.size(), kBlockRecords));
    StartList(RecordRun(pieces), coders);
    bool whole = true;
    for (size_t stretch = 0; stretch < coders.StretchCount() && whole; ++stretch) {
        whole = CodeStretch(coders, stretch);
    }
    coders.visit = nullptr;
    if (!whole) {
        coders.list = RecordRun();
        return false;
    }
    coded.packer = kStored;
    coded.tooLarge = false;
    coded.packed.clear();
    FinishList(coders, coded, true);
    // The coders refer to the records no longer than this call.
    coders.list = RecordRun();
    if (coded.tooLarge) {
        return false;
    }
    head.Truncate(0);
    head.Put<uint32_t>(static_cast<uint32_t>(item.Slot()));
    head.Put<uint32_t>(place);
    head.Put<uint32_t>(static_cast<uint32_t>(records.size()));
    head.Put<uint32_t>(coded.packer);
    head.Put<uint64_t>(coded.rawBytes);
    head.Put<uint64_t>(coded.StoredBytes());
    out.insert(out.end(), head.Bytes().begin(), head.Bytes().end());
    if (coded.packer == kZstd) {
        out.insert(out.end(), coded.Packed().begin(), coded.Packed().end());
    } else {
        for (const std::span<const char> piece : coded.pieces) {
            out.insert(out.end(), piece.begin(), piece.end());
        }
    }
    return true;
}

bool SetSpillChunkPlace(std::span<char> chunk, uint32_t place) {
    // After the list's slot, as `CodeSpillChunk` puts them.
    constexpr size_t kPlaceAt = sizeof(uint32_t);
    if (chunk.size() < kPlaceAt + sizeof place) {
        return false;
    }
    qToLittleEndian(place, chunk.data() + kPlaceAt);
    return true;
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
    return DecodeRecordImages(bytes, groupCount, item, acquisition);
}

bool DecodeSpillInBlocks(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition,
                         const std::function<void(std::span<const EVAcqRecord>)>& take) {
    if (!IsCompactSpill(bytes)) {
        const std::optional<Records> images = DecodeRecordImages(bytes, groupCount, item, acquisition);
        if (images && !images->empty()) {
            take(*images);
        }
        return images.has_value();
    }
    const bool inRange = item.Slot() >= 0 && item.Slot() < groupCount * kGroupRows;
    ListsInBlocks blocks(take);
    return DecodeLists(bytes, groupCount, inRange ? item.Slot() : -1, acquisition, blocks);
}

std::optional<FrameRecords> DecodeSpillFrame(const QByteArray& bytes, int groupCount, int acquisition) {
    if (IsCompactSpill(bytes)) {
        return DecodeCompact(bytes, groupCount, std::nullopt, acquisition);
    }
    return DecodeRecordImagesFrame(bytes, groupCount, acquisition);
}

}  // namespace ev
