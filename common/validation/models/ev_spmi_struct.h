#pragma once

#include "common/validation/limits/spmi_limits.h"
#include "common/validation/models/ev_rffe_struct.h"

enum class SpmiVersion : uint8_t { V1_0, V2_0 };
enum class SpmiFilterType : uint8_t { SlaveAddress, RegisterAddress };

/// The image of the general area.
struct EVSPMI_GeneralBlock {
    static constexpr uint32_t kFilterMarker = 0x5341'4631;  ///< "1FAS": the fields behind it count
    static constexpr uint8_t kTestsClock = 0x1;
    static constexpr uint8_t kTestsData = 0x2;
    static constexpr uint8_t kTestsBoth = kTestsClock | kTestsData;

    bool HasMarker() const { return marker == kFilterMarker; }
    /// Off, for slave 0, testing both lines, unless the marker is there.
    bool FilterOn() const { return HasMarker() && filterEnabled != 0; }
    /// Both lines for none.
    uint8_t TestedLines() const;
    /// Replaces what is out of range, and gives a record without the marker its meaning.
    void Normalise();

    int64_t workingVoltage = 1'800'000;  ///< µV
    SpmiVersion version = SpmiVersion::V2_0;
    uint8_t filterEnabled = 0;
    uint16_t filterValue = 0;  ///< a slave address or a register address
    uint32_t marker = kFilterMarker;
    SpmiFilterType filterType = SpmiFilterType::SlaveAddress;
    uint8_t testSignals = kTestsBoth;
    std::array<uint8_t, 6> unused{};
};
static_assert(sizeof(EVSPMI_GeneralBlock) == 24 && offsetof(EVSPMI_GeneralBlock, marker) == 12 &&
              offsetof(EVSPMI_GeneralBlock, testSignals) == 17);

class EVSPMI_Struct final : public VirtualEVStruct {
public:
    EVSPMI_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return DeviceType() == SpmiDeviceType::LowSpeed ? 15'000'000 : 26'000'000; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    SpmiDeviceType DeviceType() const;
    void SetDeviceType(SpmiDeviceType type);

    EVSPMI_GeneralBlock general;
    TriggerArea trigger{};
};
