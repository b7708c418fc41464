#pragma once

#include "app/validation/pages/trigger_page.h"

/// The address is as wide as the Decode step says; the frame filter and a single target of the General step fix its
/// direction and its value.
class EVI2C_Trigger : public VirtualTriggerSettings_EV {
    Q_OBJECT

public:
    explicit EVI2C_Trigger(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    QLayout* MakeAddressRows();
    QLayout* MakeDataRows();
    QLayout* MakeOffsetRow();
    /// Its entries are in the order of `BitCondition`.
    static QComboBox* MakeAckCombo(const QString& objectName);

    void refresh() override;
    void CarryIntoDefaults(VirtualEVStruct& defaults) const override;

    QLabel* m_directionLabel = nullptr;
    QComboBox* m_direction = nullptr;
    QButtonGroup* m_offsetKind = nullptr;
    QSpinBox* m_offset = nullptr;
};
