#include "common/decode/wfm_list.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(ChunkedList, RunsCrossChunksWithoutMovingEarlierElements) {
    constexpr size_t kHead = oVListRAM<uint64_t>::kChunkSize - 3;
    oVListRAM<uint64_t> list;
    for (size_t i = 0; i < kHead; ++i)
        list.Append(i);
    const uint64_t* first = &list.At(0);
    std::vector<uint64_t> run(10);
    std::iota(run.begin(), run.end(), kHead);
    list.AppendArray(run);

    ASSERT_EQ(list.Count(), kHead + 10);
    for (size_t i = kHead - 1; i < list.Count(); ++i)
        EXPECT_EQ(list.At(i), i);
    EXPECT_EQ(&list.At(0), first);

    list.Clear();
    list.Append(7);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.At(0), 7u);
}

TEST(ChunkedList, SearchesBothWays) {
    oVListRAM<uint8_t> list;
    EXPECT_EQ(list.LastIndexOf(1), -1);
    list.AppendArray(std::vector<uint8_t>{1, 2, 1, 3});
    EXPECT_EQ(list.IndexOf(1, 1), 2);
    EXPECT_EQ(list.IndexOf(2, 2), -1);
    EXPECT_EQ(list.LastIndexOf(1), 2);
    EXPECT_EQ(list.LastIndexOf(1, 1), 0);

    std::atomic<bool> abort = true;
    list.SetAbortFlag(&abort);
    EXPECT_EQ(list.IndexOf(3), -1);
    abort = false;
    EXPECT_EQ(list.IndexOf(3), 3);
}

// A builder fills grown entries a block at a time, from any index on, and the list then reads as if they had been
// appended, across the end of a block of its lists.
TEST(WaveList, GrownEntriesAreFilledThroughTheirRoom) {
    constexpr size_t kBlock = oVListRAM<uint64_t>::kChunkSize;
    WFM_LIST list;
    list.Append(0, 0);
    const size_t grown = kBlock + 5;
    list.Grow(grown, 10 * grown);
    EXPECT_EQ(list.Count(), grown + 1);
    EXPECT_EQ(list.LastTime(), 10 * grown);
    for (const size_t first : {size_t{1}, kBlock - 2}) {
        const size_t end = first == 1 ? kBlock - 2 : grown + 1;
        for (size_t index = first; index < end;) {
            const WFM_LIST::EntryRoom room = list.Room(index, end - index);
            ASSERT_EQ(room.timesPs.size(), room.words.size());
            ASSERT_GT(room.timesPs.size(), 0u);
            for (size_t i = 0; i < room.timesPs.size(); ++i) {
                room.timesPs[i] = 10 * (index + i);
                room.words[i] = uint16_t(index + i);
            }
            index += room.timesPs.size();
        }
    }
    EXPECT_EQ(list.Room(kBlock - 2, 100).timesPs.size(), 2u);
    for (const size_t index : {size_t{1}, kBlock - 1, kBlock, grown}) {
        EXPECT_EQ(list.TimeAt(index), 10 * index);
        EXPECT_EQ(list.WordAt(index), uint16_t(index));
    }
    EXPECT_EQ(list.IndexAt(10 * kBlock + 3), kBlock);
    list.Append(10 * grown, 1);
    EXPECT_EQ(list.Count(), grown + 1);
    list.Close(grown + 2, 10);
    EXPECT_EQ(list.Count(), grown + 2);
    EXPECT_EQ(list.WordAt(grown + 1), uint16_t(grown));
}

