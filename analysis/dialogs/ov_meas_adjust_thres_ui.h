#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
template <typename Spin>
class RefusingSpin;
using RefusingDoubleSpinBox = RefusingSpin<QDoubleSpinBox>;

/// Asks for a threshold, in per cent of the amplitude or in volts.
class OvMeasAdjustThresUI : public QDialog {
    Q_OBJECT

public:
    /// `current` is a threshold text, such as "80%" or "1.6V".
    OvMeasAdjustThresUI(const QFont& font, const QString& current, QWidget* parent = nullptr);

    /// "80%" or "1.600V", in every locale.
    QString GetThresholdText() const;

private:
    void ShowUnit(int index);

    RefusingDoubleSpinBox* m_spValue;
    QComboBox* m_cbUnit;
};
