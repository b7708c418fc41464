#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace kit {

/// One row for every item that is not idle, with its label in its colours.
void WriteDefaultReport(const _PLUGINCFG& context, const DecoderDescriptor& decoder, const ItemList& items,
                        ReportWriter& writer);

}  // namespace kit
