#include "hwctrl/processing/post_processor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

/// Two units with the same samples: channels 0 and 1 of the first, 1 and 3 of the second.
template <typename Code>
WAVE_DATA Frame(int dataType, const std::vector<Code>& codes) {
    WAVE_DATA frame;
    frame.channelsPerUnit = 4;
    frame.samplesPerChannel = 1000;
    frame.chDataType = {dataType, dataType, 0, 0, 0, dataType, 0, dataType};
    const std::span bytes(reinterpret_cast<const uint8_t*>(codes.data()), codes.size() * sizeof(Code));
    frame.sampleBuffers = {SampleBuffer::CopyOf(bytes), SampleBuffer::CopyOf(bytes)};
    frame.sampleBytes = {std::ssize(bytes), std::ssize(bytes)};
    return frame;
}

template <typename Code>
std::vector<Code> Processed(WaveCacheHelper& processor, int dataType, const std::vector<Code>& codes) {
    WAVE_DATA frame = Frame(dataType, codes);
    processor.Process(frame);
    EXPECT_TRUE(std::ranges::equal(frame.UnitBytes(0), frame.UnitBytes(1)));
    const auto* first = reinterpret_cast<const Code*>(frame.UnitBytes(1).data());
    return {first, first + codes.size()};
}

TEST(Average, TheSecondFrameReplacesTheFirstAndLaterOnesWeighLess) {
    AverageProc average;
    average.SetCount(4);
    std::vector<int> written;
    for (const uint16_t code : {1000, 2000, 3000, 4000, 5000, 6000}) {
        written.push_back(Processed<uint16_t>(average, 54, {7, code, 7, code}).back());
    }
    EXPECT_THAT(written, ElementsAre(1000, 2000, 2500, 3000, 3500, 4125));
}

TEST(Average, RestartsWhenTheLengthOrTheLayoutChanges) {
    AverageProc average;
    average.SetCount(16);
    for (const auto& [dataType, length, code] : {std::tuple{51, 8, 10}, {51, 16, 100}, {60, 16, 200}}) {
        const std::vector<uint8_t> codes(length, code);
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(Processed(average, dataType, codes), codes);
        }
    }
}

TEST(HighResolution, SmoothsEachChannelAndLeavesTheEndsAndTheLogicAlone) {
    HiResProc hiRes;
    hiRes.SetCount(4);
    const std::vector<uint8_t> codes{0, 9, 4, 9, 1, 2, 3, 4, 8, 9, 12, 9, 5, 6, 7, 8, 16, 9, 20, 200, 1, 1, 1, 1};
    EXPECT_THAT(Processed(hiRes, 60, codes),
                ElementsAre(0, 9, 4, 9, 1, 2, 3, 4, 6, 9, 10, 9, 5, 6, 7, 8, 14, 57, 20, 200, 1, 1, 1, 1));
    for (const int width : {1, 8}) {
        hiRes.SetCount(width);
        EXPECT_EQ(Processed(hiRes, 60, codes), codes);
    }
}

}  // namespace
