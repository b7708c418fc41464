#include "apicore/analysers/self_test/smbus_self_test.h"

#include <algorithm>

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "apicore/analysers/self_test/reference_capture.h"
#include "apicore/analysers/smbus/smbus_ev.h"

namespace ev {
namespace {

using namespace i2c_terms;

constexpr int64_t kNone = EVTestItem::kNoLimit;
constexpr int64_t kWorkingUv = 3'300'000;
constexpr int kDecodedItems = 18;
constexpr int kTransfers = 3;
constexpr int kMeasuredItems = 15;
constexpr ItemRef kLowLevel = Voltage(SmbusVoltage::Low);
constexpr ItemRef kHighLevel = Voltage(SmbusVoltage::High);

struct Range {
    bool Holds(double value) const { return least <= value && value <= most; }
    bool Holds(const Range& other) const { return Holds(other.least) && Holds(other.most); }

    double least;
    double most;
};

struct LimitPair {
    int64_t min;
    int64_t max = kNone;
};

/// By timing row, in ps. The windows of the edge times are those of version 3.
constexpr struct {
    LimitPair ordinary;
    LimitPair strict;
    int count;
    Range window;
} kTimingCases[] = {
    {{4'000'000}, {5'000'000}, 3, {4'750'000, 5'050'000}},
    {{4'700'000}, {5'300'000}, 1, {4'950'000, 5'300'000}},
    {{0}, {500'000}, 10, {350'000, 500'000}},
    {{250'000}, {5'000'000}, 14, {4'100'000, 4'600'000}},
    {{4'000'000}, {5'600'000}, 2, {5'200'000, 5'600'000}},
    {{4'700'000}, {5'000'000}, 35, {4'600'000, 4'850'000}},
    {{4'000'000, 50'000'000}, {4'000'000, 4'500'000}, 34, {5'150'000, 5'450'000}},
    {{kNone, 1'000'000}, {kNone, 30'000}, 36, {36'000, 47'000}},
    {{kNone, 1'000'000}, {kNone, 30'000}, 36, {36'000, 47'000}},
    {{kNone, 1'000'000}, {kNone, 30'000}, 6, {36'000, 47'000}},
    {{kNone, 1'000'000}, {kNone, 30'000}, 8, {36'000, 47'000}},
    {{4'700'000}, {5'500'000}, 1, {5'200'000, 5'500'000}},
};
constexpr Range kEdgeWindowOfVersion2 = {72'000, 83'000};

struct Scenario {
    bool IsVersion2() const { return version == SmbusVersion::V2_0; }
    int InputHighMv() const { return IsVersion2() ? 2100 : 1350; }
    int64_t DataHoldPs() const { return IsVersion2() ? 300'000 : 0; }

    const char* name;
    SmbusVersion version;
    bool strict = false;
};

EV_SETTINGS MakeSettings(const EVSMBUS_GeneralBlock& general) {
    EV_SETTINGS settings{.protocolId = EvProtocolId::Smbus};
    // A capture of this count, not of the automatic one.
    settings.common.autoCaptureLength = 0;
    settings.common.clockCount = 1000;
    settings.common.clockPeriod = 10'000'000;
    for (const int line : {I2cLine::Scl, I2cLine::Sda}) {
        settings.channelItems[line] = {.sourceIndex = static_cast<int16_t>(line), .probeFactor = 1, .level = 1'075'000};
    }
    WriteArea(settings.generalArea, general);
    return settings;
}

EV_SETTINGS MakeSettings(const Scenario& scenario) {
    EV_SETTINGS settings = MakeSettings({.modeSampleRate = ReferenceCapture::kSampleRate, .version = scenario.version});
    LimitBlock limits(settings.limitArea, SmbusLimitLayout());
    const auto set = [&](ItemRef item, LimitPair pair) {
        limits.Set(item.group, item.index, {true, pair.min != kNone, pair.max != kNone, pair.min, pair.max});
    };
    limits.SetCustom(true);
    set(kFrequency, {scenario.strict ? 100'000 : 10'000, 100'000});
    for (int row = 0; row < std::ssize(kTimingCases); ++row) {
        set(Timing(row), scenario.strict ? kTimingCases[row].strict : kTimingCases[row].ordinary);
    }
    if (!scenario.strict) {
        set(Timing(I2cTiming::HoldData), {scenario.DataHoldPs()});
    }
    limits.Set(kLowLevel.group, kLowLevel.index,
               {.enabled = true, .hasMax = true, .max = scenario.strict ? -1 : 800'000});
    set(kHighLevel, {scenario.strict ? 3'301'000 : scenario.InputHighMv() * 1000, kWorkingUv});
    return settings;
}

void CheckConfiguration(SmbusVersion version, const QString& workFolder, SelfTestResult& result) {
    const Scenario expected{"", version};
    // Version 2.0 has to turn the faster mode down.
    const auto speed = expected.IsVersion2() ? SmbusSpeedMode::FastPlus : SmbusSpeedMode::Standard;
    SMBUS_EV analyser(workFolder);
    bool ok = analyser.SetSettings(MakeSettings({.clockFrequency = 300'000, .speedMode = speed, .version = version}));

    const bool atEdgeLevels = version == SmbusVersion::V3_1;
    const int timingLow = atEdgeLevels ? 650 : 800;
    const int timingHigh = atEdgeLevels ? 1500 : expected.InputHighMv();
    const int edgeHigh = expected.IsVersion2() ? 2250 : 1500;
    const auto allOf = [&](int row, auto holds) {
        const auto& definitions = analyser.Results().Slot(Timing(row)).definitions;
        return !definitions.empty() && std::ranges::all_of(definitions, holds);
    };
    ok = ok && allOf(I2cTiming::HoldData, [&](const EVTestItem& each) {
             return each.minLimit == expected.DataHoldPs() && each.start.levelMv == timingLow &&
                    (each.end.levelMv == timingLow || each.end.levelMv == timingHigh);
         });
    ok = ok && allOf(I2cTiming::RiseClock,
                     [&](const EVTestItem& each) { return each.start.levelMv == 650 && each.end.levelMv == edgeHigh; });

    const BusLevels levels = analyser.Levels();
    const EVSMBUS_GeneralBlock general = analyser.General();
    ok = ok && general.version == version && general.speedMode == SmbusSpeedMode::Standard &&
         levels.rolesMv == std::vector{timingLow, timingHigh, 650, edgeHigh} && levels.digitiser.lowMv == 800 &&
         levels.digitiser.highMv == expected.InputHighMv();
    result.passed = result.passed && ok;
    result.lines << QString::asprintf(
        "config-version=%d ok=%d speed=%d tHD_min_ps=%d timing_mV=%d..%d edge_mV=%d..%d dc_mV=800..%d",
        static_cast<int>(version), ok, static_cast<int>(general.speedMode), static_cast<int>(expected.DataHoldPs()),
        levels.rolesMv[kLow], levels.rolesMv[kHigh], levels.rolesMv[kEdgeLow], levels.rolesMv[kEdgeHigh],
        static_cast<int>(levels.digitiser.highMv));
}

/// One item's records; the ranges of none are -1.
struct Tally {
    Tally(const ResultStore& store, ItemRef item) {
        Records buffer;
        for (const auto& [acquisition, held] : store.Slot(item).acquisitions) {
            for (const EVAcqRecord& record :
                 store.RecordsOf(item, acquisition, buffer).value_or(std::span<const EVAcqRecord>())) {
                const bool first = count++ == 0;
                const auto widen = [first](Range& range, double least, double most) {
                    range = {first ? least : std::min(range.least, least), first ? most : std::max(range.most, most)};
                };
                widen(values, record.value, record.value);
                widen(samples, record.minValue, record.maxValue);
                failures += record.pass ? 0 : 1;
            }
        }
    }

    QString ValueLine(const QString& name, const char* unit) const {
        return QStringLiteral("%1 count=%2 min_%3=%4 max_%3=%5 fail=%6")
            .arg(name)
            .arg(count)
            .arg(unit)
            .arg(values.least)
            .arg(values.most)
            .arg(failures);
    }

    QString LevelLine(const char* name) const {
        return QStringLiteral("%1 count=%2 mean_min_uV=%3 mean_max_uV=%4 sample_min_uV=%5 sample_max_uV=%6 fail=%7")
            .arg(name)
            .arg(count)
            .arg(values.least)
            .arg(values.most)
            .arg(samples.least)
            .arg(samples.most)
            .arg(failures);
    }

    int count = 0;
    int failures = 0;
    Range values{-1, -1};
    Range samples{-1, -1};
};

/// Whether the overview and the detail reports show every record, each with the scenario's verdict.
struct ReportCheck {
    void Run(SMBUS_EV& analyser, const QString& verdict) {
        constexpr int kOverviewColumns = 10;
        constexpr int kDetailColumns = 12;
        // Both reports end in the count and the verdict.
        const auto countOf = [](const QAbstractItemModel& report, int row, bool* isNumber = nullptr) {
            return report.index(row, report.columnCount() - 2).data().toInt(isNumber);
        };
        const auto hasVerdict = [&](const QAbstractItemModel& report, int row) {
            return report.index(row, report.columnCount() - 1).data().toString() == verdict;
        };

        starts = static_cast<int>(std::ranges::count_if(ReduceI2cItems(analyser.DecodedItems()), &I2cEvent::IsStart));
        const auto overview = analyser.GetOverviewReport();
        overviewRows = overview->rowCount();
        std::vector<ItemRef> items = analyser.Results().overviewRows;
        ok = overviewRows == kMeasuredItems && overview->columnCount() == kOverviewColumns && starts == kTransfers;
        for (int row = 0; row < std::ssize(items); ++row, ++detailItems) {
            const int count = Tally(analyser.Results(), items[row]).count;
            const auto detail = analyser.GetDetailReport(row);
            int shown = 0;
            for (int packet = 0; packet < detail->rowCount(); ++packet) {
                bool measured = false;
                shown += countOf(*detail, packet, &measured);
                ok = ok && (!measured || hasVerdict(*detail, packet));
            }
            ok = ok && countOf(*overview, row) == count && hasVerdict(*overview, row) && shown == count &&
                 detail->rowCount() == starts && detail->columnCount() == kDetailColumns;
        }
        std::ranges::sort(items);
        ok = ok && std::ssize(items) == kMeasuredItems && std::ranges::adjacent_find(items) == items.end() &&
             std::ranges::all_of(items, [](ItemRef item) { return IsMeasuredSmbusRow(item.group, item.index); });
    }

    bool ok = false;
    int overviewRows = 0;
    int detailItems = 0;
    int starts = 0;
};

bool JudgeCapture(SMBUS_EV& analyser, const Scenario& scenario, const WAVE_DATA& frame) {
    const CtrlPanelParam panel;
    const auto waves = analyser.SetSettings(MakeSettings(scenario)) ? analyser.PrepareWaves(frame, panel) : nullptr;
    return waves && analyser.DecodeBus(*waves, panel, StopFlag()) && analyser.Evaluate(frame, panel, false);
}

bool LevelsAreRight(const Scenario& scenario, const Tally& low, const Tally& high) {
    const double inputHighUv = scenario.InputHighMv() * 1000.0;
    return Range{-1000, 20'000}.Holds(low.values) && Range{-1000, 1000}.Holds(low.samples.least) &&
           Range{750'000, 800'000}.Holds(low.samples.most) && Range{3'240'000, 3'301'000}.Holds(high.values) &&
           Range{inputHighUv, inputHighUv + 50'000}.Holds(high.samples.least) &&
           Range{3'299'000, 3'301'000}.Holds(high.samples.most);
}

bool UnmeasuredItemsAreEmpty(const ResultStore& store) {
    for (int slot = 0; slot < std::ssize(store.Slots()); ++slot) {
        const ItemRef item = ItemRef::OfSlot(slot);
        if (!IsMeasuredSmbusRow(item.group, item.index) && store.Slot(item).RecordCount() > 0) {
            return false;
        }
    }
    return true;
}

void RunScenario(const Scenario& scenario, const WAVE_DATA& frame, const QString& workFolder, SelfTestResult& result) {
    const std::unique_ptr<VirtualEV> created = CreateEV("SMBus", workFolder);
    auto* analyser = dynamic_cast<SMBUS_EV*>(created.get());
    if (analyser == nullptr) {
        result.passed = false;
        result.lines << QString();
        return;
    }
    const bool judged = JudgeCapture(*analyser, scenario, frame);
    const ResultStore& store = analyser->Results();
    const int decodedItems = static_cast<int>(analyser->DecodedItems().codes.size());

    bool countsOk = judged && decodedItems == kDecodedItems;
    bool numericOk = judged;
    bool resultOk = judged;
    const auto tally = [&](ItemRef item, int expectedCount) {
        const Tally found(store, item);
        countsOk = countsOk && found.count == expectedCount;
        resultOk = resultOk && (found.failures > 0) == scenario.strict;
        return found;
    };

    QStringList lines;
    for (int row = 0; row < std::ssize(kTimingCases); ++row) {
        const bool edgeTime = row >= I2cTiming::RiseClock && row <= I2cTiming::FallData;
        const Range window = edgeTime && scenario.IsVersion2() ? kEdgeWindowOfVersion2 : kTimingCases[row].window;
        const Tally times = tally(Timing(row), kTimingCases[row].count);
        numericOk = numericOk && window.Holds(times.values);
        lines << times.ValueLine(QStringLiteral("time[%1]").arg(row), "ps");
    }
    const Tally frequency = tally(kFrequency, 32);
    const Tally low = tally(kLowLevel, 42);
    const Tally high = tally(kHighLevel, 43);
    numericOk = numericOk && Range{98'900, 99'200}.Holds(frequency.values) && LevelsAreRight(scenario, low, high);

    const bool removedEmpty = UnmeasuredItemsAreEmpty(store);
    ReportCheck reports;
    if (judged && (scenario.strict || resultOk)) {
        reports.Run(*analyser, VerdictText(!scenario.strict));
    }
    countsOk = countsOk && removedEmpty && reports.ok;

    result.passed = result.passed && countsOk && numericOk && resultOk;
    result.lines << QString::asprintf(
                        "scenario=%s spec=%d samples=%lld decode_fields=%d counts_ok=%d numeric_ok=%d result_ok=%d",
                        scenario.name, static_cast<int>(scenario.version), frame.recordLength, decodedItems, countsOk,
                        numericOk, resultOk)
                 << lines << frequency.ValueLine("freq", "hz") << low.LevelLine("VLow") << high.LevelLine("VHigh")
                 << QString::asprintf("removed_items_empty=%d", removedEmpty)
                 << QString::asprintf("reports_ok=%d overview_rows=%d detail_items=%d detail_start_rows=%d", reports.ok,
                                      reports.overviewRows, reports.detailItems, reports.starts);
}

}  // namespace

SelfTestResult RunSmbusSelfTest(const QString& workFolder) {
    using enum SmbusVersion;
    SelfTestResult result;
    for (const SmbusVersion version : {V2_0, V3_0, V3_1, V3_3}) {
        CheckConfiguration(version, workFolder, result);
    }
    const WAVE_DATA frame = ReferenceCapture().ToFrame();
    for (const Scenario& scenario :
         {Scenario{"smbus20-screenshot-pass", V2_0}, {"screenshot-pass", V3_3}, {"strict-fail", V3_3, true}}) {
        RunScenario(scenario, frame, workFolder, result);
    }
    return result;
}

}  // namespace ev
