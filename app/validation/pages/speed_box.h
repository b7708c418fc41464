#pragma once

#include <QCoreApplication>

#include "app/validation/pages/field_set.h"
#include "app/validation/pages/form_rows.h"

/// The speed modes of a two-wire bus, and after them a speed of the user's own. Ids count from 0.
class SpeedBox : public RadioBox {
    Q_DECLARE_TR_FUNCTIONS(SpeedBox)

public:
    /// Has the first `fixedModes` of Standard, Fast, Fast Plus, High Speed and Ultra Fast Mode.
    explicit SpeedBox(int fixedModes);

    /// `clockHz` is saved after `mode` and is given the customized speed, which it takes only in that mode.
    void Bind(FieldSet& fields, ModelNumber mode, ModelNumber clockHz);

private:
    static QList<RadioChoice> Choices(int fixedModes);

    const int m_customMode;
    QSpinBox* const m_customSpeed;
};
