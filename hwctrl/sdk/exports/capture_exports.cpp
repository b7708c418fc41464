#include <algorithm>
#include <cstddef>

#include "hwctrl/driver/unit_settings.h"
#include "hwctrl/sdk/capture_setup.h"
#include "hwctrl/sdk/sdk_session.h"
#include "platform/system.h"

using namespace sdk;

static_assert(sizeof(SdkCaptureSettings) == 200 && offsetof(SdkCaptureSettings, recordLength) == 136 &&
              offsetof(SdkCaptureSettings, voltDivsUv) == 184);

namespace {

constexpr int kAllAreas = (1 << kChannelsPerUnit) - 1;

double ValuesPerVolt(bool millivolts) {
    return millivolts ? 1e3 : 1e6;
}

bool IsNotRolling(const SdkSession* session) {
    return session && (!session->roll.IsRunning() || Report(OSQ_SDK_ROLL_BUSY));
}

void StoreChannelBits(SdkChannel& settings, uint32_t bits, int channel) {
    enum FirstBit { kAcCoupled = 0, kOn = 8, kLimit20MHz = 16, kLimit100MHz = 22 };
    const auto isSet = [&](FirstBit first) { return (bits >> (first + channel) & 1) != 0; };
    settings.acCoupled = isSet(kAcCoupled);
    settings.on = isSet(kOn);
    settings.bandwidth = static_cast<BandwidthLimit>(isSet(kLimit20MHz) * static_cast<int>(BandwidthLimit::Mhz20) |
                                                     isSet(kLimit100MHz) * static_cast<int>(BandwidthLimit::Mhz100));
}

bool StoreSettings(SdkContext& context, const SdkCaptureSettings& settings) {
    constexpr int kChannelsWithBits = 6;
    context.sampleRate = settings.sampleRate;
    context.trigger.levelUv[0] = settings.triggerLevelUv;
    if (!Given(settings.offsetsUv)) {
        return false;
    }
    const int64_t* voltDivsUv = settings.voltDivsUv ? settings.voltDivsUv : settings.voltDivUv;
    for (int channel = 0; channel < std::min<int>(context.ChannelCount(), std::size(settings.voltDivUv)); ++channel) {
        context.channels[channel].voltDivUv = voltDivsUv[channel];
        context.channels[channel].offsetUv = settings.offsetsUv[channel];
        if (channel < kChannelsWithBits) {
            StoreChannelBits(context.channels[channel], settings.channelBits, channel);
        }
    }
    context.triggerPositionPs = settings.triggerPositionPs;
    context.waitValue = settings.waitValue;
    context.recordLength = settings.recordLength;
    context.trigger.videoLine = settings.videoLine;
    context.delayPs = settings.delayPs;
    return true;
}

bool StartCapture(SdkSession& session) {
    const SdkContext& context = session.context;
    session.capture = SdkSession::Capture::None;
    if (context.IsSegmented()) {
        session.segments.reset();
    }
    PushCaptureSettings(context, session.hw);
    if (!session.hw.Run()) {
        return false;
    }
    if (context.IsSegmented()) {
        // Only now do the units report the size of a segment with these settings.
        session.segments =
            std::make_unique<OvSegRollHelper>(session.hw, context.segmentCount, platform::ModuleFolder());
        if (!session.segments->Start()) {
            return false;
        }
    }
    session.capture = context.IsSegmented() ? SdkSession::Capture::Segments : SdkSession::Capture::Single;
    session.capturedChannels = context.channels;
    return true;
}

/// The single record, after which the units are stopped; null, with the error stored, when there is none.
const WAVE_DATA* ReadRecord(SdkSession& session) {
    const WAVE_DATA* frame = session.capture == SdkSession::Capture::Single ? session.hw.ReadWaveform(0) : nullptr;
    if (!frame || !frame->complete) {
        Report(OSQ_SDK_NO_DATA);
        return nullptr;
    }
    session.Stop();
    return frame;
}

int32_t MaskOf(const WAVE_DATA& frame, std::span<const ChannelSource> delivered) {
    int32_t mask = kAllAreas | (frame.trailerFlag ? OSQ_SDK_MASK_AUTO_TRIGGERED : 0);
    for (const ChannelSource& source : delivered) {
        mask &= ~(1 << source.area);
    }
    return mask;
}

int32_t TriggerTimePs(const WAVE_DATA& frame) {
    const qint64 finePs = frame.trigFine[kTrigFineCrossingPs];
    // An exact crossing counts from the sample before the trigger's.
    const qint64 samples = frame.trigIndex[0] - frame.samplesPerChannel / 2 - (finePs != 0);
    const double timePs = samples * (static_cast<double>(kPsPerSecond) / frame.sampleRate) + finePs;
    return static_cast<int32_t>(std::clamp<double>(timePs, INT32_MIN, INT32_MAX));
}

bool FetchSegment(SdkSession& session, int unit, int segment, int length, int16_t* codes, int timeoutMs) {
    if (session.capture != SdkSession::Capture::Segments || segment < 0) {
        return Report(OSQ_SDK_NO_DATA);
    }
    if (length < 1) {
        return Report(OSQ_SDK_RECORD_LENGTH);
    }
    const auto [frame, error] = session.segments->FetchSegment(unit, segment, timeoutMs);
    if (frame) {
        CopyCodes(DeliveredChannels(*frame, unit, session.context), 0, length, codes, length);
    }
    return Report(error) && frame;
}

}  // namespace

