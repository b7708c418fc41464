#include "hwctrl/driver/frame_timing.h"

#include "common/trigger/trig_types.h"
#include "common/wave/frame_samples.h"
#include "hwctrl/driver/block_format.h"

namespace {

// Latencies of the FPGA.
constexpr int kTriggerLatencyBytes = 20;
constexpr int kLogicFinePositionBias = 64;
constexpr double kAnalogDelayWithLogicPs = 50'000;
constexpr double kNarrowLogicLeadPs = 103'000;
constexpr double kWideLogicLeadPs = 338'000;
constexpr qint64 kLogicEdgeTriggerLeadPs = 193'000;
constexpr qint64 kLogicAdjustPs = 1000;

constexpr qint64 kDoubledLogicRate = 250'000'000;
/// How many samples to either side the exact crossing is looked for.
constexpr int kSearchDistance = 40;

constexpr qint64 kHurTriggerIndex = 510;
constexpr qint64 kHurRecordStart = 10;

/// A follower sees the trigger late, so the event lies this much earlier in its block.
qint64 StackDelayPs(int channelSlots, int position) {
    const qint64 beyondThirdPs = channelSlots == 1 ? 1250 : 4000;
    return -216'000 - 13'400 * (position - 1) - beyondThirdPs * std::max(position - 2, 0);
}

struct Crossing {
    qint64 index;
    double fraction;  ///< of a sample, from the sample before `index`; 0 when the crossing is on `index`
};

/// The crossing of the trigger level, in the trigger's direction, that is nearest to where the unit put it.
std::optional<Crossing> FindCrossing(const WAVE_DATA& frame, const RegisterImage& image, qint64 near) {
    const auto channel = static_cast<int>(image.Get(Reg::TriggerSource(0)));
    if (channel >= kChannelsPerUnit || frame.chDataType.value(channel) <= 0) {
        return std::nullopt;
    }
    const SampleView samples = AnalogSamples(frame, channel);
    const qint64 held = samples.Layout().SamplesIn(std::ssize(frame.UnitBytes(0)));
    const auto codeAt = [&](qint64 index) { return samples.AtAbsolute(index) << (image.IsWide() ? 0 : 8); };
    const auto level = static_cast<int>(image.Get(Reg::TriggerLevel(0)));
    if (codeAt(near) == level) {
        return Crossing{near, 0};
    }

    const bool mayRise = image.Get(Reg::kEdge) != 0b10;
    const bool mayFall = image.Get(Reg::kEdge) != 0b01;
    for (int distance = 0; distance < kSearchDistance; ++distance) {
        for (const qint64 index : {near - distance, near + distance + 1}) {
            const int before = codeAt(index - 1);
            const int after = codeAt(index);
            const bool rises = mayRise && before <= level && level <= after;
            const bool falls = mayFall && before >= level && level >= after;
            if (index >= 1 && index < held && before != after && (rises || falls)) {
                return before == level ? Crossing{index - 1, 0}
                                       : Crossing{index, static_cast<double>(level - before) / (after - before)};
            }
        }
    }
    return std::nullopt;
}

/// `triggerInRecord` is the trigger's index in the shown record.
void RefineTrigger(WAVE_DATA& frame, const UnitSettings& sent, qint64 triggerInRecord) {
    if (sent.protocolCode == TrigType::LaEdge) {
        const qint64 lead = kLogicEdgeTriggerLeadPs / sent.SamplePeriodPs();
        frame.trigIndex[0] += lead;
        frame.trigOffset[0] += lead;
    } else if (sent.protocolCode == TrigType::Edge && frame.trigIndex[0] >= 1) {
        if (const std::optional<Crossing> crossing = FindCrossing(frame, sent.image, frame.trigIndex[0])) {
            frame.trigIndex[0] = crossing->index;
            frame.trigOffset[0] = std::max<qint64>(crossing->index - triggerInRecord, 0);
            frame.trigFine[kTrigFineCrossingPs] = Truncate(crossing->fraction * kPsPerSecond / sent.sampleRate);
        }
    }
}

void PlaceLogicTrigger(FrameHeader& header, const UnitSettings& sent) {
    const RegisterImage& image = sent.image;
    const int analogPerGroup = kChannelsPerUnit / ChannelSlots(image);
    int logicPerGroup = image.IsSet(Reg::kDecimation) ? 1 : 1 << image.Get(Reg::kLogicRateExponent);
    if (image.GetResolution() == Resolution::Bits12 && sent.laSampleRate >= kDoubledLogicRate) {
        logicPerGroup *= 2;
    }
    const double lead = (image.IsWide() ? kWideLogicLeadPs : kNarrowLogicLeadPs) * sent.laSampleRate / kPsPerSecond;
    const auto toLogic = [&](qint64 index) { return Truncate(index * logicPerGroup / analogPerGroup - lead); };
    header.trigFine[kTrigFineLogicOffset] = toLogic(header.trigOffset[0]);
    header.trigFine[kTrigFineLogicIndex] = toLogic(header.trigIndex[0]);
    header.trigFine[kTrigFineLogicAdjustPs] = kLogicAdjustPs;
}

}  // namespace

