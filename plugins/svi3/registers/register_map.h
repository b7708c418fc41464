#pragma once

#include <string>
#include <vector>

#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/vrtable/vr_table.h"

namespace svi3 {

/// The voltage of a VID above 0, which means off.
constexpr double VidVolts(VrType type, uint32_t vid) {
    return type == VrType::Type1 ? 0.25 + (vid - 1) * 0.005 : 0.5 + (vid - 1) * 0.01;
}

/// Says in words what the values mean that one regulator sends and receives. A description is a list of lines, the
/// most significant field first, and is empty when the regulator's revision or type has no such register.
struct SVI3RegisterMap {
    using Lines = std::vector<std::string>;

    Revision revision;
    VRTableEntry regulator;

    std::string DescribeVid(uint32_t vid) const;
    Lines DescribePsi(uint32_t psi) const;

    /// Field names are separated by ";".
    std::string RegisterFieldNames(uint32_t offset) const;
    Lines DescribeRegister(uint32_t offset, uint32_t value) const;

    std::string TelemetryFieldNames(uint32_t index) const;
    Lines DescribeTelemetry(uint32_t index, uint32_t value) const;
};

}  // namespace svi3
