// Validation through the exported functions, on the simulated instrument.

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>

#include "analysis/decode/la_decode_handler.h"
#include "apicore/OsqAPICore.h"
#include "apicore/analysers/self_test/reference_capture.h"
#include "apicore/base/ev_capture_log.h"
#include "apicore/host_interface.h"
#include "common/frame/wave_data_stream.h"
#include "common/validation/models/ev_i2c_struct.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "tests/apicore/analysers/bus_row_names.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/sim/sim_bench.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

namespace {

using namespace OverviewColumn;
using osq_api::GetReportModel;
using osq_api::Report;

class Validation : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetWorkingDirectory(qPrintable(work))); }
    void TearDown() override { osq_api::ReleaseAPICore(); }

    static void OpenUnit() {
        char serial[32] = {};
        ASSERT_EQ(ScanDeviceList(), 1);
        ASSERT_TRUE(QueryDeviceSN(0, serial, sizeof serial) && InitDevice(serial) && SetOPMode(OSQ_MODE_VALIDATION));
    }

    void UseScenario(const QString& name) {
        const auto scenario = QJsonDocument::fromJson(FileBytes(SourcePath("sim/scenarios/" + name + ".json")));
        bench.Set("inputs", scenario["units"][0]["inputs"]);
    }

    static int Acquire(bool (*start)() = EV_StartAnalysis) {
        EXPECT_TRUE(start());
        EXPECT_TRUE(WaitUntil([] { return EV_GetAcquisitionStatus() >= OSQ_STATUS_FINISHED; }));
        return EV_GetAcquisitionStatus();
    }

    static std::pair<int, int> Counts() { return {EV_GetTestCount(), EV_GetTestFailCount()}; }

    static auto Overview() { return GetReportModel(Report::Overview, 0); }

    /// The bus that the scenario's name begins with, as buses.def names it ("spi" of "spi-faulty").
    static const EvProtocol& BusOf(const QString& scenario) {
        const EvProtocol* bus = FindBusOfRowName(scenario.section('-', 0, 0).toStdString());
        EXPECT_NE(bus, nullptr) << scenario.toStdString();
        return bus != nullptr ? *bus : EvProtocols().front();
    }

    /// One acquisition of the scenario's bus at its short capture, whose items named in `failing` fail and the others
    /// pass.
    void JudgeScenario(const QString& scenario, const char* failing) {
        const EvProtocol& bus = BusOf(scenario);
        JudgeScenario(scenario, bus.name, ShortCapture(bus.id), failing);
    }

    /// One acquisition of the scenario's bus, whose items named in `failing` fail and the others pass.
    void JudgeScenario(const QString& scenario, const char* bus, const EV_SETTINGS& settings, const char* failing) {
        UseScenario(scenario);
        EV_ClearResult();
        ASSERT_TRUE(EV_SetSettings(bus, &settings));
        ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
        EXPECT_EQ(Counts(), std::pair(1, *failing != 0 ? 1 : 0));
        EXPECT_EQ(ItemsWith(*Overview(), "Fail"), failing);
    }

    /// A mixed bus with the legacy device of the "i3c-mixed" scenario, and every row that the limit page checks for
    /// it, the mixed-bus high periods among them.
    static EV_SETTINGS MixedI3cSettings() {
        EV_SETTINGS mixed = DefaultEvSettings(EvProtocolId::I3c);
        EVI3C_Struct model;
        model.LoadFromSettings(mixed);
        model.SetOption(I3cBusOptions::kMixedBus, true);
        model.SetLegacyDeviceAddresses({0x50});
        model.StoreToSettings(mixed);
        LimitBlock(mixed.limitArea, I3cLimitLayout()).SetRows(ApplyI3CBusOverrides(model.Bus()));
        return mixed;
    }

    /// The sound scenario of each bus of buses.def, which is named as the row names the bus, in lower case ("smbus").
    static QStringList RowScenarios() {
        return {
#define EV_BUS(bus, ...) QString(#bus).toLower(),
#include "common/validation/buses.def"
        };
    }

    static EV_SETTINGS ShortCapture(EvProtocolId bus) {
        EV_SETTINGS settings = DefaultEvSettings(bus);
        settings.common.autoCaptureLength = 0;
        settings.common.clockCount = 250;
        return settings;
    }

    const QString work = ScratchPath("work") + '/';
    SimBench bench;
};

}  // namespace

