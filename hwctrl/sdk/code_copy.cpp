#include "hwctrl/sdk/code_copy.h"

#include <algorithm>

#include "common/wave/frame_samples.h"

namespace {

/// The channels are interleaved; a stretch of this many samples stays in the cache until each has had its turn.
constexpr int64_t kTileSamples = 4096;

/// Four channels whose samples lie in turn are split in one pass over their bytes.
bool CopyFourInterleaved(std::span<const ChannelSource> sources, int64_t first, int64_t count, int16_t* buffer,
                         int64_t areaLength) {
    constexpr int kFour = 4;
    if (sources.size() != kFour) {
        return false;
    }
    std::array<const SampleView*, kFour> views;
    std::array<uint16_t*, kFour> outs;
    for (int i = 0; i < kFour; ++i) {
        if (sources[i].samples.Count() < first + count) {
            return false;
        }
        views[i] = &sources[i].samples;
        outs[i] = reinterpret_cast<uint16_t*>(buffer) + sources[i].area * areaLength;
    }
    return SampleView::ReadFourInterleaved(views, first, count, outs);
}

}  // namespace

std::vector<ChannelSource> DeliveredChannels(const WAVE_DATA& frame, int unit, const SdkContext& context) {
    std::vector<ChannelSource> sources;
    for (int area = 0; area < kChannelsPerUnit; ++area) {
        const int channel = unit * kChannelsPerUnit + area;
        if (frame.chDataType.value(channel) > 0 && context.IsChannelOn(channel)) {
            sources.push_back({area, AnalogSamples(frame, channel)});
        }
    }
    return sources;
}

void CopyCodes(std::span<const ChannelSource> sources, int64_t first, int64_t count, int16_t* buffer,
               int64_t areaLength) {
    if (CopyFourInterleaved(sources, first, count, buffer, areaLength)) {
        return;
    }
    for (int64_t done = 0; done < count; done += kTileSamples) {
        const int64_t length = std::min(kTileSamples, count - done);
        for (const auto& [area, samples] : sources) {
            const std::span tile(reinterpret_cast<uint16_t*>(buffer) + area * areaLength + done, length);
            const int64_t held = std::clamp<int64_t>(samples.Count() - first - done, 0, length);
            samples.Read(first + done, tile.first(held));
            std::ranges::fill(tile.subspan(held), 0);
        }
    }
}

void CodesToValues(const int16_t* words, const CH_SCALE& scale, double factor, std::span<double> values) {
    const SdkCodes codes(words, scale.zero);
    for (int64_t i = 0; i < std::ssize(values); ++i) {
        values[i] = scale.InputVolts(codes[i]) * factor;
    }
}

void CopyValues(const SampleView& samples, const CH_SCALE& scale, double factor, std::span<double> values) {
    const ChannelSource source[] = {{0, samples}};
    const int64_t held = std::min<int64_t>(samples.Count(), std::ssize(values));
    std::array<int16_t, kTileSamples> tile;
    for (int64_t done = 0; done < held; done += kTileSamples) {
        const int64_t length = std::min(kTileSamples, held - done);
        CopyCodes(source, done, length, tile.data(), kTileSamples);
        CodesToValues(tile.data(), scale, factor, values.subspan(done, length));
    }
    std::ranges::fill(values.subspan(held), 0.0);
}
