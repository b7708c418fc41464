#include "apicore/analysers/common/definition_shards.h"

#include <gtest/gtest.h>

namespace {

using Shards = std::vector<std::vector<size_t>>;

ev::EVTestItem Definition(int group, int index) {
    ev::EVTestItem definition;
    definition.ref = {group, index};
    return definition;
}

// Two frequency definitions, which count the clock between them, and an item of two definitions, which share its list,
// each stay in one shard and in their order; the heaviest go first, each to the shard with the least work.
TEST(DefinitionShards, KeepWhatIsMeasuredTogetherAndBalanceTheWork) {
    const std::vector<ev::EVTestItem> definitions = {Definition(EvGroup::Frequency, 0), Definition(EvGroup::Timing, 0),
                                                     Definition(EvGroup::Frequency, 1), Definition(EvGroup::Timing, 0),
                                                     Definition(EvGroup::Voltage, 0)};
    std::vector<int> keys;
    for (const ev::EVTestItem& definition : definitions) {
        keys.push_back(ev::FrequenciesTogether(definition));
    }
    std::vector<size_t> counts(3 * ev::kGroupRows);
    counts[ev::ItemRef{EvGroup::Frequency, 0}.Slot()] = 10;
    counts[ev::ItemRef{EvGroup::Frequency, 1}.Slot()] = 10;
    counts[ev::ItemRef{EvGroup::Timing, 0}.Slot()] = 50;
    counts[ev::ItemRef{EvGroup::Voltage, 0}.Slot()] = 40;
    const std::vector<int> oneKey(definitions.size(), 0);
    const struct {
        std::span<const int> keys;
        std::span<const size_t> counts;
        size_t mostShards;
        Shards shards;
    } kCases[] = {
        {keys, counts, 3, {{1, 3}, {4}, {0, 2}}},
        // The frequencies' 20 join the voltage's 40 rather than the timing's 50.
        {keys, counts, 2, {{1, 3}, {0, 2, 4}}},
        // No more shards than groups that may part, and none empty.
        {keys, counts, 8, {{1, 3}, {4}, {0, 2}}},
        {keys, counts, 1, {{0, 1, 2, 3, 4}}},
        // Without counts each definition weighs one.
        {keys, {}, 2, {{0, 2, 4}, {1, 3}}},
        // One key for all is one engine.
        {oneKey, counts, 3, {{0, 1, 2, 3, 4}}},
    };
    for (const auto& [keysOfCase, countsOfCase, mostShards, shards] : kCases) {
        EXPECT_EQ(ev::SplitDefinitions(definitions, keysOfCase, countsOfCase, mostShards), shards) << mostShards;
    }
    EXPECT_TRUE(ev::SplitDefinitions({}, {}, counts, 4).empty());
}

}  // namespace
