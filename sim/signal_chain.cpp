#include "sim/signal_chain.h"

#include "sim/front_end.h"

namespace sim {
namespace {

/// The unit's receivers understand the probe only while their threshold is near the middle of its swing.
constexpr int kReceiverMidCode = 0x6500;
constexpr int kReceiverMargin = 0x800;

/// Codes that match no range fall to the coarsest one.
int RangeOf(const Registers& registers, int channel) {
    const auto range = std::ranges::find_if(kRanges, [&](const Range& each) {
        return each.gainCode == registers.GainCode(channel) && each.attenuator == registers.Attenuator(channel);
    });
    return range != kRanges.end() ? static_cast<int>(range - kRanges.begin()) : 0;
}

}  // namespace

AnalogPath SignalChain::Analog(int channel) const {
    const int family = !IsWide() ? 0 : AdcBits() == 12 ? 1 : 2;
    const int grouping = registers.Decimating() ? 2 : registers.ChannelSlots() / 2;
    const int range = RangeOf(registers, channel);
    const Amplifier amplifier = AmplifierOf(spec->serial, {family, channel, range, grouping});
    const double gain = amplifier.gain * (1 + kGainPerCelsius * (kWarmCelsius - celsius)) * (1 + spec->gainError);
    const double codesPerInputVolt = (IsWide() ? 1 : 256) / (kRanges[range].voltsPerDiv * gain);

    // The generator's cable goes straight into the input.
    const Input& input = spec->inputs[channel];
    const Waveform& signal = driven[channel] ? *driven[channel] : input.signal;
    const double probeRatio = driven[channel] ? 1 : input.probeRatio;
    const double blockedVolts = registers.DcCoupled(channel) ? 0 : signal.Mean() / probeRatio;
    const double trueZeroDac = amplifier.zeroDac + spec->zeroDrift;
    const double offsetVolts = (registers.OffsetCode(channel) - trueZeroDac) * amplifier.voltsPerDac;
    return {.signal = &signal,
            .codeAtZeroVolts = AnalogPath::kMidCode + (offsetVolts - blockedVolts) * codesPerInputVolt,
            .codesPerVolt = codesPerInputVolt / probeRatio};
}

const Waveform* SignalChain::LogicSignal(int input) const {
    const bool received = std::abs(registers.LogicReceiverCode(input / 8) - kReceiverMidCode) <= kReceiverMargin;
    const bool probed = HasLogic() && probe.powered && !spec->logicProbe.isEmpty();
    return received && probed && input < std::ssize(spec->logic) ? &spec->logic[input] : nullptr;
}

}  // namespace sim
