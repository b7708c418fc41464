#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace svi3 {

/// Writes the rows of every packet in `output.detail`, keeping those of the two lines apart where they overlap in
/// time. For a live host it follows the decode until the stop flag is raised.
void BuildReport(const _PLUGINCFG& context, const kit::DecodeOutput& output, kit::ReportWriter& writer);

}  // namespace svi3