void DescribeAcquisition(FrameHeader& header, const UnitSettings& sent) {
    header.flags = 0;
    header.samplesPerChannel = BlockCapacity(sent.image);
    header.recordLength = sent.recordLength;
    while (KindOf(sent) != AcquisitionKind::Roll && header.recordLength > header.samplesPerChannel) {
        header.recordLength /= 2;
    }
    header.sampleRate = sent.sampleRate;
    header.laSampleRate = sent.laSampleRate;
    header.horzPosition = sent.horzPositionPs;
    header.acqMode = sent.acqMode;
    if (sent.IsFollower()) {
        return;
    }
    header.timeDiv = sent.timeDivPs;
    header.trigType = sent.protocolCode;
    header.trigFine = {};
    for (int input = 0; input < Reg::kTriggerInputs; ++input) {
        header.trigSource[input] = static_cast<quint8>(sent.image.Get(Reg::TriggerSource(input)));
        header.trigLevel[input] = static_cast<qint64>(sent.image.Get(Reg::TriggerLevel(input)));
    }
}

void FrameTiming(WAVE_DATA& frame, const UnitSettings& sent, int finePosition) {
    DescribeAcquisition(frame, sent);
    const RegisterImage& image = sent.image;
    const bool logic = image.IsSet(Reg::kLogicOn);
    const qint64 periodPs = sent.SamplePeriodPs();
    const int bytesPerTime = BytesPerSampleTime(image);

    const int latencyBytes = image.IsSet(Reg::kDecimating) && ChannelSlots(image) <= 2 ? 0 : kTriggerLatencyBytes;
    const int fineSamples = (finePosition - (logic ? kLogicFinePositionBias : 0)) / bytesPerTime;
    const qint64 recordStart =
        (frame.samplesPerChannel - frame.recordLength) / 2 - latencyBytes / bytesPerTime + fineSamples;
    const qint64 triggerInRecord = sent.horzPositionPs / periodPs + frame.recordLength / 2;

    if (sent.IsFollower()) {
        const qint64 start = recordStart + StackDelayPs(ChannelSlots(image), sent.stackPosition) / periodPs;
        frame.trigIndex[sent.stackPosition] = start + triggerInRecord;
        frame.trigOffset[sent.stackPosition] = std::max<qint64>(start, 0);
        return;
    }
    const double analogDelay = logic ? kAnalogDelayWithLogicPs / periodPs : 0;
    frame.trigIndex[0] = Truncate(recordStart + triggerInRecord + analogDelay);
    frame.trigOffset[0] = std::max<qint64>(Truncate(frame.trigIndex[0] - triggerInRecord + analogDelay), 0);
    RefineTrigger(frame, sent, triggerInRecord);
    PlaceLogicTrigger(frame, sent);
}

void HurTiming(FrameHeader& header, const UnitSettings& sent) {
    DescribeAcquisition(header, sent);
    header.samplesPerChannel = kHurTraceLength;
    header.recordLength = std::min(header.recordLength, kHurTraceLength);
    header.trigIndex[sent.stackPosition] = kHurTriggerIndex;
    header.trigOffset[sent.stackPosition] = kHurRecordStart;
}

bool StoredBlockTiming(WAVE_DATA& frame, const UnitSettings& sent) {
    const std::span<const uint8_t> block = frame.UnitBytes(sent.stackPosition);
    if (std::ssize(block) < BlockTrailer::kBytes) {
        return false;
    }
    const BlockTrailer trailer = BlockTrailer::AtEndOf(block);
    frame.sampleBytes[sent.stackPosition] = std::ssize(block) - BlockTrailer::kBytes;
    if (trailer.hasEndTag) {
        FrameTiming(frame, sent, trailer.finePosition);
    }
    return trailer.hasEndTag;
}
