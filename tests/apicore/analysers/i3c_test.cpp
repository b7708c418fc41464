// The I3C analyser, on frames with straight edges that run through the real plug-in.

#include <gmock/gmock.h>

#include "apicore/analysers/i3c/i3c_ev.h"
#include "apicore/analysers/i3c/i3c_items.h"
#include "common/validation/models/ev_models.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kLowCode = 128;   // 0 V at 0.1 V a code
constexpr int kHighCode = 146;  // 1.8 V
constexpr double kVoltsPerDiv = 2.56;
constexpr int64_t kSampleRate = 500'000'000;

/// SCL on channel 0 and SDA on channel 1. A push-pull bit is 20 samples low and 20 high, 40 ns each, and an
/// open-drain one 110 and 110.
struct I3cLines {
    I3cLines() { Hold(true, true, 40); }

    void Hold(bool scl, bool sda, int samples) {
        for (int sample = 0; sample < samples; ++sample) {
            this->scl.push_back(scl ? kHighCode : kLowCode);
            this->sda.push_back(sda ? kHighCode : kLowCode);
        }
    }
    I3cLines& Start() {
        Hold(true, false, 40);
        return *this;
    }
    I3cLines& Restart() {
        Hold(false, true, 20);
        Hold(true, true, 20);
        return Start();
    }
    I3cLines& Stop() {
        Hold(false, false, 20);
        Hold(true, false, 20);
        Hold(true, true, 40);
        return *this;
    }
    I3cLines& Bits(uint32_t value, int count, int halfSamples = 20) {
        for (int bit = count - 1; bit >= 0; --bit) {
            const bool level = (value >> bit & 1) != 0;
            Hold(false, level, halfSamples);
            Hold(true, level, halfSamples);
        }
        return *this;
    }
    /// An address, its R/W bit and the ACK, in open drain.
    I3cLines& Header(uint8_t address) { return Bits(address << 2, 9, 110); }
    WAVE_DATA Frame() const {
        FrameBuilder builder(static_cast<int64_t>(scl.size()), kSampleRate);
        return builder.Codes(0, scl, kVoltsPerDiv).Codes(1, sda, kVoltsPerDiv).Build();
    }

    std::vector<int> scl;
    std::vector<int> sda;
};

/// 7E/W, a broadcast command with one data byte, then a private write to 30h of two bytes.
I3cLines SoundTraffic() {
    I3cLines lines;
    lines.Start().Header(0x7E).Bits(0x01, 8).Bits(0, 1).Bits(0x0B, 8).Bits(0, 1);
    lines.Restart().Header(0x30).Bits(0xA5, 8).Bits(1, 1).Bits(0x3C, 8).Bits(1, 1).Stop();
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
    EXPECT_EQ(ev::ExpandItems(ev::I3cItemTable(), limits, channels, levels).size(), 534u);
    EXPECT_EQ(ev::LevelsOf(ev::ExpandItems(ev::I3cItemTable(), limits, channels, levels)),
              (std::vector<int32_t>{540, 1260, 90, 1710}));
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
    EXPECT_EQ(Cell(*detail, 0, 3), "7Eh/W");
    EXPECT_EQ(Cell(*detail, 0, 4), "01h");
    EXPECT_EQ(Cell(*detail, 1, 3), "30h/W");
    EXPECT_EQ(Cell(*detail, 1, 5), "A5h 3Ch");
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

TEST(I3cAnalyser, ClockDerivedLimitsFollowTheRate) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
    LimitBlock limits(settings.limitArea, I3cLimitLayout());
    ev::ApplyClockDerivedLimits(limits, 12'500'000);
    EXPECT_EQ(limits.Get(EvGroup::Timing, I3cTiming::RiseClockPushPull).max, 8000);
    EXPECT_EQ(limits.Get(EvGroup::Timing, I3cTiming::HoldController).min, 15'000) << "a stored minimum stays";
    limits.Set(EvGroup::Timing, I3cTiming::HoldController, {true, false, false, 0, 0});
    ev::ApplyClockDerivedLimits(limits, 1'000'000);
    EXPECT_EQ(limits.Get(EvGroup::Timing, I3cTiming::FallClockPushPull).max, 60'000);
    EXPECT_EQ(limits.Get(EvGroup::Timing, I3cTiming::HoldController).min, 63'000);
}
