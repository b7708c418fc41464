#pragma once

#include <vector>

#include "common/wave/sample_view.h"
#include "common/wave/time_axis.h"

/// Sin(x)/x interpolation by a whole factor: a Hann-windowed kernel over eight samples. The curve
/// passes through every sample; beyond its ends a record is continued with its outermost sample.
class SinXKernel {
public:
    explicit SinXKernel(int factor);

    /// The curve at `point` / factor samples, in sample codes.
    double At(const SampleView& samples, int64_t point) const;

    /// Scales the weights of each phase to a sum of one, so that a flat signal stays flat. The
    /// plain window leaves a ripple of up to 0.3 % of the code.
    void Normalise();

private:
    static constexpr int kTaps = 8;
    static constexpr int kTapsBefore = 3;

    int m_factor;
    std::vector<double> m_weights;  ///< kTaps for each phase
};

/// Holds the interpolated points of about one screen of samples, for measurements, math and spectra.
class SinX_Helper {
public:
    static constexpr int kPointCount = 900;
    /// The points [kFirstScreenPoint, kFirstScreenPoint + kScreenPoints) cover the screen.
    static constexpr int kFirstScreenPoint = 200;
    static constexpr int kScreenPoints = 400;
    /// Points are sample codes times this.
    static constexpr int kPointScale = 1000;
    /// Interpolation applies up to this many samples on the screen.
    static constexpr int kMaxScreenSamples = 100;

    /// The `n` to interpolate with for a visible range, at least 50.
    static int SpanSamples(IndexRange visible);
    /// Points per sample for that `n`.
    static int Factor(int n);

    /// Interpolates 3n samples from `start` on. Point j lies at sample start + (200 + j) / Factor(n);
    /// points in the first three samples or beyond the 3n are 0.
    void Interpolate(const SampleView& samples, int64_t start, int n);

    /// Interpolates so that point kFirstScreenPoint lies exactly on sample `first`, whatever `n` is
    /// and however close to the record's start.
    void InterpolateFrom(const SampleView& samples, int64_t first, int n);

    /// Point j, in thousandths of a sample code; 0 outside the table.
    int GetPoint(int j) const { return j >= 0 && j < std::ssize(m_points) ? m_points[j] : 0; }

private:
    std::vector<int32_t> m_points;
};
