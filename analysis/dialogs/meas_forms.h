#pragma once

#include <vector>

#include "common/analysis/meas_settings.h"

/// How a form settles the edge of a source.
enum class EdgeControl {
    None,
    StartEdge,  ///< a list of rising and falling
    EdgeType,   ///< buttons for both, rising and falling
    AlwaysRising,
    AlwaysFalling,
};

/// The controls that the settings widget of a measurement type has for each source, besides the channel.
struct MeasForm {
    const char* objectName;
    std::vector<MeasLevel> levels;
    EdgeControl edge = EdgeControl::None;
    bool entireWaveform = false;
};

/// For a number that is no type, a form with only the channel.
const MeasForm& MeasFormOf(MeasType type);

/// A group of types in the picker.
struct MeasCategory {
    const char* name;  ///< to be translated in the context of the picker
    std::vector<MeasType> typeIds;
};

const std::vector<MeasCategory>& MeasCategories();
