#include <QDir>

#include "common/frame/hur_history.h"
#include "common/wave/wave_factory.h"
#include "hwctrl/driver/rv7k_hw.h"
#include "hwctrl/service/threshold_sweep.h"
#include "tests/hwctrl/sim_unit_fixture.h"
#include "tests/support/test_files.h"

using namespace simspec;
using testing::ElementsAre;

namespace {

class Acquisition : public SimUnitFixture {
protected:
    /// Fetches a roll stream until it ends or `bytes` have come, and joins it up as the acquisition engine does.
    WAVE_DATA Roll(size_t bytes) {
        EXPECT_TRUE(hw->ApplySettings(panel) && hw->Run());
        std::vector<uint8_t> stream;
        WAVE_DATA frame;
        for (int status = 0; stream.size() < bytes && !(status & HwStatus::kRollEnded);) {
            status = hw->GetStatus();
            for (int slice = 0; slice < (status & HwStatus::kRollSliceMask); ++slice) {
                frame = *hw->ReadWaveform(OsqHwCtrl::kForceFetch);
                EXPECT_TRUE(frame.complete);
                std::ranges::copy(frame.UnitBytes(0), std::back_inserter(stream));
            }
        }
        frame.flags = kFrameFlagRoll;
        frame.sampleBuffers = {SampleBuffer::CopyOf(stream)};
        frame.sampleBytes = {std::ssize(stream)};
        return frame;
    }

