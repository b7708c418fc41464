#pragma once

#include "common/pattern/bit_pattern.h"
#include "common/validation/limits/i2s_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

/// The lines of I2S, as channel items.
namespace I2sLine {
enum : int { Sck, Ws, Sd };
}

/// How a frame's words follow the word select.
enum class I2sMode : uint8_t { I2s, LeftJustified, Pcm, Tdm };

/// The image of the general area.
struct EVI2S_GeneralBlock {
    static constexpr int kMaxDataBits = 32;

    // Bits of `formatFlags`
    static constexpr uint8_t kPcmOrTdm = 0x01;
    static constexpr uint8_t kLsbFirst = 0x02;

    int DataBits() const { return dataBitsLess1 + 1; }
    /// Also sets the flag that follows from it.
    void SetMode(I2sMode newMode);
    /// Replaces what is out of range.
    void Normalise();

    int64_t workingVoltage = 3'300'000;     ///< µV
    int64_t dataRate = kI2sStandardRateHz;  ///< the clock, Hz
    I2sMode mode = I2sMode::I2s;
    uint8_t formatFlags = 0;
    uint8_t dataBitsLess1 = 15;
    std::array<uint8_t, 5> unused{};
};
static_assert(offsetof(EVI2S_GeneralBlock, mode) == 16 && sizeof(EVI2S_GeneralBlock) == 24);

enum class I2sTriggerMethod : uint8_t { DataMatch, Rising, Falling, Glitch, Mute, Clip };
/// Which words the trigger looks at. 1 is not used.
enum class I2sAudioChannel : uint8_t { Left = 0, Both = 2, Right = 3 };
enum class I2sCompare : uint8_t { Equal, NotEqual, GreaterThan, LessThan, InRange, OutRange };

/// The image of the trigger area. Words are right-aligned; in a mask a set bit is compared.
struct EVI2S_TriggerBlock {
    I2sTriggerMethod Method() const { return static_cast<I2sTriggerMethod>(condition & 0x07); }
    I2sAudioChannel Channel() const { return static_cast<I2sAudioChannel>(condition >> 3 & 0x03); }
    I2sCompare Compare() const { return static_cast<I2sCompare>(condition >> 5 & 0x07); }
    void SetMethod(I2sTriggerMethod method);
    void SetChannel(I2sAudioChannel channel);
    void SetCompare(I2sCompare compare);
    bool IsRange() const { return Compare() == I2sCompare::InRange || Compare() == I2sCompare::OutRange; }

    /// The lower bound of a range, otherwise the value.
    BitPattern Lower(int dataBits) const;
    BitPattern Upper(int dataBits) const;
    void SetLower(const BitPattern& pattern);
    void SetUpper(const BitPattern& pattern);

    uint8_t condition = 0x10;  ///< method, audio channel and compare method: Data Match, Both, Equal
    std::array<uint8_t, 3> unused{};
    uint32_t value = 0;
    uint32_t mask = 0;
    uint32_t upperValue = 0;
    uint32_t upperMask = 0;
    uint16_t durationLess1 = 0;  ///< frames
    std::array<uint8_t, 2> unused22{};
};
static_assert(offsetof(EVI2S_TriggerBlock, value) == 4 && offsetof(EVI2S_TriggerBlock, durationLess1) == 20 &&
              sizeof(EVI2S_TriggerBlock) == 24);

class EVI2S_Struct final : public VirtualEVStruct {
public:
    EVI2S_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.dataRate; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    EVI2S_GeneralBlock general;
    EVI2S_TriggerBlock trigger;
};
