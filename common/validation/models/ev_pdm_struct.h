#pragma once

#include "common/validation/limits/pdm_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

/// The lines of PDM, as channel items.
namespace PdmLine {
enum : int { Clock, Data };
}

/// The decimation rates of the audio stream, by their index; the decoder takes the index.
inline constexpr int kPdmDecimationRates[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 1024, 2048};

/// The image of the general area. Its two layout tags stand apart from it: see `UpgradePdmLayout`.
struct EVPDM_GeneralBlock {
    static constexpr uint8_t kRevision = 2;

    bool ThresholdsValid() const;
    /// Each threshold pair that is out of range, or crossed, becomes 20 / 80.
    void NormaliseThresholds();
    PdmBusValues BusValues() const;

    int64_t reserved = 50'000'000;       ///< only carried along
    int64_t workingVoltage = 3'300'000;  ///< µV
    int64_t clockSpeed = 3'072'000;      ///< Hz
    uint8_t decimationIndex = 4;         ///< into `kPdmDecimationRates`
    uint8_t audioKhz = 48;               ///< the audio sample rate
    uint8_t useAudioFrequency = 0;       ///< 1: the audio sample rate gives the decimation, 0: `decimationIndex`
    PdmMode mode = PdmMode::Stereo;
    uint8_t edgeLowPercent = 20;  ///< of the working voltage: where rise and fall times start and end
    uint8_t edgeHighPercent = 80;
    uint8_t referenceLowPercent = 20;  ///< the levels of setup, hold, delays and voltages
    uint8_t referenceHighPercent = 80;
    uint8_t revision = kRevision;
    std::array<uint8_t, 7> unused{};
};
static_assert(offsetof(EVPDM_GeneralBlock, decimationIndex) == 24 && offsetof(EVPDM_GeneralBlock, revision) == 32 &&
              sizeof(EVPDM_GeneralBlock) == 40);

/// Puts the PDM areas of a record into the present layout, and its thresholds right. An older limit area had eight
/// timing rows; it is rebuilt with the four it lacked disabled and without limits, unless the general area shows that
/// the record is of the present layout already. 1 when the limit area was rebuilt, 2 when only its tag was missing,
/// else 0.
int UpgradePdmLayout(EvLimitArea& limits, std::array<uint8_t, 1024>& general);

/// Two lines, CLK and DATA. The default limits follow the general settings: see `PdmDefaultRows`.
class EVPDM_Struct final : public VirtualEVStruct {
public:
    EVPDM_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.clockSpeed; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    EVPDM_GeneralBlock general;
};
