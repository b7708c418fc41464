#include "tests/support/frames/frame_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int kUnitChannels = 4;
constexpr int kLogicChannels = 16;
constexpr int kCodeDivisions = 10;
constexpr double kPsPerSecond = 1e12;

/// Appends fields to a little-endian bit stream.
class BitWriter {
public:
    void Put(int value, int bits) {
        constexpr int kValueBits = 16;
        const int used = std::min(bits, kValueBits);
        m_pending |= static_cast<uint64_t>(value & ((1 << used) - 1)) << m_pendingBits;
        for (m_pendingBits += bits; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8) {
            m_bytes.push_back(static_cast<uint8_t>(m_pending));
        }
    }

    std::vector<uint8_t> Take() {
        Put(0, (8 - m_pendingBits) % 8);
        return std::move(m_bytes);
    }

private:
    std::vector<uint8_t> m_bytes;
    uint64_t m_pending = 0;
    int m_pendingBits = 0;
};

int Log2(size_t value) {
    return std::countr_zero(value);
}

int GroupDataType(size_t channels, bool wide, int logicWords) {
    if (logicWords == 0) {
        return (wide ? 53 : 50) + Log2(channels);
    }
    return (wide ? 68 + std::max(Log2(logicWords) - 1, 0) : 56 + Log2(logicWords)) + 4 * Log2(channels);
}

int RollDataType(size_t channels, int adcBits, bool withLogic) {
    if (adcBits == 16) {
        return 87 + static_cast<int>(channels);
    }
    if (channels == 3) {
        return (withLogic ? 92 : 86) + (adcBits > 8 ? 1 : 0);
    }
    return GroupDataType(channels, adcBits > 8, withLogic ? 1 : 0);
}

}  // namespace

FrameBuilder::FrameBuilder(int64_t recordLength, int64_t sampleRate)
    : m_recordLength(recordLength), m_sampleRate(sampleRate) {}

FrameBuilder& FrameBuilder::Bits(int adcBits) {
    m_adcBits = adcBits;
    return *this;
}

FrameBuilder& FrameBuilder::Units(int count) {
    m_units = std::max(m_units, count);
    return *this;
}

FrameBuilder& FrameBuilder::Roll() {
    m_roll = true;
    return *this;
}

FrameBuilder& FrameBuilder::HorzPosition(int64_t ps) {
    m_horzPosition = ps;
    return *this;
}

FrameBuilder& FrameBuilder::LeadIn(int64_t samples) {
    m_leadIn = samples;
    return *this;
}

FrameBuilder& FrameBuilder::Analog(int channel, Signal signal, double voltsPerDiv, double centreVolts) {
    m_channels[channel] = {.signal = std::move(signal), .voltsPerDiv = voltsPerDiv, .centreVolts = centreVolts};
    return Units(channel / kUnitChannels + 1);
}

FrameBuilder& FrameBuilder::Codes(int channel, SampleSource codes, double voltsPerDiv) {
    m_channels[channel] = {.codes = std::move(codes), .voltsPerDiv = voltsPerDiv};
    return Units(channel / kUnitChannels + 1);
}

FrameBuilder& FrameBuilder::Codes(int channel, std::vector<int> codes, double voltsPerDiv) {
    const auto at = [codes = std::move(codes)](int64_t index) {
        return codes[std::clamp<int64_t>(index, 0, std::ssize(codes) - 1)];
    };
    return Codes(channel, SampleSource(at), voltsPerDiv);
}

FrameBuilder& FrameBuilder::ProbeRatio(double ratio) {
    m_probeRatio = ratio;
    return *this;
}

FrameBuilder& FrameBuilder::Logic(SampleSource words, int rateFactor) {
    m_logic = std::move(words);
    m_logicFactor = rateFactor;
    return *this;
}

CH_SCALE FrameBuilder::Scale(const Channel& channel) const {
    const double codes = m_adcBits > 8 ? 65536 : 256;
    return {.zero = codes / 2,
            .offset = channel.centreVolts / m_probeRatio,
            .gain = kCodeDivisions * channel.voltsPerDiv / codes / m_probeRatio,
            .probeRatio = m_probeRatio};
}

FrameBuilder::SampleSource FrameBuilder::CodeSource(const Channel& channel) const {
    if (channel.codes) {
        return channel.codes;
    }
    const auto rate = static_cast<double>(m_sampleRate);
    const int64_t trigger =
        m_roll ? m_recordLength
               : m_recordLength / 2 + static_cast<int64_t>(static_cast<double>(m_horzPosition) * rate / kPsPerSecond);
    const double steps = 1 << m_adcBits;
    const int upShift = m_adcBits > 8 ? 16 - m_adcBits : 0;
    return [=](int64_t index) {
        const double volts = channel.signal(static_cast<double>(index - trigger) / rate) - channel.centreVolts;
        const double step = std::round((volts / (kCodeDivisions * channel.voltsPerDiv) + 0.5) * steps);
        return static_cast<int>(std::clamp(step, 0.0, steps - 1)) << upShift;
    };
}

