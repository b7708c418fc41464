#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/i3c/i3c_engine.h"
#include "common/validation/models/ev_i3c_struct.h"

namespace ev {

/// The analyser of MIPI I3C. Its decoder walks the bus twice: once for the bus words that the engine follows and once
/// for the state words that the screen shows. Edges are seen at 30 % and 70 % of the working voltage.
class I3C_EV final : public BusAnalyser {
public:
    explicit I3C_EV(const QString& workingDirectory);

    /// Why a timing cannot be measured from a frame, in the report's fixed wording; empty for every other item.
    static QString UnsupportedNote(int group, int index);
    /// The symbol of a level in the mode's table, SCL's with ",SCL" at the end of the subscript.
    static QString VoltageItemName(int modeIndex, int voltageIndex);

    BusLevels Levels() const override;
    EVI3C_GeneralBlock General() const { return ReadArea<EVI3C_GeneralBlock>(m_settings.generalArea); }
    bool IsMixedBus() const { return (m_settings.limitArea[I3cBusOptions::kOffset] & I3cBusOptions::kMixedBus) != 0; }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    std::vector<ItemRef> UnmeasuredItems(const LimitBlock& limits) const override;
    std::vector<ItemRef> OccasionalItems() const override;
    bool Measures(const EVTestItem& definition) const override;
    void DeriveLimits(std::span<EVTestItem> definitions) const override;
    /// The rise and fall times and the controller's hold time follow the mean of the push-pull SCL frequencies that
    /// the run has measured; their values are judged again whenever that moves their limits.
    std::set<int> UpdateDerivedLimits(ResultStore& store, int newAcquisition) const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
    QString AcquisitionText(bool freeRun) const override;

    /// What the engines make of the definitions, kept while they stay the same.
    mutable I3cDefinitionCache m_definitionIndex;
};

/// The part of the protocol trigger buffer behind its clause section.
QByteArray EncodeI3cTrigger(const EVI3C_TriggerBlock& trigger);

/// The rise and fall times of SCL in push-pull get a maximum, and the controller's hold time a minimum, from a tenth of
/// the clock period (at most 60 ns): the first two only where `limits` give them a maximum, the third only where they
/// give it no minimum. Other definitions are left alone.
void ApplyClockDerivedLimit(EVTestItem& definition, const LimitBlock& limits, double clockHz);

}  // namespace ev
