#pragma once

#include "hwctrl/driver/abstract_osq_hw.h"

/// The steps that the control panel may offer. They are the same for every model.
QList<qint64> StepList(HwList kind);

/// The ADC modes of at most that many bits.
QList<AdcModeEntry> AdcModesUpTo(int bits);
