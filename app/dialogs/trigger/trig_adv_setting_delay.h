#pragma once

#include <QDialog>

class QDoubleSpinBox;

/// Asks for the number of B events that delay the trigger. It takes any whole number: its opener limits the count.
class TrigAdvSetting_Delay : public QDialog {
    Q_OBJECT

public:
    explicit TrigAdvSetting_Delay(QWidget* parent = nullptr);

    /// Emits nothing.
    void SetValue(double count);
    double ReadValue() const;

signals:
    /// After every change, so that the trigger can follow the dialog.
    void sig_Update_TrigCount(double count);

private:
    QDoubleSpinBox* m_count;
};
