#pragma once

#include "display/render/decode_lanes.h"

class LaDecodeHandler;

/// The decoders of the analysis library as lanes. They borrow the handlers.
DecodedLanes LanesOf(const QList<LaDecodeHandler*>& handlers);
