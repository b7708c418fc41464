#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "common/trigger/plain_triggers.h"
#include "common/trigger/protocol_trigger.h"
#include "hwctrl/driver/fpga_loader.h"
#include "hwctrl/driver/frame_timing.h"
#include "hwctrl/driver/param_mapping.h"
#include "hwctrl/driver/pending_data.h"
#include "hwctrl/driver/run_image.h"
#include "hwctrl/hw_ids.h"
#include "tests/support/test_files.h"
#include "tests/support/trigger_rows.h"

using testing::ElementsAre;

namespace {

/// Expected values are raw words, so that a wrong field constant cannot hide itself.
class Mapping : public testing::Test {
protected:
    void SetUp() override {
        for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
            Set(HwParam::ForChannel(HwParam::kVoltDiv, channel), 1'000'000);
        }
    }

    bool Set(quint32 id, const HwValue& value) { return ApplyParam(settings, calibration, ParamId(id), value); }
    quint32 Bits(int word, int shift, int count) const {
        return settings.image.words[word] >> shift & ((1ULL << count) - 1);
    }
    quint32 Word(int word) const { return settings.image.words[word]; }
    RegisterImage RunImage() const { return BuildRunImage(settings, calibration); }

    UnitSettings settings;
    UnitCalibration calibration;
};

TEST(RegisterImageTest, StartsAsTheUnitExpects) {
    const std::array<quint32, 48> expected{
        0xF00E0000, 0,          0x40004000, 0x40004000, 0, 0,  0,          0,          0x20000000, 0, 0, 0x03000000,
        0x80008000, 0x80008000, 0x80008000, 0x80008000, 1, 0,  0,          10'000'000, 0,          0, 0, 0,
        0,          0,          0,          25'000'000, 0, 15, 0x76543210, 0xFEDCBA98, 0x65006500};
    EXPECT_EQ(RegisterImage::Initial().words, expected);
}

