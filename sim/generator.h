#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include <QByteArray>

#include "platform/export.h"

namespace sim {

/// A two-output function generator that knows DC only. Its outputs reach the inputs of one unit through splitters:
/// output 1 inputs 1 and 2, output 2 inputs 3 and 4. Any thread may use it.
class OSQ_EXPORT Generator {
public:
    static constexpr int kOutputs = 2;

    /// Carries out SCPI lines such as "FUNC DC", "SOUR2:VOLTAGE:OFFSET -1.5", "OUTP2:STAT ON", "*RST" and "*WAI".
    /// Queries leave their answer for `TakeAnswer`. Unknown lines are ignored, as a real generator would flag them.
    void Execute(const QByteArray& text);
    QByteArray TakeAnswer();

    /// The volts at an input; 0 while its output is off.
    float InputVolts(int input) const;
    /// Grows with every change of what the outputs give.
    int Revision() const { return m_revision; }

private:
    struct Output {
        bool on = false;
        double offsetVolts = 0;
    };

    void ExecuteLine(const QByteArray& line);

    mutable std::mutex m_mutex;
    std::array<Output, kOutputs> m_outputs;
    QByteArray m_answer;
    std::atomic<int> m_revision = 0;
};

}  // namespace sim
