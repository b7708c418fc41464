#include "apicore/analysers/common/window_levels.h"

#include <gmock/gmock.h>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/noisy_square_wave.h"

// The window of each stretch that an edge ends, from the frame's start on, is summarised as a level of it would be; an
// engine reads only what has been told ready, and nothing once the summaries were stopped before they began.
TEST(WindowLevels, EachEdgeHasTheSummaryOfItsWindowOnceItIsReady) {
    const WAVE_DATA frame = NoisySquareWave();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0), ev::LineSamples(frame, 0)};
    const std::vector<ev::LineEdges> edges(2, lines[0].FindEdges(BandOf(lines[0])));
    const std::vector<ev::EdgeSample>& at = edges[0].samples;
    ASSERT_GT(at.size(), 300U);
    // A low stretch from 10 % of its samples to 60 %, a high one from 25 % to 100 %.
    const ev::LevelWindow window{.lowFirst = 0.1, .lowEnd = 0.6, .highFirst = 0.25, .highEnd = 1};
    const std::vector<uint8_t> onlyTheFirst = {1, 0};

    ev::WindowLevels stopped;
    stopped.Prepare(edges, onlyTheFirst, window);
    stopped.Stop();
    stopped.Summarise(lines);
    EXPECT_EQ(ev::WindowLevels::Reader(&stopped).Ready(0, 0), nullptr);

    ev::WindowLevels levels;
    levels.Prepare(edges, onlyTheFirst, window);
    ev::WindowLevels::Reader reader(&levels);
    EXPECT_EQ(reader.Ready(0, 0), nullptr);
    levels.Summarise(lines);
    for (size_t edge = 0; edge < at.size(); ++edge) {
        const int64_t first = edge > 0 ? at[edge - 1] : 0;
        const int64_t length = at[edge] - first;
        const bool low = edges[0].DirectionOf(edge) == ev::Edge::Rising;
        // Shares of the samples, cut to whole ones.
        const ev::Stretch part{first + (low ? length / 10 : length / 4), first + (low ? length * 6 / 10 : length)};
        const ev::LevelSummary expected = lines[1].Summarise(part);
        const ev::LevelSummary* const ready = reader.Ready(0, edge);
        ASSERT_NE(ready, nullptr) << edge;
        ASSERT_EQ(std::tuple(ready->count, ready->sumMv, ready->lowestMv, ready->highestMv),
                  std::tuple(expected.count, expected.sumMv, expected.lowestMv, expected.highestMv))
            << edge;
        EXPECT_EQ(reader.Ready(1, edge), nullptr);
    }
    levels.Clear();
    EXPECT_EQ(ev::WindowLevels::Reader(&levels).Ready(0, 0), nullptr);
}
