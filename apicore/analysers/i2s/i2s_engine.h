#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/i2s/i2s_words.h"

namespace ev {

/// Measures one frame of an I2S bus. Values count from the first decoded word on, each in the word that the latest
/// decoded item began. What it keeps of the edges before an item it finds again in the lines' edges at that item, so
/// that a walk may take up the frame at any of them.
class I2sEngine final : public BusEngine {
public:
    I2sEngine(const EngineInput& input, bool wideWords);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);
    /// Whether the clock has risen, and how many frequencies have ended since the first word, as far as the edges
    /// before the tracker's sample tell.
    void CatchUp();

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const std::vector<I2sEntry> m_entries;
    const int m_sck;
    /// Of the clock's first rise, if any.
    const int64_t m_firstClockRise;
    int m_word = -1;
    int64_t m_firstWordSample = 0;
    /// The clock falls since the first word, as far as two; the time before the first of them is no period.
    int m_periodEdges = 0;
    bool m_clockSeen = false;
    /// Where a setup time of WS was last measured.
    int64_t m_wsSetupSample = -1;
    EdgeDefinitions m_byEnd;
    /// Of each definition, the tracker's latest crossings at its start, at its end and at its end line's level in the
    /// other direction, which stay where they are while it walks: a timing looks them up once, not at every edge.
    struct Latest {
        const std::optional<double>* start;
        const std::optional<double>* end;
        const std::optional<double>* otherEnd;
    };
    std::vector<Latest> m_latest;
};

}  // namespace ev
