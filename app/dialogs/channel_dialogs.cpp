#include "app/dialogs/channel_dialogs.h"

#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidgetAction>

#include "app/controls/channel_panel.h"
#include "app/controls/form/main_window_form.h"
#include "app/dialogs/channel/channel_setting.h"
#include "app/dialogs/channel/data_gen_setting.h"
#include "app/dialogs/channel/open_ref_ch_dlg.h"
#include "app/dialogs/channel/ref_channel_setting.h"
#include "app/dialogs/logic/digital_page.h"
#include "app/dialogs/panel_wiring.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/status_line.h"

namespace {

constexpr int kPopupGap = 4;

/// Below the anchor or, where the window ends there, above it.
QPoint PlaceBeside(const QRect& anchor, const QWidget* popup, const QWidget* window) {
    const int below = anchor.bottom() + 1 + kPopupGap;
    const int height = popup->sizeHint().height();
    const bool fits = below + height <= window->screen()->availableGeometry().bottom();
    return {anchor.left(), fits ? below : anchor.top() - kPopupGap - height};
}

}  // namespace

ChannelDialogs::ChannelDialogs(ScopeContext& context, Ui_MainWindow& form, ChannelPanel& channels)
    : m_context(context) {
    connect(&channels, &ChannelPanel::channelSettingRequested, this, &ChannelDialogs::OpenChannelSetting);
    connect(&channels, &ChannelPanel::demoMenuCreated, this, &ChannelDialogs::AddDemoEditor);
    connect(form.ribbon.bnOpenREF, &QAbstractButton::clicked, this, &ChannelDialogs::on_bnOpenREF_clicked);
    for (int slot = 0; slot < kRefChannelCount; ++slot) {
        const QToolButton* button = form.channels.bnRef[slot];
        connect(button, &QAbstractButton::clicked, this, [=, this] { on_bnRefChClicked(slot, button); });
    }
    const auto openOnClick = [this](const QAbstractButton* button, AdditionalChSetting::Page page) {
        connect(button, &QAbstractButton::clicked, this, [=, this] { OpenDigitalChannelDialog(page); });
    };
    openOnClick(form.channels.bnDigital, AdditionalChSetting::Page::Digital);
    openOnClick(form.channels.bnDecode, AdditionalChSetting::Page::Decode);
    openOnClick(form.ribbon.btnDecode, AdditionalChSetting::Page::Decode);
}

void ChannelDialogs::OpenChannelSetting(int channel, const QRect& anchor) {
    auto* popup = new ChannelSetting(CurrentParamOf(m_context), channel, m_context.Window());
    ConnectPanel(m_context, popup, &ScopeContext::sig_UpdateCtrlParamToChSetting);
    ShowPopup(m_context, popup, PlaceBeside(anchor, popup, m_context.Window()));
}

void ChannelDialogs::AddDemoEditor(QMenu* menu, int channel) {
    auto* editor = new DataGenSetting(CurrentParamOf(m_context), channel);
    ConnectPanel(m_context, editor, &ScopeContext::sig_UpdateCtrlParamToDataGenSetting);
    auto* entry = new QWidgetAction(menu);
    entry->setDefaultWidget(editor);
    connect(entry, &QAction::triggered, editor, &DataGenSetting::SetEditorFocus);
    menu->addAction(entry);
}

void ChannelDialogs::on_bnOpenREF_clicked() {
    const QPointer<WfmSubWnd> tab = m_context.CurrentWfmSubWnd();
    if (!tab) {
        return;
    }
    OpenRefChDlg dialog(
        [tab](const QString& path) { return tab ? tab->References().ReadRefFileInfo(path) : REF_CH_INFO(); },
        m_context.Window());
    if (dialog.exec() != QDialog::Accepted || !tab) {
        return;
    }
    if (!tab->References().LoadRefFromFile(dialog.GetDstRef(), dialog.GetSrcChannel(), dialog.GetFilePath())) {
        ShowMessage(dialog.windowTitle(), tr("Unable to read %1").arg(dialog.GetFilePath()), OvMessageBox::Warning,
                    m_context.Window());
    } else if (const QString unread = tab->References().GetRefChInfo(dialog.GetDstRef()).unreadSettings;
               !unread.isEmpty()) {
        ShowStatusLine(m_context.Window(), unread);
    }
    m_context.UpdateCtrlPanel(Change::kChannels);
}

void ChannelDialogs::on_bnRefChClicked(int refIndex, const QWidget* button) {
    const QPointer<WfmSubWnd> tab = m_context.CurrentWfmSubWnd();
    const auto currentInfo = [=] { return tab ? tab->References().GetRefChInfo(refIndex) : REF_CH_INFO(); };
    auto* popup = new RefChannelSetting(currentInfo, refIndex, m_context.CurrentCtrlPanelParam(), m_context.Window());
    connect(&m_context, &ScopeContext::sig_UpdateCtrlParamToChSetting, popup, &RefChannelSetting::SetCtrlParam);
    connect(popup, &RefChannelSetting::sig_RefChInfoChanged, this, [=, this](const REF_CH_INFO& info, int slot) {
        if (tab && tab->References().SetRefChInfo(slot, info) && (info.flags & REF_CH_INFO::kRemove)) {
            popup->close();
        }
        m_context.UpdateCtrlPanel(Change::kChannels);
    });
    ShowPopup(m_context, popup, PlaceBeside({button->mapToGlobal({0, 0}), button->size()}, popup, m_context.Window()));
}

void ChannelDialogs::OpenDigitalChannelDialog(AdditionalChSetting::Page page) {
    if (!m_context.CurrentWfmSubWnd()) {
        return;
    }
    const CtrlPanelParam param = m_context.CurrentCtrlPanelParam();
    const bool decodeAllowed = m_context.opened.decodeAllowed && !param.IsRollOrStream();
    AdditionalChSetting dialog(param, &m_context.Analysis(), page, decodeAllowed && AreLogicInputsAvailable(param),
                               decodeAllowed, m_context.Window());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Only the dialog's own fields are taken: a remote command may have changed others while it was open.
    m_context.Edit(
        [&edited = dialog.GetCtrlParam()](CtrlPanelParam& p) {
            p.laPodOption = edited.laPodOption;
            p.laThreshold = edited.laThreshold;
            p.laChannelList = edited.laChannelList;
            p.decodeList = edited.decodeList;
            const ChangeMask switched = p.SetLaChannelsOn(edited.laOn);
            return (switched ? switched | Change::kSampleRate | Change::kTimeDiv : switched) | Change::kWaveArea |
                   Change::kReacquire;
        },
        Refresh::kSettings);
    m_context.HeldFrameAnalysis().Request(Reanalysis::Depth::WithDecodes);
}
