#include <gmock/gmock.h>

#include "tests/support/decode/decoder_run.h"
#include "tests/support/test_files.h"

using testing::ElementsAre;
using Item = DecodedItem;

namespace {

constexpr uint16_t kClock = 1;
constexpr uint16_t kData = 2;
constexpr int kHalfClock = 10;

// The first two words as the validation analyser writes them.
constexpr uint32_t kLatchOnRise = 0x4510'0031;
constexpr uint32_t kLatchOnFall = 0x4500'0131;
constexpr uint32_t kStereo = 0x4510'0131;
constexpr uint32_t kByAudioRate = 0x2000'0000;
constexpr uint32_t Rates(int decimationIndex, int audioKhz = 48) {
    return static_cast<uint32_t>(decimationIndex) << 24 | static_cast<uint32_t>(audioKhz) << 16 | 0x12C0;
}

/// Clock k rises at sample 10 + 20 k. The data changes a sample after each clock edge to the next bit of `afterRise`
/// and of `afterFall`, so the rising edge latches the bits of `afterFall` and the falling edge those of `afterRise`.
BusBuilder Clocks(const QString& afterRise, const QString& afterFall, int halfClock = kHalfClock) {
    BusBuilder bus;
    bus.Hold(0, halfClock);
    for (int clock = 0; clock < afterRise.size(); ++clock) {
        const uint16_t early = clock == 0 ? 0 : afterFall[clock - 1] == '1' ? kData : 0;
        const uint16_t rise = afterRise[clock] == '1' ? kData : 0;
        const uint16_t fall = afterFall[clock] == '1' ? kData : 0;
        bus.Hold(early | kClock, 1).Hold(rise | kClock, halfClock - 1).Hold(rise, 1).Hold(fall, halfClock - 1);
    }
    return bus;
}

class PdmDecoder : public testing::Test {
protected:
    std::vector<Item> Decode(const BusBuilder& bus, uint32_t mode, uint32_t rates) {
        run.context = {.channelCount = 2, .optionFlags = 1, .channelMap = {0, 1}, .pluginSettings = {mode, rates}};
        EXPECT_TRUE(run.Decode(bus));
        return run.Items();
    }

    DecoderRun run{"PDM", ScratchPath() + '/'};
};

}  // namespace

TEST_F(PdmDecoder, GivesEachSampleItsDensityFromTheEdgeThatLatchesItsFirstBit) {
    // x16: 16 ones, then 4, then none; the last 8 clocks are no whole sample.
    const QString bits = QString(16, '1') + "1111" + QString(12, '0') + QString(16, '0') + QString(8, '1');
    const QString other(bits.size(), '0');
    // The rising edge of clock k latches the bit driven after the fall of clock k - 1, and the first one a 0: so the
    // samples hold 15, 5 and 0 ones.
    EXPECT_THAT(Decode(Clocks(other, bits), kLatchOnRise, Rates(0)),
                ElementsAre(Item{0x1000'000E, 10}, Item{0x1000'FFFA, 330}, Item{0x1000'FFF0, 650}));
    EXPECT_THAT(run.Labels(), ElementsAre("L: 14", "L: -6", "L: -16"));
    EXPECT_THAT(run.Rows(), ElementsAre("L: 14", "L: -6", "L: -16"));

    // Falling edges latch the bits driven after the rises, from the first fall on.
    EXPECT_THAT(Decode(Clocks(bits, other), kLatchOnFall, Rates(0)),
                ElementsAre(Item{0x2000'0010, 20}, Item{0x2000'FFF8, 340}, Item{0x2000'FFF0, 660}));
    EXPECT_THAT(run.Labels(), ElementsAre("R: 16", "R: -8", "R: -16"));
}

TEST_F(PdmDecoder, ReadsBothChannelsOfAStereoBus) {
    const QString left = QString(24, '1');
    const QString right = QString(6, '1') + QString(18, '0');
    // x24: one sample from the first rising edge, which latches a 0, to the 24th fall.
    const auto items = Decode(Clocks(right, left), kStereo, Rates(1));
    EXPECT_THAT(items, ElementsAre(Item{0x1800'0000 | (0x1FF4 << 13) | 22, 10}));
    EXPECT_THAT(run.Labels(), ElementsAre("L: 22 R: -12"));
}

TEST_F(PdmDecoder, ReadsStereoValuesOfBothSignsOnBothChannelsAtEveryDecimation) {
    struct Ones {
        int left;
        int right;
    };
    for (const auto& [index, clocks] : {std::pair(0, 16), {4, 64}, {6, 128}, {12, 2048}}) {
        // Negative left and positive right, the other way round, both zero, and both at their ends.
        const Ones samples[] = {{clocks / 4, 3 * clocks / 4}, {clocks - 1, 1}, {clocks / 2, clocks / 2}, {0, clocks}};
        QString afterRise;
        QString afterFall;
        QStringList expected;
        for (const Ones& ones : samples) {
            // Zeros, then ones.
            afterRise += QString(clocks - ones.right, '0') + QString(ones.right, '1');
            afterFall += QString(clocks - ones.left, '0') + QString(ones.left, '1');
            expected << QString("L: %1 R: %2").arg(2 * ones.left - clocks).arg(2 * ones.right - clocks);
        }
        // Falls latch `afterRise` of their own clock. The rise of clock k latches `afterFall` of clock k - 1, and the
        // first rise a 0, as the first pattern begins.
        afterFall = afterFall.mid(1) + '0';
        Decode(Clocks(afterRise, afterFall), kStereo, Rates(index));
        EXPECT_EQ(run.Labels(), expected) << "x" << clocks;
        EXPECT_EQ(run.Rows(), expected) << "x" << clocks;
    }
}

TEST_F(PdmDecoder, TakesTheSampleLengthFromTheAudioRateAndTheClock) {
    // 20 samples a clock at the builder's rate, and 16 kHz of audio.
    const double clockHz = BusBuilder::kSampleRate / 20.0;
    const int clocks = static_cast<int>(std::lround(clockHz / 16'000));
    ASSERT_GE(clocks, 16);
    const QString bits(3 * clocks, '0');
    const auto items = Decode(Clocks(bits, bits), kLatchOnFall | kByAudioRate, Rates(0, 16));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].position - items[0].position, clocks * 2 * kHalfClock);
}
