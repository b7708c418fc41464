#include "plugins/pdm/pdm_bus.h"

#include <algorithm>
#include <cmath>

#include "plugins/kit/change_reader.h"

namespace pdm {
namespace {

int SignExtend(uint32_t bits, int width) {
    const uint32_t sign = 1u << (width - 1);
    return static_cast<int>((bits ^ sign) - sign);
}

/// The mean clock of the wave from its rising edges, 0 without two of them.
double MeasureClockHz(_PLUGINCFG& context) {
    kit::ChangeReader reader(context, kInputCount, {}, kOvProgressDone / 4);
    bool clock = reader.Level(kClock);
    int64_t first = -1;
    int64_t last = -1;
    int64_t periods = -1;
    while (reader.Next()) {
        const bool rose = reader.Level(kClock) && !clock;
        clock = reader.Level(kClock);
        if (rose) {
            first = first < 0 ? reader.Position() : first;
            last = reader.Position();
            ++periods;
        }
    }
    if (periods < 1 || context.sampleRate == 0) {
        return 0;
    }
    return static_cast<double>(periods) * static_cast<double>(context.sampleRate) / static_cast<double>(last - first);
}

/// Counts the ones of one sample on each edge that latches.
class Window {
public:
    explicit Window(int clocks) : m_clocks(clocks) {}

    bool Empty() const { return m_rises == 0 && m_falls == 0; }
    void OnRise(bool data) { m_riseOnes += data ? 1 : 0, ++m_rises; }
    void OnFall(bool data) { m_fallOnes += data ? 1 : 0, ++m_falls; }
    /// Whether the edges that latch have each given all their clocks.
    bool Full(bool rise, bool fall) const { return (!rise || m_rises >= m_clocks) && (!fall || m_falls >= m_clocks); }

    uint32_t Code(bool rise, bool fall) const {
        const auto value = [&](int ones) { return 2 * ones - m_clocks; };
        if (rise && fall) {
            const uint32_t mask = (1u << kStereoBits) - 1;
            return kLeft | kStereo | (static_cast<uint32_t>(value(m_fallOnes)) & mask) << kStereoBits |
                   (static_cast<uint32_t>(value(m_riseOnes)) & mask);
        }
        return (rise ? kLeft : kRight) | (static_cast<uint32_t>(value(rise ? m_riseOnes : m_fallOnes)) & 0xFFFF);
    }

private:
    int m_clocks;
    int m_rises = 0;
    int m_falls = 0;
    int m_riseOnes = 0;
    int m_fallOnes = 0;
};

}  // namespace

int ClocksPerSample(const _PLUGINCFG& context, double clockHz) {
    if (kByAudioRate.Get(context) == 0) {
        const uint32_t index = kDecimationIndex.Get(context);
        return index < std::size(kDecimationRates) ? kDecimationRates[index] : kDecimationRates[4];
    }
    const double audioHz = kAudioKhz.Get(context) * 1000.0;
    if (audioHz <= 0 || clockHz <= 0) {
        return kFewestClocks;
    }
    return static_cast<int>(std::clamp(std::lround(clockHz / audioHz), long{kFewestClocks}, long{kMostClocks}));
}

bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output) {
    bool rise = kLatchOnRise.Get(context) != 0;
    const bool fall = kLatchOnFall.Get(context) != 0;
    // Neither edge named reads as the usual mono microphone.
    rise = rise || !fall;
    const double clockHz = kByAudioRate.Get(context) != 0 ? MeasureClockHz(context) : 0;
    if (kit::StopRequested(context)) {
        return false;
    }
    const int clocks = ClocksPerSample(context, clockHz);
    kit::ChangeReader reader(context, kInputCount);
    bool clock = reader.Level(kClock);
    bool started = false;
    Window window(clocks);
    int64_t start = 0;
    while (reader.Next()) {
        const bool moved = reader.Level(kClock) != clock;
        clock = reader.Level(kClock);
        if (!moved) {
            continue;
        }
        // A sample starts at the edge that latches its first bit; in stereo that is the rising one.
        const bool latches = clock ? rise : fall;
        if (!latches || (!started && !clock && rise)) {
            continue;
        }
        if (window.Empty()) {
            start = reader.Position();
            started = true;
        }
        const bool data = reader.Level(kData);
        clock ? window.OnRise(data) : window.OnFall(data);
        if (window.Full(rise, fall)) {
            output.lane.Append(start, window.Code(rise, fall));
            window = Window(clocks);
        }
    }
    return !reader.Stopped();
}

Sample ReadSample(uint32_t code) {
    const uint32_t kind = code & kKindMask;
    if (kind == kLeft && (code & kStereo) != 0) {
        const uint32_t mask = (1u << kStereoBits) - 1;
        return {SignExtend(code & mask, kStereoBits), SignExtend(code >> kStereoBits & mask, kStereoBits)};
    }
    const int value = static_cast<int16_t>(code & 0xFFFF);
    if (kind == kLeft) {
        return {value, std::nullopt};
    }
    if (kind == kRight) {
        return {std::nullopt, value};
    }
    return {};
}

}  // namespace pdm
