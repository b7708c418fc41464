#include "apicore/analysers/i2c/i2c_engine.h"

#include <algorithm>

namespace ev {
namespace {

using namespace i2c_terms;
using namespace I2cTiming;
using namespace I2cVoltage;

constexpr double kUvPerMv = 1000;
/// The edges of SCL in a byte before its eighth rise.
constexpr int kEdgesBeforeLastBit = 14;

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsDataEdgeRow(int row) {
    return IsOneOf(row, {RiseData, FallData, TargetRiseData, TargetFallData});
}

/// The part of a high or low time in which the line has settled. The time counts up to `endCrossing`, where the line
/// leaves that level; up to the end of a slow edge, the part would reach into that edge.
Stretch SettledPart(Stretch stretch, const EVTestItem& definition, double endCrossing) {
    const auto length =
        static_cast<double>(std::min(stretch.Length(), static_cast<int64_t>(endCrossing) - stretch.first + 1));
    const auto at = [&](double share) { return stretch.first + static_cast<int64_t>(share * length); };
    if (definition.end.edge == Edge::Falling) {
        return {at(0.5), at(0.9)};
    }
    const bool takesOneSample = IsOneOf(definition.ref.index, {ClockLow, DataLow});
    return {at(0.15), takesOneSample ? std::max(at(0.8), std::min(at(1), at(0.15) + 1)) : at(0.8)};
}

}  // namespace

I2cEngine::I2cEngine(const EngineInput& input, const EVI2C_GeneralBlock& general, int workingMv)
    : PhaseEngine(input, ReduceI2cItems(input.items, general), -1),
      m_targets(general.analysisTargets),
      m_workingMv(workingMv),
      m_timesFirstRise(std::ranges::count(input.definitions, Timing(FirstRiseClock), &EVTestItem::ref) > 0) {}

void I2cEngine::OnPhase() {
    m_levelGates.OnPhase(Phase(), PreviousPhase(), m_tracker.Sample());
    m_restarted = Event().IsStart() ? Phase() == EVP_I2C_RESTART : m_restarted;
    for (const ItemRef item : std::exchange(m_provisional, {})) {
        m_input.records[item].pop_back();
    }
}

void I2cEngine::FollowLines() {
    if (const auto edge = m_tracker.EdgeOf(m_sda)) {
        m_windows.OnDataEdge(*edge, m_tracker.Sample());
    }
    if (const auto edge = m_tracker.EdgeOf(m_scl)) {
        ++m_edgesInPhase;
        m_windows.OnClockEdge(*edge, m_tracker.Sample());
        if (edge == Edge::Rising) {
            m_levelGates.OnClockRise(m_tracker.Sample());
            m_provisional.clear();
        }
    }
}

void I2cEngine::OnEdges() {
    FollowLines();
    const bool included = Event().included;
    // Most definitions end at an edge that the lines have not completed now; asked once, the lines tell at a glance.
    const std::optional<Edge> clockEdge = m_tracker.EdgeOf(m_scl);
    const std::optional<Edge> dataEdge = m_tracker.EdgeOf(m_sda);
    const auto mayComplete = [&](const CrossingPoint& end) {
        const int channel = end.channel;
        return channel == m_scl ? clockEdge == end.edge : channel != m_sda || dataEdge == end.edge;
    };
    for (const EVTestItem& definition : m_input.definitions) {
        if (IsI2cPeakItem(definition.ref)) {
            MeasurePeak(definition);
        } else if (included && mayComplete(definition.end) && Applies(definition)) {
            MeasureByGroup(*this, definition, &I2cEngine::MeasureFrequency, &I2cEngine::MeasureTiming,
                           &I2cEngine::MeasureLevel);
        }
    }
}

void I2cEngine::MeasureFrequency(const EVTestItem& definition) {
    const bool withinTenBitAddress = Phase() == EVP_I2C_RDWR && PreviousPhase() == EVP_I2C_ADDRESS &&
                                     Event(1).phase == EVP_I2C_ACK && Event(2).phase == EVP_I2C_ADDRESS;
    if (const auto record = m_tracker.Frequency(definition); record && !withinTenBitAddress) {
        Record(definition, *record);
    }
}

bool I2cEngine::AdmitsTiming(int row) const {
    const bool firstRise = m_restarted && Phase() == EVP_I2C_DATA && m_levelGates.ClockRises() == 1;
    switch (row) {
    case FirstRiseClock: return firstRise;
    case RiseClock: return !firstRise || !m_timesFirstRise;
    case ValidAck:
    case TargetValidAck: return m_edgesInPhase > kEdgesBeforeLastBit && Phase() != EVP_I2C_ACK;
    default:
        return !IsDataEdgeRow(row) ||
               ((Phase() == EVP_I2C_ADDRESS || Phase() == EVP_I2C_DATA) && m_levelGates.ClockRises() > 0);
    }
}

bool I2cEngine::AdmitsDriver(int row) const {
    if (m_targets == I2cTargets::AllNodes) {
        return true;
    }
    const I2cEvent event = Event();
    const bool singleTarget = m_targets == I2cTargets::SingleTarget;
    if (IsOneOf(row, {HoldData, SetupData, RiseData, FallData, ValidData})) {
        return singleTarget ? event.addressMatches : !event.targetDrives;
    }
    if (row < TargetHoldData) {
        return true;
    }
    // An acknowledge is put on the line while the byte before it is still the current event.
    const bool targetDrives = Event(row == TargetValidAck ? 1 : 0).targetDrives;
    return Phase() != EVP_I2C_ACK &&
           (m_targets == I2cTargets::ControllerOnly || (targetDrives && (!singleTarget || event.addressMatches)));
}

void I2cEngine::MeasureTiming(const EVTestItem& definition) {
    const int row = definition.ref.index;
    // An SDA edge of an earlier clock period sets nothing up for this one, and is no START.
    const bool staleStart = definition.start.channel == m_sda && definition.end.channel == m_scl &&
                            !m_tracker.StartsInSameCycle(definition);
    if (staleStart || !AdmitsTiming(row) || !AdmitsDriver(row)) {
        return;
    }
    if (const auto record = MeasureTime(definition)) {
        Record(definition, *record);
        if (IsDataEdgeRow(row)) {
            m_provisional.insert(definition.ref);
        }
    }
}

LevelGates::Level I2cEngine::LevelOf(const EVTestItem& definition) const {
    if (definition.end.channel == m_scl) {
        return LevelGates::Level::Clock;
    }
    return definition.end.edge == Edge::Falling ? LevelGates::Level::DataHigh : LevelGates::Level::DataLow;
}

const LevelSummary& I2cEngine::Summarise(int channel, Stretch stretch) {
    auto& [summarised, summary] = m_lastSummary[channel];
    if (std::exchange(summarised, stretch) != stretch) {
        summary = m_tracker.Samples(channel).Summarise(stretch);
    }
    return summary;
}

void I2cEngine::MeasureLevel(const EVTestItem& definition) {
    auto record = m_tracker.Interval(definition);
    if (!record || !m_levelGates.AdmitsLevel(LevelOf(definition), record->startSample, record->endSample)) {
        return;
    }
    const int channel = definition.end.channel;
    const LevelSummary& levels =
        Summarise(channel, SettledPart(m_tracker.EndedStretch(channel), definition, record->endSample));
    if (levels.count == 0) {
        return;
    }
    SetLevels(*record, levels);
    if (IsOneOf(definition.ref.index, {ClockMarginLow, ClockMarginHigh, DataMarginLow, DataMarginHigh})) {
        const double marginMv = definition.end.edge == Edge::Rising ? 0.3 * m_workingMv - levels.highestMv
                                                                    : levels.lowestMv - 0.7 * m_workingMv;
        record->value = record->minValue = record->typValue = record->maxValue = marginMv * kUvPerMv;
    }
    record->startLevel = record->endLevel = record->value;
    Record(definition, *record);
}

void I2cEngine::MeasurePeak(const EVTestItem& definition) {
    const int channel = definition.end.channel;
    if (!m_tracker.Completes(definition.end) || !m_tracker.SawWholeStretch(channel)) {
        return;
    }
    const Stretch stretch = m_tracker.EndedStretch(channel);
    const bool lowBeforeRestart = definition.ref.index == ClockMin && Phase() == EVP_I2C_IDLE &&
                                  PreviousPhase() == EVP_I2C_ACK && Event(1).phase == EVP_I2C_RESTART;
    if (lowBeforeRestart || !m_levelGates.AdmitsPeak(LevelOf(definition), static_cast<double>(stretch.first),
                                                     static_cast<double>(stretch.end - 1))) {
        return;
    }
    const LineSamples& line = m_tracker.Samples(channel);
    const int64_t peak =
        line.FindPeak(stretch, definition.end.edge == Edge::Falling ? Extreme::Maximum : Extreme::Minimum);
    const auto position = static_cast<double>(peak);
    const double peakUv = static_cast<int>(line.MillivoltsAt(peak)) * kUvPerMv;
    Record(definition, {.anchor = position,
                        .value = peakUv,
                        .startChannel = channel,
                        .endChannel = channel,
                        .startSample = position,
                        .endSample = position,
                        .startLevel = peakUv,
                        .endLevel = peakUv});
}

void I2cEngine::Finish() {
    m_windows.Finish(m_tracker.Sample());
    const auto drop = [this](int group, std::initializer_list<int> rows, const WindowList& windows, bool overlapping) {
        for (const int row : rows) {
            std::erase_if(m_input.records[{group, row}],
                          [&](const EVAcqRecord& record) { return windows.Overlaps(record) == overlapping; });
        }
    };
    drop(EvGroup::Timing, {RiseData, FallData, ValidData, TargetRiseData, TargetFallData, TargetValidData},
         m_windows.unclockedHigh, true);
    drop(EvGroup::Voltage, {DataMax, DataMarginHigh}, m_windows.unclockedHigh, true);
    drop(EvGroup::Voltage, {DataMin, DataMarginLow}, m_windows.unclockedLow, true);
    drop(EvGroup::Voltage, {DataHigh, DataLow, DataOutputHigh, DataOutputLow}, m_windows.clockHigh, false);
}

}  // namespace ev
