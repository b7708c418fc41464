#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "apicore/analysers/common/records.h"
#include "common/frame/wave_data.h"
#include "common/wave/sample_view.h"

namespace ev {

/// Makes the elements of a vector without clearing them first: for room that a read fills at once.
template <typename T>
struct UnclearedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    UnclearedAllocator() = default;
    template <typename U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) noexcept {}

    template <typename U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A line falls when it reaches `lowMv` and rises when it reaches `highMv`. It starts high from `middleMv` on.
struct Hysteresis {
    bool operator==(const Hysteresis&) const = default;

    double lowMv = 0;
    double middleMv = 0;
    double highMv = 0;
};

/// A sample at which a line completes an edge, as the lists of edges keep it: in half the bytes of a sample's number,
/// for no line is longer than it can count (`LineSamples::kMostSamples`). Durations between edges are worked out in 64
/// bits.
using EdgeSample = int32_t;

/// The samples at which a line completes an edge. Rising and falling ones alternate.
struct LineEdges {
    Edge DirectionOf(size_t edge) const { return (edge % 2 == 0) == startsHigh ? Edge::Falling : Edge::Rising; }

    bool startsHigh = false;
    std::vector<EdgeSample> samples;
};

/// The samples [first, end).
struct Stretch {
    int64_t Length() const { return end - first; }
    bool operator==(const Stretch&) const = default;

    int64_t first = 0;
    int64_t end = 0;
};

/// Over samples that are each cut to whole millivolts.
struct LevelSummary {
    double MeanMv() const { return static_cast<double>(sumMv) / static_cast<double>(count); }
    /// Of the population.
    double DeviationMv() const;
    void Add(const LevelSummary& other);

    int64_t count = 0;
    int64_t sumMv = 0;
    int64_t sumSquaresMv = 0;
    int lowestMv = INT_MAX;
    int highestMv = INT_MIN;
};

/// Where a line passes a level: between the sample before and this one.
struct LevelCrossing {
    double sample;  ///< fractional
    int level;      ///< an index of the levels asked for
    Edge edge;
};

/// Every passage of a line through a few levels, in the order of time. Each is a word of 4 bytes: the sample that it
/// reaches the level by, the level's index and its direction. Where between that sample and the one before it the
/// crossing lies is kept beside it, in 8 more, unless the list is told not to keep it: it is then found again from
/// those two samples when it is read (`LineSamples::CrossingAt`), in the arithmetic of the search that found it, so
/// that it reads as the very same fraction.
class LineCrossings {
public:
    size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    /// The sample by which the line has passed the level: the crossing lies after the sample before it, at most at
    /// this one.
    int64_t SampleOf(size_t index) const {
        const auto high = m_highFrom.empty() ? 0 : std::ranges::upper_bound(m_highFrom, index) - m_highFrom.begin();
        return static_cast<int64_t>(high) << m_sampleBits | static_cast<int64_t>(m_words[index] >> m_sampleShift);
    }
    size_t LevelOf(size_t index) const { return m_words[index] >> 1 & m_levelMask; }
    Edge EdgeOf(size_t index) const { return (m_words[index] & 1) != 0 ? Edge::Rising : Edge::Falling; }
    /// The levels that the indices name.
    std::span<const int32_t> LevelsMv() const { return m_levelsMv; }
    /// Whether the searches into it keep each crossing's fraction, which reads faster, for 12 bytes a crossing rather
    /// than 4; they do unless told otherwise.
    bool KeepsFractions() const { return m_keepsFractions; }
    void KeepFractions(bool keep) { m_keepsFractions = keep; }

private:
    friend class LineSamples;

