#include "app/validation/buses/mipi_limits.h"

#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_spmi_struct.h"

namespace {

/// The levels of a bus that swings from 0 V to its working voltage: low up to a fifth of it, high from four fifths.
void ScaleLevels(QList<EVSpecRow>& levels, int64_t workingUv) {
    const double volts = static_cast<double>(workingUv) / 1e6;
    const auto text = [](double value) { return QString::number(value, 'g', 3) + " V"; };
    levels[0].SetTexts("0 V", text(0.2 * volts));
    levels[1].SetTexts(text(0.8 * volts), text(volts));
}

}  // namespace

EVRFFE_EVParam::EVRFFE_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model,
                {.sections = {{tr("Frequency"), "Freq", EvGroup::Frequency},
                              {tr("Time (Full-Speed Operations)"), "Time_FS", EvGroup::Timing, 0, kRffeFullSpeedRows},
                              {tr("Time (Half-Speed Data Response Operations)"), "Time_HSDR", EvGroup::Timing,
                               kRffeFullSpeedRows},
                              {tr("Voltage"), "Volt", EvGroup::Voltage}}},
                parent) {
    setObjectName("EVRFFE_EVParam");
}

EvSpecRows EVRFFE_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const auto& bus = static_cast<const EVRFFE_Struct&>(model);
    EvSpecRows rows = RffeSpecRows(bus.Range());
    for (int row = 0; row < rows[EvGroup::Timing].size(); ++row) {
        EVSpecRow& timing = rows[EvGroup::Timing][row];
        timing.enabled = timing.listed = IsRffeTimingRowInScope(row, bus.IsBom(), bus.general.IsSRead(), bus.Range());
    }
    ScaleLevels(rows[EvGroup::Voltage], bus.general.workingVoltage);
    return rows;
}

EVSPMI_EVParam::EVSPMI_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model, {.sections = UsualSections()}, parent) {
    setObjectName("EVSPMI_EVParam");
}

EvSpecRows EVSPMI_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const auto& bus = static_cast<const EVSPMI_Struct&>(model);
    EvSpecRows rows = SpmiSpecRows(bus.DeviceType());
    ScaleLevels(rows[EvGroup::Voltage], bus.general.workingVoltage);
    return rows;
}
