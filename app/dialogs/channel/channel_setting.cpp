#include "app/dialogs/channel/channel_setting.h"

#include <QCheckBox>

#include "app/context/menu_tools.h"
#include "app/dialogs/channel/label_edit.h"
#include "app/dialogs/channel/panel_form.h"
#include "app/dialogs/channel/vertical_controls.h"
#include "app/dialogs/form_parts.h"
#include "common/color/color_table.h"
#include "common/settings/user_fonts.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_input_dialog.h"

namespace {

/// What is typed for a probe: a voltage probe's attenuation, or a current probe's sensitivity in mV/A.
struct ProbeRange {
    double minimum;
    double maximum;
    double usual;
    int decimalsInHint;
};

constexpr ProbeRange kVoltageProbe{1, 1000, 10, 0};
constexpr ProbeRange kCurrentProbe{0.1, 1e6, 100, 1};

/// Turns a probe ratio into the figure that is printed on the probe, and back.
double ConvertProbeFigure(ProbeKind kind, double value) {
    constexpr double kMvPerVolt = 1000;
    return kind == ProbeKind::Current ? kMvPerVolt / value : value;
}

QString ProbeText(ProbeKind kind, double ratio) {
    return kind == ProbeKind::Current ? FormatProbeRatioPerAmp(ConvertProbeFigure(kind, ratio))
                                      : QString::number(ratio) + 'x';
}

}  // namespace

ChannelSetting::ChannelSetting(ParamSource currentParam, int channel, QWidget* parent)
    : SettingPopup("ChannelSetting", GetUserFont(kFontAreaControlPanel), parent),
      m_currentParam(std::move(currentParam)),
      m_channel(channel),
      m_label(new LabelEdit(tr("CH %1").arg(channel + 1), ChannelColor(channel))),
      m_onOff(Named<QCheckBox>("ckOnOff", tr("ON / OFF"))),
      m_coupling(MakeMenuButton("bnCoupling")),
      m_bandwidth(MakeMenuButton("bnBWL")),
      m_probe(MakeMenuButton("bnProbe")),
      m_vertical(new VerticalControls(this)) {
    SetBorderColor(ChannelColor(channel));
    m_onOff->setCursor(Qt::PointingHandCursor);
    BuildPanelForm(
        this, m_label, {m_onOff},
        {{tr("Coupling"), m_coupling}, {tr("Bandwidth"), m_bandwidth}, {tr("Probe"), m_probe}, {{}, m_vertical}});
    BuildMenus();
    ConnectControls();

    CtrlPanelParam param = m_currentParam();
    m_onOff->setEnabled(!(param.flags & (PanelFlag::kApiMode | PanelFlag::kApiFreeRun | PanelFlag::kApiSingle)));
    on_UpdateCtrlParam(&param);
}

void ChannelSetting::BuildMenus() {
    AddEntries(m_coupling->menu(), {tr("DC"), tr("AC")});
    OnEntryChosen(m_coupling->menu(), this, [this](qint64 coupling) {
        Edit([&](CtrlPanelParam& p) { return p.SetCoupling(m_channel, InputCoupling(coupling)); });
    });
    AddEntries(m_bandwidth->menu(), {tr("Full BW"), "100 MHz", "20 MHz"});
    OnEntryChosen(m_bandwidth->menu(), this, [this](qint64 limit) {
        Edit([&](CtrlPanelParam& p) { return p.SetBandwidth(m_channel, BandwidthLimit(limit)); });
    });

    QMenu* probes = m_probe->menu();
    for (const double ratio : {1, 10, 100}) {
        probes->addAction(ProbeText(ProbeKind::Voltage, ratio), this,
                          [=, this] { SetProbe(ProbeKind::Voltage, ratio); });
    }
    probes->addAction(tr("Voltage") + "...", this, [this] { AskForProbe(ProbeKind::Voltage); });
    probes->addAction(tr("Current") + "...", this, [this] { AskForProbe(ProbeKind::Current); });
}

