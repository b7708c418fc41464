#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "apicore/analysers/common/records.h"

namespace ev {

/// The definitions of a frame split into shards that engines of their own can measure, each on a thread, as one engine
/// measures them all: definitions of one item, and definitions of one key, go into one shard. Each shard lists the
/// places of its definitions in `definitions`, in their order.
///
/// At most `mostShards` shards, and none empty. A shard's work is the records that its items had in the last frame,
/// `lastCounts` by slot; the shards are balanced by it, the heaviest groups of definitions first. Without any count
/// each definition weighs one.
std::vector<std::vector<size_t>> SplitDefinitions(std::span<const EVTestItem> definitions, std::span<const int> keys,
                                                  std::span<const size_t> lastCounts, size_t mostShards);

/// The key of an engine whose frequency definitions share its count of the periods between them and whose other
/// measurements keep nothing: one for every frequency, and each other item alone.
int FrequenciesTogether(const EVTestItem& definition);

}  // namespace ev
