// From settings to test items and to the instrument's set-up.

#include <gmock/gmock.h>

#include "apicore/analysers/i2c/i2c_capture.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "apicore/analysers/smbus/smbus_ev.h"
#include "common/panel/panel_types.h"
#include "common/validation/limits/i3c_limits.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

using namespace ev::i2c_terms;
using testing::ElementsAre;

TEST(AnalyserSettings, EachCallBuildsTheDefinitionsAnew) {
    for (const auto& [bus, count, items] : {std::tuple(EvProtocolId::I2c, 118, 39), {EvProtocolId::Smbus, 84, 15}}) {
        BusBench bench(bus, ScratchPath());
        bench.EnableAllItems();
        EXPECT_EQ(bench->Results().definitions.size(), count);
        EXPECT_EQ(bench->Results().items.size(), items);
        const QByteArray state = bench->SaveState();
        ASSERT_TRUE(bench->SetSettings(bench.settings));
        EXPECT_EQ(bench->SaveState(), state);
    }
}

TEST(AnalyserSettings, BadLinesAndModesAreRefusedAndFurtherLinesIgnored) {
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const EV_SETTINGS accepted = bench->Settings();
    for (const int16_t input : {-1, 0, 16}) {
        EV_SETTINGS settings = accepted;
        settings.channelItems[1].sourceIndex = input;
        EXPECT_FALSE(bench->SetSettings(settings)) << input;
    }
    EXPECT_FALSE(bench.SetGeneral(EVI2C_GeneralBlock{.speedMode = static_cast<I2cSpeedMode>(6)}));
    EXPECT_FALSE(bench.SetGeneral(EVI2C_GeneralBlock{.workingVoltage = 0}));
    EXPECT_EQ(bench->Settings(), accepted);

    bench.settings.channelItems[2].sourceIndex = 3;
    ASSERT_TRUE(bench.SetGeneral(EVI2C_GeneralBlock()));
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_THAT(panel.OnChannelList(), ElementsAre(0, 1));
    EXPECT_TRUE(bench.Judge(BusFrame()));
}