TEST_F(Validation, ReferenceSignalGivesItsKnownTimesAndFailsATightenedLimit) {
    const ev::ReferenceCapture capture;
    for (const int input : {0, 1}) {
        // Followed by an idle bus, so that a frame holds the traffic once.
        std::vector<float> volts(7'000'000, 3.3F);
        std::ranges::transform(input == 0 ? capture.sclMv : capture.sdaMv, volts.begin(),
                               [](int mv) { return mv / 1e3F; });
        bench.SetInput(input, bench.Samples(volts, capture.kSampleRate));
    }
    OpenUnit();
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2c);
    LimitBlock limits(settings.limitArea, I2cLimitLayout());
    for (const int group : {EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < limits.RowCount(group); ++row) {
            using namespace I2cTiming;
            EvLimit limit = limits.Get(group, row);
            limit.enabled =
                group == EvGroup::Timing && (row == Low || row == High || row == RiseClock || row == BusFree);
            limits.Set(group, row, limit);
        }
    }
    ASSERT_TRUE(EV_SetSettings("I2C", &settings));
    ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
    EXPECT_EQ(Counts(), std::pair(1, 0));
    EXPECT_EQ(EV_GetWaveformCount(0), 6'000'000);

    const auto first = Overview();
    EXPECT_EQ(ItemsWith(*first, "Pass"), "fSCL tLOW tHIGH trCL tBUF");
    // The reference clock has a period of 10.1 us; where its levels fall between codes moves the last digit.
    static constexpr UnitScale kKilohertz[] = {{"KHz", 1}};
    EXPECT_NEAR(ParseScaled(ItemCell(*first, "fSCL", Mean), kKilohertz).value_or(0), 1e6 / 10'100, 0.002);
    for (const auto& [name, ns] : {std::pair("tLOW", 4736), {"tHIGH", 5236}, {"trCL", 64}, {"tBUF", 5296}}) {
        EXPECT_NEAR(Nanoseconds(ItemCell(*first, name, Min)), ns, 4) << name;
        EXPECT_NEAR(Nanoseconds(ItemCell(*first, name, Max)), ns, 4) << name;
    }
    const auto detail = GetReportModel(Report::Detail, 0);
    ASSERT_EQ(detail->rowCount(), 3);
    EXPECT_EQ(RowCells(*detail, 0).mid(2, 3), QStringList({"START", "70(Wr)", "22 "}));
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 3), QStringList({"RESTART", "70(Wr)", ""}));
    EXPECT_EQ(RowCells(*detail, 2).mid(2, 3), QStringList({"START", "70(Rd)", ""}));
    EXPECT_NEAR(Nanoseconds(Cell(*detail, 0, 1)), 1'200'000, 2000) << "the trigger lies a tenth into the frame";

    limits.Set(EvGroup::Timing, I2cTiming::Low, {.enabled = true, .hasMin = true, .min = 5'000'000});
    ASSERT_TRUE(EV_SetSettings("I2C", &settings));
    ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
    EXPECT_EQ(Counts(), std::pair(2, 1));
    const auto second = Overview();
    EXPECT_EQ(ItemsWith(*second, "Fail"), "tLOW");
    for (int row = 0; row < first->rowCount(); ++row) {
        EXPECT_EQ(Cell(*second, row, Count).toInt(), 2 * Cell(*first, row, Count).toInt());
    }

    EV_TrimToAcqCount(1);
    EXPECT_EQ(Counts(), std::pair(1, 0));
    EXPECT_FALSE(EV_ClearResult());
    EXPECT_EQ(Counts(), std::pair(0, 0));
    EXPECT_TRUE(EV_Terminate(true) && ShutdownDevice());
}

