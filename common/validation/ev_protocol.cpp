#include "common/validation/ev_protocol.h"

#include <algorithm>

namespace {

constexpr EvProtocol kProtocols[] = {
    {EvProtocolId::I2c, EvAnalyserType::I2c, "I2C", 2, {1200}},
    {EvProtocolId::I3c, EvAnalyserType::I3c, "MIPI I3C", 2, {1500, 500'000'000, -30}},
    {EvProtocolId::Spi, EvAnalyserType::Spi, "SPI", 4, {500, 250'000'000}},
    {EvProtocolId::Uart, EvAnalyserType::Uart, "UART(RS232)", 1, {500, 1'000'000'000, -40, 1, 8}},
    {EvProtocolId::I2s, EvAnalyserType::I2s, "I2S", 3, {500, 250'000'000}},
    {EvProtocolId::Rffe, EvAnalyserType::Rffe, "MIPI RFFE", 2, {500}},
    {EvProtocolId::Pdm, EvAnalyserType::Pdm, "PDM", 2, {500}},
    {EvProtocolId::Spmi, EvAnalyserType::Spmi, "MIPI SPMI", 2, {1000, 500'000'000, 40}},
    {EvProtocolId::Smbus, EvAnalyserType::Smbus, "SMBus", 2, {500}},
};

template <typename Key, typename Member>
const EvProtocol* Find(const Key& key, Member member) {
    const auto found = std::ranges::find_if(kProtocols, [&](const EvProtocol& row) { return key == row.*member; });
    return found != std::end(kProtocols) ? found : nullptr;
}

}  // namespace

std::span<const EvProtocol> EvProtocols() {
    return kProtocols;
}

const EvProtocol* FindEvProtocol(EvProtocolId id) {
    return Find(id, &EvProtocol::id);
}

const EvProtocol* FindEvProtocol(EvAnalyserType type) {
    return Find(type, &EvProtocol::analyserType);
}

const EvProtocol* FindEvProtocol(const QString& name) {
    return Find(name, &EvProtocol::name);
}

QString EvProtocolName(EvProtocolId id) {
    const EvProtocol* protocol = FindEvProtocol(id);
    return (protocol != nullptr ? protocol : FindEvProtocol(EvProtocolId::I2c))->name;
}
