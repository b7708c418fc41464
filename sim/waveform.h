#pragma once

#include <optional>
#include <span>
#include <vector>

namespace sim {

/// When a signal lies above a level, over one period.
struct Crossings {
    double period = 1;
    /// Ascending, within the period. Rising and falling ones alternate.
    std::vector<double> times;
    bool highAtStart = false;
};

/// A voltage that repeats endlessly and runs in straight lines between its points. Times are in seconds.
class Waveform {
public:
    /// A constant voltage.
    explicit Waveform(float volts = 0) : Waveform({volts}, 1) {}
    /// Evenly spaced points.
    Waveform(std::vector<float> volts, double period, double delay = 0);
    /// `times` start at 0, ascend and stay below the period.
    Waveform(std::vector<double> times, std::vector<float> volts, double period, double delay);

    double Period() const { return m_period; }
    double Mean() const { return m_mean; }
    bool IsConstant() const { return SegmentCount() == 1; }

    /// Fills `out` with the voltages at `start`, `start + step`, and so on.
    void Sample(double start, double step, std::span<float> out) const;

    /// A crossing counts once the signal has gone on by half the hysteresis.
    Crossings CrossingsOf(double level, double hysteresis) const;

private:
    size_t SegmentCount() const { return m_volts.size() - 1; }
    double TimeOf(size_t point) const;
    double Wrapped(double time) const;
    void SampleEven(double phase, double step, std::span<float> out) const;
    void SampleUneven(double phase, double step, std::span<float> out) const;

    // Both end with the first point of the next period. There are no times when the points are evenly spaced.
    std::vector<double> m_times;
    std::vector<float> m_volts;
    double m_period;
    double m_delay;
    double m_mean = 0;
};

/// The corners of a line that a bus plays, in the order played.
class Corners {
public:
    void Add(double time, double volts) {
        m_times.push_back(time);
        m_volts.push_back(static_cast<float>(volts));
    }
    double LastTime() const { return m_times.back(); }

    /// Nothing unless the corners ascend and the last lies before the end of the period.
    std::optional<Waveform> Finish(double period) &&;

private:
    std::vector<double> m_times;
    std::vector<float> m_volts;
};

/// The corners of a line that swings between a shape's `lowVolts` and `highVolts`, with straight edges that take its
/// `rise` and `fall`.
template <typename Shape>
class LevelCorners {
public:
    explicit LevelCorners(const Shape& shape) : m_shape(shape) {}

    void Add(double time, bool high) { m_corners.Add(time, high ? m_shape.highVolts : m_shape.lowVolts); }
    /// An edge that starts at `time`.
    void Edge(double time, bool toHigh) {
        Add(time, !toHigh);
        Add(time + (toHigh ? m_shape.rise : m_shape.fall), toHigh);
    }
    std::optional<Waveform> Finish(double period) && { return std::move(m_corners).Finish(period); }

private:
    const Shape& m_shape;
    Corners m_corners;
};

}  // namespace sim