bool uOsqSDKCapture(const SdkCaptureSettings* settings) {
    SdkSession* session = Ready();
    return session && (!settings || StoreSettings(session->context, *settings)) && uOsqSDKCaptureEx();
}

bool uOsqSDKCaptureEx() {
    SdkSession* session = Ready();
    if (!IsNotRolling(session)) {
        return false;
    }
    session->Stop();
    session->roll.ClearPrepared();
    if (!Report(session->context.CheckCapture())) {
        return false;
    }
    if (!StartCapture(*session)) {
        session->Stop();
        return Report(OSQ_SDK_START_FAILED);
    }
    return true;
}

bool uOsqSDKStop() {
    return Ready() && Session()->Stop();
}

bool uOsqSDKForceTrig() {
    return Ready() && Session()->hw.ForceTrigger();
}

bool uOsqSDKDataReady() {
    return Ready() && Session()->hw.GetStatus() == HwStatus::kFrameReady;
}

int32_t uOsqSDKGetStatus(int32_t unit) {
    SdkSession* session = ReadyForUnit(unit);
    if (!session) {
        return OSQ_SDK_STATUS_ERROR;
    }
    switch (session->hw.GetStatus()) {
    case HwStatus::kIdle:
    case HwStatus::kFrameReady: return OSQ_SDK_STATUS_IDLE;
    case HwStatus::kWaitingForTrigger: return OSQ_SDK_STATUS_WAITING;
    case HwStatus::kTriggered: return OSQ_SDK_STATUS_TRIGGERED;
    case HwStatus::kPreTrigger: return OSQ_SDK_STATUS_PRE_TRIGGER;
    default: return OSQ_SDK_STATUS_OTHER;
    }
}

bool uOsqSDKReadExRaw(int32_t unit, int32_t* mask, int16_t* codes, double* zeroCodes, double* offsetsVolts,
                      double* voltsPerCode, int32_t* triggerTimePs) {
    SdkSession* session = ReadyForUnit(unit);
    const bool allowed = IsNotRolling(session) && Given(mask, codes, zeroCodes, offsetsVolts, voltsPerCode);
    const WAVE_DATA* frame = allowed ? ReadRecord(*session) : nullptr;
    if (!frame) {
        return false;
    }
    const std::vector<ChannelSource> sources = DeliveredChannels(*frame, unit, session->context);
    *mask = MaskOf(*frame, sources);
    if (triggerTimePs) {
        *triggerTimePs = TriggerTimePs(*frame);
    }
    const ScaleArrays scales{zeroCodes, offsetsVolts, voltsPerCode};
    for (const ChannelSource& source : sources) {
        scales.Set(source.area, frame->chScale[unit * kChannelsPerUnit + source.area]);
    }
    CopyCodes(sources, 0, frame->recordLength, codes, frame->recordLength);
    return true;
}

