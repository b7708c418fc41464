#pragma once

#include "common/pattern/bit_pattern.h"
#include "common/validation/limits/i3c_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

namespace I3cLine {
enum : int { Scl, Sda };
}

/// Whether the first 7E/W of a capture is sent in open drain although headers are optimised.
enum class I3cHeaderOptimization : uint8_t { Off, On, OnFirstOfEachCapture, OnFirstOfFirstCapture };

/// The setting of a limit area; Off in one that has no room for it.
I3cHeaderOptimization I3cHeaderOptimizationOf(const EvLimitArea& area);

constexpr int kMaxLegacyDevices = 8;

/// The image of the general area.
struct EVI3C_GeneralBlock {
    static constexpr int32_t kDevicesStored = 4097;

    /// With the mode's bit rate; `customBps` is that of a customized speed.
    void SetSpeedMode(I3cSpeedMode mode, int64_t customBps = 0);

    int64_t workingVoltage = 1'800'000;  ///< µV
    int64_t bitRate = 0;                 ///< bit/s
    uint8_t reservedFlag = 0;            ///< only bit 0 is the model's
    I3cSpeedMode speedMode = I3cSpeedMode::Sdr;
    uint8_t frameFilter = 0;  ///< kept for the General page, which does not offer it
    uint8_t unused = 0;
    int32_t decodeOptions = 0;
    /// The decoder's settings: little-endian, the device word at 12 (bit 19 for any device, the count in its top
    /// byte), then eight entries of two words, 0x30000 and the address shifted left by 16.
    std::array<uint8_t, 128> decodeConfig{};
};
static_assert(offsetof(EVI3C_GeneralBlock, decodeOptions) == 20 && sizeof(EVI3C_GeneralBlock) == 152);

/// The image of the trigger area: an address pattern, or a common command code sent to 7E/W.
struct EVI3C_TriggerBlock {
    static constexpr uint8_t kAnyCommandCode = 0x01;
    static constexpr uint8_t kOnCommand = 0x02;
    static constexpr uint8_t kBroadcastAddress = 0x7E;

    bool OnCommand() const { return (flags & kOnCommand) != 0; }
    bool AnyCommandCode() const { return (flags & kAnyCommandCode) != 0; }
    /// The 7-bit pattern, without the R/W bit.
    BitPattern Address() const;
    /// An address trigger; a write is not required.
    void SetAddress(const BitPattern& address);
    /// A command trigger on 7E/W, on any code when there is none.
    void SetCommand(std::optional<uint8_t> code);

    uint8_t addressValue = 0;  ///< as on the bus, with the R/W bit 0
    uint8_t addressMask = 0;   ///< bit 0: the R/W bit must be a write
    uint8_t commandCode = 0;
    uint8_t flags = kAnyCommandCode;
};
static_assert(sizeof(EVI3C_TriggerBlock) == 4);

class EVI3C_Struct final : public VirtualEVStruct {
public:
    EVI3C_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.bitRate; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    bool IsMixedBus() const { return HasOption(I3cBusOptions::kMixedBus); }
    bool IsFastModePlus() const { return HasOption(I3cBusOptions::kFastModePlus); }
    bool HasOption(uint8_t option) const { return (limits[I3cBusOptions::kOffset] & option) != 0; }
    void SetOption(uint8_t option, bool on);
    I3cHeaderOptimization HeaderOptimization() const;
    void SetHeaderOptimization(I3cHeaderOptimization option);
    I3cBus Bus() const;

    /// SDA's levels; without rows of their own those of SCL.
    bool HasSdaRows() { return Limits().HasOwnRows(EvGroup::Voltage, I3cVoltage::LowSda); }
    void EnsureSdaRows() { Limits().EnsureOwnRows(EvGroup::Voltage, I3cVoltage::LowSda); }
    void ClearSdaRows() { Limits().DropOwnRows(EvGroup::Voltage, I3cVoltage::LowSda); }
    /// A level by its row of `I3cVoltage` and its bound, 0 the minimum and 1 the maximum.
    bool IsVoltLimitNone(int row, int bound);
    bool IsVoltLimitEnabled(int row) { return Limits().Get(EvGroup::Voltage, row).enabled; }
    int64_t GetVoltLimit(int row, int bound);
    /// Of SDA's rows only; the first write gives them rows of their own, copied from SCL's.
    void SetVoltLimit(int row, int bound, int64_t value, bool none);
    void SetVoltLimitEnabled(int row, bool enabled);

    /// The legacy I2C devices in their order, without reserved addresses or repeats.
    QList<int> GetLegacyDeviceAddresses() const;
    /// At most `kMaxLegacyDevices`.
    void SetLegacyDeviceAddresses(const QList<int>& addresses);

    EVI3C_GeneralBlock general;
    EVI3C_TriggerBlock trigger;
};

/// The addresses that an I2C device on an I3C bus cannot have.
bool IsReservedI3CAddress(int address);
/// Hexadecimal, with or without a trailing "h", up to 7Fh.
bool ParseI3CAddressText(const QString& text, unsigned& address);
/// "0Ah".
QString FormatHexByte(unsigned value);
