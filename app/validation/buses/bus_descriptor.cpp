#include "app/validation/buses/bus_descriptor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#define EV_BUS(bus, ...) \
    template <>          \
    BusDescriptor DescribeBus<EvProtocolId::bus>();
#include "common/validation/buses.def"

namespace {

const std::vector<BusDescriptor>& Buses() {
    static const std::vector<BusDescriptor> buses = [] {
        std::vector<BusDescriptor> described = {
#define EV_BUS(bus, ...) DescribeBus<EvProtocolId::bus>(),
#include "common/validation/buses.def"
        };
        std::ranges::sort(described, [](const BusDescriptor& one, const BusDescriptor& other) {
            return std::strcmp(FindEvProtocol(one.id)->name, FindEvProtocol(other.id)->name) < 0;
        });
        return described;
    }();
    return buses;
}

}  // namespace

std::span<const BusDescriptor> BusDescriptors() {
    return Buses();
}

const BusDescriptor* FindBusDescriptor(EvProtocolId id) {
    const auto found = std::ranges::find(Buses(), id, &BusDescriptor::id);
    return found != Buses().end() ? &*found : nullptr;
}

const BusDescriptor& FallbackBusDescriptor() {
    return *FindBusDescriptor(EvProtocolId::I2c);
}
