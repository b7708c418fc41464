#include "tests/support/decode/bus_builder.h"

BusBuilder& BusBuilder::Hold(uint16_t levels, int64_t samples) {
    if (m_changes.empty() || m_changes.back().second != levels)
        m_changes.emplace_back(m_position, levels);
    m_position += samples;
    return *this;
}

BusBuilder& BusBuilder::Clocked(QStringList lines, int64_t periodSamples) {
    int cycles = 0;
    for (QString& line : lines)
        cycles = std::max(cycles, line.remove(' ').size());
    for (int cycle = 0; cycle < cycles; ++cycle) {
        uint16_t levels = 0;
        for (int line = 0; line < lines.size(); ++line)
            levels |= uint16_t((cycle >= lines[line].size() || lines[line][cycle] == '1') << (line + 1));
        Hold(levels, periodSamples / 2).Hold(levels | 1, periodSamples - periodSamples / 2);
    }
    return *this;
}

WFM_LIST BusBuilder::Build() const {
    const int64_t psPerSample = PicosecondsPerSample(kSampleRate);
    WFM_LIST wave;
    for (const auto& [position, levels] : m_changes)
        wave.Append(uint64_t(position * psPerSample), levels);
    wave.Close(m_position, psPerSample);
    return wave;
}
