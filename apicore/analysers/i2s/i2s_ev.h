#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_i2s_struct.h"

namespace ev {

/// The analyser of I2S. Edges are seen at 30 % and 70 % of the working voltage.
class I2S_EV final : public BusAnalyser {
public:
    explicit I2S_EV(const QString& workingDirectory);

    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVI2S_GeneralBlock General() const { return ReadArea<EVI2S_GeneralBlock>(m_settings.generalArea); }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    int MeasuredTogether(const EVTestItem& definition) const override;
    /// What the engine keeps of SCK and WS serves only definitions on those lines.
    bool FollowsOnlyItsLines() const override { return true; }
    /// The engine finds again at any item what it keeps of the edges before it.
    bool BeginsAfresh(uint32_t /*itemCode*/) const override { return true; }
    EvSpecRows SpecRows() const override { return I2sSpecRows(); }
    PacketTable DescribePackets(const BusItems& items) const override;
    QString AcquisitionText(bool freeRun) const override;

    bool WideWords() const;
};

/// The bus's section of the trigger buffer, behind its 48-byte header.
QByteArray EncodeI2sTrigger(const EVI2S_TriggerBlock& trigger, int dataBits);

}  // namespace ev
