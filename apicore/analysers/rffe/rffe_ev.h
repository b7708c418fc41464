#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_rffe_struct.h"

namespace ev {

/// The analyser of MIPI RFFE. Where the bus is probed and what a read looks like choose the items that a sequence
/// can meet; its levels are 30, 50 and 70 % of the working voltage.
class RFFE_EV final : public BusAnalyser {
public:
    explicit RFFE_EV(const QString& workingDirectory);

    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVRFFE_GeneralBlock General() const { return ReadArea<EVRFFE_GeneralBlock>(m_settings.generalArea); }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    int MeasuredTogether(const EVTestItem& definition) const override;
    bool FollowsOnlyItsLines() const override { return true; }
    bool BeginsAfresh(uint32_t itemCode) const override;
    bool SplitsAtItems() const override { return true; }
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
};

/// The part of the protocol trigger buffer behind its clause section.
QByteArray EncodeRffeTrigger(const EVRFFE_TriggerBlock& trigger);

}  // namespace ev
