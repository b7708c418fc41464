#include "common/frame/wave_data.h"

#include <algorithm>

std::span<const uint8_t> WAVE_DATA::UnitBytes(int unit) const {
    if (unit < 0 || unit >= sampleBuffers.size() || unit >= sampleBytes.size())
        return {};
    const SampleBuffer& buffer = sampleBuffers[unit];
    return buffer.Bytes().first(static_cast<size_t>(std::clamp<qint64>(sampleBytes[unit], 0, buffer.Size())));
}
