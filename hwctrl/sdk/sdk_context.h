#pragma once

#include <array>

#include "common/panel/panel_types.h"
#include "hwctrl/hw_types.h"
#include "hwctrl/sdk/uOsqSDK.h"

struct SdkChannel {
    static constexpr int kCentrePosition = 8000;
    static constexpr int kPositionPerDiv = 2000;

    bool on = false;
    bool acCoupled = false;
    BandwidthLimit bandwidth = BandwidthLimit::Full;  ///< `uOsqSDKCapture` can leave both limits' bits here
    qint64 voltDivUv = 100'000;
    qint64 offsetUv = 0;
    qint32 position = kCentrePosition;
};

/// Each kind reads only some of the fields; the others keep what an earlier setter left.
struct SdkTrigger {
    enum class Kind { Edge, Video, Width, Runt, Pattern };
    static constexpr qint32 kExternalSource = 4;

    Kind kind = Kind::Edge;
    std::array<qint32, 4> source{0, 1, 2, 3};
    std::array<qint64, 4> levelUv{160'000, 160'000, 160'000, 160'000};
    qint32 slope = 0;
    qint32 videoMode = 0;
    qint32 videoLine = 0;
    qint32 pulsePolarity = 0;
    qint32 pulseCondition = 0;
    std::array<qint32, 2> patternValue{};
    qint32 patternQualifier = 0;
    qint64 timePs = 0;
};

/// What the open units can do.
struct SdkCapabilities {
    struct VoltRange {
        qint64 voltDivUv;
        qint64 maxOffsetUv;
        qint64 minOffsetUv;
    };

    int unitCount = 0;
    QList<AdcModeEntry> adcModes;
    QList<VoltRange> voltRanges;
    qint64 memoryBits = 0;
};

/// The settings that the SDK's setters store and its captures send.
struct SdkContext {
    static constexpr int kMaxChannels = 32;

    /// The channels of the open units that have settings.
    int ChannelCount() const { return std::min(capabilities.unitCount * kChannelsPerUnit, kMaxChannels); }
    bool IsChannelOn(int channel) const { return channel < kMaxChannels && channels[channel].on; }
    int ChannelsOnIn(int unit) const;
    bool IsSegmented() const { return segmentCount != 1; }

    /// The first reason why the units cannot capture, or stream, with these settings.
    SdkError CheckCapture() const;
    SdkError CheckRoll() const;

    SdkCapabilities capabilities;
    qint64 sampleRate = 10'000'000;
    qint64 logicSampleRate = 10'000'000;
    qint64 recordLength = 10'000;
    qint32 segmentCount = 1;
    qint32 adcBits = 8;
    qint64 triggerPositionPs = 0;
    qint64 delayPs = 0;
    qint64 holdoffPs = 0;
    qint32 waitMode = OSQ_SDK_WAIT_AUTO;
    qint64 waitValue = 1'000'000;
    qint32 triggerCoupling = 0;
    std::array<SdkChannel, kMaxChannels> channels{{{.on = true}, {.on = true}}};
    SdkTrigger trigger;
};

/// The rate of one converter in samples per second; 0 for a resolution that does not exist.
qint64 MaxSampleRateForBits(qint64 bits);
