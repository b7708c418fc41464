#include "apicore/analysers/common/line_samples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/wave/wave_factory.h"

namespace ev {
namespace {

constexpr int kChunkSamples = 2048;
static_assert(LineSamples::kMarkSpacing % kChunkSamples == 0);
constexpr int64_t kShortRead = LineSamples::kShortRead;
/// Samples that are looked at one by one rather than counted by code.
constexpr int64_t kShortStretch = 256;
/// Samples of byte codes that a summary of successive stretches reads at once.
constexpr int64_t kWindowSamples = 16'384;
/// Samples that are tested for an edge at once, which the compiler does with vector instructions.
constexpr int kBlockSamples = 64;
/// Codes are signed or unsigned and have 16 bits at most.
constexpr int kCodeLimit = 1 << 16;

/// The first code for which `reached`, which turns true once, is true, or `kCodeLimit`. It is searched for from `near`,
/// which lies within a code or so of it: the bounds of a level's samples are found for every level measured, and a
/// search over all codes would cost more than the level.
template <typename Predicate>
int FirstCodeThat(Predicate reached, double near) {
    constexpr double kLimit = kCodeLimit;
    int code = kCodeLimit;
    if (near < kLimit) {
        code = near > -kLimit ? static_cast<int>(std::ceil(near)) : -kCodeLimit;
    }
    while (code > -kCodeLimit && reached(code - 1)) {
        --code;
    }
    while (code < kCodeLimit && !reached(code)) {
        ++code;
    }
    return code;
}

/// Counts by code, in four lanes so that a run of one code is no chain of increments of one counter.
class CodeCounts {
public:
    static constexpr int kLanes = 4;

    /// Of this thread, all 0 between uses. Only the pages of the codes met are ever touched.
    static CodeCounts& OfThisThread() {
        thread_local CodeCounts counts;
        return counts;
    }

    template <typename Code>
    void Add(std::span<const Code> codes) {
        size_t i = 0;
        for (; i + kLanes <= codes.size(); i += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane) {
                ++At(codes[i + lane], lane);
            }
        }
        for (; i < codes.size(); ++i) {
            ++At(codes[i], 0);
        }
    }
    int64_t Peek(int code) {
        uint64_t count = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            count += At(code, lane);
        }
        return static_cast<int64_t>(count);
    }
    /// Of all lanes, which it leaves at 0.
    int64_t Take(int code) {
        uint64_t count = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            count += std::exchange(At(code, lane), 0);
        }
        return static_cast<int64_t>(count);
    }

private:
    // Calloc: the pages that no code reaches are never given memory.
    CodeCounts() : m_counts(static_cast<uint64_t*>(std::calloc(size_t{2} * kCodeLimit * kLanes, sizeof(uint64_t)))) {
        if (!m_counts) {
            throw std::bad_alloc();
        }
    }

public:
    void Add(int code, int64_t count) { At(code, 0) += static_cast<uint64_t>(count); }

private:
    uint64_t& At(int code, int lane) { return m_counts[static_cast<size_t>(code + kCodeLimit) * kLanes + lane]; }

    struct Free {
        void operator()(uint64_t* counts) const { std::free(counts); }
    };
    std::unique_ptr<uint64_t[], Free> m_counts;
};

/// A level's samples mostly hold a few codes. When they hold no more than this many, each code is counted with compares
/// of eight samples at once rather than sample by sample.
constexpr int kFewCodes = 8;

using UnsignedLanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));
using ByteLanes = uint8_t __attribute__((vector_size(16)));
using SignedByteLanes = int8_t __attribute__((vector_size(16)));
template <typename Code>
using LanesOf = std::conditional_t<sizeof(Code) == 1, ByteLanes,
                                   std::conditional_t<std::is_signed_v<Code>, SignedLanes, UnsignedLanes>>;
/// What a compare of such lanes gives: -1 where it holds.
template <typename Code>
using MaskOf = std::conditional_t<sizeof(Code) == 1, SignedByteLanes, SignedLanes>;

/// Where each lane counts its matches. Unsigned: a lane of a chunk may count past the top of a signed lane.
template <typename Code>
using TallyOf = std::conditional_t<sizeof(Code) == 1, ByteLanes, UnsignedLanes>;

/// Adds to `counts[c]` how many of the codes are `lowest + c`.
template <typename Code>
void CountFewCodes(std::span<const Code> codes, int lowest, std::span<int64_t> counts) {
    using Lanes = LanesOf<Code>;
    using Tally = TallyOf<Code>;
    constexpr size_t kLanes = sizeof(Lanes) / sizeof(Code);
    // A lane counts at most one sample in `kLanes` of a chunk.
    static_assert(kChunkSamples / kLanes <= std::numeric_limits<std::make_unsigned_t<Code>>::max());
    const size_t whole = codes.size() - codes.size() % kLanes;
    for (size_t each = 0; each < counts.size(); ++each) {
        const auto code = static_cast<Code>(lowest + static_cast<int>(each));
        Tally hits{};
        for (size_t i = 0; i < whole; i += kLanes) {
            Lanes lanes;
            std::memcpy(&lanes, &codes[i], sizeof lanes);
            // A lane that matches is all ones, which subtracted adds one.
            hits -= std::bit_cast<Tally>(lanes == code);
        }
        int64_t count = 0;
        for (size_t lane = 0; lane < kLanes; ++lane) {
            count += hits[lane];
        }
        for (size_t i = whole; i < codes.size(); ++i) {
            count += codes[i] == code ? 1 : 0;
        }
        counts[each] += count;
    }
}

/// Whether every code is the first one, which lanes of codes tell at once.
template <typename Code>
bool HoldsOneCode(std::span<const Code> codes) {
    using Lanes = LanesOf<Code>;
    constexpr size_t kLanes = sizeof(Lanes) / sizeof(Code);
    const Lanes first = Lanes{} + codes[0];
    MaskOf<Code> same = ~MaskOf<Code>{};
    size_t i = 0;
    for (; i + kLanes <= codes.size(); i += kLanes) {
        Lanes lanes;
        std::memcpy(&lanes, &codes[i], sizeof lanes);
        same &= lanes == first;
    }
    uint64_t halves[2];
    std::memcpy(halves, &same, sizeof halves);
    bool holds = (halves[0] & halves[1]) == ~uint64_t{0};
    for (; holds && i < codes.size(); ++i) {
        holds = codes[i] == codes[0];
    }
    return holds;
}

/// A whole scan block takes vector instructions.
template <typename Code>
CodeRange RangeOf(std::span<const Code> codes) {
    Code lowest = std::numeric_limits<Code>::max();
    Code highest = std::numeric_limits<Code>::min();
    if (codes.size() == kBlockSamples) {
        for (int i = 0; i < kBlockSamples; ++i) {
            lowest = codes[i] < lowest ? codes[i] : lowest;
            highest = codes[i] > highest ? codes[i] : highest;
        }
        return {lowest, highest};
    }
    for (const Code code : codes) {
        lowest = std::min(lowest, code);
        highest = std::max(highest, code);
    }
    return {lowest, highest};
}

/// `CodeCounts::Add` of the codes, but for the blocks of them that hold few codes, which are counted by compares: a
/// level's samples mostly do, and a count a sample in the table waits on the last one of the same code.
template <typename Code>
void CountByBlocks(std::span<const Code> codes, CodeCounts& counts) {
    constexpr size_t kBlock = 4 * kBlockSamples;
    size_t first = 0;
    for (; first + kBlock <= codes.size(); first += kBlock) {
        const std::span<const Code> block = codes.subspan(first, kBlock);
        CodeRange range = RangeOf(block.first(kBlockSamples));
        for (size_t part = kBlockSamples; part < kBlock; part += kBlockSamples) {
            const CodeRange more = RangeOf(block.subspan(part, kBlockSamples));
            range = {std::min(range.min, more.min), std::max(range.max, more.max)};
        }
        if (range.max - range.min >= kFewCodes) {
            counts.Add(block);
            continue;
        }
        std::array<int64_t, kFewCodes> few{};
        const auto held = static_cast<size_t>(range.max - range.min + 1);
        CountFewCodes(block, range.min, std::span(few).first(held));
        for (size_t code = 0; code < held; ++code) {
            counts.Add(range.min + static_cast<int>(code), few[code]);
        }
    }
    counts.Add(codes.subspan(first));
}