std::vector<FrameBuilder::SampleSource> FrameBuilder::Sources(int unit, bool keepGaps) const {
    std::vector<SampleSource> sources;
    for (int channel = unit * kUnitChannels; channel < (unit + 1) * kUnitChannels; ++channel) {
        if (m_channels.contains(channel)) {
            sources.push_back(CodeSource(m_channels.at(channel)));
        } else if (keepGaps) {
            sources.emplace_back();
        }
    }
    return sources;
}

FrameBuilder::PackedUnit FrameBuilder::PackGroups(int unit, bool withLogic) const {
    const std::vector<SampleSource> sources = Sources(unit, Sources(unit, false).size() == 3);
    const int sampleBits = m_adcBits > 8 ? 16 : 8;
    const int times = kUnitChannels / static_cast<int>(sources.size());
    const int words = withLogic ? times * m_logicFactor : 0;
    BitWriter out;
    for (int64_t first = -m_leadIn; first < m_recordLength; first += times) {
        for (int time = 0; time < times; ++time) {
            for (const SampleSource& source : sources) {
                out.Put(source ? source(first + time) : 0, sampleBits);
            }
        }
        for (int word = 0; word < words; ++word) {
            out.Put(m_logic(first * m_logicFactor + word), kUnitChannels * sampleBits / words);
        }
    }
    return {GroupDataType(sources.size(), m_adcBits > 8, words), out.Take()};
}

FrameBuilder::PackedUnit FrameBuilder::PackRoll(int unit, bool withLogic) const {
    const std::vector<SampleSource> sources = Sources(unit, false);
    const int downShift = m_adcBits > 8 ? 16 - m_adcBits : 0;
    BitWriter out;
    for (int64_t index = 0; index < m_recordLength; ++index) {
        for (const SampleSource& source : sources) {
            out.Put(source(index) >> downShift, m_adcBits);
        }
        if (withLogic) {
            out.Put(m_logic(index), kLogicChannels);
        }
    }
    return {RollDataType(sources.size(), m_adcBits, withLogic), out.Take()};
}

WAVE_DATA FrameBuilder::Build() const {
    const auto periodPs = static_cast<int64_t>(kPsPerSecond) / m_sampleRate;
    WAVE_DATA frame;
    frame.flags = m_roll ? kFrameFlagRoll : 0;
    frame.recordLength = m_recordLength;
    frame.samplesPerChannel = m_recordLength + m_leadIn;
    frame.sampleRate = m_sampleRate;
    frame.laSampleRate = m_sampleRate * m_logicFactor;
    frame.timeDiv = m_recordLength * periodPs / 10;
    frame.horzPosition = m_horzPosition;
    frame.channelsPerUnit = kUnitChannels;
    frame.frameNumber = 1;
    frame.complete = true;

    for (int unit = 0; unit < m_units; ++unit) {
        const bool withLogic = unit == 0 && m_logic;
        PackedUnit packed;
        if (!Sources(unit, false).empty()) {
            packed = m_roll ? PackRoll(unit, withLogic) : PackGroups(unit, withLogic);
        }
        frame.sampleBuffers.append(SampleBuffer::CopyOf(packed.bytes));
        frame.sampleBytes.append(std::ssize(packed.bytes));
        if (!m_roll) {
            frame.trigOffset[unit] = m_leadIn;
            frame.trigIndex[unit] = m_leadIn + m_recordLength / 2 + m_horzPosition / periodPs;
        }
        for (int channel = unit * kUnitChannels; channel < (unit + 1) * kUnitChannels; ++channel) {
            const bool on = m_channels.contains(channel);
            frame.chDataType.append(on ? packed.dataType : 0);
            frame.chScale.append(Scale(on ? m_channels.at(channel) : Channel()));
        }
        for (int bit = 0; withLogic && bit < kLogicChannels; ++bit) {
            frame.laDataType.append(packed.dataType);
        }
    }
    frame.trigFine[kTrigFineLogicOffset] = frame.trigOffset[0] * m_logicFactor;
    frame.trigFine[kTrigFineLogicIndex] = frame.trigIndex[0] * m_logicFactor;
    return frame;
}

CtrlPanelParam PanelFor(const WAVE_DATA& frame) {
    CtrlPanelParam panel;
    panel.unitCount = frame.sampleBuffers.size();
    panel.channelCount = frame.chDataType.size();
    panel.sampleRate = frame.sampleRate;
    panel.laRate = frame.laSampleRate;
    panel.recordLength = frame.recordLength;
    panel.timeDiv = frame.timeDiv;
    panel.horzPosition = frame.horzPosition;
    panel.laOn = !frame.laDataType.isEmpty();
    if (frame.IsRoll()) {
        panel.flags |= PanelFlag::kRoll;
    }
    for (int channel = 0; channel < std::ssize(panel.channelVisible); ++channel) {
        const bool on = frame.chDataType.value(channel) > 0;
        panel.channelVisible[channel] = on ? 1 : 0;
        panel.vertOffset[channel] = 0;
        if (on) {
            const CH_SCALE& scale = frame.chScale[channel];
            panel.probeRatio[channel] = scale.probeRatio;
            panel.voltDiv[channel] =
                std::llround(2 * scale.zero * scale.gain * scale.probeRatio / kCodeDivisions * 1e6);
        } else {
            panel.channelWord[channel] |= ChannelBit::kOff;
        }
    }
    return panel;
}
