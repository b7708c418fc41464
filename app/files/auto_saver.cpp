#include "app/files/auto_saver.h"

#include <QDir>
#include <QPointer>
#include <QStorageInfo>

#include "app/controls/wave_tabs.h"
#include "app/files/auto_save_setting_dlg.h"
#include "app/files/tab_saver.h"
#include "common/logging/logger.h"

namespace {

constexpr int kPollMs = 100;
/// Below this the disk counts as full: a file that does not fit is removed again, and leaves what was free before.
constexpr qint64 kFullDiskBytes = 64 << 20;

}  // namespace

AutoSaver::AutoSaver(ScopeContext& context, WaveTabs& tabs, const TabSaver& saver)
    : m_context(context), m_saver(saver) {
    connect(&context, &ScopeContext::sig_FrameTaken, this, [this] { AutoSave(AutoSaveMode::OnTrigger); });
    connect(&m_timer, &QTimer::timeout, this, [this] { AutoSave(AutoSaveMode::ByInterval); });
    connect(&tabs, &WaveTabs::tabSelected, this, &AutoSaver::UpdateTimer);
    connect(&context, &ScopeContext::sig_SubWindowAdded, this, [this](const WfmSubWnd* tab) {
        m_plans[tab].setting = LoadAutoSaveSetting();
        m_plans[tab].setting.wEnable = 0;
        connect(tab, &QObject::destroyed, this, [this](const QObject* gone) { m_plans.remove(gone); });
    });
}

AutoSaver::Plan AutoSaver::CurrentPlan() const {
    return m_plans.value(m_context.CurrentWfmSubWnd());
}

void AutoSaver::Configure() {
    const QPointer<WfmSubWnd> tab = m_context.CurrentWfmSubWnd();
    m_plans[tab].setting.wEnable = 0;
    AutoSaveSettingDlg dialog(m_plans[tab].setting, tab, tab->GetCtrlParam().IsRollMode(), m_context.Window());
    if (dialog.exec() == QDialog::Accepted && tab)
        m_plans[tab] = {dialog.GetSetting(), dialog.GetItems()};
    UpdateTimer();
}

void AutoSaver::UpdateTimer() {
    const AUTO_SAVE_SETTING setting = CurrentPlan().setting;
    if (setting.wEnable && setting.nSaveMode == AutoSaveMode::ByInterval && setting.IntervalMs() > 0)
        m_timer.start(kPollMs);
    else
        m_timer.stop();
}

bool AutoSaver::IsDue(const AUTO_SAVE_SETTING& setting, AutoSaveMode occasion, qint64 nowMs) const {
    if (!setting.wEnable || setting.nSaveMode != occasion || IsFileTaskRunning() ||
        m_context.HasStateFlag(ScopeState::kClosing))
        return false;
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    if (panel.IsRollMode() || (setting.wExcludeTimeout && m_context.GetCurrentWaveData().trailerFlag))
        return false;
    // A frame that has just come was acquired while running, also the one that ends a single run.
    return occasion == AutoSaveMode::OnTrigger ||
           (!panel.IsStopped() && static_cast<quint64>(nowMs - m_lastSaveMs) > setting.IntervalMs());
}

void AutoSaver::AutoSave(AutoSaveMode occasion) {
    const Plan plan = CurrentPlan();
    // The local time, which the C library looks up in the time-zone file at each call, only for a save that is due.
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    if (!IsDue(plan.setting, occasion, nowMs))
        return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    const ScopeContext::SuspendGuard suspended(m_context);
    bool written = true;
    for (int kind = 0; kind < plan.items.size(); ++kind) {
        if (!plan.setting.IsSelected(kind))
            continue;
        SAVEAS_SETTING item = plan.items[kind];
        item.strFilePath = FreeAutoSavePath(item, plan.setting.Folder(), now);
        TaskControl unwatched;
        written &= m_saver.Prepare(item)(unwatched);
    }
    m_lastSaveMs = nowMs;
    Tell(written, plan.setting.Folder());
}

void AutoSaver::Tell(bool written, const QString& folder) {
    WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
    if (written) {
        // Only the text that this put there: another may have been shown since.
        if (!m_failureText.isEmpty() && tab && tab->StatusText() == m_failureText) {
            tab->SetStatusText({});
            m_context.RequestRedraw();
        }
        m_failureText.clear();
        return;
    }
    if (!m_failureText.isEmpty()) {
        return;
    }
    const QStorageInfo disk(folder);
    m_failureText = disk.isValid() && disk.bytesAvailable() < kFullDiskBytes
                        ? tr("Auto save could not write into %1: the disk is full. It goes on when there is room.")
                        : tr("Auto save could not write into %1. It goes on trying.");
    m_failureText = m_failureText.arg(QDir::toNativeSeparators(folder));
    OvLogger::write(OvLogger::Warning, m_failureText.toStdString());
    if (tab) {
        tab->SetStatusText(m_failureText);
        m_context.RequestRedraw();
    }
}