/// Flags of the eight samples of 16-bit lanes.
using FlagLanes = int8_t __attribute__((vector_size(8)));

/// Bit i of the result is the top bit of byte i of `flags`.
uint64_t TopBitsOf(uint64_t flags) {
    constexpr uint64_t kTopBits = 0x8080'8080'8080'8080;
    constexpr uint64_t kGather = 0x0002'0408'1020'4081;
    return ((flags & kTopBits) * kGather) >> 56;
}

/// Bit i of the result is set where byte i of the 16 is -1.
uint64_t BitsOfBytes(SignedByteLanes reached) {
#if defined(__SSE2__)
    return static_cast<uint16_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(reached)));
#else
    std::array<uint64_t, 2> words;
    std::memcpy(words.data(), &reached, sizeof reached);
    return TopBitsOf(words[0]) | TopBitsOf(words[1]) << 8;
#endif
}

/// Bit i of the result set where lane i of a compare of sixteen bytes of codes holds.
template <typename Code>
uint64_t BitsOfLanes(MaskOf<Code> holds) {
    if constexpr (sizeof(Code) == 1) {
        return BitsOfBytes(holds);
    } else {
        const FlagLanes narrowed = __builtin_convertvector(holds, FlagLanes);
        uint64_t flags;
        std::memcpy(&flags, &narrowed, sizeof flags);
        return TopBitsOf(flags);
    }
}

/// Of a whole block, bit i set where the code of sample i is at `level` or above it (`above`), or at `level` or below
/// it. Sixteen bytes of codes are compared at once.
template <typename Code>
uint64_t ReachedBits(const Code* block, bool above, int level) {
    static_assert(kBlockSamples == 64);
    using Lanes = LanesOf<Code>;
    constexpr int kLanes = sizeof(Lanes) / sizeof(Code);
    constexpr int kLeast = std::numeric_limits<Code>::min();
    constexpr int kMost = std::numeric_limits<Code>::max();
    if (above ? level > kMost : level < kLeast) {
        return 0;
    }
    if (above ? level <= kLeast : level >= kMost) {
        return ~uint64_t{0};
    }
    const auto levelCode = static_cast<Code>(level);
    // One loop a side: a compare that depends on `above` would be made both ways in each lane.
    const auto bitsWhere = [&](auto reached) {
        uint64_t bits = 0;
#pragma GCC unroll 8
        for (int i = 0; i < kBlockSamples; i += kLanes) {
            Lanes lanes;
            std::memcpy(&lanes, block + i, sizeof lanes);
            bits |= BitsOfLanes<Code>(reached(lanes)) << i;
        }
        return bits;
    };
    return above ? bitsWhere([&](Lanes lanes) { return lanes >= levelCode; })
                 : bitsWhere([&](Lanes lanes) { return lanes <= levelCode; });
}

/// Of a whole block, bit i set where the code of sample i differs from the one before it, `before` for the first.
template <typename Code>
uint64_t ChangedBits(const Code* block, Code before) {
    using Lanes = LanesOf<Code>;
    constexpr int kLanes = sizeof(Lanes) / sizeof(Code);
    Code behind[kBlockSamples];
    behind[0] = before;
    std::memcpy(behind + 1, block, (kBlockSamples - 1) * sizeof(Code));
    uint64_t same = 0;
#pragma GCC unroll 8
    for (int i = 0; i < kBlockSamples; i += kLanes) {
        Lanes lanes;
        Lanes lanesBehind;
        std::memcpy(&lanes, block + i, sizeof lanes);
        std::memcpy(&lanesBehind, behind + i, sizeof lanesBehind);
        same |= BitsOfLanes<Code>(lanes == lanesBehind) << i;
    }
    return ~same;
}

}  // namespace

double LevelSummary::DeviationMv() const {
    const double mean = MeanMv();
    return std::sqrt(std::max(0.0, static_cast<double>(sumSquaresMv) / static_cast<double>(count) - mean * mean));
}

void LevelSummary::Add(const LevelSummary& other) {
    count += other.count;
    sumMv += other.sumMv;
    sumSquaresMv += other.sumSquaresMv;
    lowestMv = std::min(lowestMv, other.lowestMv);
    highestMv = std::max(highestMv, other.highestMv);
}

LineSamples::LineSamples(const WAVE_DATA& frame, int channel, int64_t mostSamples) : m_channel(channel) {
    const CH_SCALE scale = frame.chScale.value(channel);
    const double gainMv = scale.probeRatio * scale.gain * 1000;
    const double offsetMv = (scale.gain * scale.zero - scale.offset) * scale.probeRatio * 1000;
    if (gainMv > 0 && gainMv * kCodeLimit + std::abs(offsetMv) < kUnboundedMv) {
        m_samples = CreateWave(frame, channel)->Samples();
        if (m_samples.Count() > std::min(mostSamples, kMostSamples)) {
            m_samples = SampleView();
        }
        m_gainMv = gainMv;
        m_offsetMv = offsetMv;
        m_codesPerMv = 1 / gainMv;
    }
    m_shortSumsFit = m_gainMv * kCodeLimit + std::abs(m_offsetMv) < static_cast<double>(INT32_MAX / kShortStretch);
    const SampleLayout& layout = m_samples.Layout();
    m_byteCodes = !layout.isSigned && layout.width + layout.upShift <= 8;
    for (int code = 0; m_byteCodes && code < std::ssize(m_byteWholeMv); ++code) {
        m_byteExactMv[static_cast<size_t>(code)] = Millivolts(code);
        m_byteWholeMv[static_cast<size_t>(code)] = static_cast<int>(Millivolts(code));
        m_byteSquaresMv[static_cast<size_t>(code)] =
            int64_t{m_byteWholeMv[static_cast<size_t>(code)]} * m_byteWholeMv[static_cast<size_t>(code)];
    }
    m_wholeMvPerCode = int64_t{m_byteWholeMv[1]} - m_byteWholeMv[0];
    m_wholeMvAtZero = -int64_t{m_byteWholeMv[0]};
    m_byteMvAreLinear = m_byteCodes;
    for (int code = 0; m_byteMvAreLinear && code < std::ssize(m_byteWholeMv); ++code) {
        m_byteMvAreLinear = m_byteWholeMv[static_cast<size_t>(code)] == code * m_wholeMvPerCode - m_wholeMvAtZero;
    }
    // Each of the terms that a short stretch's sum of squares is made from fits 64 bits.
    const double largestMv =
        255.0 * static_cast<double>(std::abs(m_wholeMvPerCode)) + static_cast<double>(std::abs(m_wholeMvAtZero));
    m_byteMvAreLinear =
        m_byteMvAreLinear && 4.0 * kShortStretch * largestMv * largestMv < static_cast<double>(INT64_MAX);
}

int LineSamples::FirstCodeFrom(double levelMv) const {
    return FirstCodeThat([&](int code) { return Millivolts(code) >= levelMv; }, NearCodeOf(levelMv));
}

int LineSamples::LastCodeUpTo(double levelMv) const {
    // No sample lies at or below an unknown level, as none lies at or above it: below the lowest code.
    if (std::isnan(levelMv)) {
        return -kCodeLimit - 1;
    }
    return FirstCodeThat([&](int code) { return Millivolts(code) > levelMv; }, NearCodeOf(levelMv)) - 1;
}

std::span<const uint16_t> LineSamples::ReadShort(int64_t first, int64_t count) const {
    // The window reaches this far back before a read that it does not hold, and as far on as it is long.
    constexpr int64_t kBehind = 1024;
    constexpr size_t kWindowSamples = 8192;
    Window& window = m_window;
    if (window.codes.empty() || first < window.first || first + count > window.first + std::ssize(window.codes)) {
        window.codes.resize(kWindowSamples);
        window.first = std::max(first - kBehind, std::min<int64_t>(first, 0));
        m_samples.Read(window.first, std::span(window.codes));
    }
    return std::span(window.codes).subspan(static_cast<size_t>(first - window.first), static_cast<size_t>(count));
}

