#include "common/wave/logic_waves.h"

#include "common/wave/frame_samples.h"

LogicWave::LogicWave(const WAVE_DATA& frame, const QList<int>& bits, Anchor anchor) {
    for (const int bit : bits) {
        if (bit < 0 || bit >= kLogicWordBits)
            continue;
        m_mask |= static_cast<uint16_t>(1u << bit);
        // All acquired channels share one format, so any of them tells it.
        if (m_words.Count() == 0)
            m_words = LogicSamples(frame, bit);
    }
    m_axis = anchor == Anchor::Newest ? TimeAxis::RollLogic(frame, m_words.Count())
                                      : TimeAxis::TriggeredLogic(frame, m_words.Count());
}

void LaBusWaveBase::Read(int64_t first, std::span<uint16_t> out) const {
    Words().Read(first, out);
    const uint16_t mask = Mask();
    for (uint16_t& word : out)
        word &= mask;
}