TEST(AnalyserSettings, SmbusTakesTheLimitsOfItsVersionUnlessTheyAreCustom) {
    BusBench bench(EvProtocolId::Smbus, ScratchPath());
    const auto limits = [&](ev::ItemRef item) { return *bench->Results().Slot(item).Limits(); };
    bench.SetGeneral(EVSMBUS_GeneralBlock{.workingVoltage = 3'333'333, .speedMode = SmbusSpeedMode::HighSpeed});
    EXPECT_EQ(limits(kFrequency).maxLimit, 1'000'000);
    EXPECT_EQ(limits(Voltage(SmbusVoltage::High)).maxLimit, 3'333'333);

    bench.SetGeneral(EVSMBUS_GeneralBlock{.speedMode = SmbusSpeedMode::Fast, .version = SmbusVersion::V2_0});
    EXPECT_EQ(limits(kFrequency).maxLimit, 100'000);
    EXPECT_EQ(limits(Timing(I2cTiming::HoldData)).minLimit, 300'000);
    EXPECT_THAT(ev::LevelsOf(bench->Results().definitions), ElementsAre(800, 2100, 650, 2250));

    bench.SetLimit(kFrequency, {.enabled = true, .hasMax = true, .min = 5, .max = 7});
    EXPECT_EQ(std::pair(limits(kFrequency).minLimit, limits(kFrequency).maxLimit), std::pair(-1L, 7L));
}

TEST(ScopeSetup, FollowsTheLines) {
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    bench.settings.channelItems[0].sourceIndex = 2;
    bench->SetSettings(bench.settings);
    CtrlPanelParam panel = MakePanel(2);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_THAT(panel.OnChannelList(), ElementsAre(1, 2));
    EXPECT_THAT((std::array{panel.sampleRate, panel.recordLength, panel.timeDiv, panel.horzPosition, panel.voltDiv[2]}),
                ElementsAre(500'000'000, 6'000'000, 1'200'000'000, -4'800'000'000, 500'000));
    EXPECT_EQ(panel.vertOffset[1], -3.5);
    EXPECT_EQ(panel.trigType, 0x1008);
    EXPECT_EQ(panel.CurrentTrigParam()->GetLevel(1), 1'650'000);
    const QByteArray buffer = panel.CurrentTrigParam()->ChannelBytes(false, 0);
    EXPECT_EQ(buffer.left(48), Hex("00000000 00000000 0201").leftJustified(48, '\0'));
    EXPECT_EQ(buffer.mid(137), QByteArray(26, '\0') + Hex("01").leftJustified(144, '\0'));
    ASSERT_EQ(panel.decodeList.size(), 1);
    const _BUS_DECODE_CFG& entry = panel.decodeList[0];
    EXPECT_THAT((std::array{entry.channelMap[0], entry.channelMap[1], entry.thresholdMv[15]}), ElementsAre(2, 1, 1650));

    bench.settings.channelItems[0].sourceIndex = 5;
    bench->SetSettings(bench.settings);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.sampleRate, 1'000'000'000);
    EXPECT_EQ(panel.trigType, TrigType::Edge);
    EXPECT_EQ(panel.CurrentTrigParam()->GetSource(0), 5);
    CtrlPanelParam oneUnit = MakePanel(1);
    EXPECT_FALSE(bench->ApplyToCtrlPanelParam(oneUnit));
}

/// Why a run cannot be made with the bench's settings on one unit, as the gate before a run says; by a memory that
/// holds any capture.
EvSettingsRefusal RefusalOf(BusBench& bench, CtrlPanelParam& panel) {
    if (!bench->SetSettings(bench.settings)) {
        return bench->LastRefusal();
    }
    panel = MakePanel(1);
    if (!bench->ApplyToCtrlPanelParam(panel)) {
        return bench->LastRefusal() == EvSettingsRefusal::VerticalPosition ? EvSettingsRefusal::VerticalPosition
                                                                           : EvSettingsRefusal::Acquisition;
    }
    return RefusalOfRun(*bench.analyser, panel, INT64_MAX);
}

// The longest record of one unit with two inputs on is 256,000,000 samples, 0.512 s at 500 MS/s, and with four 0.512 s
// at 250 MS/s: a clock slower than the clocks that the items need in that time cannot be judged.
TEST(ScopeSetup, RefusesBeforeTheRunWhatTheLongestRecordCannotHold) {
    constexpr int64_t kPsPerSecond = 1'000'000'000'000;
    const struct {
        EvProtocolId bus;
        int64_t clockPeriodPs;
        EvSettingsRefusal refusal;
    } kCases[] = {
        {EvProtocolId::Spi, kPsPerSecond / 2, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Spi, kPsPerSecond * 2 / 3, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Spi, kPsPerSecond, EvSettingsRefusal::CaptureTooShort},
        // 80 clocks of 6 ms fill 0.48 s.
        {EvProtocolId::Spi, 6'000'000'000, EvSettingsRefusal::None},
        // An I2S data rate of 1 and 2 Hz, 64 clocks a frame.
        {EvProtocolId::I2s, kPsPerSecond / 64, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::I2s, kPsPerSecond / 128, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::I2c, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Uart, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::I3c, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Rffe, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Smbus, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
        {EvProtocolId::Spmi, INT64_MAX, EvSettingsRefusal::CaptureTooShort},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(each.bus)) + " " + std::to_string(each.clockPeriodPs));
        BusBench bench(each.bus, ScratchPath());
        bench.settings.common.clockPeriod = each.clockPeriodPs;
        CtrlPanelParam panel;
        EXPECT_EQ(RefusalOf(bench, panel), each.refusal);
    }
}

// The lines rise from the position: 3.3 V behind the x10 probe spans 6.6 divisions of 0.5 V or 3.3 of 1 V, and 1.65 of
// 2 V, fewer than the 3 that a line needs. Above 0.7 divisions no scale leaves the swing room below the top of the
// screen; there its high level would be clipped, and the bus read low or not at all.
TEST(ScopeSetup, RefusesAPositionOfTheLinesThatLeavesTheSwingNoRoomOnTheScreen) {
    BusBench bench(EvProtocolId::Spi, ScratchPath());
    const double inf = std::numeric_limits<double>::infinity();
    for (const double position : {std::nan(""), inf, -inf, 1e308, 1e9, -40.0, 4.01, -4.01, 4.0, 1.0, 0.75}) {
        SCOPED_TRACE(position);
        bench.settings.common.verticalPosition = position;
        CtrlPanelParam panel;
        EXPECT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::VerticalPosition);
    }
    const struct {
        double position;
        int64_t voltDivUv;
    } kAccepted[] = {{-4.0, 500'000},   {-3.5, 500'000},  {-3.0, 500'000},
                     {-2.5, 1'000'000}, {0.0, 1'000'000}, {0.6, 1'000'000}};
    for (const auto& [position, voltDivUv] : kAccepted) {
        SCOPED_TRACE(position);
        bench.settings.common.verticalPosition = position;
        CtrlPanelParam panel;
        ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
        // The last of the four lines lies lowest, at the position, and the first one's swing ends on the screen.
        EXPECT_EQ(panel.vertOffset[3], position);
        EXPECT_EQ(panel.voltDiv[0], voltDivUv);
        EXPECT_LE(panel.vertOffset[0] + 3.3e6 / static_cast<double>(panel.voltDiv[0]), kVertDivisions / 2.0 + 1e-9);
    }
}

// The automatic capture covers its own count of clocks; SPI's default clock of 10 MHz is sampled at 250 MS/s, 25
// samples a clock.
TEST(ScopeSetup, TheAutomaticCaptureFollowsItsOwnCount) {
    BusBench bench(EvProtocolId::Spi, ScratchPath());
    const struct {
        uint8_t automatic;
        int32_t autoClocks;
        int32_t clocks;
        std::optional<qint64> points;
    } kCases[] = {{1, 5000, 500, 125'000},
                  {0, 5000, 500, 12'500},
                  {1, 0, 500, std::nullopt},
                  {1, -1, 500, std::nullopt},
                  {0, 500, 0, std::nullopt}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(std::to_string(each.automatic) + " " + std::to_string(each.autoClocks));
        bench.settings.common.autoCaptureLength = each.automatic;
        bench.settings.common.autoClockCount = each.autoClocks;
        bench.settings.common.clockCount = each.clocks;
        CtrlPanelParam panel;
        const EvSettingsRefusal refusal = RefusalOf(bench, panel);
        EXPECT_EQ(refusal, each.points ? EvSettingsRefusal::None : EvSettingsRefusal::CaptureLength);
        if (each.points) {
            EXPECT_EQ(panel.recordLength, *each.points);
        }
    }
}

// A hot join, a hand-off and a target's reply are traffic that an I3C bus need not carry; a row without limits judges
// no value.
TEST(ScopeSetup, RefusesItemsThatMayAllGoUnjudged) {
    BusBench bench(EvProtocolId::I3c, ScratchPath());
    LimitBlock limits(bench.settings.limitArea, I3cLimitLayout());
    const auto enableOnly = [&](std::initializer_list<int> timings, const EvLimit& limit) {
        for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
            for (int row = 0; row < limits.RowCount(group); ++row) {
                limits.Set(group, row, EvLimit{});
            }
        }
        for (const int row : timings) {
            limits.Set(EvGroup::Timing, row, limit);
        }
    };
    using namespace I3cTiming;
    const EvLimit bounded{.enabled = true, .hasMin = true, .min = 1000};
    const struct {
        std::initializer_list<int> timings;
        EvLimit limit;
        EvSettingsRefusal refusal;
    } kCases[] = {
        {{BusIdle, NewControllerLock, ClockToDataOut, HoldTarget}, bounded, EvSettingsRefusal::OccasionalItems},
        {{BusIdle, HoldController}, bounded, EvSettingsRefusal::None},
        {{HoldStart, FallClock}, EvLimit{.enabled = true}, EvSettingsRefusal::NothingToJudge},
        {{HoldController}, EvLimit{.enabled = true, .hasMax = true, .max = 1000}, EvSettingsRefusal::None},
        {{}, bounded, EvSettingsRefusal::NothingToJudge},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.timings.size());
        enableOnly(each.timings, each.limit);
        CtrlPanelParam panel;
        EXPECT_EQ(RefusalOf(bench, panel), each.refusal);
    }
}

// Judging a capture takes the memory that the bus's plan gives a point, for every point of the record, and a part that
// no record's length changes: at the longest record of each bus, as at a short one, a computer with a byte less than
// that figure is refused and one with the figure is not.
TEST(ScopeSetup, RefusesACaptureThatTheMemoryCannotJudge) {
    const struct {
        EvProtocolId bus;
        int64_t longestRecord;
    } kCases[] = {
        {EvProtocolId::I2c, 256'000'000},  {EvProtocolId::Smbus, 256'000'000}, {EvProtocolId::Uart, 512'000'000},
        {EvProtocolId::I3c, 256'000'000},  {EvProtocolId::Pdm, 256'000'000},   {EvProtocolId::I2s, 128'000'000},
        {EvProtocolId::Rffe, 256'000'000}, {EvProtocolId::Spmi, 256'000'000},  {EvProtocolId::Spi, 128'000'000},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(static_cast<int>(each.bus));
        BusBench bench(each.bus, ScratchPath());
        bench.settings.common.autoCaptureLength = 0;
        bench.settings.common.clockCount = INT32_MAX;
        CtrlPanelParam panel;
        ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
        ASSERT_EQ(panel.recordLength, each.longestRecord);
        const int64_t needed = bench->MemoryOfCapture(panel);
        // At the least the samples themselves, a byte a point, beside what no length changes.
        EXPECT_GT(needed, (int64_t{384} << 20) + panel.recordLength);
        EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, needed - 1), EvSettingsRefusal::CaptureMemory);
        EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, needed), EvSettingsRefusal::None);

        bench.settings.common.clockCount = 500;
        ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
        ASSERT_LT(panel.recordLength, each.longestRecord);
        const int64_t shorter = bench->MemoryOfCapture(panel);
        EXPECT_GT(shorter, int64_t{256} << 20);
        EXPECT_LT(shorter, needed - (each.longestRecord - panel.recordLength));
        EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, shorter - 1), EvSettingsRefusal::CaptureMemory);
        EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, shorter), EvSettingsRefusal::None);
    }
}