    /// Empties the list, keeping its room, for crossings of `levelsMv`.
    void Start(std::span<const int32_t> levelsMv) {
        Clear();
        if (!m_keepsFractions) {
            m_fractions = std::vector<double>();
        }
        m_levelsMv.assign(levelsMv.begin(), levelsMv.end());
        const auto levelBits = static_cast<unsigned>(std::bit_width(std::max<size_t>(levelsMv.size(), 1) - 1));
        m_sampleShift = levelBits + 1;
        m_sampleBits = 32 - m_sampleShift;
        m_levelMask = (uint32_t{1} << levelBits) - 1;
    }
    void Clear() {
        m_words.clear();
        m_highFrom.clear();
        m_fractions.clear();
    }
    void Add(int64_t sample, size_t level, bool rises) {
        // The bits of the sample above those that the word holds only grow along the line: where each begins is kept.
        for (auto high = static_cast<size_t>(sample >> m_sampleBits); m_highFrom.size() < high;) {
            m_highFrom.push_back(m_words.size());
        }
        m_words.push_back(static_cast<uint32_t>(sample) << m_sampleShift | static_cast<uint32_t>(level) << 1 |
                          (rises ? 1U : 0U));
    }

    std::vector<uint32_t> m_words;
    /// The i-th is the index of the first crossing whose sample has i + 1 or more in its bits above the word's; none
    /// on a line short enough for every sample to fit the word.
    std::vector<size_t> m_highFrom;
    std::vector<double> m_fractions;  ///< by crossing, where they are kept: its fractional sample
    std::vector<int32_t> m_levelsMv;
    bool m_keepsFractions = true;
    unsigned m_sampleShift = 1;
    unsigned m_sampleBits = 31;
    uint32_t m_levelMask = 0;
};

/// Where a line's latest two crossings of each level in each direction lay, at marks spaced evenly along it: a walk
/// over a piece of the line then finds the crossings of that piece alone, from the mark before it on, and knows those
/// before it from the mark.
struct CrossingMarks {
    /// Mark k is at the sample 1 + k * spacing, of the crossings before that sample.
    int64_t SampleOf(size_t mark) const { return 1 + static_cast<int64_t>(mark) * spacing; }
    /// The last mark at or before the sample, which is at least 1; the first for one before it.
    size_t MarkAtOrBefore(int64_t sample) const {
        const auto mark = sample > 1 ? static_cast<size_t>((sample - 1) / spacing) : 0;
        return std::min(mark, MarkCount() - 1);
    }
    size_t MarkCount() const { return levels == 0 ? 0 : latches.size() / (levels * kAMark); }
    /// The mark's latest crossing, and the one before, of each level and `Edge`, in that order; NaN for none.
    std::span<const double> LatchesOf(size_t mark) const {
        return std::span(latches).subspan(mark * levels * kAMark, levels * kAMark);
    }

    static constexpr size_t kAMark = 2 * 2;
    int64_t spacing = 1;
    size_t levels = 0;
    std::vector<double> latches;  ///< by mark, level, `Edge`, then the latest and the one before
};

/// One channel of a frame, which it borrows, in millivolts at the probe tip.
class LineSamples {
public:
    /// Has no samples when the frame lacks the channel or a usable scale for it, or holds more than `mostSamples` of it
    /// (at most `kMostSamples`): such a frame is refused as one without the line is.
    LineSamples(const WAVE_DATA& frame, int channel, int64_t mostSamples = kMostSamples);
    /// The most samples of a line: every sample can then be an edge's (`EdgeSample`). The instrument records fewer.
    static constexpr int64_t kMostSamples = std::numeric_limits<EdgeSample>::max();

    int Channel() const { return m_channel; }
    int64_t Count() const { return m_samples.Count(); }
    double MillivoltsAt(int64_t sample) const { return Millivolts(m_samples.At(sample)); }

