#pragma once

#include <QGroupBox>

#include "app/validation/pages/field_set.h"

class QSpinBox;

/// The four levels at which a bus is timed, in percent of its working voltage: the high and low level of rise and fall
/// times, and those of every other time.
class ThresholdBox : public QGroupBox {
    Q_OBJECT

public:
    struct Values {
        ModelNumber edgeHigh;
        ModelNumber edgeLow;
        ModelNumber high;
        ModelNumber low;
    };

    /// The captions of the two pairs and their object names, and the range of each box in percent.
    struct Layout {
        QString edgeCaption = tr("Referenced Voltage Value (Rise/Fall Edge Only]):");
        QString caption = tr("Referenced Voltage Value:");
        QString edgeCaptionName = "label_2";
        QString captionName = "label_3";
        int lowestHigh = 50;
        int highestEdgeHigh = 99;
        int highestHigh = 90;
        int lowestLow = 10;
        int highestLow = 50;
    };

    ThresholdBox();
    explicit ThresholdBox(const Layout& layout);

    /// The levels change the default limits.
    void Bind(FieldSet& fields, const Values& values);

private:
    QSpinBox* const m_edgeHigh;
    QSpinBox* const m_edgeLow;
    QSpinBox* const m_high;
    QSpinBox* const m_low;
};
