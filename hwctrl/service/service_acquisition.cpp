#include "hwctrl/service/service_acquisition.h"

#include "common/trigger/plain_triggers.h"

using namespace std::chrono_literals;

namespace {

constexpr qint64 kRateByResolution[] = {250'000'000, 125'000'000, 100'000'000, 50'000'000, 25'000'000};
constexpr qint64 kRecordLength = 64'000;
constexpr qint64 kTriggerLevelUv = 1'000'000;

constexpr auto kPollPause = 1ms;
constexpr auto kBlockTimeout = 1000ms;

}  // namespace

void CalDefaults(RV7K_HW& unit) {
    TrigParam_Edge edge;
    edge.SetLevel(0, kTriggerLevelUv);
    unit.SetParam(HwParam::kSampleRate, kRateByResolution[unit.Settings().image.Get(Reg::kResolution)]);
    unit.SetParam(HwParam::kRecordLength, kRecordLength);
    unit.SetParam(HwParam::kTrigSweep, static_cast<qint64>(TrigSweep::Auto));
    unit.SetParam(HwParam::kTrigger, &edge);
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        const auto set = [&](quint32 id, const HwValue& value) {
            unit.SetParam(HwParam::ForChannel(id, channel), value);
        };
        set(HwParam::kOffsetDiv, 0.0);
        set(HwParam::kCoupling, static_cast<qint64>(InputCoupling::Dc));
        set(HwParam::kBandwidth, static_cast<qint64>(BandwidthLimit::Mhz20));
        set(HwParam::kChannelOn, true);
    }
}

std::span<const uint8_t> AcquireBlock(RV7K_HW& unit, std::vector<uint8_t>& buffer, bool start) {
    if (start && !unit.Start()) {
        return {};
    }
    // The block takes its own time whatever the clock's speed, so these pauses count only as long as they last.
    const hwclock::Stopwatch stopwatch;
    for (int status = unit.GetStatus(); status != HwStatus::kFrameReady; status = unit.GetStatus()) {
        if (status == HwStatus::kLost || stopwatch.Elapsed() >= kBlockTimeout) {
            return {};
        }
        hwclock::Sleep(kPollPause);
    }
    qint64 bytes = 0;
    unit.GetParam(HwQuery::kBufferBytes, bytes);
    buffer.resize(bytes);
    if (!unit.Port().ReadSamples(buffer)) {
        return {};
    }
    return std::span(buffer).first(bytes - BlockTrailer::kBytes);
}
