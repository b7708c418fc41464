#include "app/validation/wizard/ev_advanced_settings.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QRadioButton>

#include "app/validation/pages/form_rows.h"
#include "common/text/value_format.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr QSize kDialogSize(481, 265);
constexpr int kFewestClocks = 50;
constexpr int kMostClocks = 12000;
constexpr int kIndent = 20;
constexpr int kDurationDecimals = 3;
constexpr int64_t kPsPerSecond = 1'000'000'000'000;

QLabel* MakeFigure(const char* objectName, const QString& text) {
    auto* label = Named<QLabel>(objectName, text);
    QFont font;
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    return label;
}

QGroupBox* MakeChoiceGroup(const char* objectName, QLayout* rows) {
    rows->setContentsMargins(kIndent, 0, 0, 0);
    return MakeGroup(objectName, {}, {rows});
}

}  // namespace

EVAdvancedSettings::EVAdvancedSettings(const EvCommonSettings& capture, QWidget* parent)
    : QDialog(parent),
      m_capture(capture),
      m_auto(Named<QRadioButton>("raDefault", tr("Auto"))),
      m_clockCount(MakeSpin("spClkCount", kFewestClocks, kMostClocks, tr(" clocks"))),
      m_defaultGroup(MakeDefaultGroup()),
      m_customGroup(MakeCustomGroup()) {
    setObjectName("EVAdvancedSettings");
    PrepareDialog(this, tr("EV Advanced Settings"));
    setWindowIcon(QIcon(":/Pic/res/EV.png"));
    resize(kDialogSize);

    auto* custom = Named<QRadioButton>("raCustom", tr("Customized"));
    auto* buttons = Named<QDialogButtonBox>("btnOKCancel", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_auto);
    column->addWidget(m_defaultGroup);
    column->addWidget(custom);
    column->addWidget(m_customGroup);
    column->addStretch();
    column->addWidget(buttons);

    (capture.autoCaptureLength != 0 ? m_auto : custom)->setChecked(true);
    UpdateGroupEnables();
    connect(m_auto, &QRadioButton::toggled, this, &EVAdvancedSettings::UpdateGroupEnables);
    connect(buttons, &QDialogButtonBox::accepted, this, &EVAdvancedSettings::on_btnOKCancel_accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A count typed beyond the range is red and says why; OK does not take the count before in its place.
    HoldWhileRefused(this, {buttons->button(QDialogButtonBox::Ok)});
}

QGroupBox* EVAdvancedSettings::MakeDefaultGroup() {
    QLabel* clocks = MakeFigure("lbDefaultClks", QString::number(m_capture.autoClockCount) + tr(" clocks"));
    QLabel* duration = MakeFigure("lbDefaultCaptureTime", DurationText(m_capture.autoClockCount));
    return MakeChoiceGroup("gbDefault",
                           MakeForm({{new QLabel(tr("Clock Count / Bit Rate: ")), MakeRow({clocks})},
                                     {new QLabel(tr("Duration of a Single Capture:")), MakeRow({duration})}}));
}

QGroupBox* EVAdvancedSettings::MakeCustomGroup() {
    m_clockCount->setValue(m_capture.clockCount);
    QLabel* duration = MakeFigure("lbCustomTime", DurationText(m_clockCount->value()));
    connect(m_clockCount, qOverload<int>(&QSpinBox::valueChanged), duration,
            [this, duration](int clocks) { duration->setText(DurationText(clocks)); });
    auto* range = new QLabel(tr("( Range =  %1~%2)").arg(kFewestClocks).arg(kMostClocks));
    return MakeChoiceGroup(
        "gbCustomized",
        MakeForm({{new QLabel(tr("Clock Count / Bit Rate:")), MakeRow({m_clockCount, range})},
                  {Named<QLabel>("lbTimeIntv", tr("Duration of a Single Capture:")), MakeRow({duration})}}));
}

QString EVAdvancedSettings::DurationText(int clocks) const {
    const int64_t samplePs = kPsPerSecond / std::clamp<int64_t>(m_capture.sampleRate, 1, kPsPerSecond);
    const int64_t durationPs = clocks * m_capture.clockPeriod / samplePs * samplePs;
    return FormatTime(static_cast<double>(durationPs), kDurationDecimals, true);
}

void EVAdvancedSettings::UpdateGroupEnables() {
    m_defaultGroup->setEnabled(m_auto->isChecked());
    m_customGroup->setEnabled(!m_auto->isChecked());
}

void EVAdvancedSettings::on_btnOKCancel_accepted() {
    m_capture.autoCaptureLength = m_auto->isChecked() ? 1 : 0;
    if (!m_auto->isChecked()) {
        m_capture.clockCount = m_clockCount->value();
    }
    accept();
}
