#include "app/validation/pages/ev_page.h"

#include <QPushButton>

#include "app/validation/pages/form_rows.h"
#include "common/widgets/dialog_look.h"

EvWizardPage::EvWizardPage(VirtualEVStruct* model, QWidget* parent) : QWidget(parent), m_model(model) {}

QWidget* EvWizardPage::MakeOverwriteBar() {
    auto* question = Named<QLabel>(
        "lbOverwrite",
        tr("The previous settings have been changed. \nDo you want to overwrite the settings to default?"));
    question->setStyleSheet(kInvalidTextStyle);
    auto* overwrite = Named<QPushButton>("btnOverwrite", tr("Overwrite"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    overwrite->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* bar = Named<QWidget>("wdOverwrite");
    bar->setLayout(MakeRow({question, overwrite, cancel}));
    bar->layout()->setContentsMargins({});
    return bar;
}
