#include "app/dialogs/trigger/trig_adv_setting.h"

#include <QFormLayout>

#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "app/dialogs/form_parts.h"
#include "common/settings/user_fonts.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_input_dialog.h"

namespace {

/// A choice leaves the pointer outside this small panel, so it stays for longer.
constexpr std::chrono::seconds kCloseDelayAfterChoice{3};
constexpr ChangeMask kChoiceMask = Change::kTrigParams | Change::kReacquire;

}  // namespace

TrigAdvSetting::TrigAdvSetting(ParamSource currentParam, QWidget* parent)
    : SettingPopup("TrigAdvSetting", GetUserFont(kFontAreaNone), parent),
      m_currentParam(std::move(currentParam)),
      m_holdoff(WithWheelIcon(MakeMenuButton("bnHoldOff"))),
      m_coupling(MakeMenuButton("bnCoupling")) {
    SetBorderColor({165, 165, 165});
    setMinimumWidth(250);
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(kPanelMargins);
    layout->addRow(tr("Hold off"), m_holdoff);
    layout->addRow(tr("Coupling"), m_coupling);

    QMenu* couplings = m_coupling->menu();
    AddEntry(couplings, tr("DC"), qint64(TrigCoupling::Dc));
    AddEntry(couplings, tr("LF Reject"), qint64(TrigCoupling::LfReject));
    AddEntry(couplings, tr("HF Reject"), qint64(TrigCoupling::HfReject));
    AddEntry(couplings, tr("Noise Reject"), qint64(TrigCoupling::NoiseReject));
    connect(couplings, &QMenu::aboutToHide, this, [this] { CloseAfter(kCloseDelayAfterChoice); });
    OnEntryChosen(couplings, this, [this](qint64 coupling) {
        Edit([=](CtrlPanelParam& p) {
            p.trigCoupling = TrigCoupling(coupling);
            return kChoiceMask;
        });
    });

    QMenu* holdoffs = m_holdoff->menu();
    holdoffs->addAction(tr("OFF"), this, [this] { SetHoldoff(0); });
    holdoffs->addSeparator();
    holdoffs->addAction(tr("Customize") + "...", this, &TrigAdvSetting::AskForHoldoff);
    OnWheelStep(m_holdoff, this,
                [this](int direction) { Edit([=](CtrlPanelParam& p) { return p.StepHoldoff(direction); }); });

    CtrlPanelParam param = m_currentParam();
    on_UpdateCtrlParam(&param);
}

void TrigAdvSetting::on_UpdateCtrlParam(CtrlPanelParam* param) {
    m_holdoff->setText(param->trigHoldoff < kMinHoldoffPs ? tr("OFF")
                                                          : FormatTime(double(param->trigHoldoff), 3, true));
    const bool known = quint32(param->trigCoupling) <= quint32(TrigCoupling::NoiseReject);
    ShowChoice(m_coupling, qint64(known ? param->trigCoupling : TrigCoupling::Dc));
}

void TrigAdvSetting::Edit(const ParamEdit& edit) {
    CtrlPanelParam param = m_currentParam();
    emit sig_CtrlParamChanged(&param, edit(param));
    on_UpdateCtrlParam(&param);
}

void TrigAdvSetting::SetHoldoff(qint64 ps) {
    Edit([=](CtrlPanelParam& p) {
        p.trigHoldoff = ps;
        return kChoiceMask;
    });
    CloseAfter(kCloseDelayAfterChoice);
}

void TrigAdvSetting::AskForHoldoff() {
    const QString label = tr("Please input trigger hold off time (range from %1 to %2)")
                              .arg(FormatTime(kMinHoldoffPs, 3, false), FormatTime(kMaxHoldoffPs, 3, false));
    const qint64 offered = std::clamp(m_currentParam().trigHoldoff, kMinHoldoffPs, kMaxHoldoffPs);
    bool ok = false;
    const qint64 holdoff = StayOpenFor([&] {
        return OvInputDialog::GetTime(this, tr("Trigger Hold Off Settings"), label, QPixmap(":/Pic/res/HoldOff.png"),
                                      offered, kMinHoldoffPs, kMaxHoldoffPs, &ok);
    });
    if (ok) {
        SetHoldoff(holdoff);
    }
}
