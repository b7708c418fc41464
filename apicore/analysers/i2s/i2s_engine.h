#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/i2s/i2s_words.h"

namespace ev {

/// Measures one frame of an I2S bus. Values count from the first decoded word on, each in the word that the latest
/// decoded item began.
class I2sEngine final : public BusEngine {
public:
    I2sEngine(const EngineInput& input, bool wideWords);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const std::vector<I2sEntry> m_entries;
    const int m_sck;
    const int m_ws;
    int m_word = -1;
    /// The clock falls since the first word; the time before the first of them is no period.
    int m_periodEdges = 0;
    bool m_clockSeen = false;
    /// WS has moved since the last setup time of WS.
    bool m_wsMoved = false;
    EdgeDefinitions m_byEnd;
};

}  // namespace ev
