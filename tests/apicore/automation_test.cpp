#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>

#include "apicore/OsqAPICore.h"
#include "apicore/host_interface.h"
#include "common/powerseq/ps_definition_reader.h"
#include "common/validation/ev_settings.h"
#include "platform/system.h"
#include "tests/support/sim/sim_bench.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

/// The call gives false or 0, and that error code.
#define EXPECT_REFUSED(call, code)                \
    do {                                          \
        EXPECT_FALSE(call);                       \
        EXPECT_EQ(GetErrorCode(), code) << #call; \
    } while (false)

namespace {

int AwaitEnd(int (*status)()) {
    EXPECT_TRUE(WaitUntil([&] { return status() >= OSQ_STATUS_FINISHED; }));
    return status();
}

/// An open unit whose first input is a 1 kHz square wave from 0 to 2 V.
class Automation : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SetWorkingDirectory(qPrintable(ScratchPath("work"))));
        ASSERT_EQ(ScanDeviceList(), 1);
        ASSERT_TRUE(InitDevice(" SIM0001"));
    }
    void TearDown() override { osq_api::ReleaseAPICore(); }

    static void SetUpStandard() {
        ASSERT_TRUE(SetOPMode(0) && STD_SetChOnOff(0, 1) && STD_SetChProbeAtten(0, 10) &&
                    STD_SetChVoltDiv(0, 1'000'000) && STD_SetChVoltOfs(0, 0) && STD_SetRecordLength(100'000) &&
                    STD_SetSampleRate(50'000'000) && STD_SetEdgeTrigger(0, 0, 1'000'000));
    }

    static int AcquireStandard() {
        EXPECT_TRUE(STD_StartAcquisition());
        return AwaitEnd(STD_GetAcquisitionStatus);
    }

    SimBench bench{{simspec::Unit({simspec::Square(1000, 0, 2)})}};
};

}  // namespace

TEST(AutomationWithoutUnit, CallsOutOfOrderGiveTheirCodes) {
    EXPECT_EQ(GetErrorCode(), OSQ_ERROR_NO_CORE);
    EXPECT_REFUSED(STD_StartAcquisition(), 1);
    EXPECT_TRUE(EV_Terminate(true));
    EXPECT_EQ(ScanDeviceList(), 0);
    EXPECT_REFUSED(InitDevice(""), 5);
    EXPECT_REFUSED(InitDevice("SIM0001"), 3);
    EXPECT_REFUSED(STD_SetEdgeTrigger(0, 0, 0), 10);
    EXPECT_REFUSED(STD_SetHwBit(12), 11);
    const EV_SETTINGS settings;
    EXPECT_REFUSED(EV_SetSettings("UART", &settings), 9);
    EXPECT_REFUSED(STD_AddMeasurement(1, 2), 9);

    ASSERT_TRUE(STD_StartAcquisition());
    EXPECT_EQ(AwaitEnd(STD_GetAcquisitionStatus), 9);
    EXPECT_EQ(GetErrorCode(), 6);
    osq_api::ReleaseAPICore();
}

TEST_F(Automation, BadArgumentsGiveTheirCodes) {
    char serial[9] = "########";
    EXPECT_REFUSED(QueryDeviceSN(1, serial, 8), 2);
    EXPECT_REFUSED(QueryDeviceSN(0, serial, 6), 4);
    EXPECT_TRUE(QueryDeviceSN(0, serial, 7));
    EXPECT_STREQ(serial, "SIM0001#");
    EXPECT_TRUE(QFile::exists(ScratchPath("work/CabFileSIM0001.bin"))) << "and not in the current folder";

    SetUpStandard();
    EXPECT_REFUSED(STD_GetWaveformCount(0), 2001);
    EXPECT_REFUSED(STD_SetSampleRate(100'000'000), 5);
    EXPECT_REFUSED(STD_SetChOnOff(4, 1), 10);
    EXPECT_REFUSED(STD_SetEdgeTrigger(0, 3, 0), 5);
    EXPECT_REFUSED(EV_StartAnalysis(), 1000);
    EXPECT_TRUE(STD_SetChBWL(0, 1));
    EXPECT_REFUSED(STD_SetChBWL(0, 3), 5);
    EXPECT_EQ(osq_api::GetCtrlPanelParam().Bandwidth(0), BandwidthLimit::Mhz20);

    ASSERT_EQ(AcquireStandard(), 7);
    EXPECT_REFUSED(STD_GetWaveformCount(4), 10);
    EXPECT_REFUSED(STD_GetWaveform_Dbl(0, nullptr, 8), 5);
    EXPECT_REFUSED(STD_SaveWaveformPicture(qPrintable(ScratchPath("a.PNG")), 640, 480), 13);
    EXPECT_REFUSED(STD_SaveWaveformPicture(qPrintable(ScratchPath("missing/a.png")), 640, 480), 5);
    ASSERT_TRUE(SetOPMode(2));
    EXPECT_REFUSED(STD_GetWaveformCount(0), 2000);
    EXPECT_REFUSED(PS_StartAnalysis(), 1000);
}