TEST_F(Validation, MipiScenariosPassOrFailOnTheirItems) {
    const struct {
        const char* scenario;
        const char* failing;
    } kCases[] = {{"rffe", ""},
                  {"rffe-faulty", "tSCLKOH tSKEW_M tSDATAOTR_M tSCLKOH_HSDR"},
                  {"spmi", ""},
                  {"spmi-faulty", "tSDATAOTR tD tS VOH"}};
    OpenUnit();
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        ASSERT_NO_FATAL_FAILURE(JudgeScenario(each.scenario, each.failing));
        EXPECT_GT(GetReportModel(Report::Detail, 0)->rowCount(), 3);
        qDeleteAll(osq_api::GetResultList());
    }
}

// The run takes the reports of each acquisition on a thread of its own, all at one hold of the analyser.
TEST_F(Validation, TheReportsMadeTogetherOnAnotherThreadAreThoseMadeOneByOne) {
    OpenUnit();
    ASSERT_NO_FATAL_FAILURE(JudgeScenario("rffe-faulty", "tSCLKOH tSKEW_M tSDATAOTR_M tSCLKOH_HSDR"));
    const auto overview = Overview();
    const int items = overview->rowCount();
    ASSERT_GT(items, 3);
    QList<QList<QStringList>> details;
    for (int item = 0; item < items; ++item) {
        details << AllCells(*GetReportModel(Report::Detail, item));
    }
    for (const int asked : {items, 2, 0}) {
        SCOPED_TRACE(asked);
        osq_api::ReportModels made;
        std::thread([&] {
            made = osq_api::GetReportModels([&](const QAbstractItemModel& shown) {
                EXPECT_EQ(AllCells(shown), AllCells(*overview));
                return asked;
            });
        }).join();
        ASSERT_TRUE(made.overview);
        EXPECT_EQ(AllCells(*made.overview), AllCells(*overview));
        ASSERT_EQ(std::ssize(made.details), asked);
        for (int item = 0; item < asked; ++item) {
            EXPECT_EQ(AllCells(*made.details[item]), details[item]) << item;
        }
    }
    qDeleteAll(osq_api::GetResultList());
}

TEST_F(Validation, I3cScenariosPassOrFailOnTheirItems) {
    const EV_SETTINGS pure = DefaultEvSettings(EvProtocolId::I3c);
    EV_SETTINGS mixed = MixedI3cSettings();
    // The data hold of Fast Mode, which the standard gives as at least 0.
    LimitBlock(mixed.limitArea, I3cLimitLayout())
        .Set(EvGroup::Timing, I3cTiming::HoldData, {.enabled = true, .hasMin = true, .min = 0});
    const struct {
        const char* scenario;
        const EV_SETTINGS& settings;
        const char* failing;
        int rows;
        /// The result of the legacy device's SCL rise time and data hold, which only a mixed bus has.
        const char* legacyRise;
    } kCases[] = {{"i3c", pure, "", 29, ""},
                  {"i3c-faulty", pure, "tfDA_OD tCR_PP tCF_PP tHD_PP_Controller", 29, ""},
                  {"i3c-mixed", mixed, "", 45, "Pass"},
                  // Judged as a pure bus, the slower edges of the write to the legacy device are held to I3C's
                  // limits.
                  {"i3c-mixed", pure, "tfDA_OD tCR_PP tCF_PP", 29, ""},
                  {"i3c-hdr", pure, "", 29, ""}};
    OpenUnit();
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        ASSERT_NO_FATAL_FAILURE(JudgeScenario(each.scenario, "MIPI I3C", each.settings, each.failing));
        EXPECT_EQ(Overview()->rowCount(), each.rows);
        EXPECT_EQ(ItemCell(*Overview(), "trCL", OverviewColumn::Result), each.legacyRise);
        // The controller holds SDA until SCL has fallen, as Fast Mode's slow fall needs.
        EXPECT_EQ(ItemCell(*Overview(), "tHD_DAT", OverviewColumn::Result), each.legacyRise);
        EXPECT_GT(GetReportModel(Report::Detail, 0)->rowCount(), 1);
        const QList<LaDecodeHandler*> handlers = osq_api::GetResultList();
        EXPECT_EQ(handlers.size(), 2);
        qDeleteAll(handlers);
    }
}

