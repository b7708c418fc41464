#include "sim/front_end.h"

#include <cstdint>

namespace sim {

double Deviation(const QString& serial, unsigned salt) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    uint64_t hash = (salt + 1) * kGoldenRatio;
    for (const QChar character : serial + "....") {
        hash = (hash ^ hash >> 29 ^ character.unicode()) * kGoldenRatio;
    }
    return static_cast<int32_t>(hash >> 32) / 0x1p31;
}

Amplifier AmplifierOf(const QString& serial, AmplifierKey key) {
    constexpr double kGainByGrouping[] = {0.0448, 0.04465, 0.0445};
    constexpr double kCodesPerNarrowCode[] = {1, 256 * 1.096, 256 * 1.11};
    constexpr double kVoltsPerDacByAttenuator[] = {-0.0775e-3, -0.76e-3, -7.44e-3};
    constexpr double kGainSpread = 0.02;
    constexpr double kZeroSpread = 200;

    const unsigned salt = 2 * (key.channel * kRanges.size() + key.range);
    return {.gain = kGainByGrouping[key.grouping] * (1 + kGainSpread * Deviation(serial, salt)) /
                    kCodesPerNarrowCode[key.family],
            .voltsPerDac = kVoltsPerDacByAttenuator[kRanges[key.range].attenuator],
            .zeroDac = 0x8000 + kZeroSpread * Deviation(serial, salt + 1)};
}

}  // namespace sim
