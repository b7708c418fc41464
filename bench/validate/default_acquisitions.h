#pragma once

// The default acquisition of each bus that the validation rows judge: of the length and rate that the bus's scope
// set-up asks for, of a busy bus, with the items that the row says.

#include <optional>
#include <string_view>

#include "apicore/analysers/common/line_samples.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace bench {

struct DefaultAcquisition {
    EvProtocolId bus;
    WAVE_DATA frame;
    int lines;  ///< on inputs 0 and on, as many as the bus has
};

/// For a bus named as the rows name it, by its name in buses.def in lower case ("i2c", "smbus"); nothing for another
/// name.
std::optional<DefaultAcquisition> MakeDefaultAcquisition(std::string_view name);

/// The acquisition of the bus that a row's name gives after `prefix`, with "-floor" or nothing after the bus; says so
/// on the error output when there is none.
std::optional<DefaultAcquisition> AcquisitionOfRow(std::string_view row, std::string_view prefix);

/// Gives `run` the settings with which the bus's rows judge it; false, said on the error output, when they are
/// refused.
bool PrepareDefaultRun(EvProtocolId bus, BusBench& run);

/// The baseline of the validation rows: one pass of the vectorised edge scan that every judging needs over each line
/// of the acquisition, at the levels at which the run's items are measured. Gives the edges found.
size_t ScanEdges(const DefaultAcquisition& acquisition, const BusBench& run);

}  // namespace bench
