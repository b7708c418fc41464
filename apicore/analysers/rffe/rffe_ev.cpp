#include "apicore/analysers/rffe/rffe_ev.h"

#include "apicore/analysers/common/definition_shards.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/rffe/rffe_engine.h"
#include "apicore/base/value_texts.h"

namespace ev {
namespace {

// Roles of the item table.
enum Line : int { kSclk = MipiLine::Sclk, kSdata = MipiLine::Sdata };
enum Level : int { kLow, kMiddle, kHigh };  ///< 30, 50 and 70 % of the working voltage

constexpr int kTriggerBytes = 348 - 137;
constexpr uint16_t kDecodeMode = 1;
constexpr uint16_t kDecodeModeOfSRead = 9;
constexpr uint32_t kDecodeSettings[] = {0x7654'3200, 0x7654'3210};

constexpr RolePoint Point(int line, Edge edge, int level) {
    return {line, edge, level};
}

using enum Edge;
constexpr RoleSpan kClockHigh{Point(kSclk, Rising, kHigh), Point(kSclk, Falling, kHigh)};
constexpr RoleSpan kClockLow{Point(kSclk, Falling, kLow), Point(kSclk, Rising, kLow)};
constexpr RoleSpan kClockRise{Point(kSclk, Rising, kLow), Point(kSclk, Rising, kHigh)};
constexpr RoleSpan kClockFall{Point(kSclk, Falling, kHigh), Point(kSclk, Falling, kLow)};
constexpr RoleSpan kDataRise{Point(kSdata, Rising, kLow), Point(kSdata, Rising, kHigh)};
constexpr RoleSpan kDataFall{Point(kSdata, Falling, kHigh), Point(kSdata, Falling, kLow)};
/// From the clock's rise to the data's rise or fall.
constexpr RoleSpan kDelayToRise{Point(kSclk, Rising, kMiddle), Point(kSdata, Rising, kHigh)};
constexpr RoleSpan kDelayToFall{Point(kSclk, Rising, kMiddle), Point(kSdata, Falling, kLow)};
/// From the data's rise or fall to the clock's fall, or to its rise.
constexpr RoleSpan kSetupToFallAfterRise{Point(kSdata, Rising, kHigh), Point(kSclk, Falling, kMiddle)};
constexpr RoleSpan kSetupToFallAfterFall{Point(kSdata, Falling, kLow), Point(kSclk, Falling, kMiddle)};
constexpr RoleSpan kSetupToRiseAfterRise{Point(kSdata, Rising, kHigh), Point(kSclk, Rising, kMiddle)};
constexpr RoleSpan kSetupToRiseAfterFall{Point(kSdata, Falling, kLow), Point(kSclk, Rising, kMiddle)};
/// From the clock's fall, or its rise, to the data's next change.
constexpr RoleSpan kHoldFromFallToRise{Point(kSclk, Falling, kMiddle), Point(kSdata, Rising, kLow)};
constexpr RoleSpan kHoldFromFallToFall{Point(kSclk, Falling, kMiddle), Point(kSdata, Falling, kHigh)};
constexpr RoleSpan kHoldFromRiseToRise{Point(kSclk, Rising, kMiddle), Point(kSdata, Rising, kLow)};
constexpr RoleSpan kHoldFromRiseToFall{Point(kSclk, Rising, kMiddle), Point(kSdata, Falling, kHigh)};

// Masks of the context: which test points, drivers, phases and ranges an item allows.
namespace Allows {
constexpr uint32_t kAll = 0xCCEF'0000;
constexpr uint32_t kBom = 0x8CEF'0000;
constexpr uint32_t kNonBom = 0x4CEF'0000;
constexpr uint32_t kBomCommand = 0x8C8F'0000;
constexpr uint32_t kNonBomRead = 0x4C4C'0000;
constexpr uint32_t kNonBomSRead = 0x4C2C'0000;
constexpr uint32_t kBomRead = 0x8C4C'0000;
constexpr uint32_t kBomSRead = 0x8C2C'0000;
constexpr uint32_t kNonBomMasterCommand = 0x488F'0000;
constexpr uint32_t kBomReleasedRead = 0x846F'0000;
constexpr uint32_t kNonBomReleasedRead = 0x446F'0000;
constexpr uint32_t kNonBomReleasedReadOnly = 0x444C'0000;
constexpr uint32_t kNonBomReleasedSRead = 0x442F'0000;
constexpr uint32_t kBomReleasedReadOnly = 0x844C'0000;
constexpr uint32_t kBomReleasedSRead = 0x842F'0000;
}  // namespace Allows

ItemRow Row(ItemRef item, uint32_t mask, std::vector<RoleSpan> spans) {
    return {.item = item, .states = {0}, .spans = std::move(spans), .conditionMask = mask};
}

std::span<const ItemRow> ItemTable() {
    using namespace RffeTiming;
    using namespace Allows;
    const auto timing = [](int row) { return ItemRef{EvGroup::Timing, row}; };
    constexpr int kHsdr = HalfRateOffset;
    static const ItemRow kTable[] = {
        Row({EvGroup::Frequency, 0}, kAll, {{Point(kSclk, Falling, kLow), Point(kSclk, Falling, kLow)}}),
        Row(timing(ClockOutHigh), kBom, {kClockHigh}),
        Row(timing(ClockOutLow), kBom, {kClockLow}),
        Row(timing(ClockOutTransition), kBom, {kClockRise, kClockFall}),
        Row(timing(ClockInHigh), kNonBom, {kClockHigh}),
        Row(timing(ClockInLow), kNonBom, {kClockLow}),
        Row(timing(ClockInTransition), kNonBom, {kClockRise, kClockFall}),
        Row(timing(SkewMaster), kBomCommand, {kDelayToRise, kDelayToFall}),
        Row(timing(DataOutTransitionMaster), kBomCommand, {kDataRise, kDataFall}),
        Row(timing(ReadDelaySlave), kNonBomRead, {kDelayToRise, kDelayToFall}),
        Row(timing(ReadTransitionSlave), kNonBomRead, {kDataRise, kDataFall}),
        Row(timing(SReadDelaySlave), kNonBomSRead, {kDelayToRise, kDelayToFall}),
        Row(timing(SReadTransitionSlave), kNonBomSRead, {kDataRise, kDataFall}),
        Row(timing(ReadSetupMaster), kBomRead, {kSetupToFallAfterRise, kSetupToFallAfterFall}),
        Row(timing(ReadHoldMaster), kBomRead, {kHoldFromFallToRise, kHoldFromFallToFall}),
        Row(timing(SReadSetupMaster), kBomSRead, {kSetupToRiseAfterRise, kSetupToRiseAfterFall}),
        Row(timing(SReadHoldMaster), kBomSRead, {kHoldFromRiseToRise, kHoldFromRiseToFall}),
        Row(timing(SetupSlave), kNonBomMasterCommand,
            {kSetupToFallAfterRise, kSetupToFallAfterFall, kSetupToFallAfterRise, kSetupToFallAfterFall}),
        Row(timing(HoldSlave), kNonBomMasterCommand,
            {kHoldFromFallToRise, kHoldFromFallToFall, kHoldFromFallToRise, kHoldFromFallToFall}),
        Row(timing(ClockOutHigh + kHsdr), kBomReleasedRead, {kClockHigh}),
        Row(timing(ClockOutLow + kHsdr), kBomReleasedRead, {kClockLow}),
        Row(timing(ClockOutTransition + kHsdr), kBomReleasedRead, {kClockRise, kClockFall}),
        Row(timing(ClockInHigh + kHsdr), kNonBomReleasedRead, {kClockHigh}),
        Row(timing(ClockInLow + kHsdr), kNonBomReleasedRead, {kClockLow}),
        Row(timing(ClockInTransition + kHsdr), kNonBomReleasedRead, {kClockRise, kClockFall}),
        Row(timing(24), kNonBomReleasedReadOnly, {kDelayToRise, kDelayToFall}),
        Row(timing(25), kNonBomReleasedReadOnly, {kDataRise, kDataFall}),
        Row(timing(26), kNonBomReleasedSRead, {kDelayToRise, kDelayToFall}),
        Row(timing(27), kNonBomReleasedSRead, {kDataRise, kDataFall}),
        Row(timing(28), kBomReleasedReadOnly, {kSetupToFallAfterRise, kSetupToFallAfterFall}),
        Row(timing(29), kBomReleasedReadOnly, {kHoldFromFallToRise, kHoldFromFallToFall}),
        Row(timing(30), kBomReleasedSRead, {kSetupToRiseAfterRise, kSetupToRiseAfterFall}),
        Row(timing(31), kBomReleasedSRead, {kHoldFromRiseToRise, kHoldFromRiseToFall}),
        Row({EvGroup::Voltage, RffeVoltage::Low}, kAll, {kClockLow}),
        Row({EvGroup::Voltage, RffeVoltage::High}, kAll, {kClockHigh}),
    };
    return kTable;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::Rffe,
                                   .limitLayout = RffeLimitLayout(),
                                   .itemTable = ItemTable(),
                                   .state = {.modeCount = kRffeFrequencyRanges},
                                   .linesMayShareInput = true};
    return kTraits;
}

}  // namespace

