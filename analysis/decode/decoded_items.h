#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "analysis/decode/decode_workers.h"
#include "common/decode/decode_items.h"
#include "common/decode/plugin_interface.h"

/// Whether a stop flag, which another thread may write and which may be null, asks to stop.
inline bool IsRaised(uint32_t* stopFlag) {
    return stopFlag && std::atomic_ref(*stopFlag).load(std::memory_order_relaxed) != 0;
}

/// The number of items from `index` on that share its position, at most 31; 0 when there is no such item.
uint32_t GroupSizeAt(std::span<const int64_t> positions, uint32_t index);

/// The items [first, last) to draw for the positions `from` to `to`: those inside and a neighbour on either side.
std::pair<uint32_t, uint32_t> CoveringRange(std::span<const int64_t> positions, int64_t from, int64_t to);

/// Walks the groups after (or before) `position`, but not before (or after) item `start`, and returns the first item
/// of the nearest one that `matches`.
std::optional<uint32_t> FindGroup(std::span<const int64_t> positions, uint32_t start, int64_t position, bool forward,
                                  const std::function<bool(uint32_t firstItem)>& matches);

/// The plug-in function that labels items, with the context through which it answers.
struct ItemLabeller {
    OvDataConvFn dataConv;
    _PLUGINCFG* context;
    /// The plug-in labels from its arguments alone, on any thread (`LabelsOnAnyThread`).
    bool anyThread = false;
};

/// The host's copy of a plug-in's result.
class DecodedItems {
public:
    /// Items that are labelled on a thread of their own at least.
    static constexpr uint32_t kLeastItemsAPiece = 8192;

    void Assign(std::span<const int64_t> positions, std::span<const uint32_t> codes);
    void Clear() { *this = {}; }

    uint32_t Count() const { return uint32_t(m_codes.size()); }
    int64_t* Positions() { return m_positions.data(); }
    uint32_t* Codes() { return m_codes.data(); }
    std::span<const DECODE_PROCESS_DATA> Summary() const { return m_summary; }

    /// Builds the summary of the first `count` items and reports its progress in the context. The summary stays
    /// empty when there is no labeller or the context's stop flag is raised. A labeller that labels on any thread
    /// labels a long decode on the threads of `workers` if given, else on threads of its own.
    void Summarise(uint32_t count, ItemLabeller labeller, const DecodeWorkers* workers = nullptr);

    /// The size of the group at `index` when it may not reach `limit`.
    uint32_t GroupSize(uint32_t index, uint32_t limit) const;
    /// The first item that has the position of item `index`.
    uint32_t RunStart(uint32_t index) const;
    /// The text, colours and position of `size` items from `index` on.
    LA_DECODE_DATA Label(uint32_t index, uint32_t size, ItemLabeller labeller) const;

private:
    std::vector<int64_t> m_positions;
    std::vector<uint32_t> m_codes;
    std::vector<DECODE_PROCESS_DATA> m_summary;
};
