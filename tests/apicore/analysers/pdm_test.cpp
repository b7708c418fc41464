// The PDM analyser, on frames with straight edges that run through the real plug-in.

#include <gmock/gmock.h>

#include <QDir>

#include "apicore/analysers/pdm/pdm_ev.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;

namespace {

EVPDM_GeneralBlock Bus(PdmMode mode = PdmMode::Stereo, int64_t workingUv = 1'800'000) {
    EVPDM_GeneralBlock general;
    general.workingVoltage = workingUv;
    general.mode = mode;
    return general;
}

int Flag(const QAbstractItemModel& report, int row, int column) {
    return report.index(row, column).data(Qt::UserRole).toInt();
}

}  // namespace

TEST(PdmAnalyser, AStereoBusClockedTooFastFailsOnlyItsFrequency) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    ASSERT_TRUE(bench.SetGeneral(Bus()));
    // 160 samples a clock at 500 MS/s.
    const auto overview = bench.OverviewOf(PdmBusFrame({}));
    ASSERT_EQ(overview->rowCount(), 17);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "fCLK");
    EXPECT_EQ(ItemsWith(*overview, "---"), "");
    const int frequency = RowOf(*overview, "fCLK");
    EXPECT_EQ(Cell(*overview, frequency, OverviewColumn::Mean), "3.125 MHz");
    // The decoder's first sample is not measured; the second holds 64 falls, of which the first is no period, and the
    // third lasts from sample 20,640 to the end, through 71 falls.
    EXPECT_EQ(Cell(*overview, frequency, OverviewColumn::Count), "133");
    // A step from 0 V to 1.8 V passes 20 % 0.2 of a sample after it starts, and 80 % 0.8 after.
    const int low = RowOf(*overview, "tLOW");
    EXPECT_EQ(RowCells(*overview, low).mid(OverviewColumn::Min, 3),
              QStringList({"158.800 ns", "158.800 ns", "158.800 ns"}));
    const int rise = RowOf(*overview, "trCL");
    EXPECT_EQ(Cell(*overview, rise, OverviewColumn::Max), "1.200 ns");
    const int driven = RowOf(*overview, "trDD");
    EXPECT_EQ(Cell(*overview, driven, OverviewColumn::Mean), "59.400 ns");
    EXPECT_EQ(Cell(*overview, RowOf(*overview, "tfDV"), OverviewColumn::Mean), "60.600 ns");
    EXPECT_EQ(Cell(*overview, RowOf(*overview, "VClkHigh"), OverviewColumn::Mean), "1.800 V");

    // Timing values of a few nanoseconds are marked; a limit of 13 ns and other rows are not.
    EXPECT_EQ(std::tuple(Flag(*overview, rise, OverviewColumn::Min), Flag(*overview, rise, OverviewColumn::LimitMax),
                         Flag(*overview, low, OverviewColumn::Min), Flag(*overview, frequency, OverviewColumn::Min)),
              std::tuple(1, 0, 0, 0));

    // One row for the acquisition, stamped with the start of the third sample.
    const auto detail = bench->GetDetailReport(rise);
    ASSERT_EQ(detail->rowCount(), 1);
    EXPECT_EQ(RowCells(*detail, 0).mid(0, 2), QStringList({"1", "41.280 us"}));
    EXPECT_EQ(Flag(*detail, 0, 4), 1);
}

TEST(PdmAnalyser, TheDetailIsStampedWithTheLastSampleDecodedBeyondTheHundredthMeasured) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    EVPDM_GeneralBlock general = Bus();
    general.decimationIndex = 0;  // x16: a sample every 2,560 samples of the frame
    ASSERT_TRUE(bench.SetGeneral(general));
    const auto overview = bench.OverviewOf(PdmBusFrame({.clocks = 16 * 105}));
    ASSERT_EQ(overview->rowCount(), 17);
    // The first rise is at sample 160, so the frame holds 1,679 of them: 104 whole samples start at 160 + 2,560 k. The
    // last of them stamps the row, not the hundredth (at 507.2 us).
    EXPECT_EQ(RowCells(*bench->GetDetailReport(0), 0).mid(0, 2), QStringList({"1", "527.680 us"}));
}

