#pragma once

#include "app/validation/buses/notice_trigger_page.h"
#include "app/validation/pages/general_page.h"

class QCheckBox;
class QDoubleSpinBox;

/// The data line, its two levels, the sample rate and the baud rate. It never leaves the rate to be detected.
class EVUART_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVUART_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* model) override;
    void loadFromModel(VirtualEVStruct* model) override;

private:
    void refresh() override;
    GeneralCapture Capture() const override;
    int64_t LineVoltageUv(const VirtualEVStruct& model) const override;

    QDoubleSpinBox* const m_high;
    QDoubleSpinBox* const m_low;
    QComboBox* const m_sampleRate;
    QComboBox* const m_baudRate;
    QCheckBox* const m_auto;
    /// The level that the user moved last keeps its value when the two would cross.
    QDoubleSpinBox* m_lastMoved = nullptr;
};

/// The format of a frame. With the rate to be detected, the format boxes are off.
class EVUART_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVUART_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

    void loadFromModel(VirtualEVStruct* model) override;

private:
    QList<QComboBox*> m_format;
};

class EVUART_Trigger : public NoticeTriggerPage {
    Q_OBJECT

public:
    explicit EVUART_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr)
        : NoticeTriggerPage(model, "EVUART_Trigger", parent) {}
};
