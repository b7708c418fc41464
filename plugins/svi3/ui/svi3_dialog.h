#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace svi3 {

/// Edits the settings of one decode and the VR table file, which all SVI3 decodes share.
void RunSvi3Dialog(_PLUGINCFG& context, const kit::DecoderDescriptor& decoder);

}  // namespace svi3
