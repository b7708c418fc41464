#include "apicore/analysers/spmi/spmi_ev.h"

#include "apicore/analysers/common/definition_shards.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/spmi/spmi_engine.h"
#include "apicore/base/value_texts.h"
#include "common/clause/buses/spmi_clause_struct.h"
#include "common/clause/clause_trigger.h"

namespace ev {
namespace {

enum Line : int { kSclk = MipiLine::Sclk, kSdata = MipiLine::Sdata };
enum Level : int { kLow, kHigh };  ///< 30 and 70 % of the working voltage

/// The definitions allow these phases.
constexpr uint32_t kMeasuredPhases = SpmiPhase::Parity | SpmiPhase::Bits;

constexpr RolePoint Point(int line, Edge edge, int level) {
    return {line, edge, level};
}

ItemRow Row(ItemRef item, std::vector<RoleSpan> spans) {
    return {.item = item, .states = {0}, .spans = std::move(spans), .conditionMask = kMeasuredPhases};
}

std::span<const ItemRow> ItemTable() {
    using enum Edge;
    using namespace SpmiTiming;
    const auto timing = [](int row) { return ItemRef{EvGroup::Timing, row}; };
    static const ItemRow kTable[] = {
        Row({EvGroup::Frequency, 0}, {{Point(kSclk, Falling, kLow), Point(kSclk, Falling, kLow)}}),
        Row(timing(ClockHigh), {{Point(kSclk, Rising, kHigh), Point(kSclk, Falling, kHigh)}}),
        Row(timing(ClockLow), {{Point(kSclk, Falling, kLow), Point(kSclk, Rising, kLow)}}),
        Row(timing(ClockTransition), {{Point(kSclk, Rising, kLow), Point(kSclk, Rising, kHigh)},
                                      {Point(kSclk, Falling, kHigh), Point(kSclk, Falling, kLow)}}),
        Row(timing(DataTransition), {{Point(kSdata, Rising, kLow), Point(kSdata, Rising, kHigh)},
                                     {Point(kSdata, Falling, kHigh), Point(kSdata, Falling, kLow)}}),
        Row(timing(DataValid), {{Point(kSclk, Rising, kHigh), Point(kSdata, Rising, kHigh)},
                                {Point(kSclk, Rising, kHigh), Point(kSdata, Falling, kLow)}}),
        Row(timing(Setup), {{Point(kSdata, Rising, kHigh), Point(kSclk, Falling, kHigh)},
                            {Point(kSdata, Falling, kLow), Point(kSclk, Falling, kHigh)}}),
        Row(timing(Hold), {{Point(kSclk, Falling, kLow), Point(kSdata, Falling, kHigh)},
                           {Point(kSclk, Falling, kLow), Point(kSdata, Rising, kLow)}}),
        Row({EvGroup::Voltage, SpmiVoltage::Low}, {{Point(kSclk, Falling, kLow), Point(kSclk, Rising, kLow)},
                                                   {Point(kSdata, Falling, kLow), Point(kSdata, Rising, kLow)}}),
        Row({EvGroup::Voltage, SpmiVoltage::High}, {{Point(kSclk, Rising, kHigh), Point(kSclk, Falling, kHigh)},
                                                    {Point(kSdata, Rising, kHigh), Point(kSdata, Falling, kHigh)}}),
    };
    return kTable;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{
        .type = EvAnalyserType::Spmi,
        .limitLayout = SpmiLimitLayout(),
        .itemTable = ItemTable(),
        .state = {.modeCount = 2},
        // The slowest clock is 32 kHz; the trigger takes its lines from any unit.
        .scope = {.floor = ScopeTraits::CaptureFloor{1000, 31'250'000}, .triggerPosition = 40, .extraTriggerSource = 2},
        .frequencyMarkKind = 2,
        .levelsOfEndedPhases = true,
        .givesBackHeapBeforeLongDecode = true};
    return kTraits;
}

}  // namespace

QByteArray EncodeSpmiTrigger(const TriggerArea& trigger) {
    // As the bus's trigger dialog would be set: its default settings, and one condition, which the default program
    // triggers on. The area holds the command, the device address (low four bits), the data address and the data
    // bytes, each value before its mask.
    using Codec = SPMI_ClauseStruct;
    const auto valueMask = [&](int at, int bytes) {
        ValueMask bits;
        for (int byte = bytes - 1; byte >= 0; --byte) {
            bits.value = bits.value << 8 | trigger[at + byte];
            bits.mask = bits.mask << 8 | trigger[at + bytes + byte];
        }
        return bits;
    };
    const auto addressBits = [&] { return ValueMask{trigger[2] & 0xFu, trigger[3] & 0xFu}; };
    ClauseTrigger<Codec> dialog;
    Codec::Condition& condition = dialog.conditions[0];
    condition.command = TypedPattern::From(valueMask(0, 1), Codec::kCommandValue.width);
    condition.deviceAddress = TypedPattern::From(addressBits(), Codec::kDeviceAddressValue.width);
    condition.dataAddress = TypedPattern::From(valueMask(4, 2), Codec::kDataAddressValue.width);
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        condition.data[byte] = TypedPattern::From({trigger[8 + byte], trigger[8 + Codec::kDataBytes + byte]}, 8);
    }

