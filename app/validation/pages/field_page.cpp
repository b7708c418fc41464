#include "app/validation/pages/field_page.h"

#include <QVBoxLayout>

#include "common/validation/models/ev_models.h"

namespace {

constexpr int kRowSpacing = 12;

}  // namespace

FieldPage::FieldPage(VirtualEVStruct* model, QWidget* parent) : EvWizardPage(model, parent), m_column(new QVBoxLayout) {
    m_column->setSpacing(kRowSpacing);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_column);
    layout->addStretch();

    connect(&m_fields, &FieldSet::sig_Edited, this, [this] {
        refresh();
        emit sig_Valid(ErrorCount());
    });
}

void FieldPage::saveToModel(VirtualEVStruct* model) {
    m_fields.Save(*model);
}

void FieldPage::loadFromModel(VirtualEVStruct* model) {
    m_model = model;
    m_fields.Load(*model);
}

void FieldPage::setPageDefaults() {
    const auto defaults = FindEvModelType(m_model->Protocol().id)->create();
    defaults->SetDefaults();
    CarryIntoDefaults(*defaults);
    m_fields.LoadDefaults(*defaults);
}
