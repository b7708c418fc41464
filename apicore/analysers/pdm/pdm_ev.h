#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_pdm_struct.h"

namespace ev {

/// The analyser of PDM. The decoder marks each audio sample; the items are measured from the second sample on, at the
/// levels that the general settings give in percent of the working voltage.
class PDM_EV final : public BusAnalyser {
public:
    explicit PDM_EV(const QString& workingDirectory);

    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVPDM_GeneralBlock General() const { return ReadArea<EVPDM_GeneralBlock>(m_settings.generalArea); }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    int MeasuredTogether(const EVTestItem& definition) const override;
    /// The engine reads the clock only for definitions that start or end on it.
    bool FollowsOnlyItsLines() const override { return true; }
    /// The engine keeps only whether the latest sample that it follows is one, and how many periods have ended since,
    /// which it counts again from the clock's edges.
    bool BeginsAfresh(uint32_t /*itemCode*/) const override { return true; }
    std::vector<ItemRow> ItemTable() const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
    QString AcquisitionText(bool freeRun) const override;
};

/// Timing values of a few nanoseconds, which the result views mark: up to 2.5 ns, or 4 ns for the delays, setup and
/// hold times.
bool InPdmTimeWindow(ItemRef item, int64_t value);

/// The clocks of one decoded sample: the decimation, or the clock over the audio rate as the decoder takes it.
int32_t PdmClocksPerSample(const EVPDM_GeneralBlock& general);

}  // namespace ev