    /// In one pass, on the caller's thread.
    LineEdges FindEdges(const Hysteresis& band) const;
    /// The edges within a stretch of more than `kShortRead` samples, or of the whole line, appended to `samples`, for a
    /// line that is high just before the stretch when `highBefore` (at its first sample: that it starts high). Any
    /// number of threads may search one line's stretches at once.
    void FindEdges(const Hysteresis& band, Stretch stretch, bool highBefore, std::vector<EdgeSample>& samples) const;
    /// Whether the last sample of the stretch that reached a side of the band reached its high side; nothing when every
    /// sample lay within the band. A line is high after a stretch exactly when that is true, and as it was before
    /// the stretch when it is nothing. Any number of threads may ask it of one line at once.
    std::optional<bool> LastSideReached(const Hysteresis& band, Stretch stretch) const;
    /// Every passage through each of the levels, in the order of time. Reaching a level from one side is passing it.
    std::vector<LevelCrossing> FindCrossings(std::span<const int32_t> levelsMv) const;
    /// The same into a list that keeps its room.
    void FindCrossings(std::span<const int32_t> levelsMv, LineCrossings& crossings) const;
    /// The edges and the crossings in one pass, into lists that keep their room.
    void FindEdgesAndCrossings(const Hysteresis& band, std::span<const int32_t> levelsMv, LineEdges& edges,
                               LineCrossings& crossings) const;
    /// The same for the edges of up to `kMostBands` bands at once, each band's into its own list.
    void FindEdgesAndCrossings(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges,
                               std::span<const int32_t> levelsMv, LineCrossings& crossings) const;
    /// The crossings of the samples of the stretch, which begins at the second sample or later, into a list that keeps
    /// its room.
    void FindCrossings(std::span<const int32_t> levelsMv, Stretch stretch, LineCrossings& crossings) const;
    /// The edges of each band as `FindEdgesAndCrossings` finds them, and the crossings' marks every `spacing` samples,
    /// a multiple of `kMarkSpacing`, in place of the crossings. `work` holds the crossings between two marks.
    void FindEdgesAndMarks(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges,
                           std::span<const int32_t> levelsMv, int64_t spacing, LineCrossings& work,
                           CrossingMarks& marks) const;
    static constexpr int64_t kMarkSpacing = 2048;
    /// A crossing of a list that this line's samples gave. Any number of threads may read one line's at once.
    LevelCrossing CrossingAt(const LineCrossings& crossings, size_t index) const {
        const size_t level = crossings.LevelOf(index);
        const auto levelIndex = static_cast<int>(level);
        if (!crossings.m_fractions.empty()) {
            return {crossings.m_fractions[index], levelIndex, crossings.EdgeOf(index)};
        }
        const int64_t sample = crossings.SampleOf(index);
        return {CrossingOf(sample, crossings.m_levelsMv[level], MillivoltsAt(sample - 1), MillivoltsAt(sample)),
                levelIndex, crossings.EdgeOf(index)};
    }
    /// The list whole, each crossing read.
    std::vector<LevelCrossing> CrossingsOf(const LineCrossings& crossings) const;

    static constexpr size_t kMostBands = 2;
    /// The last passage through a level between the samples `first` and `last`, as a fractional sample. A search by
    /// itself, among others far apart: it reads its own samples and leaves the line's window as it was.
    std::optional<double> LastCrossing(double levelMv, int64_t first, int64_t last) const;
    /// The same for each of the levels at once, into `crossings`, which is as long.
    void LastCrossings(std::span<const int32_t> levelsMv, int64_t first, int64_t last,
                       std::span<std::optional<double>> crossings) const;
    /// Whether every code is unsigned and fits a byte: the crossings before a line's edges are then kept as places.
    bool HasByteCodes() const { return m_byteCodes; }
    /// The same as `LastCrossings` on a line of byte codes, each crossing in four bytes: how many samples before `last`
    /// the sample lies that the crossing follows, in the high half, and that sample's code and the next one's in the
    /// low half, from which `CrossingAtPlace` works out the very same fractional sample. `kNoCrossing` where there was
    /// none, and `kFarCrossing` where it lies too far before `last` for a place (`LastCrossing` then finds it again).
    void LastCrossingPlaces(std::span<const int32_t> levelsMv, int64_t first, int64_t last,
                            std::span<uint32_t> places) const;
    /// The fractional sample of a crossing of `levelMv` at a place that `LastCrossingPlaces` gave before `last`.
    double CrossingAtPlace(uint32_t place, int64_t last, int32_t levelMv) const {
        const int64_t sample = last - static_cast<int64_t>(place >> kPlaceSampleShift);
        const double before = Millivolts(static_cast<int>(place >> kCodeBits & kCodeMask));
        const double after = Millivolts(static_cast<int>(place & kCodeMask));
        return static_cast<double>(sample) + (static_cast<double>(levelMv) - before) / (after - before);
    }
    static constexpr uint32_t kNoCrossing = 0;
    static constexpr uint32_t kFarCrossing = 0xFFFF'0000;
    /// Leaves out the samples outside [floorMv, ceilingMv].
    LevelSummary Summarise(Stretch stretch, double floorMv = -kUnboundedMv, double ceilingMv = kUnboundedMv) const;
    /// Of the samples within [floorMv, ceilingMv] that lie within one deviation of their mean, which leaves out the
    /// tails of the edges around a level.
    LevelSummary SettledLevel(Stretch stretch, double floorMv = -kUnboundedMv, double ceilingMv = kUnboundedMv) const;
    /// Of the samples within one standard deviation of the stretch's mean, bounds included.
    LevelSummary SummariseNearMean(Stretch stretch) const;
    /// `SummariseNearMean` of each stretch from one of the ascending `bounds` to the next, into `summaries`, which is
    /// one shorter: the stretches between a line's edges, whose samples it reads once, in order.
    void SummariseEachNearMean(std::span<const EdgeSample> bounds, std::span<LevelSummary> summaries) const;
    /// The first sample that holds the extreme of a stretch, which is not empty.
    int64_t FindPeak(Stretch stretch, Extreme extreme) const;

