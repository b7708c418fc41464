#include "app/dialogs/channel/ref_channel_setting.h"

#include <cmath>

#include <QCheckBox>
#include <QLabel>

#include "app/context/form_builder.h"
#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "app/dialogs/channel/label_edit.h"
#include "app/dialogs/channel/panel_form.h"
#include "app/dialogs/channel/vertical_controls.h"
#include "app/dialogs/color_button.h"
#include "app/dialogs/form_parts.h"
#include "common/settings/user_fonts.h"
#include "common/text/path_text.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_input_dialog.h"

namespace {

constexpr qint64 kMaxPositionPs = 50'000'000'000'000;
constexpr int kWheelStepsPerDivision = 10;
constexpr int kFileNameWidth = 200;

QList<QColor> RefColors() {
    return QList<QColor>{{204, 204, 204}, {192, 192, 192}, {150, 150, 150}, {128, 128, 128}} + ChannelColors();
}

double ProbeRatioOf(const REF_CH_INFO& info) {
    return info.fileParam.probeRatio[info.sourceChannel];
}

void SetScaleIndex(REF_CH_INFO& info, int index) {
    info.voltDiv = std::llround(double(info.fileParam.voltDivTable.at(index)) * ProbeRatioOf(info));
}

}  // namespace

RefChannelSetting::RefChannelSetting(RefSource currentInfo, int refIndex, const CtrlPanelParam& param, QWidget* parent)
    : SettingPopup("RefChannelSetting", GetUserFont(kFontAreaControlPanel), parent),
      m_currentInfo(std::move(currentInfo)),
      m_refIndex(refIndex),
      m_layout(param.Layout()),
      m_timeDivPs(param.timeDiv),
      m_label(new LabelEdit(tr("REF %1").arg(refIndex + 1), m_currentInfo().color)),
      m_onOff(Named<QCheckBox>("ckOnOff", tr("ON / OFF"))),
      m_file(Named<QLabel>("lbFileDir")),
      m_source(MakeMenuButton("bnSrcCh")),
      m_color(Named<ColorButton>("bnLabelColor", RefColors())),
      m_vertical(new VerticalControls(this)),
      m_horzPosition(WithWheelIcon(MakeMenuButton("bnTimeOfs"))) {
    auto* remove = Named<QPushButton>("bnRemove", PanelIcon("OV_Clear"), QString());
    remove->setToolTip(tr("Remove"));
    m_file->setTextFormat(Qt::PlainText);
    BuildPanelForm(this, m_label, {m_onOff, remove},
                   {{tr("File"), m_file},
                    {tr("Channel"), m_source},
                    {tr("Color"), m_color},
                    {{}, m_vertical},
                    {{}, MakeRule("line_2")},
                    {tr("Horz. Position"), m_horzPosition}});

    const REF_CH_INFO info = m_currentInfo();
    for (const int channel : info.AvailableChannelList()) {
        AddEntry(m_source->menu(), tr("CH %1").arg(channel + 1), channel);
    }
    OnEntryChosen(m_source->menu(), this,
                  [this](qint64 channel) { Edit([=](REF_CH_INFO& ref) { ref.sourceChannel = int(channel); }); });
    connect(m_label, &LabelEdit::labelEdited, this,
            [this](const QString& label) { Edit([&](REF_CH_INFO& ref) { ref.label = label; }); });
    connect(m_color, &ColorButton::colorChosen, this,
            [this](int index) { Edit([=](REF_CH_INFO& ref) { ref.color = RefColors().at(index); }); });
    connect(m_onOff, &QCheckBox::clicked, this, [this](bool on) {
        Edit(
            [=](REF_CH_INFO& ref) { ref.flags = (ref.flags & ~REF_CH_INFO::kShown) | (on ? REF_CH_INFO::kShown : 0); });
    });
    connect(remove, &QPushButton::clicked, this,
            [this] { Edit([](REF_CH_INFO& ref) { ref.flags |= REF_CH_INFO::kRemove; }); });
    ConnectVerticalControls();
    ConnectHorizontalPosition();
    SetRefChInfo(info);
}

