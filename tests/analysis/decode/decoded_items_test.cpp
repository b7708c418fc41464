#include "analysis/decode/decoded_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace {

/// Code 3 labels as idle, code 5 as "Idle bus", which counts as idle too, and any other code in the colour of its
/// group's size. It uses nothing but its arguments, as a plug-in's labeller must.
int LabelForSummary(_PLUGINCFG* context, uint64_t value, char* text, int size) {
    const bool group = (context->flags & kOvFlagGroup) != 0;
    const auto* codes = reinterpret_cast<const uint32_t*>(value);
    const uint32_t code = group ? codes[codes[0]] : uint32_t(value);
    context->textColour = group ? codes[0] : 1;
    std::strncpy(text, code == 5 ? "Idle bus" : "Item", size_t(size));
    return code == 3 ? 0 : 1;
}

// A long decode's groups are labelled on several threads for a plug-in that allows it, yet each item's group size and
// idleness are those of one pass: groups of at most 31 items at one position, in runs that the pieces must not cut,
// and the context is left with the colour of the last group.
TEST(DecodedItems, ALongDecodeIsSummarisedGroupByGroup) {
    constexpr uint32_t kItems = 300'000;
    std::vector<int64_t> positions(kItems);
    std::vector<uint32_t> codes(kItems);
    for (uint32_t i = 0; i < kItems; ++i) {
        // Runs of 80 items at one position around every 500th, where the pieces of most machines would begin.
        positions[i] = (i + 40) % 500 < 80 ? int64_t{(i + 40) / 500 * 500} - 40 : i;
        codes[i] = i % 7;
    }
    std::vector<DECODE_PROCESS_DATA> expected;
    uint32_t lastColour = 0;
    for (uint32_t i = 0; i < kItems;) {
        uint32_t size = 1;
        while (size < kOvMaxGroupEntries && i + size < kItems && positions[i + size] == positions[i])
            ++size;
        const uint32_t last = codes[i + size - 1];
        expected.insert(expected.end(), size, {.groupSize = uint8_t(size), .idle = last == 3 || last == 5});
        lastColour = size > 1 ? size : 1;
        i += size;
    }

    // On threads of its own, and on threads that its owner lends it, which run the pieces in any order.
    const DecodeWorkers lent{
        3, [](size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside) {
            std::vector<std::thread> threads;
            for (size_t index = count; index-- > 0;)
                threads.emplace_back(piece, index);
            if (alongside)
                alongside();
            for (std::thread& thread : threads)
                thread.join();
        }};
    for (const DecodeWorkers* workers : {static_cast<const DecodeWorkers*>(nullptr), &lent}) {
        DecodedItems items;
        items.Assign(positions, codes);
        _PLUGINCFG context{};
        items.Summarise(kItems, {LabelForSummary, &context, true}, workers);
        ASSERT_EQ(items.Summary().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(items.Summary()[i].groupSize, expected[i].groupSize) << i;
            ASSERT_EQ(items.Summary()[i].idle, expected[i].idle) << i;
        }
        EXPECT_EQ(context.textColour, lastColour);
    }
}

/// The threads and the codes that a labeller was asked for, in the order of the calls.
struct LabelCalls {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<uint32_t> codes;
};
LabelCalls g_calls;

int RecordLabel(_PLUGINCFG* context, uint64_t value, char* text, int /*size*/) {
    const std::lock_guard lock(g_calls.mutex);
    g_calls.threads.insert(std::this_thread::get_id());
    const auto* codes = reinterpret_cast<const uint32_t*>(value);
    g_calls.codes.push_back((context->flags & kOvFlagGroup) != 0 ? codes[1] : uint32_t(value));
    text[0] = '\0';
    return 1;
}

// A plug-in that does not say that it labels from its arguments alone may keep what it needs in its own state: it is
// asked for a long decode's labels on the decode's thread, one group after another.
TEST(DecodedItems, APluginThatSaysNothingLabelsInOrderOnTheDecodesThread) {
    constexpr uint32_t kItems = 100'000;
    std::vector<int64_t> positions(kItems);
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<uint32_t> codes(kItems);
    std::iota(codes.begin(), codes.end(), 0);
    DecodedItems items;
    items.Assign(positions, codes);
    _PLUGINCFG context{};
    // Even when its owner lends it threads.
    const DecodeWorkers lent{4,
                             [](size_t count, const std::function<void(size_t)>& piece, const std::function<void()>&) {
                                 std::thread([&] {
                                     for (size_t index = 0; index < count; ++index)
                                         piece(index);
                                 }).join();
                             }};
    items.Summarise(kItems, {RecordLabel, &context}, &lent);
    EXPECT_EQ(g_calls.threads, std::set{std::this_thread::get_id()});
    EXPECT_EQ(g_calls.codes, codes);
}

}  // namespace
