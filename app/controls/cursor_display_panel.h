#pragma once

#include "app/context/scope_context.h"
#include "app/controls/form/ribbon_form.h"

/// One line for each setting that a switch of the high-update-rate mode has changed.
QString DescribeHurChanges(const CtrlPanelParam& before, const CtrlPanelParam& after);

/// The ribbon's "Display" and "Cursor" pages.
class CursorDisplayPanel : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    CursorDisplayPanel(ScopeContext& context, RibbonForm& form);

    void UpdateCursorMenu(const CtrlPanelParam& panel, int scope);
    void UpdateDisplayMenu(const CtrlPanelParam& panel, int scope);
    void on_bnPersistenceClear_clicked();

private:
    void ConnectCursorMenus();
    void ConnectDisplayMenus();
    void BuildCursorMenus(const CtrlPanelParam& panel);
    void BuildDisplayMenus();
    void on_DisplayPersistMenuTriggered(qint64 value);
    static QString PersistenceText(qint64 milliseconds);

    ScopeContext& m_context;
    RibbonForm& m_form;
};
