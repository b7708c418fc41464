#pragma once

#include "plugins/kit/decoder_descriptor.h"
#include "plugins/kit/value_format.h"

namespace svi3 {

/// The label of an event of the line that the lane shows; empty for any other code.
kit::ItemLabel FormatEventLabel(const _PLUGINCFG& context, uint32_t code);

/// The value of an event as wide as its field; of a VID event only the VID.
std::string FormatFieldValue(const _PLUGINCFG& context, uint32_t code, kit::ValueMode mode);

}  // namespace svi3
