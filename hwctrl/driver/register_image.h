#pragma once

#include <array>

#include <QByteArray>

/// A run of bits in the register image. It may reach into the next word.
struct RegField {
    int word;
    int shift;
    int bits;
};

/// The FPGA's settings registers.
namespace Reg {

inline constexpr RegField kVoltmeterOn{0, 2, 1};
inline constexpr RegField kExternalClock{0, 4, 1};
inline constexpr RegField kCalibrationReference{0, 5, 1};  ///< the inputs see the internal reference
inline constexpr RegField kForceOneChannel{0, 8, 1};
inline constexpr RegField kForceAllChannels{0, 9, 1};
inline constexpr RegField kWaitForTrigger{0, 10, 1};     ///< clear: the unit triggers by itself after a while
inline constexpr RegField kLogicRateExponent{0, 11, 2};  ///< each step doubles the logic rate and halves its channels
inline constexpr RegField kLogicOn{0, 13, 1};
inline constexpr RegField kExternalStart{0, 15, 1};
inline constexpr RegField kDepthExponent{0, 16, 5};  ///< a block holds 2^32 >> this many bits
inline constexpr RegField kResolution{0, 21, 3};
inline constexpr RegField kVoltmeterChannel{0, 24, 2};
inline constexpr RegField kDecimating{0, 26, 1};  ///< the rate does not exceed that of one ADC
inline constexpr RegField kChannelMask{0, 28, 4};
inline constexpr RegField kDecimation{1, 0, 32};  ///< ADC rate / sample rate - 1
inline constexpr RegField kLaneTrim{4, 0, 64};

inline constexpr RegField kVideoOn{6, 0, 1};
inline constexpr RegField kVideoSource{6, 1, 2};
inline constexpr RegField kVideoSyncOn{6, 3, 2};
inline constexpr RegField kVideoTriggerOn{6, 5, 3};
inline constexpr RegField kVideoControl{6, 0, 8};  ///< the four fields above together
inline constexpr RegField kVideoLine{6, 16, 13};

inline constexpr RegField kTriggerPosition{7, 0, 32};  ///< signed, from the middle of the block, in bytes
inline constexpr RegField kTriggerSources{8, 0, 12};   ///< the four `TriggerSource` fields together
inline constexpr RegField kSegmented{8, 12, 1};
inline constexpr RegField kLogicOff{8, 14, 1};
inline constexpr RegField kTriggerEngine{8, 16, 8};
inline constexpr RegField kPeakDetect{8, 24, 4};
inline constexpr RegField kLogicPodOption{8, 28, 1};
inline constexpr RegField kAnalogTrigger{8, 29, 1};  ///< clear: the trigger looks at the logic probe
inline constexpr RegField kRoll{8, 30, 1};
inline constexpr RegField kStreaming{8, 31, 1};
inline constexpr RegField kTriggerFilter{9, 30, 2};
inline constexpr RegField kTriggerZeroLevel{11, 0, 16};  ///< the level code of 0 V, from mid-scale
inline constexpr RegField kTriggerHysteresis{11, 16, 16};

// What the standard trigger engine looks for. Each two-bit field selects rising or positive with its lower bit and
// falling or negative with its upper one.
inline constexpr RegField kTriggerCondition{16, 0, 32};
inline constexpr RegField kEdge{16, 0, 2};
inline constexpr RegField kPattern{16, 3, 1};
inline constexpr RegField kDelayedBEdge{16, 4, 2};
inline constexpr RegField kWidth{16, 6, 2};
inline constexpr RegField kTimeout{16, 8, 2};
inline constexpr RegField kRunt{16, 10, 2};
inline constexpr RegField kTransition{16, 12, 2};
inline constexpr RegField kSetupHoldClock{16, 14, 2};
inline constexpr RegField kSetupHoldData{16, 16, 2};
inline constexpr RegField kCountedBEdge{16, 20, 2};
inline constexpr RegField kWindow{16, 22, 1};
inline constexpr RegField kTimeComparison{16, 24, 2};  ///< 0 shorter, 1 longer, 2 within, 3 outside the bounds
inline constexpr RegField kExternalSource{16, 31, 1};
inline constexpr RegField kAEdgeFalling{17, 0, 4};
inline constexpr RegField kEventCount{18, 0, 24};
inline constexpr RegField kLowerBound{20, 0, 36};  ///< timer ticks
inline constexpr RegField kUpperBound{22, 0, 36};  ///< timer ticks

inline constexpr RegField kAutoWindow{19, 0, 32};    ///< clocks to wait for a trigger while running free
inline constexpr RegField kTriggerDelay{24, 0, 36};  ///< the part of the position that lies beyond the record
inline constexpr RegField kHoldoff{26, 0, 32};       ///< ADC clocks
inline constexpr RegField kAutoTimeout{27, 0, 32};   ///< clocks to wait before running free
inline constexpr RegField kLogicGroupsOn{29, 0, 4};
inline constexpr RegField kLogicMapLow{30, 0, 32};  ///< a nibble for each logic channel: the input that feeds it
inline constexpr RegField kLogicMapHigh{31, 0, 32};
inline constexpr RegField kLogicThresholdCodes{32, 0, 32};  ///< the unit's own receivers, 16 bits for each half
inline constexpr RegField kLogicDecimation{33, 0, 32};
inline constexpr int kFirstUnitWord = 34;

/// Bits of one of four 16-bit values that share two words.
constexpr RegField InHalfWord(int firstWord, int index, int shift, int bits) {
    return {firstWord + index / 2, index % 2 * 16 + shift, bits};
}

constexpr RegField ChannelOn(int channel) {
    return {0, 28 + channel, 1};
}
constexpr RegField GainCode(int channel) {
    return InHalfWord(2, channel, 0, 4);
}
constexpr RegField DcCoupled(int channel) {
    return InHalfWord(2, channel, 4, 1);
}
constexpr RegField Limit20MHz(int channel) {
    return InHalfWord(2, channel, 5, 1);
}
constexpr RegField Limit100MHz(int channel) {
    return InHalfWord(2, channel, 6, 1);
}
constexpr RegField Attenuator(int channel) {
    return InHalfWord(2, channel, 14, 2);
}
constexpr RegField OffsetCode(int channel) {
    return InHalfWord(14, channel, 0, 16);
}
/// The channel that one of the trigger's four inputs reads, or `kExternalChannel`.
constexpr RegField TriggerSource(int input) {
    return {8, 3 * input, 3};
}
/// A 16-bit code whatever the resolution.
constexpr RegField TriggerLevel(int input) {
    return InHalfWord(12, input, 0, 16);
}

inline constexpr int kTriggerInputs = 4;
inline constexpr int kExternalChannel = 4;
inline constexpr quint32 kAllChannels = 0xF;
inline constexpr quint32 kMidScale = 0x8000;
inline constexpr quint32 kNormalHysteresis = 768;

/// Values of `kTriggerFilter`.
enum TriggerFilter { kNoFilter, kRejectHighFrequencies, kRejectLowFrequencies };

}  // namespace Reg

