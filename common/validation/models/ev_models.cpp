#include "common/validation/models/ev_models.h"

#include <algorithm>

#define EV_BUS(bus, ...) \
    template <>          \
    std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::bus>();
#include "common/validation/buses.def"

namespace {

constexpr auto kModelTypes = ByEvProtocolId(std::to_array<EvModelType>({
#define EV_BUS(bus, id, type, name, lines, json, flavourJson, ...) \
    {EvProtocolId::bus, json, MakeEvModel<EvProtocolId::bus>, flavourJson},
#include "common/validation/buses.def"
}));

}  // namespace

std::span<const EvModelType> EvModelTypes() {
    return kModelTypes;
}

const EvModelType* FindEvModelType(EvProtocolId id) {
    const auto found = std::ranges::find(kModelTypes, id, &EvModelType::id);
    return found != std::end(kModelTypes) ? found : nullptr;
}

EV_SETTINGS DefaultEvSettings(EvProtocolId id) {
    EV_SETTINGS record;
    if (const EvModelType* type = FindEvModelType(id)) {
        const auto model = type->create();
        model->SetDefaults();
        model->InitCommon();
        model->SetCapture(model->ClockHz());
        model->StoreConfirmed(record);
        record.isDefault = 1;
    }
    return record;
}
