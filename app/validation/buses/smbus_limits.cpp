#include "app/validation/buses/smbus_limits.h"

#include "common/validation/models/ev_smbus_struct.h"

EVSMBUS_EVParam::EVSMBUS_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(
          model,
          {.sections = UsualSections(), .unlisted = LimitPageTraits::Unlisted::NoLimits, .defaultHidesBar = false},
          parent) {
    setObjectName("EVSMBUS_EVParam");
}

EvSpecRows EVSMBUS_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const EVSMBUS_GeneralBlock& general = static_cast<const EVSMBUS_Struct&>(model).general;
    return UpdateSmbusDefaults(general.speedMode, general.version, general.workingVoltage);
}
