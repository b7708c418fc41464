#pragma once

#include <memory>
#include <span>

#include "common/validation/models/virtual_ev_struct.h"

/// A new model of each bus, written beside the bus's model.
template <EvProtocolId>
std::unique_ptr<VirtualEVStruct> MakeEvModel();

/// A bus that has a settings model.
struct EvModelType {
    EvProtocolId id;
    const char* jsonName;  ///< the document's "protocol", which is not always the analyser's name
    std::unique_ptr<VirtualEVStruct> (*create)();
    const char* secondJsonName = nullptr;  ///< of a flavour of the bus
};

/// In the order of their ids.
std::span<const EvModelType> EvModelTypes();
/// Null for a bus without a model.
const EvModelType* FindEvModelType(EvProtocolId id);

/// A bus's defaults, ready to capture with, marked as not confirmed. A plain new record for a bus without a model.
EV_SETTINGS DefaultEvSettings(EvProtocolId id);