template <typename Visit>
void LineSamples::ForEachChunk(Stretch stretch, Visit visit) const {
    if (stretch.Length() > 0 && stretch.Length() <= kShortRead) {
        const std::span<const uint16_t> codes = ReadShort(stretch.first, stretch.Length());
        const bool isSigned = m_samples.Layout().isSigned;
        isSigned ? visit(stretch.first, std::span(reinterpret_cast<const int16_t*>(codes.data()), codes.size()))
                 : visit(stretch.first, codes);
        return;
    }
    // Codes have 16 bits at most: in 16-bit words the loops take twice as many at once as in 32-bit ones.
    uint16_t buffer[kChunkSamples];
    const bool isSigned = m_samples.Layout().isSigned;
    for (int64_t first = stretch.first; first < stretch.end; first += kChunkSamples) {
        const std::span codes(buffer, std::min<int64_t>(kChunkSamples, stretch.end - first));
        m_samples.Read(first, codes);
        const bool goOn = isSigned ? visit(first, std::span(reinterpret_cast<const int16_t*>(buffer), codes.size()))
                                   : visit(first, std::span<const uint16_t>(codes));
        if (!goOn) {
            return;
        }
    }
}

template <typename Visit>
void LineSamples::ForEachCodeChunk(Stretch stretch, Visit visit) const {
    const SampleLayout& layout = m_samples.Layout();
    if (layout.isSigned || layout.width + layout.upShift > 8) {
        ForEachChunk(stretch, visit);
        return;
    }
    // Codes of a byte are read as bytes: half the memory, and twice the codes in each compare.
    uint8_t buffer[kChunkSamples];
    for (int64_t first = stretch.first; first < stretch.end; first += kChunkSamples) {
        const std::span codes(buffer, std::min<int64_t>(kChunkSamples, stretch.end - first));
        m_samples.Read(first, codes);
        if (!visit(first, std::span<const uint8_t>(codes))) {
            return;
        }
    }
}

LineSamples::CodeSpread LineSamples::CountCodes(Stretch stretch, const CodeRange* known) const {
    // Of a short stretch the codes give their extremes at once; of a long one the view finds them, many plain bytes at
    // a time. A few codes are counted by compares, more of them in the table of this thread. Should the view's range
    // miss a code that was read, every code is taken from the table, so that it is all 0 again.
    thread_local std::vector<int64_t> spread;
    const bool isShort = stretch.Length() <= kShortStretch;
    CodeCounts& counts = CodeCounts::OfThisThread();
    int64_t read = 0;
    CodeRange range{kCodeLimit, -kCodeLimit};
    if (!isShort && stretch.Length() > 0) {
        range = known != nullptr ? *known : m_samples.MinMax(stretch.first, stretch.end);
    }
    const auto fewCodes = [&] { return range.max >= range.min && range.max - range.min < kFewCodes; };
    bool byCompares = !isShort && fewCodes();
    if (byCompares) {
        spread.assign(static_cast<size_t>(range.max - range.min + 1), 0);
    }
    ForEachCodeChunk(stretch, [&](int64_t, auto codes) {
        if (isShort) {
            range = RangeOf(codes);
            byCompares = fewCodes();
            if (byCompares) {
                spread.assign(static_cast<size_t>(range.max - range.min + 1), 0);
            }
        }
        if (byCompares) {
            CountFewCodes(codes, range.min, spread);
        } else {
            CountByBlocks(codes, counts);
        }
        read += std::ssize(codes);
        return true;
    });
    if (byCompares) {
        if (std::accumulate(spread.begin(), spread.end(), int64_t{0}) == read) {
            return {range.min, spread};
        }
        // Codes beyond the view's range: count them all again in the table.
        byCompares = false;
        ForEachCodeChunk(stretch, [&](int64_t, auto codes) {
            counts.Add(codes);
            return true;
        });
    }
    const int first = std::max(range.min, -kCodeLimit);
    const int last = std::min(range.max, kCodeLimit - 1);
    int64_t within = 0;
    for (int code = first; code <= last; ++code) {
        within += counts.Peek(code);
    }
    spread.clear();
    if (within == read) {
        for (int code = first; code <= last; ++code) {
            spread.push_back(counts.Take(code));
        }
        return {range.min, spread};
    }
    int lowest = -kCodeLimit;
    for (int code = -kCodeLimit; code < kCodeLimit; ++code) {
        const int64_t count = counts.Take(code);
        if (count > 0 || !spread.empty()) {
            lowest = spread.empty() ? code : lowest;
            spread.push_back(count);
        }
    }
    while (!spread.empty() && spread.back() == 0) {
        spread.pop_back();
    }
    return {lowest, spread};
}

std::pair<int, int> LineSamples::BandCodes(const Hysteresis& band) const {
    const int lowCode = LastCodeUpTo(band.lowMv);
    return {lowCode, std::max(FirstCodeFrom(band.highMv), lowCode + 1)};
}

LineEdges LineSamples::FindEdges(const Hysteresis& band) const {
    LineEdges edges{.startsHigh = MillivoltsAt(0) >= band.middleMv};
    FindEdges(band, {0, Count()}, edges.startsHigh, edges.samples);
    return edges;
}

void LineSamples::FindEdges(const Hysteresis& band, Stretch stretch, bool highBefore,
                            std::vector<EdgeSample>& samples) const {
    const auto [lowCode, highCode] = BandCodes(band);
    bool high = highBefore;
    ForEachCodeChunk(stretch, [&](int64_t first, auto codes) {
        // A busy line has edges in most blocks: each edge of a whole block is found from flags of the samples at or
        // beyond either level, without a look at each sample.
        // Most blocks of a line that sits at a level hold no edge: only the side that the line waits for is looked
        // at, and the other one once an edge is found.
        for (size_t block = 0; block < codes.size(); block += kBlockSamples) {
            const size_t end = std::min(block + kBlockSamples, codes.size());
            if (end - block == kBlockSamples) {
                std::array<std::optional<uint64_t>, 2> reached;
                for (size_t from = 0; from < kBlockSamples;) {
                    const bool above = !high;
                    if (!reached[above]) {
                        reached[above] = ReachedBits(&codes[block], above, above ? highCode : lowCode);
                    }
                    const uint64_t ahead = *reached[above] & ~uint64_t{0} << from;
                    if (ahead == 0) {
                        break;
                    }
                    const auto i = static_cast<size_t>(std::countr_zero(ahead));
                    high = !high;
                    samples.push_back(static_cast<EdgeSample>(first + static_cast<int64_t>(block + i)));
                    from = i + 1;
                }
                continue;
            }
            for (size_t i = block; i < end; ++i) {
                if (high ? codes[i] <= lowCode : codes[i] >= highCode) {
                    high = !high;
                    samples.push_back(static_cast<EdgeSample>(first + static_cast<int64_t>(i)));
                }
            }
        }
        return true;
    });
}

std::optional<bool> LineSamples::LastSideReached(const Hysteresis& band, Stretch stretch) const {
    const auto [lowCode, highCode] = BandCodes(band);
    const bool isSigned = m_samples.Layout().isSigned;
    // Read backwards in pieces that grow: a line mostly reached a side within a few samples of the stretch's end. The
    // pieces are the search's own, not the line's window, which is of one thread.
    constexpr int64_t kFirstPiece = 64;
    constexpr int64_t kLargestPiece = kChunkSamples;
    std::array<uint16_t, kLargestPiece> codes;
    for (int64_t end = stretch.end, piece = kFirstPiece; end > stretch.first;
         piece = std::min(2 * piece, kLargestPiece)) {
        const int64_t start = std::max(stretch.first, end - piece);
        const std::span read(codes.data(), static_cast<size_t>(end - start));
        m_samples.Read(start, read);
        for (size_t i = read.size(); i-- > 0;) {
            const int code = isSigned ? int{static_cast<int16_t>(read[i])} : int{read[i]};
            if (code <= lowCode || code >= highCode) {
                return code >= highCode;
            }
        }
        end = start;
    }
    return std::nullopt;
}

