#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "common/validation/models/ev_uart_struct.h"

namespace ev {

/// The analyser of an RS232 line. Its levels are tenths of the swing between the expected high and low levels, and
/// its rate follows from the frames that the decoder finds.
class UART_EV final : public BusAnalyser {
public:
    explicit UART_EV(const QString& workingDirectory);

    /// The digitiser and the engine see an edge at 10 % and 90 % of the swing.
    BusLevels Levels() const override;
    /// As put right by `SetSettings`.
    EVUART_GeneralBlock General() const { return ReadArea<EVUART_GeneralBlock>(m_settings.generalArea); }

private:
    std::optional<BusParameters> Accept(EV_SETTINGS& settings) const override;
    CapturePlan Plan() const override;
    std::unique_ptr<BusEngine> MakeEngine(const EngineInput& input) const override;
    EvSpecRows SpecRows() const override;
    PacketTable DescribePackets(const BusItems& items) const override;
    QString AcquisitionText(bool freeRun) const override;
    void Judged(double elapsedMs) const override;
};

}  // namespace ev
