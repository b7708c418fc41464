#include "app/acq/stream_window.h"

#include <gtest/gtest.h>

#include <numeric>

#include "app/acq/streaming_mode.h"

namespace {

/// Appends the next `count` bytes of a stream that counts up from 0.
void Feed(StreamWindow& window, int& position, int count) {
    std::vector<uint8_t> block(count);
    std::iota(block.begin(), block.end(), position);
    position += count;
    ASSERT_TRUE(window.Append(block));
}

TEST(StreamWindow, KeepsTheNewestBytesFromAWholeStepOn) {
    const struct {
        int step, first, second, fill;
    } cases[] = {{4, 40, 20, 60}, {4, 96, 8, 100}, {4, 99, 2, 97}, {3, 10, 150, 100}, {3, 0, 101, 98}};
    for (const auto& c : cases) {
        StreamWindow window(100);
        window.Restart(c.step);
        int position = 0;
        Feed(window, position, c.first);
        Feed(window, position, c.second);
        ASSERT_EQ(window.Fill(), c.fill);
        for (int i = 0; i < c.fill; ++i)
            ASSERT_EQ(window.Buffer().Data()[i], position - c.fill + i) << c.first << ' ' << c.second;
    }
}

TEST(StreamWindow, NeverRewritesABufferThatIsHeld) {
    StreamWindow window(8);
    int position = 0;
    Feed(window, position, 8);
    const SampleBuffer held = window.Buffer();
    for (int i = 0; i < 5; ++i)
        Feed(window, position, 4);
    EXPECT_EQ(held.Data()[0], 0);
    EXPECT_EQ(held.Data()[7], 7);
}

TEST(Streaming, StatusFlagsAndALostUnitAreNoBlocks) {
    EXPECT_EQ(WaitingBlocks(0x10006), 6);
    EXPECT_EQ(WaitingBlocks(0x20000), 0);
    EXPECT_EQ(WaitingBlocks(255), 0);
    EXPECT_EQ(WaitingBlocks(-1), 0);
    EXPECT_EQ(StreamStepBytes(12), 3);
}

}  // namespace
