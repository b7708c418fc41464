#pragma once

#include "apicore/base/virtual_ev.h"

/// The analyser for a name of `EvProtocols`; null when that bus has none. `workingDirectory` ends in a separator.
std::unique_ptr<VirtualEV> CreateEV(const QString& protocolName, const QString& workingDirectory);
