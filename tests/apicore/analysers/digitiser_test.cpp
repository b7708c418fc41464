#include "apicore/analysers/common/digitiser.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/frames/frame_builder.h"

namespace {

// At 2.56 V a division an 8-bit code is 0.1 V from 0 V at code 128, and a 12-bit one 6.25 mV from 2048.
constexpr double kVoltsPerDiv = 2.56;
constexpr ev::Hysteresis kBand{.lowMv = 1000, .middleMv = 1650, .highMv = 2300};
constexpr int64_t kSamples = 4'000'000;

/// Codes of one line: noise that keeps crossing either side of the band, long spells of noise within it, which hide
/// the side that the line last reached from whole stretches of a search, and clean levels.
std::vector<int> LineCodes(unsigned seed, int bits, int64_t samples = kSamples) {
    std::mt19937 random(seed);
    // Wider codes are given scaled to 16 bits.
    const int scale = 1 << (bits - 8);
    const int upShift = bits > 8 ? 16 - bits : 0;
    const auto code = [&](double millivolts) {
        return static_cast<int>(128 * scale + millivolts * scale / 100) << upShift;
    };
    std::uniform_real_distribution<double> acrossBand(kBand.lowMv - 250, kBand.highMv + 250);
    std::uniform_real_distribution<double> withinBand(kBand.lowMv + 50, kBand.highMv - 50);
    std::vector<int> codes;
    while (std::ssize(codes) < kSamples) {
        const int64_t length = std::uniform_int_distribution<int64_t>(1, 300'000)(random);
        const int kind = static_cast<int>(random() % 4);
        for (int64_t i = 0; i < length; ++i) {
            switch (kind) {
            case 0: codes.push_back(code(acrossBand(random))); break;
            case 1: codes.push_back(code(withinBand(random))); break;
            case 2: codes.push_back(code(i / 97 % 2 == 0 ? 0 : 3300)); break;
            default: codes.push_back(code(i < length / 2 ? 3300 : withinBand(random))); break;
            }
        }
    }
    // A spell within the band longer than any stretch.
    std::fill_n(codes.begin() + kSamples / 3, 1'500'000, code(1650));
    codes.resize(static_cast<size_t>(samples));
    return codes;
}

/// The edges as the band defines them, sample by sample.
ev::LineEdges EdgesOneByOne(const ev::LineSamples& line) {
    ev::LineEdges edges{.startsHigh = line.MillivoltsAt(0) >= kBand.middleMv};
    bool high = edges.startsHigh;
    for (int64_t i = 0; i < line.Count(); ++i) {
        const double millivolts = line.MillivoltsAt(i);
        if (high ? millivolts <= kBand.lowMv : millivolts >= kBand.highMv) {
            high = !high;
            edges.samples.push_back(i);
        }
    }
    return edges;
}

struct Lines {
    WAVE_DATA frame;
    std::vector<ev::LineSamples> samples;
};

Lines MakeLines(int bits, int count, int64_t samples = kSamples) {
    FrameBuilder builder(samples, 500'000'000);
    builder.Bits(bits);
    for (int line = 0; line < count; ++line) {
        builder.Codes(line, LineCodes(static_cast<unsigned>(7 * line + bits), bits, samples), kVoltsPerDiv);
    }
    Lines lines{builder.Build(), {}};
    for (int line = 0; line < count; ++line) {
        lines.samples.emplace_back(lines.frame, line);
    }
    return lines;
}

// Each stretch of a line is searched from the side that the line last reached before it, on whichever thread: the
// joins give the edges of one pass, with bytes and with wider codes, however many threads cut the lines.
TEST(Digitiser, TheEdgesOfLinesSearchedInStretchesAreThoseOfOnePass) {
    for (const int bits : {8, 12}) {
        const Lines lines = MakeLines(bits, 3);
        std::vector<ev::LineEdges> expected;
        for (const ev::LineSamples& line : lines.samples) {
            expected.push_back(EdgesOneByOne(line));
            ASSERT_GT(expected.back().samples.size(), 20'000u);
            EXPECT_EQ(line.FindEdges(kBand).samples, expected.back().samples);
        }
        ev::DigitiserRoom room;
        std::vector<ev::LineEdges> found;
        for (const int threads : {0, 1, 3, 7}) {
            ev::WorkPool pool(threads);
            // The lists of the frame before are lent again, as in a run, longer or shorter than this frame's.
            if (found.size() >= 2) {
                found[0].samples.resize(2 * found[0].samples.size(), -1);
                found[1].samples.resize(found[1].samples.size() / 2);
            }
            found = ev::FindLineEdges(lines.samples, kBand, pool, room, std::move(found));
            ASSERT_EQ(found.size(), expected.size());
            for (size_t line = 0; line < expected.size(); ++line) {
                EXPECT_EQ(found[line].startsHigh, expected[line].startsHigh) << bits << " bits, line " << line;
                EXPECT_EQ(found[line].samples, expected[line].samples)
                    << bits << " bits, line " << line << ", " << threads << " threads";
            }
        }
    }
}

// The list that decoders read has the word of each line's side at its first sample and wherever a word changes, as one
// walk over the words of the samples finds them, however many threads build it.
TEST(Digitiser, TheChangeListHoldsTheWordsOfTheSamples) {
    const Lines lines = MakeLines(8, 3);
    const std::vector<int> channels = {5, 0, 9};
    std::vector<ev::LineEdges> edges;
    for (const ev::LineSamples& line : lines.samples) {
        edges.push_back(EdgesOneByOne(line));
    }
    std::vector<uint16_t> words(kSamples);
    for (size_t line = 0; line < edges.size(); ++line) {
        bool high = edges[line].startsHigh;
        size_t next = 0;
        for (int64_t i = 0; i < kSamples; ++i) {
            for (; next < edges[line].samples.size() && edges[line].samples[next] == i; ++next) {
                high = !high;
            }
            words[static_cast<size_t>(i)] |= static_cast<uint16_t>(high << channels[line]);
        }
    }
    constexpr int64_t kPsPerSample = 2000;
    ev::DigitiserRoom room;
    // A long frame's list is built in stretches, a short one's from flags by sample, which the room keeps cleared from
    // frame to frame: the short frame is built twice, after the long one.
    for (const int64_t samples : {kSamples, int64_t{200'000}, int64_t{200'000}}) {
        WFM_LIST expected;
        expected.AppendSamples(0, std::span(words).first(static_cast<size_t>(samples)), kPsPerSample);
        expected.Close(samples, kPsPerSample);
        for (const int threads : {0, 3, 7}) {
            ev::WorkPool pool(threads);
            const auto list = ev::BuildChangeList(edges, channels, samples, kPsPerSample, pool, room);
            ASSERT_EQ(list->Count(), expected.Count()) << samples << " samples, " << threads << " threads";
            for (size_t entry = 0; entry < expected.Count(); ++entry) {
                ASSERT_EQ(list->TimeAt(entry), expected.TimeAt(entry)) << samples << " samples, entry " << entry;
                ASSERT_EQ(list->WordAt(entry), expected.WordAt(entry)) << samples << " samples, entry " << entry;
            }
            EXPECT_EQ(list->LastTime(), static_cast<uint64_t>(samples * kPsPerSample));
        }
    }
}

// A long frame's change list found from its samples a stretch at a time, beside other work on the same threads, is the
// list of the edges of its lines, entry for entry, with bytes and with wider codes and however many threads share it;
// a short frame's, and a frame of a run whose room holds the lists of the one before, too.
TEST(Digitiser, TheChangeListFoundFromTheSamplesIsThatOfTheirEdges) {
    const std::vector<int> channels = {5, 0, 9};
    constexpr int64_t kPsPerSample = 2000;
    for (const int bits : {8, 12}) {
        for (const int64_t samples : {kSamples, int64_t{3'000'001}, int64_t{200'000}}) {
            const Lines lines = MakeLines(bits, 3, samples);
            std::vector<ev::LineEdges> edges;
            for (const ev::LineSamples& line : lines.samples) {
                edges.push_back(EdgesOneByOne(line));
            }
            ev::WorkPool alone(0);
            ev::DigitiserRoom expectedRoom;
            const auto expected = ev::BuildChangeList(edges, channels, samples, kPsPerSample, alone, expectedRoom);
            ASSERT_GT(expected->Count(), 1'000u);
            ev::DigitiserRoom room;
            for (const int threads : {0, 3, 7, 7}) {
                SCOPED_TRACE(testing::Message()
                             << bits << " bits, " << samples << " samples, " << threads << " threads");
                ev::WorkPool pool(threads);
                std::vector<int> ran(5, 0);
                const auto list = ev::ChangeListOfSamples(lines.samples, kBand, channels, kPsPerSample, pool, room,
                                                          ran.size(), [&](size_t piece) { ++ran[piece]; });
                EXPECT_EQ(ran, std::vector<int>(5, 1));
                ASSERT_EQ(list->Count(), expected->Count());
                for (size_t entry = 0; entry < expected->Count(); ++entry) {
                    ASSERT_EQ(list->TimeAt(entry), expected->TimeAt(entry)) << "entry " << entry;
                    ASSERT_EQ(list->WordAt(entry), expected->WordAt(entry)) << "entry " << entry;
                }
                EXPECT_EQ(list->LastTime(), expected->LastTime());
            }
        }
    }
}

// Two lines probed at one input turn its bit back at a sample where both have an edge, which is still an entry; the
// threads give the same list as the caller alone.
TEST(Digitiser, LinesAtOneInputGiveTheSameListOnThreads) {
    const std::vector<ev::LineEdges> edges = {{.startsHigh = true, .samples = {0, 10, 200'000, 700'000, 700'001}},
                                              {.startsHigh = false, .samples = {10, 300'000, 700'000}}};
    constexpr int64_t kLongFrame = 2'000'000;
    std::vector<ev::EdgeSample> many;
    for (int64_t sample = 5; sample < kLongFrame; sample += 7) {
        many.push_back(sample);
    }
    std::vector<ev::LineEdges> busy = edges;
    busy.push_back({.samples = many});
    const std::vector<int> channels = {3, 3, 1};
    ev::DigitiserRoom room;
    ev::WorkPool alone(0);
    ev::WorkPool threads(5);
    const auto one = ev::BuildChangeList(busy, channels, kLongFrame, 4000, alone, room);
    const auto several = ev::BuildChangeList(busy, channels, kLongFrame, 4000, threads, room);
    ASSERT_EQ(one->Count(), several->Count());
    for (size_t entry = 0; entry < one->Count(); ++entry) {
        ASSERT_EQ(one->TimeAt(entry), several->TimeAt(entry)) << entry;
        ASSERT_EQ(one->WordAt(entry), several->WordAt(entry)) << entry;
    }
    // At sample 10 both lines turn bit 3: the word is as before, and there is still an entry, in a long frame as in a
    // short one.
    const auto shortFrame = ev::BuildChangeList(busy, channels, 1000, 4000, alone, room);
    for (const WFM_LIST* list : {one.get(), shortFrame.get()}) {
        const size_t at10 = list->IndexAt(10 * 4000);
        EXPECT_EQ(list->TimeAt(at10), 10u * 4000);
        EXPECT_EQ(list->WordAt(at10) & 8, list->WordAt(at10 - 1) & 8);
        EXPECT_EQ(list->WordAt(at10 - 1), one->WordAt(at10 - 1));
    }
}

// A long frame of two lines, the most that buses have, has an entry at its first sample and at each sample at which
// either line has an edge, with each line's bit turned by its edges: where a line has none, where both have one at
// once, at the first and last samples, at one input, and in stretches where neither has any.
TEST(Digitiser, AChangeListOfTwoLinesHasAnEntryAtEachEdge) {
    constexpr int64_t kFrame = 1'200'001;
    constexpr int64_t kPsPerSample = 4000;
    const auto every = [](int64_t from, int64_t step, int64_t end) {
        std::vector<ev::EdgeSample> samples;
        for (int64_t sample = from; sample < end; sample += step) {
            samples.push_back(static_cast<ev::EdgeSample>(sample));
        }
        return samples;
    };
    const struct {
        const char* name;
        std::vector<ev::LineEdges> edges;
        std::vector<int> channels;
    } cases[] = {
        {"a line without edges", {{.samples = every(1, 3, kFrame)}, {.startsHigh = true}}, {2, 7}},
        {"edges at once, at the ends",
         {{.startsHigh = true, .samples = every(0, 5, kFrame)},
          {.samples =
               [&] {
                   std::vector<ev::EdgeSample> samples = every(0, 10, kFrame - 2);
                   samples.push_back(kFrame - 1);
                   return samples;
               }()}},
         {0, 1}},
        {"no edges", {{}, {.startsHigh = true}}, {4, 5}},
        {"one input", {{.samples = every(2, 4, kFrame)}, {.samples = every(3, 6, kFrame)}}, {3, 3}},
        {"stretches without edges", {{.samples = every(1, 2, 400'000)}, {.samples = {kFrame - 1}}}, {9, 0}},
    };
    for (const auto& each : cases) {
        WFM_LIST expected;
        uint16_t word = 0;
        for (size_t line = 0; line < 2; ++line) {
            word |= static_cast<uint16_t>(each.edges[line].startsHigh << each.channels[line]);
        }
        size_t next[2] = {0, 0};
        for (int64_t sample = 0; sample < kFrame; ++sample) {
            bool edge = sample == 0;
            for (size_t line = 0; line < 2; ++line) {
                const std::vector<ev::EdgeSample>& samples = each.edges[line].samples;
                if (next[line] < samples.size() && samples[next[line]] == sample) {
                    word ^= static_cast<uint16_t>(1 << each.channels[line]);
                    ++next[line];
                    edge = true;
                }
            }
            if (edge) {
                expected.Append(static_cast<uint64_t>(sample * kPsPerSample), word);
            }
        }
        expected.Close(kFrame, kPsPerSample);
        ev::DigitiserRoom room;
        for (const int threads : {0, 5}) {
            SCOPED_TRACE(testing::Message() << each.name << ", " << threads << " threads");
            ev::WorkPool pool(threads);
            const auto list = ev::BuildChangeList(each.edges, each.channels, kFrame, kPsPerSample, pool, room);
            ASSERT_EQ(list->Count(), expected.Count());
            for (size_t entry = 0; entry < expected.Count(); ++entry) {
                ASSERT_EQ(list->TimeAt(entry), expected.TimeAt(entry)) << "entry " << entry;
                ASSERT_EQ(list->WordAt(entry), expected.WordAt(entry)) << "entry " << entry;
            }
        }
    }
}

// A long frame's list, whose blocks the pool's threads make, holds every entry in its place: here an entry at every
// sample, with the words of a line that turns at each sample and one that turns at every third.
TEST(Digitiser, AListWhoseBlocksThePoolMakesHoldsEveryEntry) {
    constexpr int64_t kFrame = 7'000'001;
    constexpr int64_t kPsPerSample = 4000;
    std::vector<ev::LineEdges> edges(2);
    for (int64_t sample = 1; sample < kFrame; ++sample) {
        edges[0].samples.push_back(static_cast<ev::EdgeSample>(sample));
        if (sample % 3 == 2) {
            edges[1].samples.push_back(static_cast<ev::EdgeSample>(sample));
        }
    }
    const std::vector<int> channels = {0, 1};
    ev::DigitiserRoom room;
    ev::WorkPool pool(5);
    const auto list = ev::BuildChangeList(edges, channels, kFrame, kPsPerSample, pool, room);
    ASSERT_EQ(list->Count(), static_cast<size_t>(kFrame) + 1);
    for (int64_t sample = 0; sample < kFrame; ++sample) {
        const auto entry = static_cast<size_t>(sample);
        const int turnsOfSecond = sample < 2 ? 0 : static_cast<int>((sample - 2) / 3 + 1);
        const auto word = static_cast<uint16_t>((sample % 2) | (turnsOfSecond % 2) << 1);
        ASSERT_EQ(list->TimeAt(entry), static_cast<uint64_t>(sample * kPsPerSample)) << "entry " << entry;
        ASSERT_EQ(list->WordAt(entry), word) << "entry " << entry;
    }
    EXPECT_EQ(list->TimeAt(static_cast<size_t>(kFrame)), static_cast<uint64_t>(kFrame * kPsPerSample));
}

// A list of more entries than a block of the list holds is written across the blocks' bounds by each thread, entry for
// entry the list that one walk over the words of the samples finds.
TEST(Digitiser, AChangeListOfManyBlocksIsTheWalkOfItsWords) {
    constexpr int64_t kFrame = 3'000'001;
    constexpr int64_t kPsPerSample = 4000;
    std::vector<ev::LineEdges> edges(2);
    edges[1].startsHigh = true;
    for (int64_t sample = 1; sample < kFrame; ++sample) {
        for (size_t line = 0; line < edges.size(); ++line) {
            if (sample % static_cast<int64_t>(line + 2) == 0) {
                edges[line].samples.push_back(sample);
            }
        }
    }
    const std::vector<int> channels = {2, 7};
    std::vector<uint16_t> words(static_cast<size_t>(kFrame));
    uint16_t word = 1 << 7;
    size_t next[2] = {0, 0};
    for (int64_t sample = 0; sample < kFrame; ++sample) {
        for (size_t line = 0; line < edges.size(); ++line) {
            if (next[line] < edges[line].samples.size() && edges[line].samples[next[line]] == sample) {
                word ^= static_cast<uint16_t>(1 << channels[line]);
                ++next[line];
            }
        }
        words[static_cast<size_t>(sample)] = word;
    }
    WFM_LIST expected;
    expected.AppendSamples(0, words, kPsPerSample);
    expected.Close(kFrame, kPsPerSample);
    ASSERT_GT(expected.Count(), 3 * (size_t{1} << 20) / 2);
    ev::DigitiserRoom room;
    for (const int threads : {0, 5}) {
        ev::WorkPool pool(threads);
        const auto list = ev::BuildChangeList(edges, channels, kFrame, kPsPerSample, pool, room);
        ASSERT_EQ(list->Count(), expected.Count()) << threads << " threads";
        for (size_t entry = 0; entry < expected.Count(); ++entry) {
            ASSERT_EQ(list->TimeAt(entry), expected.TimeAt(entry)) << threads << " threads, entry " << entry;
            ASSERT_EQ(list->WordAt(entry), expected.WordAt(entry)) << threads << " threads, entry " << entry;
        }
        EXPECT_EQ(list->LastTime(), expected.LastTime());
    }
}

// A line is taken only while an edge's place can name each of its samples: one sample more and the line has none, as
// a frame without it, whose edges are then none either.
TEST(Digitiser, ALineLongerThanItsEdgesCanCountHasNoSamples) {
    constexpr int64_t kShort = 300'000;
    const Lines lines = MakeLines(8, 1, kShort);
    const ev::LineSamples atTheBound(lines.frame, 0, kShort);
    const ev::LineSamples past(lines.frame, 0, kShort - 1);
    ASSERT_EQ(atTheBound.Count(), kShort);
    EXPECT_EQ(atTheBound.FindEdges(kBand).samples, EdgesOneByOne(lines.samples.front()).samples);
    EXPECT_EQ(past.Count(), 0);
    EXPECT_TRUE(past.FindEdges(kBand).samples.empty());
    EXPECT_EQ(ev::LineSamples(lines.frame, 0, INT64_MAX).Count(), kShort);
}

// The places of a line's last samples, near the most that an edge counts, are timed in 64 bits: a place times the
// picoseconds of a sample is far more than 32 bits hold. The list ends at the line's end.
TEST(Digitiser, TheLastPlacesOfTheLongestLineKeepTheirTimes) {
    constexpr int64_t kLongest = ev::LineSamples::kMostSamples;
    constexpr int64_t kPsPerSample = 4000;
    const std::vector<ev::LineEdges> edges = {{.startsHigh = false, .samples = {1, 2'000'000'000, kLongest - 2}},
                                              {.startsHigh = true, .samples = {1'073'741'824, kLongest - 1}}};
    const std::vector<int> channels = {0, 2};
    ev::DigitiserRoom room;
    ev::WorkPool pool(3);
    const auto list = ev::BuildChangeList(edges, channels, kLongest, kPsPerSample, pool, room);
    const std::vector<std::pair<int64_t, uint16_t>> expected = {
        {0, 4}, {1, 5}, {1'073'741'824, 1}, {2'000'000'000, 0}, {kLongest - 2, 1}, {kLongest - 1, 5}, {kLongest, 5}};
    ASSERT_EQ(list->Count(), expected.size());
    for (size_t entry = 0; entry < expected.size(); ++entry) {
        EXPECT_EQ(list->TimeAt(entry), static_cast<uint64_t>(expected[entry].first * kPsPerSample)) << entry;
        EXPECT_EQ(list->WordAt(entry), expected[entry].second) << entry;
    }
}

}  // namespace
