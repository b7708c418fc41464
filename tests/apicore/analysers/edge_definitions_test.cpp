#include "apicore/analysers/common/edge_definitions.h"

#include <gmock/gmock.h>

#include "apicore/analysers/common/edge_tracker.h"
#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/support/frames/frame_builder.h"

namespace {

using namespace ev::i2c_terms;

/// Lists at each edge the definitions that the lookup gives and those whose end edge the tracker completes.
class CompletedLists final : public ev::BusEngine {
public:
    CompletedLists(std::span<const ev::EVTestItem> definitions, const ev::EdgeTracker& tracker)
        : m_definitions(definitions), m_tracker(tracker), m_byEnd(definitions, tracker) {}

    void OnItem(size_t /*index*/) override {}
    void OnEdges() override {
        std::vector<size_t>& looked = looked_up.emplace_back();
        for (const ev::EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
            looked.push_back(static_cast<size_t>(definition - m_definitions.data()));
        }
        std::vector<size_t>& ended = completed.emplace_back();
        for (size_t each = 0; each < m_definitions.size(); ++each) {
            if (m_tracker.Completes(m_definitions[each].end)) {
                ended.push_back(each);
            }
        }
    }

    std::vector<std::vector<size_t>> looked_up;
    std::vector<std::vector<size_t>> completed;

private:
    std::span<const ev::EVTestItem> m_definitions;
    const ev::EdgeTracker& m_tracker;
    ev::EdgeDefinitions m_byEnd;
};

}  // namespace

TEST(EdgeDefinitions, GiveInTheirOrderTheDefinitionsThatTheEdgesOfOneSampleEnd) {
    // Few lines have every set of edges listed before the walk, more have theirs merged at each edge.
    for (const int lineCount : {2, 5}) {
        SCOPED_TRACE(lineCount);
        constexpr int kSamples = 64;
        FrameBuilder builder(kSamples, 1'000'000);
        std::vector<ev::EVTestItem> definitions;
        for (int channel = 0; channel < lineCount; ++channel) {
            // Each line toggles at its own pace, so that lines change alone, in pairs and all at once.
            std::vector<int> codes;
            for (int sample = 0; sample < kSamples; ++sample) {
                codes.push_back((sample / (channel + 2)) % 2 == 0 ? 0 : 200);
            }
            builder.Codes(channel, codes);
        }
        // Definitions ending on the lines in no order of line or edge, some on the same point.
        for (int each = 0; each < 3 * lineCount; ++each) {
            ev::EVTestItem& definition = definitions.emplace_back();
            definition.ref = {EvGroup::Timing, each};
            definition.end = {(each * 3) % lineCount, each % 2 == 0 ? ev::Edge::Rising : ev::Edge::Falling, 100};
            definition.start = definition.end;
        }
        const WAVE_DATA frame = builder.Build();
        std::vector<ev::LineSamples> lines;
        for (int channel = 0; channel < lineCount; ++channel) {
            lines.emplace_back(frame, channel);
        }
        ev::EdgeTracker tracker(lines, {80, 100, 120}, ev::LevelsOf(definitions), 1'000'000);
        CompletedLists lists(definitions, tracker);
        tracker.Walk({}, lists);
        ASSERT_GT(lists.completed.size(), 10U);
        EXPECT_EQ(lists.looked_up, lists.completed);
        EXPECT_TRUE(std::ranges::any_of(lists.completed, [](const auto& each) { return each.size() > 3; }));
    }
}
