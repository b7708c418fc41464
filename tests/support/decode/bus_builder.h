#pragma once

#include <vector>

#include <QStringList>

#include "common/decode/wfm_list.h"

/// Writes the levels of a bus, channel k in bit k, for a decoder to read. Link `osq_test_decode`.
class BusBuilder {
public:
    static constexpr uint64_t kSampleRate = 500'000'000;

    BusBuilder& Hold(uint16_t levels, int64_t samples);

    /// One clock cycle on channel 0 for each bit: low for half the period, then high. Channel k + 1 carries
    /// `lines[k]`, changes with the falling edge, and is high where its pattern has ended. Blanks are ignored.
    BusBuilder& Clocked(QStringList lines, int64_t periodSamples = 20);

    int64_t Position() const { return m_position; }
    WFM_LIST Build() const;

private:
    std::vector<std::pair<int64_t, uint16_t>> m_changes;
    int64_t m_position = 0;
};

/// The low `count` bits of a number, most significant first.
inline QString Bits(uint32_t value, int count) {
    return QString::number(value, 2).rightJustified(count, '0').right(count);
}