std::vector<LevelCrossing> LineSamples::FindCrossings(std::span<const int32_t> levelsMv) const {
    LineCrossings crossings;
    FindCrossings(levelsMv, crossings);
    return CrossingsOf(crossings);
}

std::vector<LevelCrossing> LineSamples::CrossingsOf(const LineCrossings& crossings) const {
    std::vector<LevelCrossing> read;
    read.reserve(crossings.size());
    for (size_t each = 0; each < crossings.size(); ++each) {
        read.push_back(CrossingAt(crossings, each));
    }
    return read;
}

void LineSamples::FindCrossings(std::span<const int32_t> levelsMv, LineCrossings& crossings) const {
    Scan({}, {}, levelsMv, crossings);
}

void LineSamples::FindEdgesAndMarks(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges,
                                    std::span<const int32_t> levelsMv, int64_t spacing, LineCrossings& work,
                                    CrossingMarks& marks) const {
    marks.spacing = std::max<int64_t>(spacing / kMarkSpacing, 1) * kMarkSpacing;
    Scan(bands, edges, levelsMv, work, &marks);
}

void LineSamples::Mark(LineCrossings& crossings, CrossingMarks& marks) const {
    // The mark before, and the latest two of each level and direction since it, found from the newest back, in its
    // place.
    const size_t width = marks.levels * CrossingMarks::kAMark;
    const size_t last = marks.latches.size() - width;
    marks.latches.resize(marks.latches.size() + width);
    const std::span<double> mark = std::span(marks.latches).subspan(last + width);
    std::copy_n(marks.latches.begin() + static_cast<std::ptrdiff_t>(last), width, mark.begin());
    thread_local std::vector<uint8_t> found;
    found.assign(marks.levels * 2, 0);
    size_t open = found.size();
    for (size_t each = crossings.size(); each-- > 0 && open > 0;) {
        const LevelCrossing crossing = CrossingAt(crossings, each);
        const size_t slot = static_cast<size_t>(crossing.level) * 2 + static_cast<size_t>(crossing.edge);
        if (found[slot] == 0) {
            mark[2 * slot + 1] = mark[2 * slot];
            mark[2 * slot] = crossing.sample;
        } else if (found[slot] == 1) {
            mark[2 * slot + 1] = crossing.sample;
            --open;
        }
        found[slot] = static_cast<uint8_t>(std::min(found[slot] + 1, 2));
    }
    crossings.Clear();
}

void LineSamples::FindEdgesAndCrossings(const Hysteresis& band, std::span<const int32_t> levelsMv, LineEdges& edges,
                                        LineCrossings& crossings) const {
    LineEdges* const out = &edges;
    Scan(std::span(&band, 1), std::span(&out, 1), levelsMv, crossings);
}

void LineSamples::FindEdgesAndCrossings(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges,
                                        std::span<const int32_t> levelsMv, LineCrossings& crossings) const {
    Scan(bands, edges, levelsMv, crossings);
}

struct LineSamples::Scanning {
    /// A rise reaches `rise` from below it, a fall reaches `fall` from above it.
    struct Codes {
        int rise;
        int fall;
    };
    /// Each band's side and edges, as FindEdges has them.
    struct Follower {
        int lowCode;
        int highCode;
        bool high;
        LineEdges* edges;
    };
    /// A byte's codes tell what a change passes from tables of each code's sides of the levels and the bands.
    struct ByteSides {
        std::array<uint64_t, 256> reached;     ///< bit k: at or above the rise of level k
        std::array<uint64_t, 256> beyondFall;  ///< bit k: above the fall of level k
        std::array<uint8_t, 256> bandSides;    ///< bit `SideBit(band, high)`: at or beyond that side of the band
    };
    static constexpr size_t SideBit(size_t band, bool high) { return 2 * band + (high ? 1 : 0); }
    static constexpr size_t kMostTabledLevels = 64;

    std::span<const int32_t> levelsMv;
    LineCrossings& crossings;
    std::vector<Codes> codes;
    std::array<Follower, kMostBands> followers{};
    size_t bandCount = 0;
    std::optional<ByteSides> sides;
    /// The last code of the pieces scanned.
    int32_t before = 0;
};

void LineSamples::Scan(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges,
                       std::span<const int32_t> levelsMv, LineCrossings& crossings, CrossingMarks* marks) const {
    Scanning scan{.levelsMv = levelsMv, .crossings = crossings};
    scan.bandCount = std::min({bands.size(), edges.size(), scan.followers.size()});
    crossings.Start(levelsMv);
    for (size_t band = 0; band < scan.bandCount; ++band) {
        edges[band]->samples.clear();
    }
    if (marks != nullptr) {
        // The first mark, at the second sample, has no crossing before it.
        marks->levels = levelsMv.size();
        marks->latches.assign(marks->levels * CrossingMarks::kAMark, std::numeric_limits<double>::quiet_NaN());
    }
    if (Count() == 0) {
        return;
    }
    StartScan(scan, bands, edges);
    TableByteSides(scan);
    ForEachCodeChunk({1, Count()}, [&](int64_t first, auto chunk) {
        // The pieces begin at the second sample, one mark's spacing a whole number of them.
        if (marks != nullptr && first > 1 && (first - 1) % marks->spacing == 0) {
            Mark(crossings, *marks);
        }
        ScanChunk(scan, first, chunk);
        return true;
    });
}

void LineSamples::FindCrossings(std::span<const int32_t> levelsMv, Stretch stretch, LineCrossings& crossings) const {
    Scanning scan{.levelsMv = levelsMv, .crossings = crossings};
    crossings.Start(levelsMv);
    stretch = {std::max<int64_t>(stretch.first, 1), std::min(stretch.end, Count())};
    if (stretch.Length() <= 0) {
        return;
    }
    StartScan(scan, {}, {});
    m_samples.Read(stretch.first - 1, std::span(&scan.before, 1));
    TableByteSides(scan);
    ForEachCodeChunk(stretch, [&](int64_t first, auto chunk) {
        ScanChunk(scan, first, chunk);
        return true;
    });
}

void LineSamples::StartScan(Scanning& scan, std::span<const Hysteresis> bands,
                            std::span<LineEdges* const> edges) const {
    for (const int32_t level : scan.levelsMv) {
        scan.codes.push_back({FirstCodeFrom(level), LastCodeUpTo(level)});
    }
    // The first sample crosses nothing, but a band whose middle lies beyond one of its sides has it complete an edge.
    m_samples.Read(0, std::span(&scan.before, 1));
    for (size_t band = 0; band < scan.bandCount; ++band) {
        Scanning::Follower& follower = scan.followers[band];
        const int lowCode = LastCodeUpTo(bands[band].lowMv);
        follower = {lowCode, std::max(FirstCodeFrom(bands[band].highMv), lowCode + 1),
                    MillivoltsAt(0) >= bands[band].middleMv, edges[band]};
        follower.edges->startsHigh = follower.high;
        if (follower.high ? scan.before <= follower.lowCode : scan.before >= follower.highCode) {
            follower.high = !follower.high;
            follower.edges->samples.push_back(0);
        }
    }
}

void LineSamples::TableByteSides(Scanning& scan) const {
    if (!m_byteCodes || scan.codes.size() > Scanning::kMostTabledLevels) {
        return;
    }
    // Each table holds, for a code, the bits of the one below it and those whose bound is that code.
    Scanning::ByteSides& sides = scan.sides.emplace();
    const auto mark = [](std::array<uint64_t, 256>& table, int from, uint64_t bit) {
        table[static_cast<size_t>(std::clamp(from, 0, 255))] |= from <= 255 ? bit : 0;
    };
    for (size_t level = 0; level < scan.codes.size(); ++level) {
        mark(sides.reached, scan.codes[level].rise, uint64_t{1} << level);
        mark(sides.beyondFall, scan.codes[level].fall + 1, uint64_t{1} << level);
    }
    for (size_t code = 1; code < 256; ++code) {
        sides.reached[code] |= sides.reached[code - 1];
        sides.beyondFall[code] |= sides.beyondFall[code - 1];
    }
    for (size_t band = 0; band < scan.bandCount; ++band) {
        for (int code = 0; code < 256; ++code) {
            sides.bandSides[static_cast<size_t>(code)] |=
                static_cast<uint8_t>((code <= scan.followers[band].lowCode ? 1 : 0) << Scanning::SideBit(band, false) |
                                     (code >= scan.followers[band].highCode ? 1 : 0) << Scanning::SideBit(band, true));
        }
    }
}

