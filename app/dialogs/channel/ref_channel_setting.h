#pragma once

#include "app/dialogs/setting_popup.h"
#include "display/ref_ch_info.h"

class ColorButton;
class LabelEdit;
class QCheckBox;
class QLabel;
class QPushButton;
class VerticalControls;

/// The pop-up of one reference channel.
class RefChannelSetting : public SettingPopup {
    Q_OBJECT

public:
    /// Gives the slot's record as it is now; it is asked before every edit.
    using RefSource = std::function<REF_CH_INFO()>;

    /// Of the live settings `param`, the layout and the time/div count.
    RefChannelSetting(RefSource currentInfo, int refIndex, const CtrlPanelParam& param, QWidget* parent = nullptr);

public slots:
    void SetCtrlParam(CtrlPanelParam* param);
    void SetRefChInfo(const REF_CH_INFO& info);

signals:
    /// After every edit. "Remove" sets REF_CH_INFO::kRemove and leaves the closing to the receiver.
    void sig_RefChInfoChanged(const REF_CH_INFO& info, int refIndex);

private:
    void ConnectVerticalControls();
    void ConnectHorizontalPosition();
    void Edit(const std::function<void(REF_CH_INFO&)>& edit);
    void StepScale(int direction);
    void SetHorzPosition(qint64 ps);
    void AskForHorzPosition();

    RefSource m_currentInfo;
    int m_refIndex;
    DisplayLayout m_layout;
    qint64 m_timeDivPs;
    LabelEdit* m_label;
    QCheckBox* m_onOff;
    QLabel* m_file;
    QPushButton* m_source;
    ColorButton* m_color;
    VerticalControls* m_vertical;
    QPushButton* m_horzPosition;
};
