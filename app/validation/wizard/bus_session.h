#pragma once

#include <memory>
#include <vector>

#include "app/validation/buses/bus_descriptor.h"

/// The model and the pages of the bus that the wizard is at, and the user's place among them.
class BusSession {
public:
    struct Step {
        EvPage kind;
        std::unique_ptr<EvWizardPage> page;
    };

    /// Starts from `stored` when that is a confirmed record of the bus, and else from the bus's defaults.
    BusSession(const BusDescriptor& bus, EV_SETTINGS stored, int channelCount);

    VirtualEVStruct& Model() const { return *m_model; }
    const std::vector<Step>& Steps() const { return m_steps; }
    const Step& Current() const { return m_steps[m_stepIndex]; }
    bool IsAtFirstStep() const { return m_stepIndex == 0; }
    bool IsAtLastStep() const { return m_stepIndex + 1 == m_steps.size(); }

    /// Saves the page that is left.
    void Advance();
    /// Drops the edits of the page that is left.
    void GoBack();

    /// At the last step: writes all that the pages hold into `record`. The limits are the user's own from then on.
    void Confirm(EV_SETTINGS& record);
    /// What `Confirm` would make of `record`. Changes nothing.
    EV_SETTINGS Preview(EV_SETTINGS record);

private:
    std::unique_ptr<VirtualEVStruct> m_model;
    // Destroyed before the model.
    std::vector<Step> m_steps;
    std::vector<std::unique_ptr<EvWizardPage>> m_unshown;  ///< the pages of steps that the model leaves out
    size_t m_stepIndex = 0;
};