    static constexpr double kUnboundedMv = 1e9;
    /// Reads of this many samples or fewer are served from the line's window.
    static constexpr int64_t kShortRead = 1024;

private:
    double Millivolts(int code) const { return code * m_gainMv - m_offsetMv; }
    /// Where a change from `fromMv` at the sample before `sample` to `toMv` at it passes `levelMv`, as a fraction.
    static double CrossingOf(int64_t sample, int32_t levelMv, double fromMv, double toMv) {
        return static_cast<double>(sample - 1) + (levelMv - fromMv) / (toMv - fromMv);
    }
    /// Where those millivolts lie among the codes, as a fraction: within a code or so of the code that has them.
    double NearCodeOf(double millivolts) const { return (millivolts + m_offsetMv) * m_codesPerMv; }
    /// The crossings, and the edges of each band.
    void Scan(std::span<const Hysteresis> bands, std::span<LineEdges* const> edges, std::span<const int32_t> levelsMv,
              LineCrossings& crossings, CrossingMarks* marks = nullptr) const;
    /// Adds the next mark to `marks` from the one before and the crossings since, which it then clears.
    void Mark(LineCrossings& crossings, CrossingMarks& marks) const;
    /// What `Scan` follows from piece to piece.
    struct Scanning;
    /// The levels' codes, and each band's codes and its side at the first sample, whose edge that sample completes
    /// where the band's middle lies beyond one of its sides.
    void StartScan(Scanning& scan, std::span<const Hysteresis> bands, std::span<LineEdges* const> edges) const;
    /// Of byte codes, the tables of each code's sides of the levels and the bands, where there are few enough levels.
    void TableByteSides(Scanning& scan) const;
    /// The crossings and edges of a piece of codes that starts at `first`.
    template <typename Chunk>
    void ScanChunk(Scanning& scan, int64_t first, Chunk chunk) const;
    /// `SettledLevel` of a stretch of at most `kShortStretch` byte codes.
    LevelSummary ShortSettledLevel(Stretch stretch, double floorMv, double ceilingMv) const;
    /// `SummariseNearMean` of a stretch of at most `kShortStretch` samples.
    LevelSummary ShortNearMean(Stretch stretch) const;
    /// The same of its codes.
    template <typename Code>
    LevelSummary ShortNearMeanOf(std::span<const Code> codes) const;
    /// `SummariseNearMean` of the byte codes of a stretch that the line holds whole, which are not none.
    LevelSummary NearMeanOfBytes(std::span<const uint8_t> codes) const;
    int FirstCodeFrom(double levelMv) const;
    /// The highest code at which a line falls and the lowest at which it rises.
    std::pair<int, int> BandCodes(const Hysteresis& band) const;
    /// `alone` for a search that does not follow the ones before it closely. `Found` is `std::optional<double>` for
    /// fractional samples, or `uint32_t` for the places of `LastCrossingPlaces`.
    template <typename Level, typename Found>
    void FindLastCrossings(std::span<const Level> levelsMv, int64_t first, int64_t last, std::span<Found> crossings,
                           bool alone) const;
    /// Of a place: the bits of the samples before `last`, and of each code.
    static constexpr int kPlaceSampleShift = 16;
    static constexpr int kCodeBits = 8;
    static constexpr uint32_t kCodeMask = 0xFF;
    int LastCodeUpTo(double levelMv) const;
    /// Calls `visit(firstSample, codes)` for piece after piece, until it returns false.
    template <typename Visit>
    void ForEachChunk(Stretch stretch, Visit visit) const;
    /// The same in bytes where the codes fit them; for visitors that read the codes alone.
    template <typename Visit>
    void ForEachCodeChunk(Stretch stretch, Visit visit) const;
    /// How often each code occurs in the stretch, from the lowest that it holds to the highest; `counts` is valid until
    /// the thread counts again.
    struct CodeSpread {
        int lowest = 0;
        std::span<const int64_t> counts;
    };
    /// `known` may give the lowest and highest code of the stretch, if it is long.
    CodeSpread CountCodes(Stretch stretch, const CodeRange* known = nullptr) const;
    /// `SummariseNearMean` of the samples counted.
    LevelSummary NearMeanOf(const CodeSpread& spread) const;
    /// The codes [lowest, highest] whose samples a summary takes.
    struct CodeBounds {
        int lowest;
        int highest;
    };
    CodeBounds BoundsOf(double floorMv, double ceilingMv) const;
    /// Whether a summary of a long stretch whose codes lie in `range` costs less from their counts than sample by
    /// sample.
    static bool CountingPays(Stretch stretch, const CodeRange& range);
    /// Of the samples within bounds, from their counts or sample by sample.
    LevelSummary SummaryOf(const CodeSpread& spread, const CodeBounds& bounds) const;
    LevelSummary SummaryOfEach(Stretch stretch, const CodeBounds& bounds) const;
    /// `Summarise` of all samples of a short stretch of byte codes, which is not empty.
    LevelSummary ShortSummary(Stretch stretch) const;

