#include "common/clause/buses/clause_buses.h"

#include <algorithm>
#include <optional>

#include "common/trigger/trig_types.h"
#include "common/trigger/trigger_bus_rows.h"

// The structs of each bus, as the rows name them; NoCodec is the column of a bus whose trigger is no clause program.
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, ...) struct codec;
#include "common/trigger/trigger_buses.def"

namespace {

template <typename Bus>
constexpr std::optional<ClauseBusCodec> CodecOf(qint32 type) {
    return ClauseBusCodec{type, &ClauseCodec<Bus>::ApplyUnedited, &ClauseCodec<Bus>::BuildBuffer};
}

template <>
constexpr std::optional<ClauseBusCodec> CodecOf<NoCodec>(qint32 /*type*/) {
    return std::nullopt;
}

constexpr std::optional<ClauseBusCodec> kRows[] = {
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, ...) CodecOf<codec>(TrigType::bus),
#include "common/trigger/trigger_buses.def"
};

constexpr auto kCodecs = PartsOfRows<kRows>();

}  // namespace

std::span<const ClauseBusCodec> ClauseBusCodecs() {
    return kCodecs;
}

const ClauseBusCodec* FindClauseBusCodec(qint32 protocolCode) {
    const auto found = std::ranges::find(kCodecs, TrigTypeOf(protocolCode), &ClauseBusCodec::type);
    return found != kCodecs.end() ? &*found : nullptr;
}
