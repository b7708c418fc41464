#pragma once

#include <memory>
#include <span>

#include "app/validation/pages/ev_page.h"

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

/// In the order of the wizard's list, which is that of their names.
std::span<const BusDescriptor> BusDescriptors();
/// Null for a bus that the wizard does not offer.
const BusDescriptor* FindBusDescriptor(EvProtocolId id);
