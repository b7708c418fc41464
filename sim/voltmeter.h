#pragma once

#include "sim/converter.h"

namespace sim {

/// Status words 8 to 15: the voltmeter's sums and extremes over one period, and the frequency counter.
using VoltmeterWords = std::array<uint32_t, 8>;

VoltmeterWords ReadVoltmeter(const SignalChain& chain, Converter& converter);

}  // namespace sim
