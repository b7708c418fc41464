#include "app/controls/channel_panel.h"

#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "common/color/color_table.h"
#include "common/text/value_format.h"

namespace {

/// The picture tells by itself whether its button is available; the style must not grey it further.
QIcon FaceIcon(const QPixmap& face) {
    QIcon icon(face);
    icon.addPixmap(face, QIcon::Disabled);
    return icon;
}

}  // namespace

ChannelPanel::ChannelPanel(ScopeContext& context, ChannelForm& form, RibbonForm& ribbon)
    : m_context(context), m_form(form), m_demoMenu(ribbon.bnDemoSignals->menu()) {
    m_demoMenu->setFocusPolicy(Qt::NoFocus);
    for (int channel = 0; channel < ChannelForm::kButtonCount; ++channel) {
        QToolButton* button = form.bnCh[channel];
        connect(button, &QToolButton::clicked, this, [=, this] {
            on_ChBtnClicked(channel, {button->mapToGlobal({0, 0}), button->size()});
        });
        OnWheelStep(button, this, [=, this](int direction) {
            m_context.Edit([=](CtrlPanelParam& p) { return p.StepVoltDiv(direction, channel); });
        });
    }
    connect(&context, &ScopeContext::sig_SubWindowAdded, this, [this](WfmSubWnd* tab) {
        const auto clicked = [this](int channel, QRect box, bool math) {
            if (math) {
                emit mathSettingRequested();
            } else {
                on_ChBtnClicked(channel, box);
            }
        };
        connect(tab, &WfmSubWnd::sigVoltDivClicked, this, clicked, Qt::QueuedConnection);
    });
}

void ChannelPanel::on_ChBtnClicked(int channel, const QRect& anchor) {
    emit m_context.sig_CloseChSetting();
    m_context.Edit([channel](CtrlPanelParam& p) {
        p.currentChannel = channel;
        return Change::kChannels;
    });
    emit channelSettingRequested(channel, anchor);
}

void ChannelPanel::UpdateChButtons(const CtrlPanelParam& panel, int scope) {
    if (!(scope & Refresh::kValues)) {
        return;
    }
    for (int channel = 0; channel < ChannelForm::kButtonCount; ++channel) {
        const ChannelFace face{ChannelColor(channel), panel.Bandwidth(channel) != BandwidthLimit::Full,
                               panel.Coupling(channel) == InputCoupling::Ac, panel.IsChannelOn(channel),
                               channel < panel.channelCount};
        QToolButton* button = m_form.bnCh[channel];
        if (std::exchange(m_faces[channel], face) != face) {
            button->setIcon(FaceIcon(MakeChButtonPixmap(channel, face)));
        }
        button->setEnabled(face.available);
        button->setChecked(channel == panel.currentChannel);
    }
}

void ChannelPanel::UpdateRefButtons() {
    WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
    const QList<REF_CH_INFO> references = tab ? tab->References().GetRefChInfoList() : QList<REF_CH_INFO>();
    for (int i = 0; i < int(m_form.bnRef.size()); ++i) {
        const REF_CH_INFO reference = references.value(i);
        const bool shown = reference.IsLoaded() && (reference.flags & REF_CH_INFO::kShown);
        m_form.bnRef[i]->setIcon(FaceIcon(MakeRefButtonPixmap(i, reference.color, shown, reference.IsLoaded())));
        m_form.bnRef[i]->setEnabled(reference.IsLoaded());
    }
}

QString ChannelPanel::DemoSignalTitle(const DemoGenEntry& signal) {
    const QStringList names = {tr("Sine"),    tr("Square"),    tr("Triangle"),
                               tr("Ramp Up"), tr("Ramp Down"), tr("DC Voltage")};
    const bool periodic = signal.on && signal.function != GenFunction::Dc;
    return QStringLiteral("%1 %2").arg(signal.on ? names.value(int(signal.function)) : tr("OFF"),
                                       periodic ? FormatFrequency(double(signal.frequency), 3) : QString());
}

void ChannelPanel::UpdateDemoSignalMenu(const CtrlPanelParam& panel, int scope) {
    if (scope & Refresh::kFixedMenus) {
        ClearMenu(m_demoMenu);
        for (int channel = 0; channel < panel.channelCount; ++channel) {
            // As a child of the window the editor keeps the dialogs' light look.
            auto* menu = new QMenu(m_context.Window());
            m_demoMenu->addMenu(menu);
            emit demoMenuCreated(menu, channel);
        }
    }
    const QList<QAction*> entries = m_demoMenu->actions();
    for (int channel = 0; channel < entries.size(); ++channel) {
        entries[channel]->setText(DemoSignalTitle(panel.demoGenList[channel]));
        entries[channel]->setIcon(MakeGenButtonPixmap(channel, ChannelColor(channel), panel.IsChannelOn(channel)));
    }
    UpdateChButtons(panel, scope);
}