// Once the run holds an acquisition, the program holds what judging it took, which the memory available no longer
// shows: the next is not refused for it.
TEST(ScopeSetup, JudgesTheMemoryOnlyBeforeTheRun) {
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    CtrlPanelParam panel;
    ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
    const int64_t needed = bench->MemoryOfCapture(panel);
    ASSERT_EQ(RefusalOfRun(*bench.analyser, panel, needed - 1), EvSettingsRefusal::CaptureMemory);
    ASSERT_TRUE(bench.Judge(BusFrame()));
    EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, needed - 1), EvSettingsRefusal::None);
    // A new run, whose settings are given again.
    bench->ClearResult();
    ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
    EXPECT_EQ(RefusalOfRun(*bench.analyser, panel, needed - 1), EvSettingsRefusal::CaptureMemory);
}

// A record short enough for its frames to be held whole while they are judged takes more a point than a long one, whose
// frames go to their files in chunks; what the frames held whole take has a ceiling.
TEST(ScopeSetup, CountsAFrameHeldWholeUpToTheLongestThatIsHeld) {
    for (const EvProtocolId bus : {EvProtocolId::Rffe, EvProtocolId::Spmi, EvProtocolId::Spi}) {
        SCOPED_TRACE(static_cast<int>(bus));
        BusBench bench(bus, ScratchPath());
        CtrlPanelParam panel;
        ASSERT_EQ(RefusalOf(bench, panel), EvSettingsRefusal::None);
        const auto memory = [&](int64_t points) {
            panel.recordLength = points;
            return bench->MemoryOfCapture(panel);
        };
        EXPECT_EQ(memory(0), int64_t{384} << 20);
        EXPECT_EQ(memory(-1), memory(0));
        const int64_t ofAShortPoint = memory(2'000'000) - memory(1'000'000);
        const int64_t ofALongPoint = memory(256'000'000) - memory(255'000'000);
        EXPECT_GT(ofALongPoint, 4'000'000);
        EXPECT_GT(ofAShortPoint, ofALongPoint);
        // Past the ceiling every point takes its long share.
        EXPECT_EQ(memory(128'000'000) - memory(127'000'000), ofALongPoint);
    }
}

