#include "apicore/analysers/uart/uart_ev.h"

#include <QDir>
#include <QFile>

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/uart/uart_engine.h"
#include "common/text/unit_scale.h"

namespace ev {
namespace {

using namespace UartField;

/// Indexes of `BusLevels::rolesMv`, in the order in which the definitions first use them.
enum Role : int { kMiddle, kTenth, kNinetieth, kSeventieth, kThirtieth };

constexpr RoleSpan Span(Edge startEdge, int startLevel, Edge endEdge, int endLevel) {
    return {{0, startEdge, startLevel}, {0, endEdge, endLevel}};
}

std::span<const ItemRow> ItemTable() {
    using enum Edge;
    constexpr RoleSpan kBitSpan = Span(Rising, kMiddle, Falling, kMiddle);
    constexpr RoleSpan kRise = Span(Rising, kTenth, Rising, kNinetieth);
    constexpr RoleSpan kFall = Span(Falling, kNinetieth, Falling, kTenth);
    constexpr RoleSpan kLowTime = Span(Falling, kMiddle, Rising, kMiddle);
    constexpr RoleSpan kLow = Span(Falling, kTenth, Rising, kTenth);
    constexpr RoleSpan kHigh = Span(Rising, kNinetieth, Falling, kNinetieth);
    constexpr RoleSpan kPeakHigh = Span(Rising, kSeventieth, Falling, kSeventieth);
    constexpr RoleSpan kPeakLow = Span(Falling, kThirtieth, Rising, kThirtieth);
    // The edge that ends the start bit often comes just after the decoder has moved on to the data.
    constexpr EdgeGates kOneLateEdge{1, 0, 0};
    static const std::vector<int32_t> kAllFields = {Start, Data, Parity, Stop};
    static const std::vector<int32_t> kDataFields = {Data, Parity, Stop};

    static const ItemRow kTable[] = {
        {{UartGroup::Tolerance, 0}, {Start}, {}, {kBitSpan}},
        {{UartGroup::Baud, 0}, {Start}, {}, {kBitSpan}},
        {{UartGroup::Timing, UartTiming::Rise}, kAllFields, {}, {kRise}},
        {{UartGroup::Timing, UartTiming::Fall}, kAllFields, {}, {kFall}},
        {{UartGroup::Timing, UartTiming::Low}, kDataFields, {}, {kLowTime}},
        {{UartGroup::Timing, UartTiming::High}, kDataFields, {}, {kBitSpan}},
        {{UartGroup::Timing, UartTiming::Bit}, {Start}, {}, {kBitSpan}},
        {{UartGroup::Voltage, UartVoltage::Low}, {Start}, kOneLateEdge, {kLow}},
        {{UartGroup::Voltage, UartVoltage::Low}, kDataFields, {}, {kLow}},
        {{UartGroup::Voltage, UartVoltage::High}, kAllFields, {}, {kHigh}},
        {{UartGroup::Voltage, UartVoltage::PeakHigh}, kAllFields, {}, {kPeakHigh}},
        {{UartGroup::Voltage, UartVoltage::PeakLow}, {Start}, kOneLateEdge, {kPeakLow}},
        {{UartGroup::Voltage, UartVoltage::PeakLow}, kDataFields, {}, {kPeakLow}},
    };
    return kTable;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{
        .type = EvAnalyserType::Uart,
        .limitLayout = UartLimitLayout(),
        .itemTable = ItemTable(),
        .groupCount = UartGroup::Count,
        .statistics = {.judgedExactly = [](ItemRef item) { return item.group == UartGroup::Tolerance; }},
        .reports = {.bitRates = true}};
    return kTraits;
}

constexpr int64_t kDefaultSampleRate = 200'000'000;
constexpr double kHighestOffsetDivs = 3.5;
constexpr int kScreenDivs = 7;
constexpr uint16_t kDecodeOptions = 0x000C;
constexpr uint16_t kMsbFirstOption = 0x0002;
constexpr uint16_t kFixedRateOption = 0x0020;
constexpr uint32_t kFrameMarker = 0x20;
constexpr uint32_t kDecodeColours = 0x6000'0A0A;
constexpr uint32_t kInvertDataBit = 0x8000'0000;
constexpr uint32_t kBaudBits = 0x3FFF'FFFF;

}  // namespace

UART_EV::UART_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> UART_EV::Accept(EV_SETTINGS& settings) const {
    MigrateUartLimits(settings.limitArea);
    auto general = ReadArea<EVUART_GeneralBlock>(settings.generalArea);
    // Without a rate or a swing, nothing can be measured.
    if (general.baudRate <= 0 || general.baudRate > kBaudBits || general.voltageHigh <= general.voltageLow) {
        return std::nullopt;
    }
    if (general.sampleRate <= 0) {
        general.sampleRate = kDefaultSampleRate;
        std::memcpy(settings.generalArea.data(), &general.sampleRate, sizeof general.sampleRate);
    }
    const int64_t swingUv = general.voltageHigh - general.voltageLow;
    return BusParameters{general.highVoltageCopy > 0 ? general.highVoltageCopy : swingUv, 0};
}

BusLevels UART_EV::Levels() const {
    const EVUART_GeneralBlock general = General();
    const double high = static_cast<double>(general.voltageHigh) / 1000;
    const double low = static_cast<double>(general.voltageLow) / 1000;
    const double tenth = static_cast<double>(general.voltageHigh - general.voltageLow) / 10'000;
    const auto mv = [](double value) { return static_cast<int>(value); };
    const int middle = mv((high + low) * 0.5);
    const int tenthUp = mv(low + tenth);
    const int ninetieth = mv(high - tenth);
    const Hysteresis band{static_cast<double>(tenthUp), static_cast<double>(middle), static_cast<double>(ninetieth)};
    return {.rolesMv = {middle, tenthUp, ninetieth, mv(high - 3 * tenth), mv(low + 3 * tenth)},
            .digitiser = band,
            .engine = band};
}

namespace {

// The clocks that the items need: two frames of at most 12 bits, a start bit, nine data bits, a parity bit and two stop
// bits (2 x 12 bit times), after the part of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 30;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.17
// GB at 8 M points, 0.25 to 0.27 GB at 24 M and 32 M, 0.35 to 0.37 GB at 64 M, 0.59 to 0.61 GB at 128 M, 0.95 GB at 192
// M and 1.76 to 1.77 GB at the longest record, 512 M points. The figures cover each by a tenth or more, and ask no more
// above any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 3;
constexpr int32_t kBytesAPointHeldWhole = 1;
constexpr int64_t kMostBytesHeldWhole = int64_t{64} << 20;

}  // namespace

CapturePlan UART_EV::Plan() const {
    const EVUART_GeneralBlock general = General();
    const int64_t swingUv = general.voltageHigh - general.voltageLow;
    // The swing's top lies this many divisions above the middle of the screen.
    const double topDivs = static_cast<double>(kScreenDivs * general.voltageHigh / swingUv) - kHighestOffsetDivs;
    const double offsetDivs = std::clamp(topDivs, -kHighestOffsetDivs, kHighestOffsetDivs);

    _BUS_DECODE_CFG entry{.optionFlags = static_cast<uint16_t>(
                              kDecodeOptions | (general.HasFlag(EVUART_GeneralBlock::kMsbFirst) ? kMsbFirstOption : 0) |
                              (general.HasFlag(EVUART_GeneralBlock::kAutoBaud) ? 0 : kFixedRateOption)),
                          .channelCount = 1,
                          .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    entry.pluginSettings[0] =
        static_cast<uint32_t>(general.baudRate & kBaudBits) | static_cast<uint32_t>(general.polarity) << 30;
    entry.pluginSettings[1] = (general.dataBitsCode | kFrameMarker) << 19 |
                              static_cast<uint32_t>(general.parity) << 16 |
                              static_cast<uint32_t>(general.stopBits) << 5;
    entry.pluginSettings[2] = kDecodeColours | (general.HasFlag(EVUART_GeneralBlock::kInvertBits) ? kInvertDataBit : 0);
    entry.channelMap[0] = Channels().front();
    entry.SetDecoderName("UART(RS232)");
    entry.SetReportName("UART(RS232)");
    entry.SetAllThresholds(Levels().rolesMv[kMiddle]);
    return {.workingUv = swingUv,
            .rateAcrossUnits = general.sampleRate,
            .takesSlowerRate = true,
            .decodeEntries = {entry},
            .vertical = VerticalPlacement{.spanUv = swingUv, .positionDivs = -offsetDivs},
            .edgeTriggerUv = (general.voltageHigh + general.voltageLow) / 2,
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> UART_EV::MakeEngine(const EngineInput& input) const {
    const EVUART_GeneralBlock general = General();
    return std::make_unique<UartEngine>(
        input, UartFrameFormat{general.BitsBeforeStop(), general.baudRate, general.polarity == UartPolarity::IdleLow});
}

EvSpecRows UART_EV::SpecRows() const {
    return UartSpecRows();
}

PacketTable UART_EV::DescribePackets(const BusItems& items) const {
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::Data})};
    for (size_t item = 0; item < items.codes.size(); ++item) {
        const uint32_t code = items.codes[item];
        if (UartFieldOf(code) == Start) {
            const double ps = static_cast<double>(items.positions[item] * items.psPerSample);
            table.rows.append({FormatTimeValue(ps), QString()});
        } else if (UartFieldOf(code) == Data && !table.rows.isEmpty()) {
            table.rows.last()[1] = QString::asprintf("%02X", code >> 4 & 0xFF);
        }
    }
    return table;
}

void UART_EV::Judged(double elapsedMs) const {
    // A trace of how long each frame took, in the system's folder for temporary files, only where that exists.
    const QDir folder = QDir::temp();
    QFile file(folder.filePath("EV_TimeRec.txt"));
    if (folder.exists() && file.open(QIODevice::Append)) {
        file.write(QByteArray::number(elapsedMs, 'f', 6) + " ms\r\n");
    }
}

QString UART_EV::AcquisitionText(bool freeRun) const {
    return freeRun ? kMissingText : BusAnalyser::AcquisitionText(freeRun);
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Uart>(const QString& workingDirectory) {
    return std::make_unique<ev::UART_EV>(workingDirectory);
}