template <typename Chunk>
void LineSamples::ScanChunk(Scanning& scan, int64_t first, Chunk chunk) const {
    using Follower = Scanning::Follower;
    const std::vector<Scanning::Codes>& codes = scan.codes;
    LineCrossings& crossings = scan.crossings;
    const std::span<const int32_t> levelsMv = scan.levelsMv;
    const bool keepsFractions = crossings.KeepsFractions();
    std::array<Follower, kMostBands>& followers = scan.followers;
    const size_t bandCount = scan.bandCount;
    const std::optional<Scanning::ByteSides>& sides = scan.sides;
    const auto sideBit = Scanning::SideBit;
    int32_t previous = scan.before;
    for (size_t block = 0; block < chunk.size(); block += kBlockSamples) {
        const size_t end = std::min(block + kBlockSamples, chunk.size());
        const CodeRange range = RangeOf(chunk.subspan(block, end - block));
        std::array<bool, kMostBands> completes{};
        for (size_t band = 0; band < bandCount; ++band) {
            const Follower& follower = followers[band];
            completes[band] = follower.high ? range.min <= follower.lowCode : range.max >= follower.highCode;
        }
        const bool anyCompletes = std::ranges::any_of(completes, std::identity());
        const int lowest = std::min(range.min, previous);
        const int highest = std::max(range.max, previous);
        const bool crosses = std::ranges::any_of(codes, [&](const Scanning::Codes& level) {
            return (lowest < level.rise && level.rise <= highest) || (lowest <= level.fall && level.fall < highest);
        });
        if (!anyCompletes && !crosses) {
            previous = chunk[end - 1];
            continue;
        }
        // A sample like the one before crosses nothing, and it completes no edge: had the one before completed one,
        // the line would now wait for the other side of the band. Of a whole block only the samples that change
        // are looked at.
        using Code = typename decltype(chunk)::value_type;
        for (uint64_t looked = end - block == kBlockSamples ? ChangedBits(&chunk[block], static_cast<Code>(previous))
                                                            : ~uint64_t{0} >> (kBlockSamples - (end - block));
             looked != 0; looked &= looked - 1) {
            const size_t i = block + static_cast<size_t>(std::countr_zero(looked));
            const int32_t now = chunk[i];
            if (now == previous) {
                continue;
            }
            const int64_t sample = first + static_cast<int64_t>(i);
            // Where between the samples it lies is found again from them when it is read, unless it is kept.
            const auto cross = [&, rises = now > previous](size_t level) {
                crossings.Add(sample, level, rises);
                if (keepsFractions) {
                    crossings.m_fractions.push_back(
                        CrossingOf(sample, levelsMv[level], Millivolts(previous), Millivolts(now)));
                }
            };
            const auto complete = [&](Follower& follower) {
                follower.high = !follower.high;
                follower.edges->samples.push_back(static_cast<EdgeSample>(sample));
            };
            if constexpr (sizeof(Code) == 1) {
                if (sides) {
                    const auto at = static_cast<size_t>(now);
                    const auto was = static_cast<size_t>(previous);
                    // A level that lies on a code is both the rise's and the fall's bound: a fall that ends on
                    // it is at its rise too, so a rise passes the levels whose rise it reached, a fall those whose
                    // fall it went below.
                    uint64_t passed = crosses ? now > previous ? sides->reached[at] & ~sides->reached[was]
                                                               : sides->beyondFall[was] & ~sides->beyondFall[at]
                                              : 0;
                    for (; passed != 0; passed &= passed - 1) {
                        const auto level = static_cast<size_t>(std::countr_zero(passed));
                        cross(level);
                    }
                    for (size_t band = 0; band < bandCount; ++band) {
                        Follower& follower = followers[band];
                        if (completes[band] && (sides->bandSides[at] >> sideBit(band, !follower.high) & 1) != 0) {
                            complete(follower);
                        }
                    }
                    previous = now;
                    continue;
                }
            }
            for (size_t level = 0; crosses && level < codes.size(); ++level) {
                if ((previous < codes[level].rise && codes[level].rise <= now) ||
                    (previous > codes[level].fall && codes[level].fall >= now)) {
                    cross(level);
                }
            }
            for (size_t band = 0; band < bandCount; ++band) {
                Follower& follower = followers[band];
                if (completes[band] && (follower.high ? now <= follower.lowCode : now >= follower.highCode)) {
                    complete(follower);
                }
            }
            previous = now;
        }
    }
    scan.before = previous;
}

template <typename Level, typename Found>
void LineSamples::FindLastCrossings(std::span<const Level> levelsMv, int64_t first, int64_t last,
                                    std::span<Found> crossings, bool alone) const {
    constexpr bool kPlaces = std::is_same_v<Found, uint32_t>;
    // Read backwards in pieces that grow: the crossing of an edge mostly lies a few samples before its end.
    constexpr int64_t kFirstPiece = 8;
    constexpr int64_t kLargestPiece = 256;
    static_assert(kLargestPiece < kShortRead);
    const bool isSigned = m_samples.Layout().isSigned;
    const auto codeOf = [isSigned](uint16_t word) { return isSigned ? int{static_cast<int16_t>(word)} : int{word}; };
    if constexpr (kPlaces) {
        std::ranges::fill(crossings, kNoCrossing);
    } else {
        std::ranges::fill(crossings, std::nullopt);
    }
    size_t open = levelsMv.size();
    // Searches that follow each other closely share the window. The edges of a slow bus lie too far apart for that:
    // each search reads its own pieces, mostly a few samples, as does one alone, which leaves the window to the others.
    constexpr int64_t kNearSearch = 1024;
    const bool near = !alone && last >= m_window.searched && last - m_window.searched <= kNearSearch;
    if (!alone) {
        m_window.searched = last;
    }
    std::array<uint16_t, kLargestPiece> own;
    const auto read = [&](int64_t start, int64_t count) -> std::span<const uint16_t> {
        if (near) {
            return ReadShort(start, count);
        }
        const std::span codes(own.data(), static_cast<size_t>(count));
        m_samples.Read(start, codes);
        return codes;
    };
    uint16_t afterWord = read(last, 1)[0];
    double after = Millivolts(codeOf(afterWord));
    constexpr int64_t kLanes = sizeof(UnsignedLanes) / sizeof(uint16_t);
    for (int64_t end = last, piece = kFirstPiece; end > first && open > 0; piece = std::min(2 * piece, kLargestPiece)) {
        const int64_t start = std::max(first, end - piece);
        const std::span<const uint16_t> codes = read(start, end - start);
        for (int64_t sample = end - 1; sample >= start && open > 0; --sample) {
            // A line that holds its code passes no level, and most of a level that is searched through does: it is
            // passed over a vector of codes at a time.
            if (const int64_t at = sample - start; at + 1 >= kLanes) {
                UnsignedLanes lanes;
                std::memcpy(&lanes, &codes[static_cast<size_t>(at + 1 - kLanes)], sizeof lanes);
                const UnsignedLanes held = lanes == afterWord;
                uint64_t halves[2];
                std::memcpy(halves, &held, sizeof halves);
                if ((halves[0] & halves[1]) == ~uint64_t{0}) {
                    sample -= kLanes - 1;
                    continue;
                }
            }
            const uint16_t beforeWord = codes[static_cast<size_t>(sample - start)];
            if (beforeWord == afterWord) {
                continue;
            }
            const uint16_t nextWord = std::exchange(afterWord, beforeWord);
            const double before = Millivolts(codeOf(beforeWord));
            for (size_t each = 0; each < levelsMv.size(); ++each) {
                const auto levelMv = static_cast<double>(levelsMv[each]);
                if (crossings[each] == Found() &&
                    ((before < levelMv && levelMv <= after) || (before > levelMv && levelMv >= after))) {
                    if constexpr (kPlaces) {
                        // Codes of a byte each, whose millivolts give the crossing again as they gave it here.
                        const auto behind = static_cast<uint64_t>(last - sample);
                        crossings[each] = behind < (kFarCrossing >> kPlaceSampleShift)
                                              ? static_cast<uint32_t>(behind << kPlaceSampleShift |
                                                                      uint32_t{beforeWord} << kCodeBits | nextWord)
                                              : kFarCrossing;
                    } else {
                        crossings[each] = static_cast<double>(sample) + (levelMv - before) / (after - before);
                    }
                    --open;
                }
            }
            after = before;
        }
        end = start;
    }
}