TEST_F(Validation, TernaryScenarioPassesTheLimitsOfItsMode) {
    // With the limits that the wizard gives a pure bus in each ternary mode, which add the rows of its symbols.
    OpenUnit();
    for (const I3cSpeedMode mode : {I3cSpeedMode::HdrTsl, I3cSpeedMode::HdrTsp}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
        EVI3C_Struct model;
        model.LoadFromSettings(settings);
        model.general.SetSpeedMode(mode);
        model.Limits().SetRows(ApplyI3CBusOverrides(model.Bus()));
        model.StoreToSettings(settings);
        ASSERT_NO_FATAL_FAILURE(JudgeScenario("i3c-hdr", "MIPI I3C", settings, ""));
        for (const char* item : {"tEDGE", "tSKEW", "tEYE", "tSYMBOL", "tCLOCK"}) {
            EXPECT_EQ(ItemCell(*Overview(), item, Result), "Pass") << item;
        }
        qDeleteAll(osq_api::GetResultList());
    }
}

TEST_F(Validation, ScenariosPassOrFailOnTheirItems) {
    const struct {
        const char* scenario;
        const char* failing;
        int decoders;
    } kCases[] = {{"i2c", "", 1},
                  {"i2c-faulty", "tLOW trDA", 1},
                  {"i2s-faulty", "td,SCKWS td,SCKSD ts,WS ts,SD", 1},
                  {"smbus", "", 2},
                  {"spi", "", 1},
                  {"spi-faulty", "tDUTY tSU,CS tCLKr", 1},
                  {"uart", "", 1},
                  {"uart-faulty", "fUART VLow", 1}};
    OpenUnit();
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        ASSERT_NO_FATAL_FAILURE(JudgeScenario(each.scenario, each.failing));
        EXPECT_EQ(ItemsWith(*Overview(), "---"), "");

        const QList<LaDecodeHandler*> handlers = osq_api::GetResultList();
        ASSERT_EQ(handlers.size(), each.decoders);
        EXPECT_GT(handlers.first()->GetDecodeTable()->rowCount(), 0);
        qDeleteAll(handlers);
        EXPECT_TRUE(osq_api::GetResultList().isEmpty());
        EXPECT_GT(GetReportModel(Report::Detail, 0)->rowCount(), 3);
    }
}

TEST_F(Validation, PdmScenariosPassOrFailOnTheirItems) {
    // With the limits that the wizard gives a bus at the defaults of its General step.
    EV_SETTINGS settings = ShortCapture(EvProtocolId::Pdm);
    LimitBlock(settings.limitArea, PdmLimitLayout())
        .SetRows(PdmDefaultRows(ReadArea<EVPDM_GeneralBlock>(settings.generalArea).BusValues()));
    OpenUnit();
    for (const auto& [scenario, failing] : {std::pair{"pdm", ""}, {"pdm-faulty", "fCLK tfDD trDD"}}) {
        SCOPED_TRACE(scenario);
        ASSERT_NO_FATAL_FAILURE(JudgeScenario(scenario, "PDM", settings, failing));
        EXPECT_EQ(ItemsWith(*Overview(), "---"), "");
        const auto detail = GetReportModel(Report::Detail, 0);
        EXPECT_EQ(detail->rowCount(), 1);
        const QList<LaDecodeHandler*> handlers = osq_api::GetResultList();
        ASSERT_EQ(handlers.size(), 1);
        EXPECT_GT(handlers.first()->GetDecodeTable()->rowCount(), 2);
        qDeleteAll(handlers);
    }
}

