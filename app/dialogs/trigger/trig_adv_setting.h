#pragma once

#include "app/dialogs/param_source.h"
#include "app/dialogs/setting_popup.h"

class QPushButton;

/// The pop-up of the trigger's hold-off and coupling.
class TrigAdvSetting : public SettingPopup {
    Q_OBJECT

public:
    explicit TrigAdvSetting(ParamSource currentParam, QWidget* parent = nullptr);

public slots:
    void on_UpdateCtrlParam(CtrlPanelParam* param);

signals:
    /// After every edit; the record lives only during the call.
    void sig_CtrlParamChanged(CtrlPanelParam* param, int mask);

private:
    void Edit(const ParamEdit& edit);
    void SetHoldoff(qint64 ps);
    void AskForHoldoff();

    ParamSource m_currentParam;
    QPushButton* m_holdoff;
    QPushButton* m_coupling;
};
