#pragma once

#include <array>

#include <QString>

namespace sim {

struct Range {
    double voltsPerDiv;
    int gainCode;
    int attenuator;
};

inline constexpr std::array<Range, 12> kRanges{{
    {10, 0, 2},
    {5, 2, 2},
    {2, 5, 2},
    {1, 0, 1},
    {0.5, 2, 1},
    {0.2, 5, 1},
    {0.1, 0, 0},
    {0.05, 2, 0},
    {0.02, 5, 0},
    {0.01, 7, 0},
    {0.005, 10, 0},
    {0.002, 13, 0},
}};

/// The temperature at which `Amplifier::gain` holds, and how much it grows for each degree below.
inline constexpr double kWarmCelsius = 49;
inline constexpr double kGainPerCelsius = 0.001;

/// Which amplifier: every combination has its own small deviations.
struct AmplifierKey {
    int family;  ///< 0 for 8 bits, 1 for 12, 2 for more
    int channel;
    int range;
    int grouping;  ///< 0, 1 or 2 for one, two or four channels sharing the ADCs
};

/// The truth about an input amplifier.
struct Amplifier {
    double gain;         ///< divisions per code: of 8 bits in family 0, else of 16
    double voltsPerDac;  ///< of the offset DAC
    double zeroDac;      ///< the DAC code, with a fraction, that centres 0 V
};

/// Units with the same serial number are alike.
Amplifier AmplifierOf(const QString& serial, AmplifierKey key);

/// A number from -1 to 1 that belongs to the serial number and `salt`.
double Deviation(const QString& serial, unsigned salt);

}  // namespace sim
