#include "apicore/analysers/create_ev.h"

#include <algorithm>

#define EV_BUS(bus, ...) \
    template <>          \
    std::unique_ptr<VirtualEV> MakeEvAnalyser<EvProtocolId::bus>(const QString& workingDirectory);
#include "common/validation/buses.def"

namespace {

struct Analyser {
    EvProtocolId id;
    std::unique_ptr<VirtualEV> (*make)(const QString& workingDirectory);
};

constexpr Analyser kAnalysers[] = {
#define EV_BUS(bus, ...) {EvProtocolId::bus, MakeEvAnalyser<EvProtocolId::bus>},
#include "common/validation/buses.def"
};

}  // namespace

std::unique_ptr<VirtualEV> CreateEV(const QString& protocolName, const QString& workingDirectory) {
    const EvProtocol* protocol = FindEvProtocol(protocolName);
    if (protocol == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(kAnalysers, protocol->id, &Analyser::id);
    return found != std::end(kAnalysers) ? found->make(workingDirectory) : nullptr;
}
