#include "apicore/analysers/common/item_table.h"

#include <algorithm>
#include <optional>

namespace ev {

std::vector<EVTestItem> ExpandItems(std::span<const ItemRow> table, const LimitBlock& limits,
                                    std::span<const int> channels, std::span<const int> levelsMv) {
    const auto resolve = [&](const RolePoint& point) {
        return CrossingPoint{channels[point.line], point.edge, levelsMv[point.level]};
    };
    std::vector<EVTestItem> definitions;
    for (const ItemRow& row : table) {
        const EvLimit limit = limits.Get(row.item.group, row.item.index);
        if (!limit.enabled) {
            continue;
        }
        EVTestItem definition{.ref = row.item,
                              .stateCount = row.match == StateMatch::Sequence ? int32_t(row.states.size()) : 1,
                              .conditionMask = row.conditionMask,
                              .gates = row.gates,
                              .strictEdgeOrder = row.strictEdgeOrder,
                              .hasMin = limit.hasMin,
                              .hasMax = limit.hasMax,
                              .minLimit = limit.hasMin ? limit.min : EVTestItem::kNoLimit,
                              .maxLimit = limit.hasMax ? limit.max : EVTestItem::kNoLimit};
        const auto add = [&](std::vector<int32_t>::const_iterator state, const RoleSpan& span) {
            std::copy_n(state, definition.stateCount, definition.states.begin());
            const auto own = std::ranges::find(row.stateGates, *state, &std::pair<int32_t, EdgeGates>::first);
            definition.gates = definition.stateCount == 1 && own != row.stateGates.end() ? own->second : row.gates;
            definition.start = resolve(span.start);
            definition.end = resolve(span.end);
            definitions.push_back(definition);
        };
        const auto states = [&](const auto& each) {
            for (auto state = row.states.begin(); state != row.states.end(); state += definition.stateCount) {
                each(state);
            }
        };
        if (row.spansFirst) {
            for (const RoleSpan& span : row.spans) {
                states([&](auto state) { add(state, span); });
            }
        } else {
            states([&](auto state) {
                for (const RoleSpan& span : row.spans) {
                    add(state, span);
                }
            });
        }
    }
    return definitions;
}

std::vector<int32_t> LevelsOf(std::span<const EVTestItem> definitions) {
    std::vector<int32_t> levels;
    // Definitions of one line and edge follow each other, so most levels are the one just looked at.
    std::optional<int32_t> latest;
    for (const EVTestItem& definition : definitions) {
        for (const int32_t level : {definition.start.levelMv, definition.end.levelMv}) {
            if (level != latest && std::ranges::find(levels, level) == levels.end()) {
                levels.push_back(level);
            }
            latest = level;
        }
    }
    return levels;
}

}  // namespace ev
