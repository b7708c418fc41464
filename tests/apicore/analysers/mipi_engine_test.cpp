// What the RFFE and SPMI analysers measure, through their real decoders.

#include <gmock/gmock.h>

#include <QDir>

#include "apicore/analysers/rffe/rffe_context.h"
#include "apicore/analysers/spmi/spmi_ev.h"
#include "common/clause/buses/spmi_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_spmi_struct.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;
using sim::MipiShape;

/// One round of the traffic, and a little more.
constexpr BusCapture kRffeCapture{.seconds = 7.6e-6, .sampleRate = 500'000'000};
constexpr BusCapture kSpmiCapture{.seconds = 8e-6, .sampleRate = 500'000'000};

/// All items, where the bus's master is probed and it reads with "Read".
struct RffeBench : BusBench {
    RffeBench() : BusBench(EvProtocolId::Rffe, ScratchPath()) {
        EnableAllItems();
        for (int row = 0; row < kRffeTimingRows; ++row) {
            // Only items that this test point and read can meet have values, and the half-rate data is slow.
            SetLimit({EvGroup::Timing, row}, {.enabled = true});
        }
        SetLimit({EvGroup::Timing, RffeTiming::ClockOutHigh}, {true, true, false, 10'800, 0});
        SetLimit({EvGroup::Timing, RffeTiming::SkewMaster}, {true, true, true, 0, 10'000});
        SetLimit({EvGroup::Timing, RffeTiming::DataOutTransitionMaster}, {true, true, true, 3'500, 6'500});
    }
};

MipiShape SpmiBus() {
    return sim::SpmiShape();
}

}  // namespace

TEST(RffeContext, FollowsAReadFromItsCommandToTheSlavesData) {
    using namespace ev;
    RffeContext context(RffeFrequencyRange::StandardHalfRate, true, false);
    EXPECT_EQ(context.Word(), 0x8000'0000u | 0x4'0000 | RffeContext::kReleased | RffeContext::kCommandPhase);
    context.Advance(RffeItem::kSequenceStart);
    EXPECT_EQ(context.Word(), 0x8000'0000u | 0x4'0000 | RffeContext::kReleased | RffeContext::kMasterDrives |
                                  RffeContext::kCommandPhase);
    context.Advance(RffeItem::kCommand | RffeCommand::Read);
    context.Advance(RffeItem::kFrame | RffeItem::kBusPark);
    EXPECT_EQ(context.Word(), 0x8000'0000u | 0x4'0000 | RffeContext::kReleased | RffeContext::kReadPhase);

    RffeContext synchronous(RffeFrequencyRange::Standard, false, true);
    synchronous.Advance(RffeItem::kCommand | RffeCommand::ExtendedRead);
    synchronous.Advance(RffeItem::kFrame);  // a write's frame would be the address; a read's has no frame bit
    EXPECT_EQ(synchronous.Word() & 0xE0'0000, RffeContext::kSReadPhase);
    EXPECT_STREQ(RffeCommandText(RffeCommand::ContextTransferRead), "Master Cont. XEFR Rd");
    EXPECT_STREQ(RffeCommandText(RffeCommand::Unknown), "Unknown");
    EXPECT_STREQ(RffeCommandText(0x107), "");
}

TEST(RffeEngine, JudgesASoundBusAtItsMasterAndNamesEachSequence) {
    const RffeBench bench;
    const WAVE_DATA frame = MipiFrame({}, kRffeCapture);
    const auto overview = bench.OverviewOf(frame);
    // A clock of 50 ns. Straight edges of 10 ns between 0.05 and 1.75 V pass 30 % of 1.8 V 2.88 ns into a rise and
    // 70 % 7.12 ns into it, and 50 % halfway.
    EXPECT_EQ(ItemCell(*overview, "fSCLK", Max), "20.000 MHz");
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSCLKOTR", Max)), 4.24, 0.05);
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSDATAOTR_M", Min)), 4.24, 0.05);
    // SDATA starts 4 ns after SCLK.
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSKEW_M", Max)), 4 + 7.12 - 5, 0.05);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
    // Items of a slave's probe, or of sRead, never meet a context at the master.
    for (const char* unmet : {"tSCLKIH", "tSU_S", "tH_S", "tPD_S_sR", "tSU_M_sR_HSDR"}) {
        EXPECT_EQ(ItemCell(*overview, unmet, Result), "---") << unmet;
    }
    // The slave's data come at half rate: high for 50 ns, from 70 % of the rise to 70 % of the fall.
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSCLKOH_HSDR", Min)), 50 - 7.12 + 2.88, 0.05);

    const auto detail = bench->GetDetailReport(RowOf(*overview, "fSCLK"));
    ASSERT_EQ(detail->rowCount(), 3);
    QStringList commands;
    for (int row = 0; row < 3; ++row) {
        commands << Cell(*detail, row, 2);
    }
    EXPECT_EQ(commands.join(','), "Reg. Wr,Reg. Rd,Ext. Reg. Wr");
    // The first start pulse rises half a bit after half the pause, at 1.025 us, and reaches 70 % 7.12 ns later; the
    // first sample beyond that, at 2 ns a sample, is at 1.034 us.
    EXPECT_EQ(Cell(*detail, 0, 1), "1.034 us");
}

TEST(RffeEngine, ABrokenLimitFailsItsItemAndNoMeasurementReachesOverAnIdleGap) {
    const struct {
        MipiShape shape;
        const char* fails;
    } kCases[] = {
        {{.pause = 20e-6}, ""},
        {{.clockHigh = 14e-9}, "tSCLKOH"},
        // A slow SDATA also reaches 70 % too late.
        {{.dataEdge = 17e-9}, "tSKEW_M tSDATAOTR_M"},
        {{.dataDelay = 9e-9}, "tSKEW_M"},
    };
    const RffeBench bench;
    for (const auto& [shape, fails] : kCases) {
        const BusCapture capture{.seconds = shape.pause + 5.6e-6, .sampleRate = 500'000'000};
        EXPECT_EQ(ItemsWith(*bench.OverviewOf(MipiFrame(shape, capture)), "Fail"), fails) << fails;
    }
}

TEST(RffeEngine, EveryDecodedItemCountsHoweverManyTheFrameHolds) {
    constexpr int kRounds = 12;
    const RffeBench bench;
    const WAVE_DATA frame =
        MipiFrame({}, {.seconds = kRounds * kRffeCapture.seconds, .sampleRate = kRffeCapture.sampleRate});
    const auto overview = bench.OverviewOf(frame);
    const std::vector<uint32_t>& items = bench->DecodedItems().codes;
    ASSERT_GT(items.size(), 150);
    // Three sequences a round, each its own packet. The frame may cut the last one short of its second clock.
    const auto sequences = static_cast<int>(
        std::ranges::count_if(items, [](uint32_t word) { return (word & ev::RffeItem::kSequenceStart) != 0; }));
    EXPECT_GE(sequences, 3 * kRounds);
    const std::set<int> packets = bench.PacketsOf({EvGroup::Frequency, 0});
    ASSERT_FALSE(packets.empty());
    EXPECT_GE(*packets.rbegin(), sequences - 2);
    const auto detail = bench->GetDetailReport(RowOf(*overview, "fSCLK"));
    ASSERT_EQ(detail->rowCount(), sequences);
    EXPECT_FALSE(Cell(*detail, sequences - 2, 2).isEmpty());
}

// A level beyond its limit fails its acquisition, its packet's row and the overview's row alike, whatever the mean.
TEST(RffeEngine, AVoltageFailsByItsExtremesInTheOverviewAsInTheDetail) {
    RffeBench bench;
    bench.SetLimit({EvGroup::Voltage, RffeVoltage::Low}, {true, true, true, 0, 360'000});
    bench->TrimAcquisitions(0);
    // As many low phases at 50 mV as at 400 mV: a mean of some 225 mV, within the limit, and a highest value beyond it.
    ASSERT_TRUE(bench.Judge(MipiFrame({}, kRffeCapture)));
    ASSERT_TRUE(bench.Judge(MipiFrame({.lowVolts = 0.4}, kRffeCapture)));
    EXPECT_EQ(bench->Results().FailCount(), 1);
    const auto overview = bench->GetOverviewReport();
    EXPECT_EQ(ItemCell(*overview, "VLow", Result), "Fail");
    EXPECT_EQ(ItemCell(*overview, "tSCLKOH", Result), "Pass");
    EXPECT_THAT(AllCells(*bench->GetDetailReport(RowOf(*overview, "VLow"))),
                testing::Contains(testing::Contains("Fail")));

    // A minimum 1 mV above the lowest high level.
    constexpr ev::ItemRef kHigh{EvGroup::Voltage, RffeVoltage::High};
    ev::FrameRecords records = bench->Results().RecordsOf(2);
    ASSERT_FALSE(records[kHigh].empty());
    const double lowestUv = std::ranges::min(records[kHigh], {}, &ev::EVAcqRecord::value).value;
    bench.SetLimit(kHigh, {.enabled = true, .hasMin = true, .min = static_cast<int64_t>(lowestUv) + 1'000});
    bench->TrimAcquisitions(0);
    ASSERT_TRUE(bench.Judge(MipiFrame({.lowVolts = 0.4}, kRffeCapture)));
    EXPECT_EQ(bench->Results().FailCount(), 1);
    EXPECT_EQ(ItemCell(*bench->GetOverviewReport(), "VHigh", Result), "Fail");
}

TEST(RffeEngine, SettingsReplaceTheDefinitionsAndMayShareAnInput) {
    RffeBench bench;
    const size_t definitions = bench->Results().definitions.size();
    ASSERT_TRUE(bench->SetSettings(bench.settings));
    EXPECT_EQ(bench->Results().definitions.size(), definitions);
    EXPECT_EQ(bench->Results().Slot({EvGroup::Timing, RffeTiming::SetupSlave}).definitions.size(), 4);

    bench.settings.channelItems[MipiLine::Sdata].sourceIndex = 0;
    EXPECT_TRUE(bench->SetSettings(bench.settings));
}

TEST(SpmiEngine, JudgesASoundBusAndListsTheSequencesOfOneSlave) {
    BusBench bench(EvProtocolId::Spmi, ScratchPath());
    const WAVE_DATA frame = MipiFrame(SpmiBus(), kSpmiCapture);
    const auto overview = bench.OverviewOf(frame);
    EXPECT_EQ(overview->rowCount(), 10);
    EXPECT_EQ(ItemsWith(*overview, "Pass").split(QChar(32)).size(), 10)
        << qPrintable(ItemsWith(*overview, "---") + " fail: " + ItemsWith(*overview, "Fail"));
    EXPECT_EQ(ItemCell(*overview, "fSCLK", Mean), "25.000 MHz");
    // A clock high for 20 ns, with edges of 8 ns, crosses 70 % 5.69 ns into its rise and 2.31 ns into its fall.
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSCLKOH", Min)), 20 - 5.69 + 2.31, 0.05);
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tD", Max)), 4, 0.05);

    auto general = ReadArea<EVSPMI_GeneralBlock>(bench.settings.generalArea);
    general.filterEnabled = 1;
    general.filterValue = 7;
    ASSERT_TRUE(bench.SetGeneral(general));
    const auto filtered = bench.OverviewOf(frame);
    const auto detail = bench->GetDetailReport(RowOf(*filtered, "fSCLK"));
    ASSERT_EQ(detail->rowCount(), 2);
    EXPECT_EQ(Cell(*detail, 0, 2), "31h");
    EXPECT_EQ(Cell(*detail, 1, 2), "00h");
    // The hidden sequence keeps its number.
    EXPECT_EQ(bench.PacketsOf({EvGroup::Frequency, 0}), (std::set<int>{0, 2}));

    QList<EVAcqMark> marks;
    ASSERT_TRUE(bench->GetItemAcqRecords(1, RowOf(*filtered, "fSCLK"), -1, marks));
    EXPECT_EQ(marks.first().markKind, 2);
    ASSERT_TRUE(bench->GetItemAcqRecords(1, RowOf(*filtered, "tSCLKOH"), -1, marks));
    EXPECT_EQ(marks.first().markKind, 0);
}

TEST(SpmiEngine, TestsOnlyTheChosenLinesAndRefusesOneInputForBoth) {
    BusBench bench(EvProtocolId::Spmi, ScratchPath());
    auto general = ReadArea<EVSPMI_GeneralBlock>(bench.settings.generalArea);
    general.testSignals = EVSPMI_GeneralBlock::kTestsClock;
    ASSERT_TRUE(bench.SetGeneral(general));
    QStringList items;
    for (const ev::ItemRef item : bench->Results().items) {
        items << QStringLiteral("%1.%2").arg(item.group).arg(item.index);
    }
    EXPECT_EQ(items.join(' '), "0.0 1.0 1.1 1.2 2.0 2.1");
    for (const ev::ItemRef level : {ev::ItemRef{EvGroup::Voltage, 0}, ev::ItemRef{EvGroup::Voltage, 1}}) {
        EXPECT_EQ(bench->Results().Slot(level).definitions.size(), 1);
    }

    bench.settings.channelItems[MipiLine::Sdata].sourceIndex = 0;
    EXPECT_FALSE(bench->SetSettings(bench.settings));
    EXPECT_EQ(bench->Results().items.size(), 6) << "a refused setting changes nothing";
}

/// Validation trigger bytes, and the same trigger as its user would set it in the bus's trigger dialog.
struct SameSpmiTrigger {
    const char* name;
    std::function<void(TriggerArea&)> validation;
    std::function<void(SPMI_ClauseStruct::Condition&)> dialog;
};

TEST(SpmiEngine, TriggersAsTheDialogDoesForTheSameSettings) {
    const SameSpmiTrigger cases[] = {
        {"any sequence", [](TriggerArea&) {}, [](SPMI_ClauseStruct::Condition&) {}},
        {"a command to a device",
         [](TriggerArea& area) {
             area[0] = 0x3A;
             area[1] = 0xFF;
             area[2] = 0x05;
             area[3] = 0x0F;
         },
         [](SPMI_ClauseStruct::Condition& condition) {
             condition.command.SetTyped("3Ah", 8);
             condition.deviceAddress.SetTyped("5h", 4);
         }},
        {"a data address and data bytes, some bits compared",
         [](TriggerArea& area) {
             area[4] = 0x34;
             area[5] = 0x12;
             area[6] = 0xFF;
             area[7] = 0xFF;
             area[8] = 0xA0;
             area[24] = 0xF0;
             area[23] = 0x01;
             area[39] = 0x01;
         },
         [](SPMI_ClauseStruct::Condition& condition) {
             condition.dataAddress.SetTyped("1234h", 16);
             condition.data[0].SetTyped("AXh", 8);
             condition.data[15].SetTyped("XXXXXXX1b", 8);
         }},
    };
    BusBench bench(EvProtocolId::Spmi, ScratchPath());
    for (const SameSpmiTrigger& each : cases) {
        SCOPED_TRACE(each.name);
        bench.settings.triggerArea = {};
        each.validation(bench.settings.triggerArea);
        ASSERT_TRUE(bench->SetSettings(bench.settings));
        CtrlPanelParam panel = MakePanel();
        ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
        ASSERT_EQ(panel.trigType, TrigType::Spmi);

        ClauseTrigger<SPMI_ClauseStruct> dialog;
        each.dialog(dialog.conditions[0]);
        ProtocolTrigBlock block;
        dialog.Encode(block);
        // The header, which carries the inputs, is the instrument's to fill.
        EXPECT_EQ(panel.CurrentTrigParam()->ChannelBytes(false, 0).mid(kTrigBufferHeaderBytes).toHex(' '),
                  BuildTrigBuffer(block, SPMI_ClauseStruct::kLayout).mid(kTrigBufferHeaderBytes).toHex(' '));
    }
}

TEST(MipiEngines, WithoutTheirDecodersAFrameIsNoTest) {
    const QString current = QDir::currentPath();
    const QString empty = ScratchPath("empty");
    ASSERT_TRUE(QDir().mkpath(empty + "/plugin/x64") && QDir::setCurrent(empty));
    for (const EvProtocolId bus : {EvProtocolId::Rffe, EvProtocolId::Spmi}) {
        BusBench bench(bus, ScratchPath());
        const WAVE_DATA frame = MipiFrame(bus == EvProtocolId::Spmi ? SpmiBus() : MipiShape(), kSpmiCapture);
        const CtrlPanelParam panel;
        const auto waves = bench->PrepareWaves(frame, panel);
        ASSERT_TRUE(waves);
        EXPECT_FALSE(bench->DecodeBus(*waves, panel, StopFlag()));
        EXPECT_EQ(bench->GetTestCount(), 0);
    }
    ASSERT_TRUE(QDir::setCurrent(current));
}

// SDATA that moves 1 ns before SCLK starts to fall passes 70 % after SCLK does: a setup below zero, which fails, and
// no setup of the next fall from the same change. Both straight edges take 8 ns from 0.05 V to 1.75 V.
TEST(SpmiEngine, DataThatMoveAsTheClockFallsFailTheirSetupOnce) {
    MipiShape shape = SpmiBus();
    shape.dataDelay = shape.clockHigh - 1e-9;
    BusBench bench(EvProtocolId::Spmi, ScratchPath());
    const auto overview = bench.OverviewOf(MipiFrame(shape, kSpmiCapture));
    EXPECT_EQ(bench->Results().FailCount(), 1);
    EXPECT_EQ(ItemCell(*overview, "tS", Result), "Fail");
    const double setupNs = 8 * (1.75 - 1.26) / 1.7 - (-1 + 8 * (1.26 - 0.05) / 1.7);
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tS", Min)), setupNs, 0.05);
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tS", Max)), setupNs, 0.05);
    EXPECT_EQ(ItemCell(*overview, "tS", Count), ItemCell(*overview, "tH", Count));
}