/// The values of `Reg::kResolution`.
enum class Resolution { Bits8, Bits12, Bits14, Bits15, Bits16 };

struct ResolutionTraits {
    int bits;
    qint64 adcRate;   ///< samples per second of one ADC
    int timerTickNs;  ///< of the trigger's time bounds
    int delayTickPs;  ///< of `Reg::kTriggerDelay`
    int calibrationTable;
};

inline constexpr std::array<ResolutionTraits, 5> kResolutions{{
    {8, 250'000'000, 1, 1000, 0},
    {12, 125'000'000, 2, 2000, 1},
    {14, 100'000'000, 10, 2500, 2},
    {15, 100'000'000, 10, 2500, 2},
    {16, 100'000'000, 10, 2500, 2},
}};

/// The settings of a unit as the FPGA takes them.
struct RegisterImage {
    static constexpr int kWordCount = 48;

    std::array<quint32, kWordCount> words{};
    /// The program of a pattern or protocol trigger engine.
    QByteArray controlBlock;

    /// Four channels at 8 bits and 1 V/div, and a rising edge at mid-scale.
    static RegisterImage Initial();

    quint64 Get(RegField field) const;
    /// Stores the low bits of `value`.
    void Set(RegField field, quint64 value);
    bool IsSet(RegField field) const { return Get(field) != 0; }
    void SetAllBits(RegField field) { Set(field, ~quint64{0}); }

    Resolution GetResolution() const { return static_cast<Resolution>(Get(Reg::kResolution)); }
    const ResolutionTraits& Traits() const { return kResolutions.at(Get(Reg::kResolution)); }
    /// Above 8 bits a sample takes 16, left-justified.
    bool IsWide() const { return GetResolution() != Resolution::Bits8; }
    /// The number of sample codes.
    int CodeCount() const { return IsWide() ? 65536 : 256; }
    unsigned ChannelMask() const { return static_cast<unsigned>(Get(Reg::kChannelMask)); }

    bool operator==(const RegisterImage&) const = default;
};
