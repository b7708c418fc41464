#include "apicore/analysers/create_ev.h"

#include <map>

#include "apicore/analysers/i2c/i2c_ev.h"
#include "apicore/analysers/i2s/i2s_ev.h"
#include "apicore/analysers/i3c/i3c_ev.h"
#include "apicore/analysers/pdm/pdm_ev.h"
#include "apicore/analysers/rffe/rffe_ev.h"
#include "apicore/analysers/smbus/smbus_ev.h"
#include "apicore/analysers/spi/spi_ev.h"
#include "apicore/analysers/spmi/spmi_ev.h"
#include "apicore/analysers/uart/uart_ev.h"

namespace {

using Factory = std::unique_ptr<VirtualEV> (*)(const QString& workingDirectory);

template <typename Analyser>
std::unique_ptr<VirtualEV> Make(const QString& workingDirectory) {
    return std::make_unique<Analyser>(workingDirectory);
}

}  // namespace

std::unique_ptr<VirtualEV> CreateEV(const QString& protocolName, const QString& workingDirectory) {
    static const std::map<EvAnalyserType, Factory> kFactories = {
        {EvAnalyserType::I2c, Make<ev::I2C_EV>},   {EvAnalyserType::I2s, Make<ev::I2S_EV>},
        {EvAnalyserType::I3c, Make<ev::I3C_EV>},   {EvAnalyserType::Rffe, Make<ev::RFFE_EV>},
        {EvAnalyserType::Spi, Make<ev::SPI_EV>},   {EvAnalyserType::Spmi, Make<ev::SPMI_EV>},
        {EvAnalyserType::Uart, Make<ev::UART_EV>}, {EvAnalyserType::Smbus, Make<ev::SMBUS_EV>},
        {EvAnalyserType::Pdm, Make<ev::PDM_EV>},
    };

    const EvProtocol* protocol = FindEvProtocol(protocolName);
    if (protocol == nullptr || !kFactories.contains(protocol->analyserType)) {
        return nullptr;
    }
    return kFactories.at(protocol->analyserType)(workingDirectory);
}
