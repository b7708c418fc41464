#include "analysis/decode/running_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>
#include <tuple>
#include <utility>

#include "analysis/decode/report_transport.h"
#include "common/decode/plugin_interface.h"
#include "common/decode/wfm_list.h"
#include "tests/support/test_files.h"

namespace {

struct Case {
    int64_t psPerSample;
    std::vector<uint64_t> timesPs;  ///< after the entry at 0
};

/// A wave whose first entry, at 0, holds 0, and whose later ones hold their place in the list from 1.
WFM_LIST WaveAt(const std::vector<uint64_t>& timesPs) {
    WFM_LIST wave;
    wave.Append(0, 0);
    for (size_t entry = 0; entry < timesPs.size(); ++entry) {
        wave.Append(timesPs[entry], uint16_t(entry + 1));
    }
    return wave;
}

/// A plug-in that asks for each change in turn learns the sample of the next one: the whole samples in its time.
TEST(RunningDecode, EachChangeIsAtTheWholeSamplesOfItsTime) {
    // Times just below, at and above a multiple of the period, each in a later sample than the one before, up to far
    // beyond any frame.
    const Case cases[] = {
        {2000, {2000, 5999, 6001, 4'000'000'000'000}},
        {3333, {3333, 9998, 9999, 3333ull * 1'000'000'007 - 1, 3333ull * 1'000'000'007}},
        {1, {1, 2, (uint64_t{1} << 52) - 1, uint64_t{1} << 52, (uint64_t{1} << 53) + 1}},
        {7, {(uint64_t{1} << 52) + 4, (uint64_t{1} << 52) + 5, uint64_t{7} << 55}},
        {3, {uint64_t{1} << 62, (uint64_t{1} << 63) - 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.psPerSample);
        const WFM_LIST wave = WaveAt(test.timesPs);
        ReportTransport transport(ScratchPath("Temp"));
        const RunningDecode turn(wave, test.psPerSample, transport);
        uint8_t sample[kOvSampleBytes];
        int64_t position = 0;
        for (size_t entry = 0; entry < test.timesPs.size(); ++entry) {
            const int64_t next = RunningDecode::SampleAccess(position, sample);
            ASSERT_EQ(next, int64_t(test.timesPs[entry] / uint64_t(test.psPerSample))) << entry;
            position = next;
        }
        EXPECT_EQ(RunningDecode::SampleAccess(position, sample), -1);
        EXPECT_EQ(sample[0], test.timesPs.size());
    }
}

/// Entries whose times are not whole samples can share one: a walk that asks for each position that it is given gets
/// the last entry of each sample, and the sample of the entry after it.
TEST(RunningDecode, AWalkGetsTheLastOfTheEntriesThatShareASample) {
    const WFM_LIST wave = WaveAt({1000, 1500, 1999, 2000, 4500, 4600, 9000});
    ReportTransport transport(ScratchPath("Temp"));
    const RunningDecode turn(wave, 1000, transport);
    std::vector<int64_t> next;
    std::vector<uint8_t> records;
    uint8_t sample[kOvSampleBytes];
    for (int64_t position = 0; position >= 0 && next.size() < 10;) {
        position = RunningDecode::SampleAccess(position, sample);
        next.push_back(position);
        records.push_back(sample[0]);
    }
    EXPECT_EQ(next, (std::vector<int64_t>{1, 2, 4, 9, -1}));
    EXPECT_EQ(records, (std::vector<uint8_t>{0, 3, 4, 6, 7}));
}

/// Positions are signed: a change whose position the plug-in cannot be told ends the list for it, and the span of the
/// last position that it can name reaches to the largest time.
TEST(RunningDecode, ChangesNearTheLargestTimeStayWithinReach) {
    struct Walk {
        int64_t psPerSample;
        std::vector<uint64_t> timesPs;      ///< after the entry at 0
        std::vector<int64_t> expectedNext;  ///< for the entry at 0 and each one reached after it
        std::vector<uint16_t> expectedRecords;
    };
    constexpr uint64_t kHalf = uint64_t{1} << 63;
    const Walk walks[] = {
        {1, {5, kHalf - 1, kHalf, UINT64_MAX}, {5, int64_t(kHalf - 1), -1}, {0, 1, 2}},
        {3, {UINT64_MAX}, {int64_t(UINT64_MAX / 3), -1}, {0, 1}},
        {2, {UINT64_MAX - 1, UINT64_MAX}, {int64_t(kHalf - 1), -1}, {0, 2}},
    };
    for (const Walk& test : walks) {
        SCOPED_TRACE(test.psPerSample);
        const WFM_LIST wave = WaveAt(test.timesPs);
        ReportTransport transport(ScratchPath("Temp"));
        const RunningDecode turn(wave, test.psPerSample, transport);
        uint8_t sample[kOvSampleBytes];
        int64_t position = 0;
        std::vector<int64_t> next;
        std::vector<uint16_t> records;
        while (position >= 0 && next.size() < test.expectedNext.size() + 1) {
            position = RunningDecode::SampleAccess(position, sample);
            next.push_back(position);
            records.push_back(uint16_t(sample[0] | sample[1] << 8));
        }
        EXPECT_EQ(next, test.expectedNext);
        EXPECT_EQ(records, test.expectedRecords);
    }
}

/// A plug-in may ask for any sample, in any order: it gets the entry in force there, the last one that begins within
/// or before the sample, else the first, and the sample of the entry after that.
TEST(RunningDecode, AnySampleInAnyOrderGivesTheEntryInForceAndTheNextOnesSample) {
    // Entries at 5000, 9000 and 20000 ps, 2000 ps a sample: samples 2, 4 and 10.
    WFM_LIST wave;
    wave.Append(5000, 1);
    wave.Append(9000, 2);
    wave.Append(20000, 3);
    struct Ask {
        int64_t position;
        uint8_t word;
        int64_t next;
    };
    const Ask asks[] = {
        {0, 1, 4},    // before the first entry
        {2, 1, 4},    // the first entry's sample
        {3, 1, 4},    // between entries
        {4, 2, 10},   // in order
        {4, 2, 10},   // again
        {1, 1, 4},    // back
        {9, 2, 10},   // ahead
        {7, 2, 10},   // back again
        {11, 0, -1},  // beyond the last entry
        {-1, 0, -1},  // before the first sample
        {2, 1, 4},    // from the start again
    };
    ReportTransport transport(ScratchPath("Temp"));
    const RunningDecode turn(wave, 2000, transport);
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.position);
        uint8_t sample[kOvSampleBytes];
        std::fill(std::begin(sample), std::end(sample), 0xEE);
        EXPECT_EQ(RunningDecode::SampleAccess(ask.position, sample), ask.next);
        EXPECT_EQ(sample[0], ask.word);
        EXPECT_TRUE(std::all_of(sample + 1, std::end(sample), [](uint8_t byte) { return byte == 0; }));
    }
}

}  // namespace

