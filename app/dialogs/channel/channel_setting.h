#pragma once

#include "app/dialogs/param_source.h"
#include "app/dialogs/setting_popup.h"

class LabelEdit;
class QCheckBox;
class QPushButton;
class VerticalControls;

/// The pop-up of one analog channel.
class ChannelSetting : public SettingPopup {
    Q_OBJECT

public:
    ChannelSetting(ParamSource currentParam, int channel, QWidget* parent = nullptr);

public slots:
    void on_UpdateCtrlParam(CtrlPanelParam* param);

signals:
    /// After every edit; the record lives only during the call.
    void sig_CtrlParamChanged(CtrlPanelParam* param, int mask);

private:
    void BuildMenus();
    void ConnectControls();
    void Edit(const ParamEdit& edit);
    void SetProbe(ProbeKind kind, double ratio);
    void AskForProbe(ProbeKind kind);

    ParamSource m_currentParam;
    int m_channel;
    LabelEdit* m_label;
    QCheckBox* m_onOff;
    QPushButton* m_coupling;
    QPushButton* m_bandwidth;
    QPushButton* m_probe;
    VerticalControls* m_vertical;
};