std::optional<double> LineSamples::LastCrossing(double levelMv, int64_t first, int64_t last) const {
    std::optional<double> crossing;
    FindLastCrossings(std::span<const double>(&levelMv, 1), first, last, std::span(&crossing, 1), true);
    return crossing;
}

void LineSamples::LastCrossings(std::span<const int32_t> levelsMv, int64_t first, int64_t last,
                                std::span<std::optional<double>> crossings) const {
    FindLastCrossings(levelsMv, first, last, crossings, false);
}

void LineSamples::LastCrossingPlaces(std::span<const int32_t> levelsMv, int64_t first, int64_t last,
                                     std::span<uint32_t> places) const {
    FindLastCrossings(levelsMv, first, last, places, false);
}

LevelSummary LineSamples::Summarise(Stretch stretch, double floorMv, double ceilingMv) const {
    // Most summaries are of all samples of a level between two edges of a fast clock: a few dozen codes.
    if (m_byteCodes && stretch.Length() > 0 && stretch.Length() <= kShortStretch && floorMv <= -kUnboundedMv &&
        ceilingMv >= kUnboundedMv) {
        return ShortSummary(stretch);
    }
    const CodeRange range =
        stretch.Length() > kShortStretch ? m_samples.MinMax(stretch.first, stretch.end) : CodeRange{0, kCodeLimit};
    const CodeBounds bounds = BoundsOf(floorMv, ceilingMv);
    if (CountingPays(stretch, range)) {
        return SummaryOf(CountCodes(stretch, &range), bounds);
    }
    return SummaryOfEach(stretch, bounds);
}

LevelSummary LineSamples::ShortSummary(Stretch stretch) const {
    const std::span<const uint16_t> codes = ReadShort(stretch.first, stretch.Length());
    if (m_byteMvAreLinear) {
        // Sums of byte codes, which the processor multiplies, adds and compares many at once: as 16-bit words, whose
        // squares it sums in pairs into 32 bits.
        static_assert(kShortStretch * 255 * 255 <= INT32_MAX);
        int32_t codeSum = 0;
        int32_t codeSquares = 0;
        int16_t lowestCode = INT16_MAX;
        int16_t highestCode = 0;
        for (const uint16_t word : codes) {
            const auto code = static_cast<int16_t>(word & 0xFF);
            codeSum += code;
            codeSquares += int32_t{code} * code;
            lowestCode = std::min(lowestCode, code);
            highestCode = std::max(highestCode, code);
        }
        // Whole millivolts rise with the code, so the extremes are those of the codes.
        const int64_t count = std::ssize(codes);
        const int64_t perCode = m_wholeMvPerCode;
        const int64_t atZero = m_wholeMvAtZero;
        return {
            .count = count,
            .sumMv = perCode * codeSum - count * atZero,
            .sumSquaresMv = perCode * perCode * codeSquares - 2 * perCode * atZero * codeSum + count * atZero * atZero,
            .lowestMv = m_byteWholeMv[static_cast<uint8_t>(lowestCode)],
            .highestMv = m_byteWholeMv[static_cast<uint8_t>(highestCode)]};
    }
    int64_t sum = 0;
    int64_t squares = 0;
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (const uint16_t code : codes) {
        const int millivolts = m_byteWholeMv[static_cast<uint8_t>(code)];
        sum += millivolts;
        squares += int64_t{millivolts} * millivolts;
        lowest = std::min(lowest, millivolts);
        highest = std::max(highest, millivolts);
    }
    return {
        .count = std::ssize(codes), .sumMv = sum, .sumSquaresMv = squares, .lowestMv = lowest, .highestMv = highest};
}

LineSamples::CodeBounds LineSamples::BoundsOf(double floorMv, double ceilingMv) const {
    // Every code lies within the unbounded levels, so a summary of all samples, the most common one and mostly of a few
    // samples, needs no search for its codes.
    return {floorMv <= -kUnboundedMv ? -kCodeLimit : FirstCodeFrom(floorMv),
            ceilingMv >= kUnboundedMv ? kCodeLimit - 1 : LastCodeUpTo(ceilingMv)};
}

bool LineSamples::CountingPays(Stretch stretch, const CodeRange& range) {
    // Counting by code pays where the samples crowd into few codes, as those of a level do; the sums are of whole
    // millivolts, so adding them code by code gives what adding them sample by sample would.
    constexpr int64_t kSamplesPerCode = 4;
    return int64_t{range.max - range.min + 1} * kSamplesPerCode <= stretch.Length();
}

LevelSummary LineSamples::SummaryOfEach(Stretch stretch, const CodeBounds& bounds) const {
    LevelSummary summary;
    const bool unbounded = bounds.lowest == -kCodeLimit && bounds.highest == kCodeLimit - 1;
    ForEachChunk(stretch, [&](int64_t, auto codes) {
        // In locals, which the compiler keeps in registers: its stores to the summary might change the bounds.
        LevelSummary part = summary;
        const int lowestCode = bounds.lowest;
        const int highestCode = bounds.highest;
        const auto add = [&](int millivolts) {
            ++part.count;
            part.sumMv += millivolts;
            part.sumSquaresMv += int64_t{millivolts} * millivolts;
            part.lowestMv = std::min(part.lowestMv, millivolts);
            part.highestMv = std::max(part.highestMv, millivolts);
        };
        if (unbounded && m_byteCodes) {
            for (const int code : codes) {
                add(m_byteWholeMv[static_cast<uint8_t>(code)]);
            }
        } else {
            for (const int code : codes) {
                if (code >= lowestCode && code <= highestCode) {
                    add(static_cast<int>(Millivolts(code)));
                }
            }
        }
        summary = part;
        return true;
    });
    return summary;
}

LevelSummary LineSamples::SummaryOf(const CodeSpread& spread, const CodeBounds& bounds) const {
    LevelSummary summary;
    const int first = std::max(bounds.lowest, spread.lowest);
    const int last = std::min<int64_t>(bounds.highest, spread.lowest + std::ssize(spread.counts) - 1);
    for (int code = first; code <= last; ++code) {
        const int64_t count = spread.counts[static_cast<size_t>(code - spread.lowest)];
        if (count > 0) {
            const int millivolts = static_cast<int>(Millivolts(code));
            summary.count += count;
            summary.sumMv += count * millivolts;
            summary.sumSquaresMv += count * (int64_t{millivolts} * millivolts);
            summary.lowestMv = std::min(summary.lowestMv, millivolts);
            summary.highestMv = std::max(summary.highestMv, millivolts);
        }
    }
    return summary;
}

LevelSummary LineSamples::SummariseNearMean(Stretch stretch) const {
    if (stretch.Length() <= kShortStretch) {
        return ShortNearMean(stretch);
    }
    // A level's samples crowd into few codes, and their counts give the mean, the deviation and the summary of the
    // samples near the mean. Those of a level that holds one code need no count: the view's range, found many bytes at
    // a time, tells it, where it holds every sample.
    const CodeRange range = m_samples.MinMax(stretch.first, stretch.end);
    if (range.min == range.max && stretch.first >= 0 && stretch.end <= Count()) {
        const int64_t count = stretch.Length();
        return NearMeanOf({range.min, std::span(&count, 1)});
    }
    return NearMeanOf(CountCodes(stretch, &range));
}

