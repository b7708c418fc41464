#include "hwctrl/driver/demo_generator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <vector>

#include "common/trigger/trig_types.h"
#include "common/wave/sample_layout.h"
#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/driver/block_format.h"
#include "hwctrl/driver/frame_timing.h"
#include "hwctrl/hw_ids.h"

namespace {

constexpr qint64 kNsPerSecond = 1'000'000'000;
constexpr qint64 kMaxStartUs = 32767;
/// How far the edge of a slow signal is looked for; beyond it, the block is not triggered.
constexpr qint64 kMaxSearchSamples = 1 << 20;
constexpr qint64 kRollSliceBytes = 1024 - BlockTrailer::kBytes;
constexpr std::array<quint32, 4> kTrailer{0x00100010, 0xF00D0000, 0x00080D0C, BlockTrailer::kEndTag};
/// The data type of a logic channel that is on but has no probe behind it.
constexpr int kNoProbeDataType = -2;

/// Only the low 32 bits of the setting count.
qint64 FrequencyHz(const DemoGenEntry& signal) {
    return static_cast<qint32>(signal.frequency);
}

/// 0 when there is none.
qint64 PeriodNs(const DemoGenEntry& signal) {
    return FrequencyHz(signal) > 0 ? kNsPerSecond / FrequencyHz(signal) : 0;
}

/// The number of samples after which the signal's samples repeat.
qint64 CycleSamples(const DemoGenEntry& signal, qint64 stepNs) {
    if (signal.function == GenFunction::Sine) {
        return kNsPerSecond / std::gcd(FrequencyHz(signal) * stepNs, kNsPerSecond);
    }
    const qint64 periodNs = PeriodNs(signal);
    return periodNs == 0 || signal.function == GenFunction::Dc ? 1 : periodNs / std::gcd(stepNs, periodNs);
}

/// From -1 to 1.
double Shape(const DemoGenEntry& signal, qint64 timeNs) {
    if (signal.function == GenFunction::Sine) {
        const qint64 phase = FrequencyHz(signal) * (timeNs % kNsPerSecond) % kNsPerSecond;
        return std::sin(2 * std::numbers::pi * phase / kNsPerSecond);
    }
    const qint64 period = PeriodNs(signal);
    if (period == 0) {
        return 0;
    }
    const qint64 phase = timeNs % period;
    const double turn = static_cast<double>(phase) / period;
    switch (signal.function) {
    case GenFunction::Square: return 2 * phase < period ? -1 : 1;
    case GenFunction::Triangle:
        return phase < period / 4 ? 4 * turn : phase > 3 * period / 4 ? 4 * turn - 4 : 2 - 4 * turn;
    case GenFunction::RampUp: return 2 * turn - 1;
    case GenFunction::RampDown: return 1 - 2 * turn;
    default: return 0;
    }
}

/// 0 V lies one code above mid-scale.
uint16_t CodeOf(qint64 microvolts, const ChannelSettings& channel, int codeCount) {
    const double divisions = static_cast<double>(microvolts) / channel.voltDivUv + channel.offsetDiv;
    return std::clamp<qint64>(Truncate(divisions / 10 * codeCount + codeCount / 2 + 1), 0, codeCount - 1);
}

qint64 StepNs(const UnitSettings& sent) {
    return kNsPerSecond / sent.sampleRate;
}

SampleLayout LayoutOf(int channel, const UnitSettings& sent) {
    const int code = DataTypeCode(sent.image, sent.sampleRate);
    const ChannelSlot slot{.rank = std::popcount(sent.image.ChannelMask() & ((1U << channel) - 1)), .number = channel};
    return KindOf(sent) == AcquisitionKind::Roll ? RollAnalogLayout(*FindDataType(code), slot)
                                                 : BlockAnalogLayout(code, slot);
}

/// Bits of `Reg::kEdge`.
constexpr quint32 kRisingEdge = 1;
constexpr quint32 kFallingEdge = 2;

/// Whether the code steps across the trigger's level, between two samples, in a direction that the edge bits take.
bool Crosses(int before, int after, int level, quint32 edges) {
    return ((edges & kRisingEdge) && before < level && after >= level) ||
           ((edges & kFallingEdge) && before > level && after <= level);
}

}  // namespace

