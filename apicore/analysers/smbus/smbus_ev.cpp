#include "apicore/analysers/smbus/smbus_ev.h"

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/i2c/i2c_capture.h"
#include "apicore/analysers/smbus/smbus_engine.h"

namespace ev {
namespace {

constexpr int kInputLowMv = 800;
constexpr int kInputHighMv = 1350;
constexpr int kInputHighMvOfVersion2 = 2100;
/// Rise and fall times are measured this far outside the input levels.
constexpr int kEdgeMarginMv = 150;

constexpr int kTriggerOptionIndex = 7;
constexpr char kTriggerOption = 0x20;

std::span<const ItemRow> ItemTable() {
    using namespace i2c_terms;
    using namespace I2cTiming;
    constexpr RoleSpan kClockRise{SclRise(kEdgeLow), SclRise(kEdgeHigh)};
    constexpr RoleSpan kClockFall{SclFall(kEdgeHigh), SclFall(kEdgeLow)};
    constexpr RoleSpan kDataRise{SdaRise(kEdgeLow), SdaRise(kEdgeHigh)};
    constexpr RoleSpan kDataFall{SdaFall(kEdgeHigh), SdaFall(kEdgeLow)};
    static const std::vector<int32_t> kUpToData = {kIdle, kStart, kAddress, kRdWr, kAck, kData};

    static const ItemRow kTable[] = {
        {kFrequency, {kIdle}, {0, 0, 2}, {kClockPeriod}},
        {kFrequency, {kStart, kAddress}, {0, 0, 12}, {kClockPeriod}},
        {kFrequency, {kRdWr}, {0, 0, 2}, {kClockPeriod}},
        {kFrequency, {kData}, {0, 3, 16}, {kClockPeriod}},
        {Timing(HoldStart), {kStart, kIdle, kRestart}, {0, 3, 16}, {kStartHold}},
        {Timing(SetupStart), {kRestart}, {0, 3, 16}, {kStartSetup}},
        {Timing(HoldData), {kAddress, kData}, {1, 3, 16}, {kHoldToRise, kHoldToFall}},
        {Timing(SetupData), {kAddress}, {1, 0, 14}, {kSetupFromRise}},
        {Timing(SetupData), {kAddress}, {0, 0, 14}, {kSetupFromFall}},
        {Timing(SetupData), {kData}, {1, 3, 16}, {kSetupFromRise, kSetupFromFall}},
        {Timing(SetupStop), {kStop}, {1, 3, 16}, {kStopSetup}},
        {Timing(Low), {kIdle, kStart, kAddress}, {1, 3, 16}, {kClockLow}},
        {Timing(Low), {kData}, {0, 2, 16}, {kClockLow}},
        {Timing(High), {kAddress, kRdWr, kData}, {1, 2, 16}, {kClockHigh}},
        {Timing(RiseClock), {kAddress, kRdWr, kAck, kData, kStop}, {0, 2, 16}, {kClockRise}},
        {Timing(FallClock), kUpToData, {0, 2, 16}, {kClockFall}},
        {Timing(RiseData), {kAddress, kRdWr, kAck, kData}, {0, 2, 16}, {kDataRise}},
        {Timing(RiseData), {kStop}, {1, 2, 16}, {kDataRise}},
        {Timing(FallData), kUpToData, {0, 2, 16}, {kDataFall}},
        {Timing(BusFree), {kStop, kIdle, kStart}, {1, 2, 16}, {kDataHigh}, StateMatch::Sequence},
        {Voltage(SmbusVoltage::Low), kUpToData, {1, 2, 16}, {kClockLow}},
        {Voltage(SmbusVoltage::Low), kUpToData, {1, 2, 16}, {kDataLow}},
        {Voltage(SmbusVoltage::High), kUpToData, {1, 2, 16}, {kClockHigh}},
        {Voltage(SmbusVoltage::High), kUpToData, {1, 2, 16}, {kDataHigh}},
        {Timing(HoldData), {kRdWr}, {1, 0, 2}, {kHoldToRise}},
        {Timing(SetupData), {kRdWr}, {1, 0, 2}, {kSetupFromRise}},
        {Timing(HoldData), {kRdWr}, {1, 0, 2}, {kHoldToFall}},
        {Timing(SetupData), {kRdWr}, {1, 0, 2}, {kSetupFromFall}},
        {Timing(Low), {kRdWr}, {0, 0, 2}, {kClockLow}},
        {kFrequency, {kAck}, {0, 0, 2}, {kClockPeriod}},
        {Timing(HoldData), {kAck}, {1, 0, 2}, {kHoldToRise}},
        {Timing(SetupData), {kAck}, {1, 0, 2}, {kSetupFromRise}},
        {Timing(HoldData), {kAck}, {1, 0, 2}, {kHoldToFall}},
        {Timing(SetupData), {kAck}, {1, 0, 2}, {kSetupFromFall}},
        {Timing(Low), {kAck}, {0, 0, 2}, {kClockLow}},
        {Timing(High), {kAck}, {0, 0, 2}, {kClockHigh}},
    };
    return kTable;
}

const BusTraits& Traits() {
    static const BusTraits kTraits{.type = EvAnalyserType::Smbus,
                                   .limitLayout = SmbusLimitLayout(),
                                   .itemTable = ItemTable(),
                                   .state = {.modeCount = static_cast<int>(SmbusSpeedMode::Customized) + 1}};
    return kTraits;
}

}  // namespace

SMBUS_EV::SMBUS_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

std::optional<BusParameters> SMBUS_EV::Accept(EV_SETTINGS& settings) const {
    auto general = ReadArea<EVSMBUS_GeneralBlock>(settings.generalArea);
    general.Normalise();
    WriteArea(settings.generalArea, general);

    const LimitBlock limits(settings.limitArea, SmbusLimitLayout());
    DisableUnmeasuredSmbusRows(limits);
    if (!limits.IsCustom() && general.speedMode != SmbusSpeedMode::Customized) {
        WriteSmbusDefaultLimits(limits, general.speedMode, general.version, general.workingVoltage);
    }
    return BusParameters{general.workingVoltage, static_cast<int>(general.speedMode)};
}

BusLevels SMBUS_EV::Levels() const {
    const SmbusVersion version = General().version;
    const int inputHigh = version == SmbusVersion::V2_0 ? kInputHighMvOfVersion2 : kInputHighMv;
    const int edgeLow = kInputLowMv - kEdgeMarginMv;
    const int edgeHigh = inputHigh + kEdgeMarginMv;
    const bool timesAtEdgeLevels = version == SmbusVersion::V3_1;
    return {.rolesMv = {timesAtEdgeLevels ? edgeLow : kInputLowMv, timesAtEdgeLevels ? edgeHigh : inputHigh, edgeLow,
                        edgeHigh},
            .digitiser = {kInputLowMv, (kInputLowMv + inputHigh) / 2.0, static_cast<double>(inputHigh)},
            .engine = {edgeLow, static_cast<double>(Results().workingMv / 2), static_cast<double>(edgeHigh)}};
}

namespace {

// The clocks that the items need: two transfers of an address, a command, a data byte and the packet error code, each
// byte with its acknowledge, between a start and a stop (2 x 38 clocks), after the part of the capture that lies before
// the trigger.
constexpr int32_t kFewestClocks = 100;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.21
// GB at 8 M points, 0.36 to 0.39 GB at 24 M and 32 M, 0.62 GB at 64 M, 0.99 to 1.00 GB at 128 M, 1.84 GB at 192 M and
// 1.85 to 1.87 GB at the longest record, 256 M points. The figures cover each by a tenth or more, and ask no more above
// any of them than figures of this form must.
constexpr int32_t kBytesAPoint = 1;
constexpr int32_t kBytesAPointHeldWhole = 8;
constexpr int64_t kMostBytesHeldWhole = int64_t{1360} << 20;

}  // namespace

CapturePlan SMBUS_EV::Plan() const {
    // An empty condition: any transfer triggers.
    QByteArray triggerBytes(kI2cTriggerOptionBytes + kI2cTriggerConditionBytes, '\0');
    triggerBytes[kTriggerOptionIndex] = kTriggerOption;

    const auto thresholdMv = static_cast<int>(Levels().digitiser.middleMv);
    _BUS_DECODE_CFG forEngine = MakeI2cDecodeEntry("I2C", Channels(), thresholdMv);
    forEngine.hostFlags = _BUS_DECODE_CFG::kReportHidden;
    return {.workingUv = General().workingVoltage,
            .rateAcrossUnits = m_settings.common.sampleRate,
            .triggerType = TrigType::I2c,
            .triggerBytes = triggerBytes,
            .decodeEntries = {MakeI2cDecodeEntry("SMBus", Channels(), thresholdMv), forEngine},
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> SMBUS_EV::MakeEngine(const EngineInput& input) const {
    return std::make_unique<SmbusEngine>(input, Levels().digitiser);
}

EvSpecRows SMBUS_EV::SpecRows() const {
    return SmbusSpecRows(static_cast<SmbusSpeedMode>(Results().modeIndex));
}

PacketTable SMBUS_EV::DescribePackets(const BusItems& items) const {
    return DescribeI2cTransfers(items, AddressStyle::Plain);
}

QString SMBUS_EV::AcquisitionText(bool freeRun) const {
    return freeRun ? kMissingText : BusAnalyser::AcquisitionText(freeRun);
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::Smbus>(const QString& workingDirectory) {
    return std::make_unique<ev::SMBUS_EV>(workingDirectory);
}
