#pragma once

#include <array>
#include <atomic>
#include <variant>

#include <QByteArray>
#include <QString>

#include "common/frame/wave_data.h"
#include "common/panel/device_tables.h"

class TrigParam;

inline constexpr int kChannelsPerUnit = 4;

/// One unit that a scan found.
struct _DEV_INFO {
    static constexpr int kOscilloscope = 9;
    static constexpr int kUsb3 = 3;

    int deviceType = 0;  ///< `kOscilloscope`
    int modelCode = 0;
    QString serial;   ///< names the unit to `OpenDevices`; "Demo 1" for the demo unit
    int usbType = 0;  ///< `kUsb3` on a USB 3 port, 0 for the demo unit
};

/// A reading of a unit's voltmeter and frequency counter, at the probe tip.
///
/// The caller sets `channel`. A newly chosen channel takes two queries to select and enable it, and in a running
/// acquisition a start after each; readings come from the third query on.
struct VoltmeterResult {
    static constexpr int kOff = -1;

    qint32 stackPosition = 0;
    qint32 channel = kOff;  ///< of the unit, 0 to 3
    double acRmsVolts = 0;
    double rmsVolts = 0;
    double frequencyHz = 0;
    double meanVolts = 0;
    qint64 maximumUv = 0;
    qint64 minimumUv = 0;
    bool valid = false;
    bool frequencyValid = false;
};

/// What a unit reports while it runs the cable-check image.
struct StackCheckStatus {
    /// A unit that was given the value v sends v plus these on its outputs.
    static constexpr quint32 kReferencePattern = 0x41424344;
    static constexpr quint32 kTriggerPattern = 0x45464748;

    quint32 reserved = 0;
    quint32 running = 0;      ///< not 0 once the image runs
    quint32 referenceIn = 0;  ///< the pattern on REF-IN, 0 for none
    quint32 triggerIn = 0;    ///< the pattern on TRIG-IN, 0 for none
    std::array<quint32, 4> unused{};
};
static_assert(sizeof(StackCheckStatus) == 32);

using UnitScales = std::array<CH_SCALE, kChannelsPerUnit>;

/// Set by another thread to end a long service.
using AbortFlag = std::atomic<bool>;
/// Grows from where it stands by 1 over the fetch of each unit; read by another thread.
using FetchProgress = std::atomic<double>;

/// Drives the two outputs of the function generator of a full calibration: (target, command, 0, 0, value). Target 0
/// or 1 is an output, 2 a progress report. Command 6 sets a DC level, 7 switches the output off; command 0 to target 2
/// reports the board's temperature. Levels and temperatures are doubles in volts and °C, passed as their bit patterns.
using GeneratorCallback = void (*)(qint64 target, qint64 command, qint64, qint64, qint64 value);

/// The value of a `HwParam`. Integers and bools convert to it as they are. A value of the wrong kind is refused.
using HwValue =
    std::variant<std::monostate, qint64, double, const TrigParam*, WAVE_DATA*, const AbortFlag*, GeneratorCallback>;

/// The record that a `HwData` query fills. A null pointer or a record of the wrong kind is refused.
using HwRecord = std::variant<QList<AdcModeEntry>*, UnitScales*, VoltmeterResult*, _DEV_INFO*, QString*, QByteArray*,
                              StackCheckStatus*>;
