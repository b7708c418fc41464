#include "apicore/analysers/pdm/pdm_ev.h"

#include "apicore/analysers/common/definition_shards.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/pdm/pdm_engine.h"
#include "apicore/base/value_texts.h"

namespace ev {
namespace {

using namespace PdmTiming;
using enum Edge;

constexpr RolePoint Clock(Edge edge, PdmRole level) {
    return {PdmLine::Clock, edge, level};
}
constexpr RolePoint Data(Edge edge, PdmRole level) {
    return {PdmLine::Data, edge, level};
}

/// Only the frequency needs an edge before its own; the builder's rows carry a spare count of 12.
constexpr EdgeGates kFirstEdge{1, 0, 12};
constexpr EdgeGates kRows{0, 0, 12};

ItemRow Row(ItemRef item, std::vector<RoleSpan> spans, EdgeGates gates = kRows) {
    return {item, {kPdmDataSegment}, gates, std::move(spans)};
}

ItemRow Timing(int row, std::vector<RoleSpan> spans, EdgeGates gates = kRows) {
    return Row({EvGroup::Timing, row}, std::move(spans), gates);
}

ItemRow Voltage(int row, RoleSpan span) {
    return Row({EvGroup::Voltage, row}, {span});
}

/// In the order in which the definitions are built; the setup and hold rows follow the mode.
std::vector<ItemRow> ItemRows(PdmMode mode) {
    // A data edge is driven when it leaves its old level, and valid when it reaches its new one.
    std::vector<ItemRow> rows = {
        Row({EvGroup::Frequency, 0}, {{Clock(Falling, kLogicLow), Clock(Falling, kLogicLow)}}, kFirstEdge),
        Timing(LowClock, {{Clock(Falling, kLogicLow), Clock(Rising, kLogicLow)}}),
        Timing(HighClock, {{Clock(Rising, kLogicHigh), Clock(Falling, kLogicHigh)}}),
        Timing(RiseClock, {{Clock(Rising, kEdgeLow), Clock(Rising, kEdgeHigh)}}),
        Timing(FallClock, {{Clock(Falling, kEdgeHigh), Clock(Falling, kEdgeLow)}}),
        Timing(FallDriven, {{Clock(Falling, kMiddle), Data(Rising, kLogicLow)},
                            {Clock(Falling, kMiddle), Data(Falling, kLogicHigh)}}),
        Timing(FallValid, {{Clock(Falling, kMiddle), Data(Rising, kLogicHigh)},
                           {Clock(Falling, kMiddle), Data(Falling, kLogicLow)}}),
        Timing(RiseDriven, {{Clock(Rising, kMiddle), Data(Rising, kLogicLow)},
                            {Clock(Rising, kMiddle), Data(Falling, kLogicHigh)}}),
        Timing(RiseValid, {{Clock(Rising, kMiddle), Data(Rising, kLogicHigh)},
                           {Clock(Rising, kMiddle), Data(Falling, kLogicLow)}}),
    };
    constexpr EdgeGates kSetupHold{};
    if (mode == PdmMode::RiseOnly || mode == PdmMode::Stereo) {
        rows.push_back(Timing(SetupRise,
                              {{Data(Rising, kLogicLow), Clock(Rising, kLogicHigh)},
                               {Data(Falling, kLogicHigh), Clock(Rising, kLogicHigh)}},
                              kSetupHold));
        rows.push_back(Timing(HoldRise,
                              {{Clock(Rising, kLogicHigh), Data(Rising, kLogicLow)},
                               {Clock(Rising, kLogicHigh), Data(Falling, kLogicHigh)}},
                              kSetupHold));
    }
    if (mode == PdmMode::FallOnly || mode == PdmMode::Stereo) {
        rows.push_back(Timing(SetupFall,
                              {{Data(Rising, kLogicLow), Clock(Falling, kLogicLow)},
                               {Data(Falling, kLogicHigh), Clock(Falling, kLogicLow)}},
                              kSetupHold));
        rows.push_back(Timing(HoldFall,
                              {{Clock(Falling, kLogicLow), Data(Rising, kLogicLow)},
                               {Clock(Falling, kLogicLow), Data(Falling, kLogicHigh)}},
                              kSetupHold));
    }
    rows.push_back(Voltage(PdmVoltage::ClockLow, {Clock(Falling, kLogicLow), Clock(Rising, kLogicLow)}));
    rows.push_back(Voltage(PdmVoltage::DataLow, {Data(Falling, kLogicLow), Data(Rising, kLogicLow)}));
    rows.push_back(Voltage(PdmVoltage::ClockHigh, {Clock(Rising, kLogicHigh), Clock(Falling, kLogicHigh)}));
    rows.push_back(Voltage(PdmVoltage::DataHigh, {Data(Rising, kLogicHigh), Data(Falling, kLogicHigh)}));
    return rows;
}

int TimeWindowFlag(ItemRef item, int64_t value) {
    return InPdmTimeWindow(item, value) ? 1 : 0;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::Pdm,
                                   .limitLayout = PdmLimitLayout(),
                                   .itemTable = {},
                                   .reports = {.valueFlag = TimeWindowFlag},
                                   .levelsOfWholeStretches = true};
    return kTraits;
}

// The decoder's words, as its settings name their fields.
constexpr uint32_t kModeWord = 0x4500'0031;
constexpr int kByAudioRateShift = 29;
constexpr uint32_t kLatchOnFall = 0x0000'0100;
constexpr uint32_t kLatchOnRise = 0x0010'0000;
constexpr int kDecimationShift = 24;
constexpr int kAudioKhzShift = 16;
constexpr uint32_t kRateWord = 0x0000'12C0;

/// The engine measures from the second decoded sample on, and the first starts up to a clock into the capture: three
/// samples' clocks hold a whole one that it measures.
constexpr int32_t kPdmSamplesMeasured = 3;
/// The bounds of the clocks of a sample that the decoder takes from the audio rate.
constexpr int kFewestClocksASample = 16;
constexpr int kMostClocksASample = 2048;

constexpr int64_t kShortTimePs = 2499;
constexpr int64_t kShortDelayPs = 3999;

}  // namespace

