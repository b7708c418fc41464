#pragma once

#include <string>

#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/vrtable/vr_table.h"

namespace svi3 {

enum class Quantity { OutputCurrent, InputCurrent, InputVoltage, SystemPower };

/// The values that the codes 0 and 1024 stand for, in amperes, volts or watts, and the decimals to show.
struct TelemetryScale {
    double low;
    double high;
    int digits;
};

/// The scale that a regulator is set to, the custom one included.
TelemetryScale ScaleOf(Quantity quantity, Revision revision, const VRTableEntry& regulator);

/// "A", "V" or "W".
const char* UnitOf(Quantity quantity);

/// How the settings dialog names a scale code.
std::string ScaleName(Quantity quantity, Revision revision, int32_t code);

}  // namespace svi3
