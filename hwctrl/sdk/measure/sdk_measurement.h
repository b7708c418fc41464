#pragma once

#include <bitset>

#include "hwctrl/sdk/measure/meas_channel.h"

/// What one pass reads.
struct SdkMeasInput {
    static constexpr int kChannels = 12;

    /// The first is measured. The second, if it has codes, is the reference; the others are only kept.
    std::array<SdkMeasSource, kChannels> channels;
    int64_t sampleRate = 0;
};

/// The requested measurement types and the results of the last pass. These are not the program's measurements: type
/// codes, levels and rounding all differ, and callers rely on both.
class OvSDKMeasurement {
public:
    /// False for an unknown type.
    bool Request(int32_t type);
    void ClearRequests() { m_requested.reset(); }

    /// The first channel has codes. `abort` may be null.
    SdkError Run(const SdkMeasInput& input, SdkMeasRange range, const volatile uint8_t* abort);
    /// In the unit of the type. The levels are there without a request.
    std::optional<double> GetResult(int32_t type) const;

private:
    std::bitset<kSdkMeasTypeCount> m_requested;
    std::array<std::optional<double>, kSdkMeasTypeCount> m_results;
};
