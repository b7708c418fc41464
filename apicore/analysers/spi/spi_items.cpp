#include "apicore/analysers/spi/spi_items.h"

#include <algorithm>

namespace ev {
namespace {

using namespace SpiTiming;
using enum Edge;

enum Role : int { kClock, kCs, kIn, kOut };

/// A crossing as the table gives it, before the roles have places.
struct Point {
    Role line;
    Edge edge;
    int level;
};

struct Definition {
    ItemRef item;
    Point start;
    Point end;
    int32_t state = 1;
    /// Outside and inside a frame; only stored.
    std::array<int32_t, 2> minEdgeCounts = {1, 1};
};

Edge EdgeOf(bool rising) {
    return rising ? Rising : Falling;
}

}  // namespace

std::vector<int> SpiLineItems(SpiType type) {
    switch (type) {
    case SpiType::ThreeWire: return {SpiLine::Sclk, SpiLine::Cs, SpiLine::In};
    case SpiType::ThreeWireNoCs: return {SpiLine::Sclk, SpiLine::In, SpiLine::Out};
    case SpiType::TwoWireNoCs: return {SpiLine::Sclk, SpiLine::In};
    default: return {SpiLine::Sclk, SpiLine::Cs, SpiLine::In, SpiLine::Out};
    }
}

std::vector<ItemRow> SpiItemTable(const EVSPI_GeneralBlock& general) {
    using namespace SpiLevel;
    // The flags are 1 for a falling data edge and for a chip select that is active low.
    const bool e = general.HasFlag(EVSPI_GeneralBlock::kInFalling);
    const bool d = general.HasFlag(EVSPI_GeneralBlock::kOutFalling);
    const bool c = general.HasFlag(EVSPI_GeneralBlock::kCsActiveLow);
    const auto level = [](bool low) { return low ? RefLow : RefHigh; };
    const Point latchIn{kClock, EdgeOf(!e), level(e)};
    const Point latchOut{kClock, EdgeOf(!d), level(d)};
    const Point csLatch{kClock, EdgeOf(!e), level(!e)};
    const auto timing = [](int row) { return ItemRef{EvGroup::Timing, row}; };
    const auto voltage = [](int row) { return ItemRef{EvGroup::Voltage, row}; };

    const Definition kDefinitions[] = {
        {{EvGroup::Frequency, 0}, {kClock, Falling, RefLow}, {kClock, Falling, RefLow}},
        {timing(SetupIn), {kIn, Rising, RefLow}, latchIn},
        {timing(SetupIn), {kIn, Falling, RefHigh}, latchIn},
        {timing(HoldIn), latchIn, {kIn, EdgeOf(e), level(e)}},
        {timing(HoldIn), latchIn, {kIn, EdgeOf(!e), level(!e)}},
        {timing(DelayIn), latchIn, {kIn, EdgeOf(e), level(e)}},
        {timing(DelayIn), latchIn, {kIn, EdgeOf(!e), level(!e)}},
        {timing(SetupOut), {kOut, EdgeOf(d), level(d)}, latchOut},
        {timing(SetupOut), {kOut, EdgeOf(!d), level(!d)}, latchOut},
        {timing(HoldOut), latchOut, {kOut, EdgeOf(d), level(d)}},
        {timing(HoldOut), latchOut, {kOut, EdgeOf(!d), level(!d)}},
        {timing(DelayOut), latchOut, {kOut, EdgeOf(d), level(d)}},
        {timing(DelayOut), latchOut, {kOut, EdgeOf(!d), level(!d)}},
        {timing(High), {kClock, Rising, EdgeHigh}, {kClock, Falling, EdgeHigh}},
        {timing(Low), {kClock, Falling, RefLow}, {kClock, Rising, RefLow}},
        {timing(Duty), {kClock, Rising, Half}, {kClock, Rising, Half}, 1, {0, 0}},
        {timing(SetupCs), {kCs, EdgeOf(!c), level(!c)}, csLatch, 1, {1, 0}},
        {timing(HoldCs), csLatch, {kCs, EdgeOf(c), level(c)}, 0},
        {timing(Deselect), {kCs, EdgeOf(c), level(c)}, {kCs, EdgeOf(!c), level(c)}, 0},
        {timing(RiseClock), {kClock, Rising, EdgeLow}, {kClock, Rising, EdgeHigh}, 1, {0, 0}},
        {timing(FallClock), {kClock, Falling, EdgeHigh}, {kClock, Falling, EdgeLow}},
        {voltage(SpiVoltage::Low), {kClock, Falling, RefLow}, {kClock, Rising, RefLow}},
        {voltage(SpiVoltage::Low), {kIn, Falling, RefLow}, {kIn, Rising, RefLow}},
        {voltage(SpiVoltage::Low), {kCs, Falling, RefLow}, {kCs, Rising, RefLow}},
        {voltage(SpiVoltage::Low), {kOut, Falling, RefLow}, {kOut, Rising, RefLow}},
        {voltage(SpiVoltage::High), {kClock, Rising, RefHigh}, {kClock, Falling, RefHigh}},
        {voltage(SpiVoltage::High), {kIn, Rising, RefHigh}, {kIn, Falling, RefHigh}},
        {voltage(SpiVoltage::High), {kCs, Rising, RefHigh}, {kCs, Falling, RefHigh}},
        {voltage(SpiVoltage::High), {kOut, Rising, RefHigh}, {kOut, Falling, RefHigh}},
    };

    const std::vector<int> items = SpiLineItems(general.spiType);
    const auto place = [&](Role role) -> std::optional<int> {
        const auto found = std::ranges::find(items, static_cast<int>(role));
        return found != items.end() ? std::optional(static_cast<int>(found - items.begin())) : std::nullopt;
    };
    std::vector<ItemRow> rows;
    for (const Definition& definition : kDefinitions) {
        const auto start = place(definition.start.line);
        const auto end = place(definition.end.line);
        if (!start || !end) {
            continue;
        }
        const RoleSpan span{{*start, definition.start.edge, definition.start.level},
                            {*end, definition.end.edge, definition.end.level}};
        for (const uint32_t insideFrame : {0u, 1u}) {
            rows.push_back({.item = definition.item,
                            .states = {definition.state},
                            .gates = {.minEdgeCount = definition.minEdgeCounts[insideFrame]},
                            .spans = {span},
                            .conditionMask = insideFrame});
        }
    }
    return rows;
}

}  // namespace ev
