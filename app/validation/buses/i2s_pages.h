#pragma once

#include "app/validation/pages/general_page.h"
#include "app/validation/pages/limit_page.h"
#include "app/validation/pages/trigger_page.h"

class PatternField;

class EVI2S_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVI2S_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

private:
    GeneralCapture Capture() const override { return {.sampleRate = 250'000'000}; }
};

class EVI2S_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVI2S_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);
};

/// A data-match trigger on the words of one or both channels. Its patterns are as wide as the Decode step's words.
class EVI2S_Trigger : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    explicit EVI2S_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);

    /// The page offers no other method, so the model holds Data Match once the page has shown it.
    void loadFromModel(VirtualEVStruct* model) override;
    void saveToModel(VirtualEVStruct* model) override;

private:
    void refresh() override;
    void CarryIntoDefaults(VirtualEVStruct& defaults) const override;

    QComboBox* const m_compare;
    PatternField* const m_upper;
    QLabel* const m_belowLower;
    QLabel* const m_betweenBounds;
    QLabel* const m_aboveUpper;
};

/// Its default limits follow the clock of the General step.
class EVI2S_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVI2S_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};
