#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "app/validation/pages/ev_page.h"
#include "app/validation/pages/general_page.h"

/// All that the wizard knows of a bus. Its name, lines and capture values (`FindEvProtocol`) and its model
/// (`FindEvModelType`) are found by its id.
struct BusDescriptor {
    using PageFactory = std::unique_ptr<EvWizardPage> (*)(VirtualEVStruct* model, int channelCount);

    EvProtocolId id;
    /// Whether the pages have a choice for the speed mode of a record that comes from a file.
    bool (*hasKnownMode)(const EV_SETTINGS& record);

    // Null for a page that the bus lacks. A page whose step the model leaves out is made with the others, but never
    // shown, loaded, saved or reset.
    PageFactory general = nullptr;
    PageFactory decode = nullptr;
    PageFactory trigger = nullptr;
    PageFactory limits = nullptr;
};

/// The pages of each bus, written beside them.
template <EvProtocolId>
BusDescriptor DescribeBus();

/// Makes a page of a bus's descriptor.
template <typename Page>
std::unique_ptr<EvWizardPage> CreatePage(VirtualEVStruct* model, int channelCount) {
    if constexpr (std::is_base_of_v<VirtualGeneralSettings_EV, Page>) {
        return std::make_unique<Page>(model, channelCount);
    } else {
        return std::make_unique<Page>(model);
    }
}

/// For a bus whose every stored mode is one that its pages know.
inline bool AnyMode(const EV_SETTINGS& /*record*/) {
    return true;
}

/// For a bus whose pages know its speed modes up to `kLastMode`.
template <typename GeneralBlock, auto kLastMode>
bool HasModeUpTo(const EV_SETTINGS& record) {
    return ReadArea<GeneralBlock>(record.generalArea).speedMode <= kLastMode;
}

/// In the order of the wizard's list, which is that of their names.
std::span<const BusDescriptor> BusDescriptors();
/// Null for a bus that the wizard does not offer.
const BusDescriptor* FindBusDescriptor(EvProtocolId id);

/// I2C's, which a record of a bus that is not offered opens as, whatever the names of the others.
const BusDescriptor& FallbackBusDescriptor();
