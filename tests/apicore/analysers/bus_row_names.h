#pragma once

#include <algorithm>
#include <string_view>

#include <QString>

#include "common/validation/ev_protocol.h"

/// The bus whose name in buses.def is `name` in lower case ("i2c", "smbus"), as the rows of the benches and the
/// simulator's scenarios begin ("spi-faulty"); null for any other name.
inline const EvProtocol* FindBusOfRowName(std::string_view name) {
    struct Row {
        const char* name;
        EvProtocolId id;
    };
    static constexpr Row kRows[] = {
#define EV_BUS(bus, ...) {#bus, EvProtocolId::bus},
#include "common/validation/buses.def"
    };
    const QString wanted = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
    const auto found = std::ranges::find_if(
        kRows, [&wanted](const Row& row) { return QString::fromLatin1(row.name).toLower() == wanted; });
    return found != std::end(kRows) ? FindEvProtocol(found->id) : nullptr;
}
