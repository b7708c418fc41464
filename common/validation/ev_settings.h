#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include <QByteArray>

#include "common/validation/ev_protocol.h"

struct TaggedRecord;

enum class EvProbeType : uint8_t { Times10, Direct };

/// One signal line of the bus and the input that carries it.
struct EvPatternEntry {
    /// The 14-byte big-endian form.
    QByteArray Save() const;
    /// Fields that a short form lacks become zero.
    void Load(const QByteArray& form);

    bool operator==(const EvPatternEntry&) const = default;

    int16_t sourceIndex = -1;  ///< input, from 0; -1 is none
    EvProbeType probeType = EvProbeType::Times10;
    uint8_t probeFactor = 10;  ///< 10 for the x10 probe, 0 for a direct input
    uint8_t auxFlag = 0;
    int64_t level = 1'600'000;  ///< threshold in µV
    uint8_t levelPercent = 50;
};

/// How a bus is captured; the same fields for every protocol.
struct EvCommonSettings {
    int32_t EffectiveClockCount() const { return autoCaptureLength != 0 ? autoClockCount : clockCount; }

    bool operator==(const EvCommonSettings&) const = default;

    uint8_t autoCaptureLength = 1;  ///< the capture covers `autoClockCount` bus clocks, else `clockCount`
    int32_t autoClockCount = 500;
    int32_t clockCount = 500;
    int64_t clockPeriod = 2000;        ///< ps
    int64_t auxValueA = 100'000;       ///< only carried along
    int64_t sampleRate = 500'000'000;  ///< samples a second
    int32_t vScaleMinDivs = 3;         ///< the working voltage spans at least this many divisions
    int32_t vScaleMaxDivs = 7;         ///< and at most this many
    int64_t auxValueB = 1000;          ///< only carried along
    double verticalPosition = 0.0;     ///< divisions
    int32_t triggerPosition = -4;      ///< percent of the capture time
};

/// The whole electrical-validation set-up of one bus. Callers of the automation library rely on its memory layout. The
/// three areas are little-endian images whose layout belongs to the protocol.
struct EV_SETTINGS {
    static constexpr int kChannelItemCount = 128;

    /// The tagged form that projects and the capture log hold. `isDefault` is not stored.
    QByteArray Save() const;
    /// Clears `isDefault`. False, with nothing changed, unless the form is whole.
    [[nodiscard]] bool Load(const QByteArray& form);
    /// Takes the fields that the records hold. False, with nothing changed, when one has a wrong length or channel
    /// items are missing.
    [[nodiscard]] bool Assign(std::span<const TaggedRecord> records);

    bool operator==(const EV_SETTINGS&) const = default;

    uint8_t isDefault = 1;  ///< 0 once the user has confirmed or imported settings
    EvProtocolId protocolId = EvProtocolId::I2c;
    uint32_t lineCount = 2;  ///< the channel items in use
    EvCommonSettings common;
    std::array<EvPatternEntry, kChannelItemCount> channelItems{};
    std::array<uint8_t, 4096> limitArea{};
    std::array<uint8_t, 1024> generalArea{};
    std::array<uint8_t, 2048> triggerArea{};
};

static_assert(std::is_trivially_copyable_v<EV_SETTINGS>);
static_assert(sizeof(EvPatternEntry) == 24 && offsetof(EvPatternEntry, level) == 8);
static_assert(offsetof(EV_SETTINGS, common) == 16 && offsetof(EV_SETTINGS, channelItems) == 88);
static_assert(offsetof(EV_SETTINGS, limitArea) == 3160 && offsetof(EV_SETTINGS, generalArea) == 7256);
static_assert(offsetof(EV_SETTINGS, triggerArea) == 8280 && sizeof(EV_SETTINGS) == 10'328);
