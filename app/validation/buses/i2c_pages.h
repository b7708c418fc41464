#pragma once

#include "app/validation/pages/general_page.h"

class QLineEdit;
class SpeedBox;

class EVI2C_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVI2C_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

private:
    void AddSpeedModes();
    void AddHighSpeedStart();
    void AddFrameChoices();
    void refresh() override;

    SpeedBox* m_speed = nullptr;
    QComboBox* m_capacitance = nullptr;
    QWidget* m_startGroup = nullptr;
    QComboBox* m_startSelect = nullptr;
    QLineEdit* m_startPattern = nullptr;
    QComboBox* m_targets = nullptr;
    QSpinBox* m_targetAddress = nullptr;
};

class EVI2C_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVI2C_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);
};