void RefChannelSetting::ConnectVerticalControls() {
    connect(m_vertical, &VerticalControls::scaleChosen, this,
            [this](int index) { Edit([=](REF_CH_INFO& ref) { SetScaleIndex(ref, index); }); });
    connect(m_vertical, &VerticalControls::scaleStepped, this, &RefChannelSetting::StepScale);
    connect(m_vertical, &VerticalControls::offsetChosen, this,
            [this](double divisions) { Edit([=](REF_CH_INFO& ref) { ref.offset = divisions; }); });
    connect(m_vertical, &VerticalControls::offsetStepped, this, [this](int direction) {
        // Rounded, so that a step down after a step up ends on zero and not just beside it.
        constexpr double kGrain = 1e6;
        Edit([=](REF_CH_INFO& ref) {
            ref.offset = std::round((ref.offset + double(direction) / kWheelStepsPerDivision) * kGrain) / kGrain + 0.0;
        });
    });
    connect(m_vertical, &VerticalControls::cellChosen, this,
            [this](int cellMask) { Edit([=](REF_CH_INFO& ref) { ref.rowMask = cellMask; }); });
}

void RefChannelSetting::ConnectHorizontalPosition() {
    QMenu* menu = m_horzPosition->menu();
    menu->addAction(tr("To Center"), this, [this] { SetHorzPosition(0); });
    menu->addSeparator();
    menu->addAction(tr("Customize") + "...", this, &RefChannelSetting::AskForHorzPosition);
    OnWheelStep(m_horzPosition, this, [this](int direction) {
        SetHorzPosition(m_currentInfo().horzPosition - direction * (m_timeDivPs / kWheelStepsPerDivision));
    });
}

void RefChannelSetting::SetCtrlParam(CtrlPanelParam* param) {
    m_layout = param->Layout();
    m_timeDivPs = param->timeDiv;
    SetRefChInfo(m_currentInfo());
}

void RefChannelSetting::SetRefChInfo(const REF_CH_INFO& info) {
    const bool loaded = info.IsLoaded();
    const QString nothing = "---";
    SetBorderColor(info.color);
    m_color->ShowColor(info.color);
    m_onOff->setChecked(loaded && (info.flags & REF_CH_INFO::kShown));
    m_label->ShowLabel(loaded ? info.label : nothing);
    const QString fileName = FileBaseName(info.filePath, ".LYV");
    m_file->setText(loaded ? m_file->fontMetrics().elidedText(fileName, Qt::ElideMiddle, kFileNameWidth) : nothing);
    m_file->setToolTip(info.filePath);
    m_source->setText(loaded ? tr("CH%1").arg(info.sourceChannel + 1) : nothing);
    CheckMenuActionsByData(m_source->menu(), info.sourceChannel);
    m_horzPosition->setText((info.horzPosition < 0 ? "" : "+") + FormatTime(double(info.horzPosition), 3, true));
    m_vertical->Show(loaded ? VerticalState{info.fileParam.voltDivTable, ProbeRatioOf(info),
                                            info.fileParam.IsCurrentProbe(info.sourceChannel), info.voltDiv,
                                            info.offset, m_layout, info.rowMask}
                            : VerticalState{});
}

void RefChannelSetting::Edit(const std::function<void(REF_CH_INFO&)>& edit) {
    REF_CH_INFO info = m_currentInfo();
    if (info.IsLoaded()) {
        edit(info);
        emit sig_RefChInfoChanged(info, m_refIndex);
    }
    SetRefChInfo(m_currentInfo());
}

void RefChannelSetting::StepScale(int direction) {
    const REF_CH_INFO info = m_currentInfo();
    const QList<qint64>& steps = info.fileParam.voltDivTable;
    const auto found =
        std::ranges::find_if(steps, [&](qint64 step) { return IsVoltDivStep(step, info.voltDiv, ProbeRatioOf(info)); });
    // A scale that is none of the steps counts as the first.
    const int index = (found == steps.end() ? 0 : int(found - steps.begin())) + direction;
    if (index >= 0 && index < steps.size()) {
        Edit([=](REF_CH_INFO& ref) { SetScaleIndex(ref, index); });
    }
}

void RefChannelSetting::SetHorzPosition(qint64 ps) {
    Edit([=](REF_CH_INFO& ref) { ref.horzPosition = std::clamp(ps, -kMaxPositionPs, kMaxPositionPs); });
}

void RefChannelSetting::AskForHorzPosition() {
    const QString label = tr("Please input horizontal position (range from %1 to %2)")
                              .arg(FormatTime(-kMaxPositionPs, 3, false), FormatTime(kMaxPositionPs, 3, false));
    bool ok = false;
    const qint64 position = StayOpenFor([&] {
        return OvInputDialog::GetTime(this, tr("Horizontal Position Settings"), label, {}, m_currentInfo().horzPosition,
                                      -kMaxPositionPs, kMaxPositionPs, &ok);
    });
    if (ok) {
        SetHorzPosition(position);
    }
}
