#pragma once

#include <memory>
#include <span>

#include "apicore/analysers/common/line_samples.h"
#include "common/decode/wfm_list.h"

namespace ev {

/// The change list that decoders read. `edges` is parallel to `channels`, whose numbers are the bits of the list.
std::unique_ptr<WFM_LIST> BuildChangeList(std::span<const LineEdges> edges, std::span<const int> channels,
                                          int64_t sampleCount, int64_t psPerSample);

}  // namespace ev
