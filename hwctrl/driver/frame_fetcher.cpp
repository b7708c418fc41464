#include "hwctrl/driver/frame_fetcher.h"

#include "common/frame/hur_history.h"
#include "hwctrl/driver/frame_timing.h"

namespace {

constexpr int kMismatchesBeforeRewrite = 5;

/// Counts the fetches of all units.
std::atomic<qint64> nextFrameNumber = 0;

bool MatchesFrame(const BlockTrailer& trailer, const WAVE_DATA& frame, int index, const RegisterImage& image) {
    unsigned expectedMask = 0;
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        expectedMask |= unsigned{frame.chDataType[index * kChannelsPerUnit + channel] > 0} << channel;
    }
    return trailer.channelMask == expectedMask && trailer.logicRateExponent == image.Get(Reg::kLogicRateExponent);
}

}  // namespace

bool HasRoomForUnit(const WAVE_DATA& frame, int index) {
    const int channels = (index + 1) * kChannelsPerUnit;
    return index >= 0 && index < frame.sampleBuffers.size() && index < frame.sampleBytes.size() &&
           frame.chScale.size() >= channels && frame.chDataType.size() >= channels;
}

FetchResult FrameFetcher::Fetch(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                                FetchProgress* progress) {
    frame.frameNumber = nextFrameNumber++;
    frame.sampleBytes[index] = 0;
    frame.trailerFlag = false;
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        frame.chScale[index * kChannelsPerUnit + channel] =
            m_calibration.Scale(sent.channels[channel], channel, sent.image);
    }
    switch (KindOf(sent)) {
    case AcquisitionKind::Block: return FetchBlock(frame, index, bytes, sent, progress);
    case AcquisitionKind::HighUpdateRate: return FetchMaps(frame, index, bytes, sent, progress);
    default: return FetchStream(frame, index, bytes, sent, progress);
    }
}

bool FrameFetcher::TakeRewriteRequest() {
    const bool wanted = m_mismatches >= kMismatchesBeforeRewrite;
    if (wanted) {
        m_mismatches = 0;
    }
    return wanted;
}

FetchResult FrameFetcher::FetchBlock(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                                     FetchProgress* progress) {
    SampleBuffer& buffer = frame.sampleBuffers[index];
    if (!ReadInto(buffer, bytes, progress)) {
        return FetchResult::Failed;
    }
    const BlockTrailer trailer = BlockTrailer::AtEndOf(buffer.Bytes().first(bytes));
    if (!MatchesFrame(trailer, frame, index, sent.image)) {
        ++m_mismatches;
        return FetchResult::ChannelMismatch;
    }
    m_mismatches = 0;
    frame.sampleBytes[index] = bytes - BlockTrailer::kBytes;
    frame.trailerFlag = trailer.autoTriggered;
    FrameTiming(frame, sent, trailer.finePosition);
    return FetchResult::Done;
}

FetchResult FrameFetcher::FetchStream(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                                      FetchProgress* progress) {
    if (!ReadInto(frame.sampleBuffers[index], bytes, progress)) {
        return FetchResult::Failed;
    }
    frame.sampleBytes[index] = bytes;
    DescribeAcquisition(frame, sent);
    return FetchResult::Done;
}

FetchResult FrameFetcher::FetchMaps(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                                    FetchProgress* progress) {
    m_maps.resize(bytes / sizeof(uint16_t));
    const std::span block(reinterpret_cast<uint8_t*>(m_maps.data()), bytes);
    const std::span trace = block.last(ChannelSlots(sent.image) * kHurTraceLength);
    SampleBuffer& buffer = frame.sampleBuffers[index];
    if (buffer.Size() < std::ssize(trace) || !m_port.ReadSamples(block, progress)) {
        return FetchResult::Failed;
    }
    std::ranges::copy(trace, buffer.MutableData());
    frame.sampleBytes[index] = std::ssize(trace);
    if (frame.hurHistory) {
        frame.hurHistory->AddFrame(index, frame.channelsPerUnit, m_maps, sent.image.ChannelMask());
    }
    HurTiming(frame, sent);
    return FetchResult::Done;
}

bool FrameFetcher::ReadInto(SampleBuffer& buffer, qint64 bytes, FetchProgress* progress) {
    return bytes <= buffer.Size() && m_port.ReadSamples(buffer.MutableBytes().first(bytes), progress);
}
