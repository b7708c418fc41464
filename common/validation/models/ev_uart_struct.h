#pragma once

#include "common/validation/limits/uart_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

enum class UartParity : uint8_t { None, Odd, Even, Mark, Space };
enum class UartPolarity : uint8_t { IdleHigh, IdleLow };

/// The image of the general area.
struct EVUART_GeneralBlock {
    static constexpr int kDataBitsOffset = 4;  ///< `dataBitsCode` + this = data bits
    // Bits of `decodeFlags`; the others are not the model's.
    static constexpr uint8_t kMsbFirst = 0x01;
    static constexpr uint8_t kInvertBits = 0x02;
    static constexpr uint8_t kAutoBaud = 0x04;
    static constexpr uint8_t kModelFlags = kMsbFirst | kInvertBits | kAutoBaud;

    bool HasFlag(uint8_t flag) const { return (decodeFlags & flag) != 0; }
    void SetFlag(uint8_t flag, bool on) { decodeFlags = on ? decodeFlags | flag : decodeFlags & ~flag; }
    int DataBits() const { return dataBitsCode + kDataBitsOffset; }
    /// Bits from the start of the START bit to the start of the STOP field: every parity but none adds one.
    int BitsBeforeStop() const { return 1 + DataBits() + (parity != UartParity::None ? 1 : 0); }

    int64_t sampleRate = 0;           ///< samples a second
    int64_t highVoltageCopy = 0;      ///< µV, the working voltage: `voltageHigh` once a page or file has set it
    int64_t voltageHigh = 8'000'000;  ///< µV
    int64_t voltageLow = -8'000'000;  ///< µV
    int64_t baudRate = 96'000;        ///< bit/s
    uint8_t dataBitsCode = 4;
    UartPolarity polarity = UartPolarity::IdleHigh;
    UartParity parity = UartParity::None;
    uint8_t stopBits = 0;  ///< index i: 1 + i / 2 stop bits
    uint8_t report32 = 0;  ///< 1: decoded rows of 32 bits, else 16
    uint8_t decodeFlags = 0;
    std::array<uint8_t, 2> unused{};
};
static_assert(offsetof(EVUART_GeneralBlock, dataBitsCode) == 40 && offsetof(EVUART_GeneralBlock, decodeFlags) == 45);

/// One line, "Data". Its limits do not follow the bus: they are the standard's until the user changes them.
class EVUART_Struct final : public VirtualEVStruct {
public:
    /// The capture of a UART spans this many divisions at most, and starts from a level in the middle of the screen.
    static constexpr int32_t kVScaleMaxDivs = 4;
    static constexpr int64_t kAuxValueB = 5'000'000;

    EVUART_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.baudRate; }
    /// Also puts the capture values of a UART over some of the protocol list's.
    void SetCapture(int64_t clockHz) override;
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    EVUART_GeneralBlock general;
};
