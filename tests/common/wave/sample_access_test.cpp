#include <gtest/gtest.h>

#include <numeric>

#include "common/wave/fold_cache.h"
#include "common/wave/wave_factory.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kRate = 250'000'000;

/// Differs from sample to sample and channel to channel, and seldom comes near the ends of the code range.
int Scrambled(int channel, int64_t index, int adcBits) {
    const double noise = sig::Noise(1, channel + 1)(static_cast<double>(index));
    const int code = static_cast<int>((std::pow(noise, 1001) * 0.49 + noise * 0.005 + 0.5) * (1 << adcBits));
    return adcBits == 12 ? code << 4 : code;
}

QList<int> Repeated(int count, int value) {
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

/// A frame of `units` units of four channels whose buffers hold the bytes 0, 1, 2, ... (unit 1 from 100 on).
WAVE_DATA UnitsOfBytes(int units, int64_t recordLength, int64_t rate, int64_t logicRate, bool roll = false,
                       int length = 64) {
    WAVE_DATA frame;
    frame.flags = roll ? kFrameFlagRoll : 0;
    frame.recordLength = recordLength;
    frame.sampleRate = rate;
    frame.laSampleRate = logicRate;
    frame.channelsPerUnit = 4;
    for (int unit = 0; unit < units; ++unit) {
        std::vector<uint8_t> bytes(length);
        std::iota(bytes.begin(), bytes.end(), unit * 100);
        frame.sampleBuffers.append(SampleBuffer::CopyOf(bytes));
        frame.sampleBytes.append(length);
    }
    frame.chDataType = Repeated(units * 4, 0);
    return frame;
}

WAVE_DATA FrameOfBytes(int code, const QList<int>& channelsOn, int length = 64) {
    WAVE_DATA frame = UnitsOfBytes(1, 4, kRate, kRate, false, length);
    for (const int channel : channelsOn) {
        frame.chDataType[channel] = code;
    }
    return frame;
}

TEST(SampleAccess, ReadsTheBytesThatTheInstrumentFormatsName) {
    const struct {
        int code;
        QList<int> on;
        int channel;
        std::vector<int> expected;
    } cases[] = {
        {50, {2}, 2, {0, 1, 2, 3}},
        {51, {1, 3}, 3, {1, 3, 5, 7}},
        {52, {0, 2, 3}, 2, {2, 6, 10, 14}},
        {54, {0, 3}, 3, {0x0302, 0x0706, 0x0B0A, 0x0F0E}},
        {61, {0, 1}, 1, {1, 3, 9, 11}},
        {77, {0, 1, 2, 3}, 3, {0x0706, 0x1716, 0x2726, 0x3736}},
        {2, {0, 1, 2, 3}, 1, {0x1110, 0x1312, 0x1514, 0x1716}},
    };
    for (const auto& c : cases) {
        const WAVE_DATA frame = FrameOfBytes(c.code, c.on);
        std::vector<int> read(4);
        CreateWave(frame, c.channel)->Read(0, read);
        EXPECT_EQ(read, c.expected) << "code " << c.code;
    }
    const WAVE_DATA plain = FrameOfBytes(2, {0, 1, 2, 3}, 256);
    EXPECT_EQ(CreateWave(plain, 2)->GetSample(0), 0x8180 - 0x10000);
    EXPECT_EQ(CreateWave(FrameOfBytes(50, {0}), 0)->GetCount(), 4);
    const WAVE_DATA bytes = FrameOfBytes(50, {0});
    EXPECT_EQ(CreateWave(bytes, 0)->GetInvSample(0x20), 223);
}

TEST(SampleAccess, ReadsTwelveBitStackedAndRollFormatsAtTheirPlaces) {
    // A sample is the word at o + (i / g) * B + (i % g) * s: per code g, B, s, o as the instrument lays them out.
    const struct {
        int code;
        QList<int> on;
        int channel;
        std::vector<int> expected;
    } triggered[] = {
        {53, {0}, 0, {0x0100, 0x0302, 0x0504, 0x0706}},           // g 4, B 8, s 2
        {55, {0, 1, 2, 3}, 2, {0x0504, 0x0D0C, 0x1514, 0x1D1C}},  // o = 2q
        {64, {0, 2}, 2, {2, 10, 18, 26}},                         // B 8 with logic, o = q
        {72, {1, 3}, 3, {0x0302, 0x0706, 0x1312, 0x1716}},        // o = 2p, p = 1
        {51, {0, 4}, 4, {100, 102, 104, 106}},                    // p counts the channels of its own unit only
    };
    for (const auto& c : triggered) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        WAVE_DATA frame = UnitsOfBytes(2, 4, kRate, kRate);
        for (const int channel : c.on)
            frame.chDataType[channel] = c.code;
        const auto wave = CreateWave(frame, c.channel);
        ASSERT_EQ(wave->GetCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wave->GetSample(i), c.expected[i]) << i;
    }

    // Roll: a bit stream of sample frames, 12-bit samples scaled to 16 bits. Code 53 packs two 12-bit frames in
    // three bytes; code 93 has three channels and a logic word in 52 bits, so two frames in 13 bytes.
    const struct {
        int code;
        QList<int> on;
        int channel;
        int64_t count;
        std::vector<int> expected;
    } roll[] = {
        {53, {0}, 0, 64 * 8 / 12, {0x1000, 0x0200, 0x4030, 0x0500}},
        {93, {0, 1, 2}, 1, 64 * 8 / 52, {0x0200, 0x9080, 0x0F00, 0x6150}},
        {86, {0, 1, 2}, 1, 64 * 8 / 24, {1, 4, 7, 10}},
        {89, {2, 3}, 3, 64 * 8 / 32, {0x0302, 0x0706, 0x0B0A, 0x0F0E}},
        {90, {0, 1, 3}, 3, 64 * 8 / 48, {0x0504, 0x0B0A, 0x1110, 0x1716}},
    };
    for (const auto& c : roll) {
        SCOPED_TRACE(testing::Message() << "roll code " << c.code);
        WAVE_DATA frame = UnitsOfBytes(1, 1000, kRate, kRate, true);
        for (const int channel : c.on)
            frame.chDataType[channel] = c.code;
        const auto wave = CreateWave(frame, c.channel);
        ASSERT_EQ(wave->GetCount(), c.count);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wave->GetSample(i), c.expected[i]) << i;
    }
}

