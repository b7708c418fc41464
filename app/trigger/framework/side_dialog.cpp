#include "app/trigger/framework/side_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/dialog_look.h"

BusSideDialog::BusSideDialog(const char* name, const QString& title, bool withDefault, QWidget* parent)
    : QDialog(parent), m_host(new QWidget(this)), m_form(m_binder, m_host) {
    setObjectName(name);
    PrepareDialog(this, title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_host);

    const SettingsButtonRow buttons(this);
    layout->addLayout(buttons.layout);
    buttons.bnDefault->setVisible(withDefault);
    connect(buttons.bnDefault, &QPushButton::clicked, this, [this] {
        ResetToDefaults();
        m_binder.Refresh();
    });
    connect(buttons.bnOK, &QPushButton::clicked, this, [this] {
        const QList<FieldRefusal> refusals = m_binder.Refusals();
        if (RefuseOk(this, refusals.isEmpty() ? std::nullopt : std::optional(refusals.first()))) {
            return;
        }
        Store();
        accept();
    });
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
