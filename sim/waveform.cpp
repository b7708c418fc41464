#include "sim/waveform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sim {

Waveform::Waveform(std::vector<float> volts, double period, double delay)
    : Waveform({}, std::move(volts), period, delay) {}

Waveform::Waveform(std::vector<double> times, std::vector<float> volts, double period, double delay)
    : m_times(std::move(times)), m_volts(std::move(volts)), m_period(period), m_delay(delay) {
    m_volts.push_back(m_volts.front());
    if (!m_times.empty()) {
        m_times.push_back(period);
    }
    for (size_t point = 0; point < SegmentCount(); ++point) {
        m_mean += (m_volts[point] + m_volts[point + 1]) / 2.0 * (TimeOf(point + 1) - TimeOf(point)) / period;
    }
}

double Waveform::TimeOf(size_t point) const {
    return m_times.empty() ? m_period * point / SegmentCount() : m_times[point];
}

double Waveform::Wrapped(double time) const {
    const double phase = time - std::floor(time / m_period) * m_period;
    return phase >= 0 && phase < m_period ? phase : 0;
}

void Waveform::Sample(double start, double step, std::span<float> out) const {
    if (SegmentCount() == 1) {
        std::ranges::fill(out, m_volts.front());
    } else if (m_times.empty()) {
        SampleEven(Wrapped(start - m_delay), Wrapped(step), out);
    } else {
        SampleUneven(Wrapped(start - m_delay), Wrapped(step), out);
    }
}

void Waveform::SampleEven(double phase, double step, std::span<float> out) const {
    const auto count = static_cast<double>(SegmentCount());
    const double stride = step / m_period * count;
    double position = phase / m_period * count;
    for (float& volts : out) {
        while (position >= count) {
            position -= count;
        }
        const auto point = static_cast<long>(position);
        volts = m_volts[point] + (m_volts[point + 1] - m_volts[point]) * static_cast<float>(position - point);
        position += stride;
    }
}

void Waveform::SampleUneven(double phase, double step, std::span<float> out) const {
    for (size_t done = 0; done < out.size();) {
        const size_t point = std::ranges::upper_bound(m_times, phase) - m_times.begin() - 1;
        const double from = m_times[point];
        const double to = m_times[point + 1];
        const double slope = (m_volts[point + 1] - m_volts[point]) / (to - from);
        for (const double base = m_volts[point]; phase < to && done < out.size(); phase += step) {
            out[done++] = static_cast<float>(base + slope * (phase - from));
        }
        phase = Wrapped(phase);
    }
}

Crossings Waveform::CrossingsOf(double level, double hysteresis) const {
    struct Found {
        double time;
        bool rising;
    };
    std::vector<Found> found;
    std::optional<bool> high;
    double lastCrossing = 0;
    // The first round only learns the state in which a period begins.
    for (const bool recording : {false, true}) {
        for (size_t point = 0; point < SegmentCount(); ++point) {
            const double from = m_volts[point] - level;
            const double to = m_volts[point + 1] - level;
            if ((from < 0) != (to < 0)) {
                lastCrossing = std::lerp(TimeOf(point), TimeOf(point + 1), from / (from - to));
            }
            if (std::abs(to) > hysteresis / 2 && high != (to > 0)) {
                high = to > 0;
                if (recording) {
                    found.push_back({Wrapped(lastCrossing + m_delay), *high});
                }
            }
        }
    }
    std::ranges::stable_sort(found, {}, &Found::time);

    Crossings crossings{.period = m_period, .highAtStart = found.empty() ? high.value_or(false) : !found[0].rising};
    std::ranges::transform(found, std::back_inserter(crossings.times), &Found::time);
    return crossings;
}

std::optional<Waveform> Corners::Finish(double period) && {
    if (m_times.empty() || m_times.back() >= period ||
        std::ranges::adjacent_find(m_times, std::greater_equal()) != m_times.end()) {
        return std::nullopt;
    }
    return Waveform(std::move(m_times), std::move(m_volts), period, 0);
}

}  // namespace sim
