#include "app/validation/buses/i3c_limits.h"

#include "common/validation/models/ev_i3c_struct.h"

namespace {

constexpr int kLegacySection = 1;

QList<LimitPageTraits::Section> I3cSections() {
    using namespace I3cTiming;
    return {{EVI3C_EVParam::tr("Frequency"), "Freq", EvGroup::Frequency},
            {EVI3C_EVParam::tr("Time (When Communicating With I2C Legacy Devices)"), "Time_LegacyI2C", EvGroup::Timing,
             0, kFirstOpenDrain},
            {EVI3C_EVParam::tr("Time (Open Drain)"), "Time_OD", EvGroup::Timing, kFirstOpenDrain,
             kFirstPushPull - kFirstOpenDrain},
            {EVI3C_EVParam::tr("Time (Push-Pull)"), "Time_PP", EvGroup::Timing, kFirstPushPull, Count - kFirstPushPull},
            {EVI3C_EVParam::tr("Voltage"), "Volt", EvGroup::Voltage}};
}

}  // namespace

EVI3C_EVParam::EVI3C_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model, {.sections = I3cSections(), .unlisted = LimitPageTraits::Unlisted::KeepValues}, parent) {
    setObjectName("EVI3C_EVParam");
}

EvSpecRows EVI3C_EVParam::defaultRows(const VirtualEVStruct& model) const {
    EvSpecRows rows = ApplyI3CBusOverrides(static_cast<const EVI3C_Struct&>(model).Bus());
    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    for (int row = 0; row < levels.size(); ++row) {
        levels[row].symbol = I3CVoltageRowSymbol(levels[row], row);
    }
    return rows;
}

bool EVI3C_EVParam::ShowsSection(int section, const VirtualEVStruct& model) const {
    return section != kLegacySection || static_cast<const EVI3C_Struct&>(model).IsMixedBus();
}