TEST(ScopeSetup, EachInputTakesTheProbeOfItsLineBeforeItsScale) {
    // 3.3 V and 1.8 V span 3 to 7 divisions of 0.5 V; behind the x10 probe that is 50 mV a division at the input.
    for (const EvProtocolId bus : {EvProtocolId::I2c, EvProtocolId::I3c}) {
        SCOPED_TRACE(static_cast<int>(bus));
        BusBench bench(bus, ScratchPath());
        bench.settings.channelItems[1].probeType = EvProbeType::Direct;
        bench.settings.channelItems[1].probeFactor = 0;
        ASSERT_TRUE(bench->SetSettings(bench.settings));
        CtrlPanelParam panel = MakePanel(2);
        panel.SetProbeRatio(0, ProbeKind::Voltage, 100);
        panel.SetProbeRatio(1, ProbeKind::Voltage, 10);
        ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
        EXPECT_THAT((std::array{panel.probeRatio[0], panel.probeRatio[1]}), ElementsAre(10, 1));
        EXPECT_THAT((std::array{panel.voltDiv[0], panel.voltDiv[1]}), ElementsAre(500'000, 500'000));
        EXPECT_THAT((std::array{panel.ChannelVoltDivBase(0), panel.ChannelVoltDivBase(1)}),
                    ElementsAre(50'000, 500'000));
    }
}