// A capture of one or two clocks holds no whole transfer of any bus: it is raised to the clocks that the items need,
// and then judges every item that the short capture of 250 clocks judges, leaving out only what that leaves out.
TEST_F(Validation, ACaptureOfAClockOrTwoJudgesWhatALongerOneJudges) {
    OpenUnit();
    for (const QString& scenario : RowScenarios()) {
        const EvProtocol& bus = BusOf(scenario);
        EV_SETTINGS settings = ShortCapture(bus.id);
        if (bus.id == EvProtocolId::Pdm) {
            LimitBlock(settings.limitArea, PdmLimitLayout())
                .SetRows(PdmDefaultRows(ReadArea<EVPDM_GeneralBlock>(settings.generalArea).BusValues()));
        }
        UseScenario(scenario);
        const auto judged = [&](int clocks) {
            settings.common.clockCount = clocks;
            EV_ClearResult();
            EXPECT_TRUE(EV_SetSettings(bus.name, &settings));
            EXPECT_EQ(Acquire(), OSQ_STATUS_FINISHED);
            EXPECT_EQ(EV_GetTestCount(), 1);
            return ItemsWith(*Overview(), "---");
        };
        const QString ofALongerCapture = judged(250);
        // Each bus's sound scenario passes the limits that it is judged by.
        EXPECT_EQ(ItemsWith(*Overview(), "Fail"), "") << scenario.toStdString();
        for (const int clocks : {1, 2}) {
            SCOPED_TRACE(scenario.toStdString() + " " + std::to_string(clocks));
            EXPECT_EQ(judged(clocks), ofALongerCapture);
        }
    }
}

TEST_F(Validation, ALineReadsItsTrueVoltsBehindEitherProbe) {
    OpenUnit();
    EV_SETTINGS settings = ShortCapture(EvProtocolId::I2c);
    LimitBlock limits(settings.limitArea, I2cLimitLayout());
    for (const int row : {I2cVoltage::ClockMax, I2cVoltage::DataMax}) {
        limits.Set(EvGroup::Voltage, row, {.enabled = true});
    }
    // The simulated bus is high at 3.2 V at the tip.
    for (const auto probe : {EvProbeType::Direct, EvProbeType::Times10}) {
        const double ratio = probe == EvProbeType::Direct ? 1 : 10;
        bench.Set("inputs", QJsonArray{simspec::With(QJsonObject{{"kind", "scl"}}, "probe", ratio),
                                       simspec::With(QJsonObject{{"kind", "sda"}}, "probe", ratio)});
        for (EvPatternEntry& line : std::span(settings.channelItems).first(2)) {
            line.probeType = probe;
            line.probeFactor = probe == EvProbeType::Direct ? 0 : 10;
        }
        EV_ClearResult();
        ASSERT_TRUE(EV_SetSettings("I2C", &settings));
        ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
        for (const char* item : {"VCLK,Max", "VDAT,Max"}) {
            EXPECT_NEAR(Volts(ItemCell(*Overview(), item, Mean)), 3.2, 0.1) << item << " behind x" << ratio;
        }
    }
}

TEST_F(Validation, RefusedSettingsGiveTheirCodes) {
    EV_SETTINGS settings = ShortCapture(EvProtocolId::I2c);
    const auto errorOf = [&](const char* name) { return EV_SetSettings(name, &settings) ? 0 : GetErrorCode(); };
    EXPECT_EQ(errorOf("I2C"), OSQ_ERROR_SETTINGS_REJECTED) << "no unit is open";
    OpenUnit();
    EXPECT_EQ(errorOf("UART"), OSQ_ERROR_NO_ANALYSER);
    EXPECT_EQ(errorOf("I2C"), 0);
    for (const int16_t input : {-1, 4}) {
        settings.channelItems[1].sourceIndex = input;
        EXPECT_EQ(errorOf("I2C"), OSQ_ERROR_SETTINGS_REJECTED);
    }
    // No test is begun by the earlier settings, which the analyser kept.
    EXPECT_FALSE(EV_StartAnalysis());
    EXPECT_EQ(GetErrorCode(), OSQ_ERROR_SETTINGS_REJECTED);
    EXPECT_EQ(EV_GetTestCount(), 0);
}

