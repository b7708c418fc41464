#pragma once

#include <optional>
#include <random>

#include "common/panel/panel_types.h"
#include "hwctrl/driver/param_mapping.h"
#include "hwctrl/hw_types.h"

/// The voltage of a demo signal at the probe tip. Without a usable frequency it is the signal's offset.
qint64 DemoSignalUv(const DemoGenEntry& signal, qint64 timeNs);

/// Stands in for the hardware of a demo unit: it fills frames with four signals that the user chooses. On an edge
/// trigger each block is laid out so that its source crosses the level, in the chosen direction, at the trigger
/// sample; any other trigger, or an edge that the signal never makes, gives blocks that start at random times. It has
/// no logic inputs.
class DemoGenerator {
public:
    DemoGenerator();

    /// One of the `HwParam::kDemo...` ids; false for any other.
    bool SetParam(ParamId id, qint64 value);

    /// Fills the frame's buffer of that index in the layout of its data types, and describes it.
    bool Fetch(WAVE_DATA& frame, int index, const UnitSettings& sent);
    /// What the unit's voltmeter and counter would read of a channel's signal, as its converter sees it at the scale
    /// that was sent. Valid at once, unlike a unit's.
    VoltmeterResult Voltmeter(int channel, const UnitSettings& sent) const;

private:
    void FillChannel(std::span<uint8_t> bytes, qint64 count, int channel, const UnitSettings& sent,
                     qint64 startNs) const;
    /// The start time that puts the trigger's edge at that sample; none when there is none to be had.
    std::optional<qint64> TriggeredStartNs(const UnitSettings& sent, qint64 triggerSample) const;
    qint64 FillBlock(std::span<uint8_t> block, const UnitSettings& sent, qint64 triggerSample);
    qint64 FillRollSlice(std::span<uint8_t> buffer, const UnitSettings& sent);

    std::array<DemoGenEntry, kChannelsPerUnit> m_signals;
    std::minstd_rand m_random{std::random_device()()};
    qint64 m_rollTimeNs = 0;
};
