#pragma once

#include <QCoreApplication>

#include "app/validation/pages/field_set.h"
#include "app/validation/pages/form_rows.h"

/// A bus's speed modes, and after them a speed of the user's own.
struct SpeedModes {
    QList<RadioChoice> fixed;
    int lowestCustomKbit;
    int highestCustomKbit;
    QString customSuffix;
    bool customAffectsLimits = true;  ///< the limits follow the customized speed as well as the mode
};

/// The speed modes of a bus, whose ids count from 0.
class SpeedBox : public RadioBox {
    Q_DECLARE_TR_FUNCTIONS(SpeedBox)

public:
    /// Has the first `fixedModes` of Standard, Fast, Fast Plus, High Speed and Ultra Fast Mode.
    explicit SpeedBox(int fixedModes);
    explicit SpeedBox(const SpeedModes& modes);

    /// `clockHz` is saved after `mode` and is given the customized speed, which it takes only in that mode.
    void Bind(FieldSet& fields, ModelNumber mode, ModelNumber clockHz);

private:
    static SpeedModes I2cModes(int fixedModes);

    const SpeedModes m_modes;
    const int m_customMode;
    RefusingSpinBox* const m_customSpeed;
};
