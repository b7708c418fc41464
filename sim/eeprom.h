#pragma once

#include <QByteArray>

#include "sim/scenario.h"

namespace sim {

/// The 32 KiB that the factory wrote: the information block and the three calibration tables.
QByteArray FactoryEeprom(const UnitSpec& unit);

}  // namespace sim
