#pragma once

#include "common/validation/limits/smbus_limits.h"
#include "common/validation/models/ev_i2c_struct.h"

enum class SpdMemoryType : uint8_t { Ddr4, Ddr3, Ddr2, Ddr, Sdram };

/// The image of the general area.
struct EVSMBUS_GeneralBlock {
    static constexpr char kVersionMarker = 'S';
    static constexpr int64_t kLowestCustomHz = 100'000;
    static constexpr int64_t kHighestCustomHz = 5'000'000;

    // Bits of `options`; the top three hold the SPD memory type.
    static constexpr uint8_t kPec = 0x02;
    static constexpr uint8_t kMctp = 0x04;
    static constexpr uint8_t kSmartBattery = 0x08;
    static constexpr uint8_t kSpd = 0x10;

    /// With the mode's sample rate and clock; `customHz` is the clock of a customized speed.
    void SetSpeedMode(SmbusSpeedMode mode, int64_t customHz = 0);
    bool HasOption(uint8_t option) const { return (options & option) != 0; }
    void SetOption(uint8_t option, bool on) { options = on ? options | option : options & ~option; }
    SpdMemoryType SpdType() const;
    void SetSpdType(SpdMemoryType type);

    /// Replaces what is out of range, or not allowed by the version. True when that changed the speed mode.
    bool Normalise();

    int64_t modeSampleRate = 50'000'000;
    int64_t workingVoltage = 3'300'000;  ///< µV
    int64_t clockFrequency = 100'000;    ///< Hz
    I2cAddressMode addressMode = I2cAddressMode::Bits7;
    SmbusSpeedMode speedMode = SmbusSpeedMode::Standard;
    uint8_t cbSelect = 0;  ///< the bus capacitance: 0 for 100 pF, 1 for 400 pF
    uint8_t options = 0;
    SmbusVersion version = SmbusVersion::V3_3;  ///< counts only behind its marker
    char versionMarker = kVersionMarker;
    std::array<uint8_t, 2> unused{};
};
static_assert(offsetof(EVSMBUS_GeneralBlock, addressMode) == 24 && offsetof(EVSMBUS_GeneralBlock, versionMarker) == 29);

/// Unless they are custom or the speed is, its limits are made anew from the standard by every load.
class EVSMBUS_Struct final : public VirtualEVStruct {
public:
    EVSMBUS_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.clockFrequency; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    EVSMBUS_GeneralBlock general;
};
