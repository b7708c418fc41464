#pragma once

#include <optional>
#include <span>
#include <utility>

#include <QDir>

#include "sim/json_fields.h"
#include "sim/waveform.h"

namespace sim {

inline constexpr JsonFields::Range kVolts{-1e6, 1e6};
inline constexpr JsonFields::Range kSeconds{1e-12, 1e3};

/// A kind of input of a scenario, and how its fields make the signal. Its files lie relative to the folder.
struct SignalKind {
    const char* name;
    Waveform (*read)(JsonFields&, const QDir&);
};

/// The kinds of the lines of each bus, written beside the bus's signal.
#define EV_BUS(bus, ...) std::span<const SignalKind> bus##SignalKinds();
#include "common/validation/buses.def"

/// Sets the times that a bus shape names, in seconds.
template <typename Shape, size_t kCount>
void ReadTimes(JsonFields& fields, Shape& shape, const std::pair<const char*, double Shape::*> (&times)[kCount],
               JsonFields::Range range = kSeconds) {
    for (const auto& [key, time] : times) {
        shape.*time = fields.Number(key, shape.*time, range);
    }
}

/// Sets the levels of a bus shape, in volts.
template <typename Shape>
void ReadLevels(JsonFields& fields, Shape& shape) {
    shape.lowVolts = fields.Number("low", shape.lowVolts, kVolts);
    shape.highVolts = fields.Number("high", shape.highVolts, kVolts);
}

/// The line that a bus played, or 0 V after saying what `key` must hold.
inline Waveform Played(JsonFields& fields, const std::optional<Waveform>& waveform, const char* key, const char* rule) {
    if (!waveform) {
        fields.Fail(key, rule);
    }
    return waveform.value_or(Waveform());
}

}  // namespace sim
