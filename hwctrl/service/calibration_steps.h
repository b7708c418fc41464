#pragma once

#include <optional>
#include <vector>

#include "hwctrl/calibration/cal_table.h"
#include "hwctrl/driver/rv7k_hw.h"

class DcSource;

// The measurements from which the calibration procedures are made. Each owns the unit while it runs and leaves its
// settings changed; the procedure restores them.

/// One way of sharing the ADCs: how many channels are on, at which rate.
struct SamplingConfig {
    Grouping grouping;
    qint64 rate;
};

std::array<SamplingConfig, 3> ConfigsOf(Resolution resolution);

/// The channels that are on while `input` is measured in a grouping: alone, with its neighbour, or all four.
unsigned ChannelSet(Grouping grouping, int input);
void SwitchOn(RV7K_HW& unit, unsigned channels);
void SetOffsetCodes(RV7K_HW& unit, quint32 code);
/// Every input at that volt/div step, whatever its probe.
void SetVoltDivStep(RV7K_HW& unit, int step);
/// The code of 0 V at the unit's resolution.
double MidCode(RV7K_HW& unit);

/// Starts, takes that many blocks and pauses after each. False when one did not come.
bool Discard(RV7K_HW& unit, std::vector<uint8_t>& buffer, int blocks);

/// The mean of the middle two of four block means of `channel`, less `mid`, in ADC codes; not a number when the unit
/// stopped delivering blocks.
double MeanDeviation(RV7K_HW& unit, int channel, double mid);

/// The offset code that centres `input`'s trace, found by halving steps from `firstStep` on, with its deviation in
/// codes. All four offset codes move together. Nothing when the unit stopped delivering blocks.
struct Centre {
    quint32 code;
    double deviation;
};
std::optional<Centre> FindCentre(RV7K_HW& unit, int input, int firstStep, std::vector<uint8_t>& buffer);

enum class ZeroMode {
    Rezero,       ///< nothing at the inputs, anywhere in the DAC's range
    AtZeroVolts,  ///< the generator gives 0 V, and the zero lies near the DAC's middle
    OutputsOff,   ///< the same with the generator's outputs off
};

/// Finds each entry's offset zero code in the table of the unit's resolution, reading the abort flag between volt/div
/// steps. False when aborted or when the unit stopped delivering blocks.
bool ZeroSearch(RV7K_HW& unit, CalTable& table, DcSource* source, ZeroMode mode, const AbortFlag* abort);

/// Finds each entry's offset slope from the codes that centre a known level and its opposite. With `scratch` the
/// table is left as it was. False when the level does not move the trace, as without a generator.
bool SlopeCal(RV7K_HW& unit, CalTable& table, DcSource& source, bool scratch);

/// Finds each entry's gain by moving the trace four divisions up and down with the offset DAC, at 0 V. The entry's
/// temperatures move on by one measurement. False when an input does not follow the offset.
bool GainCal(RV7K_HW& unit, CalTable& table, DcSource& source);

/// Measures the lanes of the interleaved 8-bit ADC on the internal reference into the first table's rows at the
/// board's temperature. With `gated` only when that lies in another bin than the last calibration's. At other
/// resolutions it shares the first table's lanes with the others.
bool LaneCal(RV7K_HW& unit, CalTables& tables, DcSource* source, bool gated);
