#include "hwctrl/service/rezero_calibration.h"

#include "hwctrl/service/calibration_steps.h"
#include "hwctrl/service/service_acquisition.h"

bool RezeroCalibration(RV7K_HW& unit, const AbortFlag* abort) {
    if (!unit.Port().HasUsb()) {
        return false;
    }
    const RV7K_HW::BusyScope busy(unit);
    const UnitSettings kept = unit.Settings();
    const Resolution resolution = std::min(kept.image.GetResolution(), Resolution::Bits14);
    const int family = kResolutions[static_cast<int>(resolution)].calibrationTable;
    unit.Settings().calibrationMode = CalibrationMode::Rezeroing;
    unit.SetParam(HwParam::kAdcBits, static_cast<qint64>(kResolutions[static_cast<int>(resolution)].bits));
    unit.Stop();

    CalTable table = unit.Calibration().tables[family];
    bool completed =
        unit.LoadFpgaImageFor({.resolution = resolution}) && ZeroSearch(unit, table, nullptr, ZeroMode::Rezero, abort);
    // The file's table must carry the version of the unit's, or the next start would prefer the unit's.
    if (completed) {
        completed = unit.Store().WriteCalTable(table, family, table.version);
    }
    if (completed) {
        unit.Calibration().tables[family] = table;
    }
    unit.Stop();
    unit.Settings() = kept;
    unit.Settings().calibrationMode = CalibrationMode::Off;
    unit.Settings().reloadImage = true;
    unit.Settings().imageChoiceChanged = true;
    return completed;
}