TEST_F(Validation, SettingsThatJudgeNothingStartNoTest) {
    OpenUnit();
    UseScenario("i2c");
    const EV_SETTINGS sound = ShortCapture(EvProtocolId::I2c);
    EV_SETTINGS nothing = sound;
    LimitBlock limits(nothing.limitArea, I2cLimitLayout());
    for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < limits.RowCount(group); ++row) {
            EvLimit limit = limits.Get(group, row);
            limit.enabled = false;
            limits.Set(group, row, limit);
        }
    }
    EV_SETTINGS unsampled = sound;
    unsampled.common.clockPeriod = 0;  // the period of a clock of 2^64 Hz
    EV_SETTINGS noClock = sound;
    noClock.common.clockCount = 0;
    for (const auto& [name, settings] :
         {std::pair("nothing enabled", &nothing), {"clock of 0 ps", &unsampled}, {"no clock captured", &noClock}}) {
        SCOPED_TRACE(name);
        EV_ClearResult();
        EXPECT_FALSE(EV_SetSettings("I2C", settings));
        EXPECT_EQ(GetErrorCode(), OSQ_ERROR_SETTINGS_REJECTED);
        // Nor does the analyser, which has no other settings, begin a test by what it was refused.
        EXPECT_FALSE(EV_StartAnalysis());
        EXPECT_EQ(GetErrorCode(), OSQ_ERROR_SETTINGS_REJECTED);
        EXPECT_EQ(Counts(), std::pair(0, 0));
    }
}

TEST_F(Validation, WithoutItsDecoderAFrameIsNoTest) {
    OpenUnit();
    for (const char* scenario : {"i2c", "i3c"}) {
        SCOPED_TRACE(scenario);
        UseScenario(scenario);
        EV_ClearResult();
        const EvProtocol& bus = BusOf(scenario);
        const EV_SETTINGS settings = ShortCapture(bus.id);
        ASSERT_TRUE(EV_SetSettings(bus.name, &settings));
        // A plug-in folder in the current one comes first.
        const QString current = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(work + "plugin/x64") && QDir::setCurrent(work));
        EXPECT_EQ(Acquire(), OSQ_STATUS_FAILED);
        EXPECT_EQ(GetErrorCode(), OSQ_ERROR_NOT_FINISHED);
        EXPECT_EQ(Counts(), std::pair(0, 0));
        ASSERT_TRUE(QDir::setCurrent(current));
        ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
        EXPECT_EQ(Counts(), std::pair(1, 0));
        qDeleteAll(osq_api::GetResultList());
    }
}

TEST_F(Validation, AnIdleBusIsShownButNeverTriggers) {
    bench.Set("inputs", QJsonArray{simspec::Dc(3.3), simspec::Dc(3.3)});
    OpenUnit();
    const EV_SETTINGS settings = ShortCapture(EvProtocolId::Smbus);
    ASSERT_TRUE(EV_SetSettings("SMBus", &settings) && EV_StartAnalysis());
    ASSERT_TRUE(WaitUntil([] { return EV_GetAcquisitionStatus() == OSQ_STATUS_WAITING_FOR_TRIGGER; }));
    EXPECT_TRUE(EV_ForceStop());
    EXPECT_EQ(EV_GetAcquisitionStatus(), OSQ_STATUS_STOPPED);
    ASSERT_EQ(Acquire(EV_StartFreeAcquisition), OSQ_STATUS_FINISHED);
    EXPECT_EQ(Counts(), std::pair(0, 0));
}

TEST_F(Validation, TheCaptureLogReplaysToTheSameResults) {
    OpenUnit();
    EVCaptureLog::DeleteLogFile(work);
    const EV_SETTINGS settings = ShortCapture(EvProtocolId::I2c);
    ASSERT_TRUE(EV_SetSettings("I2C", &settings));
    for (const char* scenario : {"i2c", "i2c-faulty"}) {
        UseScenario(scenario);
        ASSERT_EQ(Acquire(EV_StartFreeAcquisition), OSQ_STATUS_FINISHED);
        ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
    }
    const auto overview = AllCells(*Overview());
    const auto detail = AllCells(*GetReportModel(Report::Detail, 0));

    QFile log(EVCaptureLog::DefaultLogPath(work));
    QByteArray state;
    QByteArray settingsForm;
    EV_SETTINGS logged;
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    ASSERT_TRUE(EVCaptureLog::ReadFileHeader(&log, nullptr, nullptr, nullptr, nullptr, &state, &settingsForm));
    ASSERT_TRUE(logged.Load(settingsForm) && osq_api::SelectAnalyser(EvAnalyserType::Smbus));
    ASSERT_TRUE(EV_SetSettings("I2C", &logged) && osq_api::LoadAnalyserState(state));
    WAVE_DATA frame;
    for (EVCaptureLog::LoadedRecord record; EVCaptureLog::ReadNextRecord(&log, &record);) {
        frame = {};
        CompressedDataStream stream(record.frame);
        ASSERT_TRUE(ReadWaveData(frame, stream));
        ASSERT_TRUE(osq_api::AnalyseWaveData(frame, true, true, -1));
    }
    EXPECT_EQ(Counts(), std::pair(2, 1));
    EXPECT_EQ(AllCells(*Overview()), overview);

    ASSERT_TRUE(osq_api::LoadAnalyserState(osq_api::SaveAnalyserState()));
    ASSERT_TRUE(osq_api::AnalyseWaveData(frame, true, false, 2));
    EXPECT_EQ(Counts(), std::pair(2, 1));
    EXPECT_EQ(AllCells(*GetReportModel(Report::Detail, 0)), detail);

    const qint64 loggedBytes = log.size();
    EV_TrimToAcqCount(1);
    ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED);
    EXPECT_GT(log.size(), loggedBytes) << "a frame that takes the number of a trimmed one is logged too";
}

