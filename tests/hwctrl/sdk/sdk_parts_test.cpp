#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <numeric>

#include "common/trigger/plain_triggers.h"
#include "hwctrl/sdk/capture_setup.h"
#include "hwctrl/sdk/segments/segment_log.h"
#include "hwctrl/sdk/segments/segment_ring.h"
#include "tests/support/test_files.h"

namespace {

TEST(SdkContext, NamesTheFirstReasonAgainstACaptureAndAStream) {
    struct Case {
        void (*change)(SdkContext&);
        int captureError, rollError;
    };
    const Case cases[] = {
        {[](SdkContext&) {}, 0, 0},
        {[](SdkContext& c) { c.sampleRate = 125'000'000; }, 0, 0},
        {[](SdkContext& c) { c.sampleRate = 500'000'000; }, 0, 16},
        {[](SdkContext& c) { c.sampleRate = 1'000'000'000; }, 16, 16},
        {[](SdkContext& c) { c.sampleRate = 30'000'000; }, 16, 0},
        {[](SdkContext& c) { c.sampleRate = -10'000'000; }, 16, 16},
        {[](SdkContext& c) { c.sampleRate = 100'000'000, c.adcBits = 16; }, 0, 16},
        {[](SdkContext& c) { c.adcBits = 14, c.capabilities.adcModes = {kAdcModes[2]}; }, 47, 0},
        {[](SdkContext& c) { c.channels[0].on = c.channels[1].on = false; }, 0, 47},
        {[](SdkContext& c) { c.recordLength = 999; }, 13, 0},
        {[](SdkContext& c) { c.recordLength = 0; }, 13, 13},
        {[](SdkContext& c) { c.recordLength = (1 << 27) + 1; }, 13, 0},
        {[](SdkContext& c) { c.recordLength = 1 << 27, c.sampleRate = 1; }, 0, 0},
        {[](SdkContext& c) { c.triggerPositionPs = -500'000'000; }, 0, 0},
        {[](SdkContext& c) { c.triggerPositionPs = 500'000'001; }, 7, 0},
        {[](SdkContext& c) { c.trigger.source[0] = -1; }, 45, 0},
        {[](SdkContext& c) { c.channels[0].voltDivUv = 30'000; }, 5, 0},
        {[](SdkContext& c) { c.channels[3].offsetUv = 1'500'000, c.channels[3].position = 9999; }, 0, 0},
        {[](SdkContext& c) { c.channels[3].offsetUv = 1'500'000, c.channels[3].position = 10'000; }, 6, 0},
    };
    for (const Case& each : cases) {
        SdkContext context{
            {1, {kAdcModes.begin(), kAdcModes.end()}, {{100'000, 1'500'000, -1'500'000}}, kUnitMemoryBits}};
        each.change(context);
        EXPECT_EQ(context.CheckCapture(), each.captureError) << &each - cases;
        EXPECT_EQ(context.CheckRoll(), each.rollError) << &each - cases;
    }
}

TEST(SdkTrigger, ARuntKeepsItsSourceAndBothLevels) {
    const auto record = BuildTrigger({.kind = SdkTrigger::Kind::Runt,
                                      .source = {2, 1},
                                      .levelUv = {10, 20},
                                      .pulsePolarity = 1,
                                      .pulseCondition = 4,
                                      .timePs = 5999});
    const auto* runt = TrigCast<TrigParam_Runt>(record.get());
    ASSERT_TRUE(runt);
    EXPECT_EQ(runt->source[0], 2);
    EXPECT_THAT(runt->level, testing::ElementsAre(10, 20));
    EXPECT_EQ(std::tuple(runt->polarity, runt->condition, runt->time.Ns()),
              std::tuple(TrigPolarity::Negative, TrigCondition::Less, 5.0));
}

TEST(SegmentRing, IsCappedButHoldsTwoBlocks) {
    EXPECT_EQ(SegmentRing::CapacityFor(8192), 2048);
    EXPECT_EQ(SegmentRing::CapacityFor(4 << 20), 64);
    EXPECT_EQ(SegmentRing::CapacityFor(512 << 20), 2);
}

TEST(SegmentRing, HasNoMemoryWhenAUnitCannotTellItsSegmentSize) {
    for (const std::vector<qint64>& unitBytes : {std::vector<qint64>{4096, 0}, {0}, {}}) {
        const SegmentRing ring(unitBytes, 10);
        EXPECT_FALSE(ring.IsAllocated());
        const SegmentLog log(ScratchPath(), ring.BlockBytes());
    }
}

TEST(SegmentLog, SpreadsWholeBlocksOverFiles) {
    std::vector<uint8_t> bytes(50), read(2);
    std::iota(bytes.begin(), bytes.end(), 0);
    SegmentLog log(ScratchPath(), 10, 25);
    ASSERT_TRUE(log.Append(std::span(bytes).first(10)) && log.Append(std::span(bytes).subspan(10)));
    EXPECT_EQ(QDir(ScratchPath()).entryList({"Log_*.bin"}).size(), 3);
    for (int block = 0; block < 5; ++block) {
        ASSERT_TRUE(log.Read(block, 3, read));
        EXPECT_EQ(read[1], 10 * block + 4);
    }
    EXPECT_FALSE(log.Read(5, 0, read));
}

TEST(SegmentLog, ReportsAFailedAndAShortWrite) {
    const std::vector<uint8_t> block(10);
    EXPECT_FALSE(SegmentLog(ScratchPath("missing"), 10).Append(block));

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fiveBytes{5, limit.rlim_max};
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fiveBytes);
    const bool written = SegmentLog(ScratchPath(), 10).Append(block);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
}

}  // namespace
