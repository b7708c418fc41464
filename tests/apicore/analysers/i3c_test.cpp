// The I3C analyser, on frames with straight edges that run through the real plug-in.

#include <gmock/gmock.h>

#include <QFileInfo>

#include "analysis/decode/la_decode_handler.h"
#include "apicore/analysers/i2c/i2c_capture.h"
#include "apicore/analysers/i3c/i3c_ev.h"
#include "apicore/analysers/i3c/i3c_items.h"
#include "common/validation/models/ev_models.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/i3c_lines.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

/// 7E/W, a broadcast command with one data byte, then a private write to 30h of two bytes, whose header follows a
/// repeated START and so is driven push-pull. SDA moves 20 ns after SCL has fallen.
I3cLines SoundTraffic() {
    I3cLines lines;
    lines.dataDelay = 10;
    lines.Start().Header(0x7E).Bits(0x01, 8).Bits(0, 1).Bits(0x0B, 8).Bits(0, 1);
    lines.Restart()
        .Header(0x30, false, I3cLines::kPushPullHalf)
        .Bits(0xA5, 8)
        .Bits(1, 1)
        .Bits(0x3C, 8)
        .Bits(1, 1)
        .Stop();
    return lines;
}

QString Row(const QAbstractItemModel& overview, const QString& name, int column) {
    return ItemCell(overview, name, column);
}

}  // namespace

TEST(I3cAnalyser, DefaultsTestTheRowsOfTheBus) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.sampleRate, 500'000'000);
    EXPECT_EQ(panel.trigType, TrigType::I3c);
    EXPECT_EQ(panel.voltDiv[0], 500'000);
    const QByteArray buffer = panel.CurrentTrigParam()->ChannelBytes(false, 0);
    ASSERT_EQ(buffer.size(), 307);
    EXPECT_EQ(buffer.mid(163, 6), Hex("01 00 00 00 00 00"));
    ASSERT_EQ(panel.decodeList.size(), 2);
    EXPECT_EQ(std::tuple(panel.decodeList[0].optionFlags, panel.decodeList[1].optionFlags,
                         panel.decodeList[1].ReportName(), panel.decodeList[0].pluginSettings[1]),
              std::tuple(uint16_t(0x1001), uint16_t(0x0101), QString("I3C_State"), 0x76543210u));

    // A command trigger on ENTDAA.
    EVI3C_TriggerBlock trigger;
    trigger.SetCommand(0x07);
    std::memcpy(bench.settings.triggerArea.data(), &trigger, sizeof trigger);
    ASSERT_TRUE(bench->SetSettings(bench.settings));
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    const QByteArray command = panel.CurrentTrigParam()->ChannelBytes(false, 0);
    EXPECT_EQ(std::tuple(uint8_t(command[163]), uint8_t(command[165]), uint8_t(command[168])),
              std::tuple(0x02, 0x07, 0xFF));
}

/// An I3C trigger, and the I2C trigger on the same address bytes, which the engine of both compares alike.
struct SameCondition {
    const char* name;
    std::function<void(EVI3C_TriggerBlock&)> i3c;
    uint8_t addressKind;
    std::array<uint8_t, 3> addressValue;
    std::array<uint8_t, 3> addressMask;
};

TEST(I3cAnalyser, TriggersAsTheI2cAnalyserDoesOnTheSameAddressBytes) {
    const SameCondition cases[] = {
        {"a 7-bit address pattern, either direction",
         [](EVI3C_TriggerBlock& trigger) {
             trigger.flags = 0;
             trigger.addressValue = 0x60;
             trigger.addressMask = 0xF0;
         },
         EVI2C_TriggerBlock::kShortAddress,
         {0x60},
         {0xF0}},
        {"ENTDAA to 7E/W",
         [](EVI3C_TriggerBlock& trigger) { trigger.SetCommand(0x07); },
         EVI2C_TriggerBlock::kLongAddress,
         {0xFC, 0x07},
         {0xFF, 0xFF}},
        {"any command to 7E/W",
         [](EVI3C_TriggerBlock& trigger) { trigger.SetCommand(std::nullopt); },
         EVI2C_TriggerBlock::kLongAddress,
         {0xFC, 0x00},
         {0xFF, 0x00}},
    };
    for (const SameCondition& same : cases) {
        EVI3C_TriggerBlock i3c;
        same.i3c(i3c);
        EVI2C_TriggerBlock i2c;
        i2c.addressKind = same.addressKind;
        i2c.addressValue = same.addressValue;
        i2c.addressMask = same.addressMask;
        EXPECT_EQ(ev::EncodeI3cTrigger(i3c).toHex(' '),
                  (QByteArray(ev::kI2cTriggerOptionBytes, '\0') + ev::EncodeI2cCondition(i2c)).toHex(' '))
            << same.name;
    }
}

