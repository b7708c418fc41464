#include "apicore/analysers/i2s/i2s_ev.h"

#include <QtEndian>

#include "apicore/analysers/common/definition_shards.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/i2s/i2s_engine.h"
#include "apicore/base/value_texts.h"
#include "common/decode/buses/i2s_decoder.h"

namespace ev {
namespace {

// Thresholds in percent of the working voltage.
constexpr int kLowPercent = 30;
constexpr int kMiddlePercent = 50;
constexpr int kHighPercent = 70;

enum Level { kLow, kHigh };

constexpr RolePoint Sck(Edge edge, Level level) {
    return {I2sLine::Sck, edge, level};
}
constexpr RolePoint Ws(Edge edge, Level level) {
    return {I2sLine::Ws, edge, level};
}
constexpr RolePoint Sd(Edge edge, Level level) {
    return {I2sLine::Sd, edge, level};
}

std::span<const ItemRow> ItemTable() {
    using enum Edge;
    using namespace I2sTiming;
    const auto timing = [](int row) { return ItemRef{EvGroup::Timing, row}; };
    const auto voltage = [](int row) { return ItemRef{EvGroup::Voltage, row}; };
    // Only the clock's high and low times are measured without an edge behind them.
    const auto row = [](ItemRef item, std::vector<RoleSpan> spans, EdgeGates gates = {1, 0, 0}) {
        return ItemRow{item, {1}, gates, std::move(spans)};
    };
    static const ItemRow kTable[] = {
        row({EvGroup::Frequency, 0}, {{Sck(Falling, kLow), Sck(Falling, kLow)}}),
        row(timing(HighClock), {{Sck(Rising, kHigh), Sck(Falling, kHigh)}}, {}),
        row(timing(LowClock), {{Sck(Falling, kLow), Sck(Rising, kLow)}}, {}),
        row(timing(RiseClock), {{Sck(Rising, kLow), Sck(Rising, kHigh)}}),
        row(timing(FallClock), {{Sck(Falling, kHigh), Sck(Falling, kLow)}}),
        row(timing(DelayWs), {{Sck(Rising, kLow), Ws(Falling, kLow)}, {Sck(Rising, kLow), Ws(Rising, kHigh)}}),
        row(timing(DelayData), {{Sck(Rising, kLow), Sd(Falling, kLow)}, {Sck(Rising, kLow), Sd(Rising, kHigh)}}),
        row(timing(SetupWs), {{Ws(Rising, kHigh), Sck(Rising, kLow)}, {Ws(Falling, kLow), Sck(Rising, kLow)}}),
        row(timing(HoldWs), {{Sck(Rising, kHigh), Ws(Rising, kLow)}, {Sck(Rising, kHigh), Ws(Falling, kHigh)}}),
        row(timing(SetupData), {{Sd(Rising, kHigh), Sck(Rising, kLow)}, {Sd(Falling, kLow), Sck(Rising, kLow)}}),
        row(timing(HoldData), {{Sck(Rising, kHigh), Sd(Rising, kLow)}, {Sck(Rising, kHigh), Sd(Falling, kHigh)}}),
        row(voltage(I2sVoltage::High), {{Sck(Rising, kHigh), Sck(Falling, kHigh)},
                                        {Ws(Rising, kHigh), Ws(Falling, kHigh)},
                                        {Sd(Rising, kHigh), Sd(Falling, kHigh)}}),
        row(voltage(I2sVoltage::Low), {{Sck(Falling, kLow), Sck(Rising, kLow)},
                                       {Ws(Falling, kLow), Ws(Rising, kLow)},
                                       {Sd(Falling, kLow), Sd(Rising, kLow)}}),
    };
    return kTable;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::I2s,
                                   .limitLayout = I2sLimitLayout(),
                                   .itemTable = ItemTable(),
                                   .state = {.reservesModeWord = true},
                                   .levelsOfWholeStretches = true};
    return kTraits;
}

constexpr int kSectionBytes = 30;
constexpr uint8_t kSectionMarker = 0x80;

}  // namespace

I2S_EV::I2S_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> I2S_EV::Accept(EV_SETTINGS& settings) const {
    auto general = ReadArea<EVI2S_GeneralBlock>(settings.generalArea);
    general.Normalise();
    WriteArea(settings.generalArea, general);
    return BusParameters{general.workingVoltage, 0};
}

BusLevels I2S_EV::Levels() const {
    const int workingMv = static_cast<int>(General().workingVoltage / 1000);
    const auto percent = [=](int share) { return static_cast<int>(workingMv * share / 100.0); };
    const Hysteresis band{static_cast<double>(percent(kLowPercent)), static_cast<double>(percent(kMiddlePercent)),
                          static_cast<double>(percent(kHighPercent))};
    return {.rolesMv = {percent(kLowPercent), percent(kHighPercent)}, .digitiser = band, .engine = band};
}

