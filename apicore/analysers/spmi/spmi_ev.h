#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/spmi/spmi_items.h"
#include "common/validation/models/ev_spmi_struct.h"

namespace ev {

/// The analyser of MIPI SPMI. Its levels are 30 and 70 % of the working voltage; the settings may leave one line
/// untested, and may show only the sequences of one slave or register.
class SPMI_EV final : public BusAnalyser {
public:
    /// The words that the decoder needs besides the version, in its second and third settings word.
    static constexpr uint32_t kDecoderWords[] = {911'511'968, 30'898};

    explicit SPMI_EV(const QString& workingDirectory);

    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVSPMI_GeneralBlock General() const { return ReadArea<EVSPMI_GeneralBlock>(m_settings.generalArea); }
    /// Of the last decode.
    std::vector<bool> ShownItems() const;

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    int MeasuredTogether(const EVTestItem& definition) const override;
    bool FollowsOnlyItsLines() const override { return true; }
    bool BeginsAfresh(uint32_t itemCode) const override;
    bool SplitsAtItems() const override { return true; }
    bool Measures(const EVTestItem& definition) const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
    std::optional<SpmiAddressFilter> Filter() const;
};

/// The part of the protocol trigger buffer behind its clause section.
QByteArray EncodeSpmiTrigger(const TriggerArea& trigger);

}  // namespace ev
