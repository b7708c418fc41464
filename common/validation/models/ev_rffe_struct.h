#pragma once

#include "common/validation/limits/rffe_limits.h"
#include "common/validation/models/command_trigger.h"
#include "common/validation/models/virtual_ev_struct.h"

/// The lines of RFFE and SPMI, as channel items.
namespace MipiLine {
enum : int { Sclk, Sdata };
}

/// The image of the general area.
struct EVRFFE_GeneralBlock {
    static constexpr uint8_t kSRead = 0x01;

    bool IsSRead() const { return (readOperation & kSRead) != 0; }

    int64_t workingVoltage = 1'800'000;  ///< µV
    uint8_t readOperation = 0;           ///< bit 0: sRead instead of Read
    std::array<uint8_t, 7> unused{};
};
static_assert(sizeof(EVRFFE_GeneralBlock) == 16);

/// The image of the trigger area; `RffeTriggerFormat` reads and writes its patterns.
struct EVRFFE_TriggerBlock {
    static constexpr uint8_t kFixedOffset = 0x01;
    static constexpr int kDataCountShift = 1;

    /// 1 to 8, from bits 1-3 of `flags`.
    int DataCount() const { return (flags >> kDataCountShift & 7) + 1; }

    uint8_t commandCode = 0;
    uint8_t commandMask = 0;
    uint8_t slaveValue = 0;
    uint8_t slaveMask = 0;
    uint8_t upperValue = 0;
    uint8_t upperMask = 0;
    uint8_t lowerValue = 0;
    uint8_t lowerMask = 0;
    std::array<uint8_t, 8> dataValue{};
    std::array<uint8_t, 8> dataMask{};
    uint8_t fixedOffset = 0;
    uint8_t flags = 0;  ///< bit 0 the fixed offset; bits 1-3 the data count less one
};
static_assert(sizeof(EVRFFE_TriggerBlock) == 26 && offsetof(EVRFFE_TriggerBlock, fixedOffset) == 24);

class EVRFFE_Struct final : public VirtualEVStruct {
public:
    static constexpr int64_t kCaptureClockHz = 26'000'000;

    EVRFFE_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return kCaptureClockHz; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    /// In the limit area; a range beyond the last reads as the standard one.
    RffeFrequencyRange Range() const;
    void SetRange(RffeFrequencyRange range) { limits[kRffeRangeOffset] = static_cast<uint8_t>(range); }
    /// Listening at the bus owner master, not at a slave.
    bool IsBom() const { return (limits[kRffeTestPointOffset] & kRffeBomBit) != 0; }
    void SetBom(bool bom);

    EVRFFE_GeneralBlock general;
    TriggerArea trigger{};
};

/// Whether a timing row applies where and how the bus is probed.
bool IsRffeTimingRowInScope(int row, bool bom, bool sRead, RffeFrequencyRange range);
