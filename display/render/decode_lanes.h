#pragma once

#include <memory>

#include "display/render/decoded_lane.h"
#include "display/render/render_job.h"

/// Lane k belongs to entry k of the settings' decode list; a null lane stays empty.
using DecodedLanes = std::vector<std::unique_ptr<DecodedLane>>;

/// The packets of the bus decoders, if this row hosts them.
QImage ConvertDecodeToPixmap(const RenderJob& job, const DecodedLanes& lanes, int row);
