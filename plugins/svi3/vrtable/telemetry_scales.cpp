#include "plugins/svi3/vrtable/telemetry_scales.h"

namespace svi3 {
namespace {

constexpr int kCustomDigits = 8;

/// For the scale codes 1 to 7.
using ScaleTable = TelemetryScale[kScaleCodeCount - 1];

// clang-format off
constexpr ScaleTable kOutput    = {{0, 32, 5}, {0, 64, 4}, {0, 128, 3}, {0, 256, 2}, {0, 512, 1}, {0, 1024, 0}, {0, 2048, 0}};
constexpr ScaleTable kOutput320 = {{0, 16, 6}, {0, 32, 5}, {0, 64, 4}, {0, 128, 3}, {0, 256, 2}, {0, 512, 1}, {0, 2048, 0}};
constexpr ScaleTable kInput     = {{0, 4, 8}, {0, 8, 7}, {0, 16, 6}, {0, 32, 5}, {0, 64, 4}, {0, 128, 3}, {0, 256, 2}};
constexpr ScaleTable kInput320  = {{0, 2, 8}, {0, 4, 8}, {0, 8, 7}, {0, 16, 6}, {0, 32, 5}, {0, 64, 4}, {0, 256, 2}};
constexpr ScaleTable kVolts     = {{0, 0, 8}, {0, 32, 5}, {32, 64, 5}, {64, 128, 5}, {128, 256, 5}, {256, 512, 5}, {512, 1024, 5}};
// clang-format on
constexpr TelemetryScale kFirstVolts320 = {0, 16, 6};

TelemetryScale FixedScale(Quantity quantity, Revision revision, int32_t code) {
    const bool is320 = revision == Revision::Three20;
    switch (quantity) {
    case Quantity::InputCurrent: return (is320 ? kInput320 : kInput)[code - 1];
    case Quantity::InputVoltage: return is320 && code == 1 ? kFirstVolts320 : kVolts[code - 1];
    default: return (is320 ? kOutput320 : kOutput)[code - 1];
    }
}

}  // namespace

TelemetryScale ScaleOf(Quantity quantity, Revision revision, const VRTableEntry& regulator) {
    const auto scale = [&](int32_t code, double customLow, double customHigh) {
        return code == kCustomScale ? TelemetryScale{customLow, customHigh, kCustomDigits}
                                    : FixedScale(quantity, revision, code);
    };
    switch (quantity) {
    case Quantity::OutputCurrent: return scale(regulator.outputCurrentScale, 0, regulator.outputCurrentAmperes);
    case Quantity::InputCurrent: return scale(regulator.inputCurrentScale, 0, regulator.inputCurrentAmperes);
    case Quantity::InputVoltage:
        return scale(regulator.inputVoltageScale, regulator.inputMinimumVolts, regulator.inputMaximumVolts);
    case Quantity::SystemPower: break;
    }
    return scale(regulator.systemPowerScale, 0, regulator.systemPowerWatts);
}

const char* UnitOf(Quantity quantity) {
    return quantity == Quantity::SystemPower ? "W" : quantity == Quantity::InputVoltage ? "V" : "A";
}

std::string ScaleName(Quantity quantity, Revision revision, int32_t code) {
    if (code == kCustomScale)
        return quantity == Quantity::OutputCurrent && revision == Revision::Two ? "Csutom Scale" : "Custom Scale";
    if (revision == Revision::One)
        return "Scale " + std::to_string(code);
    return std::to_string(int(FixedScale(quantity, revision, code).high)) + UnitOf(quantity);
}

}  // namespace svi3
