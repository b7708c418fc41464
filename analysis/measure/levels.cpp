#include "analysis/measure/levels.h"

#include <ranges>

namespace {

constexpr size_t kLanes = SampleView::kCountLanes;

/// A level is dominant when it holds this share of the points.
constexpr double kDominantShare = 0.05;
/// The search for a higher peak ends this many occupied codes after a dominant one.
constexpr int kBinsAfterPeak = 5;

/// A code that occurs.
struct Bin {
    int code;
    int64_t count;
};

std::vector<Bin> CountCodes(const ChannelTrace& trace, PointRange range, std::vector<uint32_t>& counts) {
    const CodeRange limits = trace.CodeLimits();
    const size_t codeCount = limits.max - limits.min + 1;
    counts.assign(kLanes * codeCount, 0);
    trace.CountCodes(range.first, range.end, counts);

    std::vector<Bin> bins;
    for (size_t i = 0; i < codeCount; ++i) {
        const uint32_t* lanes = &counts[kLanes * i];
        if (const int64_t count = int64_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3]; count > 0) {
            bins.push_back({limits.min + static_cast<int>(i), count});
        }
    }
    return bins;
}

/// The fullest bin, looking from the outside inwards; nothing when a wide spread of codes has no dominant one.
template <typename Bins>
std::optional<int> DominantCode(const Bins& bins, int64_t threshold) {
    Bin peak{0, 0};
    int binsAfterPeak = 0;
    for (const Bin& bin : bins) {
        if (bin.count > peak.count) {
            peak = bin;
            binsAfterPeak = 0;
        } else if (peak.count > threshold && ++binsAfterPeak > kBinsAfterPeak) {
            break;
        }
    }
    if (peak.count < threshold && std::ranges::ssize(bins) > kBinsAfterPeak) {
        return std::nullopt;
    }
    return peak.code;
}

int FindBase(std::span<const Bin> bins, int mean, int64_t threshold) {
    const std::span below(bins.begin(), std::ranges::lower_bound(bins, mean, {}, &Bin::code));
    if (below.empty()) {
        return mean;
    }
    if (const std::optional<int> dominant = DominantCode(below, threshold)) {
        return *dominant;
    }
    // The first local peak, as at the trough of a sine. The maximum's own bin is not compared.
    for (size_t i = 0; i < below.size() && i + 2 < bins.size(); ++i) {
        if (bins[i + 1].count < bins[i].count) {
            return bins[i].code;
        }
    }
    return std::ranges::max_element(below, {}, &Bin::count)->code;
}

int FindTop(std::span<const Bin> bins, int mean, int64_t threshold) {
    const std::span above(std::ranges::upper_bound(bins, mean, {}, &Bin::code), bins.end());
    return above.empty() ? mean : DominantCode(above | std::views::reverse, threshold).value_or(bins.back().code);
}

}  // namespace

int CodeStepOf(int adcBits, int codeBits) {
    return adcBits > 0 && adcBits < codeBits ? 1 << (codeBits - adcBits) : 1;
}

MeasureLevelData LevelFinder::Find(const ChannelTrace& trace, PointRange range, int codeStep) {
    const std::vector<Bin> bins = CountCodes(trace, range, m_counts);
    const auto points = static_cast<double>(range.Count());

    MeasureLevelData levels{.maximum = bins.back().code, .minimum = bins.front().code, .codeStep = codeStep};
    int64_t sum = 0;
    for (const Bin& bin : bins) {
        sum += bin.code * bin.count;
    }
    levels.exactMean = static_cast<double>(sum) / points;
    for (const Bin& bin : bins) {
        const double distance = bin.code - levels.exactMean;
        levels.variance += distance * distance * static_cast<double>(bin.count) / points;
    }

    const auto threshold = static_cast<int64_t>(points * kDominantShare);
    levels.top = FindTop(bins, levels.Mean(), threshold);
    levels.base = FindBase(bins, levels.Mean(), threshold);
    levels.middle = (levels.top + levels.base) / 2;
    if (levels.Amplitude() < levels.MinSwing()) {
        levels.top = levels.maximum;
        levels.base = levels.minimum;
    }
    return levels;
}
