#include "analysis/decode/decoded_items.h"

#include <algorithm>
#include <thread>

#include "common/decode/fixed_text.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kProgressStepItems = 256;
/// Threads that label at most.
constexpr uint32_t kMostPieces = 8;

using ItemText = std::array<char, kOvItemTextBytes>;

uint32_t FirstNotBelow(std::span<const int64_t> positions, int64_t position) {
    return uint32_t(std::ranges::lower_bound(positions, position) - positions.begin());
}

uint32_t FirstAbove(std::span<const int64_t> positions, int64_t position) {
    return uint32_t(std::ranges::upper_bound(positions, position) - positions.begin());
}

uint32_t RunStartAt(std::span<const int64_t> positions, uint32_t index) {
    return FirstNotBelow(positions.first(index), positions[index]);
}

/// False for an idle group. The colours are left in the context.
bool ConvertGroup(std::span<const uint32_t> codes, ItemLabeller labeller, ItemText& text) {
    _PLUGINCFG& context = *labeller.context;
    context.textColour = kWhite;
    context.backColour = 0;
    context.flags &= ~uint32_t{kOvFlagGroup};
    text[0] = '\0';

    uint64_t value = codes[0];
    std::array<uint32_t, kOvMaxGroupEntries + 1> group;
    if (codes.size() > 1) {
        group[0] = uint32_t(codes.size());
        std::ranges::copy(codes, group.begin() + 1);
        value = reinterpret_cast<uint64_t>(group.data());
        context.flags |= kOvFlagGroup;
    }
    return labeller.dataConv(&context, value, text.data(), int(text.size())) != 0;
}

}  // namespace

uint32_t GroupSizeAt(std::span<const int64_t> positions, uint32_t index) {
    uint32_t size = 0;
    while (size < kOvMaxGroupEntries && index + size < positions.size() && positions[index + size] == positions[index])
        ++size;
    return size;
}

std::pair<uint32_t, uint32_t> CoveringRange(std::span<const int64_t> positions, int64_t from, int64_t to) {
    const auto count = uint32_t(positions.size());
    const uint32_t inside = FirstNotBelow(positions, from);
    const uint32_t beyond = std::max(inside, FirstNotBelow(positions, to));
    const uint32_t first = inside > 0 ? RunStartAt(positions, inside - 1) : 0;
    uint32_t last = std::min(beyond + 1, count);
    while (last + 1 < count && positions[last + 1] == positions[last])
        ++last;
    return {first, last};
}

std::optional<uint32_t> FindGroup(std::span<const int64_t> positions, uint32_t start, int64_t position, bool forward,
                                  const std::function<bool(uint32_t)>& matches) {
    if (forward) {
        for (uint32_t i = std::max(start, FirstAbove(positions, position)); i < positions.size();
             i += FirstAbove(positions.subspan(i), positions[i])) {
            if (matches(i))
                return i;
        }
    } else {
        for (uint32_t i = std::min(start + 1, FirstNotBelow(positions, position)); i > 0;) {
            i = RunStartAt(positions, i - 1);
            if (matches(i))
                return i;
        }
    }
    return std::nullopt;
}

void DecodedItems::Assign(std::span<const int64_t> positions, std::span<const uint32_t> codes) {
    m_positions.assign(positions.begin(), positions.end());
    m_codes.assign(codes.begin(), codes.end());
    m_summary.clear();
    // Every search relies on the order, so a plug-in is not taken at its word.
    for (size_t i = 1; i < m_positions.size(); ++i)
        m_positions[i] = std::max(m_positions[i], m_positions[i - 1]);
}

void DecodedItems::Summarise(uint32_t count, ItemLabeller labeller, const DecodeWorkers* workers) {
    m_summary.clear();
    count = std::min(count, Count());
    if (!labeller.dataConv)
        return;

    // Every group is labelled to find the idle ones, which is most of the work of a long decode. A plug-in that says
    // so may label on several threads at once, each through a context of its own, so the items are shared out in
    // pieces that begin where a position does, as groups do; any other one labels them in order on this thread. The
    // last piece labels through the context itself, which is left as one pass would leave it. Asking for the
    // processors reads the system's files, which costs a short decode more than its labels: it is asked only of a
    // decode long enough to split.
    const auto threads = [workers] {
        return workers ? uint32_t(std::max(workers->width, 1)) : std::thread::hardware_concurrency();
    };
    const uint32_t pieces = !labeller.anyThread || count / kLeastItemsAPiece <= 1
                                ? 1
                                : std::clamp(std::min(threads(), count / kLeastItemsAPiece), 1u, kMostPieces);
    std::vector<uint32_t> starts = {0};
    for (uint32_t piece = 1; piece < pieces; ++piece) {
        uint32_t start = std::max(starts.back(), uint32_t(uint64_t{count} * piece / pieces));
        while (start > 0 && start < count && m_positions[start] == m_positions[start - 1])
            ++start;
        starts.push_back(start);
    }
    starts.push_back(count);
    m_summary.resize(count);
    std::vector<_PLUGINCFG> contexts(pieces - 1, *labeller.context);
    std::atomic<bool> stopped = false;
    const auto summarise = [&](uint32_t piece) {
        const ItemLabeller labels = {labeller.dataConv, piece + 1 == pieces ? labeller.context : &contexts[piece],
                                     labeller.anyThread};
        ItemText text;
        for (uint32_t index = starts[piece]; index < starts[piece + 1];) {
            if (IsRaised(labeller.context->stopFlag)) {
                stopped = true;
                return;
            }
            if (piece == 0 && index % kProgressStepItems == 0)
                std::atomic_ref{labeller.context->progress}.store(
                    int32_t(uint64_t{index} * pieces * kOvProgressDone / count));
            const uint32_t size = GroupSize(index, starts[piece + 1]);
            const bool idle =
                !ConvertGroup({&m_codes[index], size}, labels, text) || qstrnicmp(text.data(), "IDLE", 4) == 0;
            std::fill_n(m_summary.begin() + index, size, DECODE_PROCESS_DATA{.groupSize = uint8_t(size), .idle = idle});
            index += size;
        }
    };
    if (pieces == 1) {
        summarise(0);
    } else if (workers) {
        workers->forEach(pieces, [&](size_t piece) { summarise(uint32_t(piece)); }, {});
    } else {
        std::vector<std::thread> threads;
        for (uint32_t piece = 0; piece + 1 < pieces; ++piece)
            threads.emplace_back(summarise, piece);
        summarise(pieces - 1);
        for (std::thread& thread : threads)
            thread.join();
    }
    if (stopped)
        m_summary.clear();
}

uint32_t DecodedItems::GroupSize(uint32_t index, uint32_t limit) const {
    return GroupSizeAt(std::span(m_positions).first(limit), index);
}

uint32_t DecodedItems::RunStart(uint32_t index) const {
    return RunStartAt(m_positions, index);
}

LA_DECODE_DATA DecodedItems::Label(uint32_t index, uint32_t size, ItemLabeller labeller) const {
    ItemText text;
    const bool hasContent = ConvertGroup({&m_codes[index], size}, labeller, text);
    return {m_positions[index], labeller.context->textColour, labeller.context->backColour, FromFixedText(text),
            !hasContent};
}
