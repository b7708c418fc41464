#pragma once

#include <QWidget>

#include "app/dialogs/param_source.h"

class LabelEdit;
class QCheckBox;
class QPushButton;

/// The editor of one channel's demo signal. It lives in a menu, which shows and hides it.
class DataGenSetting : public QWidget {
    Q_OBJECT

public:
    DataGenSetting(ParamSource currentParam, int channel, QWidget* parent = nullptr);

public slots:
    void SetEditorFocus() { setFocus(Qt::OtherFocusReason); }
    void on_UpdateCtrlParam(CtrlPanelParam* param);

signals:
    /// After every edit; the record lives only during the call.
    void sig_CtrlParamChanged(CtrlPanelParam* param, int mask);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Setter = ChangeMask (CtrlPanelParam::*)(qint64 value, int channel);
    using Stepper = ChangeMask (CtrlPanelParam::*)(int direction, int channel);

    /// `unit` and `prefix` say how the text is read (`ReadTypedValue`): in hertz, or in microvolts from "V".
    QPushButton* MakeValue(const QString& name, const QString& unit, int prefix, Setter set, Stepper step);
    void Edit(const ParamEdit& edit);

    ParamSource m_currentParam;
    int m_channel;
    LabelEdit* m_label;
    QCheckBox* m_signalOn;
    QPushButton* m_function;
    QPushButton* m_frequency;
    QPushButton* m_amplitude;
    QPushButton* m_offset;
};
