#include "apicore/analysers/create_ev.h"

#include <map>

namespace {

using Factory = std::unique_ptr<VirtualEV> (*)(const QString& workingDirectory);

template <typename Analyser>
std::unique_ptr<VirtualEV> Make(const QString& workingDirectory) {
    return std::make_unique<Analyser>(workingDirectory);
}

}  // namespace

std::unique_ptr<VirtualEV> CreateEV(const QString& protocolName, const QString& workingDirectory) {
    static const std::map<EvAnalyserType, Factory> kFactories = {};

    const EvProtocol* protocol = FindEvProtocol(protocolName);
    if (protocol == nullptr || !kFactories.contains(protocol->analyserType)) {
        return nullptr;
    }
    return kFactories.at(protocol->analyserType)(workingDirectory);
}
