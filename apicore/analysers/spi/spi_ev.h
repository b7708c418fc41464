#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_spi_struct.h"

namespace ev {

/// The analyser of SPI in its four wirings. Its levels are percentages of the working voltage, in whole millivolts.
class SPI_EV final : public BusAnalyser {
public:
    explicit SPI_EV(const QString& workingDirectory);

    /// The digitiser sees edges at 30 % and 70 % of the working voltage, the engine at the edge levels of the settings.
    BusLevels Levels() const override;
    EVSPI_GeneralBlock General() const { return ReadArea<EVSPI_GeneralBlock>(m_settings.generalArea); }

private:
    /// Refuses an unknown wiring, a clock of 0 Hz or less, a word size the decoder lacks and levels out of order.
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    std::vector<ItemRow> ItemTable() const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    /// A frame that the chip select opens keeps nothing of the one before: its number follows from the chip select's
    /// edges, and the rest starts again or is in the latches.
    std::optional<FreshEdge> BeginsAfreshAt() const override;
    /// A single item is no transfer.
    size_t ItemsOfATransfer() const override { return 2; }
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
};

/// The bus's part of the trigger buffer, behind the clause section.
QByteArray EncodeSpiTrigger(const EVSPI_GeneralBlock& general, const EVSPI_TriggerBlock& trigger);

/// A share of the working voltage as the bus computes it: whole millivolts, cut.
constexpr int SpiLevelMv(int64_t workingUv, int percent) {
    return static_cast<int>(workingUv / 1000 * percent / 100);
}

}  // namespace ev
