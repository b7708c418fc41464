#pragma once

#include "app/validation/buses/spi_pages.h"
#include "app/validation/pages/general_page.h"

class QCheckBox;
class QSpinBox;

/// Lines on one input are allowed.
class EVRFFE_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVRFFE_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* model) override;

private:
    GeneralCapture Capture() const override { return {}; }
};

/// Both lines on one input count as an error. Unless the limits are the user's own, the voltage limits follow the
/// working voltage.
class EVSPMI_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVSPMI_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* model) override;
    int ErrorCount() const override;

private:
    GeneralCapture Capture() const override { return {.triggerPosition = 40}; }
    void refresh() override;

    QCheckBox* const m_testClock;
    QCheckBox* const m_testData;
    QCheckBox* const m_filter;
    QSpinBox* const m_filterValue;
};

/// The buses are decoded without settings of the user's, so their models leave this step out and the wizard never shows
/// it. The page is the SPI Decode form with empty combos, and it reads and writes nothing.
class EVRFFE_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVRFFE_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* /*model*/) override {}
    void loadFromModel(VirtualEVStruct* /*model*/) override {}
    void setPageDefaults() override {}

private:
    const SpiDecodeForm m_form;
};

class EVSPMI_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVSPMI_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* /*model*/) override {}
    void loadFromModel(VirtualEVStruct* /*model*/) override {}
    void setPageDefaults() override {}

private:
    const SpiDecodeForm m_form;
};