TEST(ScopeSetup, StacksTheLinesFirstOnTopWithoutClippingAny) {
    constexpr double kRoom = 3.5;  // divisions that the common position leaves from the middle
    // Each bus's default working voltage.
    for (const auto& [bus, working] : {std::pair(EvProtocolId::I2c, 3.3e6),
                                       {EvProtocolId::I3c, 1.8e6},
                                       {EvProtocolId::I2s, 3.3e6},
                                       {EvProtocolId::Spi, 3.3e6},
                                       {EvProtocolId::Spmi, 1.8e6},
                                       {EvProtocolId::Pdm, 3.3e6}}) {
        SCOPED_TRACE(static_cast<int>(bus));
        BusBench bench(bus, ScratchPath());
        CtrlPanelParam panel = MakePanel(1);
        ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
        std::vector<int> lines;
        for (const auto& item : bench.settings.channelItems) {
            if (item.sourceIndex >= 0 && panel.IsChannelOn(item.sourceIndex) &&
                std::ranges::find(lines, item.sourceIndex) == lines.end()) {
                lines.push_back(item.sourceIndex);
            }
        }
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(panel.vertOffset[lines.back()], -kRoom);
        for (size_t line = 0; line < lines.size(); ++line) {
            const double bottom = panel.vertOffset[lines[line]];
            EXPECT_LE(bottom + working / static_cast<double>(panel.voltDiv[lines[line]]), kRoom + 1e-9) << line;
            if (line > 0) {
                EXPECT_GT(panel.vertOffset[lines[line - 1]], bottom) << line;
            }
        }
    }
    // 1.8 V spans 3.6 divisions of 0.5 V: the clock's top reaches the room above, its data stays at the bottom.
    BusBench i3c(EvProtocolId::I3c, ScratchPath());
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(i3c->ApplyToCtrlPanelParam(panel));
    EXPECT_NEAR(panel.vertOffset[0], -0.1, 1e-9);
    EXPECT_EQ(panel.vertOffset[1], -kRoom);
}

TEST(ScopeSetup, SmbusHasTwoDecodesAndItsOwnRateAcrossUnits) {
    BusBench bench(EvProtocolId::Smbus, ScratchPath());
    CtrlPanelParam panel = MakePanel(2);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.CurrentTrigParam()->ChannelBytes(false, 0).mid(137),
              Hex("00000000 00000020").leftJustified(170, '\0'));
    ASSERT_EQ(panel.decodeList.size(), 2);
    EXPECT_EQ(panel.decodeList[0].DecoderName() + panel.decodeList[1].ReportName(), "SMBusI2C");
    EXPECT_EQ(panel.decodeList[1].hostFlags, 16);
    EXPECT_EQ(panel.decodeList[0].thresholdMv[0], 1075);

    bench.settings.channelItems[1].sourceIndex = 4;
    for (const int64_t rate : {250'000'000, 0}) {
        bench.settings.common.sampleRate = rate;
        bench->SetSettings(bench.settings);
        EXPECT_EQ(bench->ApplyToCtrlPanelParam(panel), rate > 0);
        EXPECT_TRUE(rate == 0 || panel.sampleRate == rate);
    }
}

TEST(I2cTriggerCondition, ComparedBytesMoveToTheEnd) {
    EVI2C_TriggerBlock trigger{
        .addressValue = {0xA0}, .addressMask = {0xFF}, .dataValue = {0x12, 0x34, 0x56}, .dataMask = {0xF0}};
    trigger.SetAddressAck(BitCondition::High);
    trigger.SetDataAck(1, BitCondition::High);
    trigger.SetFixedOffset(3);
    trigger.triggerFlags &= ~trigger.kDataEqual;
    EXPECT_EQ(ev::EncodeI2cCondition(trigger).left(19), Hex("89 A00000 FF0000 11 05 00001234 0000F000 11 00"));
}
