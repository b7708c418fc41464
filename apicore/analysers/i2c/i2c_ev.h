#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_i2c_struct.h"

namespace ev {

/// The analyser of I2C. Its levels are 30 % and 70 % of the working voltage.
class I2C_EV final : public BusAnalyser {
public:
    explicit I2C_EV(const QString& workingDirectory);

    void MarkItemCounts() override;
    void TrimToMarkedCounts() override;
    BusLevels Levels() const override;

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::optional<std::vector<LineEdges>> RefinedEdges(std::span<const LineEdges> lines,
                                                       int64_t psPerSample) const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;

    EVI2C_GeneralBlock General() const { return ReadArea<EVI2C_GeneralBlock>(m_settings.generalArea); }

    std::vector<size_t> m_markedCounts;  ///< by slot; empty unless marked
};

}  // namespace ev
