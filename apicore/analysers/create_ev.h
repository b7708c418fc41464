#pragma once

#include "apicore/base/virtual_ev.h"
#include "common/validation/ev_protocol.h"

/// The analyser for a name of `EvProtocols`; null when that bus has none. `workingDirectory` ends in a separator.
std::unique_ptr<VirtualEV> CreateEV(const QString& protocolName, const QString& workingDirectory);

/// A new analyser of each bus, written beside the bus's analyser.
template <EvProtocolId>
std::unique_ptr<VirtualEV> MakeEvAnalyser(const QString& workingDirectory);
