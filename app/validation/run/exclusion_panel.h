#pragma once

#include "app/controls/form/validation_panel_form.h"
#include "app/validation/results/ov_ev_mark_list_panel.h"

/// The list of exclusion marks on the validation page. While it is shown it takes the place of everything between the
/// run buttons and the footer.
class ExclusionPanel {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit ExclusionPanel(ValidationPanelForm& form);

    OvEVMarkListPanel& List() const { return *m_list; }
    void SetEntries(const QList<OvEVMarkListPanel::Entry>& entries);
    void SetExclusionPanelVisible(bool visible);
    bool IsVisible() const { return !m_container->isHidden(); }

private:
    QBoxLayout& m_column;
    QWidget* m_container;
    QLabel* m_title;
    OvEVMarkListPanel* m_list;
    QList<QWidget*> m_displaced;
};