qint64 DemoSignalUv(const DemoGenEntry& signal, qint64 timeNs) {
    if (!signal.on || signal.function < GenFunction::Sine || signal.function > GenFunction::Dc) {
        return 0;
    }
    return Truncate(signal.offset + signal.amplitude * Shape(signal, timeNs));
}

DemoGenerator::DemoGenerator() {
    m_signals.fill({.frequency = 0, .amplitude = 0});
}

bool DemoGenerator::SetParam(ParamId id, qint64 value) {
    DemoGenEntry& signal = m_signals[id.channel];
    switch (id.parameter) {
    case HwParam::kDemoOn: signal.on = static_cast<quint8>(value); return true;
    case HwParam::kDemoFunction: signal.function = static_cast<GenFunction>(value); return true;
    case HwParam::kDemoFrequency: signal.frequency = value; return true;
    case HwParam::kDemoAmplitude: signal.amplitude = value; return true;
    case HwParam::kDemoOffset: signal.offset = value; return true;
    default: return false;
    }
}

bool DemoGenerator::Fetch(WAVE_DATA& frame, int index, const UnitSettings& sent) {
    const bool roll = KindOf(sent) == AcquisitionKind::Roll;
    const qint64 bytes = roll ? kRollSliceBytes : BlockBytes(sent.image);
    SampleBuffer& buffer = frame.sampleBuffers[index];
    frame.sampleBytes[index] = 0;
    if (buffer.Size() < bytes || !FindDataType(DataTypeCode(sent.image, sent.sampleRate))) {
        return false;
    }
    if (sent.hurMode) {
        HurTiming(frame, sent);
    } else {
        DescribeAcquisition(frame, sent);
    }
    frame.trigIndex[sent.stackPosition] = frame.recordLength / 2;
    frame.trigOffset[sent.stackPosition] = 0;

    const std::span target = buffer.MutableBytes().first(bytes);
    std::ranges::fill(target, 0);
    frame.sampleBytes[index] =
        roll ? FillRollSlice(target, sent) : FillBlock(target, sent, frame.trigIndex[sent.stackPosition]);

    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        frame.chScale[index * kChannelsPerUnit + channel] = NominalScale(sent.channels[channel], sent.image);
    }
    std::ranges::fill(frame.laDataType, kNoProbeDataType);
    return true;
}

VoltmeterResult DemoGenerator::Voltmeter(int channel, const UnitSettings& sent) const {
    VoltmeterResult result{.stackPosition = sent.stackPosition, .channel = channel};
    if (channel < 0 || channel >= kChannelsPerUnit) {
        return result;
    }
    // One period, cut to the converter's range and to whole codes, as the unit's own sums would be.
    constexpr int kPoints = 1000;
    const DemoGenEntry& signal = m_signals[channel];
    const ChannelSettings& input = sent.channels[channel];
    const CH_SCALE scale = NominalScale(input, sent.image);
    const qint64 periodNs = PeriodNs(signal);
    double sum = 0;
    double sumOfSquares = 0;
    double highest = -HUGE_VAL;
    double lowest = HUGE_VAL;
    for (int point = 0; point < kPoints; ++point) {
        const qint64 microvolts = DemoSignalUv(signal, periodNs * point / kPoints);
        const double volts = scale.TipVolts(CodeOf(microvolts, input, sent.image.CodeCount()));
        sum += volts;
        sumOfSquares += volts * volts;
        highest = std::max(highest, volts);
        lowest = std::min(lowest, volts);
    }
    result.meanVolts = sum / kPoints;
    result.rmsVolts = std::sqrt(sumOfSquares / kPoints);
    result.acRmsVolts = std::sqrt(std::max(0.0, sumOfSquares / kPoints - result.meanVolts * result.meanVolts));
    result.maximumUv = Truncate(highest * kUvPerVolt);
    result.minimumUv = Truncate(lowest * kUvPerVolt);
    result.valid = true;
    // The counter needs a signal that swings.
    result.frequencyValid = periodNs > 0 && highest > lowest;
    result.frequencyHz = result.frequencyValid ? static_cast<double>(FrequencyHz(signal)) : 0;
    return result;
}

