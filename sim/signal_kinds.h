#pragma once

#include <QDir>

#include "sim/json_fields.h"
#include "sim/waveform.h"

namespace sim {

/// The signal that an input of a scenario describes. Its files lie relative to `folder`.
Waveform ReadSignal(JsonFields& fields, const QDir& folder);

}  // namespace sim
