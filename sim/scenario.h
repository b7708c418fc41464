#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QString>

#include "sim/waveform.h"

namespace sim {

inline constexpr int kAnalogInputs = 4;
inline constexpr int kLogicInputs = 16;
inline constexpr double kHottestCelsius = 50;

/// Ways in which a unit can be broken; README.md describes them.
enum class Fault {
    EepromRefused,
    EepromDamaged,
    BadGain,
    ImageLoadFails,
    NeverReady,
    RegisterWriteFails,
    ShortRead,
    WrongChannels,
    NoEndTag,
    MemoryCalibrationFails,
    MemoryQcFails,
    OverFreqQcFails,
    FastClockCalibrationFails,
};

struct Input {
    Waveform signal;  ///< at the probe's tip
    double probeRatio = 10;
};

/// One unit of a scenario; README.md describes the fields.
struct UnitSpec {
    QString serial;
    int model = 504;
    int usbType = 3;
    int index = 0;
    bool plugged = true;
    int replugs = 0;

    std::array<Input, kAnalogInputs> inputs;
    std::vector<Waveform> logic;
    Waveform external;
    QString logicProbe;  ///< its model text; empty when there is none
    QString triggerFrom;
    QString referenceFrom;

    double noiseCodes = 0.5;
    double celsius = 40;  ///< of the board at power-up
    double heating = 0;   ///< °C by which the board warms with every thousand blocks read, up to `kHottestCelsius`
    double gainError = 0;
    double zeroDrift = 0;  ///< offset DAC codes by which every true zero has moved from the stored calibration
    double speed = 1;
    bool settlesAtOnce = true;  ///< false lets the driver take it for a real unit, whose parts need time to settle
    bool replay = false;
    bool rollCounter = false;
    qint64 rollBytes = 0;
    std::set<Fault> faults;

    bool Has(Fault fault) const { return faults.contains(fault); }
};

struct Scenario {
    std::vector<std::shared_ptr<const UnitSpec>> units;
    QString logPath;
    /// The unit whose inputs the function generator drives; empty when there is no generator.
    QString generatorTo;
};

/// Nothing, and one line in `error`, when the file or anything in it is wrong.
std::optional<Scenario> ReadScenario(const QString& path, QString& error);

}  // namespace sim
