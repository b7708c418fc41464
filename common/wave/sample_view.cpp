#include "common/wave/sample_view.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include "common/wave/fold_cache.h"

#if defined(__x86_64__)
#include <smmintrin.h>
#endif

namespace {

constexpr int kStripeBits = kStripeBytes * 8;

/// Below this many stripes, reading the folded stripe costs more than the fold saves.
constexpr int64_t kMinFoldStripes = 3;

/// The shapes of group that the instrument's formats give a channel: its samples in a group, and the distances
/// between them and between groups, in words of the sample's width.
struct GroupShape {
    int samples, slotWords, groupWords;
};

constexpr GroupShape kGroupShapes[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 4, 8}, {1, 2, 4},
                                       {2, 2, 4}, {2, 2, 8}, {2, 1, 4}, {4, 1, 4}, {4, 1, 8}};

template <class Word, GroupShape kShape>
Word WordAt(const uint8_t* bytes, int64_t group, int slot) {
    Word word;
    std::memcpy(&word, bytes + (group * kShape.groupWords + slot * kShape.slotWords) * sizeof word, sizeof word);
    return word;
}

/// With the shape of a group known at compile time, the compiler turns this into vector shuffles.
template <class Out>
struct CopyGroups {
    template <class Word, GroupShape kShape>
    static void Run(const uint8_t* __restrict bytes, int64_t groups, Out* __restrict out) {
        for (int64_t group = 0; group < groups; ++group) {
            for (int slot = 0; slot < kShape.samples; ++slot) {
                out[group * kShape.samples + slot] = static_cast<Out>(WordAt<Word, kShape>(bytes, group, slot));
            }
        }
    }
};

/// Adds each sample to one of the counters of its code, at `byCode[kCountLanes * code]` on.
struct CountGroups {
    template <class Word, GroupShape kShape>
    static void Run(const uint8_t* __restrict bytes, int64_t groups, uint32_t* __restrict byCode) {
        constexpr int kLanes = SampleView::kCountLanes;
        constexpr int kGroupsPerRound = kShape.samples >= kLanes ? 1 : kLanes / kShape.samples;
        int64_t group = 0;
        for (; group + kGroupsPerRound <= groups; group += kGroupsPerRound) {
#pragma GCC unroll 4
            for (int inRound = 0; inRound < kGroupsPerRound; ++inRound) {
#pragma GCC unroll 4
                for (int slot = 0; slot < kShape.samples; ++slot) {
                    const Word code = WordAt<Word, kShape>(bytes, group + inRound, slot);
                    ++byCode[kLanes * size_t{code} + (inRound * kShape.samples + slot) % kLanes];
                }
            }
        }
        for (; group < groups; ++group) {
            for (int slot = 0; slot < kShape.samples; ++slot) {
                ++byCode[kLanes * size_t{WordAt<Word, kShape>(bytes, group, slot)}];
            }
        }
    }
};

template <class Kernel, class Word, size_t... kIndexes>
auto FindKernelFor(const SampleLayout& layout, std::index_sequence<kIndexes...>) {
    const auto fits = [&](const GroupShape& shape) {
        return shape.samples == layout.SamplesPerGroup() && shape.slotWords * layout.width == layout.slotBits &&
               shape.groupWords * layout.width == layout.groupBits;
    };
    decltype(&Kernel::template Run<Word, kGroupShapes[0]>) found = nullptr;
    ((found = found || !fits(kGroupShapes[kIndexes]) ? found : &Kernel::template Run<Word, kGroupShapes[kIndexes]>),
     ...);
    return found;
}

/// The kernel's loop for the layout's shape of group; null for a layout that has none.
template <class Kernel>
auto FindKernel(const SampleLayout& layout) {
    constexpr auto kShapes = std::make_index_sequence<std::size(kGroupShapes)>();
    if (!layout.IsWholeBytes() || layout.isSigned)
        return decltype(FindKernelFor<Kernel, uint8_t>(layout, kShapes)){nullptr};
    return layout.width == 8 ? FindKernelFor<Kernel, uint8_t>(layout, kShapes)
                             : FindKernelFor<Kernel, uint16_t>(layout, kShapes);
}

constexpr int kInterleaved = 4;

void SplitFourSingly(const uint8_t* bytes, int64_t count, std::span<uint16_t* const, kInterleaved> outs) {
    for (int64_t index = 0; index < count; ++index) {
        for (int channel = 0; channel < kInterleaved; ++channel)
            outs[channel][index] = bytes[index * kInterleaved + channel];
    }
}