bool uOsqSDKReadDbl_mvuv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers, bool millivolts) {
    SdkSession* session = ReadyForUnit(unit);
    const WAVE_DATA* frame = IsNotRolling(session) && Given(mask, values, multipliers) ? ReadRecord(*session) : nullptr;
    if (!frame) {
        return false;
    }
    const std::vector<ChannelSource> sources = DeliveredChannels(*frame, unit, session->context);
    *mask = MaskOf(*frame, sources);
    for (const auto& [area, samples] : sources) {
        const int channel = unit * kChannelsPerUnit + area;
        // The frame's scale knows the position, but not the offset that the unit added to the signal.
        CH_SCALE scale = frame->chScale[channel];
        scale.offset -= session->capturedChannels[channel].offsetUv / kUvPerVolt;
        CopyValues(samples, scale, multipliers[area] * ValuesPerVolt(millivolts),
                   std::span(values + area * frame->recordLength, frame->recordLength));
    }
    return true;
}

bool uOsqSDKReadDbl_mv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers) {
    return uOsqSDKReadDbl_mvuv(unit, mask, values, multipliers, true);
}

bool uOsqSDKReadDbl_uv(int32_t unit, int32_t* mask, double* values, const int32_t* multipliers) {
    return uOsqSDKReadDbl_mvuv(unit, mask, values, multipliers, false);
}

bool uOsqSDKRawToDbl_mvuv(const int16_t* codes, double* values, int32_t count, double zeroCode, double offsetVolts,
                          double voltsPerCode, double extraVolts, int32_t multiplier, bool millivolts) {
    if (!codes || !values || count < 0) {
        return Report(OSQ_SDK_NULL_POINTER);
    }
    CodesToValues(codes, {.zero = zeroCode, .offset = offsetVolts + extraVolts, .gain = voltsPerCode},
                  multiplier * ValuesPerVolt(millivolts), std::span(values, count));
    return true;
}

bool uOsqSDKRawToDbl_mv(const int16_t* codes, double* values, int32_t count, double zeroCode, double offsetVolts,
                        double voltsPerCode, double extraVolts, int32_t multiplier) {
    return uOsqSDKRawToDbl_mvuv(codes, values, count, zeroCode, offsetVolts, voltsPerCode, extraVolts, multiplier,
                                true);
}

bool uOsqSDKRawToDbl_uv(const int16_t* codes, double* values, int32_t count, double zeroCode, double offsetVolts,
                        double voltsPerCode, double extraVolts, int32_t multiplier) {
    return uOsqSDKRawToDbl_mvuv(codes, values, count, zeroCode, offsetVolts, voltsPerCode, extraVolts, multiplier,
                                false);
}

bool uOsqSDKFetchWaveform(int32_t unit, int32_t segment, int32_t length, int16_t* codes, int32_t timeoutMs) {
    SdkSession* session = ReadyForUnit(unit);
    if (!IsNotRolling(session) || !Given(codes)) {
        return false;
    }
    if (session->context.IsSegmented()) {
        return FetchSegment(*session, unit, segment, length, codes, timeoutMs);
    }
    if (segment != 0) {
        return Report(OSQ_SDK_NO_DATA);
    }
    int32_t mask = 0;
    double unwanted[kChannelsPerUnit];
    return uOsqSDKReadExRaw(unit, &mask, codes, unwanted, unwanted, unwanted, nullptr);
}