void ChannelSetting::ConnectControls() {
    connect(m_label, &LabelEdit::labelEdited, this, [this](const QString& label) {
        Edit([&](CtrlPanelParam& p) { return p.SetChannelLabel(m_channel, label); });
    });
    connect(m_onOff, &QCheckBox::clicked, this,
            [this](bool on) { Edit([&](CtrlPanelParam& p) { return p.SetChannelOn(m_channel, on); }); });
    connect(m_vertical, &VerticalControls::scaleChosen, this,
            [this](int index) { Edit([&](CtrlPanelParam& p) { return p.SetVoltDivIndex(index, m_channel); }); });
    connect(m_vertical, &VerticalControls::scaleStepped, this,
            [this](int step) { Edit([&](CtrlPanelParam& p) { return p.StepVoltDiv(step, m_channel); }); });
    connect(m_vertical, &VerticalControls::offsetStepped, this,
            [this](int step) { Edit([&](CtrlPanelParam& p) { return p.StepVoltOffset(step, m_channel); }); });
    connect(m_vertical, &VerticalControls::offsetChosen, this, [this](double divisions) {
        Edit([&](CtrlPanelParam& p) {
            p.vertOffset[m_channel] = divisions;
            return Change::kVertOffset;
        });
    });
    connect(m_vertical, &VerticalControls::cellChosen, this, [this](int cellMask) {
        Edit([&](CtrlPanelParam& p) {
            p.channelVisible[m_channel] = cellMask;
            return Change::kChannels;
        });
    });
}

void ChannelSetting::on_UpdateCtrlParam(CtrlPanelParam* param) {
    m_label->ShowLabel(param->ChannelLabel(m_channel));
    m_onOff->setChecked(param->IsChannelOn(m_channel));
    ShowChoice(m_coupling, qint64(param->Coupling(m_channel)));
    ShowChoice(m_bandwidth, qint64(param->Bandwidth(m_channel)));
    m_probe->setText(ProbeText(param->probeCode[m_channel], param->probeRatio[m_channel]));
    m_vertical->Show({param->voltDivTable, param->probeRatio[m_channel], param->IsCurrentProbe(m_channel),
                      param->voltDiv[m_channel], param->vertOffset[m_channel], param->Layout(),
                      quint32(param->channelVisible[m_channel])});
}

void ChannelSetting::Edit(const ParamEdit& edit) {
    CtrlPanelParam param = m_currentParam();
    emit sig_CtrlParamChanged(&param, edit(param));
    on_UpdateCtrlParam(&param);
}

void ChannelSetting::SetProbe(ProbeKind kind, double ratio) {
    Edit([&](CtrlPanelParam& p) { return p.SetProbeRatio(m_channel, kind, ratio); });
}

void ChannelSetting::AskForProbe(ProbeKind kind) {
    const bool current = kind == ProbeKind::Current;
    const ProbeRange& range = current ? kCurrentProbe : kVoltageProbe;
    const QString title = (current ? tr("Current Probe") : tr("Voltage Probe")) + ' ' + tr("Settings");
    const QString label = QStringLiteral("%1:\n(%2 ~ %3)")
                              .arg(current ? tr("Input probe attenuation (mV/A)") : tr("Input probe attenuation"))
                              .arg(range.minimum, 0, 'f', range.decimalsInHint)
                              .arg(range.maximum, 0, 'f', range.decimalsInHint);
    const CtrlPanelParam param = m_currentParam();
    const double offered =
        param.probeCode[m_channel] == kind ? ConvertProbeFigure(kind, param.probeRatio[m_channel]) : range.usual;

    bool ok = false;
    const double figure = StayOpenFor([&] {
        return OvInputDialog::GetVoltage(this, title, label, {}, offered, range.minimum, range.maximum, 1, &ok);
    });
    if (ok) {
        SetProbe(kind, ConvertProbeFigure(kind, figure));
    }
}
