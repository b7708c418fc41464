#pragma once

#include "common/wave/sample_view.h"
#include "common/wave/sinx_helper.h"
#include "common/wave/time_axis.h"
#include "common/wave/wave_cal.h"

/// One analog channel of one frame: its raw sample codes and its time axis. Made by CreateWave.
///
/// An accessor borrows the frame's sample buffer, which must stay alive and unchanged while it is
/// used. The const members may be called from several threads at once.
class WaveBase : public SinX_Helper, public WaveCal {
public:
    virtual ~WaveBase() = default;
    WaveBase(const WaveBase&) = delete;
    WaveBase& operator=(const WaveBase&) = delete;

    /// Samples in the shown record; never more than the buffer holds.
    int GetCount() const { return static_cast<int>(m_samples.Count()); }

    /// The raw code at an index of the shown record; 0 outside the buffer.
    int GetSample(int64_t index) const { return m_samples.At(index); }

    /// The raw code at a buffer index, without the record's start.
    int GetSampleAbs(int64_t index) const { return m_samples.AtAbsolute(index); }

    /// An 8-bit code mirrored, so that it grows downward.
    int GetInvSample(int64_t index) const { return UINT8_MAX - GetSample(index); }

    /// Fills `out` with the codes from `first` on. Use this, in chunks, to walk a deep record.
    void Read(int64_t first, std::span<int32_t> out) const { m_samples.Read(first, out); }
    void Read(int64_t first, std::span<uint16_t> out) const { m_samples.Read(first, out); }

    /// Smallest and largest code of [first, end).
    CodeRange MinMax(int64_t first, int64_t end) const { return m_samples.MinMax(first, end); }

    const SampleView& Samples() const { return m_samples; }
    const TimeAxis& Axis() const { return m_axis; }

    /// Fractional index of a time in ps from the trigger, clamped to the record.
    virtual double TimeToIndex(int64_t timePs) const;

    /// Time of a sample in ps from the trigger.
    virtual double IndexToTime(int64_t index) const;

    /// Fractional index under pixel `x` of a screen `width` pixels wide, clamped to the record.
    /// x = 0 and 1 of width 1 give the two screen edges. Only FFTWave reads `entry`.
    virtual double PixelToIndex(const CtrlPanelParam& panel, int x, int entry, int width) const;

    virtual double IndexToPixel(const CtrlPanelParam& panel, double index, int entry, int width) const;

    /// The samples on the screen and one more beyond each edge.
    IndexRange VisibleRange(TimeWindow window) const { return m_axis.VisibleRange(window, 1); }

    /// Interpolates the screen: GetPoint(kFirstScreenPoint) then lies on VisibleRange().first.
    /// Returns the points per sample.
    int InterpolateScreen(TimeWindow window);

protected:
    WaveBase() = default;

    SampleView m_samples;
    TimeAxis m_axis;
};
