#include <gmock/gmock.h>

#include <QCoreApplication>

#include "analysis/decode/ov_decode.h"
#include "tests/analysis/decode/plugin_folder.h"
#include "tests/support/frames/frame_builder.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int64_t kRate = 1'000'000'000;

_BUS_DECODE_CFG Entry(const QString& reportName, bool analog, int channel = 0) {
    _BUS_DECODE_CFG entry{.channelCount = 1, .channelMap = {channel}, .analogSource = analog};
    entry.SetDecoderName("spi");
    entry.SetReportName(reportName);
    return entry;
}

/// What the test decoder was given: (position, word).
std::vector<std::pair<int64_t, uint32_t>> Seen(const LaDecodeHandler& handler) {
    std::vector<std::pair<int64_t, uint32_t>> entries;
    for (uint32_t i = 0; i < handler.GetEVPSize(); ++i)
        entries.emplace_back(handler.GetEVPBoundary()[i], handler.GetEVPData()[i]);
    return entries;
}

class Engine : public testing::Test, public PluginFolder {
protected:
    OvDecode::Handlers Pass(PassRequest request = {}) {
        engine.Start();
        engine.SetStartCal(request);
        engine.WaitIdle();
        OvDecode::Handlers handlers;
        for (LaDecodeHandler* handler : engine.GetLaDecodeHandler())
            handlers.emplace_back(handler);
        return handlers;
    }

    const QString plugin = Install("ProbeSink");
    CtrlPanelParam panel;
    WAVE_DATA frame;
    int notifications = 0;
    OvDecode engine{{[&] { return panel; }, [&] { return frame; }, [&] { ++notifications; }, &WorkFolder}};
};

TEST_F(Engine, AnalogChannelsSwitchFiveCodesFromANegativeThreshold) {
    frame = FrameBuilder(5, kRate).Codes(2, std::vector{78, 74, 73, 82, 83}).Build();
    frame.chScale[2] = {.zero = 128, .offset = 0, .gain = 0.01, .probeRatio = 1};
    panel.decodeList = {Entry("Logic", false), Entry("Analog", true, 2), Entry("Off", true, 1),
                        Entry("None", true, -1)};
    panel.decodeList[1].thresholdMv[2] = -500;

    const auto handlers = Pass();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0]->GetDecodeRptName(), "Analog");
    EXPECT_THAT(Seen(*handlers[0]), ElementsAre(Pair(0, 4), Pair(2, 0), Pair(4, 4), Pair(5, 4)));
    EXPECT_EQ(handlers[0]->thread(), qApp->thread());
    EXPECT_EQ(handlers[0]->GetDecodeTable()->thread(), qApp->thread());
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(engine.GetLaDecodeHandler().isEmpty());
}

TEST_F(Engine, LogicChangesKeepTheirSampleAcrossBlocksAndTruncatedPeriods) {
    const auto word = [](int64_t i) { return i < 3 ? 0x8001 : i < 8192 ? 0x0100 : i < 19'999 ? 0 : 7; };
    frame = FrameBuilder(20'000, 300'000'000).Codes(0, std::vector{0}).Codes(1, std::vector{0}).Logic(word).Build();
    panel.decodeList = {Entry("Known", false), Entry("Unknown", false)};
    panel.decodeList[1].SetDecoderName("CAN");

    const auto handlers = Pass();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_THAT(Seen(*handlers[0]),
                ElementsAre(Pair(0, 0x8001), Pair(3, 0x0100), Pair(8192, 0), Pair(19'999, 7), Pair(20'000, 7)));
    EXPECT_EQ(handlers[0]->GetWaveLastTS(), 20'000 * 3333);
    EXPECT_FALSE(handlers[1]->IsDecodeReady());
}

TEST_F(Engine, SkipsRollingAndEmptyFramesWithoutNotifying) {
    frame = FrameBuilder(100, kRate).Codes(0, std::vector{0}).Build();
    panel.decodeList = {Entry("Bus", true)};
    EXPECT_TRUE(Pass({.settingsOnly = true}).empty());
    EXPECT_EQ(Pass({.notify = false}).size(), 1u);
    panel.flags |= PanelFlag::kRoll;
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(notifications, 0);
}

TEST_F(Engine, DialogChangesOnlyThePluginsSettingsAndOnlyWhenConfirmed) {
    panel.channelCount = 4;
    _BUS_DECODE_CFG entry = Entry("Bus", true);
    entry.channelCount = 0;
    _BUS_DECODE_CFG expected = entry;
    expected.optionFlags = 7;
    expected.channelCount = 2;
    expected.channelMap[1] = 3;
    expected.pluginSettings[31] = 99;
    EXPECT_TRUE(engine.OpenDecodeSettingDlg(panel, entry));
    EXPECT_TRUE(entry == expected);

    panel.channelCount = 8;
    EXPECT_FALSE(engine.OpenDecodeSettingDlg(panel, entry));
    EXPECT_TRUE(entry == expected);
}

}  // namespace
