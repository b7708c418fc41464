#pragma once

#include "app/validation/buses/notice_trigger_page.h"
#include "app/validation/pages/general_page.h"
#include "app/validation/pages/limit_page.h"

/// CLK and DATA, the working voltage, the clock and the four levels at which the bus is timed.
class EVPDM_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVPDM_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);
};

/// How the audio samples are cut from the bit stream, and on which clock edges the data is latched.
class EVPDM_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVPDM_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    void refresh() override;

    QButtonGroup* m_source = nullptr;
    QComboBox* const m_decimation;
    QComboBox* const m_audioRate;
};

/// Its timing rows are those of the data-edge mode; its default limits follow the general settings.
class EVPDM_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVPDM_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};

class EVPDM_Trigger : public NoticeTriggerPage {
    Q_OBJECT

public:
    explicit EVPDM_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr)
        : NoticeTriggerPage(model, "EVPDM_Trigger", parent) {}
};