TEST(SampleAccess, LogicWordsLieInTheSecondHalfOfEachBlock) {
    QList<int> allBits;
    for (int bit = 0; bit < kLogicWordBits; ++bit)
        allBits.append(bit);
    const struct {
        int code;
        int64_t rate, logicRate, recordLength, logicOffset;
        bool roll;
        int64_t count;
        std::vector<int> words;
    } cases[] = {
        // 64-bit blocks, logic from byte 4, one logic sample a block.
        {56, kRate, kRate / 4, 16, 0, false, 4, {0x0504, 0x0D0C, 0x1514, 0x1D1C}},
        // The buffer's logic starts at the block of the logic trigger offset.
        {56, kRate, kRate / 4, 16, 1, false, 4, {0x0D0C, 0x1514, 0x1D1C, 0x2524}},
        // 128-bit blocks, logic from byte 8: two samples a block from 250 MS/s on, else one.
        {68, 2 * kRate, kRate, 16, 0, false, 8, {0x0908, 0x0D0C, 0x1918, 0x1D1C}},
        {68, 4 * kRate / 2, kRate / 2, 16, 0, false, 4, {0x0908, 0x1918, 0x2928, 0x3938}},
        // Roll: the logic word follows the three 12-bit samples of each 52-bit frame.
        {93, kRate, kRate, 1000, 0, true, 64 * 8 / 52, {0x6050, 0x0C0B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " offset " << c.logicOffset);
        WAVE_DATA frame = UnitsOfBytes(1, c.recordLength, c.rate, c.logicRate, c.roll);
        frame.chDataType[0] = c.code;
        frame.laDataType = Repeated(kLogicWordBits, c.code);
        frame.trigFine[kTrigFineLogicOffset] = c.logicOffset;
        const auto bus = createLaBusWave(frame, allBits);
        const auto line = createLaChWave(frame, 4);
        ASSERT_EQ(bus->GetCount(), c.count);
        ASSERT_EQ(line->GetCount(), c.count);
        for (size_t i = 0; i < c.words.size(); ++i) {
            EXPECT_EQ(bus->GetSample(i), c.words[i]) << i;
            EXPECT_EQ(line->GetSample(i), c.words[i] >> 4 & 1) << i;
        }
    }
}

void ExpectChannelReadsBack(const WAVE_DATA& frame, int channel, int adcBits, FoldCache& cache) {
    SCOPED_TRACE(testing::Message() << "code " << frame.chDataType[channel] << " channel " << channel);
    const auto wave = CreateWave(frame, channel);
    ASSERT_EQ(wave->GetCount(), frame.recordLength);
    std::vector<int> expected(frame.recordLength);
    for (int i = 0; i < wave->GetCount(); ++i) {
        expected[i] = Scrambled(channel, i, adcBits);
        ASSERT_EQ(wave->GetSample(i), expected[i]) << i;
    }
    for (const auto& [first, end] : {std::pair(0, wave->GetCount()), {3, 4}, {5, 300}, {777, 19'001}}) {
        const std::span<const int> part(&expected[first], end - first);
        std::vector<uint16_t> read(part.size());
        wave->Read(first, read);
        EXPECT_TRUE(std::ranges::equal(read, part));
        const CodeRange range{std::ranges::min(part), std::ranges::max(part)};
        EXPECT_EQ(wave->MinMax(first, end), range);
        EXPECT_EQ(wave->Samples().MinMax(first, end, &cache), range);

        std::vector<uint32_t> expectedCounts(1 << 16);
        for (const int code : part) {
            ++expectedCounts[code];
        }
        std::vector<uint32_t> laneCounts(SampleView::kCountLanes << 16, 1);
        wave->Samples().CountCodes(first, end, laneCounts, 0);
        std::vector<uint32_t> counts(1 << 16);
        for (size_t i = 0; i < laneCounts.size(); ++i) {
            counts[i / SampleView::kCountLanes] += laneCounts[i] - 1;
        }
        EXPECT_EQ(counts, expectedCounts);
    }
}

TEST(SampleAccess, EveryFormatReadsBackSinglyInBulkAsMinMaxAndAsCounts) {
    // The second unit's channels check that places are counted within a unit.
    const QList<int> channelSets[] = {{2}, {1, 5, 7}, {0, 3, 4, 6}, {0, 2, 3}, {0, 1, 2, 3}};
    for (const bool roll : {false, true}) {
        for (const int bits : {8, 12, 16}) {
            for (const bool logic : {false, true}) {
                if (bits == 16 && (logic || !roll)) {
                    continue;
                }
                for (const QList<int>& channels : channelSets) {
                    FrameBuilder builder(20'000, kRate);
                    roll ? builder.Roll() : builder.LeadIn(7);
                    for (const int channel : channels) {
                        builder.Bits(bits).Codes(channel, [=](int64_t i) { return Scrambled(channel, i, bits); });
                    }
                    if (logic) {
                        builder.Logic([](int64_t i) { return i % 2 ? 0xFFFF : 0; });
                    }
                    const WAVE_DATA frame = builder.Build();
                    FoldCache cache;
                    for (const int channel : channels) {
                        ExpectChannelReadsBack(frame, channel, bits, cache);
                    }
                }
            }
        }
    }
}

TEST(SampleAccess, FourInterleavedChannelsSplitAtOnceAsEachReads) {
    constexpr int64_t kPoints = 100'003;
    const auto frameOf = [&](int bits) {
        FrameBuilder builder(kPoints, kRate);
        for (int channel = 0; channel < 4; ++channel) {
            builder.Bits(bits).Codes(channel, [=](int64_t i) { return Scrambled(channel, i, bits); });
        }
        return builder.Build();
    };
    const auto viewsOf = [](const WAVE_DATA& frame) {
        std::vector<SampleView> views;
        for (int channel = 0; channel < 4; ++channel) {
            views.push_back(CreateWave(frame, channel)->Samples());
        }
        return views;
    };
    const auto split = [](const std::vector<SampleView>& views, int64_t first, int64_t count,
                          std::vector<uint16_t>& codes) {
        codes.assign(4 * count, 0);
        const std::array<const SampleView*, 4> from{&views[0], &views[1], &views[2], &views[3]};
        uint16_t* const start = codes.data();
        const std::array<uint16_t*, 4> to{start, start + count, start + 2 * count, start + 3 * count};
        return SampleView::ReadFourInterleaved(from, first, count, to);
    };

    const WAVE_DATA frame = frameOf(8);
    const std::vector<SampleView> views = viewsOf(frame);
    for (const auto& [first, count] : {std::pair<int64_t, int64_t>(0, kPoints), {5, 1003}, {kPoints - 9, 9}, {7, 0}}) {
        std::vector<uint16_t> codes;
        ASSERT_TRUE(split(views, first, count, codes)) << first;
        std::vector<uint16_t> expected(4 * count);
        for (int channel = 0; channel < 4; ++channel) {
            views[channel].Read(first, std::span(expected).subspan(channel * count, count));
        }
        EXPECT_EQ(codes, expected) << first << " " << count;
    }

    // Past the end, in another order or in another format, each channel is read by itself.
    std::vector<uint16_t> codes;
    EXPECT_FALSE(split(views, kPoints - 9, 10, codes));
    EXPECT_FALSE(split({views[1], views[0], views[2], views[3]}, 0, 16, codes));
    EXPECT_FALSE(split(viewsOf(frameOf(12)), 0, 16, codes));
}

TEST(SampleAccess, LogicBitsStayInPlaceInEveryFormat) {
    const struct {
        int bits, channels, factor;
        bool roll;
        int mask;  ///< the channels that the format has room for
    } cases[] = {{8, 4, 1, false, 0xFFFF}, {8, 2, 1, false, 0xFFFF},  {8, 1, 1, false, 0xFF},
                 {8, 1, 2, false, 0xF},    {12, 4, 2, false, 0xFFFF}, {12, 4, 4, false, 0xFFFF},
                 {12, 1, 2, false, 0xFF},  {12, 1, 4, false, 0xF},    {8, 1, 1, true, 0xFFFF},
                 {8, 3, 1, true, 0xFFFF},  {12, 1, 1, true, 0xFFFF},  {12, 3, 1, true, 0xFFFF}};
    const auto word = [](int64_t i) { return static_cast<int>(i * 0x1230 & 0xF0F0) | 1 | (i == 900 ? 4 : 0); };
    for (const auto& c : cases) {
        FrameBuilder builder(1000, kRate / 2);
        c.roll ? builder.Roll() : builder.LeadIn(8);
        for (int channel = 0; channel < c.channels; ++channel) {
            builder.Analog(channel, sig::Dc(5));
        }
        const WAVE_DATA frame = builder.Bits(c.bits).Logic(word, c.factor).Build();
        SCOPED_TRACE(testing::Message() << "code " << frame.laDataType[0] << " roll " << c.roll);
        const auto bus = createLaBusWave(frame, {12, 13, 4, 5, 2});
        const auto line = createLaChWave(frame, 5);
        ASSERT_EQ(bus->GetCount(), 1000 * c.factor);
        std::vector<uint16_t> read(bus->GetCount());
        bus->Read(0, read);
        for (int i = 0; i < bus->GetCount(); ++i) {
            ASSERT_EQ(bus->GetSample(i), word(i) & 0x3034 & c.mask) << i;
            ASSERT_EQ(read[i], bus->GetSample(i)) << i;
            ASSERT_EQ(line->GetSample(i), (word(i) & c.mask) >> 5 & 1) << i;
        }
        EXPECT_EQ(bus->Words().Bits(0, 1000).Changing(), 0xF0F4 & c.mask);
        EXPECT_EQ(bus->Words().Bits(0, 900).Changing(), 0xF0F0 & c.mask);
        EXPECT_EQ(bus->Words().Bits(0, 900).alwaysHigh, 1);
    }
}

TEST(SampleAccess, ADamagedFrameIsNeverReadOutsideItsBuffer) {
    EXPECT_EQ(CreateWave(WAVE_DATA(), 0)->GetCount(), 0);
    EXPECT_EQ(createLaChWave(WAVE_DATA(), 0)->GetCount(), 0);
    WAVE_DATA frame = FrameOfBytes(52, {0, 1, 2, 3});
    EXPECT_EQ(CreateWave(frame, -1)->GetCount(), 0);
    EXPECT_EQ(CreateWave(frame, 4)->GetCount(), 0);

    frame.recordLength = INT64_MAX;
    frame.sampleBytes[0] = 1 << 30;
    frame.trigOffset[0] = 14;
    const auto wave = CreateWave(frame, 3);
    EXPECT_EQ(wave->GetCount(), 2);
    EXPECT_EQ(wave->GetSampleAbs(1), 7);
    std::vector<int> read(4);
    wave->Read(0, read);
    EXPECT_EQ(read, (std::vector{59, 63, 0, 0}));
    EXPECT_EQ(wave->MinMax(-5, 1 << 30), (CodeRange{59, 63}));
}

}  // namespace
