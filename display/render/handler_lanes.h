#pragma once

#include "common/decode/bus_decode_cfg.h"
#include "display/render/decode_lanes.h"

class LaDecodeHandler;

/// The decoders of the analysis library as lanes. They borrow the handlers. A bus whose channels are off gets no
/// handler; its lane is left empty, so that the others stay beside their labels.
DecodedLanes LanesOf(const QList<LaDecodeHandler*>& handlers, const QList<_BUS_DECODE_CFG>& buses);