TEST_F(Automation, DeliversTheSameSamplesInEveryFormAndWidth) {
    SetUpStandard();
    for (const int bits : {8, 12}) {
        SCOPED_TRACE(bits);
        ASSERT_TRUE(STD_SetHwBit(bits));
        ASSERT_EQ(AcquireStandard(), 7);
        EXPECT_EQ(STD_GetWaveformCount(0), 100'000);

        std::vector<double> volts(11, -1);
        std::vector<int> microvolts(100'000);
        uint16_t words[10];
        double zero = 0, offset = 0, gain = 0;
        EXPECT_EQ(STD_GetWaveform_Dbl(0, volts.data(), 80), 100'000);
        EXPECT_EQ(STD_GetWaveform_Int(0, microvolts.data(), 400'000), 100'000);
        EXPECT_EQ(STD_GetWaveform_Raw(0, words, sizeof words, &zero, &offset, &gain), 100'000);
        for (int i = 0; i < 10; ++i) {
            const int code = bits == 8 ? reinterpret_cast<const uint8_t*>(words)[i] : words[i];
            EXPECT_NEAR(volts[i], 10 * (gain * (code - zero) + offset), 1e-9);
            EXPECT_NEAR(microvolts[i], volts[i] * 1e6, 1);
        }
        EXPECT_EQ(volts[10], -1);
        EXPECT_NEAR(microvolts[49'990], 0, 80'000);
        EXPECT_NEAR(microvolts[50'010], 2'000'000, 80'000);
    }
    EXPECT_TRUE(ShutdownDevice());
}

TEST_F(Automation, AWaitForATriggerEndsOnStopOnUnplugOrWhenNotAskedFor) {
    bench.SetInput(0, simspec::Dc(0));
    SetUpStandard();
    const auto startAndWait = [] {
        return STD_StartAcquisition() &&
               WaitUntil([] { return STD_GetAcquisitionStatus() == OSQ_STATUS_WAITING_FOR_TRIGGER; });
    };
    ASSERT_TRUE(startAndWait());
    EXPECT_TRUE(STD_ForceStop());
    EXPECT_EQ(STD_GetAcquisitionStatus(), 8);

    ASSERT_TRUE(STD_SetTrigWaitMode(0));
    EXPECT_EQ(AcquireStandard(), 7);

    ASSERT_TRUE(STD_SetTrigWaitMode(2) && startAndWait());
    bench.Unplug();
    EXPECT_EQ(AwaitEnd(STD_GetAcquisitionStatus), 9);
}

TEST_F(Automation, JudgesAPowerSequence) {
    bench.SetInput(0, simspec::Points(0.05, {{0, 0}, {0.01, 0}, {0.010001, 2}, {0.04, 2}, {0.041, 0}}));
    bench.SetInput(1, simspec::Points(0.05, {{0, 0}, {0.012, 0}, {0.012001, 2}, {0.04, 2}, {0.041, 0}}));
    bench.SetInput(2, simspec::Points(0.05, {{0, 0},
                                             {0.007, 0},
                                             {0.007001, 2},
                                             {0.008, 2},
                                             {0.008001, 0},
                                             {0.009, 0},
                                             {0.009001, 2},
                                             {0.04, 2},
                                             {0.041, 0}}));
    const QByteArray definition =
        "[SampleRate]\n50MHz\n;\n[RecordLength]\n1Mb\n;\n[Channel]\nCH(A)0,VCC\nCH(A)1,VIO\nCH(A)2,EN\n;\n"
        "[Trigger]\nVCC,ANALOG_CH_RISING,,1V\n;\n[TimingCheck]\n"
        "T1,,VCC,VIO,CHA_RISE_TO_CHB_RISE,1ms,3ms,50%,50%\nT2,,VCC,VIO,CHA_RISE_TO_CHB_RISE,2.5ms,x,50%,50%\n"
        "T3,,VCC,VIO,CHA_RISE_TO_NEXT_CHB_RISE,2.5ms,x,50%,50%\nT4,,VCC,EN,CHA_RISE_TO_PREV_CHB_RISE,x,x,50%,50%\n";
    PS_PARSE_RESULT result;
    PsSectionList sections;
    ASSERT_TRUE(PowerSeqSettingsLoader(result, PutFile(ScratchPath("a.csv"), definition), sections));
    ASSERT_TRUE(SetOPMode(2) && PS_SetSettings(&sections));

    ASSERT_TRUE(PS_StartFreeAcquisition());
    ASSERT_EQ(AwaitEnd(PS_GetAcquisitionStatus), 7);
    EXPECT_EQ(PS_GetTestCount(), 0);
    ASSERT_TRUE(PS_StartAnalysis());
    ASSERT_EQ(AwaitEnd(PS_GetAcquisitionStatus), 7);
    EXPECT_EQ(std::pair(PS_GetTestCount(), PS_GetTestFailCount()), std::pair(1, 1));
    EXPECT_EQ(osq_api::GetReportModel(osq_api::Report::Overview, 0)->index(0, 2).data().toString(), "T2,T3");
    const auto detail = osq_api::GetReportModel(osq_api::Report::Detail, -1);
    EXPECT_EQ(detail->index(0, 8).data().toString(), "Pass");

    QList<EVAcqMark> marks;
    ASSERT_TRUE(osq_api::GetItemAcqRecords(0, 0, 0, marks) && osq_api::GetItemAcqRecords(0, 0, 3, marks));
    // The edges take 50 samples, and one code is worth a few of them.
    EXPECT_NEAR(marks[0].endSample - marks[0].startSample, 100'000, 4);
    EXPECT_NEAR(marks[1].endSample - marks[1].startSample, -50'000, 4);

    const QByteArray state = osq_api::SaveAnalyserState();
    EXPECT_TRUE(PS_ClearResult() && osq_api::LoadAnalyserState(state));
    EXPECT_TRUE(osq_api::AnalyseWaveData(osq_api::GetCurrentWaveData(), true, true, 2));
    EXPECT_EQ(osq_api::GetReportModel(osq_api::Report::Overview, 0)->rowCount(), 2);
}

TEST(AutomationExample, RunsFromPlainCWithoutADisplay) {
    const SimBench bench({simspec::Unit({simspec::Sine(1000, 2)})});
    qunsetenv("QT_QPA_PLATFORM");
    QProcess example;
    example.start(platform::ProgramFolder() + "example_acquire", {ScratchPath(), ScratchPath("screen.png")});
    ASSERT_TRUE(example.waitForFinished(120'000));
    EXPECT_EQ(std::pair(example.exitStatus(), example.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(example.readAllStandardError(), "");
    const QStringList words = QString(example.readAllStandardOutput()).split(' ');
    EXPECT_NEAR(words.value(1).toDouble(), -2, 0.15);
    EXPECT_NEAR(words.value(4).toDouble(), 2, 0.15);
    EXPECT_EQ(QImage(ScratchPath("screen.png")).size(), QSize(1000, 600));
}

TEST(AutomationExample, ExitsCleanlyAfterAValidation) {
    const SimBench bench({simspec::Unit({QJsonObject{{"kind", "scl"}}, QJsonObject{{"kind", "sda"}}})});
    qunsetenv("QT_QPA_PLATFORM");
    QProcess example;
    example.start(platform::ProgramFolder() + "example_validate_i2c", {ScratchPath() + '/'});
    ASSERT_TRUE(example.waitForFinished(120'000));
    EXPECT_EQ(example.readAllStandardError(), "");
    EXPECT_EQ(std::pair(example.exitStatus(), example.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(example.readAllStandardOutput(), "SIM0001: 1 tests, 0 failed\n");
}
