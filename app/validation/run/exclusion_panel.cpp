#include "app/validation/run/exclusion_panel.h"

namespace {

constexpr int kMargin = 2;

}  // namespace

ExclusionPanel::ExclusionPanel(ValidationPanelForm& form)
    : m_column(*static_cast<QBoxLayout*>(form.wdSidePanelEV->layout())),
      m_container(FormBuilder::Named<QWidget>("wdExclusionPanel")),
      m_title(FormBuilder::Named<QLabel>("lbExclusionTitle")),
      m_list(new OvEVMarkListPanel) {
    m_title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_title);
    layout->addWidget(m_list, 1);
    m_container->hide();
    // Its stretch leaves the column's spacer no room.
    m_column.insertWidget(m_column.indexOf(form.gridLayout_3) + 1, m_container, 1);
    SetEntries({});
}

void ExclusionPanel::SetEntries(const QList<OvEVMarkListPanel::Entry>& entries) {
    m_list->SetEntries(entries);
    m_title->setText(tr("Exclude List (%1)").arg(entries.size()));
}

void ExclusionPanel::SetExclusionPanelVisible(bool visible) {
    if (visible == IsVisible()) {
        return;
    }
    for (int index = 0; visible && index < m_column.count(); ++index) {
        if (QWidget* widget = m_column.itemAt(index)->widget(); widget && !widget->isHidden()) {
            m_displaced.append(widget);
            widget->hide();
        }
    }
    m_container->setVisible(visible);
    while (!visible && !m_displaced.isEmpty()) {
        m_displaced.takeLast()->show();
    }
}
