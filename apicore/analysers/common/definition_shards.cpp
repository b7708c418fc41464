#include "apicore/analysers/common/definition_shards.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace ev {

std::vector<std::vector<size_t>> SplitDefinitions(std::span<const EVTestItem> definitions, std::span<const int> keys,
                                                  std::span<const size_t> lastCounts, size_t mostShards) {
    // Each definition joins the group of the first one of its item and of the first one of its key.
    std::vector<size_t> joined(definitions.size());
    std::iota(joined.begin(), joined.end(), size_t{0});
    const auto groupOf = [&](size_t definition) {
        while (joined[definition] != definition) {
            definition = joined[definition] = joined[joined[definition]];
        }
        return definition;
    };
    const auto join = [&](size_t one, size_t other) {
        const size_t first = groupOf(one);
        const size_t second = groupOf(other);
        joined[std::max(first, second)] = std::min(first, second);
    };
    std::map<int, size_t> firstOfSlot;
    std::map<int, size_t> firstOfKey;
    for (size_t each = 0; each < definitions.size(); ++each) {
        if (const auto [found, added] = firstOfSlot.try_emplace(definitions[each].ref.Slot(), each); !added) {
            join(each, found->second);
        }
        if (const auto [found, added] = firstOfKey.try_emplace(keys[each], each); !added) {
            join(each, found->second);
        }
    }

    struct Group {
        std::vector<size_t> definitions;
        size_t work = 0;
    };
    std::vector<Group> groups;
    std::vector<size_t> placeOfGroup(definitions.size(), SIZE_MAX);
    for (size_t each = 0; each < definitions.size(); ++each) {
        size_t& place = placeOfGroup[groupOf(each)];
        if (place == SIZE_MAX) {
            place = groups.size();
            groups.emplace_back();
        }
        groups[place].definitions.push_back(each);
    }
    // An item's records are counted once, however many definitions it has.
    size_t allWork = 0;
    for (const auto& [slot, first] : firstOfSlot) {
        const size_t work = static_cast<size_t>(slot) < lastCounts.size() ? lastCounts[static_cast<size_t>(slot)] : 0;
        groups[placeOfGroup[groupOf(first)]].work += work;
        allWork += work;
    }
    if (allWork == 0) {
        for (Group& group : groups) {
            group.work = group.definitions.size();
        }
    }

    // The heaviest group first, each to the shard with the least work so far.
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater<>(), [&](size_t group) { return groups[group].work; });
    const size_t shardCount = std::min(std::max<size_t>(mostShards, 1), groups.size());
    std::vector<std::vector<size_t>> shards(shardCount);
    std::vector<size_t> work(shardCount, 0);
    for (const size_t group : order) {
        const auto lightest = static_cast<size_t>(std::ranges::min_element(work) - work.begin());
        work[lightest] += groups[group].work;
        std::ranges::copy(groups[group].definitions, std::back_inserter(shards[lightest]));
    }
    for (std::vector<size_t>& shard : shards) {
        std::ranges::sort(shard);
    }
    std::erase_if(shards, [](const std::vector<size_t>& shard) { return shard.empty(); });
    return shards;
}

int FrequenciesTogether(const EVTestItem& definition) {
    // Slots are not negative.
    return definition.ref.group == EvGroup::Frequency ? -1 : definition.ref.Slot();
}

}  // namespace ev
