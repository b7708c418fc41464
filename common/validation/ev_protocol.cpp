#include "common/validation/ev_protocol.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kProtocols = ByEvProtocolId(std::to_array<EvProtocol>({
#define EV_BUS(bus, id, type, name, lines, json, flavourJson, ...) \
    {EvProtocolId::bus, EvAnalyserType::bus, name, lines, {__VA_ARGS__}},
#include "common/validation/buses.def"
}));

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
