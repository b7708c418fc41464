#pragma once

#include "sim/fpga_image.h"
#include "sim/logic_probe.h"
#include "sim/registers.h"
#include "sim/scenario.h"

namespace sim {

/// From the probe tip of one channel to its ADC. Codes here are real numbers on a 16-bit scale.
struct AnalogPath {
    static constexpr double kMidCode = 0x8000;

    const Waveform* signal;
    double codeAtZeroVolts;
    double codesPerVolt;

    double VoltsAt(double code) const { return (code - codeAtZeroVolts) / codesPerVolt; }
};

/// Everything that decides what the unit sees of its inputs.
struct SignalChain {
    std::shared_ptr<const UnitSpec> spec;
    FpgaImage image;
    Registers registers;
    LogicProbe probe;
    double celsius = 40;  ///< of the board, in the steps that the status reports
    /// What the generator gives at each input, in place of the scenario's signal at the probe's tip; empty where no
    /// generator is cabled.
    std::array<std::optional<Waveform>, kAnalogInputs> driven;

    // The registers can only select what the image offers.
    bool IsWide() const { return image.IsWide(); }
    int AdcBits() const { return IsWide() ? std::max(registers.AdcBits(), 12) : 8; }
    bool HasLogic() const { return image.HasLogic() && registers.LogicOn(); }
    bool Rolls() const { return image.Rolls() && registers.Roll(); }

    AnalogPath Analog(int channel) const;
    /// Null for an input that always reads low.
    const Waveform* LogicSignal(int input) const;
    double LogicThreshold(int input) const { return probe.thresholdVolts[input / 8]; }
};

}  // namespace sim
