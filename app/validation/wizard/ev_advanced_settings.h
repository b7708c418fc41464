#pragma once

#include <QDialog>

#include "common/validation/ev_settings.h"

class QGroupBox;
class QRadioButton;
class QSpinBox;

/// How long one capture lasts: the bus's default number of clocks, or the user's.
class EVAdvancedSettings : public QDialog {
    Q_OBJECT

public:
    explicit EVAdvancedSettings(const EvCommonSettings& capture, QWidget* parent = nullptr);

    /// With the user's choice once the dialog is accepted.
    const EvCommonSettings& Capture() const { return m_capture; }

private:
    QGroupBox* MakeDefaultGroup();
    QGroupBox* MakeCustomGroup();
    /// Rounded down to whole samples.
    QString DurationText(int clocks) const;
    void UpdateGroupEnables();
    void on_btnOKCancel_accepted();

    EvCommonSettings m_capture;
    QRadioButton* const m_auto;
    QSpinBox* const m_clockCount;
    QGroupBox* const m_defaultGroup;
    QGroupBox* const m_customGroup;
};
