#pragma once

#include "app/validation/pages/trigger_page.h"

class PatternField;
class QRadioButton;

/// An address pattern, or a common command code sent to 7E/W.
class EVI3C_Trigger : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    explicit EVI3C_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    void refresh() override;
    void on_raCCCCode_clicked();

    QRadioButton* const m_onAddress;
    QRadioButton* const m_onCommand;
    PatternField* const m_address;
    QComboBox* const m_command;
};