    ProtocolTrigBlock block;
    dialog.Encode(block);
    // A field keeps its value bits where its mask compares nothing, as the settings hold them.
    BlockCodec record = Codec::Record(BlockCodec(block, BlockCodec::Direction::Encode), 0);
    record.Put(Codec::kCommandValue, valueMask(0, 1).value);
    record.Put(Codec::kDeviceAddressValue, addressBits().value);
    record.Put(Codec::kDataAddressValue, valueMask(4, 2).value);
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        record.Put({Codec::kDataValues + byte}, trigger[8 + byte]);
    }
    return TrigBufferBusBytes(block, Codec::kLayout);
}

SPMI_EV::SPMI_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> SPMI_EV::Accept(EV_SETTINGS& settings) const {
    auto general = ReadArea<EVSPMI_GeneralBlock>(settings.generalArea);
    const bool hadMarker = general.HasMarker();
    const uint8_t testedLines = general.TestedLines();
    general.Normalise();
    if (!hadMarker) {
        // A record of before the filter: no filter, both lines.
        general.marker = 0;
    }
    general.testSignals = testedLines;
    std::array<uint8_t, 1024> area = settings.generalArea;
    std::memcpy(area.data(), &general, sizeof general);
    settings.generalArea = area;
    return BusParameters{general.workingVoltage, 0};
}

BusLevels SPMI_EV::Levels() const {
    const int workingMv = Results().workingMv;
    const auto percent = [workingMv](double share) { return static_cast<int>(workingMv * share); };
    const Hysteresis band{static_cast<double>(percent(0.3)), static_cast<double>(percent(0.5)),
                          static_cast<double>(percent(0.7))};
    return {.rolesMv = {percent(0.3), percent(0.7)}, .digitiser = band, .engine = band};
}

bool SPMI_EV::Measures(const EVTestItem& definition) const {
    const uint8_t lines = General().TestedLines();
    const bool onClock =
        definition.ref.group == EvGroup::Voltage
            ? definition.start.channel == Channels()[kSclk]
            : definition.ref.group == EvGroup::Frequency || definition.ref.index <= SpmiTiming::ClockTransition;
    return (lines & (onClock ? EVSPMI_GeneralBlock::kTestsClock : EVSPMI_GeneralBlock::kTestsData)) != 0;
}

std::optional<SpmiAddressFilter> SPMI_EV::Filter() const {
    const EVSPMI_GeneralBlock general = General();
    if (!general.FilterOn()) {
        return std::nullopt;
    }
    return SpmiAddressFilter{.type = general.filterType == SpmiFilterType::RegisterAddress
                                         ? SpmiAddressFilter::Type::RegisterAddress
                                         : SpmiAddressFilter::Type::SlaveAddress,
                             .value = general.filterValue};
}

