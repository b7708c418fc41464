#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_smbus_struct.h"

namespace ev {

/// The analyser of SMBus. Its levels are fixed voltages that depend on the version of the standard.
class SMBUS_EV final : public BusAnalyser {
public:
    explicit SMBUS_EV(const QString& workingDirectory);

    /// The digitiser has the input levels, and the engine those of the rise and fall times.
    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVSMBUS_GeneralBlock General() const { return ReadArea<EVSMBUS_GeneralBlock>(m_settings.generalArea); }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
    QString AcquisitionText(bool freeRun) const override;
};

}  // namespace ev
