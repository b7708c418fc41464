#pragma once

#include <QList>

#include "common/wave/sample_view.h"
#include "common/wave/time_axis.h"

/// What the accessors of logic channels and buses share: some bits of a frame's logic words, and
/// their time axis. They borrow the frame's sample buffer as WaveBase does.
class LogicWave {
public:
    virtual ~LogicWave() = default;
    LogicWave(const LogicWave&) = delete;
    LogicWave& operator=(const LogicWave&) = delete;

    int64_t GetCount() const { return m_words.Count(); }

    double TimeToIndex(int64_t timePs) const { return m_axis.TimeToIndex(timePs); }
    double IndexToTime(int64_t index) const { return m_axis.IndexToTime(index); }

    double PixelToIndex(TimeWindow window, int x, int /*entry*/, int width) const {
        return m_axis.PixelToIndex(window, x, width);
    }

    double IndexToPixel(TimeWindow window, double index, int /*entry*/, int width) const {
        return m_axis.IndexToPixel(window, index, width);
    }

    /// The whole logic words; Mask() selects this accessor's channels.
    const SampleView& Words() const { return m_words; }
    uint16_t Mask() const { return m_mask; }
    const TimeAxis& Axis() const { return m_axis; }

protected:
    enum class Anchor { Trigger, Newest };
    LogicWave(const WAVE_DATA& frame, const QList<int>& bits, Anchor anchor);

private:
    SampleView m_words;
    uint16_t m_mask = 0;
    TimeAxis m_axis;
};

/// One logic channel.
class LaWaveBase : public LogicWave {
public:
    /// The level, 0 or 1.
    int GetSample(int64_t index) const { return (Words().At(index) & Mask()) != 0 ? 1 : 0; }

protected:
    using LogicWave::LogicWave;
};

/// Several logic channels read together. The bits stay in place: channel n is bit n of a value.
class LaBusWaveBase : public LogicWave {
public:
    int GetSample(int64_t index) const { return Words().At(index) & Mask(); }

    /// Fills `out` with the values from `first` on. Use this, in chunks, to walk a deep record.
    void Read(int64_t first, std::span<uint16_t> out) const;

protected:
    using LogicWave::LogicWave;
};

class RV7KLaChWave final : public LaWaveBase {
public:
    RV7KLaChWave(const WAVE_DATA& frame, int bit) : LaWaveBase(frame, {bit}, Anchor::Trigger) {}
};

class RV7KLaChWaveRoll final : public LaWaveBase {
public:
    RV7KLaChWaveRoll(const WAVE_DATA& frame, int bit) : LaWaveBase(frame, {bit}, Anchor::Newest) {}
};

class RV7KLaBusWave final : public LaBusWaveBase {
public:
    RV7KLaBusWave(const WAVE_DATA& frame, const QList<int>& bits) : LaBusWaveBase(frame, bits, Anchor::Trigger) {}
};

class RV7KLaBusWaveRoll final : public LaBusWaveBase {
public:
    RV7KLaBusWaveRoll(const WAVE_DATA& frame, const QList<int>& bits) : LaBusWaveBase(frame, bits, Anchor::Newest) {}
};
