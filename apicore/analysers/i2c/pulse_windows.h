#pragma once

#include <optional>
#include <vector>

#include "apicore/analysers/common/records.h"

namespace ev {

/// Spans of samples, in order and apart from each other.
class WindowList {
public:
    void Add(int64_t first, int64_t last) { m_windows.push_back({first, last}); }
    /// Whether the record comes within one and a half samples of a window.
    bool Overlaps(const EVAcqRecord& record) const;

private:
    struct Window {
        int64_t first;
        int64_t last;
    };
    std::vector<Window> m_windows;
};

/// Collects the times in which SCL is high, and the pulses of SDA that no clock samples. Those arise when one node has
/// let the line go and the next has not taken it yet; they are no bits, so their edges and levels are not judged.
class PulseWindows {
public:
    /// In a sample in which both lines move, SDA comes first.
    void OnDataEdge(Edge edge, int64_t sample);
    void OnClockEdge(Edge edge, int64_t sample);
    void Finish(int64_t lastSample) { CloseDataPulse(lastSample); }

    WindowList unclockedHigh;
    WindowList unclockedLow;
    WindowList clockHigh;

private:
    void CloseDataPulse(int64_t sample);

    std::optional<int64_t> m_unclockedSince;
    bool m_dataHigh = false;
    std::optional<int64_t> m_clockHighSince;
};

}  // namespace ev