int32_t PdmClocksPerSample(const EVPDM_GeneralBlock& general) {
    if (general.useAudioFrequency == 0) {
        return general.decimationIndex < std::size(kPdmDecimationRates) ? kPdmDecimationRates[general.decimationIndex]
                                                                        : kPdmDecimationRates[4];
    }
    const double audioHz = general.audioKhz * 1000.0;
    if (audioHz <= 0 || general.clockSpeed <= 0) {
        return kFewestClocksASample;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(std::llround(static_cast<double>(general.clockSpeed) / audioHz),
                                                    int64_t{kFewestClocksASample}, int64_t{kMostClocksASample}));
}

bool InPdmTimeWindow(ItemRef item, int64_t value) {
    const bool delayOrSetup = item.index >= RiseDriven;
    return item.group == EvGroup::Timing && value >= 1 && value <= (delayOrSetup ? kShortDelayPs : kShortTimePs);
}

PDM_EV::PDM_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> PDM_EV::Accept(EV_SETTINGS& settings) const {
    UpgradePdmLayout(settings.limitArea, settings.generalArea);
    const auto general = ReadArea<EVPDM_GeneralBlock>(settings.generalArea);
    return BusParameters{general.workingVoltage, static_cast<int>(general.mode)};
}

BusLevels PDM_EV::Levels() const {
    const EVPDM_GeneralBlock general = General();
    const int workingMv = static_cast<int>(general.workingVoltage / 1000);
    const auto percent = [=](uint8_t share) { return share * workingMv / 100; };
    const int edgeLow = percent(general.edgeLowPercent);
    const int edgeHigh = percent(general.edgeHighPercent);
    const int logicLow = percent(general.referenceLowPercent);
    const int logicHigh = percent(general.referenceHighPercent);
    const int middle = static_cast<int>(workingMv * 0.5);
    const auto band = [=](int low, int high) {
        return Hysteresis{static_cast<double>(low), static_cast<double>(middle), static_cast<double>(high)};
    };
    // The decoder sees the edges at the edge levels; the engine only those that pass both pairs of levels.
    return {.rolesMv = {edgeLow, edgeHigh, logicLow, logicHigh, middle},
            .digitiser = band(edgeLow, edgeHigh),
            .engine = band(std::min(edgeLow, logicLow), std::max(edgeHigh, logicHigh))};
}

