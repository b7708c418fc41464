#include "app/trigger/framework/virtual_clause_trig_ui.h"

#include <QGroupBox>

#include "common/widgets/dialog_look.h"

namespace {

constexpr int kSettingsWidth = 220;

}  // namespace

VirtualClauseTrig_UI::VirtualClauseTrig_UI(const char* name, QWidget* parent)
    : QDialog(parent),
      m_layout(new QGridLayout(this)),
      m_settingsHost(new QWidget(this)),
      m_settingsForm(m_binder, m_settingsHost) {
    setObjectName(name);
    PrepareDialog(this, {});
    m_settingsHost->setObjectName("busSettings");
    m_settingsHost->layout()->setContentsMargins({});
    m_layout->setColumnMinimumWidth(0, kSettingsWidth);
    m_layout->addWidget(m_settingsHost, 0, 0);

    const SettingsButtonRow buttons(this);
    m_layout->addLayout(buttons.layout, 1, 0, 1, 2);
    connect(buttons.bnDefault, &QPushButton::clicked, this, [this] {
        ResetToDefaults();
        m_binder.Refresh();
    });
    connect(buttons.bnOK, &QPushButton::clicked, this, [this] {
        std::optional<FieldRefusal> first;
        for (const FieldRefusal& refusal : m_binder.Refusals()) {
            // A condition that no state holds is not sent.
            if (m_clauseEditor == nullptr || m_clauseEditor->Reveal(refusal.field)) {
                first = refusal;
                break;
            }
        }
        if (RefuseOk(this, first)) {
            return;
        }
        CollectAndApply();
        accept();
    });
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void VirtualClauseTrig_UI::BuildClauseTabs(ClauseProgram& program, ClauseEditor::Options options,
                                           ClauseEditor::BuildEditor buildEditor) {
    m_settingsForm.AddStretch();
    auto* group = new QGroupBox(tr("Clause Trigger"));
    group->setObjectName("gbClauseTrig");
    m_layout->addWidget(group, 0, 1);
    m_layout->setColumnStretch(1, 1);
    m_clauseEditor = new ClauseEditor(program, m_binder, options, std::move(buildEditor), group);
    (new QVBoxLayout(group))->addWidget(m_clauseEditor);
    m_binder.Refresh();
}
