#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/device/trig_feature_table.h"
#include "common/trigger/plain_triggers.h"
#include "common/trigger/trig_param_set.h"
#include "common/wave/frame_samples.h"
#include "hwctrl/driver/demo_generator.h"
#include "hwctrl/osq_hw_ctrl.h"
#include "tests/support/panel_builder.h"
#include "tests/support/trigger_rows.h"

namespace {

class DemoUnit : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(hw.OpenDevices({hw.ScanDemoDevices().first().serial}), 1);
        panel.vertOffset.fill(0);
        panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    }

    WAVE_DATA Acquire() {
        EXPECT_TRUE(hw.ApplySettings(panel));
        EXPECT_TRUE(hw.Run());
        EXPECT_EQ(hw.GetStatus(), panel.IsRollMode() ? 1 : HwStatus::kFrameReady);
        return *hw.ReadWaveform(OsqHwCtrl::kForceFetch);
    }

    static std::set<int> Codes(const WAVE_DATA& frame, int channel) {
        const SampleView samples = AnalogSamples(frame, channel);
        std::set<int> codes;
        for (qint64 index = 0; index < samples.Count(); ++index) {
            codes.insert(samples.At(index));
        }
        return codes;
    }

    static int RisingEdges(const WAVE_DATA& frame, int channel) {
        const SampleView samples = AnalogSamples(frame, channel);
        int edges = 0;
        for (qint64 index = 1; index < samples.Count(); ++index) {
            edges += samples.At(index) > samples.At(index - 1);
        }
        return edges;
    }

    OsqHwCtrl hw;
    TrigParamSet triggers;
    CtrlPanelParam panel = MakePanel();
};

