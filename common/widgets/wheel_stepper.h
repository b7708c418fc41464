#pragma once

#include <optional>
#include <utility>

#include <QtGlobal>

/// Turns wheel events into steps. A notch after a pause steps at once; the many small deltas of a touch pad or a spun
/// wheel are summed first.
class WheelStepper {
public:
    /// Takes an event's vertical angle delta and its time; gives 1, -1, or 0 for no step.
    int Step(int delta, qint64 nowMs) {
        if (!m_lastMs || nowMs - *m_lastMs > kPauseMs) {
            m_sum = 0;
            if (delta != 0 && delta % kNotch == 0) {
                return delta > 0 ? 1 : -1;
            }
        }
        m_lastMs = nowMs;
        if (qAbs(m_sum) < kStepSum) {
            m_sum += delta;
            return 0;
        }
        return std::exchange(m_sum, 0) > 0 ? 1 : -1;
    }

private:
    static constexpr int kPauseMs = 100;
    static constexpr int kNotch = 120;
    static constexpr int kStepSum = 90;

    std::optional<qint64> m_lastMs;
    int m_sum = 0;
};
