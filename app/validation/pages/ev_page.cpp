#include "app/validation/pages/ev_page.h"

EvWizardPage::EvWizardPage(VirtualEVStruct* model, QWidget* parent) : QWidget(parent), m_model(model) {}