std::vector<ItemRow> PDM_EV::ItemTable() const {
    return ItemRows(General().mode);
}

namespace {

// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.38
// GB at 8 M points, 0.79 GB at 32 M and 1.46 to 1.52 GB at 64 M, whose frames are held whole, then 1.16 to 1.24 GB from
// 72 M to 128 M, 2.07 GB at 192 M and 2.13 to 2.25 GB at the longest record, 256 M points. The figures cover each by a
// tenth or more, and ask no more above any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 5;
constexpr int32_t kBytesAPointHeldWhole = 16;
constexpr int64_t kMostBytesHeldWhole = int64_t{912} << 20;

}  // namespace

CapturePlan PDM_EV::Plan() const {
    const EVPDM_GeneralBlock general = General();
    const uint32_t latch = general.mode == PdmMode::FallOnly ? kLatchOnFall : kLatchOnRise;
    _BUS_DECODE_CFG entry{.optionFlags = 1,
                          .channelCount = static_cast<uint16_t>(Channels().size()),
                          .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    entry.pluginSettings[0] = kModeWord | static_cast<uint32_t>(general.useAudioFrequency) << kByAudioRateShift | latch;
    entry.pluginSettings[1] = static_cast<uint32_t>(general.decimationIndex) << kDecimationShift |
                              static_cast<uint32_t>(general.audioKhz) << kAudioKhzShift | kRateWord;
    std::ranges::copy(Channels(), entry.channelMap);
    entry.SetDecoderName("PDM");
    entry.SetReportName("PDM");
    entry.SetAllThresholds(static_cast<int32_t>(general.workingVoltage / 2 / 1000));
    return {.workingUv = general.workingVoltage,
            .decodeEntries = {entry},
            .edgeTriggerUv = general.workingVoltage / 2,
            .fewestClocks = kPdmSamplesMeasured * PdmClocksPerSample(general),
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> PDM_EV::MakeEngine(const EngineInput& input) const {
    return std::make_unique<PdmEngine>(input);
}

int PDM_EV::MeasuredTogether(const EVTestItem& definition) const {
    // The frequencies share the engine's count of the clock periods of the sample; the other measurements keep nothing.
    return FrequenciesTogether(definition);
}

EvSpecRows PDM_EV::SpecRows() const {
    return PdmSpecRows(static_cast<PdmMode>(Results().modeIndex));
}

PacketTable PDM_EV::DescribePackets(const BusItems& items) const {
    // One row for the whole acquisition, stamped with the start of the last sample that the decoder found, measured or
    // not.
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp})};
    const QString stamp = items.positions.empty()
                              ? kMissingText
                              : FormatValueByKind(ValueKind::Picoseconds, static_cast<double>(items.positions.back()) *
                                                                              static_cast<double>(items.psPerSample));
    table.rows.append({stamp});
    return table;
}

QString PDM_EV::AcquisitionText(bool freeRun) const {
    return freeRun ? kMissingText : BusAnalyser::AcquisitionText(freeRun);
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Pdm>(const QString& workingDirectory) {
    return std::make_unique<ev::PDM_EV>(workingDirectory);
}