LevelSummary LineSamples::NearMeanOf(const CodeSpread& spread) const {
    if (spread.counts.size() == 1 && spread.counts[0] > 0) {
        // Of one code: the mean is that code's whole millivolts, exactly so while their sum stays exact in a double,
        // and lies within any deviation of itself, so every sample is near it.
        const int millivolts = static_cast<int>(Millivolts(spread.lowest));
        const int64_t count = spread.counts[0];
        constexpr int64_t kExactSum = int64_t{1} << std::numeric_limits<double>::digits;
        if (std::abs(int64_t{millivolts}) < kExactSum / count) {
            return {.count = count, .sumMv = count * millivolts, .lowestMv = millivolts, .highestMv = millivolts};
        }
    }
    const auto countOf = [&](int code) { return spread.counts[static_cast<size_t>(code - spread.lowest)]; };
    const int lowest = spread.lowest;
    const int highest = spread.lowest + static_cast<int>(std::ssize(spread.counts)) - 1;
    double samples = 0;
    double sum = 0;
    double squares = 0;
    for (int code = lowest; code <= highest; ++code) {
        const auto count = static_cast<double>(countOf(code));
        const double millivolts = static_cast<int>(Millivolts(code));
        samples += count;
        sum += count * millivolts;
        squares += count * millivolts * millivolts;
    }
    LevelSummary summary;
    if (samples > 0) {
        const double mean = sum / samples;
        const double deviation = std::sqrt(std::max(0.0, squares / samples - mean * mean));
        for (int code = lowest; code <= highest; ++code) {
            // The same whole millivolts as the mean is of, or a level that lies between two of them is not near
            // its own mean.
            const int millivolts = static_cast<int>(Millivolts(code));
            if (countOf(code) > 0 && millivolts >= mean - deviation && millivolts <= mean + deviation) {
                summary.count += countOf(code);
                summary.sumMv += countOf(code) * millivolts;
                summary.lowestMv = std::min(summary.lowestMv, millivolts);
                summary.highestMv = std::max(summary.highestMv, millivolts);
            }
        }
    }
    return summary;
}

LevelSummary LineSamples::ShortNearMean(Stretch stretch) const {
    // A level between two edges of a fast clock has a few samples, read at once from the window that the search for
    // the edge's crossings has just read.
    LevelSummary summary;
    ForEachChunk(stretch, [&](int64_t, auto codes) {
        summary = ShortNearMeanOf(codes);
        return false;
    });
    return summary;
}

template <typename Code>
LevelSummary LineSamples::ShortNearMeanOf(std::span<const Code> codes) const {
    // Those of a few codes are counted by code with compares, as a long level's are; those of many, such as a noisy
    // edge's tail, cost less to go over twice. Their sums are of whole millivolts and exact in any order, so they give
    // the mean and deviation that the counts give. The second pass takes a sample by a mask, not a branch: whether an
    // edge's tail is near the mean is a toss-up.
    const auto twoPasses = [&](auto wholeMv) {
        std::array<int, kShortStretch> millivolts;
        int64_t sum = 0;
        int64_t squares = 0;
        for (size_t i = 0; i < codes.size(); ++i) {
            const int each = wholeMv(codes[i]);
            millivolts[i] = each;
            sum += each;
            squares += int64_t{each} * each;
        }
        const auto samples = static_cast<double>(codes.size());
        const double mean = static_cast<double>(sum) / samples;
        const double deviation = std::sqrt(std::max(0.0, static_cast<double>(squares) / samples - mean * mean));
        // Whole millivolts lie within the bounds exactly when they lie within the whole ones inside them, and those
        // from the lowest on are within them when they lie less than the bounds' span above it, which one compare of
        // differences tells; millivolts are far within 32 bits, so the differences wrap for none of them.
        const int lowestMv = static_cast<int>(std::ceil(mean - deviation));
        const int highestMv = static_cast<int>(std::floor(mean + deviation));
        if (highestMv < lowestMv) {
            return LevelSummary{};
        }
        const uint32_t spanMv = static_cast<uint32_t>(highestMv) - static_cast<uint32_t>(lowestMv);
        // The sum of the line's millivolts over a short stretch mostly fits 32 bits, whose lanes are twice as many.
        const auto near = [&]<typename Sum>(Sum) {
            Sum within = 0;
            Sum withinSum = 0;
            int lowest = INT_MAX;
            int highest = INT_MIN;
            for (size_t i = 0; i < codes.size(); ++i) {
                const int each = millivolts[i];
                const int takes =
                    -static_cast<int>(static_cast<uint32_t>(each) - static_cast<uint32_t>(lowestMv) <= spanMv);
                within += static_cast<Sum>(takes & 1);
                withinSum += static_cast<Sum>(each) & static_cast<Sum>(takes);
                lowest = std::min(lowest, (each & takes) | (INT_MAX & ~takes));
                highest = std::max(highest, (each & takes) | (INT_MIN & ~takes));
            }
            return LevelSummary{.count = within, .sumMv = withinSum, .lowestMv = lowest, .highestMv = highest};
        };
        return m_shortSumsFit ? near(int32_t{}) : near(int64_t{});
    };
    // A level that holds one code is all near its mean, which a compare of the codes tells before anything is counted.
    if (HoldsOneCode(codes)) {
        const auto count = std::ssize(codes);
        return NearMeanOf({codes[0], std::span(&count, 1)});
    }
    const CodeRange range = RangeOf(codes);
    if (range.max - range.min < kFewCodes) {
        std::array<int64_t, kFewCodes> counts{};
        const std::span spread = std::span(counts).first(static_cast<size_t>(range.max - range.min + 1));
        CountFewCodes(codes, range.min, spread);
        return NearMeanOf({range.min, spread});
    }
    if (m_byteCodes) {
        // Codes of a byte: their whole millivolts from the table.
        return twoPasses([this](int code) { return m_byteWholeMv[static_cast<uint8_t>(code)]; });
    }
    return twoPasses([this](int code) { return static_cast<int>(Millivolts(code)); });
}

LevelSummary LineSamples::NearMeanOfBytes(std::span<const uint8_t> codes) const {
    if (std::ssize(codes) <= kShortStretch) {
        return ShortNearMeanOf(codes);
    }
    // As a long stretch's counts give it, with the codes at hand: their range, then a count of each.
    const CodeRange range = RangeOf(codes);
    if (range.min == range.max) {
        const auto count = std::ssize(codes);
        return NearMeanOf({range.min, std::span(&count, 1)});
    }
    std::array<int64_t, 256> counts{};
    const std::span spread = std::span(counts).first(static_cast<size_t>(range.max - range.min + 1));
    if (range.max - range.min < kFewCodes) {
        // In chunks, whose lanes' tallies of a byte cannot overflow.
        for (size_t first = 0; first < codes.size(); first += kChunkSamples) {
            CountFewCodes(codes.subspan(first, std::min<size_t>(kChunkSamples, codes.size() - first)), range.min,
                          spread);
        }
    } else {
        // In the table of this thread, which taking the counts leaves all 0 again.
        CodeCounts& table = CodeCounts::OfThisThread();
        CountByBlocks(codes, table);
        for (size_t code = 0; code < spread.size(); ++code) {
            spread[code] = table.Take(range.min + static_cast<int>(code));
        }
    }
    return NearMeanOf({range.min, spread});
}

void LineSamples::SummariseEachNearMean(std::span<const EdgeSample> bounds, std::span<LevelSummary> summaries) const {
    const size_t count = std::min(summaries.size(), bounds.empty() ? 0 : bounds.size() - 1);
    if (!m_byteCodes) {
        for (size_t each = 0; each < count; ++each) {
            summaries[each] = SummariseNearMean({bounds[each], bounds[each + 1]});
        }
        return;
    }
    // The stretches follow each other, so their bytes are read once, a window at a time, and each summary is made from
    // them: a call into the view for each of a fast clock's levels would cost more than the level.
    std::array<uint8_t, kWindowSamples> window;
    int64_t windowFirst = 0;
    int64_t windowEnd = 0;
    for (size_t each = 0; each < count; ++each) {
        const Stretch stretch{bounds[each], bounds[each + 1]};
        if (stretch.Length() <= 0 || stretch.Length() > kWindowSamples || stretch.first < 0 || stretch.end > Count()) {
            summaries[each] = SummariseNearMean(stretch);
            continue;
        }
        if (stretch.first < windowFirst || stretch.end > windowEnd) {
            // No further than the last stretch asked for.
            windowFirst = stretch.first;
            windowEnd =
                std::max(stretch.end, std::min({Count(), windowFirst + kWindowSamples, int64_t{bounds[count]}}));
            m_samples.Read(windowFirst, std::span(window).first(static_cast<size_t>(windowEnd - windowFirst)));
        }
        summaries[each] = NearMeanOfBytes(std::span<const uint8_t>(window).subspan(
            static_cast<size_t>(stretch.first - windowFirst), static_cast<size_t>(stretch.Length())));
    }
}

