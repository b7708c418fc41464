#include "app/validation/pages/speed_box.h"

#include <QAbstractButton>

namespace {

constexpr int64_t kHzPerKbit = 1000;
constexpr int kLowestCustomKbit = 100;
constexpr int kHighestCustomKbit = 5000;

}  // namespace

SpeedBox::SpeedBox(int fixedModes)
    : RadioBox("groupBox_3", tr("Speed Mode"), Choices(fixedModes)),
      m_customMode(fixedModes),
      m_customSpeed(MakeSpin("spCustomSpeed", kLowestCustomKbit, kHighestCustomKbit, tr(" Kbit/s"))) {
    AddBeside(m_customMode, {m_customSpeed});
    m_customSpeed->setEnabled(false);
    connect(Buttons()->button(m_customMode), &QAbstractButton::toggled, m_customSpeed, &QWidget::setEnabled);
}

void SpeedBox::Bind(FieldSet& fields, ModelNumber mode, ModelNumber clockHz) {
    fields.Add(Buttons(), mode, {.affectsLimits = true});
    const auto customHz = [mode, clockHz, custom = m_customMode](const VirtualEVStruct& model) {
        return mode.get(model) == custom ? clockHz.get(model) : kLowestCustomKbit * kHzPerKbit;
    };
    fields.Add(m_customSpeed, kHzPerKbit, {customHz, clockHz.set}, {.affectsLimits = true});
}

QList<RadioChoice> SpeedBox::Choices(int fixedModes) {
    const QList<RadioChoice> fixed = {{"raStandardMode", tr("Standard Mode ( Max: 100Kbit/s )")},
                                      {"raFastMode", tr("Fast Mode ( Max: 400Kbit/s)")},
                                      {"raFastModePlus", tr("Fast Mode + ( Max: 1Mbit/s )")},
                                      {"raHSMode", tr("High Speed Mode ( Max: 3.4Mbit/s )")},
                                      {"raUltraFastMode", tr("Ultra Fast Mode ( Max 5Mbit/s )")}};
    return fixed.mid(0, fixedModes) << RadioChoice{"raCustom", tr("Customized Speed")};
}