    /// The codes [first, first + count) as 16-bit words, as `ForEachChunk` reads them; valid until the next read. At
    /// most `kShortRead` of them.
    std::span<const uint16_t> ReadShort(int64_t first, int64_t count) const;

    int m_channel;
    SampleView m_samples;
    /// Codes read lately, from `first` on. The engines read short stretches around each edge in the order of time,
    /// most of them within a few thousand samples of the one before; each such read would otherwise cost a call into
    /// the view. So a line is of one thread.
    struct Window {
        int64_t first = 0;
        std::vector<uint16_t, UnclearedAllocator<uint16_t>> codes;
        /// Where the last search for crossings ended, far before the line where none was made.
        int64_t searched = INT64_MIN / 2;
    };
    mutable Window m_window;
    double m_gainMv = 1;
    double m_offsetMv = 0;
    double m_codesPerMv = 1;
    /// Whether every code is unsigned and fits a byte; `m_byteExactMv` then holds their millivolts, and `m_byteWholeMv`
    /// those cut to whole ones.
    bool m_byteCodes = false;
    /// Whether the sum of the millivolts of any short stretch fits 32 bits.
    bool m_shortSumsFit = false;
    std::array<double, 256> m_byteExactMv{};
    std::array<int, 256> m_byteWholeMv{};
    /// Where every byte code's whole millivolts are `code * m_wholeMvPerCode - m_wholeMvAtZero` exactly, as on a scale
    /// of whole millivolts a code: the sums of a stretch then follow from the sums of its codes.
    bool m_byteMvAreLinear = false;
    int64_t m_wholeMvPerCode = 0;
    int64_t m_wholeMvAtZero = 0;
    /// The square of each byte code's whole millivolts.
    std::array<int64_t, 256> m_byteSquaresMv{};
    /// The codes within the bounds of the last two settled levels: an engine asks a line for the levels of its high and
    /// its low phases, each within bounds of its own, again and again.
    struct SettledBounds {
        double floorMv = std::numeric_limits<double>::quiet_NaN();
        double ceilingMv = std::numeric_limits<double>::quiet_NaN();
        int lowest = 0;
        int highest = -1;
    };
    mutable std::array<SettledBounds, 2> m_settledBounds;
    /// The one of them that the next other bounds replace.
    mutable uint8_t m_olderBounds = 0;
};

}  // namespace ev