TEST(I3cAnalyser, TheTableHasEveryDefinitionOfTheBus) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
    LimitBlock limits(settings.limitArea, I3cLimitLayout());
    for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < limits.RowCount(group); ++row) {
            EvLimit limit = limits.Get(group, row);
            limit.enabled = true;
            limits.Set(group, row, limit);
        }
    }
    const std::vector<int> channels = {0, 1};
    const std::vector<int> levels = {90, 540, 1260, 1710};
    const std::vector<ev::EVTestItem> all = ev::ExpandItems(ev::I3cItemTable(), limits, channels, levels);
    ASSERT_EQ(all.size(), 534u);
    EXPECT_EQ(ev::LevelsOf(all), (std::vector<int32_t>{540, 1260, 90, 1710}));

    // Definitions by their place in the table, counted from 1: where the states of a row have gates of their own,
    // and where a row lists all states of one span before the next span, or of one line before the other.
    using enum ev::Edge;
    constexpr int kScl = 0;
    constexpr int kSda = 1;
    const struct {
        int place;
        ev::ItemRef item;
        int32_t state;
        uint32_t mask;
        ev::CrossingPoint start, end;
        ev::EdgeGates gates;
    } kPlaces[] = {
        {2, {EvGroup::Frequency, 0}, 18, 0xA010'0000, {kScl, Falling, 540}, {kScl, Falling, 540}, {0, 0, 2}},
        {3, {EvGroup::Frequency, 0}, 10, 0xA010'0000, {kScl, Falling, 540}, {kScl, Falling, 540}, {0, 3, 16}},
        {29, {EvGroup::Timing, 6}, 10, 0xA010'0000, {kSda, Rising, 1260}, {kScl, Rising, 540}, {1, 0, 0}},
        {64, {EvGroup::Timing, 16}, 7, 0xA020'0000, {kScl, Falling, 540}, {kScl, Rising, 540}, {1, 0, 0}},
        {69, {EvGroup::Timing, 16}, 9, 0x9020'0000, {kScl, Falling, 540}, {kScl, Rising, 540}, {0, 0, 0}},
        {151, {EvGroup::Timing, 31}, 8, 0x71E0'0000, {kScl, Falling, 540}, {kScl, Rising, 540}, {1, 3, 0}},
        {224, {EvGroup::Timing, 37}, 12, 0x71E0'0000, {kScl, Falling, 540}, {kSda, Rising, 90}, {0, 0, 0}},
        {226, {EvGroup::Timing, 37}, 10, 0x71E0'0000, {kScl, Falling, 540}, {kSda, Falling, 1710}, {0, 0, 0}},
        {266, {EvGroup::Timing, 40}, 6, 0x71E0'0000, {kScl, Falling, 540}, {kSda, Falling, 1260}, {1, 0, 0}},
        {278, {EvGroup::Timing, 41}, 10, 0x6020'0000, {kScl, Falling, 540}, {kSda, Rising, 540}, {1, 0, 0}},
        {281, {EvGroup::Timing, 41}, 10, 0x5020'0000, {kScl, Falling, 540}, {kSda, Falling, 1260}, {1, 0, 0}},
        {297, {EvGroup::Timing, 42}, 8, 0x5020'0000, {kSda, Rising, 1260}, {kScl, Rising, 540}, {1, 3, 0}},
        {305, {EvGroup::Timing, 42}, 6, 0x5020'0000, {kSda, Falling, 540}, {kScl, Rising, 540}, {1, 0, 0}},
        {315, {EvGroup::Timing, 42}, 6, 0x6020'0000, {kSda, Rising, 1260}, {kScl, Rising, 540}, {1, 0, 0}},
        {338, {EvGroup::Timing, 42}, 11, 0x5080'0000, {kSda, Rising, 1260}, {kScl, Falling, 1260}, {1, 0, 0}},
        {365, {EvGroup::Frequency, 2}, 8, 0x71E0'0000, {kScl, Falling, 540}, {kScl, Falling, 540}, {0, 3, 0}},
        {375, {EvGroup::Timing, 47}, 20, 0x7200'0000, {kScl, Rising, 1260}, {kScl, Falling, 540}, {1, 0, 0}},
        {377, {EvGroup::Timing, 47}, 19, 0x7200'0000, {kSda, Rising, 1260}, {kSda, Falling, 540}, {1, 0, 0}},
        {407, {EvGroup::Timing, 50}, 20, 0x7200'0000, {kScl, Rising, 1260}, {kScl, Falling, 1260}, {1, 0, 0}},
        {410, {EvGroup::Timing, 50}, 19, 0x7200'0000, {kSda, Falling, 540}, {kSda, Rising, 540}, {1, 0, 0}},
    };
    const auto tied = [](const ev::EVTestItem& each) {
        return std::tuple(each.ref.group, each.ref.index, each.states[0], each.conditionMask, each.start.channel,
                          each.start.edge, each.start.levelMv, each.end.channel, each.end.edge, each.end.levelMv,
                          each.gates.minEdgeCount, each.gates.minEdgeCountInState, each.gates.spareCount);
    };
    for (const auto& [place, item, state, mask, start, end, gates] : kPlaces) {
        const ev::EVTestItem expected{.ref = item,
                                      .stateCount = 1,
                                      .states = {state},
                                      .conditionMask = mask,
                                      .gates = gates,
                                      .start = start,
                                      .end = end};
        EXPECT_EQ(tied(all[place - 1]), tied(expected)) << place;
    }
}

TEST(I3cAnalyser, ASoundSdrBusPassesWhatItMeasures) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    const auto overview = bench.OverviewOf(SoundTraffic().Frame());
    EXPECT_EQ(overview->rowCount(), 29);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
    // A step crosses 70 % 0.7 of a sample after it starts and 30 % 0.3 after, so a low half of 20 samples of 2 ns
    // lasts 19.6 samples between its 30 % crossings.
    EXPECT_EQ(Row(*overview, "tLOW", OverviewColumn::Mean), "39.200 ns");
    EXPECT_EQ(Row(*overview, "tLOW_OD", OverviewColumn::Mean), "219.200 ns");
    EXPECT_EQ(Row(*overview, "tHIGH_INIT", OverviewColumn::Min), "219.200 ns");
    const auto detail = bench->GetDetailReport(0);
    ASSERT_GE(detail->rowCount(), 2);
    EXPECT_EQ(RowCells(*detail, 0).mid(2, 4).join('|'), "I3C START|7E|01|0B ");
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 4).join('|'), "RESTART|30||A5 3C ");
    EXPECT_EQ(Cell(*detail, 0, 0), "1");
    // The START is SDA's fall at sample 40, 2 ns a sample at 500 MS/s.
    EXPECT_EQ(Cell(*detail, 0, 1), "80.000 ns");
    // A free-run frame is no test, and its transfers have no number.
    ASSERT_TRUE(bench.Judge(SoundTraffic().Frame(), true));
    EXPECT_EQ(Cell(*bench->GetDetailReport(0), 0, 0), "---");
}

// The detail lists every byte of a transfer: SDR data, ENTDAA answers and HDR words, without a limit.
TEST(I3cAnalyser, TheDetailListsEveryDataByteOfATransfer) {
    I3cLines lines;
    lines.Start().Header(0x50);
    for (const uint32_t byte : {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x11}) {
        lines.Bits(byte, 8).Bits(0, 1);
    }
    lines.Stop();
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    bench.OverviewOf(lines.Frame());
    const auto detail = bench->GetDetailReport(0);
    ASSERT_EQ(detail->rowCount(), 1);
    EXPECT_EQ(RowCells(*detail, 0).mid(2, 4).join('|'), "I3C START|50||12 34 56 78 9A BC DE F0 11 ");
}

TEST(I3cAnalyser, AMixedBusAddsTheRowsOfLegacyDevices) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    bench.settings.limitArea[I3cBusOptions::kOffset] |= I3cBusOptions::kMixedBus;
    ASSERT_TRUE(bench->SetSettings(bench.settings));
    // With the standard's enables: fifteen legacy timings, and the rows of pure buses, which a mixed one never meets.
    const auto overview = bench.OverviewOf(SoundTraffic().Frame());
    EXPECT_EQ(overview->rowCount(), 44);
    EXPECT_EQ(ItemCell(*overview, "tSU_STA", OverviewColumn::Result), "---");
}

namespace {

size_t RecordCount(const BusBench& bench, ev::ItemRef item, int acquisition = 1) {
    const auto& acquisitions = bench->Results().Slot(item).acquisitions;
    const auto found = acquisitions.find(acquisition);
    return found == acquisitions.end() ? 0 : found->second.count;
}

std::vector<double> Values(const BusBench& bench, ev::ItemRef item, int acquisition = 1) {
    std::vector<double> values;
    ev::FrameRecords records = bench->Results().RecordsOf(acquisition);
    for (const ev::EVAcqRecord& record : records[item]) {
        values.push_back(record.value);
    }
    return values;
}

void SetModel(BusBench& bench, const std::function<void(EVI3C_Struct&)>& change) {
    EVI3C_Struct model;
    model.LoadFromSettings(bench.settings);
    change(model);
    model.StoreToSettings(bench.settings);
    ASSERT_TRUE(bench->SetSettings(bench.settings));
}

void EnableWithoutLimits(BusBench& bench, std::initializer_list<int> timingRows) {
    for (const int row : timingRows) {
        bench.SetLimit({EvGroup::Timing, row}, {.enabled = true});
    }
}

ev::ItemRef T(int row) {
    return {EvGroup::Timing, row};
}

/// One write of a byte, with SCL high and low `half` samples each and its edges `ramp` samples long.
WAVE_DATA ClockedFrame(int half, int ramp) {
    I3cLines lines;
    lines.sclRamp = ramp;
    lines.dataDelay = ramp;
    lines.Start().Header(0x7E, false, half).Bits(0x06, 8, half).Bits(1, 1, half).Stop();
    return lines.Frame();
}

}  // namespace

TEST(I3cAnalyser, ClockDerivedLimitsFollowTheRate) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
    LimitBlock limits(settings.limitArea, I3cLimitLayout());
    const auto derived = [&](int row, double clockHz) {
        ev::EVTestItem definition{.ref = T(row), .minLimit = 123, .maxLimit = 456};
        ev::ApplyClockDerivedLimit(definition, limits, clockHz);
        return std::tuple(definition.minLimit, definition.maxLimit);
    };
    // A tenth of the period, at most 60 ns, and 3 ns more for the controller's hold time.
    EXPECT_EQ(derived(I3cTiming::RiseClockPushPull, 12'500'000), std::tuple(123, 8000));
    EXPECT_EQ(derived(I3cTiming::FallClockPushPull, 10'000'000), std::tuple(123, 10'000));
    EXPECT_EQ(derived(I3cTiming::FallClockPushPull, 1'000'000), std::tuple(123, 60'000));
    EXPECT_EQ(derived(I3cTiming::HoldController, 12'500'000), std::tuple(123, 456)) << "a stored minimum stays";
    EXPECT_EQ(derived(I3cTiming::Low, 12'500'000), std::tuple(123, 456));
    EXPECT_EQ(derived(I3cTiming::RiseClockPushPull, 0), std::tuple(123, 456));
    limits.Set(EvGroup::Timing, I3cTiming::HoldController, {.enabled = true});
    limits.Set(EvGroup::Timing, I3cTiming::RiseClockPushPull, {.enabled = true});
    EXPECT_EQ(derived(I3cTiming::HoldController, 1'000'000), std::tuple(63'000, 456));
    EXPECT_EQ(derived(I3cTiming::RiseClockPushPull, 12'500'000), std::tuple(123, 456)) << "no maximum stays none";
}

// The rise and fall of SCL take 12 samples, so 4.8 samples, 9.6 ns, between 30 % and 70 %: within a tenth of the
// typed 10 MHz, beyond a tenth of the 12.5 MHz that the frame runs at.
TEST(I3cAnalyser, TheMeasuredClockSetsTheRiseTimesLimitAndTheirMarksShowIt) {
    struct Case {
        bool clockMeasured;
        const char* result;
        int64_t maximum;
    };
    for (const Case& test : {Case{true, "Fail", 8000}, Case{false, "Pass", 10'000}}) {
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        SetModel(bench, [](EVI3C_Struct& model) { model.general.bitRate = 10'000'000; });
        EvLimit clock = LimitBlock(bench.settings.limitArea, I3cLimitLayout()).Get(EvGroup::Frequency, 1);
        clock.enabled = test.clockMeasured;
        bench.SetLimit({EvGroup::Frequency, I3cFrequency::PushPullScl}, clock);

        I3cLines lines;
        lines.sclRamp = 12;
        lines.dataDelay = 12;
        lines.Start().Header(0x7E, false, I3cLines::kPushPullHalf).Bits(0x06, 8).Bits(1, 1).Stop();
        ASSERT_TRUE(bench.Judge(lines.Frame()));

        const ev::ItemRef rise = T(I3cTiming::RiseClockPushPull);
        EXPECT_THAT(Values(bench, rise), testing::Each(testing::DoubleNear(9600, 1)));
        EXPECT_EQ(RecordCount(bench, rise), 8u);
        EXPECT_EQ(bench->Results().Slot(rise).Limits()->maxLimit, test.maximum);
        const auto overview = bench->GetOverviewReport();
        EXPECT_EQ(Row(*overview, "tCR_PP", OverviewColumn::Result), test.result);
        const int item =
            static_cast<int>(std::ranges::find(bench->Results().items, rise) - bench->Results().items.begin());
        QList<EVAcqMark> marks;
        ASSERT_TRUE(bench->GetItemAcqRecords(1, item, -1, marks));
        EXPECT_THAT(marks, testing::Each(testing::Field(&EVAcqMark::pass, !test.clockMeasured)));
    }
}

// A 10 MHz frame whose SCL rises take 9.6 ns passes a tenth of its clock; a 25 MHz one with 4 ns rises after it
// brings the mean clock to 17.5 MHz and so the limit to 5714 ps, which the first frame's rises, and its marks, fail.
TEST(I3cAnalyser, AFasterClockLaterJudgesTheEarlierRiseTimesAgain) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    const auto frame = ClockedFrame;
    const ev::ItemRef rise = T(I3cTiming::RiseClockPushPull);
    const int item = static_cast<int>(std::ranges::find(bench->Results().items, rise) - bench->Results().items.begin());
    const auto passes = [&](int acquisition) {
        QList<EVAcqMark> marks;
        EXPECT_TRUE(bench->GetItemAcqRecords(acquisition, item, -1, marks));
        std::set<bool> verdicts;
        for (const EVAcqMark& mark : marks) {
            verdicts.insert(mark.pass);
        }
        return verdicts;
    };
    ASSERT_TRUE(bench.Judge(frame(25, 12)));
    EXPECT_EQ(passes(1), std::set{true});
    ASSERT_TRUE(bench.Judge(frame(10, 5)));
    EXPECT_EQ(bench->Results().Slot(rise).Limits()->maxLimit, 5714);
    EXPECT_EQ(passes(1), std::set{false});
    EXPECT_EQ(passes(2), std::set{true});
    EXPECT_EQ(Row(*bench->GetOverviewReport(), "tCR_PP", OverviewColumn::Result), "Fail");
}

// Four 10 MHz frames and a 25 MHz one bring the mean clock to 13 MHz, whose limit the earlier rises fail. The first
// frame's file has gone meanwhile, or is damaged: it cannot be judged again, and its values stay as they were judged.
TEST(I3cAnalyser, AFrameWhoseFileCannotBeReadKeepsItsValuesWhenTheClockJudgesTheEarlierOnesAgain) {
    for (const bool removed : {true, false}) {
        const QString work = ScratchPath(removed ? "removed" : "damaged");
        BusBench bench(EvProtocolId::I3c, work);
        for (int acquisition = 1; acquisition <= 4; ++acquisition) {
            ASSERT_TRUE(bench.Judge(ClockedFrame(25, 12)));
            bench->FlushFiles();
        }
        ASSERT_FALSE(bench->Results().IsHeld(1));
        const QString first = work + "/Temp/EV/EV_1.tmp";
        ASSERT_TRUE(removed ? QFile::remove(first) : !PutFile(first, "damaged").isEmpty());
        ASSERT_TRUE(bench.Judge(ClockedFrame(10, 5)));

        const ev::ItemRef rise = T(I3cTiming::RiseClockPushPull);
        EXPECT_EQ(bench->Results().Slot(rise).Limits()->maxLimit, 7692);
        EXPECT_EQ(RecordCount(bench, rise, 1), 8u) << removed;
        const auto overview = bench->GetOverviewReport();
        EXPECT_EQ(Row(*overview, "tCR_PP", OverviewColumn::Count), "40") << removed;
        EXPECT_EQ(Row(*overview, "tCR_PP", OverviewColumn::Result), "Fail");
        if (removed) {
            EXPECT_EQ(bench->LostAcquisitions(), std::vector<int>{1});
        }
    }
}

// An idle frame is a test with no values, and it writes its own file over the one that a trimmed acquisition of its
// number left, whose values it does not show.
TEST(I3cAnalyser, AFrameWithoutItemsWritesItsOwnFile) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    const QString second = ScratchPath("Temp/EV/EV_2.tmp");
    ASSERT_TRUE(bench.Judge(SoundTraffic().Frame()));
    ASSERT_TRUE(bench.Judge(SoundTraffic().Frame()));
    bench->FlushFiles();
    const qint64 cutSize = QFileInfo(second).size();
    ASSERT_TRUE(bench->TrimAcquisitions(1));
    I3cLines idle;
    idle.Idle(400);
    ASSERT_TRUE(bench.Judge(idle.Frame()));
    bench->FlushFiles();
    EXPECT_EQ(bench->GetTestCount(), 2);
    ASSERT_TRUE(QFileInfo::exists(second));
    EXPECT_LT(QFileInfo(second).size(), cutSize / 10) << "the file of the frame without values";
    const ev::ItemRef low = T(I3cTiming::Low);
    const int item = static_cast<int>(std::ranges::find(bench->Results().items, low) - bench->Results().items.begin());
    QList<EVAcqMark> marks;
    bench->GetItemAcqRecords(2, item, -1, marks);
    EXPECT_TRUE(marks.isEmpty());
    bench->GetItemAcqRecords(1, item, -1, marks);
    EXPECT_FALSE(marks.isEmpty());
}

// A frame without the bus's lines is refused, but only after it was counted: its file holds no values.
TEST(I3cAnalyser, AFrameWithoutItsLinesIsCountedAndRefused) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    ASSERT_TRUE(bench.Judge(SoundTraffic().Frame()));
    const WAVE_DATA empty = FrameBuilder(400, I3cLines::kSampleRate).Build();
    EXPECT_FALSE(bench->Evaluate(empty, CtrlPanelParam(), false));
    EXPECT_EQ(bench->GetTestCount(), 2);
    bench->FlushFiles();
    EXPECT_TRUE(QFileInfo::exists(ScratchPath("Temp/EV/EV_2.tmp")));
    EXPECT_TRUE(bench->Evaluate(empty, CtrlPanelParam(), true)) << "a free run counts nothing and measures nothing";
    EXPECT_EQ(bench->GetTestCount(), 2);
}

// Two transfers, each a 7E/W header in open-drain timing and a CCC. SDA moves two samples after SCL falls. With the
// header in open drain, its seven address bits give seven SCL lows, seven highs (the initial ones in the first 7E/W)
// and two set-ups (A6 rises, A0 falls), and its R/W bit an open-drain high. Driven push-pull, only the low before A6
// and the set-up of A6 are open drain.
TEST(I3cAnalyser, OptimisedHeadersArePushPullFromTheirFirstRise) {
    using enum I3cHeaderOptimization;
    struct Case {
        I3cHeaderOptimization header;
        int acquisition;
        size_t lows, initialHighs, highs, setups;
        int replayedIndex = -1;  ///< of the last acquisition, decoded again as this one
    };
    const Case cases[] = {
        {Off, 1, 14, 7, 9, 4},
        {On, 1, 2, 0, 0, 2},
        {OnFirstOfEachCapture, 2, 8, 7, 1, 3},
        {OnFirstOfFirstCapture, 1, 8, 7, 1, 3},
        {OnFirstOfFirstCapture, 2, 2, 0, 0, 2},
        {OnFirstOfFirstCapture, 2, 8, 7, 1, 3, 0},
    };
    I3cLines lines;
    lines.dataDelay = 2;
    for (int transfer = 0; transfer < 2; ++transfer) {
        lines.Start().Header(0x7E).Bits(0x06, 8).Bits(1, 1).Stop();
    }
    const WAVE_DATA frame = lines.Frame();
    for (const Case& test : cases) {
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        SetModel(bench, [&](EVI3C_Struct& model) { model.SetHeaderOptimization(test.header); });
        EnableWithoutLimits(bench, {I3cTiming::SetupOpenDrain});
        for (int acquisition = 1; acquisition < test.acquisition; ++acquisition) {
            ASSERT_TRUE(bench.Judge(frame));
        }
        // As a replay does: the decode is of the stored acquisition, and the frame is judged as a new one.
        const CtrlPanelParam panel;
        const auto waves = bench->PrepareWaves(frame, panel);
        ASSERT_TRUE(waves);
        bench->SetReplayAcqIdx(test.replayedIndex);
        ASSERT_TRUE(bench->DecodeBus(*waves, panel, StopFlag()));
        bench->SetReplayAcqIdx(-1);
        ASSERT_TRUE(bench->Evaluate(frame, panel, false));
        SCOPED_TRACE(static_cast<int>(test.header));
        EXPECT_EQ(std::tuple(RecordCount(bench, T(I3cTiming::LowOpenDrain), test.acquisition),
                             RecordCount(bench, T(I3cTiming::HighInit), test.acquisition),
                             RecordCount(bench, T(I3cTiming::HighOpenDrain), test.acquisition),
                             RecordCount(bench, T(I3cTiming::SetupOpenDrain), test.acquisition)),
                  std::tuple(test.lows, test.initialHighs, test.highs, test.setups));
    }
}

// A legacy device on a mixed bus. SDA moves as SCL falls, so its move for the ACK is seen on the last data bit and is
// withdrawn when the ACK begins: of four falls and four rises (the first as the START ends, for A6), the ACK's fall
// and the NACK's rise go. So also where the frame goes to its file in chunks and the engine hands its records to the
// store at every edge of its walk.
TEST(I3cAnalyser, TheTBitWithdrawsTheDataEdgeOfTheLastBit) {
    for (const std::optional<size_t> valuesWalkedInChunks : {std::optional<size_t>(), std::optional<size_t>(1)}) {
        SCOPED_TRACE(valuesWalkedInChunks.value_or(0));
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        bench->MeasureOn(ev::WorkPool::Shared(), ev::BusAnalyser::kValuesAnEngine, valuesWalkedInChunks);
        SetModel(bench, [](EVI3C_Struct& model) {
            model.SetOption(I3cBusOptions::kMixedBus, true);
            model.SetLegacyDeviceAddresses({0x50});
        });
        I3cLines lines;
        lines.Start().Header(0x50).Bits(0x01, 8).Bits(0, 1).Bits(0xFE, 8).Bits(1, 1).Stop();
        ASSERT_TRUE(bench.Judge(lines.Frame()));
        EXPECT_EQ(RecordCount(bench, T(I3cTiming::FallData)), 3u);
        EXPECT_EQ(RecordCount(bench, T(I3cTiming::RiseData)), 3u);
    }
}

// GETACCCR in the first transfer; the second is a broadcast CCC and the third a hot-join. Each bus free time is
// 139.6 samples: from 0.3 before the STOP's SDA rise to 0.3 after the START's fall, 140 samples later.
TEST(I3cAnalyser, TheIdleTimeComesBeforeAHotJoinAndTheLockTimeOnceAfterGetAccCr) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    EnableWithoutLimits(bench, {I3cTiming::BusAvailable, I3cTiming::BusIdle, I3cTiming::NewControllerLock});
    I3cLines lines;
    lines.dataDelay = 2;
    lines.Start().Header(0x7E).Bits(0x91, 8).Bits(0, 1);
    lines.Restart().Header(0x30, true).Bits(0x61, 8).Bits(0, 1).Stop().Idle(100);
    lines.Start().Header(0x7E).Bits(0x06, 8).Bits(1, 1).Stop().Idle(100);
    lines.Start().Header(0x02).Stop();
    ASSERT_TRUE(bench.Judge(lines.Frame()));
    EXPECT_THAT(Values(bench, T(I3cTiming::BusAvailable)), testing::ElementsAre(279'200, 279'200));
    EXPECT_THAT(Values(bench, T(I3cTiming::NewControllerLock)), testing::ElementsAre(279'200));
    EXPECT_THAT(Values(bench, T(I3cTiming::BusIdle)), testing::ElementsAre(279'200));
}

// ENTDAA, sent push-pull as any CCC, then a repeated START and 7E/R, which the target answers with its ID and the
// controller with a dynamic address. Whether that 7E/R is open drain SDA's rise for its A6 tells: as fast as SDA's
// falls, or a pull-up's, 30 samples long. Open drain, the seven highs of its address and that of its R/W bit join the
// R/W bit's high of the first 7E/W; push-pull, they and the repeated START's join the eight highs of the CCC.
TEST(I3cAnalyser, WithinEntdaaTheHeaderAfterARepeatedStartIsDrivenAsItsDataLineRises) {
    struct Case {
        int riseRamp;
        size_t openDrainHighs;
        size_t pushPullHighs;
    };
    for (const Case& test : {Case{1, 1, 17}, Case{30, 9, 8}}) {
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        I3cLines lines;
        lines.dataDelay = 2;
        lines.Start().Header(0x7E).Bits(0x07, 8).Bits(0, 1);
        lines.sdaRiseRamp = test.riseRamp;
        lines.Restart(I3cLines::kOpenDrainHalf).Header(0x7E, true);
        for (const uint32_t byte : {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x27, 0x60}) {
            lines.Bits(byte, 8, I3cLines::kOpenDrainHalf);
        }
        lines.Bits(0x10 << 1, 8, I3cLines::kOpenDrainHalf).Bits(0, 1, I3cLines::kOpenDrainHalf).Stop();
        ASSERT_TRUE(bench.Judge(lines.Frame()));
        EXPECT_EQ(std::pair(RecordCount(bench, T(I3cTiming::HighOpenDrain)), RecordCount(bench, T(I3cTiming::High))),
                  std::pair(test.openDrainHighs, test.pushPullHighs))
            << test.riseRamp;
    }
}

TEST(I3cAnalyser, NamesSclsLevelsAndTheTimingsThatItCannotMeasure) {
    EXPECT_EQ(
        QStringList({ev::I3C_EV::VoltageItemName(0, I3cVoltage::Low), ev::I3C_EV::VoltageItemName(4, I3cVoltage::High),
                     ev::I3C_EV::VoltageItemName(5, I3cVoltage::HighSda), ev::I3C_EV::VoltageItemName(0, 4)}),
        QStringList({"V<sub>Low,SCL</sub>", "V<sub>High,SCL</sub>", "V<sub>High,SDA</sub>", ""}));
    int notes = 0;
    for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
        for (int index = 0; index < I3cTiming::Count; ++index) {
            notes += !ev::I3C_EV::UnsupportedNote(group, index).isEmpty();
        }
    }
    EXPECT_EQ(notes, 3);
    EXPECT_TRUE(ev::I3C_EV::UnsupportedNote(EvGroup::Timing, I3cTiming::Spike).startsWith("Unsupported: spike"));
}

// The spike filter and HDR-BT's hand-off and delay bytes cannot be measured: the first is listed as an item but has
// no row, the others a row that says why, and no detail.
TEST(I3cAnalyser, UnmeasurableTimingsAreListedAsUnsupported) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    ASSERT_TRUE(bench->SetSettings(bench.settings));
    // The defaults enable the spike filter.
    EXPECT_EQ(bench->Results().items.size(), 30u);
    EXPECT_EQ(bench.OverviewOf(SoundTraffic().Frame())->rowCount(), 29);

    EnableWithoutLimits(bench, {I3cTiming::BulkHandoff, I3cTiming::BulkDelayBytes});
    const auto overview = bench.OverviewOf(SoundTraffic().Frame());
    ASSERT_EQ(overview->rowCount(), 31);
    EXPECT_EQ(RowCells(*overview, 29).mid(1).join('|'),
              "Controller to Target Hand Off Delay -- Unsupported: HDR-BT controller/target hand-off boundaries are "
              "not provided by this EV "
              "decoder interface.|---|---|---|---|---|---|0|Unsupported");
    EXPECT_TRUE(Cell(*overview, 30, OverviewColumn::Description)
                    .endsWith(" -- Unsupported: HDR-BT Delay byte decoding is not implemented; the quantity is "
                              "bytes, not time."));
    const int detailsBefore = bench->Results().detailCount;
    bench->GetDetailReport(0);
    const auto detail = bench->GetDetailReport(29);
    EXPECT_EQ(std::tuple(detail->rowCount(), detail->columnCount()), std::tuple(0, 13));
    EXPECT_NE(detail->headerData(0, Qt::Horizontal).toString(), "Waveform No.");
    EXPECT_EQ(bench->Results().detailCount, detailsBefore + 1);
}

// A START and a repeated START belong to the transfer that they open: before a legacy device's address they are
// timed as I2C's, and not as I3C's. A START's SDA fall lies 39.6 samples before SCL's fall, from 0.7 of a sample to
// 0.3 of one after their steps; the repeated START's SDA falls 110 samples after SCL rises, 109.6 between 70 %.
TEST(I3cAnalyser, AStartBeforeALegacyAddressIsTimedAsI2cs) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    SetModel(bench, [](EVI3C_Struct& model) {
        model.SetOption(I3cBusOptions::kMixedBus, true);
        model.SetLegacyDeviceAddresses({0x50});
    });
    constexpr int kHalf = I3cLines::kOpenDrainHalf;
    I3cLines lines;
    lines.dataDelay = 2;
    lines.Start().Header(0x50).Bits(0x01, 8, kHalf).Bits(0, 1, kHalf);
    lines.Restart(kHalf).Header(0x50, true).Bits(0x5A, 8, kHalf).Bits(1, 1, kHalf).Stop();
    ASSERT_TRUE(bench.Judge(lines.Frame()));
    EXPECT_THAT(Values(bench, T(I3cTiming::HoldStart)), testing::ElementsAre(79'200, 79'200));
    EXPECT_THAT(Values(bench, T(I3cTiming::SetupStart)), testing::ElementsAre(219'200));
    EXPECT_THAT(Values(bench, T(I3cTiming::ClockAfterStart)), testing::IsEmpty());
}

// The state words that the screen shows carry the drive as the analyser judges it: an optimised header's R/W bit,
// within its push-pull window, is driven push-pull, though its words alone would make it open drain.
TEST(I3cAnalyser, TheShownStateWordsCarryTheJudgedDrive) {
    constexpr uint32_t kReadWriteBit = 0x0807'0000;
    for (const auto& [header, drive] : {std::pair{I3cHeaderOptimization::Off, 1u}, {I3cHeaderOptimization::On, 2u}}) {
        BusBench bench(EvProtocolId::I3c, ScratchPath());
        SetModel(bench, [&](EVI3C_Struct& model) { model.SetHeaderOptimization(header); });
        I3cLines lines;
        lines.dataDelay = 2;
        lines.Start().Header(0x7E).Bits(0x06, 8).Bits(1, 1).Stop();
        ASSERT_TRUE(bench.Judge(lines.Frame()));
        const QList<LaDecodeHandler*> handlers = bench->GetResultList();
        ASSERT_EQ(handlers.size(), 2);
        const LaDecodeHandler& words = *handlers[0];
        const LaDecodeHandler& states = *handlers[1];
        ASSERT_EQ(states.GetDecodeRptName(), "I3C_State");
        const std::span codes(words.GetEVPData(), words.GetEVPSize());
        const auto readWrite =
            std::ranges::find_if(codes, [](uint32_t code) { return (code & 0x0FFF'0000) == kReadWriteBit; });
        ASSERT_NE(readWrite, codes.end());
        const int64_t position = words.GetEVPBoundary()[readWrite - codes.begin()];
        const std::span positions(states.GetEVPBoundary(), states.GetEVPSize());
        const auto at = std::ranges::find(positions, position);
        ASSERT_NE(at, positions.end());
        EXPECT_EQ(states.GetEVPData()[at - positions.begin()] & 3, drive) << static_cast<int>(header);
        qDeleteAll(handlers);
    }
}

// A mixed bus with one START and 7E/W a round, whose other open-drain highs and whose repeated STARTs before driven
// headers are short enough for the legacy devices' spike filters, and whose legacy clock stays below Fast Mode's: sound
// under the limit page's defaults wherever a frame of the default length starts, whether or not it holds the broadcast
// address that is timed as the first.
TEST(I3cAnalyser, ASoundMixedBusPassesWhereverAFrameStarts) {
    sim::I3cShape shape;
    const QString sdr = "S W7E 07 R r7E I0123456789ABCDEF D52 R N7E R W7E 01 0B R W52 A5 3C R W7E 20 ";
    const QString hdr = "C00A4 Y1234 Y5678 K0C X ";
    shape.traffic = sdr + hdr + "P S l50 LA5 L3C P";
    shape.openDrainHigh = 36e-9;
    shape.restartHold = 21.9e-9;
    constexpr double kFrameSeconds = 1500 * 80e-9;  ///< the wizard's automatic length at 12.5 MHz
    const double round = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
    ASSERT_GT(round, kFrameSeconds) << "a frame would hold two broadcast addresses timed as the first";
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    SetModel(bench, [](EVI3C_Struct& model) {
        model.SetOption(I3cBusOptions::kMixedBus, true);
        model.SetLegacyDeviceAddresses({0x50});
        LimitBlock(model.limits, I3cLimitLayout()).SetRows(ApplyI3CBusOverrides(model.Bus()));
    });
    // Where the HDR-DDR write lies in a round: a round of the traffic up to it, or through it, and a STOP.
    const auto endOf = [&](const QString& traffic) {
        sim::I3cShape part = shape;
        part.traffic = traffic + "P";
        return sim::MakeI3cWaveform(part, sim::I3cLine::Clock)->Period() - shape.pause / 2;
    };
    const double hdrStart = endOf(sdr);
    const double hdrEnd = endOf(sdr + hdr);
    constexpr int kStarts = 64;
    // The items that the changes of a mixed bus concern, with the frames in which they are measured.
    std::map<QString, int> measured = {
        {"fSCL", 0}, {"tHIGH_OD_MIXED", 0}, {"tDIG_OD_H_MIXED", 0}, {"tDIG_H_MIXED", 0}, {"VLow,SDA", 0}};
    int withFirstBroadcast = 0;
    for (int start = 0; start < kStarts; ++start) {
        const BusCapture capture{
            .startSeconds = round * start / kStarts, .seconds = kFrameSeconds, .sampleRate = 500'000'000};
        // A frame that opens within the HDR write cannot know that the bus is in HDR.
        if (capture.startSeconds > hdrStart - 1e-6 && capture.startSeconds < hdrEnd) {
            continue;
        }
        const auto overview = bench.OverviewOf(I3cFrame(shape, capture));
        SCOPED_TRACE(capture.startSeconds * 1e6);
        EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
        for (auto& [item, frames] : measured) {
            frames += ItemCell(*overview, item, OverviewColumn::Result) == "Pass";
        }
        withFirstBroadcast += ItemCell(*overview, "tHIGH_INIT", OverviewColumn::Result) == "Pass";
    }
    for (const auto& [item, frames] : measured) {
        EXPECT_GT(frames, kStarts / 2) << qPrintable(item);
    }
    EXPECT_GT(withFirstBroadcast, 0);
    EXPECT_LT(withFirstBroadcast, kStarts);
}

// The analyser refuses no settings: a speed mode that no page writes runs at SDR's 12.5 MHz, as every mode but SDR
// does whatever rate is typed, and is named and listed by SDR's rows.
TEST(I3cAnalyser, AnUnknownSpeedModeIsJudgedAsAnHdrModeAtSdrsClock) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    auto general = ReadArea<EVI3C_GeneralBlock>(bench.settings.generalArea);
    general.speedMode = static_cast<I3cSpeedMode>(kI3cSpeedModeCount + 3);
    general.bitRate = 10'000'000;
    ASSERT_TRUE(bench.SetGeneral(general));
    const ev::ItemSlot& rise = bench->Results().Slot(T(I3cTiming::RiseClockPushPull));
    ASSERT_FALSE(rise.definitions.empty());
    EXPECT_EQ(rise.definitions.back().maxLimit, 8000) << "a tenth of 12.5 MHz, not of the typed 10 MHz";
    const auto names = [](const QAbstractItemModel& overview) {
        QStringList each;
        for (int row = 0; row < overview.rowCount(); ++row) {
            each << Cell(overview, row, OverviewColumn::Name);
        }
        return each;
    };
    const BusBench sdr(EvProtocolId::I3c, ScratchPath("sdr"));
    const QStringList listed = names(*bench.OverviewOf(SoundTraffic().Frame()));
    EXPECT_EQ(listed.size(), 29);
    EXPECT_EQ(listed, names(*sdr.OverviewOf(SoundTraffic().Frame())));
}

// A low level ends where SDA's rise leaves it, not where the rise is seen, 70 % up: data bits of 20 samples, whose lows
// last one bit and whose rises 30 samples, hold 9 samples up to 540 mV and 12 more on their way to 1260 mV, which the
// level is not of.
TEST(I3cAnalyser, ALevelLeavesOutTheRampIntoTheEdgeThatEndsIt) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    I3cLines lines;
    lines.dataDelay = 2;
    lines.Start().Header(0x7E).Bits(0x01, 8).Bits(0, 1);
    lines.sdaRiseRamp = 30;
    constexpr int kShortHalf = 10;
    lines.Bits(0xDB, 8, kShortHalf).Bits(1, 1, kShortHalf).Bits(0xDB, 8, kShortHalf).Bits(1, 1, kShortHalf).Stop();
    ASSERT_TRUE(bench.Judge(lines.Frame()));
    ev::FrameRecords records = bench->Results().RecordsOf(1);
    const auto& lows = records[ev::ItemRef{EvGroup::Voltage, I3cVoltage::LowSda}];
    ASSERT_GE(lows.size(), 4u);
    for (const ev::EVAcqRecord& low : lows) {
        EXPECT_LE(low.maxValue, 540'000) << low.anchor;
    }
}

// What the engines make of the definitions is kept from frame to frame, and must not outlive a change to them.
TEST(I3cAnalyser, AFrameAfterNewSettingsIsMeasuredAsByAnAnalyserMadeWithThem) {
    const WAVE_DATA frame = SoundTraffic().Frame();
    BusBench changed(EvProtocolId::I3c, ScratchPath("changed/"));
    ASSERT_TRUE(changed.Judge(frame));
    // Lower thresholds cross the same steps at other times.
    auto general = ReadArea<EVI3C_GeneralBlock>(changed.settings.generalArea);
    general.workingVoltage = 1'200'000;
    ASSERT_TRUE(changed.SetGeneral(general));
    ASSERT_TRUE(changed.Judge(frame));
    BusBench fresh(EvProtocolId::I3c, ScratchPath("fresh/"));
    ASSERT_TRUE(fresh.SetGeneral(general));
    ASSERT_TRUE(fresh.Judge(frame));

    ev::FrameRecords before = changed->Results().RecordsOf(changed->Results().acqCount - 1);
    ev::FrameRecords after = changed->Results().RecordsOf(changed->Results().acqCount);
    ev::FrameRecords expected = fresh->Results().RecordsOf(fresh->Results().acqCount);
    const auto shape = [](const ev::EVAcqRecord& record) {
        return std::tuple(record.value, record.startSample, record.endSample, record.pass, record.packetIndex);
    };
    bool anyMoved = false;
    size_t compared = 0;
    for (size_t slot = 0; slot < after.Lists().size() || slot < expected.Lists().size(); ++slot) {
        const ev::ItemRef item = ev::ItemRef::OfSlot(static_cast<int>(slot));
        const std::span<const ev::EVAcqRecord> got = after.Of(item);
        const std::span<const ev::EVAcqRecord> want = expected.Of(item);
        ASSERT_EQ(got.size(), want.size()) << "slot " << slot;
        for (size_t each = 0; each < got.size(); ++each) {
            EXPECT_EQ(shape(got[each]), shape(want[each])) << "slot " << slot << " record " << each;
        }
        compared += got.size();
        const std::span<const ev::EVAcqRecord> old = before.Of(item);
        anyMoved = anyMoved || !std::ranges::equal(old, got, {}, shape, shape);
    }
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(anyMoved);
}

// A legacy write with edges of 30 samples, 60 ns, as a controller slows them for a legacy device. SCL passes 30 % on
// its way down 21 samples after it starts to fall. SDA that starts to move 10 samples after SCL does leaves its level,
// 70 % on the way down or 30 % on the way up, 9 samples later: 2 samples, 4 ns, before SCL is through. Starting 40
// samples after SCL, it leaves 28 samples, 56 ns, after.
TEST(I3cAnalyser, ALegacyDevicesDataHoldIsJudgedWhenSdaMovesBeforeSclHasFallen) {
    for (const auto& [delay, holdPs, result] : {std::tuple(10, -4'000.0, "Fail"), {40, 56'000.0, "Pass"}}) {
        SCOPED_TRACE(delay);
        BusBench bench(EvProtocolId::I3c, ScratchPath(QString::number(delay)));
        SetModel(bench, [](EVI3C_Struct& model) {
            model.SetOption(I3cBusOptions::kMixedBus, true);
            model.SetLegacyDeviceAddresses({0x50});
        });
        bench.SetLimit(T(I3cTiming::HoldData), {.enabled = true, .hasMin = true, .min = 0});
        I3cLines lines;
        lines.sclRamp = lines.sdaRamp = 30;
        lines.dataDelay = delay;
        constexpr int kHalf = 600;
        lines.Start().Header(0x50, false, kHalf).Bits(0xA5, 8, kHalf).Bits(0, 1, kHalf).Stop();
        ASSERT_TRUE(bench.Judge(lines.Frame()));
        const std::vector<double> holds = Values(bench, T(I3cTiming::HoldData));
        ASSERT_GE(holds.size(), 5u);
        for (const double hold : holds) {
            EXPECT_NEAR(hold, holdPs, 100);
        }
        const auto overview = bench->GetOverviewReport();
        EXPECT_EQ(ItemCell(*overview, "tHD_DAT", OverviewColumn::Result), result);
    }
}
// SDA that moves on the wrong side of the clock edge gives a setup or hold below zero, which fails, rather than none:
// 1 ns after SCL starts to fall it passes 30 % before SCL does, and 1 ns after SCL starts to rise it passes 70 % after
// SCL has passed 30 %. Each straight edge takes 4 ns from 0.05 V to 1.75 V of a 1.8 V bus. In the HDR-DDR write, whose
// bits take half a period, SDA moved 41 ns after an edge moves 1 ns after the next one, and breaks its hold too.
TEST(I3cAnalyser, DataOnTheWrongSideOfTheClockEdgeFailTheHoldOrTheSetup) {
    const struct {
        double dataDelay;
        const char* item;
        double nanoseconds;
        const char* failing;
    } kCases[] = {{1e-9, "tHD_PP_Controller", 1 - 4 * (1.21 - 0.49) / 1.7, "tHD_PP_Controller"},
                  {41e-9, "tSU_PP", -1 - 4 * (1.21 - 0.49) / 1.7, "tHD_PP_Controller tSU_PP"}};
    for (const auto& [dataDelay, item, nanoseconds, failing] : kCases) {
        SCOPED_TRACE(item);
        sim::I3cShape shape;
        shape.dataDelay = dataDelay;
        BusBench bench(EvProtocolId::I3c, ScratchPath(item));
        const double round = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
        for (int acquisition = 0; acquisition < 3; ++acquisition) {
            ASSERT_TRUE(bench.Judge(I3cFrame(
                shape, {.startSeconds = round * acquisition / 3, .seconds = round, .sampleRate = 500'000'000})));
        }
        EXPECT_EQ(bench->Results().FailCount(), 3);
        const auto overview = bench->GetOverviewReport();
        EXPECT_EQ(ItemsWith(*overview, "Fail"), failing);
        EXPECT_NEAR(Nanoseconds(ItemCell(*overview, item, OverviewColumn::Min)), nanoseconds, 0.01);
    }
}

// In the HDR-DDR write, SDA moved 39 ns after an edge, 1 ns before the next one, crosses its level 0.69 ns after SCL
// has crossed its own on that next edge: a setup below zero. The setups to SCL's fall are those of HDR-DDR alone, and
// SCL is through its fall before SDA is through its change, so that the setup is taken there and fails.
TEST(I3cAnalyser, HdrDdrDataThatCrossAfterTheClockFailTheSetup) {
    sim::I3cShape shape;
    shape.dataDelay = 39e-9;
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    const double round = sim::MakeI3cWaveform(shape, sim::I3cLine::Clock)->Period();
    ASSERT_TRUE(bench.Judge(I3cFrame(shape, {.seconds = round, .sampleRate = 500'000'000})));
    ev::FrameRecords records = bench->Results().RecordsOf(1);
    std::vector<double> toTheFall;
    for (const ev::EVAcqRecord& record : records[T(I3cTiming::SetupPushPull)]) {
        if (record.endLevel == 1.26e6) {
            toTheFall.push_back(record.value);
            EXPECT_NEAR(record.value, (1 - 4 * (1.21 - 0.49) / 1.7) * 1000, 50);
            EXPECT_EQ(record.pass, 0);
        }
    }
    EXPECT_GE(toTheFall.size(), 10u);
}

// The open-drain header of the same traffic, with SDA moving a sample after SCL starts to rise over two: SCL passes
// 30 % 0.6 of a sample of 2 ns in, and SDA 70 % 1.7 samples in, within the sample that SCL reaches 70 %, so that the
// header still reads 7E.
TEST(I3cAnalyser, DataOnTheWrongSideOfAnOpenDrainClockEdgeFailTheSetup) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    I3cLines lines;
    lines.sclRamp = 2;
    lines.dataDelay = 10;
    lines.Start().LateBits(0x7E << 2, 9, 1).Bits(0x01, 8).Bits(0, 1).Bits(0x0B, 8).Bits(0, 1).Stop();
    const auto overview = bench.OverviewOf(lines.Frame());
    EXPECT_EQ(bench->Results().FailCount(), 1);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "tSU_OD");
    EXPECT_NEAR(Nanoseconds(ItemCell(*overview, "tSU_OD", OverviewColumn::Max)), (0.6 - 1.7) * 2, 1e-3);
    EXPECT_EQ(RowCells(*bench->GetDetailReport(0), 0).mid(2, 4).join('|'), "I3C START|7E|01|0B ");
}
