#pragma once

#include <functional>

#include <QDialog>

#include "common/panel/ctrl_panel_param.h"
#include "common/widgets/wheel_stepper.h"

class ChannelCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// Sets up the first math channel. There is nothing to confirm: every change takes effect at once.
class OvMathSettings : public QDialog {
    Q_OBJECT

public:
    /// After each change `store` gets the whole list, and then `recompute` is called.
    OvMathSettings(const QFont& font, const CtrlPanelParam& param, std::function<void(const _MATH_SETTINGS&)> store,
                   std::function<void()> recompute, QWidget* parent = nullptr);

    _MATH_SETTINGS GetMathSettings() const { return m_settings; }
    /// Takes over the scale tables and the probes, but not the math settings.
    void UpdateCtrlParam(const CtrlPanelParam& param);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    _OneMathSettings& Item() { return m_settings.items.first(); }

    QGroupBox* MakeStretchGroup();
    void LoadItem();
    void ApplyItem();
    /// Brings the picture, the second source and the scale controls in line with the item.
    void ShowItem();

    void SelectScale(int step);
    void StepScale(int direction);
    void StepPosition(int direction);
    void ChoosePosition(const QAction* action);
    /// Keeps the position within the offset limits of the item's scale.
    void LimitPosition();

    CtrlPanelParam m_param;
    _MATH_SETTINGS m_settings;
    std::function<void(const _MATH_SETTINGS&)> m_store;
    std::function<void()> m_recompute;
    WheelStepper m_wheel;

    QCheckBox* m_ckOnOff;
    QLineEdit* m_edDisplayName;
    QListWidget* m_itemList;
    QLabel* m_lbPic;
    ChannelCombo* m_cbSource1;
    ChannelCombo* m_cbSource2;
    QGroupBox* m_gbSource2;
    QPushButton* m_bnVoltDiv;
    QPushButton* m_bnVoltOfs;
};
