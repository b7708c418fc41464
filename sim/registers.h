#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace sim {

/// The FPGA's registers as the host has written them, and what they mean.
struct Registers {
    static constexpr int kExternalSource = 4;

    std::array<uint32_t, 48> words{};
    std::vector<uint8_t> controlBlock;

    uint32_t Bits(int word, int shift, int count) const { return words[word] >> shift & (~0U >> (32 - count)); }
    uint32_t Half(int firstWord, int index) const { return Bits(firstWord + index / 2, index % 2 * 16, 16); }
    uint64_t Bits36(int word) const { return uint64_t{Bits(word + 1, 0, 4)} << 32 | words[word]; }

    bool VoltmeterOn() const { return Bits(0, 2, 1); }
    bool WantsExternalClock() const { return Bits(0, 4, 1); }
    /// The inputs see 0 V and the 8-bit ADC's lanes deliver their codes one by one.
    bool CalibrationReference() const { return Bits(0, 5, 1); }
    bool WaitsForTrigger() const { return Bits(0, 10, 1); }
    int LogicRateExponent() const { return Bits(0, 11, 2); }
    bool LogicOn() const { return Bits(0, 13, 1); }
    bool StartsFromOutside() const { return Bits(0, 15, 1); }
    int64_t BlockBytes() const { return (int64_t{1} << 32 >> std::min(Bits(0, 16, 5), 16U)) / 8; }
    int ResolutionCode() const { return std::min(Bits(0, 21, 3), 4U); }
    int VoltmeterChannel() const { return Bits(0, 24, 2); }
    bool Decimating() const { return Bits(0, 26, 1); }
    unsigned ChannelMask() const { return Bits(0, 28, 4); }

    int AdcBits() const { return std::array{8, 12, 14, 15, 16}[ResolutionCode()]; }
    double AdcRate() const { return std::array{250e6, 125e6, 100e6, 100e6, 100e6}[ResolutionCode()]; }
    /// The places in a sample time: three channels take four.
    int ChannelSlots() const { return std::bit_ceil(static_cast<unsigned>(std::popcount(ChannelMask()))); }
    double SampleRate() const { return Decimating() ? AdcRate() / (words[1] + 1.0) : 4 * AdcRate() / ChannelSlots(); }

    int GainCode(int channel) const { return Half(2, channel) & 0xF; }
    bool DcCoupled(int channel) const { return Half(2, channel) >> 4 & 1; }
    int Attenuator(int channel) const { return Half(2, channel) >> 14; }
    int OffsetCode(int channel) const { return Half(14, channel); }

    /// From the middle of the block.
    int32_t TriggerPositionBytes() const { return static_cast<int32_t>(words[7]); }
    double TriggerDelay() const {
        return Bits36(24) * std::array{1e-9, 2e-9, 2.5e-9, 2.5e-9, 2.5e-9}[ResolutionCode()];
    }
    double Holdoff() const { return words[26] / AdcRate(); }
    /// How long to wait for a trigger: longer after one has come than while running free.
    double AutoTimeout(bool runningFree) const {
        return (runningFree ? words[19] : std::max(words[19], words[27])) * 4e-9;
    }

    int TriggerSource(int input) const { return Bits(8, 3 * input, 3); }
    bool Segmented() const { return Bits(8, 12, 1); }
    int TriggerEngine() const { return Bits(8, 16, 8); }
    bool TriggersOnLogic() const { return !Bits(8, 29, 1); }
    bool Roll() const { return Bits(8, 30, 1); }
    bool RejectsLowFrequencies() const { return Bits(9, 30, 2) == 2; }
    /// This and the levels are 16-bit codes at every resolution.
    int TriggerHysteresis() const { return Half(11, 1); }
    int TriggerLevel(int input) const { return Half(12, input); }
    double TimerTick() const { return std::array{1e-9, 2e-9, 10e-9, 10e-9, 10e-9}[ResolutionCode()]; }
    int LogicReceiverCode(int half) const { return Half(32, half); }
};

}  // namespace sim