// Blocks made by the builder's threads, in any order, are those that the list would make itself: each new block once,
// none of those that it holds, whatever is written in them.
TEST(WaveList, GrownBlocksMadeElsewhereAreEachMadeOnceAndKeepWhatCameBefore) {
    constexpr size_t kBlock = oVListRAM<uint64_t>::kChunkSize;
    WFM_LIST list;
    std::vector<size_t> asked;
    const auto backwards = [&](size_t blocks, const auto& make) {
        asked.push_back(blocks);
        for (size_t block = blocks; block-- > 0;)
            make(block);
    };
    const auto fill = [&](size_t from, size_t end) {
        for (size_t index = from; index < end;) {
            const WFM_LIST::EntryRoom room = list.Room(index, end - index);
            for (size_t i = 0; i < room.timesPs.size(); ++i) {
                room.timesPs[i] = 10 * (index + i);
                room.words[i] = uint16_t(index + i);
            }
            index += room.timesPs.size();
        }
    };
    // Cases: grown from nothing to just short of a block's end, within the block it ends in, to the block's end
    // exactly, and then across two blocks more.
    const struct {
        size_t end;
        size_t newBlocks;
    } cases[] = {{kBlock - 1, 1}, {kBlock - 1, 0}, {kBlock, 0}, {3 * kBlock + 1, 3}};
    for (const auto& grow : cases) {
        const size_t from = list.Count();
        asked.clear();
        list.Grow(grow.end - from, 10 * (grow.end - 1), backwards);
        ASSERT_EQ(list.Count(), grow.end);
        // Asked once for the times and once for the words.
        EXPECT_EQ(asked, (std::vector<size_t>(from == grow.end ? 0 : 2, grow.newBlocks))) << grow.end;
        fill(from, grow.end);
        for (const size_t index : {size_t{0}, from > 0 ? from - 1 : 0, kBlock - 1, grow.end - 1}) {
            if (index < grow.end) {
                EXPECT_EQ(list.TimeAt(index), 10 * index) << grow.end << ", entry " << index;
                EXPECT_EQ(list.WordAt(index), uint16_t(index)) << grow.end << ", entry " << index;
            }
        }
    }
    EXPECT_EQ(list.LastTime(), 10 * 3 * kBlock);
}

TEST(WaveList, KeepsOnlyIncreasingTimesAndPadsShortEntries) {
    WFM_LIST list;
    list.Append(5, 0x0101);
    list.Append(5, 0x0202);
    list.Append(4, 0x0303);
    list.Append(7, std::vector<uint8_t>{0xAB});
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.WordAt(0), 0x0101);
    EXPECT_EQ(list.WordAt(1), 0x00AB);
    EXPECT_EQ(list.IndexAt(0), 0u);
    EXPECT_EQ(list.IndexAt(6), 0u);
    EXPECT_EQ(list.IndexAt(7), 1u);

    list.ResetLists();
    list.Append(0, 1);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(WaveList, SamplePeriodIsTruncatedAndNeverZero) {
    EXPECT_EQ(PicosecondsPerSample(500'000'000), 2000);
    EXPECT_EQ(PicosecondsPerSample(600'000'000), 1666);
    EXPECT_EQ(PicosecondsPerSample(2'000'000'000'000), 1);
    EXPECT_EQ(PicosecondsPerSample(0), 1);
}

}  // namespace

// A reader that is done with the entries before an index lets go of the blocks that hold only those: the rest reads as
// before, and a search for a time finds nothing before the first entry held.
TEST(WaveList, EntriesLetGoOfGoABlockAtATime) {
    constexpr size_t kBlock = WFM_LIST::kEntriesABlock;
    WFM_LIST list;
    for (size_t entry = 0; entry < 3 * kBlock + 10; ++entry)
        list.Append(10 * entry, uint16_t(entry));
    struct Case {
        size_t before;
        size_t firstKept;
    };
    for (const Case& test : {Case{kBlock - 1, 0}, Case{kBlock, kBlock}, Case{2 * kBlock + 9, 2 * kBlock},
                             Case{kBlock + 1, 2 * kBlock}, Case{3 * kBlock + 9, 3 * kBlock}}) {
        list.LetGoBefore(test.before);
        ASSERT_EQ(list.FirstKept(), test.firstKept) << test.before;
        EXPECT_EQ(list.Count(), 3 * kBlock + 10);
        EXPECT_EQ(list.LastTime(), 10 * (3 * kBlock + 9));
        for (const size_t index : {test.firstKept, test.firstKept + 1, 3 * kBlock + 9}) {
            EXPECT_EQ(list.TimeAt(index), 10 * index);
            EXPECT_EQ(list.WordAt(index), uint16_t(index));
            EXPECT_EQ(list.IndexAt(10 * index + 5), index);
        }
        EXPECT_EQ(list.IndexAt(0), test.firstKept);
    }
}