TEST(SmbusSelfTest, PassesAndPrintsItsCounts) {
    const QByteArray folder = ScratchPath().toLocal8Bit();
    char text[8192] = "#";
    EXPECT_FALSE(OsqAPI_RunSMBusAnalogSelfTest(nullptr, text, sizeof text));
    EXPECT_FALSE(OsqAPI_RunSMBusAnalogSelfTest(folder, text, 1));
    EXPECT_STREQ(text, "#");
    EXPECT_TRUE(OsqAPI_RunSMBusAnalogSelfTest(folder, text, 7));
    EXPECT_STREQ(text, "config");

    EXPECT_TRUE(OsqAPI_RunSMBusAnalogSelfTest(folder, text, sizeof text)) << text;
    const QStringList lines = QString(text).split('\n');
    ASSERT_EQ(lines.size(), 4 + 3 * 18);
    EXPECT_EQ(lines[2],
              "config-version=2 ok=1 speed=0 tHD_min_ps=0 timing_mV=650..1500 edge_mV=650..1500 dc_mV=800..1350");
    EXPECT_EQ(lines[40],
              "scenario=strict-fail spec=3 samples=199260 decode_fields=18 counts_ok=1 numeric_ok=1 result_ok=1");
    for (const int first : {5, 23, 41}) {
        EXPECT_TRUE(lines[first - 1].contains(" samples=199260 decode_fields=18 ")) << qPrintable(lines[first - 1]);
        QStringList counts;
        for (const QString& line : lines.mid(first, 15)) {
            counts << line.section(' ', 1, 1).remove("count=");
        }
        EXPECT_EQ(counts.join(' '), "3 1 10 14 2 35 34 36 36 6 8 1 32 42 43");
        EXPECT_EQ(lines[first + 16], "reports_ok=1 overview_rows=15 detail_items=15 detail_start_rows=3");
    }
}