/// A plug-in that reads in order gets the same answers from a wave that the decode lets go of as it reads, a block of
/// entries at a time, as from one kept whole; what lies behind it goes, and a position there is answered with nothing.
TEST(RunningDecode, AWaveLetGoOfAsItIsReadGivesTheSameChanges) {
    constexpr size_t kBlock = WFM_LIST::kEntriesABlock;
    // Entries of three samples each, some sharing a sample with the one after, across three block ends.
    const auto build = [] {
        WFM_LIST wave;
        for (uint64_t entry = 0; entry < 3 * kBlock + 77; ++entry) {
            wave.Append(entry * 3000 + (entry % 5 == 0 ? 1500 : 0), uint16_t(entry * 7 + (entry >> 16)));
        }
        wave.Close(int64_t(3 * kBlock + 80) * 3, 1000);
        return wave;
    };
    const WFM_LIST whole = build();
    WFM_LIST letGo = build();
    ReportTransport transport(ScratchPath("Temp"));
    const auto walk = [&](const WFM_LIST& wave, WFM_LIST* readOnce, std::vector<int64_t>& next,
                          std::vector<uint16_t>& words) {
        const RunningDecode turn(wave, 1000, transport, readOnce);
        uint8_t sample[kOvSampleBytes];
        for (int64_t position = 0; position >= 0;) {
            position = RunningDecode::SampleAccess(position, sample);
            next.push_back(position);
            words.push_back(uint16_t(sample[0] | sample[1] << 8));
            // Now and then a position within the span of the last answer, as a reader that skips a sample asks.
            if (position > 0 && position % 1001 == 0) {
                position += 1;
            }
        }
        if (readOnce != nullptr) {
            EXPECT_EQ(wave.FirstKept(), 3 * kBlock);
            // Behind the reader: nothing; where it stands: the entry in force.
            EXPECT_EQ(RunningDecode::SampleAccess(3, sample), -1);
            EXPECT_EQ(sample[0] | sample[1], 0);
            EXPECT_EQ(RunningDecode::SampleAccess(int64_t(3 * kBlock + 3) * 3, sample), int64_t(3 * kBlock + 4) * 3);
            EXPECT_EQ(uint16_t(sample[0] | sample[1] << 8), whole.WordAt(3 * kBlock + 3));
        }
    };
    std::vector<int64_t> nextWhole, nextLetGo;
    std::vector<uint16_t> wordsWhole, wordsLetGo;
    walk(whole, nullptr, nextWhole, wordsWhole);
    walk(letGo, &letGo, nextLetGo, wordsLetGo);
    EXPECT_EQ(whole.FirstKept(), 0u);
    EXPECT_GT(nextWhole.size(), 3 * kBlock);
    EXPECT_EQ(nextLetGo, nextWhole);
    EXPECT_EQ(wordsLetGo, wordsWhole);
}