#if defined(__x86_64__)
/// Two loads of 16 bytes hold eight samples of the four channels. A shuffle gathers each channel's four bytes of a load
/// into one 32-bit lane, an unpack joins the two loads' lanes, and each channel's eight bytes widen to 16 bits.
__attribute__((target("sse4.1"))) void SplitFourShuffled(const uint8_t* bytes, int64_t count,
                                                         std::span<uint16_t* const, kInterleaved> outs) {
    constexpr int64_t kStep = 8;
    const __m128i byChannel = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    int64_t index = 0;
    for (; index + kStep <= count; index += kStep) {
        const auto* in = reinterpret_cast<const __m128i*>(bytes + index * kInterleaved);
        const __m128i first = _mm_shuffle_epi8(_mm_loadu_si128(in), byChannel);
        const __m128i second = _mm_shuffle_epi8(_mm_loadu_si128(in + 1), byChannel);
        const __m128i zeroAndOne = _mm_unpacklo_epi32(first, second);
        const __m128i twoAndThree = _mm_unpackhi_epi32(first, second);
        const __m128i eightBytes[kInterleaved] = {zeroAndOne, _mm_srli_si128(zeroAndOne, 8), twoAndThree,
                                                  _mm_srli_si128(twoAndThree, 8)};
        for (int channel = 0; channel < kInterleaved; ++channel) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(outs[channel] + index), _mm_cvtepu8_epi16(eightBytes[channel]));
        }
    }
    const std::array<uint16_t*, kInterleaved> rest = {outs[0] + index, outs[1] + index, outs[2] + index,
                                                      outs[3] + index};
    SplitFourSingly(bytes + index * kInterleaved, count - index, rest);
}
#endif

void SplitFour(const uint8_t* bytes, int64_t count, std::span<uint16_t* const, kInterleaved> outs) {
#if defined(__x86_64__)
    static const bool hasShuffles = __builtin_cpu_supports("sse4.1");
    if (hasShuffles) {
        SplitFourShuffled(bytes, count, outs);
        return;
    }
#endif
    SplitFourSingly(bytes, count, outs);
}

struct MinMaxSummary {
    CodeRange result{INT_MAX, INT_MIN};

    static std::optional<FoldKind> Kind(const SampleLayout& layout) {
        if (!layout.IsWholeBytes() || layout.isSigned)
            return std::nullopt;
        return layout.width == 8 ? FoldKind::MinMax8 : FoldKind::MinMax16;
    }

    void Add(int low, int high) { result = {std::min(result.min, low), std::max(result.max, high)}; }
};

struct BitSummary {
    BitRange result{UINT16_MAX, 0};

    static std::optional<FoldKind> Kind(const SampleLayout&) { return FoldKind::AndOr; }

    void Add(int low, int high) {
        result.alwaysHigh &= static_cast<uint16_t>(low);
        result.everHigh |= static_cast<uint16_t>(high);
    }
};

}  // namespace

SampleView::SampleView(std::span<const uint8_t> buffer, const SampleLayout& layout, int64_t start, int64_t count)
    : m_buffer(buffer), m_layout(layout), m_held(layout.SamplesIn(std::ssize(buffer))) {
    m_start = std::clamp(start, -m_held, m_held);
    m_count = std::clamp<int64_t>(count, 0, m_held - m_start);
}

template <class Out>
void SampleView::ReadInto(int64_t first, std::span<Out> out) const {
    const int64_t origin = first + m_start;
    const int64_t end = origin + std::ssize(out);
    const auto readSingly = [&](int64_t from, int64_t to) {
        for (int64_t index = from; index < to; ++index)
            out[index - origin] = static_cast<Out>(AtAbsolute(index));
    };

    const int shift = m_layout.groupShift;
    const int64_t firstGroup = (std::max<int64_t>(origin, 0) + m_layout.SamplesPerGroup() - 1) >> shift;
    const int64_t endGroup = std::min(end, m_held) >> shift;
    const auto copy = FindKernel<CopyGroups<Out>>(m_layout);
    if (!copy || firstGroup >= endGroup) {
        readSingly(origin, end);
        return;
    }
    readSingly(origin, firstGroup << shift);
    copy(m_buffer.data() + m_layout.ByteOffset(firstGroup << shift), endGroup - firstGroup,
         &out[(firstGroup << shift) - origin]);
    readSingly(endGroup << shift, end);
}

void SampleView::Read(int64_t first, std::span<int32_t> out) const {
    ReadInto(first, out);
}

void SampleView::Read(int64_t first, std::span<uint16_t> out) const {
    ReadInto(first, out);
}

