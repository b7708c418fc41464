#include "app/validation/wizard/bus_session.h"

#include "common/validation/models/ev_models.h"

BusSession::BusSession(const BusDescriptor& bus, EV_SETTINGS stored, int channelCount)
    : m_model(FindEvModelType(bus.id)->create()) {
    m_model->SetDefaults();
    m_model->InitCommon();
    if (stored.isDefault == 0 && stored.protocolId == bus.id) {
        m_model->LoadFromSettings(stored);
        m_model->LoadCommon(stored);
    }
    for (const auto& [kind, create] : {std::pair{EvPage::General, bus.general},
                                       {EvPage::Decode, bus.decode},
                                       {EvPage::Trigger, bus.trigger},
                                       {EvPage::Validation, bus.limits}}) {
        if (create == nullptr) {
            continue;
        }
        std::unique_ptr<EvWizardPage> page = create(m_model.get(), channelCount);
        if (m_model->GetGroupFlag(kind)) {
            m_steps.push_back({kind, std::move(page)});
        } else {
            m_unshown.push_back(std::move(page));
        }
    }
}

void BusSession::Advance() {
    Current().page->saveToModel(m_model.get());
    m_stepIndex += IsAtLastStep() ? 0 : 1;
}

void BusSession::GoBack() {
    m_stepIndex -= IsAtFirstStep() ? 0 : 1;
}

void BusSession::Confirm(EV_SETTINGS& record) {
    Current().page->saveToModel(m_model.get());
    m_model->StoreConfirmed(record);
    m_model->isDefault = false;
    m_model->ClearChangeFlags();
}

EV_SETTINGS BusSession::Preview(EV_SETTINGS record) {
    const EvLimitArea earlierLimits = m_model->limits;
    Current().page->saveToModel(m_model.get());
    m_model->StoreConfirmed(record);
    m_model->limits = earlierLimits;
    return record;
}
