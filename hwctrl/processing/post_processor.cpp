#include "hwctrl/processing/post_processor.h"

#include <new>

#include "common/wave/frame_samples.h"

namespace {

/// The samples of one channel of a triggered record, from the start of the buffer.
template <typename Code>
class ChannelCodes {
public:
    ChannelCodes(uint8_t* bytes, const SampleLayout& layout, qint64 count)
        : m_bytes(bytes), m_layout(layout), m_count(count) {}

    qint64 Count() const { return m_count; }
    Code& operator[](qint64 index) const {
        return *reinterpret_cast<Code*>(m_bytes + (m_layout.BitPosition(index) >> 3));
    }

private:
    uint8_t* m_bytes;
    SampleLayout m_layout;
    qint64 m_count;
};

/// Calls `visit(channel, codes)` for each channel that is on, with the sample width chosen outside its loops.
template <typename Visit>
void ForEachChannel(WAVE_DATA& frame, Visit visit) {
    for (int channel = 0; channel < frame.chDataType.size(); ++channel) {
        const DataType* type = FindDataType(frame.chDataType.at(channel));
        const int unit = UnitOfChannel(frame, channel);
        if (!type || type->IsRollOnly() || frame.UnitBytes(unit).empty()) {
            continue;
        }
        const SampleLayout layout = AnalogLayout(frame, channel);
        const qint64 count =
            std::min<qint64>(frame.samplesPerChannel, layout.SamplesIn(std::ssize(frame.UnitBytes(unit))));
        uint8_t* bytes = frame.sampleBuffers[unit].MutableData();
        if (layout.width == 8) {
            visit(channel, ChannelCodes<uint8_t>(bytes, layout, count));
        } else {
            visit(channel, ChannelCodes<uint16_t>(bytes, layout, count));
        }
    }
}

template <typename Code>
void Blend(const ChannelCodes<Code> codes, std::span<double> average, double weight) {
    for (qint64 index = 0; index < codes.Count(); ++index) {
        Code& code = codes[index];
        const double blended = average[index] + (code - average[index]) * weight;
        average[index] = blended;
        code = static_cast<Code>(blended + 0.5);
    }
}

template <typename Code>
void Boxcar(const ChannelCodes<Code> codes, qint64 width) {
    if (width > codes.Count()) {
        return;
    }
    // The samples in the window are kept aside, as the older half of them has been overwritten by then.
    std::vector<Code> window(width);
    qint64 sum = 0;
    for (qint64 index = 0; index < width; ++index) {
        sum += window[index] = codes[index];
    }
    const double scale = 1.0 / width;
    qint64 oldest = 0;
    for (qint64 next = width;; ++next) {
        codes[next - width + width / 2] = static_cast<Code>(sum * scale + 0.5);
        if (next == codes.Count()) {
            return;
        }
        sum += codes[next] - window[oldest];
        window[oldest] = codes[next];
        oldest = oldest + 1 == width ? 0 : oldest + 1;
    }
}

}  // namespace

void AverageProc::Reset() {
    m_averages.clear();
    m_framesSeen = 0;
}

void AverageProc::Process(WAVE_DATA& frame) {
    if (Shape shape{frame.chDataType, frame.sampleBytes}; shape != m_shape) {
        Reset();
        m_shape = std::move(shape);
    }
    // As the second frame replaces the first, the first has nothing to leave behind.
    if (m_framesSeen > 0) {
        const double weight = 1.0 / std::min(m_framesSeen, Count());
        try {
            m_averages.resize(frame.chDataType.size());
            ForEachChannel(frame, [&](int channel, auto codes) {
                m_averages[channel].resize(codes.Count());
                Blend(codes, m_averages[channel], weight);
            });
        } catch (const std::bad_alloc&) {
            Reset();
            return;
        }
    }
    ++m_framesSeen;
}

void HiResProc::Process(WAVE_DATA& frame) {
    ForEachChannel(frame, [this](int, auto codes) { Boxcar(codes, Count()); });
}

std::unique_ptr<WaveCacheHelper> CreatePostProcessor(AcqMode mode) {
    switch (mode) {
    case AcqMode::Average: return std::make_unique<AverageProc>();
    case AcqMode::HighResolution: return std::make_unique<HiResProc>();
    default: return nullptr;
    }
}
