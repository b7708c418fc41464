#pragma once

#include "app/context/scope_context.h"
#include "app/controls/form/standard_panel_form.h"

/// Time/div, position, sample rate and record length. The refreshers take Refresh bits.
class HorizontalPanel : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    HorizontalPanel(ScopeContext& context, HorizontalForm& form);

    void UpdateTimeDivMenu(const CtrlPanelParam& panel, int scope);
    void UpdateTimeOfsMenu(const CtrlPanelParam& panel, int scope);
    void UpdateSampleRateMenu(const CtrlPanelParam& panel, int scope);
    void UpdateRecLenMenu(const CtrlPanelParam& panel, int scope);
    void UpdateHorzInfo(const CtrlPanelParam& panel);

private:
    void on_TimeDivMenuTriggered(qint64 index);
    void on_TimeOfsMenuTriggered(qint64 positionPs);
    void on_SampleRateMenuTriggered(qint64 index);
    /// `steps`, when given, are the only times that can be set; the dialog says which one a typed time becomes.
    std::optional<qint64> AskTime(const QString& title, qint64 current, qint64 minimum, qint64 maximum,
                                  const QList<qint64>* steps = nullptr);

    ScopeContext& m_context;
    HorizontalForm& m_form;
};
