#pragma once

#include <string_view>

#include "common/trigger/trig_types.h"
#include "hwctrl/driver/register_image.h"
#include "hwctrl/driver/truncate.h"

/// Values of `Reg::kTriggerEngine` besides those of the protocol table.
namespace TrigEngineId {
enum : quint8 { kStandard = 0, kVideo = 1, kLogicPattern = 2, kSequence = 16, kTimedPattern = 31 };
inline constexpr quint8 kReserved[] = {kStandard, kVideo, kLogicPattern, kSequence, kTimedPattern};
}  // namespace TrigEngineId

namespace TriggerEngineRows {

struct Row {
    const char* bus;
    const char* imageWord;
    int engine;
    bool onLogicInputs;  ///< the trigger on the logic inputs, which is the logic-pattern engine's own
};

inline constexpr Row kRows[] = {
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, ...) \
    {#bus, imageWord, engine, std::string_view(#sources) == "LogicInputs"},
#include "common/trigger/trigger_buses.def"
};

/// Engines that two FPGA images both place a bus on. Buses of one image share its engine (I2C, PMBus, I3C ...) as a
/// matter of course; across images a shared number is allowed only where the images are known to agree.
inline constexpr int kSharedAcrossImages[] = {13};  // USB 1.1 and 10BASE-T1S

constexpr bool IsReserved(int engine) {
    for (const quint8 reserved : TrigEngineId::kReserved) {
        if (engine == reserved) {
            return true;
        }
    }
    return false;
}

constexpr bool TakesAnEngineItMayNot(const Row& row) {
    if (row.engine == kNoTrigEngine) {
        return false;
    }
    if (row.onLogicInputs) {
        return row.engine != TrigEngineId::kLogicPattern;
    }
    return row.engine < 0 || row.engine >= (1 << Reg::kTriggerEngine.bits) || IsReserved(row.engine);
}

constexpr bool SharesAnEngineWithAnotherImage(const Row& row) {
    for (const int shared : kSharedAcrossImages) {
        if (row.engine == shared) {
            return false;
        }
    }
    for (const Row& other : kRows) {
        if (row.engine != kNoTrigEngine && other.engine == row.engine &&
            std::string_view(other.imageWord) != std::string_view(row.imageWord)) {
            return true;
        }
    }
    return false;
}

}  // namespace TriggerEngineRows

// A bus on a reserved engine, or on one that the register cannot hold, arms another trigger or none; two images on one
// engine trigger as each other. The build names the row.
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, ...)                                                    \
    static_assert(!TriggerEngineRows::TakesAnEngineItMayNot(                                                          \
                      {#bus, imageWord, engine, std::string_view(#sources) == "LogicInputs"}),                        \
                  "trigger_buses.def: the row of " #bus                                                               \
                  " takes a trigger engine that TrigEngineId reserves (0, 1, 2, 16, 31) or that the register cannot " \
                  "hold");                                                                                            \
    static_assert(!TriggerEngineRows::SharesAnEngineWithAnotherImage({#bus, imageWord, engine, false}),               \
                  "trigger_buses.def: the row of " #bus " takes the trigger engine of a bus of another image word");
#include "common/trigger/trigger_buses.def"

/// Values of `Reg::kTimeComparison`.
namespace TimeComparison {
enum : quint8 { kShorter, kLonger, kWithin, kOutside };
}

/// A duration in ticks of the trigger timers, cut to the 36 bits that they count.
inline quint64 TimerTicks(const RegisterImage& image, double nanoseconds) {
    constexpr qint64 kMask = (qint64{1} << Reg::kLowerBound.bits) - 1;
    return std::max<qint64>(Truncate(nanoseconds / image.Traits().timerTickNs), 0) & kMask;
}