int64_t LineSamples::FindPeak(Stretch stretch, Extreme extreme) const {
    const CodeRange range = m_samples.MinMax(stretch.first, stretch.end);
    const int peakCode = extreme == Extreme::Maximum ? range.max : range.min;
    int64_t peak = stretch.first;
    ForEachCodeChunk(stretch, [&](int64_t first, auto codes) {
        const auto found = std::find(codes.begin(), codes.end(), peakCode);
        peak = first + (found - codes.begin());
        return found == codes.end();
    });
    return peak;
}

namespace {

/// Whether a level's samples are all of one whole millivolt, or none: then every one of them is near the mean. Their
/// mean is a whole millivolt with no deviation, and a pass that took the samples within it by their exact millivolts
/// would leave out a flat level whose millivolts have a fraction; any samples that it took would give the same level.
bool AllNearMean(const LevelSummary& all) {
    return all.count == 0 || all.lowestMv == all.highestMv;
}

}  // namespace

LevelSummary LineSamples::SettledLevel(Stretch stretch, double floorMv, double ceilingMv) const {
    if (stretch.Length() > kShortStretch) {
        // Millivolts grow with the code, so a sample lies within bounds exactly when its code lies within the codes of
        // the bounds, and where counting by code pays, both passes go over the counts of one read.
        const CodeBounds bounds = BoundsOf(floorMv, ceilingMv);
        const auto nearMean = [&](const LevelSummary& all) {
            const double mean = all.MeanMv();
            const double deviation = all.DeviationMv();
            return CodeBounds{std::max(bounds.lowest, FirstCodeFrom(mean - deviation)),
                              std::min(bounds.highest, LastCodeUpTo(mean + deviation))};
        };
        const CodeRange range = m_samples.MinMax(stretch.first, stretch.end);
        if (CountingPays(stretch, range)) {
            const CodeSpread spread = CountCodes(stretch, &range);
            const LevelSummary all = SummaryOf(spread, bounds);
            return AllNearMean(all) ? all : SummaryOf(spread, nearMean(all));
        }
        const LevelSummary all = SummaryOfEach(stretch, bounds);
        return AllNearMean(all) ? all : SummaryOfEach(stretch, nearMean(all));
    }
    if (m_byteCodes) {
        return ShortSettledLevel(stretch, floorMv, ceilingMv);
    }
    // A level between two edges of a fast clock has a few samples: both passes go over them once read, those of wider
    // codes with their own millivolts.
    std::array<double, kShortStretch> exactMv;
    std::array<int64_t, kShortStretch> millivolts;
    std::array<int64_t, kShortStretch> squares;
    size_t count = 0;
    ForEachChunk(stretch, [&](int64_t, auto codes) {
        const auto add = [&](double exact, int whole) {
            exactMv[count] = exact;
            millivolts[count] = whole;
            squares[count] = int64_t{whole} * whole;
            ++count;
        };
        for (const int code : codes) {
            add(Millivolts(code), static_cast<int>(Millivolts(code)));
        }
        return true;
    });
    const auto summarise = [&](double lowestMv, double highestMv) {
        int64_t within = 0;
        int64_t sum = 0;
        int64_t sumSquares = 0;
        int64_t lowest = INT_MAX;
        int64_t highest = INT_MIN;
        for (size_t i = 0; i < count; ++i) {
            const bool takes = exactMv[i] >= lowestMv && exactMv[i] <= highestMv;
            within += takes ? 1 : 0;
            sum += takes ? millivolts[i] : 0;
            sumSquares += takes ? squares[i] : 0;
            lowest = std::min(lowest, takes ? millivolts[i] : int64_t{INT_MAX});
            highest = std::max(highest, takes ? millivolts[i] : int64_t{INT_MIN});
        }
        return LevelSummary{.count = within,
                            .sumMv = sum,
                            .sumSquaresMv = sumSquares,
                            .lowestMv = static_cast<int>(lowest),
                            .highestMv = static_cast<int>(highest)};
    };
    const LevelSummary all = summarise(floorMv, ceilingMv);
    if (AllNearMean(all)) {
        return all;
    }
    const double mean = all.MeanMv();
    const double deviation = all.DeviationMv();
    return summarise(std::max(floorMv, mean - deviation), std::min(ceilingMv, mean + deviation));
}

LevelSummary LineSamples::ShortSettledLevel(Stretch stretch, double floorMv, double ceilingMv) const {
    if (stretch.Length() <= 0) {
        return {};
    }
    // Millivolts grow with the code, so a sample lies within bounds exactly when its code lies within their codes,
    // which stay from call to call; and the extremes of the samples taken are those of their codes.
    const auto same = [&](const SettledBounds& kept) { return kept.floorMv == floorMv && kept.ceilingMv == ceilingMv; };
    const SettledBounds* found = same(m_settledBounds[0])   ? &m_settledBounds[0]
                                 : same(m_settledBounds[1]) ? &m_settledBounds[1]
                                                            : nullptr;
    if (found == nullptr) {
        const CodeBounds codes = BoundsOf(floorMv, ceilingMv);
        SettledBounds& replaced = m_settledBounds[m_olderBounds];
        m_olderBounds ^= 1;
        replaced = {floorMv, ceilingMv, codes.lowest, codes.highest};
        found = &replaced;
    }
    const SettledBounds& bounds = *found;
    if (bounds.highest < bounds.lowest) {
        return {};
    }
    const std::span<const uint16_t> codes = ReadShort(stretch.first, stretch.Length());
    struct Taken {
        int64_t count = 0;
        int64_t sum = 0;
        int64_t squares = 0;
        int lowest = 255;
        int highest = 0;

        void Add(int code, int millivolts, int64_t square) {
            ++count;
            sum += millivolts;
            squares += square;
            lowest = std::min(lowest, code);
            highest = std::max(highest, code);
        }
    };
    const auto summary = [&](const Taken& taken) {
        return taken.count == 0 ? LevelSummary{}
                                : LevelSummary{.count = taken.count,
                                               .sumMv = taken.sum,
                                               .sumSquaresMv = taken.squares,
                                               .lowestMv = m_byteWholeMv[static_cast<size_t>(taken.lowest)],
                                               .highestMv = m_byteWholeMv[static_cast<size_t>(taken.highest)]};
    };
    Taken taken;
    const auto span = static_cast<uint32_t>(bounds.highest - bounds.lowest);
    for (const uint16_t word : codes) {
        const int code = static_cast<uint8_t>(word);
        if (static_cast<uint32_t>(code - bounds.lowest) <= span) {
            taken.Add(code, m_byteWholeMv[static_cast<size_t>(code)], m_byteSquaresMv[static_cast<size_t>(code)]);
        }
    }
    const LevelSummary all = summary(taken);
    if (AllNearMean(all)) {
        return all;
    }
    const double mean = all.MeanMv();
    const double deviation = all.DeviationMv();
    const double lowestMv = std::max(floorMv, mean - deviation);
    const double highestMv = std::min(ceilingMv, mean + deviation);
    taken = {};
    for (const uint16_t word : codes) {
        const int code = static_cast<uint8_t>(word);
        const double exact = m_byteExactMv[static_cast<size_t>(code)];
        if (exact >= lowestMv && exact <= highestMv) {
            taken.Add(code, m_byteWholeMv[static_cast<size_t>(code)], m_byteSquaresMv[static_cast<size_t>(code)]);
        }
    }
    return summary(taken);
}

}  // namespace ev
