#include "hwctrl/sdk/measure/sdk_measurement.h"

#include <cmath>

#include "hwctrl/sdk/measure/level_analysis.h"
#include "hwctrl/sdk/measure/meas_algorithms.h"

namespace {

constexpr int32_t kFirstAliasType = 2500;

std::optional<int> KnownType(int32_t type) {
    const int code = type >= kFirstAliasType ? type - kFirstAliasType : type;
    return code >= 0 && code < kSdkMeasTypeCount ? std::optional(code) : std::nullopt;
}

double ToUnit(int type, double raw, const SdkMeasChannel& channel) {
    switch (type) {
    case OSQ_SDK_MAXIMUM:
    case OSQ_SDK_MINIMUM:
    case OSQ_SDK_TOP:
    case OSQ_SDK_BASE:
    case OSQ_SDK_MEAN:
    case OSQ_SDK_MIDDLE:
    case OSQ_SDK_CYCLE_MEAN: return channel.source.Volts(raw);
    case OSQ_SDK_PEAK_TO_PEAK:
    case OSQ_SDK_AMPLITUDE: return channel.source.SpanVolts(raw);
    case OSQ_SDK_PERIOD:
    case OSQ_SDK_POSITIVE_WIDTH:
    case OSQ_SDK_NEGATIVE_WIDTH:
    case OSQ_SDK_RISE_TIME:
    case OSQ_SDK_FALL_TIME:
    case OSQ_SDK_RISE_DELAY:
    case OSQ_SDK_FALL_DELAY: return raw / channel.sampleRate;
    default: return raw;
    }
}

}  // namespace

bool OvSDKMeasurement::Request(int32_t type) {
    const std::optional<int> known = KnownType(type);
    if (known) {
        m_requested.set(*known);
    }
    return known.has_value();
}

SdkError OvSDKMeasurement::Run(const SdkMeasInput& input, SdkMeasRange range, const volatile uint8_t* abort) {
    m_results = {};
    if (range.start < 0 || range.end < range.start) {
        return OSQ_SDK_MEAS_RANGE;
    }
    const auto aborted = [abort] { return abort && *abort != 0; };
    SdkMeasChannel channel(input.channels[0], range, input.sampleRate);
    SdkMeasChannel second(input.channels[1], range, input.sampleRate);
    SdkMeasChannel* reference = second.source.codes ? &second : nullptr;
    if (range.Length() == 0 || aborted() || !AnalyseLevels(channel) ||
        (reference && (aborted() || !AnalyseLevels(*reference)))) {
        return OSQ_SDK_MEAS_FAILED;
    }
    for (int type = 0; type < kSdkMeasTypeCount; ++type) {
        if (aborted()) {
            return OSQ_SDK_MEAS_FAILED;
        }
        if (m_requested[type]) {
            MeasureType(type, channel, reference);
        }
    }
    for (int type = 0; type < kSdkMeasTypeCount; ++type) {
        // A rate or a scale of zero leaves some results without a value.
        if (const double value = ToUnit(type, channel.raw[type].value_or(NAN), channel); std::isfinite(value)) {
            m_results[type] = value;
        }
    }
    return OSQ_SDK_OK;
}

std::optional<double> OvSDKMeasurement::GetResult(int32_t type) const {
    const std::optional<int> known = KnownType(type);
    return known ? m_results[*known] : std::nullopt;
}
