#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <thread>

#include "common/frame/hur_history.h"
#include "common/frame/wave_data_stream.h"
#include "tests/support/test_files.h"

namespace {

WAVE_DATA FrameWithBuffers(std::initializer_list<qint64> lengths) {
    WAVE_DATA frame;
    frame.flags = kFrameFlagRoll;
    frame.recordLength = 1000;
    frame.samplesPerChannel = 2048;
    frame.sampleRate = 250'000'000;
    frame.laSampleRate = 1'000'000'000;
    frame.timeDiv = 400'000;
    frame.horzPosition = -7;
    frame.trigLevel[3] = 0x8100;
    frame.trigSource[1] = 2;
    frame.trigOffset[63] = 11;
    frame.trigIndex[2] = 510;
    frame.trigFine = {1, 2, 3, 1000, 5};
    frame.reservedTail[255] = 9;
    frame.auxRecords = {AuxRecord{1, 2, 3}};
    frame.channelsPerUnit = 4;
    frame.chScale = {{128, -0.1, 0.004, 0, 10}};
    frame.chDataType = {52, 0};
    frame.laDataType = {64};
    frame.frameNumber = 77;
    frame.complete = true;
    std::mt19937 random(1);
    for (const qint64 length : lengths) {
        SampleBuffer buffer = SampleBuffer::Allocate(length);
        std::ranges::generate(buffer.MutableBytes(), random);
        frame.sampleBuffers.append(buffer);
        frame.sampleBytes.append(length);
    }
    return frame;
}

QByteArray Stored(const WAVE_DATA& frame) {
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(WriteWaveData(frame, stream));
    return bytes;
}

bool Load(WAVE_DATA& frame, const QByteArray& bytes) {
    CompressedDataStream stream(bytes);
    return ReadWaveData(frame, stream);
}

TEST(FrameStream, KeepsEveryUnitInPlaceAroundAnEmptyOne) {
    const WAVE_DATA frame = FrameWithBuffers({2'500'000, 0, 300});
    WAVE_DATA read;
    ASSERT_TRUE(Load(read, Stored(frame)));

    EXPECT_TRUE(static_cast<const FrameHeader&>(read) == frame);
    EXPECT_EQ(read.chScale, frame.chScale);
    EXPECT_EQ(read.chDataType, frame.chDataType);
    EXPECT_EQ(read.laDataType, frame.laDataType);
    EXPECT_EQ(read.frameNumber, 77);
    EXPECT_TRUE(read.complete);
    ASSERT_EQ(read.sampleBuffers.size(), 3);
    EXPECT_TRUE(read.sampleBuffers[1].IsNull());
    for (int unit = 0; unit < 3; ++unit) {
        EXPECT_TRUE(std::ranges::equal(read.UnitBytes(unit), frame.UnitBytes(unit))) << unit;
    }
}

TEST(FrameStream, HasBigEndianWordsAroundLittleEndianArraysAndReadsTheUnversionedForm) {
    const QByteArray bytes = Stored(FrameWithBuffers({8}));
    EXPECT_EQ(bytes.left(16), Hex("00008100 20230831 00000000000003E8"));
    constexpr int kTrigOffsetAt = 212;
    constexpr int kTrigIndexAt = kTrigOffsetAt + 512;
    EXPECT_EQ(bytes.mid(kTrigIndexAt + 16, 8), Hex("FE01000000000000"));

    const QByteArray old = Hex("00000100") + bytes.mid(8, kTrigOffsetAt + 32 - 8) + bytes.mid(kTrigIndexAt, 32) +
                           bytes.mid(kTrigIndexAt + 512);
    WAVE_DATA read;
    ASSERT_TRUE(Load(read, old));
    EXPECT_EQ(read.trigIndex[2], 510);
    EXPECT_EQ(read.frameNumber, 77);
    EXPECT_EQ(read.UnitBytes(0).size(), 8u);
}

TEST(FrameStream, NeverPassesOffACutOrDamagedFrame) {
    const QByteArray bytes = Stored(FrameWithBuffers({40, 40}));
    for (int length = 0; length < bytes.size(); ++length) {
        WAVE_DATA read = FrameWithBuffers({4});
        EXPECT_FALSE(Load(read, bytes.left(length))) << length;
        EXPECT_FALSE(read.complete) << length;
    }
    for (int at = 0; at < bytes.size(); ++at) {
        QByteArray damaged = bytes;
        damaged[at] = 0x7F;
        WAVE_DATA read;
        Load(read, damaged);
        for (const SampleBuffer& buffer : read.sampleBuffers) {
            EXPECT_LE(buffer.Size(), bytes.size()) << at;
        }
    }
}

TEST(FrameStream, ReportsProgressStopsOnCancelAndRepairsTiming) {
    WAVE_DATA frame = FrameWithBuffers({2'500'000, 16});
    frame.sampleRate = 0;
    frame.laSampleRate = 20'000'000'000;
    frame.timeDiv = -5;
    const QByteArray bytes = Stored(frame);

    std::atomic<double> progress = 0;
    std::atomic<bool> cancel = false;
    WAVE_DATA read;
    CompressedDataStream whole(bytes);
    EXPECT_TRUE(ReadWaveData(read, whole, &progress, &cancel));
    EXPECT_DOUBLE_EQ(progress, 80);
    EXPECT_EQ(read.sampleRate, 10'000'000);
    EXPECT_EQ(read.laSampleRate, 10'000'000);
    EXPECT_EQ(read.timeDiv, 1000);

    cancel = true;
    CompressedDataStream cancelled(bytes);
    EXPECT_FALSE(ReadWaveData(read, cancelled, &progress, &cancel));
    EXPECT_TRUE(read.sampleBuffers.isEmpty());
    EXPECT_FALSE(read.complete);

    QByteArray headerOnly;
    CompressedDataStream out(&headerOnly, QIODevice::WriteOnly);
    EXPECT_FALSE(WriteWaveData(frame, out, &progress, &cancel));
    EXPECT_EQ(headerOnly, bytes.chopped(2'500'016));
    CompressedDataStream in(headerOnly);
    EXPECT_TRUE(ReadWaveDataHeader(read, in));
    EXPECT_TRUE(in.AtEnd());
}

TEST(SampleBufferPool, ReusesABufferOnlyOnceEveryHolderHasLetGo) {
    SampleBufferPool pool;
    WAVE_DATA kept;
    kept.sampleBuffers.append(pool.Acquire(100));
    const uint8_t* first = kept.sampleBuffers.at(0).Data();

    const SampleBuffer second = pool.Acquire(100);
    EXPECT_NE(second.Data(), first);
    kept = {};
    EXPECT_EQ(pool.Acquire(100).Data(), first);
    EXPECT_EQ(pool.Acquire(200).Size(), 200);
}

TEST(SampleBufferPool, WaitsForAHolderToLetGoBeforeItMakesAThirdBuffer) {
    using namespace std::chrono_literals;
    SampleBufferPool pool;
    SampleBuffer held = pool.Acquire(4096);
    SampleBuffer drawn = pool.Acquire(4096);
    const uint8_t* drawnBytes = drawn.Data();
    // Whether it lets go before or while the pool waits, the same buffer is filled again.
    std::thread drawPass([&] { drawn = {}; });
    const SampleBuffer next = pool.Acquire(4096, 60s);
    drawPass.join();
    EXPECT_EQ(next.Data(), drawnBytes);
    EXPECT_FALSE(next.IsShared());

    // A holder that keeps its buffer gets a third one after the wait, and the three then take turns.
    const SampleBuffer third = pool.Acquire(4096, 10ms);
    ASSERT_FALSE(third.IsNull());
    EXPECT_NE(third.Data(), held.Data());
    EXPECT_NE(third.Data(), next.Data());
    const uint8_t* heldBytes = held.Data();
    held = {};
    EXPECT_EQ(pool.Acquire(4096, 60s).Data(), heldBytes);
}

TEST(SampleBufferPool, ABufferHeldPastClearOrASizeChangeStaysWhole) {
    SampleBufferPool pool;
    SampleBuffer kept = pool.Acquire(100);
    std::fill_n(kept.MutableData(), 100, uint8_t{7});
    pool.Clear();
    const SampleBuffer other = pool.Acquire(100);
    EXPECT_NE(other.Data(), kept.Data());
    SampleBuffer resized = pool.Acquire(300);
    EXPECT_EQ(resized.Size(), 300);
    EXPECT_TRUE(std::all_of(kept.Data(), kept.Data() + 100, [](uint8_t byte) { return byte == 7; }));
    // Given back after the pool forgot it, it is freed rather than handed out at another size.
    kept = {};
    resized = {};
    EXPECT_EQ(pool.Acquire(300).Size(), 300);
    std::optional<SampleBufferPool> gone(std::in_place);
    SampleBuffer outlives = gone->Acquire(64);
    gone.reset();
    EXPECT_EQ(outlives.Bytes().size(), 64u);
}

class HurHistoryTest : public testing::Test {
protected:
    /// Adds a frame of unit 1 with channels 0 and 2, whose counters are 1 and 3.
    void Add() {
        std::vector<uint16_t> counters(HurHistory::kMapSize, 1);
        counters.resize(2 * HurHistory::kMapSize, 3);
        history.AddFrame(1, 4, counters, 0b0101);
    }

    qint64 nowMs = 10'000;
    HurHistory history{[this] { return nowMs; }};
};

TEST_F(HurHistoryTest, CountsEachHitOnceWhenTimedMapsJoinTheAccumulatedOnes) {
    history.SetPersistence(HurHistory::kInfinite);
    Add();
    history.SetPersistence(1000);
    Add();
    history.CollapseTimed();
    history.SetPersistence(HurHistory::kInfinite);
    Add();
    EXPECT_EQ(history.MapCount(), 2);
    EXPECT_EQ(history.SumMaps(4).front(), 3);
    EXPECT_EQ(history.SumMaps(5).front(), 0);
    EXPECT_EQ(history.SumMaps(6).back(), 9);
}

TEST_F(HurHistoryTest, ForgetsHitsOlderThanThePersistenceTime) {
    history.SetPersistence(1000);
    Add();
    nowMs += 600;
    Add();
    Add();
    nowMs += 600;
    history.SetPersistence(1000);
    EXPECT_EQ(history.SumMaps(4).front(), 2);
    nowMs += 3000;
    history.SetPersistence(1000);
    EXPECT_EQ(history.MapCount(), 0);
}

}  // namespace
