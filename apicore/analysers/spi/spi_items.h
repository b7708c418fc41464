#pragma once

#include <vector>

#include "apicore/analysers/common/item_table.h"
#include "common/validation/models/ev_spi_struct.h"

namespace ev {

/// The roles of the bus's levels, in `BusLevels::rolesMv`.
namespace SpiLevel {
enum : int { RefLow, RefHigh, EdgeLow, EdgeHigh, Half, Count };
}

/// The channel items that carry the lines of that wiring, clock first. Modes without a chip select or SDO leave it out.
std::vector<int> SpiLineItems(SpiType type);

/// Every definition of every item in the wiring and the decode edges of `general`, each inside and outside a
/// chip-select frame. Lines are given as places in `SpiLineItems`.
std::vector<ItemRow> SpiItemTable(const EVSPI_GeneralBlock& general);

}  // namespace ev