    static std::vector<qint64> LogicRisingEdges(const WAVE_DATA& frame, int bit) {
        const auto wave = createLaChWave(frame, bit);
        std::vector<qint64> edges;
        for (qint64 index = 1; index < wave->GetCount(); ++index) {
            if (wave->GetSample(index) > wave->GetSample(index - 1)) {
                edges.push_back(index);
            }
        }
        return edges;
    }
};

const QJsonObject kStep = Square(500, 0, 3);

TEST_F(Acquisition, PutsTheEdgeAtMidRecordAndEachChannelInItsPlaceInEveryMode) {
    Open({Dc(0.5), kStep, Dc(-1.25), Dc(2.5)});
    const double dcVolts[] = {0.5, 0, -1.25, 2.5};
    Use<TrigParam_Edge>().SetSource(0, 1);
    for (const int bits : {8, 12, 14, 15, 16}) {
        for (const unsigned mask : {0b0010, 0b0110, 0b0011, 0b1011, 0b1111}) {
            panel.SetAdcBits(bits);
            ShowOnly(mask);
            panel.recordLength = 10'000;
            for (const qint64 rate : panel.sampleRateTable.mid(panel.sampleRateTable.size() - 3) + QList{5'000'000LL}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, mask " << mask << ", " << rate << " S/s");
                SetRate(rate);
                const WAVE_DATA frame = Acquire();
                ASSERT_TRUE(frame.complete);
                EXPECT_FALSE(frame.trailerFlag);
                EXPECT_THAT(RisingEdges(frame, 1), ElementsAre(Near(5000)));
                for (const int channel : {0, 2, 3}) {
                    if (mask >> channel & 1) {
                        EXPECT_NEAR(MeanVolts(frame, channel), dcVolts[channel], 0.004) << channel;
                    }
                }
            }
        }
    }
}

TEST_F(Acquisition, HasTheSampleRateThatItClaims) {
    Open({Square(1'000'000, 0, 3)});
    const std::tuple<int, unsigned, qint64> cases[] = {{8, 1, 1'000'000'000}, {8, 1, 500'000'000},
                                                       {8, 15, 50'000'000},   {12, 1, 500'000'000},
                                                       {12, 3, 250'000'000},  {16, 1, 25'000'000}};
    for (const auto& [bits, mask, rate] : cases) {
        panel.SetAdcBits(bits);
        ShowOnly(mask);
        SetRate(rate);
        const std::vector<qint64> edges = RisingEdges(Acquire(), 0);
        ASSERT_GT(edges.size(), 5U);
        EXPECT_THAT(edges[5] - edges[0], Near(5 * rate / 1'000'000)) << bits << " bits, " << rate;
    }
}

TEST_F(Acquisition, ReadsTrueVoltsInEveryRangeWhateverTheProbeAndOffset) {
    OpenUnits({With(With(Unit(), "temperature", 25), "speed", 100)});
    for (const double ratio : {1.0, 0.3, 1000.0}) {
        panel.SetProbeRatio(0, ProbeKind::Voltage, ratio);
        for (int step = 0; step < 12; ++step) {
            panel.SetVoltDivIndex(step, 0);
            panel.SetVoltOffset(-5, 0);
            const double voltsPerDiv = panel.voltDiv[0] / 1e6;
            hw->Stop();
            bench->SetInput(0, With(Dc(8 * voltsPerDiv), "probe", ratio));
            panel.SetAdcBits(step % 2 ? 8 : 14);
            // The offset DAC's step is 0.04 divisions in the finest range.
            EXPECT_NEAR(MeanVolts(Acquire(), 0) / voltsPerDiv, 8, step < 9 ? 0.01 : 0.05) << ratio << " " << step;
        }
    }
}

TEST_F(Acquisition, TriggersAtKilovoltLevels) {
    Open({With(Sine(1000, 9000), "probe", 1000)});
    panel.SetProbeRatio(0, ProbeKind::Voltage, 1000);
    panel.SetVoltDivValue(0, 5'000'000'000);
    Use<TrigParam_Edge>().SetLevel(0, 6'000'000'000);
    EXPECT_NEAR(Volts(Acquire(), 0, 5000), 6000, 300);
}

TEST_F(Acquisition, AcCouplingAndLfRejectTakeTheMeanOut) {
    Open({Sine(1000, 1, 2), Sine(1000, 1, 2)});
    panel.SetCoupling(1, InputCoupling::Ac);
    panel.trigCoupling = TrigCoupling::LfReject;
    Use<TrigParam_Edge>().SetLevel(0, 500'000);
    const WAVE_DATA frame = Acquire();
    EXPECT_NEAR(MeanVolts(frame, 1), 0, 0.01);
    EXPECT_NEAR(Volts(frame, 0, 5000), 2.5, 0.1);
}

TEST_F(Acquisition, MovesTheTriggerWithThePositionFromTheFirstFrameOn) {
    // The second channel's edge comes 700 µs, or 7000 samples, after the trigger.
    Open({kStep, With(kStep, "delay", 700e-6)});
    Use<TrigParam_Edge>();
    panel.SetHorzPosition(300'000'000, true);
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(8000)));
    ShowOnly(0b0011);
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(8000)));
    panel.SetLaChannelsOn(true);
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(8000)));

    panel.SetHorzPosition(-900'000'000, true);
    EXPECT_THAT(RisingEdges(Acquire(), 1), ElementsAre(Near(3000)));
}

