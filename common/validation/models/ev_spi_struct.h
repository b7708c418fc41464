#pragma once

#include "common/pattern/bit_pattern.h"
#include "common/validation/limits/spi_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

/// The lines of SPI, as channel items. A bus with one data line has it on `In` and leaves `Out` unused.
namespace SpiLine {
enum : int { Sclk, Cs, In, Out };
}

/// The image of the general area.
struct EVSPI_GeneralBlock {
    // Bits of `decodeFlags`
    static constexpr uint8_t kCsActiveLow = 0x1;
    static constexpr uint8_t kInFalling = 0x2;
    static constexpr uint8_t kOutFalling = 0x4;
    static constexpr uint8_t kLsbFirst = 0x8;
    /// The bits that the settings own; the others are carried.
    static constexpr uint8_t kDecodeBits = 0xF;

    bool HasFlag(uint8_t flag) const { return (decodeFlags & flag) != 0; }
    void SetFlag(uint8_t flag, bool on) { decodeFlags = on ? decodeFlags | flag : decodeFlags & ~flag; }

    int64_t workingVoltage = 3'300'000;  ///< µV
    int64_t clockSpeed = 10'000'000;     ///< Hz
    SpiType spiType = SpiType::FourWire;
    uint8_t decodeFlags = kCsActiveLow;
    uint8_t wordSize = 8;           ///< bits
    uint8_t dataValidFromSclk = 0;  ///< clocks, 0 to 3
    std::array<uint8_t, 4> unused20{};
    int64_t frameGuardTime = 0;  ///< ps
    uint8_t carried32 = 2;
    // Percentages of the working voltage: the reference levels, then those of rise and fall times
    uint8_t lowPercent = 20;
    uint8_t highPercent = 80;
    uint8_t edgeLowPercent = 20;
    uint8_t edgeHighPercent = 80;
    std::array<uint8_t, 3> unused37{};
};
static_assert(offsetof(EVSPI_GeneralBlock, spiType) == 16 && offsetof(EVSPI_GeneralBlock, frameGuardTime) == 24);
static_assert(offsetof(EVSPI_GeneralBlock, lowPercent) == 33 && sizeof(EVSPI_GeneralBlock) == 40);

/// Which data line the packet trigger watches.
enum class SpiDataPin { In, Out, Dual };

/// The image of the trigger area. In a mask a set bit is compared.
struct EVSPI_TriggerBlock {
    static constexpr int kDataWords = 8;
    static constexpr uint16_t kOffsetBits = 0x0FFF;

    // Bits of `flags`
    static constexpr uint8_t kDualData = 0x1;
    static constexpr uint8_t kDataOut = 0x2;
    static constexpr uint8_t kFixedOffset = 0x4;
    static constexpr uint8_t kOwnBits = 0x7;

    /// Both pin bits read as data out.
    SpiDataPin DataPin() const;
    void SetDataPin(SpiDataPin pin);
    bool HasFixedOffset() const { return (flags & kFixedOffset) != 0; }
    void SetFixedOffset(bool on) { flags = on ? flags | kFixedOffset : flags & ~kFixedOffset; }
    int Offset() const { return offsetWord & kOffsetBits; }
    void SetOffset(int bytes) {
        offsetWord = static_cast<uint16_t>((offsetWord & ~kOffsetBits) | (bytes & kOffsetBits));
    }
    /// `bits` wide; all 'X' beyond 32 bits.
    BitPattern Data(int index, int bits) const;
    void SetData(int index, const BitPattern& word);

    uint8_t flags = 0;
    uint8_t unused1 = 0;
    uint16_t offsetWord = 0;  ///< the low 12 bits: bytes
    uint8_t unused4 = 0;
    uint8_t dataOutputDelay = 0;  ///< ns
    std::array<uint8_t, 2> unused6{};
    std::array<uint32_t, kDataWords> dataValue{};
    std::array<uint32_t, kDataWords> dataMask{};
    uint8_t carried72 = 2;
    std::array<uint8_t, 3> unused73{};
};
static_assert(offsetof(EVSPI_TriggerBlock, dataOutputDelay) == 5 && offsetof(EVSPI_TriggerBlock, dataMask) == 40);
static_assert(offsetof(EVSPI_TriggerBlock, carried72) == 72 && sizeof(EVSPI_TriggerBlock) == 76);

/// 4-wire and 3-wire SPI. The two other wirings can be stored and analysed, but not written as a document.
class EVSPI_Struct final : public VirtualEVStruct {
public:
    EVSPI_Struct();

    /// The limits of the 4-wire table, whatever the type.
    void SetDefaults() override;
    int64_t ClockHz() const override { return general.clockSpeed; }
    bool UsesSecondJsonName() const override { return general.spiType == SpiType::ThreeWire; }
    /// Only the fields and bits that the settings own; the record keeps the rest.
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    /// The flavour follows the document's "protocol".
    EvJsonError ReadJson(JsonValue root) override;
    /// `Protocol` for a type that has no document.
    EvJsonError WriteJson(JsonWriter& root) override;

    EVSPI_GeneralBlock general;
    EVSPI_TriggerBlock trigger;
};

/// The carried byte that follows the limit flag.
constexpr int kSpiLimitCarriedByte = 532;
