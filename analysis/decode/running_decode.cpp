#include "analysis/decode/running_decode.h"

#include <atomic>
#include <cstring>

#include <QtEndian>

#include "analysis/decode/report_transport.h"
#include "common/decode/plugin_interface.h"
#include "common/decode/wfm_list.h"

namespace {

std::mutex turnMutex;
std::atomic<RunningDecode*> current = nullptr;

}  // namespace

RunningDecode::RunningDecode(const WFM_LIST& wave, int64_t psPerSample, ReportTransport& report)
    : m_turn(turnMutex),
      m_wave(wave),
      m_report(report),
      m_psPerSample(uint64_t(psPerSample)),
      m_samplesPerPs(1.0 / double(m_psPerSample)),
      m_lastPosition(int64_t(wave.LastTime() / m_psPerSample)) {
    current = this;
}

RunningDecode::~RunningDecode() {
    current = nullptr;
}

int64_t RunningDecode::SampleAccess(int64_t position, uint8_t* out) {
    RunningDecode* decode = current;
    return decode ? decode->Read(position, out) : -1;
}

int RunningDecode::NoDataCheck() {
    return current == nullptr;
}

uint8_t RunningDecode::LineSink(const char* bytes, int length) {
    if (RunningDecode* decode = current) {
        if (!bytes)
            decode->m_report.FinishFile();
        else if (length > 0)
            decode->m_report.AppendToFile({bytes, size_t(length)});
    }
    return 0;
}

int64_t RunningDecode::Read(int64_t position, uint8_t* out) {
    std::memset(out, 0, kOvSampleBytes);
    if (position < 0 || position > m_lastPosition)
        return -1;

    // Plug-ins nearly always ask for the sample of the change that the last answer named, whose entry is known.
    const size_t count = m_wave.Count();
    const bool named = m_nextIndex < count && m_nextSample == uint64_t(position);
    size_t next = (named ? m_nextIndex : m_wave.IndexAt((uint64_t(position) + 1) * m_psPerSample - 1)) + 1;
    // Later entries of the same sample, which only times that are no whole samples give, are in force over it.
    uint64_t nextSample = 0;
    for (; next < count; ++next) {
        nextSample = SampleOf(m_wave.TimeAt(next));
        if (nextSample > uint64_t(position))
            break;
    }
    qToLittleEndian(m_wave.WordAt(next - 1), out);
    m_nextIndex = next;
    m_nextSample = nextSample;
    return next < count ? int64_t(nextSample) : -1;
}

uint64_t RunningDecode::SampleOf(uint64_t timePs) const {
    // The product is within a sample of the quotient for any time of a frame, and is then put right exactly.
    constexpr double kLargestExact = 0x1p52;
    if (double(timePs) >= kLargestExact)
        return timePs / m_psPerSample;
    uint64_t sample = uint64_t(double(timePs) * m_samplesPerPs);
    if (sample * m_psPerSample > timePs)
        --sample;
    else if ((sample + 1) * m_psPerSample <= timePs)
        ++sample;
    return sample;
}
