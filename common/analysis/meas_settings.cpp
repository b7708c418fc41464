#include "common/analysis/meas_settings.h"

bool IsOnlyChangeName(const _OneMeasureSettings& a, const _OneMeasureSettings& b) {
    _OneMeasureSettings renamed = a;
    renamed.name = b.name;
    renamed.slewLevelUnit = b.slewLevelUnit;
    renamed.slewTimeUnit = b.slewTimeUnit;
    return renamed == b;
}

void MEAS_SETTINGS::Append(const _OneMeasureSettings& item, MeasItemState state) {
    items.append(item);
    itemState.append(state);
}

MEAS_SETTINGS MEAS_SETTINGS::Committed() const {
    MEAS_SETTINGS committed = *this;
    committed.items.clear();
    committed.itemState.clear();
    for (int i = 0; i < items.size(); ++i) {
        if (itemState.value(i, MeasItemState::Unchanged) != MeasItemState::Deleted) {
            committed.Append(items[i], MeasItemState::Unchanged);
        }
    }
    return committed;
}