TEST_F(DemoUnit, DescribesItself) {
    const auto query = [this](quint32 id) {
        qint64 value = -1;
        hw.GetParam(0, id, &value);
        return value;
    };
    _DEV_INFO info;
    EXPECT_FALSE(hw.GetData(0, HwData::kDevInfo, &info));
    EXPECT_EQ(info.serial, "Demo 1");
    EXPECT_EQ(info.usbType, 0);
    EXPECT_TRUE(hw.IsDemo());
    EXPECT_EQ(hw.GetFirstDevType(), 9);
    EXPECT_EQ(query(HwQuery::kModelCode), 500);
    EXPECT_EQ(query(HwQuery::kSeriesLevel), 19);
    EXPECT_EQ(query(HwQuery::kProbeType), 19);
    EXPECT_EQ(query(12345), -1);
    EXPECT_EQ(hw.GetDataList().size(), 3);
    EXPECT_EQ(hw.GetHorzList().size(), 34);
    EXPECT_EQ(hw.GetVoltOffsetList().mid(8, 4), (QList<qint64>{2'000'000, 150'000'000, -150'000'000, 200'000}));

    QByteArray features;
    EXPECT_TRUE(hw.GetData(0, HwData::kFeatureTable, &features));
    EXPECT_EQ(ParseTrigFeatureTable(features).size(), TriggerRows::kInFeatureTable);

    EXPECT_TRUE(hw.GetHorzList(1).isEmpty());
    EXPECT_EQ(hw.GetLastError(), HwError::kBadUnitIndex);
}

TEST_F(DemoUnit, MakesEachChannelsSignal) {
    panel.SetGenAmplitude(0, 0);
    panel.SetGenFunction(GenFunction::Square, 1);
    panel.vertOffset[2] = 6;
    panel.vertOffset[3] = -7;
    const WAVE_DATA frame = Acquire();

    ASSERT_TRUE(frame.complete);
    EXPECT_EQ(AnalogSamples(frame, 0).Count(), 10'000);
    EXPECT_EQ(Codes(frame, 0), std::set{129});
    EXPECT_EQ(Codes(frame, 1), (std::set{103, 154}));
    EXPECT_EQ(Codes(frame, 2), std::set{255});
    EXPECT_EQ(Codes(frame, 3), std::set{0});
    EXPECT_NEAR(frame.chScale[1].TipVolts(154), 1.0, 0.02);
    EXPECT_EQ(frame.trigIndex[0], 5000);
    EXPECT_FALSE(hw.ForceTrigger());
}

TEST_F(DemoUnit, LaysEachBlockOutSoThatItsEdgeTriggerIsMetAtTheTriggerSample) {
    panel.SetTrigType(TrigType::Edge);
    auto* edge = TrigCast<TrigParam_Edge>(panel.CurrentTrigParam());
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(edge->GetSource(0), 0);
    // Volts of the 1 kHz sine of 1 V peak on CH1 at the trigger sample and the one before; one code is 1 V / 25.6.
    const auto aroundTrigger = [this] {
        const WAVE_DATA frame = Acquire();
        const SampleView samples = AnalogSamples(frame, 0);
        const qint64 at = frame.trigIndex[0];
        return std::pair(frame.chScale[0].TipVolts(samples.At(at - 1)), frame.chScale[0].TipVolts(samples.At(at)));
    };
    constexpr double kCodeVolts = 1.0 / 25.6;

    struct Case {
        TrigSlope slope;
        qint64 levelUv;
    };
    for (const Case c : {Case{TrigSlope::Rising, 500'000}, Case{TrigSlope::Falling, 500'000},
                         Case{TrigSlope::Rising, -700'000}, Case{TrigSlope::Either, 0}}) {
        edge->slope = c.slope;
        edge->SetLevel(0, c.levelUv);
        const auto [before, at] = aroundTrigger();
        const double level = c.levelUv / 1e6;
        SCOPED_TRACE(level);
        EXPECT_NEAR(at, level, 1.5 * kCodeVolts);
        if (c.slope == TrigSlope::Rising) {
            EXPECT_LT(before, at);
        } else if (c.slope == TrigSlope::Falling) {
            EXPECT_GT(before, at);
        }
        // A steady picture: the next block is laid out the same.
        EXPECT_EQ(aroundTrigger(), std::pair(before, at));
    }

    // Above the signal, as the default 1.6 V is, it runs free: each block starts at a random whole microsecond, one of
    // a thousand phases of the 1 kHz sine, so one of the next few blocks lays it out otherwise. The two samples at the
    // trigger would not tell: near the crests many phases give them the same codes.
    edge->slope = TrigSlope::Rising;
    edge->SetLevel(0, 1'600'000);
    const auto block = [this] {
        const WAVE_DATA frame = Acquire();
        const SampleView samples = AnalogSamples(frame, 0);
        std::vector<int32_t> codes(samples.Count());
        samples.Read(0, codes);
        return codes;
    };
    const std::vector<int32_t> first = block();
    ASSERT_EQ(first.size(), 10'000U);
    bool startedElsewhere = false;
    for (int next = 0; next < 8 && !startedElsewhere; ++next) {
        startedElsewhere = block() != first;
    }
    EXPECT_TRUE(startedElsewhere);
}

TEST_F(DemoUnit, KeepsItsFrequencyInEveryLayout) {
    panel.SetGenFunction(GenFunction::Square, 2);
    panel.SetGenFrequency(100'000, 2);
    EXPECT_NEAR(RisingEdges(Acquire(), 2), 100, 1);

    panel.SetChannelOn(0, false);
    panel.SetChannelOn(3, false);
    EXPECT_NEAR(RisingEdges(Acquire(), 2), 100, 1);

    panel.SetLaChannelsOn(true);
    EXPECT_NEAR(RisingEdges(Acquire(), 2), 100, 1);

    panel.SetHurMode(0, true);
    const WAVE_DATA frame = Acquire();
    EXPECT_EQ(frame.recordLength, 1000);
    EXPECT_EQ(frame.samplesPerChannel, 1024);
    EXPECT_NEAR(RisingEdges(frame, 2), 100'000.0 * 1000 / frame.sampleRate, 1);
}

TEST_F(DemoUnit, RollsWithoutABreakBetweenSlices) {
    panel.SetGenFunction(GenFunction::RampUp, 0);
    panel.SetRollMode(true);
    WAVE_DATA frame = Acquire();
    const int last = frame.UnitBytes(0).last(4)[0];
    frame = *hw.ReadWaveform(OsqHwCtrl::kForceFetch);
    EXPECT_NEAR(frame.UnitBytes(0)[0], last, 1);
    EXPECT_GT(frame.UnitBytes(0).last(4)[0], last + 10);
}

TEST_F(DemoUnit, LeavesAKeptFrameAlone) {
    panel.SetGenFunction(GenFunction::Dc, 0);
    const WAVE_DATA kept = Acquire();
    panel.SetGenOffset(2'000'000, 0);
    Acquire();
    const WAVE_DATA later = *hw.ReadWaveform(OsqHwCtrl::kForceFetch);
    hw.CloseAll();
    EXPECT_EQ(Codes(kept, 0), std::set{129});
    EXPECT_EQ(Codes(later, 0), std::set{180});
}

TEST(DemoSignal, HasTheShapeOfItsFunction) {
    struct Case {
        GenFunction function;
        qint64 frequency;
        qint64 timeNs;
        qint64 expectedUv;
    };
    const Case cases[] = {
        {GenFunction::Sine, 1000, 250'000, 1100},     {GenFunction::Square, 1000, 499'999, -900},
        {GenFunction::Square, 1000, 500'000, 1100},   {GenFunction::Triangle, 1000, 125'000, 600},
        {GenFunction::Triangle, 1000, 500'000, 100},  {GenFunction::Triangle, 1000, 875'000, -400},
        {GenFunction::RampUp, 1000, 750'000, 600},    {GenFunction::RampDown, 1000, 750'000, -400},
        {GenFunction::Dc, 1000, 250'000, 100},        {GenFunction::Square, 0, 1, 100},
        {GenFunction::RampUp, 2'000'000'000, 1, 100}, {GenFunction{9}, 1000, 1, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DemoSignalUv({1, each.function, each.frequency, 1000, 100}, each.timeNs), each.expectedUv)
            << static_cast<int>(each.function) << " at " << each.timeNs;
    }
}

}  // namespace
