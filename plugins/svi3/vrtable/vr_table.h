#pragma once

#include <array>
#include <cstdint>

namespace svi3 {

enum class VrType : uint32_t {
    Type1,  ///< multi-phase step-down
    Type2,  ///< point of load; in revision 3.20 the miscellaneous rail
};

inline constexpr int32_t kCustomScale = 0;
inline constexpr int32_t kScaleCodeCount = 8;

/// What the bus does not tell about one regulator. The file holds this image; the initial values are the factory's.
struct VRTableEntry {
    VrType type = VrType::Type1;
    // Scale codes, from kCustomScale to 7.
    int32_t outputCurrentScale = 1;
    int32_t inputCurrentScale = 1;
    int32_t inputVoltageScale = 2;
    int32_t systemPowerScale = 1;
    int32_t padding = 0;
    // The custom scales.
    double outputCurrentAmperes = 32;
    double inputCurrentAmperes = 4;
    double inputMinimumVolts = 0;
    double inputMaximumVolts = 32;
    double systemPowerWatts = 32;

    bool operator==(const VRTableEntry&) const = default;
};
static_assert(sizeof(VRTableEntry) == 64);

struct VRTable {
    static constexpr size_t kRegulators = 6;

    /// Of the addresses 1 to 6.
    std::array<VRTableEntry, kRegulators> entries;

    /// Factory values for any other address.
    VRTableEntry ForAddress(uint32_t address) const {
        return address >= 1 && address <= kRegulators ? entries[address - 1] : VRTableEntry{};
    }

    bool operator==(const VRTable&) const = default;
};

}  // namespace svi3
