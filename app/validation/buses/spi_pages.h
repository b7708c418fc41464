#pragma once

#include "app/validation/pages/general_page.h"
#include "app/validation/pages/limit_page.h"
#include "app/validation/pages/trigger_page.h"

class PatternField;
class QPushButton;
class QSpinBox;
template <typename Spin>
class RefusingSpin;
using RefusingSpinBox = RefusingSpin<QSpinBox>;
class QVBoxLayout;

/// 4-wire or 3-wire, whose SDO row it hides.
class EVSPI_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVSPI_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

private:
    void refresh() override;
    GeneralCapture Capture() const override { return {.sampleRate = 250'000'000}; }

    QComboBox* const m_type;
};

/// The widgets of the SPI Decode step in their rows, top to bottom, which the MIPI Decode steps have as well. Without
/// `withItems` the combos stay empty.
struct SpiDecodeForm {
    SpiDecodeForm(QVBoxLayout* column, bool withItems);

    QWidget* overwriteRow = nullptr;
    QGroupBox* edges = nullptr;
    QWidget* csRow = nullptr;
    QLabel* inLabel = nullptr;
    QWidget* outRow = nullptr;
    QWidget* guardRow = nullptr;
    QWidget* validDelayRow = nullptr;
    QComboBox* chipSelect = nullptr;
    QComboBox* dataIn = nullptr;
    QComboBox* dataOut = nullptr;
    QPushButton* const guardTime;
    QComboBox* bitOrder = nullptr;
    QSpinBox* wordSize = nullptr;
    QComboBox* validClocks = nullptr;
};

/// Its rows follow the wiring of the General step.
class EVSPI_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVSPI_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    void refresh() override;

    const SpiDecodeForm m_form;
    QPushButton* const m_guardTime;
};

/// Up to eight data words, as wide as the Decode step's words, on the data line that it names.
class EVSPI_Trigger : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    explicit EVSPI_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);

    void loadFromModel(VirtualEVStruct* model) override;

private:
    void refresh() override;
    void CarryIntoDefaults(VirtualEVStruct& defaults) const override;

    QComboBox* const m_pin;
    RefusingSpinBox* const m_delay;
    QLabel* const m_delayLabel;
    QCheckBox* const m_fixedOffset;
    QSpinBox* const m_offset;
    QLabel* const m_offsetUnit;
    QList<PatternField*> m_words;
    QList<QLabel*> m_wordLabels;
};

/// Its default limits follow the clock and the working voltage of the General step.
class EVSPI_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVSPI_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};
