#include "apicore/analysers/i2c/i2c_ev.h"

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/i2c/i2c_capture.h"
#include "apicore/analysers/i2c/i2c_engine.h"

namespace ev {
namespace {

constexpr int kGroupCount = 4;  ///< the last one has no items
constexpr int64_t kStateVersion = 20260519;
constexpr int64_t kFirstVersionWithFourGroups = 20250917;

StateQuirks QuirksOf(int64_t version) {
    if (version < kFirstVersionWithFourGroups) {
        return {.groupCount = 3, .countsByDetails = true};
    }
    const bool older = version < kStateVersion;
    return {.groupCount = kGroupCount, .firstPacket = older ? 1 : 0, .countsByDetails = older};
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::I2c,
                                   .limitLayout = I2cLimitLayout(),
                                   .itemTable = I2cItemTable(),
                                   .groupCount = kGroupCount,
                                   .state = {kStateVersion, kI2cSpeedModeCount, QuirksOf}};
    return kTraits;
}

}  // namespace

I2C_EV::I2C_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> I2C_EV::Accept(EV_SETTINGS& settings) const {
    UpgradeI2cLimitBlock(settings.limitArea);
    const auto general = ReadArea<EVI2C_GeneralBlock>(settings.generalArea);
    if (general.speedMode > I2cSpeedMode::Customized) {
        return std::nullopt;
    }
    return BusParameters{general.workingVoltage, static_cast<int>(general.speedMode)};
}

BusLevels I2C_EV::Levels() const {
    const auto share = [this](double ratio) { return static_cast<int>(ratio * Results().workingMv); };
    const int low = share(0.3);
    const int high = share(0.7);
    const Hysteresis band{static_cast<double>(low), static_cast<double>(share(0.5)), static_cast<double>(high)};
    return {{low, high}, band, band};
}

namespace {

// The clocks that the items need: two transfers of an address and two data bytes, each byte with its acknowledge,
// between a start and a stop (2 x 29 clocks), after the tenth of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 80;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.21
// GB at 8 M points, 0.38 to 0.42 GB at 24 M and 32 M, 0.61 to 0.65 GB at 64 M, 0.99 to 1.00 GB at 128 M, 1.87 GB at 192
// M and 1.87 to 1.90 GB at the longest record, 256 M points. The figures cover each by a tenth or more, and ask no more
// above any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 1;
constexpr int32_t kBytesAPointHeldWhole = 8;
constexpr int64_t kMostBytesHeldWhole = int64_t{1408} << 20;

}  // namespace

CapturePlan I2C_EV::Plan() const {
    const int64_t workingUv = General().workingVoltage;
    return {.workingUv = workingUv,
            .triggerType = TrigType::I2c,
            .triggerBytes = QByteArray(kI2cTriggerOptionBytes, '\0') +
                            EncodeI2cCondition(ReadArea<EVI2C_TriggerBlock>(m_settings.triggerArea)),
            .decodeEntries = {MakeI2cDecodeEntry("I2C", Channels(), static_cast<int>(workingUv / 2 / 1000))},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::optional<std::vector<LineEdges>> I2C_EV::RefinedEdges(std::span<const LineEdges> lines,
                                                           int64_t psPerSample) const {
    std::vector<LineEdges> refined(lines.begin(), lines.end());
    DelayEarlyDataRises(refined[I2cLine::Scl], refined[I2cLine::Sda], psPerSample);
    return refined;
}

std::unique_ptr<BusEngine> I2C_EV::MakeEngine(const EngineInput& input) const {
    return std::make_unique<I2cEngine>(input, General(), Results().workingMv);
}

EvSpecRows I2C_EV::SpecRows() const {
    const EVI2C_GeneralBlock general = General();
    const QString address = QStringLiteral("%1").arg(general.targetAddress, 2, 16, QLatin1Char('0')).toUpper();
    const QString targets = general.analysisTargets == I2cTargets::SingleTarget ? "(0x" + address + ")" : "(Targets)";
    EvSpecRows rows = I2cSpecRows(static_cast<I2cSpeedMode>(Results().modeIndex));
    for (int index = I2cTiming::TargetHoldData; index <= I2cTiming::TargetValidAck; ++index) {
        EVSpecRow& row = rows[EvGroup::Timing][index];
        row.symbol.replace("(Target)", targets);
        row.description.replace("(Target)", targets);
    }
    return rows;
}

PacketTable I2C_EV::DescribePackets(const BusItems& items) const {
    return DescribeI2cTransfers(items, AddressStyle::WithDirection);
}

void I2C_EV::MarkItemCounts() {
    m_markedCounts.clear();
    std::ranges::transform(Results().Slots(), std::back_inserter(m_markedCounts), &ItemSlot::RecordCount);
}

void I2C_EV::TrimToMarkedCounts() {
    const std::vector<size_t> counts = std::exchange(m_markedCounts, {});
    for (int slot = 0; slot < std::ssize(counts); ++slot) {
        TrimRecords(ItemRef::OfSlot(slot), counts[slot]);
    }
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::I2c>(const QString& workingDirectory) {
    return std::make_unique<ev::I2C_EV>(workingDirectory);
}
