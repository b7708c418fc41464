#pragma once

#include "app/validation/pages/ev_page.h"
#include "app/validation/pages/field_set.h"

class QVBoxLayout;

/// A page that is a column of widgets and their bindings. Its defaults are those of a new model of its bus.
class FieldPage : public EvWizardPage {
public:
    void saveToModel(VirtualEVStruct* model) override;
    void loadFromModel(VirtualEVStruct* model) override;
    void setPageDefaults() override;
    int ErrorCount() const override { return m_fields.ErrorCount(); }

protected:
    FieldPage(VirtualEVStruct* model, QWidget* parent);

    /// Enables, shows and hides widgets as the others demand. Runs after every edit and load.
    virtual void refresh() {}
    /// Copies into a new model what the page's defaults depend on from the earlier steps.
    virtual void CarryIntoDefaults(VirtualEVStruct& /*defaults*/) const {}

    QVBoxLayout* const m_column;
    FieldSet m_fields;
};

/// The step that says how the bus is decoded.
class VirtualDecodeSettings_EV : public FieldPage {
protected:
    using FieldPage::FieldPage;
};
