#pragma once

#include <QtGlobal>

/// What `SetParam` sets, with the value that each id takes (an integer unless stated).
///
/// Settings reach a unit with `kCommit` or the next start. The ids marked * answer false although they took effect.
namespace HwParam {

enum : quint32 {
    kSampleRate = 1000,    ///< samples per second; set the resolution first
    kRecordLength = 1001,  ///< points
    kTimeDiv = 1002,       ///< ps; only copied into the frames
    kNoEffect = 1003,
    kAcqMode = 1004,        ///< acquisition mode code of the control panel
    kAdcBits = 1005,        ///< 8, 12, 14, 15 or 16
    kExternalClock = 1006,  ///< * not 0: run from the reference input, as a stack's followers do
    kModeFlags = 1007,      ///< * `HwModeFlag` bits
    kUnitCount = 1008,      ///< *
    kChannelLoad = 1009,    ///< * the most channels that are on in any unit of the stack
    kCommit = 1499,         ///< * no value; loads another FPGA image when the settings need one

    kLogicOn = 1500,          ///< *
    kLogicSampleRate = 1501,  ///< * samples per second; set it after `kSampleRate`, whose bits it shares
    kLogicThreshold0 = 1502,  ///< * µV, inputs 0-7
    kLogicThreshold1 = 1503,  ///< * µV, inputs 8-15
    kLogicPodOption = 1510,   ///< *

    kTrigger = 2000,       ///< * a `const TrigParam*`; set the channels and the coupling first
    kTrigSweep = 2001,     ///< 0 auto, 1 normal, 2 single
    kTrigHoldoff = 2002,   ///< ps
    kHorzPosition = 2003,  ///< ps; set the rate and the record length first
    kTrigCoupling = 2004,  ///< 0 DC, 1 HF reject, 2 LF reject, 3 noise reject

    // For one channel: see `ForChannel`.
    kCoupling = 3000,   ///< 0 DC, 1 AC
    kBandwidth = 3001,  ///< 0 full, 1 100 MHz, 2 20 MHz
    kChannelOn = 3002,
    kVoltDiv = 3003,      ///< µV at the probe tip; set the probe ratio first
    kOffsetDiv = 3004,    ///< divisions, a real number
    kOffsetVolts = 3005,  ///< µV at the input, added to the position of `kOffsetTrim`
    kProbeRatio = 3006,   ///< a real number
    kOffsetTrim = 3007,   ///< position: 8000 is the centre, 2000 a division

    // For one channel of a demo unit.
    kDemoOn = 4000,
    kDemoFunction = 4001,   ///< 0 sine, 1 square, 2 triangle, 3 rising ramp, 4 falling ramp, 5 constant
    kDemoFrequency = 4002,  ///< Hz
    kDemoAmplitude = 4003,  ///< µV, peak
    kDemoOffset = 4004,     ///< µV

    // Services. They run to their end on the caller's thread.
    kFullCalibration = 0x62170000,            ///< a `GeneratorCallback`, or none for a generator on VISA
    kThresholdSweep = 0x62170001,             ///< * no value
    kRezeroCalibration = 0x62170003,          ///< an abort flag
    kRestoreFactoryCalibration = 0x62170004,  ///< no value; copies the EEPROM's tables to the calibration file
    kLaneCalibration = 0x62170005,            ///< an abort flag
    kStackPosition = 0x62170010,              ///< 0 for the first unit
    kStackCheck = 0x62173000,                 ///< only for `OsqHwCtrl::SetParamEx`
    kLogicClockDebug = 0x62177020,            ///< not 0: load the clock-debug image
    kMemoryTest = 0x62177021,                 ///< no value; true when the sample memory passed
    kStoredBlockTiming = 0x62177040,          ///< a `WAVE_DATA*` whose buffer holds one segment with its trailer
};

/// The id of a per-channel parameter. `channel` may count through the whole stack: a unit takes it modulo 4.
constexpr quint32 ForChannel(quint32 id, int channel) {
    return id + (static_cast<quint32>(channel) << 16);
}

}  // namespace HwParam

/// Bits of `HwParam::kModeFlags`; the control panel's `flags` has them in the same places.
namespace HwModeFlag {

enum : quint32 {
    kExternalClock = 0x1,
    kRoll = 0x2,
    kAlternate = 0x100,
    kSegmented = kRoll | kAlternate,
    kHighUpdateRate = 0x400,
};

}  // namespace HwModeFlag

/// What `GetParam` tells. Sizes and layouts are those of the settings last sent to the unit.
namespace HwQuery {

enum : quint32 {
    kBufferBytes = 1,  ///< room that one fetch needs
    kReserved = 2,     ///< always 0
    kAnalogChannelCount = 3,
    kLogicChannelCount = 4,
    kAnalogShareBits = 5,  ///< acquisition memory of one analog channel
    kLogicShareBits = 6,   ///< acquisition memory of one logic channel
    kDataType = 7,
    kAnalogChannelMask = 8,
    kLogicChannelMask = 9,
    kBlockBytes = 10,         ///< one block or segment with its trailer; one slice of a roll stream
    kBitsPerSampleTime = 11,  ///< of all channels together in a roll stream
    kEffectiveSampleRate = 12,
    kFpgaTemperature = 4096,   ///< hundredths of a degree Celsius
    kBoardTemperature = 4097,  ///< hundredths of a degree Celsius
    kMemoryBits = 4098,
    kCalibrationError = 4099,  ///< 0 or `HwError::kBadCalibration`
    kModelCode = 4100,
    kExternalClockPresent = 4101,
    kSeriesLevel = 0x3060,   ///< see `DeviceModel::seriesLevel`
    kProbeType = 0x3070,     ///< -1 until a logic probe has been identified
    kPendingCount = 0x99F9,  ///< at the last status poll: words of a roll stream, or segments
};

}  // namespace HwQuery

/// What `GetData` delivers, with the record that each id fills. The ids marked * answer false although they did.
namespace HwData {

enum : quint32 {
    kAdcModes = 4096,           ///< `QList<AdcModeEntry>`
    kChannelScales = 4097,      ///< `UnitScales`
    kVoltmeter = 4352,          ///< `VoltmeterResult`
    kDevInfo = 4368,            ///< * `_DEV_INFO`
    kProbeText = 4369,          ///< * `QString`
    kFeatureTable = 0x6948237,  ///< `QByteArray`, for `ParseTrigFeatureTable`
    kStackCheck = 0x62173005,   ///< `StackCheckStatus`; only through the facade, by USB index
};

}  // namespace HwData

/// What `GetStatus` answers.
namespace HwStatus {

enum : int {
    kNoUnit = -1,
    kIdle = 0,
    kWaitingForTrigger = 1,
    kTriggered = 2,
    kPreTrigger = 3,
    kFrameReady = 4,
    kLost = 255,

    // In roll mode: the number of 2 MiB slices that wait to be fetched, and two flags.
    kRollSliceMask = 0xFFFF,
    kRollBacklog = 0x10000,  ///< more than 10 MiB wait
    kRollEnded = 0x20000,
};

}  // namespace HwStatus

namespace HwError {

enum : int {
    kNone = 0,
    kBadUnitIndex = 1,
    kChannelMismatch = 1005,  ///< the unit acquired other channels than it was told to
    kBadCalibration = 4135,
};

}  // namespace HwError