QByteArray EncodeRffeTrigger(const EVRFFE_TriggerBlock& trigger) {
    QByteArray bytes(kTriggerBytes, '\0');
    const auto put = [&](int bufferOffset, uint8_t value) { bytes[bufferOffset - 137] = static_cast<char>(value); };
    put(141, static_cast<uint8_t>((trigger.slaveMask & 0xF) << 4 | (trigger.slaveValue & 0xF)));
    put(142, trigger.commandCode);
    put(143, trigger.commandMask);
    put(144, trigger.lowerValue);
    put(145, trigger.lowerMask);
    put(146, trigger.upperValue);
    put(147, trigger.upperMask);
    put(148, trigger.fixedOffset);
    put(149, static_cast<uint8_t>(trigger.DataCount() - 1));
    for (int index = 0; index < std::ssize(trigger.dataValue); ++index) {
        put(150 + index, trigger.dataValue[index]);
        put(158 + index, trigger.dataMask[index]);
    }
    return bytes;
}

RFFE_EV::RFFE_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> RFFE_EV::Accept(EV_SETTINGS& settings) const {
    auto general = ReadArea<EVRFFE_GeneralBlock>(settings.generalArea);
    general.readOperation &= EVRFFE_GeneralBlock::kSRead;
    WriteArea(settings.generalArea, general);
    const uint8_t range = settings.limitArea[kRffeRangeOffset];
    return BusParameters{general.workingVoltage, range < kRffeFrequencyRanges ? range : 0};
}

