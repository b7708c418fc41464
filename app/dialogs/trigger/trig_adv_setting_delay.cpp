#include "app/dialogs/trigger/trig_adv_setting_delay.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

#include "app/context/form_builder.h"
#include "app/controls/standard_triggers.h"
#include "app/dialogs/form_parts.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr double kMaxTypedCount = 50e9;

}  // namespace

TrigAdvSetting_Delay::TrigAdvSetting_Delay(QWidget* parent)
    : QDialog(parent), m_count(Named<RefusingDoubleSpinBox>("dsbTime")) {
    PrepareDialog(this, tr("Event Count"));
    setWindowIcon(PanelIcon("Edit_Btn"));
    setStyleSheet(GreyDialogStyleSheet());
    setMinimumWidth(476);
    m_count->setLocale(QLocale::c());
    m_count->setDecimals(0);
    m_count->setRange(0, kMaxTypedCount);
    QPushButton* reset = MakeDialogButton(DialogButton::Default, this);
    reset->setObjectName("pbReset");
    reset->setText(tr("Reset"));

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addRow(tr("Event Count:"), m_count);
    layout->addRow(new QLabel(tr("The Max. Event Count is %1.").arg(kMaxTrigEventCount)));
    layout->addRow(MakeOkCancelRow(this, reset));
    // A count typed beyond the range is red and says why; OK would take the count before.
    HoldWhileRefused(this, {findChild<QPushButton*>("bnOK")});
    m_count->setFocus();

    connect(m_count, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TrigAdvSetting_Delay::sig_Update_TrigCount);
    connect(reset, &QPushButton::clicked, this, [this] { m_count->setValue(1); });
}

void TrigAdvSetting_Delay::SetValue(double count) {
    const QSignalBlocker quiet(m_count);
    m_count->setValue(count);
    m_count->selectAll();
}

double TrigAdvSetting_Delay::ReadValue() const {
    return m_count->value();
}