std::vector<bool> SPMI_EV::ShownItems() const {
    return ev::ShownItems(DecodedItems().codes, Filter());
}

namespace {

// The clocks that the items need: two commands of a start, a command frame and a data frame with their parity bits, and
// a bus park (2 x 26 clocks), after the part of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 80;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 1.10
// to 1.14 GB at 16 M points, the shortest record that the bus takes, and 1.26 GB at 17 M, whose frames are held whole,
// then 0.64 GB at 18 M, 1.34 to 1.35 GB at 64 M, 2.12 to 2.22 GB at 128 M, 3.17 GB at 144 M, 3.61 GB at 192 M, 3.86 GB
// at 224 M and 3.84 to 3.94 GB at the longest record, 256 M points. The figures cover each by a tenth or more, and ask
// no more above any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 13;
constexpr int32_t kBytesAPointHeldWhole = 45;
constexpr int64_t kMostBytesHeldWhole = int64_t{1152} << 20;

}  // namespace

CapturePlan SPMI_EV::Plan() const {
    const EVSPMI_GeneralBlock general = General();
    const auto workingUv = static_cast<int32_t>(general.workingVoltage);
    _BUS_DECODE_CFG entry{
        .optionFlags = 1,
        .channelCount = 2,
        .pluginSettings = {static_cast<uint32_t>(general.version) << 8, kDecoderWords[0], kDecoderWords[1]},
        .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    std::ranges::copy(Channels(), entry.channelMap);
    entry.SetDecoderName("MIPI SPMI");
    entry.SetReportName("MIPI SPMI");
    entry.SetAllThresholds(workingUv / 2 / 1000);
    return {.workingUv = workingUv,
            .triggerType = TrigType::Spmi,
            .triggerBytes = EncodeSpmiTrigger(m_settings.triggerArea),
            .busTriggerOnAnyUnit = true,
            .decodeEntries = {entry},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> SPMI_EV::MakeEngine(const EngineInput& input) const {
    return std::make_unique<SpmiEngine>(input, Filter(), Levels().engine);
}

int SPMI_EV::MeasuredTogether(const EVTestItem& definition) const {
    // The frequencies share the engine's count of the clock falls since the last reset, and the last period taken; the
    // other measurements keep nothing.
    return FrequenciesTogether(definition);
}

bool SPMI_EV::BeginsAfresh(uint32_t itemCode) const {
    // These start the measurement afresh: the engine keeps only the sequence's number, the phase and whether the item
    // is shown, which follow from the items.
    const uint32_t kind = SpmiKindOf(itemCode);
    return kind == SpmiKind::SequenceStart || kind == SpmiKind::Segment || kind == SpmiKind::Idle;
}

EvSpecRows SPMI_EV::SpecRows() const {
    return SpmiSpecRows(SpmiDeviceType::HighSpeed);
}

PacketTable SPMI_EV::DescribePackets(const BusItems& items) const {
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::CommandCode})};
    const std::vector<bool> shown = ev::ShownItems(items.codes, Filter());
    int sequence = -1;
    bool rowOpen = false;
    for (size_t item = 0; item < items.codes.size(); ++item) {
        const uint32_t word = items.codes[item];
        if (SpmiKindOf(word) == SpmiKind::SequenceStart) {
            ++sequence;
            rowOpen = shown[item];
            if (rowOpen) {
                const double timePs = static_cast<double>(items.positions[item] * items.psPerSample);
                table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs), QString()});
                table.packetOfRow.append(sequence);
            }
        } else if (rowOpen && SpmiKindOf(word) == SpmiKind::Command) {
            table.rows.last()[1] = QStringLiteral("%1h").arg(SpmiValueOf(word), 2, 16, QLatin1Char('0'));
        }
    }
    return table;
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Spmi>(const QString& workingDirectory) {
    return std::make_unique<ev::SPMI_EV>(workingDirectory);
}
