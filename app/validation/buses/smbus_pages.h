#pragma once

#include "app/validation/pages/general_page.h"
#include "app/validation/pages/trigger_page.h"

class SpeedBox;

/// It relies on the model's load having replaced a version or speed mode that is not on offer.
class EVSMBUS_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVSMBUS_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

private:
    void refresh() override;

    QComboBox* const m_version;
    SpeedBox* const m_speed;
};

class EVSMBUS_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVSMBUS_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    QWidget* MakeOption(const QString& objectName, const QString& text, uint8_t option);
};

/// The bus has no Trigger step, so the wizard never shows this page. It stores nothing, and Default leaves it alone.
class EVSMBUS_Trigger : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    explicit EVSMBUS_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);

    void loadFromModel(VirtualEVStruct* model) override;
    void saveToModel(VirtualEVStruct* /*model*/) override {}
    void setPageDefaults() override {}

private:
    QLabel* const m_addressLabel;
};
