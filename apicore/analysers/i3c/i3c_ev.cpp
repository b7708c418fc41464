#include "apicore/analysers/i3c/i3c_ev.h"

#include <QtEndian>

#include "apicore/analysers/common/i2c_trigger_condition.h"
#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/i3c/i3c_engine.h"
#include "apicore/analysers/i3c/i3c_items.h"
#include "apicore/base/value_texts.h"
#include "common/decode/buses/i3c_decoder.h"

namespace ev {
namespace {

constexpr double kLevelShares[kI3cLevelCount] = {0.05, 0.3, 0.7, 0.95};
constexpr double kMiddleShare = 0.5;

/// Where the legacy devices begin in the general area's decoder settings, as the decoder's settings words from
/// `i3c::kDeviceCountWord` on.
constexpr int kDeviceListOffset = 12;

constexpr double kSdrClockHz = 12'500'000;
constexpr double kLargestTenthNs = 60;
constexpr double kControllerHoldExtraNs = 3;

const BusTraits& Traits() {
    static const BusTraits kTraits{
        .type = EvAnalyserType::I3c,
        .limitLayout = I3cLimitLayout(),
        .itemTable = I3cItemTable(),
        // The engine judges whole units.
        .statistics = {.judgedInWholeUnits = [](ItemRef) { return true; }},
        .state = {.modeCount = kI3cSpeedModeCount},
        .reports = {.unsupportedNote = [](ItemRef item) { return I3C_EV::UnsupportedNote(item.group, item.index); },
                    .unlisted =
                        [](ItemRef item) {
                            return item == ItemRef{EvGroup::Timing, I3cTiming::Spike};
                        }},
        .countsFramesWithoutLines = true,
        .levelsBeforeRamps = std::array{int{kLevel30}, int{kLevel70}},
        // Its default traffic yields about 1.8 values an edge.
        .valuesAnEdge = 2,
        // Its engine walks a whole frame, handing its records to the file as it goes: a frame of a million values,
        // some 100 MB of records, is not held whole.
        .valuesWalkedInChunks = 1'000'000};
    return kTraits;
}

}  // namespace

QByteArray EncodeI3cTrigger(const EVI3C_TriggerBlock& trigger) {
    // On a command the engine compares two bytes, the address and then the common command code.
    const bool onCommand = trigger.OnCommand();
    const I2cTriggerCondition condition{
        .flags = onCommand ? I2cTriggerCondition::kTwoAddressBytes : I2cTriggerCondition::kOneAddressByte,
        .addressValue = {trigger.addressValue, static_cast<uint8_t>(onCommand ? trigger.commandCode : 0)},
        .addressMask = {trigger.addressMask, static_cast<uint8_t>(onCommand && !trigger.AnyCommandCode() ? 0xFF : 0)}};
    return QByteArray(kI2cTriggerOptionBytes, '\0') + condition.Bytes();
}

void ApplyClockDerivedLimit(EVTestItem& definition, const LimitBlock& limits, double clockHz) {
    if (clockHz <= 0 || definition.ref.group != EvGroup::Timing) {
        return;
    }
    const int row = definition.ref.index;
    const double tenthNs = std::min(1e8 / clockHz, kLargestTenthNs);
    if ((row == I3cTiming::RiseClockPushPull || row == I3cTiming::FallClockPushPull) &&
        limits.Get(EvGroup::Timing, row).hasMax) {
        definition.hasMax = 1;
        definition.maxLimit = static_cast<int64_t>(tenthNs * 1000);
    } else if (row == I3cTiming::HoldController && !limits.Get(EvGroup::Timing, row).hasMin) {
        definition.hasMin = 1;
        definition.minLimit = static_cast<int64_t>((tenthNs + kControllerHoldExtraNs) * 1000);
    }
}

I3C_EV::I3C_EV(const QString& workingDirectory) : BusAnalyser(Traits(), workingDirectory) {}

// These rows stay in the overview so that a limit set keeps them, and each says why it has no value: the spike filter
// acts inside the receiver, and the decoder's HDR-BT words carry neither the hand-off points nor the delay bytes (a
// count of bytes, which a time limit cannot judge). The notes are the reports' fixed wording, which saved reports and
// remote clients read as they stand.
QString I3C_EV::UnsupportedNote(int group, int index) {
    if (group != EvGroup::Timing) {
        return {};
    }
    switch (index) {
    case I3cTiming::Spike:
        return QT_TRANSLATE_NOOP("EvTestItem",
                                 "Unsupported: spike-filter suppression requires receiver-response evidence.");
    case I3cTiming::BulkHandoff:
        return QT_TRANSLATE_NOOP("EvTestItem",
                                 "Unsupported: HDR-BT controller/target hand-off boundaries are not provided by this "
                                 "EV decoder interface.");
    case I3cTiming::BulkDelayBytes:
        return QT_TRANSLATE_NOOP(
            "EvTestItem",
            "Unsupported: HDR-BT Delay byte decoding is not implemented; the quantity is bytes, not time.");
    default: return {};
    }
}

QString I3C_EV::VoltageItemName(int modeIndex, int voltageIndex) {
    const QList<EVSpecRow> levels = I3cSpecRows(static_cast<I3cSpeedMode>(modeIndex))[EvGroup::Voltage];
    return voltageIndex >= 0 && voltageIndex < levels.size() ? I3CVoltageRowSymbol(levels[voltageIndex], voltageIndex)
                                                             : QString();
}

std::optional<BusParameters> I3C_EV::Accept(EV_SETTINGS& settings) const {
    const auto general = ReadArea<EVI3C_GeneralBlock>(settings.generalArea);
    const auto mode = general.speedMode <= I3cSpeedMode::Customized ? general.speedMode : I3cSpeedMode::Sdr;
    return BusParameters{general.workingVoltage, static_cast<int>(mode)};
}

void I3C_EV::DeriveLimits(std::span<EVTestItem> definitions) const {
    // Only SDR runs at the rate of the settings; the HDR modes keep SDR's clock.
    const EVI3C_GeneralBlock general = General();
    const double clockHz = general.speedMode == I3cSpeedMode::Sdr
                               ? static_cast<double>(static_cast<uint64_t>(general.bitRate))
                               : kSdrClockHz;
    EvLimitArea area = m_settings.limitArea;
    const LimitBlock limits(area, I3cLimitLayout());
    for (EVTestItem& definition : definitions) {
        ApplyClockDerivedLimit(definition, limits, clockHz);
    }
}

std::set<int> I3C_EV::UpdateDerivedLimits(ResultStore& store, int newAcquisition) const {
    const auto [sumHz, count] = store.ValueTotals({EvGroup::Frequency, I3cFrequency::PushPullScl});
    if (count == 0) {
        return {};
    }
    const double meanHz = sumHz / static_cast<double>(count);
    EvLimitArea area = m_settings.limitArea;
    const LimitBlock limits(area, I3cLimitLayout());
    if (meanHz > 0) {
        for (EVTestItem& definition : store.definitions) {
            ApplyClockDerivedLimit(definition, limits, meanHz);
        }
    }
    std::set<int> changed;
    for (const int row : {I3cTiming::RiseClockPushPull, I3cTiming::FallClockPushPull, I3cTiming::HoldController}) {
        ItemSlot& slot = store.Slot({EvGroup::Timing, row});
        if (slot.definitions.empty()) {
            continue;
        }
        const EVTestItem before = slot.definitions.back();
        if (meanHz > 0) {
            for (EVTestItem& definition : slot.definitions) {
                ApplyClockDerivedLimit(definition, limits, meanHz);
            }
        }
        const EVTestItem& judge = slot.definitions.back();
        const ItemRef item{EvGroup::Timing, row};
        const auto rejudge = [&](int acquisition) {
            if (store.Rejudge(item, acquisition, judge)) {
                changed.insert(acquisition);
            }
        };
        const auto same = [](const EVTestItem& one, const EVTestItem& other) {
            return std::tie(one.hasMin, one.minLimit, one.hasMax, one.maxLimit) ==
                   std::tie(other.hasMin, other.minLimit, other.hasMax, other.maxLimit);
        };
        // The other frames' verdicts stand while the limits do. New settings judge them all again, unless their limits
        // are those that judged them all last: the program hands the same settings over before every acquisition, and
        // judging every earlier one again would read back the file of each whose verdicts are mixed.
        const bool judgedSo = slot.rejudgedWith && same(*slot.rejudgedWith, judge);
        if (!same(before, judge) || (newAcquisition == 0 && !judgedSo)) {
            std::vector<int> acquisitions;
            std::ranges::transform(slot.acquisitions, std::back_inserter(acquisitions),
                                   [](const auto& entry) { return entry.first; });
            std::ranges::for_each(acquisitions, rejudge);
            slot.rejudgedWith = judge;
        } else if (newAcquisition != 0) {
            rejudge(newAcquisition);
        }
    }
    return changed;
}

BusLevels I3C_EV::Levels() const {
    const int workingMv = Results().workingMv;
    BusLevels levels;
    for (const double share : kLevelShares) {
        levels.rolesMv.push_back(static_cast<int>(workingMv * share));
    }
    const Hysteresis band{static_cast<double>(levels.rolesMv[kLevel30]),
                          static_cast<double>(static_cast<int>(workingMv * kMiddleShare)),
                          static_cast<double>(levels.rolesMv[kLevel70])};
    levels.digitiser = levels.engine = band;
    return levels;
}

namespace {

// The clocks that the items need: two transfers of the broadcast address, a command code and its data, ten bytes of
// nine bits between a start and a stop (2 x 92 clocks), after the part of the capture that lies before the trigger.
constexpr int32_t kFewestClocks = 250;
// The program's peak, in runs of three acquisitions of the bus's busy default traffic driven by a remote client: 0.32
// GB at 8 M points, 0.41 GB at 16 M, 0.59 GB at 24 M and 0.66 GB at 28 M, whose frames are held whole, then 0.54 GB at
// 32 M, 0.84 to 0.89 GB at 64 M, 1.43 to 1.57 GB at 128 M, 2.82 GB at 192 M and 3.03 to 3.22 GB at the longest record,
// 256 M points. The figures cover each by a tenth or more, and ask no more above any of them than figures of this form
// must.
constexpr int32_t kBytesAPoint = 1;
constexpr int32_t kBytesAPointHeldWhole = 14;
constexpr int64_t kMostBytesHeldWhole = int64_t{2752} << 20;

}  // namespace

CapturePlan I3C_EV::Plan() const {
    const EVI3C_GeneralBlock general = General();
    const auto entry = [&](uint16_t mode, const char* label, uint8_t hostFlags) {
        _BUS_DECODE_CFG made{.optionFlags = mode,
                             .channelCount = 2,
                             .colourIndex = _BUS_DECODE_CFG::kDefaultColour,
                             .hostFlags = hostFlags};
        std::ranges::copy(i3c::kDefaultSettings, made.pluginSettings);
        for (int word = i3c::kDeviceCountWord; word < kOvSettingsEntries; ++word) {
            made.pluginSettings[word] = qFromLittleEndian<quint32>(
                &general.decodeConfig[kDeviceListOffset + 4 * (word - i3c::kDeviceCountWord)]);
        }
        std::ranges::copy(Channels(), made.channelMap);
        made.SetDecoderName("I3C");
        made.SetReportName(label);
        made.SetAllThresholds(static_cast<int32_t>(general.workingVoltage / 2 / 1000));
        return made;
    };
    return {.workingUv = general.workingVoltage,
            .triggerType = TrigType::I3c,
            .triggerBytes = EncodeI3cTrigger(ReadArea<EVI3C_TriggerBlock>(m_settings.triggerArea)),
            .decodeEntries = {entry(i3c::kBusWords, "I3C", 0),
                              entry(i3c::kStateWords, "I3C_State", _BUS_DECODE_CFG::kReportHidden)},
            .engineEntry = 0,
            .companionEntry = 1,
            .fewestClocks = kFewestClocks,
            .bytesAPoint = kBytesAPoint,
            .bytesAPointHeldWhole = kBytesAPointHeldWhole,
            .mostBytesHeldWhole = kMostBytesHeldWhole};
}

std::unique_ptr<BusEngine> I3C_EV::MakeEngine(const EngineInput& input) const {
    const std::vector<int>& levels = Levels().rolesMv;
    return std::make_unique<I3cEngine>(
        input, I3cEngineOptions{.words = {.mixedBus = IsMixedBus(),
                                          .header = I3cHeaderOptimizationOf(m_settings.limitArea),
                                          .acquisitionsBefore = AcquisitionsBeforeDecode()},
                                .lowMv = levels[kLevel30],
                                .highMv = levels[kLevel70],
                                .definitions = &m_definitionIndex});
}

std::vector<ItemRef> I3C_EV::UnmeasuredItems(const LimitBlock& limits) const {
    std::vector<ItemRef> items;
    for (const int row : {I3cTiming::Spike, I3cTiming::BulkHandoff, I3cTiming::BulkDelayBytes}) {
        if (limits.Get(EvGroup::Timing, row).enabled) {
            items.push_back({EvGroup::Timing, row});
        }
    }
    return items;
}

std::vector<ItemRef> I3C_EV::OccasionalItems() const {
    // The bus idles before a hot join, a new controller locks on after a hand-off, and a target drives the data only
    // when it answers a read.
    return {{EvGroup::Timing, I3cTiming::BusIdle},
            {EvGroup::Timing, I3cTiming::NewControllerLock},
            {EvGroup::Timing, I3cTiming::ClockToDataOut},
            {EvGroup::Timing, I3cTiming::HoldTarget}};
}

bool I3C_EV::Measures(const EVTestItem& definition) const {
    return IsMixedBus() || !IsLegacyI3cItem(definition.ref);
}

EvSpecRows I3C_EV::SpecRows() const {
    const int mode = Results().modeIndex;
    EvSpecRows rows = I3cSpecRows(static_cast<I3cSpeedMode>(mode));
    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    for (int row = 0; row < levels.size(); ++row) {
        levels[row].symbol = VoltageItemName(mode, row);
    }
    return rows;
}

namespace {

/// The names of the bus states, by their codes; the detail's Status column shows those of a START and a repeated
/// START. The broadcast states keep their long-standing spelling.
const char* const kI3cStateNames[] = {"UNKNOWN",
                                      "IDLE",
                                      "EVP_I3C_I2C_START",
                                      "I3C START",
                                      "RESTART",
                                      "STOP",
                                      "BOARDCAST ADDRESS",
                                      "BOARDCAST ADDRESS_1",
                                      "COMMAND",
                                      "ADDRESS",
                                      "DATA",
                                      "HDR CMD",
                                      "HDR DATA",
                                      "HDR CRC",
                                      "HDR RESTART",
                                      "HDR EXIT",
                                      "ENTDAA DATA",
                                      "T",
                                      "RDWR",
                                      "HDR CMD TSPL",
                                      "HDR DAT TSPL",
                                      "ACK"};
static_assert(std::size(kI3cStateNames) == 22);

}  // namespace

QString I3C_EV::AcquisitionText(bool freeRun) const {
    return freeRun ? kMissingText : BusAnalyser::AcquisitionText(freeRun);
}

PacketTable I3C_EV::DescribePackets(const BusItems& items) const {
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::Status, PacketColumn::Address,
                                              PacketColumn::Command, PacketColumn::DataBytes})};
    enum Column { kStatus = 1, kAddress, kCommand, kData };
    const auto isData = [](uint32_t field) {
        return field == 14 || field == 15 || (field >= 18 && field <= 21) || (field >= 24 && field <= 31) ||
               (field >= 33 && field <= 38);
    };
    const auto hex = [](uint32_t byte) { return QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper(); };
    // Every byte of a transfer is listed. The text is written out at a START, a repeated START or a STOP, and is
    // begun afresh only by an address or a command.
    uint32_t field = 1;
    QString data;
    int pending = 0;
    const auto writeData = [&] {
        if (pending > 0 && !table.rows.isEmpty()) {
            table.rows.last()[kData] = data;
        }
        pending = 0;
    };
    for (size_t item = 0; item < items.codes.size(); ++item) {
        const uint32_t word = items.codes[item];
        if ((word & 0x0100'0000) != 0) {
            field = word & 0xFF'FFFF;
            if (field == 2 || field == 3 || field == 4) {
                writeData();
            }
            if (field == 2 || field == 3) {
                const double timePs =
                    static_cast<double>(items.positions[item]) * static_cast<double>(items.psPerSample);
                table.rows.append({FormatValueByKind(ValueKind::Picoseconds, timePs),
                                   QString(kI3cStateNames[field == 2 ? I3cState::Start : I3cState::Restart]), QString(),
                                   QString(), QString()});
            }
            continue;
        }
        if ((word & 0x0800'0000) == 0 || table.rows.isEmpty()) {
            continue;
        }
        QStringList& row = table.rows.last();
        if (field >= 10 && field <= 13) {
            row[kAddress] = hex(word >> 1 & 0x7F);
        } else if (field == 17) {
            row[kCommand] = hex(word & 0xFF);
        } else if (isData(field)) {
            data += hex(word & 0xFF) + ' ';
            ++pending;
            continue;
        } else {
            continue;
        }
        data.clear();
        pending = 0;
    }
    writeData();
    return table;
}

}  // namespace ev

template <>
std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::I3c>(const QString& workingDirectory) {
    return std::make_unique<ev::I3C_EV>(workingDirectory);
}