/// A plug-in that reads in parts on threads of its own, each part in order from where it begins up to where the next
/// one begins, gets on each the answers of one reading of the whole wave; the list goes as every reading passes it, and
/// only where none can ask again: a part that begins at a block's or a piece's end, a part in which nothing changes,
/// parts of every size. Without letting go, nothing goes.
TEST(RunningDecode, PartsReadOnThreadsAtOnceGetTheAnswersOfOneReading) {
    constexpr size_t kBlock = WFM_LIST::kEntriesABlock;
    constexpr uint64_t kEntries = 3 * kBlock + 77;
    // Entries of three samples each, some sharing a sample with the one after; a long span without any after entry
    // 1000.
    const auto timeOf = [](uint64_t entry) {
        return entry * 3000 + (entry % 5 == 0 ? 1500 : 0) + (entry > 1000 ? 600'000 : 0);
    };
    const auto build = [&] {
        WFM_LIST wave;
        for (uint64_t entry = 0; entry < kEntries; ++entry) {
            wave.Append(timeOf(entry), uint16_t(entry * 7 + (entry >> 16)));
        }
        wave.Close(int64_t(timeOf(kEntries + 3) / 1000), 1000);
        return wave;
    };
    const auto at = [&](uint64_t entry) { return int64_t(timeOf(entry) / 1000); };
    const WFM_LIST whole = build();
    ReportTransport transport(ScratchPath("Temp"));
    // Each position asked for, with the answer: the next position and the word.
    using Answers = std::vector<std::tuple<int64_t, int64_t, uint16_t>>;
    // Every part asks for its first position before any asks for a second.
    const auto readPart = [](int64_t from, int64_t until, std::latch* begun = nullptr) {
        Answers answers;
        uint8_t sample[kOvSampleBytes];
        for (int64_t position = from; position >= 0 && position <= until;) {
            const int64_t next = RunningDecode::SampleAccess(position, sample);
            answers.emplace_back(position, next, uint16_t(sample[0] | sample[1] << 8));
            position = next;
            if (std::latch* first = std::exchange(begun, nullptr)) {
                first->arrive_and_wait();
            }
        }
        if (begun != nullptr) {
            begun->arrive_and_wait();
        }
        RunningDecode::SampleAccess(-1, sample);
        return answers;
    };
    Answers oneReading;
    {
        const RunningDecode turn(whole, 1000, transport);
        oneReading = readPart(0, INT64_MAX);
    }
    ASSERT_GT(oneReading.size(), 3 * kBlock);
    const int64_t last = std::get<0>(oneReading.back());
    const std::vector<std::pair<const char*, std::vector<int64_t>>> cases = {
        {"even", {last / 4, last / 2, last / 4 * 3}},
        {"at block ends", {at(kBlock - 1), at(kBlock), at(2 * kBlock) + 1}},
        {"at piece ends", {at(16384), at(32768) - 1, at(kBlock + 16384 * 3)}},
        {"nothing changes within", {at(1000) + 10, at(1000) + 20, at(1000) + 30, last / 2}},
        {"many small", {at(100), at(200), at(300), at(400), at(500), at(kBlock + 2), at(kBlock + 3), at(kBlock + 4)}},
        {"one", {}}};
    for (const bool letGo : {true, false}) {
        for (const auto& [name, starts] : cases) {
            SCOPED_TRACE(testing::Message() << name << (letGo ? ", let go" : ""));
            WFM_LIST wave = build();
            std::vector<Answers> parts(starts.size() + 1);
            {
                const RunningDecode turn(wave, 1000, transport, letGo ? &wave : nullptr, true);
                std::vector<std::thread> threads;
                std::latch begun(ptrdiff_t(parts.size()));
                for (size_t part = 0; part < parts.size(); ++part) {
                    const int64_t from = part == 0 ? 0 : starts[part - 1];
                    const int64_t until = part < starts.size() ? starts[part] : INT64_MAX;
                    threads.emplace_back([&, part, from, until] { parts[part] = readPart(from, until, &begun); });
                }
                for (std::thread& thread : threads) {
                    thread.join();
                }
                // All is passed: what the list held is gone but its last entries, and a position there is answered
                // with nothing.
                std::thread([&] {
                    uint8_t sample[kOvSampleBytes];
                    for (const uint64_t entry : {uint64_t{2}, kBlock + 5, 2 * kBlock + 100, kEntries - 3}) {
                        const bool gone = letGo && entry < kEntries - 3;
                        EXPECT_EQ(RunningDecode::SampleAccess(at(entry), sample), gone ? -1 : at(entry + 1)) << entry;
                        EXPECT_EQ(sample[0] | sample[1] << 8, gone ? 0 : whole.WordAt(entry)) << entry;
                        RunningDecode::SampleAccess(-1, sample);
                    }
                }).join();
            }
            EXPECT_EQ(wave.Count(), whole.Count());
            for (size_t part = 0; part < parts.size(); ++part) {
                for (const auto& [position, next, word] : parts[part]) {
                    // The answer of one reading for the same position: the last one asked at or before it.
                    const auto answer = std::ranges::upper_bound(oneReading, position, {},
                                                                 [](const auto& each) { return std::get<0>(each); });
                    ASSERT_NE(answer, oneReading.begin());
                    const auto& [asked, wholeNext, wholeWord] = *std::prev(answer);
                    ASSERT_EQ(word, wholeWord) << "part " << part << " at " << position << ", asked " << asked;
                    ASSERT_EQ(next, wholeNext) << "part " << part << " at " << position << ", asked " << asked;
                }
            }
        }
    }
}
