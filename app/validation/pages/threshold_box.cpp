#include "app/validation/pages/threshold_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "app/validation/pages/form_rows.h"

namespace {

constexpr int kStepPercent = 5;

QSpinBox* PercentSpin(const QString& objectName, int minimum, int maximum) {
    QSpinBox* spin = MakeSpin(objectName, minimum, maximum, QObject::tr(" %"));
    spin->setSingleStep(kStepPercent);
    return spin;
}

}  // namespace

ThresholdBox::ThresholdBox() : ThresholdBox(Layout()) {}

ThresholdBox::ThresholdBox(const Layout& layout)
    : m_edgeHigh(PercentSpin("spEdgeThresHigh", layout.lowestHigh, layout.highestEdgeHigh)),
      m_edgeLow(PercentSpin("spEdgeThresLow", layout.lowestLow, layout.highestLow)),
      m_high(PercentSpin("spThresHigh", layout.lowestHigh, layout.highestHigh)),
      m_low(PercentSpin("spThresLow", layout.lowestLow, layout.highestLow)) {
    setObjectName("gbThreshold");
    setTitle(tr("Threshold Settings"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named<QLabel>(layout.edgeCaptionName, layout.edgeCaption), 0, 0, 1, 4);
    grid->addWidget(Named<QLabel>("lbEdgeThresHigh", tr("High Voltage Percent")), 1, 0);
    grid->addWidget(m_edgeHigh, 1, 1);
    grid->addWidget(Named<QLabel>("lbEdgeThresLow", tr("Low Voltage Percent")), 1, 2);
    grid->addWidget(m_edgeLow, 1, 3);
    grid->addWidget(Named<QLabel>(layout.captionName, layout.caption), 2, 0, 1, 4);
    grid->addWidget(Named<QLabel>("lbThresHigh", tr("High Voltage Percent")), 3, 0);
    grid->addWidget(m_high, 3, 1);
    grid->addWidget(Named<QLabel>("lbThresHigh_2", tr("Low Voltage Percent")), 3, 2);
    grid->addWidget(m_low, 3, 3);
    grid->setColumnStretch(4, 1);
}

void ThresholdBox::Bind(FieldSet& fields, const Values& values) {
    for (const auto& [spin, value] : {std::pair(m_edgeHigh, values.edgeHigh),
                                      {m_edgeLow, values.edgeLow},
                                      {m_high, values.high},
                                      {m_low, values.low}}) {
        fields.Add(spin, 1, value, {.affectsLimits = true});
    }
}
