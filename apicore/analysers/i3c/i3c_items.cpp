#include "apicore/analysers/i3c/i3c_items.h"

#include "common/validation/models/ev_i3c_struct.h"

namespace ev {
namespace {

using namespace I3cCondition;
using namespace I3cState;
using enum Edge;

constexpr uint32_t kLegacyOd = kOpenDrain | kMixedBus | kLegacy;
constexpr uint32_t kSdrOdMixed = kOpenDrain | kMixedBus | kSdr;
constexpr uint32_t kSdrOdPure = kOpenDrain | kPureBus | kSdr;
constexpr uint32_t kOd = kOpenDrain | kMixedBus | kPureBus;
constexpr uint32_t kPpClasses = kSdr | 0x0040'0000 | kDdr | 0x0100'0000;
constexpr uint32_t kPp = kPushPull | kMixedBus | kPureBus | kPpClasses;
constexpr uint32_t kPpMixed = kPushPull | kMixedBus | kPpClasses;
constexpr uint32_t kPpPure = kPushPull | kPureBus | kPpClasses;
constexpr uint32_t kPpTernary = kPushPull | kMixedBus | kPureBus | kTernary;
constexpr uint32_t kSdrPpPure = kPushPull | kPureBus | kSdr;
constexpr uint32_t kSdrPpMixed = kPushPull | kMixedBus | kSdr;
constexpr uint32_t kDdrPpPure = kPushPull | kPureBus | kDdr;
constexpr uint32_t kDdrPpMixed = kPushPull | kMixedBus | kDdr;

constexpr RolePoint Scl(Edge edge, I3cLevel level) {
    return {I3cLine::Scl, edge, level};
}
constexpr RolePoint Sda(Edge edge, I3cLevel level) {
    return {I3cLine::Sda, edge, level};
}

ItemRef F(int row) {
    return {EvGroup::Frequency, row};
}
ItemRef T(int row) {
    return {EvGroup::Timing, row};
}
ItemRef V(int row) {
    return {EvGroup::Voltage, row};
}

ItemRow Row(ItemRef item, uint32_t mask, std::vector<RoleSpan> spans, std::vector<int32_t> states,
            EdgeGates gates = {}) {
    return {item, std::move(states), gates, std::move(spans), StateMatch::AnyOf, mask};
}

/// Across lines, in the order of its edges.
ItemRow Strict(ItemRow row) {
    row.strictEdgeOrder = true;
    return row;
}

/// The definitions of each span for all states, span after span.
ItemRow SpansFirst(ItemRow row) {
    row.spansFirst = true;
    return row;
}

/// With the gates of some states other than the row's.
ItemRow Gated(ItemRow row, std::vector<std::pair<int32_t, EdgeGates>> stateGates) {
    row.stateGates = std::move(stateGates);
    return row;
}

ItemRow Sequence(ItemRef item, uint32_t mask, RoleSpan span, std::vector<int32_t> states, EdgeGates gates = {}) {
    return {item, std::move(states), gates, {span}, StateMatch::Sequence, mask};
}

std::vector<ItemRow> BuildTable() {
    using namespace I3cTiming;
    const RoleSpan sclLow{Scl(Falling, kLevel30), Scl(Rising, kLevel30)};
    const RoleSpan sclDigLow{Scl(Falling, kLevel30), Scl(Rising, kLevel70)};
    const RoleSpan sclHigh{Scl(Rising, kLevel70), Scl(Falling, kLevel70)};
    const RoleSpan sclDigHigh{Scl(Rising, kLevel70), Scl(Falling, kLevel30)};
    const RoleSpan sclPeriod{Scl(Falling, kLevel30), Scl(Falling, kLevel30)};
    const RoleSpan sclRise{Scl(Rising, kLevel30), Scl(Rising, kLevel70)};
    const RoleSpan sclFall{Scl(Falling, kLevel70), Scl(Falling, kLevel30)};
    const RoleSpan sdaRise{Sda(Rising, kLevel30), Sda(Rising, kLevel70)};
    const RoleSpan sdaFall{Sda(Falling, kLevel70), Sda(Falling, kLevel30)};
    const RoleSpan sdaLow{Sda(Falling, kLevel30), Sda(Rising, kLevel30)};
    const RoleSpan sdaHigh{Sda(Rising, kLevel70), Sda(Falling, kLevel70)};
    const RoleSpan setupRise{Sda(Rising, kLevel70), Scl(Rising, kLevel30)};
    const RoleSpan setupFall{Sda(Falling, kLevel30), Scl(Rising, kLevel30)};
    const RoleSpan holdRise{Scl(Falling, kLevel30), Sda(Rising, kLevel30)};
    const RoleSpan holdFall{Scl(Falling, kLevel30), Sda(Falling, kLevel70)};
    const RoleSpan busFree{Sda(Rising, kLevel70), Sda(Falling, kLevel70)};
    const std::vector<int32_t> legacyStates = {Start, Restart, Address, Data, ReadWrite};
    const std::vector<int32_t> idleRun = {Stop, Idle, Start};

    std::vector<ItemRow> table = {
        Gated(Row(F(I3cFrequency::LegacyScl), kLegacyOd, {sclPeriod}, {Address, ReadWrite, Data}, {0, 0, 12}),
              {{ReadWrite, {0, 0, 2}}, {Data, {0, 3, 16}}}),
        Row(T(SetupStart), kLegacyOd, {{Scl(Rising, kLevel70), Sda(Falling, kLevel70)}}, {Restart}),
        Row(T(HoldStart), kLegacyOd, {{Sda(Falling, kLevel30), Scl(Falling, kLevel70)}}, {Start, Restart}),
        Row(T(LegacyLow), kLegacyOd, {sclLow}, legacyStates, {1, 0, 0}),
        Row(T(LegacyDigLow), kLegacyOd, {sclDigLow}, legacyStates, {1, 0, 0}),
        Row(T(LegacyHigh), kLegacyOd, {sclHigh}, legacyStates, {1, 0, 0}),
        Row(T(LegacyDigHigh), kLegacyOd, {sclDigHigh}, legacyStates, {1, 0, 0}),
        Gated(Row(T(SetupData), kLegacyOd, {setupRise, setupFall}, {Address, Data}), {{Data, {1, 0, 0}}}),
        Gated(Row(T(HoldData), kLegacyOd, {holdRise, holdFall}, {Address, Data}), {{Data, {1, 0, 0}}}),
        Row(T(RiseClock), kLegacyOd, {sclRise}, legacyStates),
        Row(T(FallClock), kLegacyOd, {sclFall}, legacyStates),
        Row(T(RiseData), kLegacyOd, {sdaRise}, legacyStates),
        Row(T(RiseDataOpenDrain), kLegacyOd, {sdaRise}, legacyStates),
        Row(T(FallData), kLegacyOd, {sdaFall}, legacyStates),
        Row(T(SetupStop), kLegacyOd, {{Scl(Rising, kLevel70), Sda(Rising, kLevel30)}}, {Stop}),
        Sequence(T(BusFree), kLegacyOd, busFree, idleRun, {1, 0, 0}),
    };
    // A row's definitions under one mask, then all of them again under another.
    const auto twice = [&](ItemRow row, uint32_t second) {
        table.push_back(row);
        row.conditionMask = second;
        table.push_back(std::move(row));
    };
    const auto both = [&](ItemRef item, uint32_t first, uint32_t second, std::vector<RoleSpan> spans,
                          std::vector<int32_t> states, EdgeGates gates = {}) {
        twice(Row(item, first, std::move(spans), std::move(states), gates), second);
    };
    const std::vector<int32_t> headerStates = {Start, Broadcast, Broadcast1, Address};
    const std::vector<int32_t> openDrainStates = {Broadcast, Broadcast1, Address, ReadWrite};
    const std::vector<std::pair<int32_t, EdgeGates>> headerGates = {{Broadcast1, {1, 0, 0}}, {Address, {0, 0, 0}}};
    twice(Gated(Row(T(LowOpenDrain), kSdrOdMixed, {sclLow}, headerStates, {1, 3, 0}), headerGates), kSdrOdPure);
    twice(Gated(Row(T(DigLowOpenDrain), kSdrOdMixed, {sclDigLow}, headerStates, {1, 3, 0}), headerGates), kSdrOdPure);
    both(T(HighInit), kSdrOdMixed, kSdrOdPure, {sclHigh}, {Broadcast});
    table.push_back(Row(T(HighOpenDrainMixed), kSdrOdMixed, {sclHigh}, openDrainStates));
    table.push_back(Row(T(DigHighOpenDrainMixed), kSdrOdMixed, {sclDigHigh}, openDrainStates));
    table.push_back(Row(T(HighOpenDrain), kSdrOdPure, {sclHigh}, openDrainStates));
    table.push_back(Row(T(DigHighOpenDrain), kSdrOdPure, {sclDigHigh}, openDrainStates));
    both(T(FallDataOpenDrain), kSdrOdMixed, kSdrOdPure, {sdaFall}, openDrainStates);
    both(T(RiseDataOpenDrain), kSdrOdMixed, kSdrOdPure, {sdaRise}, openDrainStates);
    both(T(SetupOpenDrain), kSdrOdMixed, kSdrOdPure, {setupRise}, openDrainStates);
    both(T(SetupOpenDrain), kSdrOdMixed, kSdrOdPure, {setupFall}, openDrainStates);
    both(T(ClockAfterStart), kSdrOdMixed, kSdrOdPure, {{Sda(Falling, kLevel30), Scl(Falling, kLevel70)}}, {Start},
         {1, 0, 0});
    both(T(ClockBeforeStop), kSdrOdMixed, kSdrOdPure, {{Scl(Rising, kLevel70), Sda(Rising, kLevel30)}}, {Stop},
         {1, 0, 0});
    for (const int row : {HandoffOverlap, BusAvailable, BusIdle, NewControllerLock}) {
        table.push_back(Sequence(T(row), kOd, busFree, idleRun));
    }

    const std::vector<int32_t> pushPullStates = {Start, Restart,    Broadcast, Broadcast1, Command,    Address,
                                                 Data,  HdrCommand, HdrData,   HdrCrc,     HdrRestart, EntdaaData};
    std::vector<int32_t> highStates = pushPullStates;
    highStates.push_back(ReadWrite);
    std::vector<int32_t> edgeStates = highStates;
    edgeStates.insert(edgeStates.begin() + 2, Stop);
    const std::vector<int32_t> driveStates = {Broadcast,  Broadcast1, Command, Address,  Data,
                                              HdrCommand, HdrData,    HdrCrc,  ReadWrite};
    const std::vector<int32_t> targetStates = {Data, HdrData, EntdaaData};
    // The broadcast and the command that follows 7E/W take three more edges.
    const EdgeGates laterGates = {1, 3, 0};
    table.insert(
        table.end(),
        {
            Row(F(I3cFrequency::PushPullScl), kPp, {sclPeriod},
                {Start, Restart, Broadcast, Command, Address, Data, HdrCommand, HdrData, HdrCrc, EntdaaData,
                 ReadWrite}),
            Gated(Row(T(Low), kPp, {sclLow}, pushPullStates, {1, 0, 0}),
                  {{Broadcast1, laterGates}, {Command, laterGates}}),
            Gated(Row(T(DigLow), kPp, {sclDigLow}, pushPullStates, {1, 0, 0}),
                  {{Broadcast1, laterGates}, {Command, laterGates}}),
            Gated(Row(T(HighMixed), kPpMixed, {sclHigh}, highStates, {1, 0, 0}), {{Command, laterGates}}),
            Gated(Row(T(DigHighMixed), kPpMixed, {sclDigHigh}, highStates, {1, 0, 0}), {{Command, laterGates}}),
            Gated(Row(T(High), kPpPure, {sclHigh}, highStates, {1, 0, 0}), {{Command, laterGates}}),
            Gated(Row(T(DigHigh), kPpPure, {sclDigHigh}, highStates, {1, 0, 0}), {{Command, laterGates}}),
            SpansFirst(
                Row(T(ClockToDataOut), kPp,
                    {{Scl(Falling, kLevel30), Sda(Rising, kLevel5)}, {Scl(Falling, kLevel30), Sda(Falling, kLevel95)}},
                    targetStates)),
            Row(T(RiseClockPushPull), kPp, {sclRise}, edgeStates),
            Row(T(FallClockPushPull), kPp, {sclFall}, edgeStates),
            Gated(SpansFirst(Row(T(HoldController), kPp, {holdRise, holdFall}, driveStates, {1, 0, 0})),
                  {{Command, laterGates}}),
        });
    both(T(HoldTarget), kSdrPpPure, kSdrPpMixed, {holdRise}, targetStates, {1, 0, 0});
    both(T(HoldTarget), kSdrPpPure, kSdrPpMixed, {holdFall}, targetStates, {1, 0, 0});
    twice(Strict(Row(T(HoldTarget), kDdrPpPure,
                     {{Scl(Rising, kLevel70), Sda(Rising, kLevel30)},
                      {Scl(Rising, kLevel70), Sda(Falling, kLevel70)},
                      holdRise,
                      holdFall},
                     {HdrData}, {1, 0, 0})),
          kDdrPpMixed);
    twice(Gated(SpansFirst(Row(
                    T(SetupPushPull), kSdrPpPure, {setupRise, setupFall},
                    {Broadcast, Broadcast1, Command, Address, Data, EntdaaData, ReadWrite, HdrCommand, HdrData, HdrCrc},
                    {1, 0, 0})),
                {{Command, laterGates}}),
          kSdrPpMixed);
    twice(Strict(SpansFirst(Row(T(SetupPushPull), kDdrPpPure,
                                {setupRise,
                                 {Sda(Rising, kLevel70), Scl(Falling, kLevel70)},
                                 setupFall,
                                 {Sda(Falling, kLevel30), Scl(Falling, kLevel70)}},
                                {HdrCommand, HdrData, HdrCrc}, {1, 0, 0}))),
          kDdrPpMixed);
    table.insert(
        table.end(),
        {
            Row(T(ClockAfterRestart), kPp, {{Sda(Falling, kLevel30), Scl(Falling, kLevel70)}}, {Restart}, {1, 0, 0}),
            Sequence(T(ClockBeforeRestart), kPp, {Scl(Rising, kLevel70), Sda(Falling, kLevel70)}, {TBit, Restart}),
            Gated(Row(F(I3cFrequency::BulkScl), kPp, {sclPeriod},
                      {Start, Restart, Broadcast, Broadcast1, Command, Address, Data, HdrCommand, HdrData, HdrCrc,
                       EntdaaData, ReadWrite}),
                  {{Command, {0, 3, 0}},
                   {Data, {0, 3, 0}},
                   {HdrCommand, {0, 3, 0}},
                   {HdrData, {0, 3, 0}},
                   {HdrCrc, {0, 3, 0}},
                   {EntdaaData, {0, 3, 0}}}),
        });
    const std::vector<int32_t> ternaryStates = {TernaryCommand, TernaryData};
    const RoleSpan sclEdgeFall{Scl(Rising, kLevel70), Scl(Falling, kLevel30)};
    const RoleSpan sclEdgeRise{Scl(Falling, kLevel30), Scl(Rising, kLevel70)};
    const RoleSpan sdaEdgeFall{Sda(Rising, kLevel70), Sda(Falling, kLevel30)};
    const RoleSpan sdaEdgeRise{Sda(Falling, kLevel30), Sda(Rising, kLevel70)};
    table.insert(
        table.end(),
        {
            Row(T(I3cTiming::Edge), kPpTernary, {sclEdgeFall, sclEdgeRise}, ternaryStates, {1, 0, 0}),
            Row(T(I3cTiming::Edge), kPpTernary, {sdaEdgeFall, sdaEdgeRise}, ternaryStates, {1, 0, 0}),
            Strict(Row(T(Skew), kPpTernary,
                       {{Scl(Rising, kLevel70), Sda(Rising, kLevel70)},
                        {Scl(Rising, kLevel70), Sda(Falling, kLevel30)},
                        {Scl(Falling, kLevel30), Sda(Rising, kLevel70)},
                        {Scl(Falling, kLevel30), Sda(Falling, kLevel30)},
                        {Sda(Rising, kLevel70), Scl(Rising, kLevel70)},
                        {Sda(Rising, kLevel70), Scl(Falling, kLevel30)},
                        {Sda(Falling, kLevel30), Scl(Rising, kLevel70)},
                        {Sda(Falling, kLevel30), Scl(Falling, kLevel30)}},
                       ternaryStates, {1, 0, 0})),
            Row(T(Eye), kPpTernary, {sclEdgeFall, sclEdgeRise, sdaEdgeFall, sdaEdgeRise}, ternaryStates, {1, 0, 0}),
            Row(T(Symbol), kPpTernary, {sclHigh, sclLow}, ternaryStates, {1, 0, 0}),
            Row(T(Symbol), kPpTernary, {sdaHigh, sdaLow}, ternaryStates, {1, 0, 0}),
            Row(T(SymbolClock), kPpTernary,
                {{Scl(Rising, kLevel70), Scl(Rising, kLevel70)},
                 {Scl(Falling, kLevel30), Scl(Falling, kLevel30)},
                 {Sda(Rising, kLevel70), Sda(Rising, kLevel70)},
                 {Sda(Falling, kLevel30), Sda(Falling, kLevel30)}},
                {TernaryData}, {1, 0, 0}),
        });
    const std::vector<int32_t> lowStates = {Start, Restart, Broadcast, Broadcast1, Command, Address, Data};
    std::vector<int32_t> levelHighStates = lowStates;
    levelHighStates.push_back(ReadWrite);
    for (const uint32_t mask : {kSdrOdMixed, kSdrOdPure, kPp}) {
        table.insert(table.end(), {Row(V(I3cVoltage::Low), mask, {sclLow}, lowStates, {1, 0, 0}),
                                   Row(V(I3cVoltage::LowSda), mask, {sdaLow}, lowStates, {1, 0, 0}),
                                   Row(V(I3cVoltage::High), mask, {sclHigh}, levelHighStates, {1, 0, 0}),
                                   Row(V(I3cVoltage::HighSda), mask, {sdaHigh}, levelHighStates, {1, 0, 0})});
    }
    const std::vector<int32_t> hdrStates = {HdrCommand, HdrData, HdrCrc, HdrRestart, EntdaaData};
    for (const auto& [row, span] : {std::pair{I3cVoltage::Low, sclLow},
                                    {I3cVoltage::LowSda, sdaLow},
                                    {I3cVoltage::High, sclHigh},
                                    {I3cVoltage::HighSda, sdaHigh}}) {
        table.push_back(Row(V(row), kPp, {span}, hdrStates, {1, 0, 0}));
        table.push_back(Row(V(row), kPpTernary, {span}, ternaryStates, {1, 0, 0}));
    }
    return table;
}

}  // namespace

std::span<const ItemRow> I3cItemTable() {
    static const std::vector<ItemRow> kTable = BuildTable();
    return kTable;
}

bool IsLegacyI3cItem(ItemRef item) {
    return (item.group == EvGroup::Frequency && item.index == I3cFrequency::LegacyScl) ||
           (item.group == EvGroup::Timing && item.index < I3cTiming::kFirstOpenDrain);
}

}  // namespace ev