std::optional<qint64> DemoGenerator::TriggeredStartNs(const UnitSettings& sent, qint64 triggerSample) const {
    const RegisterImage& image = sent.image;
    const auto source = static_cast<int>(image.Get(Reg::TriggerSource(0)));
    if (sent.protocolCode != TrigType::Edge || !image.IsSet(Reg::kAnalogTrigger) || source >= kChannelsPerUnit ||
        !image.IsSet(Reg::ChannelOn(source)) || triggerSample < 1) {
        return std::nullopt;
    }
    const DemoGenEntry& signal = m_signals[source];
    const ChannelSettings& channel = sent.channels[source];
    const int codeCount = image.CodeCount();
    // In the codes of its own samples, which the display reads with the nominal scale.
    const int level = CodeOf(Truncate(sent.triggerLevelUv[0] * channel.probeRatio), channel, codeCount);
    const quint32 edges = image.Get(Reg::kEdge);
    const qint64 stepNs = StepNs(sent);
    const auto codeAt = [&](qint64 sample) {
        return CodeOf(DemoSignalUv(signal, sample * stepNs), channel, codeCount);
    };

    // Within one period from the trigger sample on, if the signal crosses the level at all.
    const qint64 periodSamples = PeriodNs(signal) / stepNs + 2;
    int before = codeAt(triggerSample - 1);
    for (qint64 sample = triggerSample; sample < triggerSample + std::min(periodSamples, kMaxSearchSamples); ++sample) {
        const int after = codeAt(sample);
        if (Crosses(before, after, level, edges)) {
            return (sample - triggerSample) * stepNs;
        }
        before = after;
    }
    return std::nullopt;
}

qint64 DemoGenerator::FillBlock(std::span<uint8_t> block, const UnitSettings& sent, qint64 triggerSample) {
    const qint64 sampleBytes = std::ssize(block) - BlockTrailer::kBytes;
    // Like a unit in auto mode, it runs free when its edge never comes.
    const qint64 startNs = TriggeredStartNs(sent, triggerSample)
                               .value_or(1000 * std::uniform_int_distribution<qint64>(0, kMaxStartUs)(m_random));
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        FillChannel(block, sampleBytes / BytesPerSampleTime(sent.image), channel, sent, startNs);
    }
    std::memcpy(&block[sampleBytes], kTrailer.data(), sizeof kTrailer);
    return sampleBytes;
}

/// The slices of a roll stream are joined up by their reader, so each goes on where the last one ended.
qint64 DemoGenerator::FillRollSlice(std::span<uint8_t> buffer, const UnitSettings& sent) {
    const int bits = BitsPerSampleTime(sent.image, sent.sampleRate);
    // An even number of sample times always ends on a byte.
    const qint64 count = std::ssize(buffer) * 8 / bits / 2 * 2;
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        FillChannel(buffer, count, channel, sent, m_rollTimeNs);
    }
    m_rollTimeNs += count * StepNs(sent);
    return count * bits / 8;
}

/// `bytes` is zeroed beforehand, as packed samples share bytes.
void DemoGenerator::FillChannel(std::span<uint8_t> bytes, qint64 count, int channel, const UnitSettings& sent,
                                qint64 startNs) const {
    if (!sent.image.IsSet(Reg::ChannelOn(channel))) {
        return;
    }
    const DemoGenEntry& signal = m_signals[channel];
    const SampleLayout layout = LayoutOf(channel, sent);
    const qint64 stepNs = StepNs(sent);

    // A deep record is many periods long, and one period is all that needs computing.
    std::vector<uint16_t> cycle(std::min(CycleSamples(signal, stepNs), count));
    for (size_t sample = 0; sample < cycle.size(); ++sample) {
        const qint64 microvolts = DemoSignalUv(signal, startNs + static_cast<qint64>(sample) * stepNs);
        cycle[sample] = CodeOf(microvolts, sent.channels[channel], sent.image.CodeCount()) >> layout.upShift;
    }

    size_t phase = 0;
    for (qint64 sample = 0; sample < count; ++sample) {
        const qint64 bit = layout.BitPosition(sample);
        const unsigned shifted = unsigned{cycle[phase]} << (bit & 7);
        bytes[bit >> 3] |= static_cast<uint8_t>(shifted);
        if (layout.width > 8) {
            bytes[(bit >> 3) + 1] |= static_cast<uint8_t>(shifted >> 8);
        }
        phase = phase + 1 == cycle.size() ? 0 : phase + 1;
    }
}
