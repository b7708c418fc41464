// The I2S analyser, on frames with straight edges that run through the real plug-in.

#include <gmock/gmock.h>

#include "apicore/analysers/i2s/i2s_ev.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/panel_builder.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;

namespace {

QStringList Column(const QAbstractItemModel& report, int column) {
    QStringList cells;
    for (int row = 0; row < report.rowCount(); ++row) {
        cells << Cell(report, row, column);
    }
    return cells;
}

}  // namespace

TEST(I2sAnalyser, ASoundBusPassesEveryItem) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    const auto overview = bench.OverviewOf(I2sBusFrame({}));
    ASSERT_EQ(overview->rowCount(), 13);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "");
    EXPECT_EQ(ItemsWith(*overview, "---"), "");
    const auto row = [&](const QString& name) {
        for (int each = 0; each < overview->rowCount(); ++each) {
            if (ItemName(*overview, each) == name) {
                return RowCells(*overview, each);
            }
        }
        return QStringList();
    };
    // A step from 0 V to 3.3 V passes 70 % 0.7 of a sample after it starts, and 30 % 0.3 after.
    EXPECT_EQ(row("tHC").mid(OverviewColumn::Min, 3), QStringList({"198.400 ns", "198.400 ns", "198.400 ns"}));
    EXPECT_EQ(row("fSCK")[OverviewColumn::Mean], "2.500 MHz");
    EXPECT_EQ(row("ts,WS")[OverviewColumn::Result], "Pass");
    EXPECT_EQ(row("ts,SD")[OverviewColumn::Result], "Pass");
    EXPECT_EQ(row("ts,SD")[OverviewColumn::LimitMin], "80.000 ns");
    EXPECT_EQ(row("ts,SD")[OverviewColumn::LimitMax], "---");

    const auto detail = bench->GetDetailReport(0);
    EXPECT_EQ(Column(*detail, 2), QString("L: 1234,R: ABCD,").repeated(4).split(',', Qt::SkipEmptyParts));
    EXPECT_EQ(Cell(*detail, 0, 0), "1");
    // The first word begins at its first bit's clock: the lead, one clock for WS and half a clock.
    EXPECT_EQ(Cell(*detail, 0, 1), "1.400 us");
}

TEST(I2sAnalyser, LateChangesFailTheSetupTimes) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    const auto overview = bench.OverviewOf(I2sBusFrame({.dataShift = 40}));
    // Both follow from the same lateness, in a clock of which SCK is high for half.
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "td,SCKWS td,SCKSD ts,WS ts,SD");
}

TEST(I2sAnalyser, TheSimulatedBusesAreSoundAndFaultyAsTheirScenariosSay) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    const BusCapture capture{.startSeconds = 3.3e-6, .seconds = 200e-6, .sampleRate = 250'000'000};
    EXPECT_EQ(ItemsWith(*bench.OverviewOf(I2sSimFrame({}, capture)), "Fail"), "");
    // WS and SD change as late after the clock falls as on "i2s-faulty".
    EXPECT_EQ(ItemsWith(*bench.OverviewOf(I2sSimFrame({.dataDelay = 170e-9}, capture)), "Fail"),
              "td,SCKWS td,SCKSD ts,WS ts,SD");
}

TEST(I2sAnalyser, ReadsLongWordsAndEveryFormatOfTheDetail) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    EVI2S_GeneralBlock general;
    general.dataBitsLess1 = 23;
    ASSERT_TRUE(bench.SetGeneral(general));
    bench.OverviewOf(I2sBusFrame({.words = {0xA5A5A5, 0x00012F}, .bits = 24, .rounds = 2}));
    const auto detail = bench->GetDetailReport(0);
    EXPECT_THAT(Column(*detail, 2), ElementsAre("L: A5A5A5", "R: 00012F", "L: A5A5A5", "R: 00012F"));
}

