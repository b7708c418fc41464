#pragma once

#include <atomic>
#include <mutex>

#include "hwctrl/driver/unit_port.h"

/// The plug-in probe with the 16 logic inputs: its identity, and the thresholds of its two halves.
class LogicProbe {
public:
    static constexpr int kUnknownType = -1;

    LogicProbe(UnitPort& port, int type) : m_port(port), m_type(type) {}

    /// Any thread. The type and the text stay when the probe is pulled out.
    int Type() const { return m_type; }
    QString Text() const;

    /// Reads the probe's model text and threshold calibration.
    bool IdentifyProbe();

    /// For each status poll: whether a probe is there and in use. One that has just become so is identified and given
    /// its thresholds.
    void NotePresence(bool inUse);

    /// The threshold is remembered until there is a probe to take it. A value with bit 31 set and bit 30 clear carries
    /// a converter code in its low 16 bits.
    void SetThreshold(int half, qint64 thresholdUv);

private:
    /// As the probe stores it.
    struct CalRecord {
        static constexpr quint8 kValid = 0xAA;

        std::array<float, 4> offsetCodes;
        std::array<float, 4> codesPerMv;
        quint8 mark;
        std::array<quint8, 31> unused;
    };
    static_assert(sizeof(CalRecord) == 64);

    bool WriteProbeThreshold(int half);

    UnitPort& m_port;
    std::atomic<int> m_type;
    mutable std::mutex m_textMutex;
    QString m_text;
    CalRecord m_calibration{};
    std::array<qint64, 2> m_thresholdUv{};
    bool m_seen = false;
    bool m_identified = false;
};