TEST_F(Validation, AnItemsStatisticsDetailRowsAndHistogramDescribeTheSameValues) {
    // The histogram is a picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "validation_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    // Longer suffixes first: they are tried in order.
    static constexpr UnitScale kUnits[] = {{"Kbps", 1e3}, {"Mbps", 1e6}, {"bps", 1},   {"KHz", 1e3}, {"MHz", 1e6},
                                           {"Hz", 1},     {"ps", 1e-12}, {"ns", 1e-9}, {"us", 1e-6}, {"ms", 1e-3},
                                           {"uV", 1e-6},  {"mV", 1e-3},  {"V", 1},     {"s", 1},     {"%", 1}};
    const auto number = [](const QString& cell) { return ParseScaled(cell, kUnits, Qt::CaseSensitive).value_or(NAN); };
    // Half the last digit that a cell shows, in its base unit.
    const auto halfDigit = [&](const QString& cell) {
        const qsizetype point = cell.indexOf('.');
        const qsizetype digits = point < 0 ? 0 : cell.indexOf(' ', point) - point - 1;
        return number("1" + cell.mid(cell.indexOf(' '))) * std::pow(10.0, -digits) / 2;
    };
    // Every bus's scenario, and faulty ones whose values break their limits.
    struct Case {
        QString scenario;
        EV_SETTINGS settings;
    };
    std::vector<Case> cases = {{"i3c-mixed", MixedI3cSettings()}};
    for (const QString& scenario : RowScenarios() + QStringList{"i2c-faulty", "spi-faulty", "uart-faulty"}) {
        cases.push_back({scenario, ShortCapture(BusOf(scenario).id)});
    }
    // Three acquisitions: the detail report shows the last, so its rows are summed after each.
    constexpr int kAcquisitions = 3;
    OpenUnit();
    for (const Case& each : cases) {
        UseScenario(each.scenario);
        EV_ClearResult();
        ASSERT_TRUE(EV_SetSettings(BusOf(each.scenario).name, &each.settings)) << each.scenario.toStdString();
        struct Rows {
            int64_t count = 0;
            double min = INFINITY;
            double max = -INFINITY;
            double sum = 0;
        };
        std::vector<Rows> rows;
        for (int acquisition = 0; acquisition < kAcquisitions; ++acquisition) {
            ASSERT_EQ(Acquire(), OSQ_STATUS_FINISHED) << each.scenario.toStdString();
            const auto overview = Overview();
            rows.resize(size_t(overview->rowCount()));
            for (int row = 0; row < overview->rowCount(); ++row) {
                // The packets' rows end in Min, Mean, Max, Count and Result.
                const auto detail = GetReportModel(Report::Detail, row);
                const int last = detail->columnCount() - 1;
                Rows& sums = rows[size_t(row)];
                for (int packet = 0; packet < detail->rowCount(); ++packet) {
                    const int64_t values = Cell(*detail, packet, last - 1).toLongLong();
                    if (values == 0) {
                        continue;
                    }
                    sums.count += values;
                    sums.min = std::min(sums.min, number(Cell(*detail, packet, last - 4)));
                    sums.max = std::max(sums.max, number(Cell(*detail, packet, last - 2)));
                    sums.sum += values * number(Cell(*detail, packet, last - 3));
                }
            }
        }
        const auto overview = Overview();
        for (int row = 0; row < overview->rowCount(); ++row) {
            const int64_t count = Cell(*overview, row, Count).toLongLong();
            if (Cell(*overview, row, Result) == "Unsupported") {
                continue;
            }
            SCOPED_TRACE(QString("%1 %2").arg(each.scenario, RowCells(*overview, row).join('|')).toStdString());
            const Rows& sums = rows[size_t(row)];
            EXPECT_EQ(sums.count, count);
            if (count == 0) {
                continue;
            }
            const double min = number(Cell(*overview, row, Min));
            const double mean = number(Cell(*overview, row, Mean));
            const double max = number(Cell(*overview, row, Max));
            const double deviation = number(Cell(*overview, row, Deviation));
            const double digit = halfDigit(Cell(*overview, row, Mean));
            EXPECT_EQ(sums.min, min);
            EXPECT_EQ(sums.max, max);
            // Within the digits shown, of the rows' means and of the item's, and the whole unit to which each row's
            // mean is cut.
            const QString meanCell = Cell(*overview, row, Mean);
            const double wholeUnit = meanCell.endsWith('V')   ? 1e-6
                                     : meanCell.endsWith('s') ? 1e-12
                                     : meanCell.endsWith('%') ? 0.1
                                                              : 1;
            EXPECT_NEAR(sums.sum / static_cast<double>(count), mean, 2 * digit + wholeUnit);
            // No value lies further from the mean than the deviation times the root of n - 1 (Samuelson).
            if (count > 1) {
                const double slack =
                    digit + std::max(halfDigit(Cell(*overview, row, Max)), halfDigit(Cell(*overview, row, Min)));
                const double furthest = std::max(max - mean, mean - min) - slack;
                EXPECT_GE((deviation + halfDigit(Cell(*overview, row, Deviation))) * std::sqrt(count - 1.0), furthest);
            }
            HistogramInfo histogram;
            osq_api::GetItemHistogramPixmap(row, 600, 400, {}, &histogram);
            EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), int64_t{0}), count);
        }
    }
    // While the application that its threads use is there.
    osq_api::ReleaseAPICore();
}