TEST(PdmAnalyser, TimeWindowsAreWiderForDelaysSetupAndHold) {
    using ev::InPdmTimeWindow;
    const ev::ItemRef clockRise{EvGroup::Timing, PdmTiming::RiseClock};
    const ev::ItemRef setup{EvGroup::Timing, PdmTiming::SetupRise};
    EXPECT_TRUE(InPdmTimeWindow(clockRise, 2'000) && InPdmTimeWindow(setup, 2'000));
    EXPECT_FALSE(InPdmTimeWindow(clockRise, 3'000));
    EXPECT_TRUE(InPdmTimeWindow(setup, 3'000));
    EXPECT_FALSE(InPdmTimeWindow(setup, 0) || InPdmTimeWindow(setup, -5) || InPdmTimeWindow(setup, 4'000));
    EXPECT_FALSE(InPdmTimeWindow({EvGroup::Voltage, 0}, 2'000));
}

TEST(PdmAnalyser, LateDataFailsTheDelaysFromBothEdges) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    ASSERT_TRUE(bench.SetGeneral(Bus()));
    EXPECT_EQ(ItemsWith(*bench.OverviewOf(PdmBusFrame({.dataShift = 45})), "Fail"), "fCLK tfDD trDD");
}

TEST(PdmAnalyser, BuildsTheSetupAndHoldItemsOfItsMode) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    const auto names = [&] {
        QStringList rows;
        for (const ev::ItemRef item : bench->Results().items) {
            rows << QString::number(item.index);
        }
        return rows.join(' ');
    };
    const struct {
        PdmMode mode;
        size_t definitions;
        const char* timingRows;
    } kCases[] = {{PdmMode::RiseOnly, 21, "0 0 1 2 3 5 7 4 6 8 9 0 2 1 3"},
                  {PdmMode::FallOnly, 21, "0 0 1 2 3 5 7 4 6 10 11 0 2 1 3"},
                  {PdmMode::Stereo, 25, "0 0 1 2 3 5 7 4 6 8 9 10 11 0 2 1 3"},
                  {PdmMode{3}, 17, "0 0 1 2 3 5 7 4 6 0 2 1 3"}};
    for (const auto& each : kCases) {
        ASSERT_TRUE(bench.SetGeneral(Bus(each.mode)));
        EXPECT_EQ(bench->Results().definitions.size(), each.definitions) << int(each.mode);
        EXPECT_EQ(names(), each.timingRows) << int(each.mode);
    }
    // Levels of 20 % and 80 % of 1.8 V, and the middle; the same again on a second set-up, not twice.
    EXPECT_THAT(ev::LevelsOf(bench->Results().definitions), ElementsAre(360, 1440, 900));
}

TEST(PdmAnalyser, SetsTheInstrumentAndTheDecoderUp) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.sampleRate, 500'000'000);
    EXPECT_EQ(panel.trigType, TrigType::Edge);
    ASSERT_EQ(panel.decodeList.size(), 1);
    const _BUS_DECODE_CFG& entry = panel.decodeList[0];
    EXPECT_EQ(QString(entry.decoderName), "PDM");
    EXPECT_THAT((std::array<uint32_t, 7>{entry.optionFlags, entry.channelCount, entry.pluginSettings[0],
                                         entry.pluginSettings[1], entry.pluginSettings[2],
                                         uint32_t(entry.channelMap[1]), uint32_t(entry.thresholdMv[15])}),
                ElementsAre(1, 2, 0x4510'0031, 0x0430'12C0, 0, 1, 1650));

    // Latched on the falling edge, and by the audio rate.
    EVPDM_GeneralBlock general = Bus(PdmMode::FallOnly, 3'300'000);
    general.useAudioFrequency = 1;
    general.audioKhz = 16;
    general.decimationIndex = 12;
    ASSERT_TRUE(bench.SetGeneral(general));
    CtrlPanelParam again = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(again));
    EXPECT_EQ(again.decodeList[0].pluginSettings[0], 0x6500'0131u);
    EXPECT_EQ(again.decodeList[0].pluginSettings[1], 0x0C10'12C0u);
}

TEST(PdmAnalyser, TheSimulatedBusesAreSoundAndFaultyAsTheirScenariosSay) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    ASSERT_TRUE(bench.SetGeneral(Bus()));
    const BusCapture capture{.startSeconds = 1e-6, .seconds = 100e-6, .sampleRate = 500'000'000};
    const auto sound = bench.OverviewOf(PdmSimFrame({}, capture));
    EXPECT_EQ(ItemsWith(*sound, "Fail"), "");
    EXPECT_EQ(ItemsWith(*sound, "---"), "");
    // As on "pdm-faulty".
    EXPECT_EQ(ItemsWith(*bench.OverviewOf(PdmSimFrame({.clockHz = 3.2e6, .dataDelay = 95e-9}, capture)), "Fail"),
              "fCLK tfDD trDD");
}

TEST(PdmAnalyser, WithoutItsDecoderAFrameIsNoTest) {
    const QString current = QDir::currentPath();
    const QString empty = ScratchPath("empty");
    // A plug-in folder in the current one comes first.
    ASSERT_TRUE(QDir().mkpath(empty + "/plugin/x64") && QDir::setCurrent(empty));
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    ASSERT_TRUE(bench.SetGeneral(Bus()));
    const WAVE_DATA frame = PdmBusFrame({});
    const CtrlPanelParam panel;
    const auto waves = bench->PrepareWaves(frame, panel);
    ASSERT_TRUE(waves);
    EXPECT_FALSE(bench->DecodeBus(*waves, panel, StopFlag()));
    EXPECT_EQ(bench->GetTestCount(), 0);
    ASSERT_TRUE(QDir::setCurrent(current));
}

TEST(PdmAnalyser, StatesRoundTripAndDamagedOnesChangeNothing) {
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    ASSERT_TRUE(bench.SetGeneral(Bus()));
    bench.OverviewOf(PdmBusFrame({}));
    const QByteArray state = bench->SaveState();
    // Tag, version, the working voltage twice, and the acquisitions: no reserved word.
    EXPECT_EQ(state.left(24), Hex("00493243 000000000134B0B0 00000708 00000708 00000001"));
    BusBench other(EvProtocolId::Pdm, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_EQ(other->SaveState(), state);
    EXPECT_FALSE(other->LoadState(state.left(state.size() - 3)));
    EXPECT_EQ(other->SaveState(), state);
}

TEST(PdmAnalyser, CapturesTheClocksThatItsDecimationNeedsToJudgeEveryItem) {
    // At 3.072 MHz a clock lasts 325,520 whole ps, 162.76 samples at 500 MS/s: 500 clocks are 81,380 samples. At a
    // decimation of 2048 one decoded sample spans 2048 clocks; the engine measures from the second on, so three of
    // them, 6144 clocks or 999,997 samples, are captured.
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    CtrlPanelParam usual = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(usual));
    EXPECT_EQ(usual.recordLength, 81'380);
    EVPDM_GeneralBlock general = Bus();
    general.decimationIndex = 12;
    ASSERT_TRUE(bench.SetGeneral(general));
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.recordLength, 999'997);

    const BusCapture capture{.seconds = 2e-3, .sampleRate = 500'000'000};
    const auto overview = bench.OverviewOf(PdmSimFrame({}, capture));
    EXPECT_EQ(overview->rowCount(), 17);
    EXPECT_EQ(ItemsWith(*overview, "---"), "");
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
}

TEST(PdmAnalyser, RefusesACaptureThatItsLongestRecordCannotMakeLongEnoughForItsDecimation) {
    // The longest record of one unit with two inputs on is 256,000,000 samples, 0.512 s at 500 MS/s. At a decimation
    // of 2048 three decoded samples take 6144 clocks: 0.3072 s of a 20 kHz clock, which fits, and 0.6144 s of a 10 kHz
    // one, which does not, and whose capture would show every row as not present in the traffic.
    BusBench bench(EvProtocolId::Pdm, ScratchPath());
    EVPDM_GeneralBlock general = Bus();
    general.decimationIndex = 12;
    for (const auto& [clockHz, fits] : {std::pair<int64_t, bool>{20'000, true}, {10'000, false}}) {
        SCOPED_TRACE(clockHz);
        general.clockSpeed = clockHz;
        bench.settings.common.clockPeriod = 1'000'000'000'000 / clockHz;
        ASSERT_TRUE(bench.SetGeneral(general));
        CtrlPanelParam panel = MakePanel(1);
        ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
        EXPECT_EQ(RefusalOfRun(*bench.analyser, panel),
                  fits ? EvSettingsRefusal::None : EvSettingsRefusal::CaptureTooShort);
        if (fits) {
            EXPECT_EQ(panel.recordLength, 153'600'000);  // 6144 clocks of 25,000 samples
        }
    }
}