QByteArray EncodeI2sTrigger(const EVI2S_TriggerBlock& trigger, int dataBits) {
    QByteArray section(kSectionBytes, '\0');
    const auto byte = [&](int index, int value) { section[index] = static_cast<char>(value); };
    byte(0, kSectionMarker);
    byte(3, (dataBits - 1) & 0x1F);
    // Of the method only the two low bits reach the engine.
    byte(10, (trigger.condition & 0x03) | (trigger.condition >> 3 & 0x03) << 4);
    qToLittleEndian<quint16>(trigger.durationLess1, section.data() + 11);
    byte(13, trigger.condition >> 5 & 0x07);
    const int shift = 32 - dataBits;
    int offset = 14;
    for (const uint32_t word : {trigger.value, trigger.mask, trigger.upperValue, trigger.upperMask}) {
        qToLittleEndian<quint32>(shift < 32 ? word << shift : 0, section.data() + offset);
        offset += 4;
    }
    return section;
}

namespace {

// The clocks that the items need: two frames of two slots of 32 bits (2 x 64 clocks), after the part of the capture
// that lies before the trigger.
constexpr int32_t kFewestClocks = 150;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client of
// three inputs: 0.49 GB at 8 M points, 1.33 GB at 32 M and 2.07 GB at 48 M, whose frames are held whole, then 1.52 GB
// at 56 M, 1.48 to 1.56 GB at 64 M, 2.90 GB at 80 M, 2.86 GB at 112 M and 2.98 to 3.23 GB at the longest record, 128 M
// points. The figures cover each by a tenth or more, and ask no more above any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 23;
constexpr int32_t kBytesAPointHeldWhole = 20;
constexpr int64_t kMostBytesHeldWhole = int64_t{912} << 20;

}  // namespace

CapturePlan I2S_EV::Plan() const {
    const EVI2S_GeneralBlock general = General();
    const int dataBits = general.DataBits();
    const bool lsbFirst = (general.formatFlags & EVI2S_GeneralBlock::kLsbFirst) != 0;

    _BUS_DECODE_CFG entry{.optionFlags = kDecoderInitialised,
                          .channelCount = static_cast<uint16_t>(Channels().size()),
                          .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    entry.pluginSettings[i2s::kFormatWord] = i2s::FormatWord(static_cast<uint32_t>(general.mode), dataBits,
                                                             /*risingEdge=*/true, !lsbFirst, /*usualPolarity=*/true);
    std::ranges::copy(Channels(), entry.channelMap);
    entry.SetDecoderName("I2S");
    entry.SetReportName("I2S");
    entry.SetAllThresholds(static_cast<int32_t>(general.workingVoltage / 2 / 1000));
    return {.workingUv = general.workingVoltage,
            .triggerType = TrigType::I2s,
            .triggerBytes = EncodeI2sTrigger(ReadArea<EVI2S_TriggerBlock>(m_settings.triggerArea), dataBits),
            .clauseSection = false,
            .busTriggerOnAnyUnit = true,
            .decodeEntries = {entry},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

bool I2S_EV::WideWords() const {
    return General().DataBits() > i2s::kNarrowBits;
}

std::unique_ptr<BusEngine> I2S_EV::MakeEngine(const EngineInput& input) const {
    return std::make_unique<I2sEngine>(input, WideWords());
}

int I2S_EV::MeasuredTogether(const EVTestItem& definition) const {
    // The frequencies share the engine's count of the clock falls since the first word; the other measurements keep
    // nothing.
    return FrequenciesTogether(definition);
}

PacketTable I2S_EV::DescribePackets(const BusItems& items) const {
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::Data})};
    const int digits = (General().DataBits() + 3) / 4;
    const std::vector<I2sEntry> entries = ReadI2sEntries(items, WideWords());
    const bool numbered = General().mode == I2sMode::Tdm;
    for (size_t index = 1; index < entries.size(); ++index) {
        const I2sEntry& entry = entries[index];
        if (entry.kind != I2sEntry::Kind::Word) {
            continue;
        }
        const double timePs = static_cast<double>(items.positions[index]) * static_cast<double>(items.psPerSample);
        const QString channel = numbered     ? QCoreApplication::translate("ev::I2S_EV", "Slot %1:").arg(entry.slot)
                                : entry.left ? "L:"
                                             : "R:";
        table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs),
                           QStringLiteral("%1 %2").arg(channel).arg(
                               QString::number(entry.value, 16).toUpper().rightJustified(digits, '0'))});
    }
    return table;
}

QString I2S_EV::AcquisitionText(bool freeRun) const {
    return freeRun ? kMissingText : BusAnalyser::AcquisitionText(freeRun);
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::I2s>(const QString& workingDirectory) {
    return std::make_unique<ev::I2S_EV>(workingDirectory);
}
