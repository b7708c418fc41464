#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace kit {

/// The settings dialog of a decoder that needs no form of its own: a channel for every input and an editor for every
/// row of `decoder.settings`. Only OK changes the settings.
void RunSettingsDialog(_PLUGINCFG& context, const DecoderDescriptor& decoder);

}  // namespace kit