TEST(I2sAnalyser, SetsTheInstrumentUp) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    CtrlPanelParam panel = MakePanel(1);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(panel));
    EXPECT_EQ(panel.sampleRate, 250'000'000);
    EXPECT_EQ(panel.trigType, TrigType::I2s);
    const QByteArray buffer = panel.CurrentTrigParam()->ChannelBytes(false, 0);
    ASSERT_EQ(buffer.size(), 78);
    EXPECT_EQ(buffer.left(8), QByteArray(8, '\0'));
    // Data Match on both channels for 1 frame, with no bit compared.
    EXPECT_EQ(buffer.mid(48), Hex("80 0000 0F 000000000000 20 0000 00").leftJustified(30, '\0'));
    ASSERT_EQ(panel.decodeList.size(), 1);
    const _BUS_DECODE_CFG& entry = panel.decodeList[0];
    EXPECT_THAT((std::array<uint32_t, 6>{entry.optionFlags, entry.channelCount, entry.pluginSettings[0],
                                         uint32_t(entry.channelMap[2]), uint32_t(entry.thresholdMv[15]),
                                         uint32_t(entry.colourIndex & 0xFF)}),
                ElementsAre(1, 3, 0x0031'0010, 2, 1650, 0xFF));

    // A range of 24-bit words is left-aligned.
    EVI2S_TriggerBlock trigger;
    trigger.SetCompare(I2sCompare::InRange);
    trigger.SetChannel(I2sAudioChannel::Right);
    trigger.value = 0x123456;
    trigger.mask = 0xFFFFFF;
    trigger.durationLess1 = 0x0102;
    EXPECT_EQ(ev::EncodeI2sTrigger(trigger, 24).mid(10), Hex("30 0201 04 00563412 00FFFFFF 00000000 00000000"));

    // Lines that are not all on open inputs are followed by an edge trigger on SCK.
    bench.settings.channelItems[2].sourceIndex = 5;
    ASSERT_TRUE(bench->SetSettings(bench.settings));
    CtrlPanelParam twoUnits = MakePanel(2);
    ASSERT_TRUE(bench->ApplyToCtrlPanelParam(twoUnits));
    EXPECT_EQ(twoUnits.trigType, TrigType::I2s);
    EXPECT_EQ(twoUnits.sampleRate, 500'000'000);
}

TEST(I2sAnalyser, StatesRoundTripWithTheirReservedWord) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    bench.OverviewOf(I2sBusFrame({}));
    const QByteArray state = bench->SaveState();
    // Tag, version, the working voltage twice, then the reserved word.
    EXPECT_EQ(state.left(24), Hex("00493243 000000000134B0B0 00000CE4 00000CE4 00000000"));
    BusBench other(EvProtocolId::I2s, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_EQ(other->SaveState(), state);
    EXPECT_FALSE(other->LoadState(state.left(state.size() - 3)));
    EXPECT_EQ(other->SaveState(), state);
}

TEST(I2sAnalyser, NumbersTheSlotsOfTdmInTheDetail) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    EVI2S_GeneralBlock general;
    general.SetMode(I2sMode::Tdm);
    ASSERT_TRUE(bench.SetGeneral(general));
    // Two clocks without sync, two frames of four 16-bit slots, each after a frame sync of one clock, and a last sync.
    // SCK rises in the middle of each clock, and FS and SD change a sample after it falls.
    constexpr int kHalfClock = 50;
    constexpr int kLow = 128;
    constexpr int kHigh = 161;
    QString fs = "00";
    QString sd = "00";
    for (int frame = 0; frame < 2; ++frame) {
        fs += '1' + QString(64, '0');
        sd += '0';
        for (int slot = 0; slot < 4; ++slot) {
            sd += QString::number(0xA500 + 16 * frame + slot, 2).rightJustified(16, '0');
        }
    }
    fs += "100";
    sd += "000";
    std::vector<int> lines[3];
    for (int clock = 0; clock < fs.size(); ++clock) {
        for (int sample = 0; sample < 2 * kHalfClock; ++sample) {
            const int driven = sample == 0 && clock > 0 ? clock - 1 : clock;
            lines[0].push_back(sample < kHalfClock ? kLow : kHigh);
            lines[1].push_back(fs[driven] == '1' ? kHigh : kLow);
            lines[2].push_back(sd[driven] == '1' ? kHigh : kLow);
        }
    }
    FrameBuilder builder(std::ssize(lines[0]), 250'000'000);
    builder.Codes(0, lines[0], 2.56).Codes(1, lines[1], 2.56).Codes(2, lines[2], 2.56);
    bench.OverviewOf(builder.Build());
    EXPECT_THAT(Column(*bench->GetDetailReport(0), 2),
                ElementsAre("Slot 0: A500", "Slot 1: A501", "Slot 2: A502", "Slot 3: A503", "Slot 0: A510",
                            "Slot 1: A511", "Slot 2: A512", "Slot 3: A513"));
}
// WS and SD that move with SCK's rise, in its sample, pass their thresholds 0.4 of a sample of 4 ns on the wrong side
// of SCK's: 30 % against 70 % on the way up. Their setups and holds read below zero and fail, rather than none.
TEST(I2sAnalyser, DataThatMoveWithTheLatchingEdgeFailTheirSetupAndHold) {
    BusBench bench(EvProtocolId::I2s, ScratchPath());
    const I2sShape shape{.dataShift = I2sShape{}.halfClock};
    const auto overview = bench.OverviewOf(I2sBusFrame(shape));
    EXPECT_EQ(bench->Results().FailCount(), 1);
    EXPECT_EQ(ItemsWith(*overview, "Fail"), "ts,WS th,WS ts,SD th,SD");
    const double nanoseconds = (0.3 - 0.7) * 4;
    for (const char* item : {"ts,WS", "th,WS", "ts,SD", "th,SD"}) {
        EXPECT_NEAR(Nanoseconds(ItemCell(*overview, item, OverviewColumn::Max)), nanoseconds, 1e-3) << item;
    }
}