TEST_F(Acquisition, TimesTheCrossingBetweenTwoSamples) {
    // From 0 to 3 V in 300 ns, through the level 30 ns after a sample.
    Open({Points(2e-3, {{70e-9, 0}, {370e-9, 3}, {1e-3, 3}, {1.001e-3, 0}})});
    panel.SetAdcBits(16);
    SetRate(10'000'000);
    Use<TrigParam_Edge>();
    const WAVE_DATA frame = Acquire();
    EXPECT_EQ(frame.trigIndex[0] - frame.trigOffset[0], 5000);
    EXPECT_NEAR(frame.trigFine[kTrigFineCrossingPs], 30'000, 500);
}

TEST_F(Acquisition, RunsFreeInAutoAndWaitsInNormalUntilForced) {
    Open({Dc(0)});
    const WAVE_DATA frame = Acquire();
    EXPECT_TRUE(frame.complete && frame.trailerFlag);
    EXPECT_EQ(frame.trigOffset[0], 3187);

    panel.runState = RunState::Single;
    bench->Set("speed", 1e6);
    ASSERT_TRUE(hw->ApplySettings(panel) && hw->Run());
    for (int poll = 0; poll < 20; ++poll) {
        EXPECT_EQ(hw->GetStatus(), HwStatus::kWaitingForTrigger);
    }
    EXPECT_TRUE(hw->ForceTrigger());
    ASSERT_TRUE(WaitForFrame(*hw));

    bench->ClearCalls();
    hw->Stop();
    EXPECT_THAT(bench->Calls(), ElementsAre("WriteCmd 8", "ReadSamples 16384"));
    EXPECT_EQ(hw->GetStatus(), HwStatus::kIdle);
}

TEST_F(Acquisition, ReportsProgressOverADeepRecord) {
    Open({Square(2, 0, 3)});
    bench->Set("speed", 100);
    panel.recordLength = 1'000'000 * 3;
    FetchProgress progress = 0;
    hw->SetFetchOption(&progress);
    Use<TrigParam_Edge>();
    EXPECT_THAT(RisingEdges(Acquire(), 0), ElementsAre(Near(1'500'000)));
    EXPECT_DOUBLE_EQ(progress, 1);
}

TEST_F(Acquisition, LinesUpTheUnitsOfAStack) {
    OpenUnits({Unit({kStep, Dc(1)}, "A"), Unit({Dc(-1), Dc(0.5), kStep}, "B"), Unit({kStep}, "C")});
    Use<TrigParam_Edge>();
    const auto expectAligned = [this](const char* what) {
        for (int count = 0; count < 3; ++count) {
            const WAVE_DATA frame = Acquire();
            for (const int channel : {0, 6, 8}) {
                EXPECT_THAT(RisingEdges(frame, channel), ElementsAre(Near(5000))) << what << ", channel " << channel;
            }
        }
    };
    bench->ClearCalls();
    expectAligned("defaults");
    EXPECT_THAT(bench->AllCalls().filter("WriteCmd"), ElementsAre("C WriteCmd 4", "B WriteCmd 4", "A WriteCmd 4"));
    EXPECT_EQ(Query(HwQuery::kExternalClockPresent, 1), 1);

    ShowOnly(0b0001'0110'0011);
    SetRate(500'000'000);
    expectAligned("two channels a unit");
    EXPECT_NEAR(MeanVolts(Acquire(), 5), 0.5, 0.01);

    panel.SetAdcBits(12);
    SetRate(125'000'000);
    expectAligned("12 bits");

    panel.SetLaChannelsOn(true);
    expectAligned("logic on");
}

TEST_F(Acquisition, HoldsASlowEdgeStillWithLogicOn) {
    // At half a code a sample, the unit's own trigger sample often has the very code of the level.
    Open({Sine(2.5e6, 1.5, 1.6)});
    Use<TrigParam_Edge>();
    ShowOnly(0b0001);
    panel.SetVoltOffset(0, 0);
    panel.SetLaChannelsOn(true);
    SetRate(1'000'000'000);
    for (int count = 0; count < 20; ++count) {
        EXPECT_NEAR(Volts(Acquire(), 0, 5000), 1.6, 0.15);
    }
}

TEST_F(Acquisition, GivesTheProbeItsThresholdsBeforeTheFirstLogicFrame) {
    QJsonArray logic{Square(10'000, 1, 2), Square(10'000, 0, 1.4)};
    while (logic.size() < 15) {
        logic.append(QJsonValue::Null);
    }
    logic.append(Square(20'000, -1.1, -0.9));
    OpenUnits({With(Unit({kStep}), "logic", logic)});
    panel.laThreshold = {1'600'000, -1'000'000};
    panel.SetLaChannelsOn(true);

    WAVE_DATA frame = Acquire();
    EXPECT_NEAR(LogicRisingEdges(frame, 0).size(), 10, 1);
    EXPECT_EQ(LogicRisingEdges(frame, 1).size(), 0U);
    EXPECT_NEAR(LogicRisingEdges(frame, 15).size(), 20, 1);
    EXPECT_EQ(Query(HwQuery::kProbeType), 34);
    QString text;
    hw->GetData(0, HwData::kProbeText, &text);
    EXPECT_EQ(text, "LP16D simulated");

    panel.laThreshold[0] = 0x8000'6D60;  // the code of 1.33 V for this probe
    Acquire();
    frame = Acquire();
    EXPECT_EQ(bench->Calls("RW_TCA").last(), "RW_TCA 16 32 1 316d60");
    EXPECT_NEAR(LogicRisingEdges(frame, 1).size(), 10, 1);

    bench->ClearCalls();
    hw->CloseAll();
    EXPECT_THAT(bench->Calls("WriteCmd"), ElementsAre("WriteCmd 64", "WriteCmd 2"));
}

TEST_F(Acquisition, LinesUpLogicWithAnalogInEveryLayout) {
    OpenUnits({With(Unit({kStep}), "logic", QJsonArray{Dc(3), Dc(0), kStep})});
    Use<TrigParam_Edge>();
    panel.SetLaChannelsOn(true);
    struct Case {
        int bits;
        unsigned mask;
        qint64 rate;
        qint64 logicRate;
        int logicChannels;
    };
    const Case cases[] = {{8, 15, 10'000'000, 10'000'000, 16},   {8, 15, 250'000'000, 500'000'000, 16},
                          {8, 3, 500'000'000, 1'000'000'000, 8}, {8, 1, 1'000'000'000, 2'000'000'000, 4},
                          {12, 15, 25'000'000, 25'000'000, 16},  {12, 15, 125'000'000, 125'000'000, 16},
                          {12, 3, 250'000'000, 250'000'000, 16}, {12, 1, 500'000'000, 2'000'000'000, 4}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.bits << " bits, " << each.rate << " and " << each.logicRate << " S/s");
        panel.SetAdcBits(each.bits);
        ShowOnly(each.mask);
        panel.sampleRate = each.rate;
        panel.laRate = each.logicRate;
        const WAVE_DATA frame = Acquire();
        const qint64 ratio = each.logicRate / each.rate;
        EXPECT_EQ(frame.laDataType.size(), each.logicChannels);
        EXPECT_THAT(RisingEdges(frame, 0), ElementsAre(Near(5000)));
        // The logic record starts on a whole group, which holds up to 16 samples.
        const qint64 groupSamples = each.logicRate / std::min<qint64>(each.rate, each.bits == 8 ? 250e6 : 125e6);
        EXPECT_THAT(LogicRisingEdges(frame, 2), ElementsAre(Near(5000 * ratio, ratio + groupSamples)));
        EXPECT_EQ(createLaBusWave(frame, {0, 1})->GetSample(77), 0b01);
    }
}

TEST_F(Acquisition, RollsAnUnbrokenStreamInEveryPacking) {
    OpenUnits({With(With(Unit(), "rollCounter", true), "logic", QJsonArray{Dc(0), Dc(3)})});
    const std::tuple<int, unsigned, bool, int> cases[] = {{8, 1, false, 8},   {8, 15, true, 48},  {12, 1, false, 12},
                                                          {12, 5, false, 24}, {12, 1, true, 28},  {12, 15, false, 48},
                                                          {14, 3, false, 32}, {15, 15, false, 64}};
    for (const auto& [bits, mask, logic, streamBits] : cases) {
        SCOPED_TRACE(testing::Message() << bits << " bits, mask " << mask << ", logic " << logic);
        panel.SetAdcBits(bits);
        ShowOnly(mask);
        panel.SetLaChannelsOn(logic);
        panel.SetRollMode(true);
        SetRate(1'000'000);
        const WAVE_DATA frame = Roll(40'000);
        EXPECT_EQ(Query(HwQuery::kBitsPerSampleTime), streamBits);
        EXPECT_EQ(Query(HwQuery::kEffectiveSampleRate), 1'000'000);

        const SampleView samples = AnalogSamples(frame, std::bit_width(mask) - 1);
        ASSERT_GE(samples.Count(), 40'000 * 8 / streamBits);
        for (qint64 index = 0; index < samples.Count(); ++index) {
            ASSERT_EQ(samples.At(index), bits == 8 ? index & 0xFF : bits == 12 ? index << 4 & 0xFFFF : index & 0xFFFF);
        }
        EXPECT_TRUE(!logic || createLaBusWave(frame, {0, 1})->GetSample(4321) == 0b10);
    }
}

TEST_F(Acquisition, RollIsNeitherAveragedNorCutShortAtItsEnd) {
    OpenUnits({With(With(Unit({Square(1000, 0, 3)}), "rollBytes", 5 << 20), "speed", 1000)});
    panel.SetAcqMode(AcqMode::HighResolution);
    panel.SetHiResBits(10);
    panel.SetRollMode(true);
    const WAVE_DATA frame = Roll(SIZE_MAX);
    EXPECT_EQ(frame.sampleBytes[0], 5 << 20);
    const std::vector<qint64> edges = RisingEdges(frame, 0, 2.8);
    EXPECT_NEAR(edges.size(), 1310, 1);
    EXPECT_THAT(edges.back() - edges.front(), Near(1000 * (std::ssize(edges) - 1)));
}

TEST_F(Acquisition, DeliversSegmentsWithTheirOwnTrailers) {
    // The second unit is at USB index 0, so that index and stack position differ.
    bench.emplace(QList{With(Unit({kStep}, "B"), "triggerFrom", "A"), With(Unit({kStep}, "A"), "triggerFrom", "")});
    hw.emplace();
    hw->SetSettingsProvider([this](int) { return bench->Folder(); });
    hw->ScanDevices();
    ASSERT_EQ(hw->OpenDevices({"A", "B"}), 2);
    panel = MakePanel(2);
    panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    panel.flags = HwModeFlag::kSegmented;
    panel.SetAcqMode(AcqMode::HighResolution);
    panel.SetHiResBits(8);
    Use<TrigParam_Edge>();

    for (const qint64 length : {10'000, 1'000'000}) {
        panel.recordLength = length;
        const WAVE_DATA fetched = Acquire();
        ASSERT_TRUE(fetched.complete);
        const qint64 blockBytes = Query(HwQuery::kBlockBytes);
        for (const int unit : {0, 1}) {
            ASSERT_EQ(fetched.sampleBytes[unit] % blockBytes, 0);
            WAVE_DATA segment = fetched;
            segment.sampleBuffers[unit] = SampleBuffer::CopyOf(fetched.UnitBytes(unit).last(blockBytes));
            segment.sampleBytes[unit] = blockBytes;
            EXPECT_TRUE(hw->SetParam(unit, HwParam::kStoredBlockTiming, &segment));
            EXPECT_EQ(segment.sampleBytes[unit], blockBytes - 16);
            EXPECT_THAT(RisingEdges(segment, 4 * unit, 2.5), testing::Contains(Near(length / 2))) << unit;
            EXPECT_FALSE(hw->SetParam(unit, HwParam::kStoredBlockTiming, &segment));
        }
    }
}

TEST_F(Acquisition, GathersHitsInHighUpdateRateModeUntilTheScaleChanges) {
    Open({Square(5000, 0, 3), Dc(0)});
    Use<TrigParam_Edge>();
    panel.SetHurMode(kPersistenceInfinite, true);
    SetRate(10'000'000);
    const auto hitsAbove = [](const WAVE_DATA& frame, int bin, double volts) {
        const std::vector<int32_t> map = frame.hurHistory->SumMaps(0);
        int hits = 0;
        for (int code = 0; code < HurHistory::kCodes; ++code) {
            hits += frame.chScale[0].TipVolts(code) > volts ? map[bin * HurHistory::kCodes + code] : 0;
        }
        return hits;
    };

    const WAVE_DATA frame = Acquire();
    EXPECT_EQ(frame.recordLength, 1000);
    EXPECT_EQ(frame.samplesPerChannel, 1024);
    EXPECT_THAT(RisingEdges(frame, 0), ElementsAre(Near(500)));
    const int hits = hitsAbove(frame, 514, 1.6);
    EXPECT_GT(hits, 1);
    EXPECT_EQ(hitsAbove(frame, 511, 1.6), 0);
    EXPECT_EQ(hitsAbove(Acquire(), 514, 1.6), 2 * hits);

    panel.SetVoltOffset(0, 0);
    EXPECT_EQ(hitsAbove(Acquire(), 514, 1.6), hits);
}

TEST_F(Acquisition, AveragesOnlyGoodFramesAndRestartsWhenTold) {
    Open({Dc(1)});
    panel.SetAcqMode(AcqMode::Average);
    panel.SetAverageCount(4);
    const auto acquireAt = [this](double volts) {
        hw->Stop();
        bench->SetInput(0, Dc(volts));
        return MeanVolts(Acquire(), 0);
    };
    acquireAt(-3);
    EXPECT_NEAR(acquireAt(1), 1, 0.03);
    bench->SetFaults({"shortRead"});
    EXPECT_FALSE(Acquire().complete);
    bench->SetFaults({});
    EXPECT_NEAR(acquireAt(2), 1.5, 0.03);

    hw->NotifyListener();
    EXPECT_NEAR(acquireAt(-2), -2, 0.03);
}

TEST_F(Acquisition, VoltmeterReadsFromTheThirdQueryOn) {
    Open({Dc(0), Dc(0), Sine(12'345, 2, 0.5)});
    for (const int bits : {8, 16}) {
        panel.SetAdcBits(bits);
        Acquire();
        hw->Stop();
        VoltmeterResult reading;
        hw->GetData(0, HwData::kVoltmeter, &reading);
        reading.channel = 2;
        EXPECT_TRUE(hw->GetData(0, HwData::kVoltmeter, &reading));
        EXPECT_FALSE(reading.valid);
        hw->GetData(0, HwData::kVoltmeter, &reading);
        hw->GetData(0, HwData::kVoltmeter, &reading);

        ASSERT_TRUE(reading.valid && reading.frequencyValid);
        EXPECT_NEAR(reading.meanVolts, 0.5, 0.005);
        EXPECT_NEAR(reading.acRmsVolts, std::sqrt(2), 0.005);
        EXPECT_NEAR(reading.rmsVolts, 1.5, 0.005);
        EXPECT_NEAR(reading.maximumUv, 2'500'000, 50'000);
        EXPECT_NEAR(reading.minimumUv, -1'500'000, 50'000);
        EXPECT_NEAR(reading.frequencyHz, 12'345, 0.01);
    }
}

TEST(ThresholdSweepTest, CountsTransitionsNearTheWorkingCodeAndRestoresIt) {
    const SimBench bench({With(With(Unit(), "logic", QJsonArray{Dc(0), Square(1000, -1, 1)}), "speed", 1000)});
    cUSB3 usb(9);
    ASSERT_TRUE(usb.Connect(0));
    RV7K_HW unit(&usb, 0, bench.Folder());
    ThresholdSweep(unit, 0x6500);

    const QList<QByteArray> lines = FileBytes(QDir::temp().filePath("RV7K_La_Thres.txt")).split('\n');
    const QByteArray quiet = QByteArray("0,").repeated(14) + '\r';
    // 8190 samples at 1 MS/s hold 16 or 17 edges of 1 kHz.
    EXPECT_THAT(lines,
                ElementsAre("Thres Code, Transitions\r", "0,0,0," + quiet,
                            testing::AnyOf("25856,0,16," + quiet, "25856,0,17," + quiet), "51712,0,0," + quiet, ""));
    ASSERT_TRUE(unit.Start());
    EXPECT_EQ(bench.LastRegisters()[32], 0x65006500U);
}

}  // namespace