TEST_F(Mapping, RatesShareTheirExponentBits) {
    EXPECT_TRUE(Set(HwParam::kSampleRate, 100'000'000));
    EXPECT_THAT((std::array{Word(1), Word(33), Bits(0, 26, 1), Bits(0, 11, 2)}), ElementsAre(1, 1, 1, 0));
    Set(HwParam::kSampleRate, 500'000'000);
    EXPECT_THAT((std::array{Word(1), Bits(0, 26, 1), Bits(0, 11, 2)}), ElementsAre(0, 0, 2));
    EXPECT_FALSE(Set(HwParam::kLogicSampleRate, 2'000'000'000));
    EXPECT_EQ(Bits(0, 11, 2), 3U);
}

TEST_F(Mapping, RefusesValuesOutOfRangeOrOfTheWrongKind) {
    const RegisterImage before = settings.image;
    const std::pair<quint32, HwValue> refused[] = {{HwParam::kSampleRate, 0},
                                                   {HwParam::kSampleRate, 1e6},
                                                   {HwParam::kAdcBits, 10},
                                                   {HwParam::kBandwidth, 3},
                                                   {HwParam::kVoltDiv, 3'000'000},
                                                   {HwParam::kProbeRatio, 0.0},
                                                   {HwParam::kOffsetDiv, NAN},
                                                   {HwParam::kTrigger, {}},
                                                   {HwParam::kTrigger, static_cast<const TrigParam*>(nullptr)},
                                                   {0x62170000 + 1000, 1'000'000},
                                                   {9999, 1}};
    for (const auto& [id, value] : refused) {
        EXPECT_FALSE(Set(id, value)) << id;
    }
    EXPECT_TRUE(settings.image == before);
}

TEST_F(Mapping, ModeFlagsAndChannelWords) {
    for (const auto& [flags, word8] : {std::pair{0x102, 0x20001000U}, {0x2, 0xE0000000}, {0x100, 0xA0000000}}) {
        EXPECT_FALSE(Set(HwParam::kModeFlags, flags));
        EXPECT_EQ(Word(8), word8);
    }
    Set(HwParam::ForChannel(HwParam::kCoupling, 7), 0);
    Set(HwParam::ForChannel(HwParam::kBandwidth, 7), 1);
    Set(HwParam::ForChannel(HwParam::kBandwidth, 6), 2);
    Set(HwParam::ForChannel(HwParam::kVoltDiv, 7), 2'000'000);
    EXPECT_EQ(Word(3), 0x80554020U);
    Set(HwParam::kTrigCoupling, 3);
    EXPECT_EQ(Word(11), 1536U << 16);
    Set(HwParam::kTrigHoldoff, 1'000'000);
    EXPECT_EQ(Word(26), 250U);
}

TEST_F(Mapping, OffsetInVoltsAddsToThePosition) {
    Set(HwParam::kOffsetDiv, 1.5);
    const quint32 code = Bits(14, 0, 16);
    Set(HwParam::kOffsetTrim, 10'000);
    EXPECT_TRUE(Set(HwParam::kOffsetVolts, 500'000));
    EXPECT_EQ(Bits(14, 0, 16), code);
    EXPECT_EQ(settings.channels[0].offsetDiv, 1);
    EXPECT_EQ(RunImage().words[27], 10'000'000U);
}

TEST_F(Mapping, RunImageTakesTheChannelsThatInterleavingNeeds) {
    struct Case {
        int bits;
        qint64 rate;
        unsigned on;
        unsigned expected;
        int flags = 0;
        int load = 0;
    };
    const Case cases[] = {{8, 500'000'000, 0b0001, 0b0011},     {8, 500'000'000, 0b0100, 0b0101},
                          {8, 1'000'000'000, 0b0110, 0b0010},   {8, 1'000'000, 0b1101, 0b1111},
                          {8, 1'000'000, 0b0000, 0b0001},       {8, 1'000'000, 0b0010, 0b1111, 0x400},
                          {8, 1'000'000, 0b1000, 0b1001, 0, 2}, {8, 1'000'000, 0b0101, 0b0101, 0, 2},
                          {12, 250'000'000, 0b0101, 0b0101},    {12, 250'000'000, 0b0100, 0b1100},
                          {12, 125'000'000, 0b0100, 0b1111},    {12, 1'000'000, 0b0100, 0b0100, 0x2}};
    for (const Case& each : cases) {
        Set(HwParam::kAdcBits, each.bits);
        Set(HwParam::kSampleRate, each.rate);
        Set(HwParam::kModeFlags, each.flags);
        settings.image.Set(Reg::kChannelMask, each.on);
        Set(HwParam::kChannelLoad, each.load);
        EXPECT_EQ(RunImage().words[0] >> 28, each.expected) << each.bits << " " << each.rate << " " << each.on;
    }
}

TEST_F(Mapping, TheLongestRecordFillsTheMemoryAndALongerOneIsHalved) {
    Set(HwParam::kSampleRate, 1'000'000'000);
    Set(HwParam::kRecordLength, 512'000'000);
    EXPECT_EQ(BlockBytes(RunImage()), 512 << 20);

    Set(HwParam::kSampleRate, 10);
    settings.image = RunImage();
    EXPECT_EQ(Word(19), 0xFFFFFFFF);
    FrameHeader header;
    DescribeAcquisition(header, settings);
    EXPECT_EQ(header.recordLength, 128'000'000);
}

TEST_F(Mapping, TimeBoundsCountTimerTicks) {
    Set(HwParam::kAdcBits, 12);
    TrigParam_Width width;
    width.condition = TrigCondition::InRange;
    width.time = {10};
    width.time2 = {20};
    EXPECT_FALSE(Set(HwParam::kTrigger, &width));
    EXPECT_THAT((std::array{Word(16), Word(20), Word(22), Word(18)}), ElementsAre(0x02000040, 4, 10, 0xFFFFFF));

    const TrigParam_Runt runt;
    Set(HwParam::kTrigger, &runt);
    EXPECT_THAT((std::array{Word(20), Word(21), Word(22), Word(23)}), ElementsAre(~0U, 15, ~0U, 15));
    EXPECT_GT(Bits(12, 0, 16), Bits(12, 16, 16));
}

TEST_F(Mapping, VideoAndExternalSources) {
    TrigParam_Video video;
    video.source = {2};
    video.triggerOn = VideoTrigOn::EvenField;
    video.line = 300;
    Set(HwParam::kTrigger, &video);
    EXPECT_THAT((std::array{Word(6), Bits(8, 16, 8), Bits(8, 0, 3), Word(16)}), ElementsAre(300 << 16 | 0x7D, 1, 4, 1));

    TrigParam_Edge edge;
    edge.source = {kTrigSourceExternal};
    edge.slope = TrigSlope::Either;
    Set(HwParam::kTrigger, &edge);
    EXPECT_THAT((std::array{Word(6), Word(16), Bits(12, 0, 16), RunImage().words[11] & 0xFFFF}),
                ElementsAre(0, 0x80000003, 0x8000, 0));
}

TEST_F(Mapping, PatternWithEdgeProgram) {
    TrigParam_Pattern pattern;
    pattern.mode = PatternMode::WithEdge;
    pattern.state = {PatternState::High, PatternState::Low, PatternState::DontCare, PatternState::Changing};
    Set(HwParam::kTrigger, &pattern);
    QByteArray expected(412, '\0');
    expected.replace(80, 64, QByteArray(64, '\xFF'));
    for (const auto& [at, value] :
         {std::pair{39, 0x80}, {48, 1}, {146, 1}, {150, 1}, {156, 1}, {220, 5}, {284, 8}, {348, 8}}) {
        expected[at] = static_cast<char>(value);
    }
    EXPECT_EQ(settings.image.controlBlock, expected);
    EXPECT_THAT((std::array{Bits(8, 16, 8), Word(16)}), ElementsAre(2, 8));
}

TEST_F(Mapping, ProtocolLevelsGoByChannelAndFollowersGetAnEdge) {
    TrigParam_Protocol smBus(TrigType::SmBus);
    smBus.channels = {2, 0};
    Set(HwParam::kLogicOn, true);
    Set(HwParam::kTrigger, &smBus);
    EXPECT_THAT((std::array{Bits(8, 16, 8), Bits(8, 0, 12), Bits(12, 16, 16), Bits(13, 16, 16)}),
                ElementsAre(3, 03210, 0, 0));
    EXPECT_GT(std::min(Bits(12, 0, 16), Bits(13, 0, 16)), 0x8000U);
    EXPECT_EQ(settings.image.controlBlock.mid(8, 2), Hex("12 10"));

    const TrigParam_Protocol soundWire(TrigType::SoundWire);
    Set(HwParam::kTrigger, &soundWire);
    EXPECT_EQ(Bits(8, 16, 8), 3U);

    settings.stackPosition = 1;
    Set(HwParam::kTrigger, &smBus);
    EXPECT_THAT((std::array{Word(8), Word(16), RunImage().words[0] & 0x8410}), ElementsAre(0x20000004, 1, 0x8410));
}

TEST_F(Mapping, GetsAWholeProtocolBufferWhileADialogReplacesIt) {
    TrigParam_Protocol spi(TrigType::Spi);
    spi.buffer = QByteArray(100, 100);
    const std::jthread dialog([&spi](const std::stop_token& stop) {
        for (int size = 50; !stop.stop_requested(); size = size % 100 + 1) {
            spi.buffer = QByteArray(size, static_cast<char>(size));
        }
    });
    for (int pass = 0; pass < 20'000; ++pass) {
        Set(HwParam::kTrigger, &spi);
        const QByteArray& block = settings.image.controlBlock;
        ASSERT_EQ(block.count(static_cast<char>(block.size())), block.size());
    }
}

/// The simulated units place their triggers by the same latencies, so only worked figures can catch a wrong one.
TEST(FrameTimingTest, PlacesTheTriggerByTheLatenciesOfStackLogicAndDecimation) {
    struct Case {
        const char* what;
        int position;
        unsigned mask;
        int resolution;
        bool logic;
        qint64 rate;
        qint64 logicRate;
        int depthExponent;
        qint64 recordLength;
        qint64 horzPositionPs;
        int finePosition;
        qint64 trigIndex;
        qint64 trigOffset;
        qint64 logicOffset = 0;
        qint64 logicIndex = 0;
    };
    // Worked by hand: capacity (2^32 >> depth) / 8 / bytes a sample time; start (capacity - record) / 2 - latency
    // + fine; a follower adds its cable delay, -216 ns - 13.4 ns a unit beyond the second and 1.25 ns (one channel)
    // or 4 ns (more) a unit beyond the third; with logic the analog samples lie 50 ns late, the logic ones 103 ns
    // (8 bits) or 338 ns early.
    const Case cases[] = {
        // 8192 - 5000 = 3192 / 2 - 20 + 12 = 1588, delay -244050 ps is 244 samples, at 2500.
        {"fourth unit, one channel", 3, 0b0001, 0, false, 1'000'000'000, 1, 16, 5000, 0, 12, 3844, 1344},
        // 1596 - 5 + 0 = 1591, delay -264200 ps is 66 samples, and the position 500 samples left of the middle.
        {"fifth unit, four channels", 4, 0b1111, 0, false, 250'000'000, 1, 14, 5000, -2'000'000, 0, 3525, 1525},
        // 1596 - 20 / 16 + 36 / 16 = 1597 and 6.25 samples late; two logic samples to each analog one, 84.5 early.
        {"12 bits with logic", 0, 0b1111, 1, true, 125'000'000, 250'000'000, 12, 5000, 0, 100, 4103, 1609, 3133, 8121},
        // Decimating in pairs: no latency; 2.5 samples late; one logic sample to two analog ones, 5.15 early.
        {"8 bits with logic, decimated", 0, 0b0011, 0, true, 50'000'000, 50'000'000, 13, 10000, 0, 64, 8194, 3196, 1592,
         4091},
    };
    for (const Case& each : cases) {
        UnitSettings sent;
        sent.stackPosition = each.position;
        sent.protocolCode = TrigType::Width;
        sent.sampleRate = each.rate;
        sent.laSampleRate = each.logicRate;
        sent.recordLength = each.recordLength;
        sent.horzPositionPs = each.horzPositionPs;
        RegisterImage& image = sent.image;
        image.Set(Reg::kChannelMask, each.mask);
        image.Set(Reg::kResolution, each.resolution);
        image.Set(Reg::kLogicOn, each.logic);
        image.Set(Reg::kDepthExponent, each.depthExponent);
        const qint64 adcRate = image.Traits().adcRate;
        image.Set(Reg::kDecimating, each.rate <= adcRate);
        image.Set(Reg::kDecimation, each.rate <= adcRate ? adcRate / each.rate - 1 : 0);

        WAVE_DATA frame;
        FrameTiming(frame, sent, each.finePosition);
        EXPECT_THAT((std::array{frame.trigIndex[each.position], frame.trigOffset[each.position]}),
                    ElementsAre(each.trigIndex, each.trigOffset))
            << each.what;
        if (each.logic) {
            EXPECT_THAT((std::array{frame.trigFine[kTrigFineLogicOffset], frame.trigFine[kTrigFineLogicIndex],
                                    frame.trigFine[kTrigFineLogicAdjustPs]}),
                        ElementsAre(each.logicOffset, each.logicIndex, 1000))
                << each.what;
        }
    }
}

TEST(FpgaImageChoice, FollowsResolutionLogicProtocolAndMode) {
    using enum Resolution;
    const UnitSettings first;
    const UnitSettings follower{.stackPosition = 1};
    EXPECT_EQ(FpgaImageName({.interleaved = true}, first), "PX7K8I_Std.bin");
    EXPECT_EQ(FpgaImageName({Bits8, false, TriggerRows::kPastLastCode}, first), "PX7K8_Std.bin");
    EXPECT_EQ(FpgaImageName({Bits14, true, 0x3019}, first), "LYR7K12_SPI.bin");
    EXPECT_EQ(FpgaImageName({Bits14, true, 0x1019}, follower), "LYR7K12_Std.bin");
    EXPECT_EQ(FpgaImageName({Bits8, false, 0x1019, true}, first), "LYR7K8R.bin");
    EXPECT_EQ(FpgaImageName({}, {.hurMode = true}), "PX7K8_HUR4.bin");
    EXPECT_EQ(FpgaImageName({}, {.hurMode = true, .laClockDebug = true}), "LYR7K8_LaClkDbg.bin");
}

TEST(PendingDataTest, DecodesTheStatusAndSlicesARollStream) {
    const auto status = [](quint32 word2, quint32 word7) { return StatusBlock{{0, 0, word2, 0, 0, 0, 0, word7}}; };
    PendingData pending;
    for (const auto& [word2, expected] :
         {std::pair{0x40000000U, 1}, {0x60000000, 2}, {0x80000000, 3}, {0x40040000, 4}, {0x80000, 0}}) {
        EXPECT_EQ(pending.Announce(status(word2, 0), AcquisitionKind::Block), expected);
    }
    EXPECT_EQ(pending.Announce(status(0, 3'000'000), AcquisitionKind::Roll), 0x10006);
    EXPECT_EQ(pending.Announce(status(1 << 28, 600'000), AcquisitionKind::Roll), 0x20002);

    UnitSettings sent;
    sent.image.Set(Reg::kRoll, true);
    EXPECT_THAT((std::array{pending.Take(sent), pending.Take(sent), pending.Take(sent)}),
                ElementsAre(2'097'152, 2'399'232 - 2'097'152, 0));
}

}  // namespace
