#include "app/validation/pages/speed_box.h"

#include <QAbstractButton>

namespace {

constexpr int64_t kHzPerKbit = 1000;

QList<RadioChoice> WithCustom(QList<RadioChoice> fixed) {
    return fixed << RadioChoice{"raCustom", SpeedBox::tr("Customized Speed")};
}

}  // namespace

SpeedBox::SpeedBox(int fixedModes) : SpeedBox(I2cModes(fixedModes)) {}

SpeedBox::SpeedBox(const SpeedModes& modes)
    : RadioBox("groupBox_3", tr("Speed Mode"), WithCustom(modes.fixed)),
      m_modes(modes),
      m_customMode(static_cast<int>(modes.fixed.size())),
      m_customSpeed(MakeSpin("spCustomSpeed", modes.lowestCustomKbit, modes.highestCustomKbit, modes.customSuffix)) {
    // The suffix writes kilobits per second as "Kbit/s" or "Kbps": "1 Mbit/s" and "1 Mbps" are 1000 of them.
    m_customSpeed->SetUnit(modes.customSuffix.trimmed().mid(1), kKilo);
    AddBeside(m_customMode, {m_customSpeed});
    m_customSpeed->setEnabled(false);
    connect(Buttons()->button(m_customMode), &QAbstractButton::toggled, m_customSpeed, &QWidget::setEnabled);
}

void SpeedBox::Bind(FieldSet& fields, ModelNumber mode, ModelNumber clockHz) {
    fields.Add(Buttons(), mode, {.affectsLimits = true});
    const auto customHz = [mode, clockHz, custom = m_customMode,
                           lowest = m_modes.lowestCustomKbit](const VirtualEVStruct& model) {
        return mode.get(model) == custom ? clockHz.get(model) : lowest * kHzPerKbit;
    };
    fields.Add(m_customSpeed, kHzPerKbit, {customHz, clockHz.set}, {.affectsLimits = m_modes.customAffectsLimits});
}

SpeedModes SpeedBox::I2cModes(int fixedModes) {
    const QList<RadioChoice> fixed = {{"raStandardMode", tr("Standard Mode ( Max: 100Kbit/s )")},
                                      {"raFastMode", tr("Fast Mode ( Max: 400Kbit/s)")},
                                      {"raFastModePlus", tr("Fast Mode + ( Max: 1Mbit/s )")},
                                      {"raHSMode", tr("High Speed Mode ( Max: 3.4Mbit/s )")},
                                      {"raUltraFastMode", tr("Ultra Fast Mode ( Max 5Mbit/s )")}};
    return {fixed.mid(0, fixedModes), 100, 5000, tr(" Kbit/s")};
}