BusLevels RFFE_EV::Levels() const {
    const int workingMv = Results().workingMv;
    const auto percent = [workingMv](double share) { return static_cast<int>(workingMv * share); };
    const int low = percent(0.3);
    const int middle = percent(0.5);
    const int high = percent(0.7);
    const Hysteresis band{static_cast<double>(low), static_cast<double>(middle), static_cast<double>(high)};
    return {.rolesMv = {low, middle, high}, .digitiser = band, .engine = band};
}

namespace {

// The clocks that the items need: two register writes of a start, a command frame and two data frames with their parity
// bits, and a bus park (2 x 34 clocks), after the part of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 100;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.61
// GB at 8 M points, 0.96 GB at 16 M and 1.15 GB at 18 M, whose frames are held whole, then 0.69 to 0.72 GB at 24 M,
// 1.37 to 1.44 GB at 64 M, 2.29 to 2.41 GB at 128 M, 3.47 GB at 144 M and at 192 M, 3.85 GB at 224 M and 3.98 to 4.00
// GB at the longest record, 256 M points. The figures cover each by a tenth or more, and ask no more above any of them
// than figures of this form must.
constexpr int32_t kBytesAPoint = 13;
constexpr int32_t kBytesAPointHeldWhole = 35;
constexpr int64_t kMostBytesHeldWhole = int64_t{1488} << 20;

}  // namespace

CapturePlan RFFE_EV::Plan() const {
    const EVRFFE_GeneralBlock general = General();
    _BUS_DECODE_CFG entry{.optionFlags = general.IsSRead() ? kDecodeModeOfSRead : kDecodeMode,
                          .channelCount = 2,
                          .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    std::ranges::copy(kDecodeSettings, entry.pluginSettings);
    std::ranges::copy(Channels(), entry.channelMap);
    entry.SetDecoderName("MIPI RFFE");
    entry.SetReportName("MIPI RFFE");
    entry.SetAllThresholds(static_cast<int32_t>(general.workingVoltage / 2 / 1000));
    return {.workingUv = general.workingVoltage,
            .triggerType = TrigType::Rffe,
            .triggerBytes = EncodeRffeTrigger(ReadArea<EVRFFE_TriggerBlock>(m_settings.triggerArea)),
            .decodeEntries = {entry},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> RFFE_EV::MakeEngine(const EngineInput& input) const {
    const uint8_t testPoint = m_settings.limitArea[kRffeTestPointOffset];
    return std::make_unique<RffeEngine>(input,
                                        RffeContext(static_cast<RffeFrequencyRange>(Results().modeIndex),
                                                    (testPoint & kRffeBomBit) != 0, General().IsSRead()),
                                        Levels().engine);
}

bool RFFE_EV::BeginsAfresh(uint32_t itemCode) const {
    // A sequence start begins a packet and its count of clock falls; the context that the engine keeps follows from
    // the items.
    return (itemCode & RffeItem::kSequenceStart) != 0;
}

int RFFE_EV::MeasuredTogether(const EVTestItem& definition) const {
    // The frequencies share the engine's count of the clock falls of a sequence; the other measurements keep nothing.
    return FrequenciesTogether(definition);
}

EvSpecRows RFFE_EV::SpecRows() const {
    // The texts are the same in every range.
    return RffeSpecRows(RffeFrequencyRange::Standard);
}

PacketTable RFFE_EV::DescribePackets(const BusItems& items) const {
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::CommandCode})};
    for (size_t item = 0; item < items.codes.size(); ++item) {
        const uint32_t word = items.codes[item];
        if ((word & RffeItem::kSequenceStart) != 0) {
            const double timePs = static_cast<double>(items.positions[item]) * static_cast<double>(items.psPerSample);
            table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs), QString()});
        } else if ((word & RffeItem::kCommand) != 0 && !table.rows.isEmpty()) {
            table.rows.last()[1] = QString::fromLatin1(RffeCommandText(word & RffeItem::kCodeMask));
        }
    }
    return table;
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Rffe>(const QString& workingDirectory) {
    return std::make_unique<ev::RFFE_EV>(workingDirectory);
}
