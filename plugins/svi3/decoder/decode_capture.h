#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace svi3 {

/// Decodes the chosen range. `output.detail` gets the events of both lines in time order and `output.lane` those of
/// the displayed one; in both, a code that equals the one before it is stored once. False when the host stops it.
bool DecodeCapture(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace svi3
