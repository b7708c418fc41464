#include "app/dialogs/channel/data_gen_setting.h"

#include <QCheckBox>
#include <QMouseEvent>

#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "app/dialogs/channel/label_edit.h"
#include "app/dialogs/channel/panel_form.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/setting_popup.h"
#include "common/color/color_table.h"
#include "common/text/value_format.h"
#include "common/text/value_parse.h"
#include "common/widgets/dialog_look.h"

DataGenSetting::DataGenSetting(ParamSource currentParam, int channel, QWidget* parent)
    : QWidget(parent),
      m_currentParam(std::move(currentParam)),
      m_channel(channel),
      m_label(new LabelEdit(tr("CH %1").arg(channel + 1), ChannelColor(channel))),
      m_signalOn(Named<QCheckBox>("ckSignalOn", tr("Signal On"))),
      m_function(MakeMenuButton("bnDemoFuncType")),
      m_frequency(MakeValue("bnDemoFrequency", "Hz", kNoPrefix, &CtrlPanelParam::SetGenFrequency,
                            &CtrlPanelParam::StepGenFrequency)),
      m_amplitude(MakeValue("bnDemoAmplitude", "V", kMicro, &CtrlPanelParam::SetGenAmplitude,
                            &CtrlPanelParam::StepGenAmplitude)),
      m_offset(MakeValue("bnDemoOffset", "V", kMicro, &CtrlPanelParam::SetGenOffset, &CtrlPanelParam::StepGenOffset)) {
    setObjectName("DataGenSetting");
    setAccessibleName(objectName());
    setStyleSheet(GreyDialogStyleSheet());
    m_signalOn->setFocusPolicy(Qt::NoFocus);
    BuildPanelForm(
        this, m_label, {m_signalOn},
        {{{}, m_function}, {tr("Frequency"), m_frequency}, {tr("Amplitude"), m_amplitude}, {tr("Offset"), m_offset}});

    AddEntries(m_function->menu(),
               {tr("Sine"), tr("Square"), tr("Triangle"), tr("Ramp Up"), tr("Ramp Down"), tr("DC Voltage")});
    OnEntryChosen(m_function->menu(), this, [this](qint64 function) {
        Edit([&](CtrlPanelParam& p) { return p.SetGenFunction(GenFunction(function), m_channel) | Change::kChannels; });
    });
    connect(m_signalOn, &QCheckBox::clicked, this,
            [this](bool on) { Edit([&](CtrlPanelParam& p) { return p.SetGenOn(on, m_channel); }); });
    connect(m_label, &LabelEdit::labelEdited, this, [this](const QString& label) {
        Edit([&](CtrlPanelParam& p) { return p.SetChannelLabel(m_channel, label) | Change::kChannels; });
    });

    CtrlPanelParam param = m_currentParam();
    on_UpdateCtrlParam(&param);
}

QPushButton* DataGenSetting::MakeValue(const QString& name, const QString& unit, int prefix, Setter set, Stepper step) {
    QPushButton* button = WithWheelIcon(MakeValueButton(name));
    // A text that is not one value, as "abc" or "1.2.3", is refused with its reason, not taken as 0 Hz or 0 V or as
    // its front.
    EditInPlace(
        button, [=](const QString& text) { return ReadTypedValue(text, unit, prefix, prefix); },
        [=, this](double value) { Edit([&](CtrlPanelParam& p) { return (p.*set)(RoundToInt64(value), m_channel); }); });
    OnWheelStep(button, this,
                [=, this](int direction) { Edit([&](CtrlPanelParam& p) { return (p.*step)(direction, m_channel); }); });
    return button;
}

void DataGenSetting::on_UpdateCtrlParam(CtrlPanelParam* param) {
    const DemoGenEntry& signal = param->demoGenList[m_channel];
    m_label->ShowLabel(param->ChannelLabel(m_channel));
    m_signalOn->setChecked(signal.on);
    ShowChoice(m_function, qint64(signal.function));
    m_frequency->setText(FormatFrequency(double(signal.frequency), 3, 1));
    m_amplitude->setText(FormatVoltage(double(signal.amplitude), 0, true));
    m_offset->setText(FormatVoltage(double(signal.offset), 0, true));

    const bool periodic = signal.on && signal.function != GenFunction::Dc;
    m_function->setEnabled(signal.on);
    m_offset->setEnabled(signal.on);
    m_frequency->setEnabled(periodic);
    m_amplitude->setEnabled(periodic);
}

void DataGenSetting::Edit(const ParamEdit& edit) {
    CtrlPanelParam param = m_currentParam();
    emit sig_CtrlParamChanged(&param, edit(param));
    on_UpdateCtrlParam(&param);
}

void DataGenSetting::paintEvent(QPaintEvent*) {
    PaintPanelBorder(this, ChannelColor(m_channel));
}

// A click between the controls must not reach the menu, which would close.
void DataGenSetting::mousePressEvent(QMouseEvent* event) {
    event->accept();
    SetEditorFocus();
}

void DataGenSetting::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
