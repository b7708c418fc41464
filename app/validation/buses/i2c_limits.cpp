#include "app/validation/buses/i2c_limits.h"

#include "common/validation/models/ev_i2c_struct.h"

namespace {

constexpr double kLightLoadPf = 100;
constexpr double kHeavyLoadPf = 400;

/// What stands for "(Target)" in the names of the rows that judge a target's signals.
QString TargetLabel(const EVI2C_GeneralBlock& general) {
    switch (general.analysisTargets) {
    case I2cTargets::AllTargets: return QStringLiteral("(Targets)");
    case I2cTargets::SingleTarget: return QString::asprintf("(0x%02X)", general.targetAddress);
    default: return {};
    }
}

}  // namespace

EVI2C_EVParam::EVI2C_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(
          model,
          {.sections = UsualSections(), .unlisted = LimitPageTraits::Unlisted::NoLimits, .defaultHidesBar = false},
          parent) {
    setObjectName("EVI2C_EVParam");
}

EvSpecRows EVI2C_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const EVI2C_GeneralBlock& general = static_cast<const EVI2C_Struct&>(model).general;
    EvSpecRows rows =
        ApplyI2CBusOverrides({general.speedMode, general.workingVoltage,
                              general.cbSelect == 0 ? kLightLoadPf : kHeavyLoadPf, general.analysisTargets});
    const QString label = TargetLabel(general);
    for (EVSpecRow& row : rows[EvGroup::Timing]) {
        row.symbol.replace("(Target)", label);
        row.description.replace("(Target)", label);
    }
    return rows;
}

// Other targets mean other rows, for which nothing useful is stored.
bool EVI2C_EVParam::ShowsDefaults(const VirtualEVStruct& model) const {
    return model.isDefault || static_cast<const EVI2C_Struct&>(model).targetsChanged;
}