void SampleView::Read(int64_t first, std::span<uint8_t> out) const {
    ReadInto(first, out);
}

bool SampleView::ReadFourInterleaved(std::span<const SampleView* const, 4> views, int64_t first, int64_t count,
                                     std::span<uint16_t* const, 4> outs) {
    const SampleView& lead = *views[0];
    const int64_t origin = first + lead.m_start;
    if (first < 0 || count < 0 || origin < 0 || origin + count > lead.m_held) {
        return false;
    }
    for (int channel = 0; channel < kInterleaved; ++channel) {
        const SampleView& view = *views[channel];
        const SampleLayout& layout = view.m_layout;
        const bool interleaved = layout.firstBit == channel * 8 && layout.groupShift == 0 &&
                                 layout.groupBits == kInterleaved * 8 && layout.slotBits == layout.groupBits &&
                                 layout.width == 8 && layout.upShift == 0 && !layout.isSigned;
        if (!interleaved || view.m_buffer.data() != lead.m_buffer.data() || view.m_held != lead.m_held ||
            view.m_start != lead.m_start) {
            return false;
        }
    }
    SplitFour(lead.m_buffer.data() + origin * kInterleaved, count, outs);
    return true;
}

void SampleView::CountCodes(int64_t first, int64_t end, std::span<uint32_t> laneCounts, int lowestCode) const {
    first = std::clamp<int64_t>(first, 0, m_count) + m_start;
    end = std::clamp<int64_t>(end, first - m_start, m_count) + m_start;
    uint32_t* const byCode = laneCounts.data() - ptrdiff_t{kCountLanes} * lowestCode;
    const auto countSingly = [&](int64_t from, int64_t to) {
        for (int64_t index = from; index < to; ++index)
            ++byCode[ptrdiff_t{kCountLanes} * AtAbsolute(index) + (index - first) % kCountLanes];
    };

    const int shift = m_layout.groupShift;
    const int64_t firstGroup = (std::max<int64_t>(first, 0) + m_layout.SamplesPerGroup() - 1) >> shift;
    const int64_t endGroup = std::min(end, m_held) >> shift;
    const auto count = FindKernel<CountGroups>(m_layout);
    if (!count || firstGroup >= endGroup) {
        countSingly(first, end);
        return;
    }
    countSingly(first, firstGroup << shift);
    count(m_buffer.data() + m_layout.ByteOffset(firstGroup << shift), endGroup - firstGroup, byCode);
    countSingly(endGroup << shift, end);
}

template <class Summary>
auto SampleView::Summarise(int64_t first, int64_t end, FoldCache* cache) const {
    Summary summary;
    first = std::max<int64_t>(std::clamp<int64_t>(first, 0, m_count) + m_start, 0);
    end = std::clamp<int64_t>(end, 0, m_count) + m_start;
    if (first >= end)
        return decltype(summary.result){};

    const auto addSingly = [&](int64_t from, int64_t to) {
        for (int64_t index = from; index < to; ++index) {
            const int sample = Extract(m_buffer.data(), m_layout, index);
            summary.Add(sample, sample);
        }
    };

    const std::optional<FoldKind> kind = Summary::Kind(m_layout);
    if (kind && kStripeBits % m_layout.groupBits == 0 && m_layout.firstBit < m_layout.groupBits) {
        const int64_t perStripe = kStripeBits / m_layout.groupBits << m_layout.groupShift;
        const int64_t firstStripe = (first + perStripe - 1) / perStripe;
        const int64_t endStripe = std::min(end / perStripe, std::ssize(m_buffer) / kStripeBytes);
        if (endStripe - firstStripe >= kMinFoldStripes) {
            const FoldedStripe folded =
                cache ? cache->Fold(*kind, m_buffer, firstStripe, endStripe)
                      : FoldStripes(*kind, m_buffer.data() + firstStripe * kStripeBytes, endStripe - firstStripe);
            for (int64_t index = 0; index < perStripe; ++index) {
                summary.Add(Extract(folded.low.data(), m_layout, index), Extract(folded.high.data(), m_layout, index));
            }
            addSingly(first, firstStripe * perStripe);
            first = endStripe * perStripe;
        }
    }
    addSingly(first, end);
    return summary.result;
}

CodeRange SampleView::MinMax(int64_t first, int64_t end, FoldCache* cache) const {
    return Summarise<MinMaxSummary>(first, end, cache);
}

BitRange SampleView::Bits(int64_t first, int64_t end, FoldCache* cache) const {
    return Summarise<BitSummary>(first, end, cache);
}
