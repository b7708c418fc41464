#include "apicore/analysers/self_test/reference_capture.h"

#include <cstring>

#include "common/wave/data_type.h"

namespace ev {
namespace {

constexpr int16_t kHighMv = 3300;
constexpr int kEdgeSamples = 80;

/// Times are samples.
class Generator {
public:
    explicit Generator(ReferenceCapture& capture) : m_capture(capture) {}

    void Hold(int samples) {
        m_capture.sclMv.insert(m_capture.sclMv.end(), samples, m_scl);
        m_capture.sdaMv.insert(m_capture.sdaMv.end(), samples, m_sda);
    }

    void Start() {
        Ramp(m_sda, false);
        Hold(2400);
    }

    void AcknowledgedByte(uint8_t byte) {
        for (int bit = 7; bit >= -1; --bit) {
            Clock(bit >= 0 && (byte >> bit & 1) != 0, 2080, 2570);
        }
    }

    void RepeatedStart() {
        Clock(true, 2160, 2500);
        Start();
    }

    /// Straight from the acknowledge, without a clock of its own.
    void Stop() {
        Hold(100);
        Ramp(m_sda, true);
    }

private:
    void Clock(bool data, int setup, int high) {
        Ramp(m_scl, false);
        Hold(160);
        Ramp(m_sda, data);
        Hold(setup);
        Ramp(m_scl, true);
        Hold(high);
    }

    void Ramp(int16_t& line, bool high) {
        const int start = line;
        for (int step = 1; step <= kEdgeSamples; ++step) {
            line = static_cast<int16_t>(start + ((high ? kHighMv : 0) - start) * step / kEdgeSamples);
            Hold(1);
        }
    }

    ReferenceCapture& m_capture;
    int16_t m_scl = kHighMv;
    int16_t m_sda = kHighMv;
};

}  // namespace

ReferenceCapture::ReferenceCapture() {
    Generator bus(*this);
    bus.Hold(1000);
    bus.Start();
    bus.AcknowledgedByte(0xE0);
    bus.AcknowledgedByte(0x22);
    bus.RepeatedStart();
    bus.AcknowledgedByte(0xE0);
    bus.Stop();
    bus.Hold(2600);
    bus.Start();
    bus.AcknowledgedByte(0xE1);
    bus.Stop();
    bus.Hold(1000);
}

WAVE_DATA ReferenceCapture::ToFrame() const {
    return MillivoltFrame(sclMv, sdaMv, kSampleRate);
}

WAVE_DATA MillivoltFrame(const std::vector<int16_t>& first, const std::vector<int16_t>& second, int64_t sampleRate) {
    const auto lineBytes = static_cast<qint64>(first.size() * sizeof(int16_t));
    SampleBuffer buffer = SampleBuffer::Allocate(2 * lineBytes);
    std::memcpy(buffer.MutableData(), first.data(), lineBytes);
    std::memcpy(buffer.MutableData() + lineBytes, second.data(), lineBytes);

    constexpr CH_SCALE kMillivoltCodes{.gain = 0.001, .probeRatio = 1};
    WAVE_DATA frame;
    frame.recordLength = frame.samplesPerChannel = std::ssize(first);
    frame.sampleRate = sampleRate;
    frame.channelsPerUnit = 2;
    frame.sampleBuffers = {buffer};
    frame.sampleBytes = {2 * lineBytes};
    frame.chScale = {kMillivoltCodes, kMillivoltCodes};
    frame.chDataType = {kDataTypePlain16, kDataTypePlain16};
    frame.complete = true;
    return frame;
}

}  // namespace ev
